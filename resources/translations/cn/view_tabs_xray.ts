<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>在 %1 下每像素约有一个点。</translation></message>
  <message><source>nearly_empty_image</source><translation>“%1”在 %3 下仅在 %2 的像素上显示点。</translation></message>
  <message><source>nearly_empty_cloud</source><translation>其范围内有点云的 %1 个点，落在 %2 的像素上：每像素 %3 个点。</translation></message>
  <message><source>nearly_empty_faded</source><translation>其中绘出了 %1 个（%2）：其余的点位于朝向视图的表面上，这些表面会淡去。</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>更大的像素也不会显示它们。</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>在 %1 下，绘出的点约为每像素一个。</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>即使在对话框允许的最大像素 %1 下，每像素也只有约 %2 个绘出的点。</translation></message>
  <message><source>nearly_empty_title</source><translation>几乎没有成像</translation></message>
  <message><source>tools</source><translation>工具</translation></message>
  <message><source>views</source><translation>视图</translation></message>
  <message><source>align_xray_tooltip</source><translation>对齐模型</translation></message>
  <message><source>layout_section_tooltip</source><translation>计算新的平面图/剖面图</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>绘制点工具</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>绘制线工具</translation></message>
  <message><source>snap_mode_point</source><translation>点</translation></message>
  <message><source>snap_mode_endpoint</source><translation>端点</translation></message>
  <message><source>snap_mode_midpoint</source><translation>中点</translation></message>
  <message><source>snap_mode_nearest</source><translation>最近点</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>垂足</translation></message>
  <message><source>object_ucs</source><translation>对象 UCS</translation></message>
  <message><source>snapper_settings</source><translation>捕捉设置:</translation></message>
  <message><source>ucs_settings</source><translation>UCS 设置:</translation></message>
  <message><source>select_all</source><translation>全选</translation></message>
  <message><source>deselect_all</source><translation>全部取消选择</translation></message>
  <message><source>recalculate</source><translation>重新计算</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>没有源点云，无法重新计算 X 射线</translation></message>
  <message><source>detect_lines</source><translation>检测线</translation></message>
  <message><source>save_as</source><translation>另存为...</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>confirm_delete</source><translation>是否要删除 %1？</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>无法删除标准视图</translation></message>
  <message><source>properties</source><translation>属性</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>源点云已被删除，无法重新计算此 X 射线。</translation></message>
  <message><source>calculating_xray</source><translation>正在计算二维视图</translation></message>
  <message><source>cloud_xray_process</source><translation>正在处理%1视图</translation></message>
  <message><source>layout</source><translation>平面图</translation></message>
  <message><source>section</source><translation>剖面图</translation></message>
  <message><source>detecting_lines</source><translation>正在检测线</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>俯视</translation></message>
  <message><source>front</source><translation>前视</translation></message>
  <message><source>right</source><translation>右视</translation></message>
  <message><source>views</source><translation>视图</translation></message>
</context>
</TS>
