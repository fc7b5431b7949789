<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>坐标系</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>发生错误</translation></message>
  <message><source>starting_app</source><translation>正在启动 Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>无法读取程序自带的坐标系数据库：请重新安装程序</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 距项目其他数据 %2 公里，可能采用了其他坐标系。“%3”会显示对象最多的部分；对象菜单中的“%4”可显示 %1。</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 距项目其他数据 %2 公里，可能采用了其他坐标系。正射影像视图会显示正射影像最多的部分；隐藏其他正射影像即可看到 %1。</translation></message>
  <message><source>report_written</source><translation>报告已写入 %1</translation></message>
  <message><source>generate_report_tip</source><translation>为当前项目生成 PDF 报告。</translation></message>
  <message><source>load_external_images_tip</source><translation>加载外部影像，例如 360 度球形影像</translation></message>
  <message><source>show_images</source><translation>照片</translation></message>
  <message><source>show_maps</source><translation>地图</translation></message>
  <message><source>show_telemetry</source><translation>遥测数据</translation></message>
  <message><source>show_sparse_cloud</source><translation>已定向相机与稀疏点云</translation></message>
  <message><source>telemetry_select</source><translation>选择影像</translation></message>
  <message><source>telemetry_deselect</source><translation>取消选择影像</translation></message>
  <message><source>telemetry_toggle_text</source><translation>显示影像名称</translation></message>
  <message><source>sparse_cloud_select</source><translation>选择相机</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>取消选择相机</translation></message>
  <message><source>sparse_cloud_convert</source><translation>转换为点云</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>显示相机名称</translation></message>
  <message><source>orientate_with_telemetry</source><translation>使用遥测数据进行地理配准</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>已定向的照片没有遥测位置，因此场景保持在局部坐标中。请通过 影像 &gt; 遥测数据 导入其位置，或使用地面控制点进行地理配准。</translation></message>
  <message><source>georeferencing_menu</source><translation>地理配准</translation></message>
  <message><source>import_gcps</source><translation>导入地面控制点</translation></message>
  <message><source>orientate_with_gcp</source><translation>使用 GCP 进行地理配准</translation></message>
  <message><source>about</source><translation>关于</translation></message>
  <message><source>about_app</source><translation>关于 %1</translation></message>
  <message><source>about_version</source><translation>版本</translation></message>
  <message><source>automatic_registration</source><translation>自动配准...</translation></message>
  <message><source>axes</source><translation>坐标轴</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>计算断面...</translation></message>
  <message><source>calculate_xray</source><translation>计算 X 射线</translation></message>
  <message><source>command_line_not_opened</source><translation>未打开：%1。从命令行只打开 Tollvik 项目（*.qvx）。要将点云或其他文件添加到项目中，请将其拖到窗口上，或从菜单中导入。</translation></message>
  <message><source>calculate_xray_tip</source><translation>计算点云的俯视、前视和右视 X 射线视图</translation></message>
  <message><source>check_for_updates</source><translation>检查更新...</translation></message>
  <message><source>checking_for_update</source><translation>正在检查更新 ...</translation></message>
  <message><source>classify</source><translation>分类...</translation></message>
  <message><source>cloud_xray</source><translation>X 射线...</translation></message>
  <message><source>contour_lines_tab</source><translation>等高线</translation></message>
  <message><source>create_new_project_tip</source><translation>创建新项目</translation></message>
  <message><source>exit</source><translation>退出</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>export_cameras</source><translation>导出相机参数</translation></message>
  <message><source>export_cameras_failed</source><translation>无法将相机参数写入 %1。</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 既不是表格（.csv、.dsv），也不是场景文件（.json、.bin）。</translation></message>
  <message><source>export_crs_wkt</source><translation>将坐标系导出为 WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>导出去畸变影像</translation></message>
  <message><source>exporting_cameras</source><translation>正在导出相机参数</translation></message>
  <message><source>exporting_geom</source><translation>正在导出几何数据</translation></message>
  <message><source>exporting_undistorted_images</source><translation>正在导出去畸变影像</translation></message>
  <message><source>files_not_loaded</source><translation>未载入而被略过的文件：%2 个中的 %1 个</translation></message>
  <message><source>generate_measurements_report</source><translation>生成测量报告 ...</translation></message>
  <message><source>generate_points</source><translation>生成 CAD 点...</translation></message>
  <message><source>generate_report</source><translation>生成报告 ...</translation></message>
  <message><source>generating_general_report</source><translation>正在生成报告</translation></message>
  <message><source>generating_measurements_report</source><translation>正在生成测量报告</translation></message>
  <message><source>help</source><translation>帮助</translation></message>
  <message><source>import</source><translation>导入</translation></message>
  <message><source>importing_geom</source><translation>正在导入几何数据</translation></message>
  <message><source>load_ardentis_project</source><translation>加载 Tollvik 项目</translation></message>
  <message><source>load_dof</source><translation>加载正射影像</translation></message>
  <message><source>load_external_images</source><translation>加载外部影像</translation></message>
  <message><source>load_geometry_data</source><translation>加载 CAD</translation></message>
  <message><source>load_mesh</source><translation>加载网格</translation></message>
  <message><source>load_point_cloud</source><translation>加载点云</translation></message>
  <message><source>load_volume</source><translation>加载体积</translation></message>
  <message><source>loading_ardentis_project</source><translation>正在加载 Tollvik 项目</translation></message>
  <message><source>loading_dof</source><translation>正在加载正射影像文件</translation></message>
  <message><source>loading_image_metadata</source><translation>正在从影像加载元数据</translation></message>
  <message><source>loading_images</source><translation>正在加载影像</translation></message>
  <message><source>loading_meshes</source><translation>正在加载网格</translation></message>
  <message><source>loading_point_clouds</source><translation>正在加载点云</translation></message>
  <message><source>loading_volume</source><translation>正在加载体积</translation></message>
  <message><source>manual_registration</source><translation>手动配准...</translation></message>
  <message><source>merge_point_clouds</source><translation>合并显示的点云</translation></message>
  <message><source>meshes_tab</source><translation>网格</translation></message>
  <message><source>missing_images_select_folder</source><translation>选择文件夹</translation></message>
  <message><source>new_project</source><translation>新建项目</translation></message>
  <message><source>no_open_gl</source><translation>需要 OpenGL %1 或更高版本。请更新显卡驱动程序并重新启动程序。</translation></message>
  <message><source>no_version_update_message</source><translation>恭喜，您使用的已是最新版本。</translation></message>
  <message><source>no_version_update_title</source><translation>版本更新</translation></message>
  <message><source>online_tutorials</source><translation>在线教程</translation></message>
  <message><source>open</source><translation>打开</translation></message>
  <message><source>open_existing_file_tip</source><translation>打开现有文件</translation></message>
  <message><source>options</source><translation>选项</translation></message>
  <message><source>orthophotos_tab</source><translation>正射影像</translation></message>
  <message><source>point_clouds_menu</source><translation>点云</translation></message>
  <message><source>point_clouds_tab</source><translation>点云</translation></message>
  <message><source>processing</source><translation>处理</translation></message>
  <message><source>profiles_tab</source><translation>断面</translation></message>
  <message><source>project</source><translation>项目</translation></message>
  <message><source>project_crs</source><translation>坐标系...</translation></message>
  <message><source>ready</source><translation>就绪</translation></message>
  <message><source>recent_projects</source><translation>最近的项目</translation></message>
  <message><source>reduce_point_cloud</source><translation>点云抽稀...</translation></message>
  <message><source>save</source><translation>保存</translation></message>
  <message><source>save_as</source><translation>另存为...</translation></message>
  <message><source>save_changes</source><translation>是否要保存对 %1 所做的更改？</translation></message>
  <message><source>project_changed_elsewhere</source><translation>自本窗口打开或保存 %1 以来，它已被其他程序或窗口替换，其中可能有本窗口没有的工作。要用本窗口的项目替换它吗？选择“否”将以另一个名称保存本窗口的项目，两者都保留。</translation></message>
  <message><source>keep_results_without_folder</source><translation>这些文件是在项目拥有文件夹之前创建的，位于程序的临时文件夹中，程序退出时该文件夹将被删除：%1。要将它们保存到您选择的文件夹中吗？</translation></message>
  <message><source>keep_results_folder</source><translation>将文件保存到</translation></message>
  <message><source>results_not_kept</source><translation>这些文件无法移动到 %1，仍位于程序的临时文件夹中：%2</translation></message>
  <message><source>newer_autosave</source><translation>自动保存文件 %1（写入于 %2）比项目 %3（保存于 %4）更新：其中可能有尚未保存的工作。 改为打开自动保存文件吗？在您保存之前，两个文件都不会改变。</translation></message>
  <message><source>save_dof_as</source><translation>将正射影像另存为...</translation></message>
  <message><source>save_geom_as</source><translation>将 CAD 另存为...</translation></message>
  <message><source>save_mesh_as</source><translation>将网格另存为...</translation></message>
  <message><source>save_point_clouds_as</source><translation>将点云另存为...</translation></message>
  <message><source>save_project_as</source><translation>将 Tollvik 项目另存为...</translation></message>
  <message><source>save_project_as_tip</source><translation>将项目另存为...</translation></message>
  <message><source>save_project_tip</source><translation>保存项目</translation></message>
  <message><source>save_several_dofs</source><translation>无法同时保存多个正射影像。请只显示要保存的那一个。</translation></message>
  <message><source>save_several_meshes</source><translation>无法同时保存多个网格。请在网格选项卡中高亮要保存的那一个，或只显示它。</translation></message>
  <message><source>save_several_point_clouds</source><translation>无法同时保存多个点云。请只显示要保存的那一个。</translation></message>
  <message><source>save_several_volumes</source><translation>无法同时保存多个体积。请只显示要保存的那一个。</translation></message>
  <message><source>save_volume_as</source><translation>将体积另存为...</translation></message>
  <message><source>saving_dof</source><translation>正在保存正射影像</translation></message>
  <message><source>saving_mesh</source><translation>正在保存网格</translation></message>
  <message><source>saving_point_cloud</source><translation>正在保存点云</translation></message>
  <message><source>saving_project</source><translation>正在保存项目</translation></message>
  <message><source>saving_volume</source><translation>正在保存体积</translation></message>
  <message><source>select_by_color</source><translation>按颜色选择点...</translation></message>
  <message><source>settings</source><translation>应用程序设置</translation></message>
  <message><source>triangulate_mesh</source><translation>由 CAD 数据三角化网格</translation></message>
  <message><source>triangulation_popup_notice</source><translation>所选图层中的点将用作三角化的顶点。</translation></message>
  <message><source>triangulation_popup_title</source><translation>网格三角化</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>去畸变影像将覆盖原始照片。请选择其他文件夹或前缀。</translation></message>
  <message><source>uom</source><translation>单位</translation></message>
  <message><source>upload_to_cloud</source><translation>上传到云端 ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>正在上传到云端</translation></message>
  <message><source>user_manual</source><translation>用户手册</translation></message>
  <message><source>volumes_tab</source><translation>体积</translation></message>
  <message><source>xrays_tab</source><translation>X 射线</translation></message>
  <message><source>batch_process_orientation</source><translation>正在运行定向</translation></message>
  <message><source>batch_processing</source><translation>批处理</translation></message>
  <message><source>batch_processing_tip</source><translation>运行多步骤批处理流程</translation></message>
  <message><source>calculate_new_dof</source><translation>新建计算（垂直向下）</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>新建计算（自定义平面）</translation></message>
  <message><source>calculate_new_dsm</source><translation>新建规则格网 (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>由所选点云计算新的规则格网。</translation></message>
  <message><source>calculate_new_mesh</source><translation>新建完整三维网格</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>由所选点云计算新的完整三维网格。</translation></message>
  <message><source>calculating_dof</source><translation>正在计算正射影像</translation></message>
  <message><source>calculating_dsm</source><translation>正在计算规则格网</translation></message>
  <message><source>calculating_mesh</source><translation>正在计算完整三维网格</translation></message>
  <message><source>dof</source><translation>正射影像</translation></message>
  <message><source>images</source><translation>影像</translation></message>
  <message><source>load_gcp_observations</source><translation>加载地面控制点观测</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>无法从 %1 读取任何地面控制点观测。观测保持不变。</translation></message>
  <message><source>telemetry</source><translation>遥测数据</translation></message>
  <message><source>extract_images_from_video</source><translation>从视频提取影像</translation></message>
  <message><source>extracting_images</source><translation>正在从视频提取影像</translation></message>
  <message><source>reload_images_dialog_title</source><translation>从视频提取影像</translation></message>
  <message><source>reload_images_text</source><translation>是否要加载提取的影像？这将替换当前影像。</translation></message>
  <message><source>load_gcps</source><translation>加载地面控制点</translation></message>
  <message><source>load_images</source><translation>加载影像</translation></message>
  <message><source>load_images_tip</source><translation>加载用于计算点云的照片</translation></message>
  <message><source>mesh</source><translation>网格</translation></message>
  <message><source>no_image_sees_dsm</source><translation>没有任何已启用且已定向的照片能看到该表面模型</translation></message>
  <message><source>open_camera_parameters</source><translation>相机参数</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>打开相机参数列表</translation></message>
  <message><source>result_copy_failed</source><translation>“%1”已添加到项目中，但无法将其副本写入结果文件夹</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>网格缺少纹理</translation></message>
  <message><source>orthoplane_box_missing</source><translation>未计算正射影像：其平面的框已不在三维视图中。请再次选择“新建计算（自定义平面）”。</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>文件不存在</translation></message>
  <message><source>new_project</source><translation>新建项目</translation></message>
  <message><source>new_project_description</source><translation>加载影像以开始新项目</translation></message>
  <message><source>open_file_location</source><translation>打开文件位置</translation></message>
  <message><source>open_project</source><translation>打开项目</translation></message>
  <message><source>open_project_description</source><translation>浏览现有项目，或从下方列表中选择</translation></message>
  <message><source>recent_projects</source><translation>最近的项目</translation></message>
  <message><source>remove_from_list</source><translation>从列表中移除</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>圆形</translation></message>
  <message><source>error</source><translation>误差</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n 个投影</numerusform></translation></message>
  <message><source>gcp_text</source><translation>地面控制点</translation></message>
  <message><source>other</source><translation>手动</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>棋盘格</translation></message>
  <message><source>type</source><translation>标靶类型</translation></message>
  <message><source>validation_text</source><translation>检查点</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>error_tip</source><translation>对于点：其测量位置减去照片所测的位置。对于标记：它与其照片显示测量点的位置之间的距离，单位为像素。地理配准的摘要则测量标记到平差后点的距离。</translation></message>
  <message><source>mark_error_tip</source><translation>此标记与其照片显示测量点的位置之间的距离，单位为像素</translation></message>
  <message><source>needs_second_photograph</source><translation>需要第二张照片</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>仅在 %1 中标记：点需要在两张照片中标记才能使用</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>误差</translation></message>
  <message><source>error_3d</source><translation>三维误差</translation></message>
  <message><source>error_angle</source><translation>角度误差</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>影像名称</translation></message>
  <message><source>motion</source><translation>运动</translation></message>
  <message><source>projections</source><translation>投影数</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>正在运行密集重建</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>按 %1 张照片的 GPS 定位；平面偏差 RMS %2（最大 %3），高程偏差 RMS %4（最大 %5）</translation></message>
  <message><source>bundle_adjustment</source><translation>光束法平差</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>continue</source><translation>继续</translation></message>
  <message><source>dense_reconstruction</source><translation>密集重建</translation></message>
  <message><source>disable_selected</source><translation>禁用所选</translation></message>
  <message><source>enable_selected</source><translation>启用所选</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln 张影像</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>导入遥测数据</translation></message>
  <message><source>list_of_gcps</source><translation>地面控制标靶列表:</translation></message>
  <message><source>list_of_images</source><translation>影像列表:</translation></message>
  <message><source>load_images</source><translation>加载影像</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>open_camera_parameters</source><translation>相机参数</translation></message>
  <message><source>orientate</source><translation>定向</translation></message>
  <message><source>orientate_with_gcp</source><translation>使用 GCP 数据定向</translation></message>
  <message><source>orientate_with_telemetry</source><translation>使用遥测数据定向</translation></message>
  <message><source>rebundle_warning_text</source><translation>确定要重新运行光束法平差吗？这可能需要一些时间。</translation></message>
  <message><source>rebundle_warning_title</source><translation>重新运行光束法平差</translation></message>
  <message><source>reconstruction</source><translation>重建</translation></message>
  <message><source>registered</source><translation>已配准:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>重投影误差:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>重置定向</translation></message>
  <message><source>running_bundle_adjustment</source><translation>光束法平差</translation></message>
  <message><source>running_reconstruction</source><translation>重建</translation></message>
  <message><source>selected</source><translation>已选:</translation></message>
  <message><source>total</source><translation>总计:</translation></message>
  <message><source>poor_placement_title</source><translation>场景定位不佳</translation></message>
  <message><source>poor_placement_residuals</source><translation>照片的 GPS 对场景定位不佳：平面均方根偏差 %1，高程 %2。</translation></message>
  <message><source>poor_placement_tilt</source><translation>通过相机的平面倾斜了 %1 度。</translation></message>
  <message><source>poor_placement_advice</source><translation>其中测量的距离、高度和体积可能不正确。请使用地面控制点进行测量。</translation></message>
</context>
</TS>
