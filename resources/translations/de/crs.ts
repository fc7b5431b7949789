<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokales Koordinatensystem</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM-Zonengruppe</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>Name nicht verfügbar</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Ostwert</translation></message>
  <message><source>northing</source><translation>Nordwert</translation></message>
  <message><source>westing</source><translation>Westwert</translation></message>
  <message><source>southing</source><translation>Südwert</translation></message>
  <message><source>ellipsoidal_height</source><translation>Ellipsoidische Höhe</translation></message>
  <message><source>gravity_related_height</source><translation>Schwerebezogene Höhe</translation></message>
  <message><source>geodetic_latitude</source><translation>Geodätische Breite</translation></message>
  <message><source>geodetic_longitude</source><translation>Geodätische Länge</translation></message>
</context>
</TS>
