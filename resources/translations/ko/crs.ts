<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>로컬 좌표계</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>이름 없음</translation></message>
</context>
</TS>
