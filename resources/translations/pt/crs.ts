<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Sistema de coordenadas local</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / grupo de zonas UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nome não disponível</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Este</translation></message>
  <message><source>northing</source><translation>Norte</translation></message>
  <message><source>westing</source><translation>Oeste</translation></message>
  <message><source>southing</source><translation>Sul</translation></message>
  <message><source>ellipsoidal_height</source><translation>Altura elipsoidal</translation></message>
  <message><source>gravity_related_height</source><translation>Altitude</translation></message>
  <message><source>geodetic_latitude</source><translation>Latitude geodésica</translation></message>
  <message><source>geodetic_longitude</source><translation>Longitude geodésica</translation></message>
</context>
</TS>
