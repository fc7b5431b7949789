<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Lokalny układ współrzędnych</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / grupa stref UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>nazwa niedostępna</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Wschód</translation></message>
  <message><source>northing</source><translation>Północ</translation></message>
  <message><source>westing</source><translation>Zachód</translation></message>
  <message><source>southing</source><translation>Południe</translation></message>
  <message><source>ellipsoidal_height</source><translation>Wysokość elipsoidalna</translation></message>
  <message><source>gravity_related_height</source><translation>Wysokość normalna</translation></message>
  <message><source>geodetic_latitude</source><translation>Szerokość geodezyjna</translation></message>
  <message><source>geodetic_longitude</source><translation>Długość geodezyjna</translation></message>
</context>
</TS>
