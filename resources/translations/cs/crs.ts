<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Místní souřadnicový systém</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>název není k dispozici</translation></message>
</context>
</TS>
