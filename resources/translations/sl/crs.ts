<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokalni koordinatni sistem</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / skupina con UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>ime ni na voljo</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Vzhod</translation></message>
  <message><source>northing</source><translation>Sever</translation></message>
  <message><source>westing</source><translation>Zahod</translation></message>
  <message><source>southing</source><translation>Jug</translation></message>
  <message><source>ellipsoidal_height</source><translation>Elipsoidna višina</translation></message>
  <message><source>gravity_related_height</source><translation>Nadmorska višina</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodetska širina</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodetska dolžina</translation></message>
</context>
</TS>
