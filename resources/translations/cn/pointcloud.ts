<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>无法对点云进行平差。其法线可能已损坏。</translation></message>
  <message><source>compute_pose_neighbours</source><translation>正在计算位姿邻域</translation></message>
  <message><source>iteration_round</source><translation>正在迭代 - 第 %1 轮</translation></message>
  <message><source>load_clouds</source><translation>正在加载点云</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>没有已启用、已定向且可读取的影像能显示该点云</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>正在计算平均高度</translation></message>
  <message><source>connecting_components</source><translation>正在连接组件</translation></message>
  <message><source>creating_planes</source><translation>正在创建平面</translation></message>
  <message><source>interpolating</source><translation>正在插值</translation></message>
  <message><source>labeling_holes</source><translation>正在标记空洞</translation></message>
  <message><source>no_visible_points</source><translation>点云中没有可见点</translation></message>
  <message><source>smoothing</source><translation>正在平滑</translation></message>
  <message><source>updating_labels</source><translation>正在更新标签</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>格网点间距或插值半径过小或不是数字</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>点云中没有点</translation></message>
  <message><source>no_extent</source><translation>视图只是一条线或一个点</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>无法计算点云“%1”的法线：它只有 %2 个点，而每条法线需拟合 %3 个点。</translation></message>
  <message><source>no_plane_for_normals</source><translation>无法计算点云“%1”的法线：其点位于一条直线上，或部分点没有有限坐标。</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>无法计算点云“%1”的法线：部分点相距过远，无法计算它们之间的距离。</translation></message>
</context>
</TS>
