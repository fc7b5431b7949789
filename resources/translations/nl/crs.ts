<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokaal coördinatenstelsel</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>naam niet beschikbaar</translation></message>
</context>
</TS>
