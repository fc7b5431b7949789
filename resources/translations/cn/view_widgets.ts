<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>长度:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>图层列表:</translation></message>
  <message><source>layer_is_locked</source><translation>图层已锁定</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>显示更多</translation></message>
  <message><source>show_less</source><translation>显示更少</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>高程渲染</translation></message>
  <message><source>intensity</source><translation>强度</translation></message>
  <message><source>gps_time</source><translation>扫描时间</translation></message>
  <message><source>return_data</source><translation>回波数据</translation></message>
  <message><source>confidence</source><translation>置信度</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>高程渲染范围</translation></message>
  <message><source>max_value</source><translation>最大值:</translation></message>
  <message><source>min_value</source><translation>最小值:</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>单击切换色带，右键单击从菜单中选择。</translation></message>
  <message><source>color_scheme</source><translation>配色方案</translation></message>
  <message><source>set_limits</source><translation>设置范围</translation></message>
  <message><source>reset</source><translation>重置范围</translation></message>
  <message><source>rainbow</source><translation>彩虹</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>灰度</translation></message>
  <message><source>distinct</source><translation>区分色</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>了解更多</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>正在执行操作...</translation></message>
  <message><source>plese_wait</source><translation>正忙，请稍候...</translation></message>
  <message><source>minimize</source><translation>最小化</translation></message>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>pause</source><translation>暂停</translation></message>
  <message><source>resume</source><translation>继续</translation></message>
  <message><source>stop</source><translation>停止</translation></message>
  <message><source>paused</source><translation>已暂停</translation></message>
  <message><source>finished</source><translation>已完成</translation></message>
  <message><source>failed</source><translation>失败</translation></message>
  <message><source>stopping</source><translation>正在停止</translation></message>
  <message><source>stopping_dots</source><translation>正在停止... CPU 完全停止可能需要一些时间。</translation></message>
  <message><source>stopped</source><translation>已停止</translation></message>
  <message><source>stopped_notice</source><translation>工作已停止。</translation></message>
  <message><source>stopped_nothing_changed</source><translation>工作已停止。未作任何更改。</translation></message>
  <message><source>stopped_kept</source><translation>工作已停止。已保留停止前完成的内容：%1</translation></message>
  <message><source>stopped_after_finish</source><translation>停止生效之前工作已经完成。其结果已保留。</translation></message>
  <message><source>stop_confirm</source><translation>确认停止</translation></message>
  <message><source>stop_confirm_text</source><translation>确定要停止吗？</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>elapsed</source><translation>已用时间：%1</translation></message>
  <message><source>remaining</source><translation>剩余时间：%1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1、%2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>浏览...</translation></message>
  <message><source>choose_path</source><translation>选择路径</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>选择线颜色</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>所有支持的格式</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik 项目</translation></message>
  <message><source>avi_format</source><translation>AVI 视频格式</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik 相机检校格式</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM 场景格式</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 格式</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA 格式</translation></message>
  <message><source>dsv_format</source><translation>分隔符分隔值格式</translation></message>
  <message><source>dxf_format</source><translation>DXF 图形交换格式</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 格式</translation></message>
  <message><source>gcp_generic_format</source><translation>通用 GCP 分隔符分隔值格式</translation></message>
  <message><source>geotiff_format</source><translation>带地理参考的 TIFF 图像格式</translation></message>
  <message><source>jpeg_format</source><translation>JPEG 图像格式</translation></message>
  <message><source>json_volume_format</source><translation>JSON 体积格式</translation></message>
  <message><source>kml_format</source><translation>KML 标记语言</translation></message>
  <message><source>kmz_format</source><translation>KMZ 标记语言压缩包</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII 格式</translation></message>
  <message><source>landxml_format</source><translation>LandXML 联盟格式</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR 格式</translation></message>
  <message><source>mov_format</source><translation>MOV 视频格式</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 视频格式</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ 格式</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik 相机路径</translation></message>
  <message><source>pdf_format</source><translation>PDF 格式</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/多边形格式</translation></message>
  <message><source>png_format</source><translation>PNG 图像格式</translation></message>
  <message><source>pointcloud_generic_format</source><translation>通用点云分隔符分隔值格式</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy 断面格式</translation></message>
  <message><source>proj_json_format</source><translation>PROJ 兼容 JSON 格式</translation></message>
  <message><source>proj_string_format</source><translation>PROJ 字符串格式</translation></message>
  <message><source>pts_format</source><translation>PTS 格式</translation></message>
  <message><source>shapefile_format</source><translation>ESRI Shapefile 格式</translation></message>
  <message><source>stl_format</source><translation>STL 立体光刻格式</translation></message>
  <message><source>telemetry_generic_format</source><translation>通用遥测分隔符分隔值格式</translation></message>
  <message><source>tiff_format</source><translation>TIFF 图像格式</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII 格式</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik 体积格式</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) 格式</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA 增强 LandXML 格式</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII 格式</translation></message>
  <message><source>zlas_format</source><translation>LASer/LiDAR ESRI 优化格式</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>显示影像三角测量面板</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>不适用</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>确定</translation></message>
  <message><source>Save</source><translation>保存</translation></message>
  <message><source>SaveAll</source><translation>全部保存</translation></message>
  <message><source>Open</source><translation>打开</translation></message>
  <message><source>Yes</source><translation>是</translation></message>
  <message><source>YesToAll</source><translation>全部是</translation></message>
  <message><source>No</source><translation>否</translation></message>
  <message><source>NoToAll</source><translation>全部否</translation></message>
  <message><source>Abort</source><translation>中止</translation></message>
  <message><source>Retry</source><translation>重试</translation></message>
  <message><source>Ignore</source><translation>忽略</translation></message>
  <message><source>Close</source><translation>关闭</translation></message>
  <message><source>Cancel</source><translation>取消</translation></message>
  <message><source>Discard</source><translation>放弃</translation></message>
  <message><source>Help</source><translation>帮助</translation></message>
  <message><source>Apply</source><translation>应用</translation></message>
  <message><source>Reset</source><translation>重置</translation></message>
  <message><source>RestoreDefaults</source><translation>恢复默认值</translation></message>
  <message><source>exception</source><translation>发生错误：%1</translation></message>
  <message><source>exception_unknown</source><translation>发生未知错误</translation></message>
  <message><source>Busy, please wait...</source><translation>正忙，请稍候...</translation></message>
  <message><source>file_name_with_quote</source><translation>文件名不能包含字符 "。请输入不含该字符的名称。</translation></message>
  <message><source>folder_does_not_exist</source><translation>文件夹 %1 不存在。请选择一个已存在的文件夹，或先创建它。</translation></message>
  <message><source>file_location</source><translation>文件位置：%1</translation></message>
  <message><source>folder_location</source><translation>文件夹位置：%1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>错误</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>俯视</translation></message>
  <message><source>view_direction_front</source><translation>前视</translation></message>
  <message><source>view_direction_right</source><translation>右视</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>未知的相机数据 - </translation></message>
  <message><source>unknown_camera_data</source><translation>未知的相机数据</translation></message>
  <message><source>focal_length</source><translation>焦距</translation></message>
  <message><source>sensor_width</source><translation>传感器宽度</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>英寸</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>自动估算</translation></message>
  <message><source>continue</source><translation>继续</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>未接受：%1。此字段接受 %2 到 %3 之间的数字，最多 %4 位小数。</translation></message>
  <message><source>refused_positive</source><translation>未接受：%1。此字段接受大于 0 的数字，最多 %2 位小数。</translation></message>
  <message><source>refused_whole</source><translation>未接受：%1。此字段接受 %2 到 %3 之间的整数。</translation></message>
  <message><source>refused_unbounded</source><translation>未接受：%1。此字段接受最多 %2 位小数的数字。</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-简化</translation></message>
  <message><source>reduced_name</source><translation>%1-抽稀</translation></message>
  <message><source>clip_name</source><translation>%1-裁切</translation></message>
  <message><source>clip_layer_name</source><translation>%1-裁切-%2</translation></message>
  <message><source>converted_name</source><translation>%1-转换</translation></message>
  <message><source>xray_name</source><translation>%1-X射线-分辨率%2</translation></message>
  <message><source>top_view_name</source><translation>%1_俯视</translation></message>
</context>
</TS>
