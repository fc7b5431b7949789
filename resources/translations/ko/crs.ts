<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>로컬 좌표계</translation></message>
  <message><source>utm_zone_group</source><translation>%1 / UTM 구역 그룹</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>이름 없음</translation></message>
</context>
<context><name>CoordinateAxes</name>
  <message><source>easting</source><translation>동쪽 좌표</translation></message>
  <message><source>northing</source><translation>북쪽 좌표</translation></message>
  <message><source>westing</source><translation>서쪽 좌표</translation></message>
  <message><source>southing</source><translation>남쪽 좌표</translation></message>
  <message><source>ellipsoidal_height</source><translation>타원체고</translation></message>
  <message><source>gravity_related_height</source><translation>표고</translation></message>
  <message><source>geodetic_latitude</source><translation>측지 위도</translation></message>
  <message><source>geodetic_longitude</source><translation>측지 경도</translation></message>
</context>
</TS>
