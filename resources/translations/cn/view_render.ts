<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>包围盒</translation></message>
  <message><source>cameras</source><translation>相机</translation></message>
  <message><source>free_flight</source><translation>自由飞行</translation></message>
  <message><source>orbital_animation</source><translation>自动旋转</translation></message>
  <message><source>ortho_mode</source><translation>正交模式</translation></message>
  <message><source>point_clouds_dsm</source><translation>点云和网格</translation></message>
  <message><source>recorder</source><translation>录制器</translation></message>
  <message><source>reset_view</source><translation>重置视图</translation></message>
  <message><source>top_down</source><translation>垂直向下</translation></message>
</context>
</TS>
