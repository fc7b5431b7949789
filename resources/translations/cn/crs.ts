<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>CoordinateSystems</name>
  <message><source>local_coordinate_system</source><translation>局部坐标系</translation></message>
</context>
<context><name>CrsUtils</name>
  <message><source>name_not_available</source><translation>名称不可用</translation></message>
</context>
</TS>
