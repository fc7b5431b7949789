<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Místní souřadnicový systém</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / skupina zón UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>název není k dispozici</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Východ</translation></message>
  <message><source>northing</source><translation>Sever</translation></message>
  <message><source>westing</source><translation>Západ</translation></message>
  <message><source>southing</source><translation>Jih</translation></message>
  <message><source>ellipsoidal_height</source><translation>Elipsoidická výška</translation></message>
  <message><source>gravity_related_height</source><translation>Nadmořská výška</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodetická šířka</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodetická délka</translation></message>
</context>
</TS>
