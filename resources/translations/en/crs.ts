<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Local coordinate system</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM zone group</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>name not available</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Easting</translation></message>
  <message><source>northing</source><translation>Northing</translation></message>
  <message><source>westing</source><translation>Westing</translation></message>
  <message><source>southing</source><translation>Southing</translation></message>
  <message><source>ellipsoidal_height</source><translation>Ellipsoidal height</translation></message>
  <message><source>gravity_related_height</source><translation>Gravity-related height</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodetic latitude</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodetic longitude</translation></message>
</context>
</TS>
