<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Miestny súradnicový systém</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>názov nie je k dispozícii</translation></message>
</context>
</TS>
