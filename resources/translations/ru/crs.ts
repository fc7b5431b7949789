<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>Локальная система координат</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / группа зон UTM</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>имя недоступно</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>Восток</translation></message>
  <message><source>northing</source><translation>Север</translation></message>
  <message><source>westing</source><translation>Запад</translation></message>
  <message><source>southing</source><translation>Юг</translation></message>
  <message><source>ellipsoidal_height</source><translation>Эллипсоидальная высота</translation></message>
  <message><source>gravity_related_height</source><translation>Нормальная высота</translation></message>
  <message><source>geodetic_latitude</source><translation>Геодезическая широта</translation></message>
  <message><source>geodetic_longitude</source><translation>Геодезическая долгота</translation></message>
</context>
</TS>
