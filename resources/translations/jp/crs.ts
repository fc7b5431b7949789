<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>ローカル座標系</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM ゾーングループ</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>名前がありません</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>東距</translation></message>
  <message><source>northing</source><translation>北距</translation></message>
  <message><source>westing</source><translation>西距</translation></message>
  <message><source>southing</source><translation>南距</translation></message>
  <message><source>ellipsoidal_height</source><translation>楕円体高</translation></message>
  <message><source>gravity_related_height</source><translation>標高</translation></message>
  <message><source>geodetic_latitude</source><translation>測地緯度</translation></message>
  <message><source>geodetic_longitude</source><translation>測地経度</translation></message>
</context>
</TS>
