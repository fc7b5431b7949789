<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Sistema di coordinate locale</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nome non disponibile</translation></message>
</context>
</TS>
