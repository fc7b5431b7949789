<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Yerel koordinat sistemi</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM dilim grubu</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>ad mevcut değil</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Doğu</translation></message>
  <message><source>northing</source><translation>Kuzey</translation></message>
  <message><source>westing</source><translation>Batı</translation></message>
  <message><source>southing</source><translation>Güney</translation></message>
  <message><source>ellipsoidal_height</source><translation>Elipsoidal yükseklik</translation></message>
  <message><source>gravity_related_height</source><translation>Ortometrik yükseklik</translation></message>
  <message><source>geodetic_latitude</source><translation>Jeodezik enlem</translation></message>
  <message><source>geodetic_longitude</source><translation>Jeodezik boylam</translation></message>
</context>
</TS>
