<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Système de coordonnées local</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / groupe de zones UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nom indisponible</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Est</translation></message>
  <message><source>northing</source><translation>Nord</translation></message>
  <message><source>westing</source><translation>Ouest</translation></message>
  <message><source>southing</source><translation>Sud</translation></message>
  <message><source>ellipsoidal_height</source><translation>Hauteur ellipsoïdale</translation></message>
  <message><source>gravity_related_height</source><translation>Altitude</translation></message>
  <message><source>geodetic_latitude</source><translation>Latitude géodésique</translation></message>
  <message><source>geodetic_longitude</source><translation>Longitude géodésique</translation></message>
</context>
</TS>
