<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokaal coördinatenstelsel</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM-zonegroep</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>naam niet beschikbaar</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Oost</translation></message>
  <message><source>northing</source><translation>Noord</translation></message>
  <message><source>westing</source><translation>West</translation></message>
  <message><source>southing</source><translation>Zuid</translation></message>
  <message><source>ellipsoidal_height</source><translation>Ellipsoïdische hoogte</translation></message>
  <message><source>gravity_related_height</source><translation>Orthometrische hoogte</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodetische breedte</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodetische lengte</translation></message>
</context>
</TS>
