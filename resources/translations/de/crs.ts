<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokales Koordinatensystem</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>Name nicht verfügbar</translation></message>
</context>
</TS>
