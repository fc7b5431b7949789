<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>正在计算最佳阈值</translation></message>
  <message><source>title</source><translation>自动线检测</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>该多边形未围成任何面积</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>等高距为负、过小或不是数字</translation></message>
  <message><source>no_contour_levels</source><translation>表面上没有任何高度是等高距 %1 m 的倍数：没有等高线</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>已生成</translation></message>
  <message><source>outline_outside_surfaces</source><translation>边界“%1”位于两个表面共同覆盖的范围之外：其中没有体积</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>正在计算纵断面</translation></message>
  <message><source>calculating_transverse_profile</source><translation>正在计算横断面</translation></message>
  <message><source>invalid_line</source><translation>定义线中有无效点</translation></message>
  <message><source>invalid_spacing</source><translation>断面的某个距离为负、过小或不是数字</translation></message>
</context>
</TS>
