<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>地面控制点</translation></message>
  <message><source>elem_image_disabled</source><translation>影像（已禁用）</translation></message>
  <message><source>elem_image_enabled</source><translation>影像</translation></message>
  <message><source>elem_validation_point</source><translation>检查点</translation></message>
  <message><source>msg_data_error</source><translation>数据通道无效</translation></message>
  <message><source>msg_loading</source><translation>正在加载 ...</translation></message>
  <message><source>msg_map_error</source><translation>地图初始化错误</translation></message>
  <message><source>msg_no_content</source><translation>没有可显示的要素</translation></message>
</context>
</TS>
