<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokalni koordinatni sistem</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>ime ni na voljo</translation></message>
</context>
</TS>
