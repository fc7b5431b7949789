<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>所选图层上的点太少，无法创建网格</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>正在计算网格</translation></message>
  <message><source>mesh_calculation_failed</source><translation>网格计算失败。请使用较低级别重试。</translation></message>
  <message><source>cloud_without_normals</source><translation>点云“%1”没有用于计算网格的法线：请先计算其法线。</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>影像 %1 无法读取、不是 JPEG 文件，或尺寸与其相机不符。</translation></message>
  <message><source>no_usable_photograph</source><translation>无法读取任何已定向的影像。它们必须是项目影像文件夹中的 JPEG 文件。</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>正在简化网格</translation></message>
  <message><source>no_triangles_wanted</source><translation>网格不能简化为零个三角形：请至少指定一个</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>正在计算网格纹理</translation></message>
</context>
</TS>
