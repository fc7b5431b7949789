<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Helyi koordináta-rendszer</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM-zónacsoport</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>a név nem érhető el</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Keleti koordináta</translation></message>
  <message><source>northing</source><translation>Északi koordináta</translation></message>
  <message><source>westing</source><translation>Nyugati koordináta</translation></message>
  <message><source>southing</source><translation>Déli koordináta</translation></message>
  <message><source>ellipsoidal_height</source><translation>Ellipszoidi magasság</translation></message>
  <message><source>gravity_related_height</source><translation>Tengerszint feletti magasság</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodéziai szélesség</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodéziai hosszúság</translation></message>
</context>
</TS>
