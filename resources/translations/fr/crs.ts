<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Système de coordonnées local</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nom indisponible</translation></message>
</context>
</TS>
