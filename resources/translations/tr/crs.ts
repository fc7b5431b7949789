<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Yerel koordinat sistemi</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>ad mevcut değil</translation></message>
</context>
</TS>
