<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Sistema di coordinate locale</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / gruppo di zone UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nome non disponibile</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Est</translation></message>
  <message><source>northing</source><translation>Nord</translation></message>
  <message><source>westing</source><translation>Ovest</translation></message>
  <message><source>southing</source><translation>Sud</translation></message>
  <message><source>ellipsoidal_height</source><translation>Altezza ellissoidica</translation></message>
  <message><source>gravity_related_height</source><translation>Quota ortometrica</translation></message>
  <message><source>geodetic_latitude</source><translation>Latitudine geodetica</translation></message>
  <message><source>geodetic_longitude</source><translation>Longitudine geodetica</translation></message>
</context>
</TS>
