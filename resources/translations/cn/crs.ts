<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>局部坐标系</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM 投影带组</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>名称不可用</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>东坐标</translation></message>
  <message><source>northing</source><translation>北坐标</translation></message>
  <message><source>westing</source><translation>西坐标</translation></message>
  <message><source>southing</source><translation>南坐标</translation></message>
  <message><source>ellipsoidal_height</source><translation>椭球高</translation></message>
  <message><source>gravity_related_height</source><translation>正常高</translation></message>
  <message><source>geodetic_latitude</source><translation>大地纬度</translation></message>
  <message><source>geodetic_longitude</source><translation>大地经度</translation></message>
</context>
</TS>
