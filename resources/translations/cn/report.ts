<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>MorReport</name>
  <message><source>axes</source><translation>坐标轴</translation></message>
  <message><source>camera</source><translation>相机</translation></message>
  <message><source>camera_focal_adjusted</source><translation>平差后焦距</translation></message>
  <message><source>camera_focal_nominal</source><translation>标称焦距</translation></message>
  <message><source>camera_images</source><translation>影像</translation></message>
  <message><source>camera_positions</source><translation>相机位置</translation></message>
  <message><source>camera_size</source><translation>影像尺寸</translation></message>
  <message><source>cameras</source><translation>相机</translation></message>
  <message><source>cell_size</source><translation>单元大小</translation></message>
  <message><source>crs</source><translation>坐标系</translation></message>
  <message><source>crs_local</source><translation>局部坐标</translation></message>
  <message><source>date</source><translation>日期</translation></message>
  <message><source>density</source><translation>点密度</translation></message>
  <message><source>dsm</source><translation>数字表面模型</translation></message>
  <message><source>extent</source><translation>范围</translation></message>
  <message><source>gcp_error_3d</source><translation>三维误差</translation></message>
  <message><source>gcp_error_axis1</source><translation>误差 %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>误差 %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>误差 %1</translation></message>
  <message><source>gcp_kind</source><translation>类型</translation></message>
  <message><source>gcp_name</source><translation>点</translation></message>
  <message><source>grid_size</source><translation>格网大小</translation></message>
  <message><source>ground_control_point</source><translation>地面控制点</translation></message>
  <message><source>ground_control_points</source><translation>地面控制点</translation></message>
  <message><source>heatmap_caption</source><translation>填方与挖方厚度</translation></message>
  <message><source>height_range</source><translation>高度</translation></message>
  <message><source>image</source><translation>影像</translation></message>
  <message><source>images</source><translation>影像</translation></message>
  <message><source>images_enabled</source><translation>已启用影像</translation></message>
  <message><source>images_oriented</source><translation>已定向影像</translation></message>
  <message><source>images_total</source><translation>影像</translation></message>
  <message><source>images_with_position</source><translation>带位置的影像</translation></message>
  <message><source>legend_cut</source><translation>挖方</translation></message>
  <message><source>legend_fill</source><translation>填方</translation></message>
  <message><source>measurements_file_suffix</source><translation>测量</translation></message>
  <message><source>measurements_report</source><translation>测量报告</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>name</source><translation>名称</translation></message>
  <message><source>no_dsm</source><translation>未选择数字表面模型。</translation></message>
  <message><source>no_ground_control_points</source><translation>项目中没有地面控制点。</translation></message>
  <message><source>no_images</source><translation>项目中没有影像。</translation></message>
  <message><source>no_measurements</source><translation>报告中没有体积和断面。</translation></message>
  <message><source>no_orthophoto</source><translation>未选择正射影像。</translation></message>
  <message><source>no_point_cloud</source><translation>未选择点云。</translation></message>
  <message><source>not_oriented</source><translation>影像尚未定向。</translation></message>
  <message><source>not_triangulated</source><translation>未三角测量</translation></message>
  <message><source>orientation</source><translation>定向</translation></message>
  <message><source>orthophoto</source><translation>正射影像</translation></message>
  <message><source>overlap</source><translation>影像重叠度</translation></message>
  <message><source>overlap_caption</source><translation>每处可见的相机数量</translation></message>
  <message><source>overview</source><translation>概览</translation></message>
  <message><source>overview_caption</source><translation>已定向相机与测量点</translation></message>
  <message><source>pixel_size</source><translation>像素大小</translation></message>
  <message><source>pixels</source><translation>像素</translation></message>
  <message><source>plan_caption</source><translation>平面图中的体积与断面</translation></message>
  <message><source>point_cloud</source><translation>点云</translation></message>
  <message><source>points</source><translation>点</translation></message>
  <message><source>profile_caption</source><translation>垂直夸大 %1×</translation></message>
  <message><source>profile_kind</source><translation>类型</translation></message>
  <message><source>profile_length</source><translation>长度</translation></message>
  <message><source>profile_longitudinal</source><translation>纵断面</translation></message>
  <message><source>profile_points</source><translation>采样点</translation></message>
  <message><source>profile_transverse</source><translation>横断面</translation></message>
  <message><source>profile_without_points</source><translation>该断面没有采样点。</translation></message>
  <message><source>profiles</source><translation>断面</translation></message>
  <message><source>project_report</source><translation>项目报告</translation></message>
  <message><source>report_file_suffix</source><translation>报告</translation></message>
  <message><source>reprojection_error_mean</source><translation>平均重投影误差</translation></message>
  <message><source>reprojection_error_rms</source><translation>重投影误差 RMS</translation></message>
  <message><source>telemetry_deviation</source><translation>与遥测数据的偏差</translation></message>
  <message><source>telemetry_deviation_height</source><translation>与遥测数据的高程偏差 RMS</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>与遥测数据的平面偏差 RMS</translation></message>
  <message><source>tie_points</source><translation>连接点</translation></message>
  <message><source>triangles</source><translation>三角形</translation></message>
  <message><source>validation_point</source><translation>检查点</translation></message>
  <message><source>volume_area_2d</source><translation>二维面积</translation></message>
  <message><source>volume_area_3d</source><translation>三维面积</translation></message>
  <message><source>volume_cut</source><translation>挖方</translation></message>
  <message><source>volume_fill</source><translation>填方</translation></message>
  <message><source>volume_name</source><translation>体积</translation></message>
  <message><source>volume_sum</source><translation>合计</translation></message>
  <message><source>volume_total</source><translation>总计</translation></message>
  <message><source>volumes</source><translation>体积</translation></message>
  <message><source>gcp_error_sign</source><translation>每个误差为点的测量位置减去照片测得的位置。</translation></message>
  <message><source>gcp_marks</source><translation>照片中各点的标记，最差的在前</translation></message>
  <message><source>mark_residual</source><translation>从标记到平差后的点</translation></message>
  <message><source>drawn_accuracy</source><translation>列表未给出精度的点由拟合得出的精度：%1</translation></message>
  <message><source>rms_plan</source><translation>平面均方根</translation></message>
  <message><source>rms_height</source><translation>高程均方根</translation></message>
  <message><source>rms_total</source><translation>总均方根</translation></message>
  <message><source>rms_gcps</source><translation>地面控制点（%1）</translation></message>
  <message><source>rms_validation</source><translation>检查点（%1）</translation></message>
  <message><source>marked_once</source><translation>仅在 %1 中标记：点需要在两张照片中标记才能使用</translation></message>
</context>
</TS>
