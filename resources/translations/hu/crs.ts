<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Helyi koordináta-rendszer</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>a név nem érhető el</translation></message>
</context>
</TS>
