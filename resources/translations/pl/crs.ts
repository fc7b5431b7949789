<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokalny układ współrzędnych</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nazwa niedostępna</translation></message>
</context>
</TS>
