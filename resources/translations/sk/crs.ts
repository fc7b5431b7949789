<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Miestny súradnicový systém</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / skupina zón UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>názov nie je k dispozícii</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Východ</translation></message>
  <message><source>northing</source><translation>Sever</translation></message>
  <message><source>westing</source><translation>Západ</translation></message>
  <message><source>southing</source><translation>Juh</translation></message>
  <message><source>ellipsoidal_height</source><translation>Elipsoidická výška</translation></message>
  <message><source>gravity_related_height</source><translation>Nadmorská výška</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodetická šírka</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodetická dĺžka</translation></message>
</context>
</TS>
