<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>全部</translation></message>
  <message><source>all_tooltip</source><translation>全部：匹配所有影像对</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>feature_detection</source><translation>特征点检测</translation></message>
  <message><source>feature_extraction_mode</source><translation>特征点检测级别:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>极高</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>高</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>普通</translation></message>
  <message><source>generic_pair</source><translation>通用</translation></message>
  <message><source>generic_pair_tooltip</source><translation>通用：仅匹配相似影像</translation></message>
  <message><source>max_cpu_workers</source><translation>最大 CPU 工作线程数:</translation></message>
  <message><source>max_detected_features</source><translation>最大检测特征点数:</translation></message>
  <message><source>mode</source><translation>模式</translation></message>
  <message><source>mode_global</source><translation>全局</translation></message>
  <message><source>mode_global_note</source><translation>较快 - 适用于较大的数据集</translation></message>
  <message><source>mode_hybrid</source><translation>混合</translation></message>
  <message><source>mode_hybrid_note</source><translation>全局 + 增量模式</translation></message>
  <message><source>mode_incremental</source><translation>增量</translation></message>
  <message><source>mode_incremental_note</source><translation>较慢 - 适用于较小的数据集</translation></message>
  <message><source>neighbours</source><translation>邻近数:</translation></message>
  <message><source>neighbours_tooltip</source><translation>要匹配的连续影像数量。</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>orientate_with_telemetry</source><translation>使用遥测数据:</translation></message>
  <message><source>orientation</source><translation>定向</translation></message>
  <message><source>orientation_auto</source><translation>自动</translation></message>
  <message><source>orientation_no</source><translation>否</translation></message>
  <message><source>orientation_yes</source><translation>是</translation></message>
  <message><source>pair_selection</source><translation>影像对选择</translation></message>
  <message><source>pair_selection_mode</source><translation>模式:</translation></message>
  <message><source>sequential_pair</source><translation>顺序</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>顺序：仅匹配连续影像</translation></message>
  <message><source>telemetry_pair</source><translation>遥测</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>遥测：使用遥测数据进行影像匹配</translation></message>
  <message><source>title</source><translation>光束法平差</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>相机</translation></message>
  <message><source>cameras</source><translation>相机</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>焦距</translation></message>
  <message><source>global_shutter</source><translation>全局快门</translation></message>
  <message><source>initial</source><translation>初始值</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>镜头</translation></message>
  <message><source>load</source><translation>加载相机参数</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>此文件与当前相机不兼容。只有品牌、型号、焦距和镜头相同的文件才兼容。</translation></message>
  <message><source>load_failed_message</source><translation>加载相机参数时出错。</translation></message>
  <message><source>load_failed_title</source><translation>加载相机参数出错</translation></message>
  <message><source>load_title</source><translation>加载相机参数</translation></message>
  <message><source>locked</source><translation>锁定</translation></message>
  <message><source>no_data</source><translation>无数据</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>optimized</source><translation>已优化</translation></message>
  <message><source>parameters</source><translation>参数</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>分辨率</translation></message>
  <message><source>rolling_shutter</source><translation>卷帘快门</translation></message>
  <message><source>save</source><translation>保存相机参数</translation></message>
  <message><source>save_title</source><translation>保存相机参数</translation></message>
  <message><source>shutter_type</source><translation>相机快门类型</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>相机参数</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>number_nearest_neighbours</source><translation>最近邻点数量:</translation></message>
  <message><source>simp_cloud_size</source><translation>简化点云相对大小:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>计算纹理:</translation></message>
  <message><source>max_triangles</source><translation>最大三角形数:</translation></message>
  <message><source>simplification_factor</source><translation>网格简化至:</translation></message>
  <message><source>texture_resolution</source><translation>纹理分辨率:</translation></message>
  <message><source>texture_resolution_full</source><translation>完整</translation></message>
  <message><source>texture_resolution_half</source><translation>1/2</translation></message>
  <message><source>texture_resolution_quarter</source><translation>1/4</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>不再显示此消息</translation></message>
  <message><source>download_drivers</source><translation>下载驱动程序</translation></message>
  <message><source>text</source><translation>系统中安装的显卡驱动程序版本不支持本程序所需的 CUDA 运行时版本 %1。这种不兼容可能导致处理数据时出错。要下载并安装最新驱动程序，请访问显卡制造商的网站或参阅其支持文档。</translation></message>
  <message><source>title</source><translation>显卡驱动程序版本过低</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>level_extreme</source><translation>极高</translation></message>
  <message><source>level_high</source><translation>高</translation></message>
  <message><source>level_low</source><translation>低</translation></message>
  <message><source>level_medium</source><translation>中</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>reconstruction_level</source><translation>重建级别:</translation></message>
  <message><source>title</source><translation>密集重建</translation></message>
  <message><source>use_gpu</source><translation>使用显卡（仅限 NVIDIA）</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>全部</translation></message>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>单元格</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>规则格网计算</translation></message>
  <message><source>grid_cell_size</source><translation>格网单元大小:</translation></message>
  <message><source>hole_filling_mode</source><translation>空洞填充模式:</translation></message>
  <message><source>none</source><translation>无</translation></message>
  <message><source>optimized</source><translation>优化</translation></message>
  <message><source>point_cloud</source><translation>来源点云:</translation></message>
  <message><source>point_cloud_classes</source><translation>点类别:</translation></message>
  <message><source>smoothing_size</source><translation>平滑尺寸:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>无法计算二维面积</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>文件选项</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>load_point_cloud</source><translation>点云选项</translation></message>
  <message><source>load_geometry_data</source><translation>CAD 选项</translation></message>
  <message><source>save_dof</source><translation>正射影像选项</translation></message>
  <message><source>save_mesh</source><translation>网格选项</translation></message>
  <message><source>save_point_cloud</source><translation>点云选项</translation></message>
  <message><source>save_geometry_data</source><translation>CAD 选项</translation></message>
  <message><source>las_version</source><translation>LAS 版本</translation></message>
  <message><source>las_point_format</source><translation>点格式</translation></message>
  <message><source>las_point_format_automatic</source><translation>自动（2，含 GPS 时间时为 3；类别大于 31 时为 1.4 的 6 或 7）</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>自动（2，含 GPS 时间时为 3；大于 31 的类别写为 0）</translation></message>
  <message><source>las_point_format_0</source><translation>0：位置、强度、类别</translation></message>
  <message><source>las_point_format_1</source><translation>1：同 0，含 GPS 时间</translation></message>
  <message><source>las_point_format_2</source><translation>2：同 0，含颜色</translation></message>
  <message><source>las_point_format_3</source><translation>3：同 0，含 GPS 时间和颜色</translation></message>
  <message><source>las_point_format_6</source><translation>6：扩展，含 GPS 时间</translation></message>
  <message><source>las_point_format_7</source><translation>7：扩展，含 GPS 时间和颜色</translation></message>
  <message><source>las_point_format_8</source><translation>8：扩展，含 GPS 时间、颜色和近红外</translation></message>
  <message><source>binary</source><translation>二进制</translation></message>
  <message><source>global_coordinates</source><translation>完整坐标（双精度）</translation></message>
  <message><source>colors</source><translation>颜色</translation></message>
  <message><source>normals</source><translation>法线</translation></message>
  <message><source>separator</source><translation>分隔符</translation></message>
  <message><source>decimals</source><translation>小数位数</translation></message>
  <message><source>point_name</source><translation>点号</translation></message>
  <message><source>texture</source><translation>纹理</translation></message>
  <message><source>point_code</source><translation>点编码</translation></message>
  <message><source>tessellate</source><translation>将线贴合到地面</translation></message>
  <message><source>pixel_width</source><translation>像素大小</translation></message>
  <message><source>split</source><translation>分块</translation></message>
  <message><source>max_tile_size</source><translation>最大分块 [px]</translation></message>
  <message><source>companion</source><translation>地理参考</translation></message>
  <message><source>background</source><translation>背景</translation></message>
  <message><source>layers</source><translation>图层</translation></message>
  <message><source>separator_space</source><translation>空格</translation></message>
  <message><source>separator_comma</source><translation>逗号 [,]</translation></message>
  <message><source>separator_semicolon</source><translation>分号 [;]</translation></message>
  <message><source>separator_tab</source><translation>制表符</translation></message>
  <message><source>companion_none</source><translation>无</translation></message>
  <message><source>companion_world_file</source><translation>World 文件</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF 图框</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF 标签</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>calculation_level</source><translation>计算级别:</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>from_images</source><translation>来自影像</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>请先导入影像并运行光束法平差</translation></message>
  <message><source>level_extreme</source><translation>极高</translation></message>
  <message><source>level_high</source><translation>高</translation></message>
  <message><source>level_low</source><translation>低</translation></message>
  <message><source>level_medium</source><translation>中</translation></message>
  <message><source>mesh_calculation</source><translation>网格计算</translation></message>
  <message><source>normals_calculation</source><translation>法线计算</translation></message>
  <message><source>point_cloud_classes</source><translation>点类别:</translation></message>
  <message><source>point_clouds</source><translation>点云:</translation></message>
  <message><source>source</source><translation>来源:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>max_triangles</source><translation>最大三角形数:</translation></message>
  <message><source>mesh</source><translation>网格:</translation></message>
  <message><source>simplify</source><translation>简化</translation></message>
  <message><source>title</source><translation>网格简化</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>mesh</source><translation>网格:</translation></message>
  <message><source>title</source><translation>网格纹理计算</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>mesh</source><translation>网格:</translation></message>
  <message><source>points_density</source><translation>点密度:</translation></message>
  <message><source>suffix</source><translation>点/%1</translation></message>
  <message><source>title</source><translation>将网格转换为点云</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>地面控制点:</translation></message>
  <message><source>import_gcp_data</source><translation>导入 GCP 数据</translation></message>
  <message><source>note_ardentis_targets</source><translation>注意：使用地面控制点定向仅适用于 Tollvik 兼容的标靶</translation></message>
  <message><source>orientation_info</source><translation>定向信息:</translation></message>
  <message><source>telemetry_images</source><translation>带遥测数据的影像:</translation></message>
  <message><source>validation_points</source><translation>检查点:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>desired_resolution</source><translation>目标分辨率:</translation></message>
  <message><source>dof_calculation</source><translation>数字正射影像计算</translation></message>
  <message><source>dof_size</source><translation>正射影像大小:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>错误：无法计算正射影像。请先计算网格或点云，然后重试。</translation></message>
  <message><source>error_no_texture</source><translation>错误：无法计算真正射影像。网格没有纹理。</translation></message>
  <message><source>error_not_oriented</source><translation>错误：无法计算正射影像。请先对项目进行定向，然后重试。</translation></message>
  <message><source>mesh</source><translation>网格:</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>point_cloud</source><translation>点云:</translation></message>
  <message><source>source</source><translation>来源:</translation></message>
  <message><source>traditional_orthophoto</source><translation>传统正射影像</translation></message>
  <message><source>true_orthophoto</source><translation>真正射影像</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>您输入的分辨率 %1 不适用于此数据源（%2 至 %3），现为 %4。</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>特征点检测级别:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>高</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>普通</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>超高</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>最大 CPU 工作线程数:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>最大检测特征点数:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>光束法平差</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>general_autosave</source><translation>允许自动保存:</translation></message>
  <message><source>general_decimal_places</source><translation>小数位数</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>语言:</translation></message>
  <message><source>general_tab</source><translation>常规</translation></message>
  <message><source>general_units</source><translation>单位:</translation></message>
  <message><source>general_units_foot_intl</source><translation>国际英尺</translation></message>
  <message><source>general_units_foot_other</source><translation>其他</translation></message>
  <message><source>general_units_foot_us</source><translation>美国测量英尺</translation></message>
  <message><source>general_units_imperial</source><translation>英制</translation></message>
  <message><source>general_units_meter</source><translation>米</translation></message>
  <message><source>general_units_metric</source><translation>公制</translation></message>
  <message><source>general_usage_reporting</source><translation>允许发送使用情况报告:</translation></message>
  <message><source>gpu_available_devices</source><translation>可用的 CUDA 设备:</translation></message>
  <message><source>gpu_info_button</source><translation>信息</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU 频率:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>显存频率:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>显存容量:</translation></message>
  <message><source>gpu_info_name</source><translation>设备名称:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI 总线:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI 设备:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI 域:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU 设备信息</translation></message>
  <message><source>gpu_no_device</source><translation>未找到 CUDA 设备：计算在处理器上运行。</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>reconstruction_max_threads</source><translation>最大并行线程数:</translation></message>
  <message><source>reconstruction_tab</source><translation>重建</translation></message>
  <message><source>restart_required</source><translation>部分更改需要重新启动程序</translation></message>
  <message><source>title</source><translation>应用程序设置</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>（来自上一步）</translation></message>
  <message><source>bundle_adjustment</source><translation>光束法平差</translation></message>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>dense_reconstruction</source><translation>密集重建</translation></message>
  <message><source>dsm_calculation</source><translation>规则格网 (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>密集重建步骤未启用，无法由其点云计算规则格网</translation></message>
  <message><source>mesh3d_calculation</source><translation>完整三维网格</translation></message>
  <message><source>mesh_calculation</source><translation>网格计算</translation></message>
  <message><source>mesh_previous_step</source><translation>密集重建步骤未启用，无法由其点云计算完整三维网格</translation></message>
  <message><source>no_steps_enabled</source><translation>未启用任何处理步骤</translation></message>
  <message><source>options</source><translation>步骤选项</translation></message>
  <message><source>orientation</source><translation>定向</translation></message>
  <message><source>orientation_bundle_local</source><translation>GCP 数据位于局部坐标系中时无法运行定向</translation></message>
  <message><source>orientation_previous_step</source><translation>光束法平差步骤未启用且项目尚未完成平差，无法运行定向</translation></message>
  <message><source>orthophoto_calculation</source><translation>正射影像计算</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>网格计算步骤生成的网格没有纹理，无法由其计算正射影像</translation></message>
  <message><source>orthophoto_options_error</source><translation>正射影像计算步骤有错误，详情请查看正射影像计算选项</translation></message>
  <message><source>orthophoto_previous_step</source><translation>网格计算步骤未启用，无法由其网格计算正射影像</translation></message>
  <message><source>recon_previous_step</source><translation>光束法平差步骤未启用且项目尚未完成平差，无法运行密集重建</translation></message>
  <message><source>run</source><translation>运行</translation></message>
  <message><source>steps</source><translation>处理步骤</translation></message>
  <message><source>title</source><translation>批处理</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>continue</source><translation>继续</translation></message>
  <message><source>interval</source><translation>等高距:</translation></message>
  <message><source>mesh</source><translation>网格:</translation></message>
  <message><source>simplify</source><translation>简化:</translation></message>
  <message><source>title</source><translation>计算等高线</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>面积: </translation></message>
  <message><source>dof_area_result</source><translation>正射影像面积结果</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>perimeter</source><translation>周长: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>dof_correction</source><translation>正射影像校正</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>导出去畸变影像</translation></message>
  <message><source>normalize_principal_point</source><translation>归一化像主点（将移至影像中心）</translation></message>
  <message><source>normalize_camera_motion</source><translation>去除相机运动（将去除卷帘快门畸变）</translation></message>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>output_directory</source><translation>输出文件夹:</translation></message>
  <message><source>file_prefix</source><translation>文件前缀:</translation></message>
  <message><source>output_folder_missing</source><translation>输出文件夹不存在。</translation></message>
  <message><source>output_overwrites_images</source><translation>使用此文件夹和前缀会覆盖原始照片。</translation></message>
  <message><source>prefix_not_a_name</source><translation>文件前缀是文件名的一部分，不能包含字符 %1。</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>cannot_find_images_popup</source><translation>找不到影像</translation></message>
  <message><source>folder_not_found</source><translation>未找到影像文件夹。</translation></message>
  <message><source>ignore</source><translation>忽略</translation></message>
  <message><source>images_not_found_list</source><translation>找不到项目中的以下影像: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>缺失的影像（%1/%2）将被禁用。</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>mesh</source><translation>网格:</translation></message>
  <message><source>note_override_texture</source><translation>注意：此操作将覆盖当前纹理</translation></message>
  <message><source>orthophoto</source><translation>正射影像:</translation></message>
  <message><source>title</source><translation>由正射影像计算纹理</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>安装更新</translation></message>
  <message><source>new_version_available</source><translation>Tollvik 有新版本可用！</translation></message>
  <message><source>new_version_eligible</source><translation>是否立即更新？</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 现已可用（您当前的版本为 %2）。</translation></message>
  <message><source>release_notes</source><translation>发行说明:</translation></message>
  <message><source>remind_me_later</source><translation>稍后提醒</translation></message>
  <message><source>skip_this_version</source><translation>跳过此版本</translation></message>
  <message><source>title</source><translation>软件更新</translation></message>
  <message><source>update_downloading_progress_message</source><translation>正在下载更新</translation></message>
  <message><source>update_downloading_progress_title</source><translation>软件更新</translation></message>
  <message><source>update_ready_note</source><translation>注意：更新期间 Tollvik 将关闭。</translation></message>
  <message><source>update_ready_title</source><translation>软件更新</translation></message>
  <message><source>update_ready_update_now</source><translation>软件更新已可安装。是否立即更新？</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>三维网格</translation></message>
  <message><source>desired_resolution</source><translation>目标分辨率:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>注意：您的 NVIDIA 显卡目前在软件设置中被禁用。要成功重建，请前往 &lt;b&gt;选项 → 应用程序设置 → GPU&lt;/b&gt; 并启用 NVIDIA 显卡。</translation></message>
  <message><source>no_gpu_notice</source><translation>注意：您的计算机没有 NVIDIA 显卡。要成功重建，请使用配备 NVIDIA 显卡的计算机。</translation></message>
  <message><source>point_cloud</source><translation>点云</translation></message>
  <message><source>title</source><translation>重建</translation></message>
  <message><source>true_orthophoto</source><translation>真正射影像</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>continue</source><translation>继续</translation></message>
  <message><source>select_language</source><translation>请选择您的语言: </translation></message>
  <message><source>title</source><translation>启动信息</translation></message>
  <message><source>usage_reporting</source><translation>允许发送使用情况报告: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>已选:</translation></message>
  <message><source>no_crs_chosen</source><translation>未选择坐标系</translation></message>
  <message><source>same_as_project</source><translation>与项目相同</translation></message>
  <message><source>search_crs</source><translation>按代码、名称或区域搜索；按 Return 键可使用任意 CRS 文本</translation></message>
  <message><source>vertical_crs</source><translation>高程 CRS:</translation></message>
  <message><source>vertical_none</source><translation>无</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>精度未知</translation></message>
  <message><source>coordinate_system</source><translation>坐标系</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>地理坐标</translation></message>
  <message><source>grid_files</source><translation>格网文件…</translation></message>
  <message><source>local_cs</source><translation>局部坐标</translation></message>
  <message><source>local_cs_note</source><translation>坐标将按原样使用，单位为 %1，不带坐标系。</translation></message>
  <message><source>operation</source><translation>坐标转换:</translation></message>
  <message><source>operation_automatic</source><translation>自动：最适合数据区域的转换</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — 缺少格网文件</translation></message>
  <message><source>project_crs</source><translation>%1（项目坐标系）</translation></message>
  <message><source>source_crs</source><translation>输入 CRS:</translation></message>
  <message><source>target_crs</source><translation>项目 CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>与输入相同</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>convention</source><translation>规范:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>无法按此规范写出坐标系。</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>export_error</source><translation>导出为 WKT 时出错</translation></message>
  <message><source>file_cannot_write</source><translation>无法写入文件。</translation></message>
  <message><source>file_open_fail</source><translation>无法打开文件进行写入。</translation></message>
  <message><source>save_title</source><translation>保存 WKT</translation></message>
  <message><source>title</source><translation>将坐标系导出为 WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015)，简化</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019)，简化</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>download</source><translation>下载</translation></message>
  <message><source>grid_bad_name</source><translation>格网名称不是一个简单的文件名。</translation></message>
  <message><source>grid_download_failed</source><translation>无法下载 %1：%2</translation></message>
  <message><source>grid_downloaded</source><translation>已下载 %1。</translation></message>
  <message><source>grid_downloading</source><translation>正在下载 %1…</translation></message>
  <message><source>grid_folder</source><translation>格网文件保存在 %1</translation></message>
  <message><source>grid_manual_install</source><translation>未设置下载服务。请自行下载缺少的文件，放入上面的文件夹，然后重新导入。</translation></message>
  <message><source>grid_missing</source><translation>缺失</translation></message>
  <message><source>grid_name</source><translation>文件</translation></message>
  <message><source>grid_no_https</source><translation>服务地址必须以 https 开头。</translation></message>
  <message><source>grid_package</source><translation>软件包</translation></message>
  <message><source>grid_present</source><translation>已有</translation></message>
  <message><source>grid_state</source><translation>状态</translation></message>
  <message><source>grid_write_failed</source><translation>无法写入 %1。</translation></message>
  <message><source>grids_needed</source><translation>坐标转换需要以下格网文件:</translation></message>
  <message><source>open_folder</source><translation>打开文件夹</translation></message>
  <message><source>title</source><translation>格网文件</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>脱字符 [^]</translation></message>
  <message><source>Comma [,]</source><translation>逗号 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>竖线 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>分号 [;]</translation></message>
  <message><source>Space</source><translation>空格</translation></message>
  <message><source>Tab</source><translation>制表符</translation></message>
  <message><source>Tilde [~]</source><translation>波浪号 [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>column_altitude</source><translation>海拔</translation></message>
  <message><source>column_blue</source><translation>蓝</translation></message>
  <message><source>column_easting</source><translation>东坐标</translation></message>
  <message><source>column_elevation</source><translation>高程</translation></message>
  <message><source>column_green</source><translation>绿</translation></message>
  <message><source>column_latitude</source><translation>纬度</translation></message>
  <message><source>column_longitude</source><translation>经度</translation></message>
  <message><source>column_none</source><translation>无</translation></message>
  <message><source>column_northing</source><translation>北坐标</translation></message>
  <message><source>column_red</source><translation>红</translation></message>
  <message><source>column_southing</source><translation>南坐标</translation></message>
  <message><source>column_westing</source><translation>西坐标</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>分隔符:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>将连续分隔符视为一个</translation></message>
  <message><source>file_open_title</source><translation>选择输入文件</translation></message>
  <message><source>import</source><translation>导入</translation></message>
  <message><source>import_status_empty</source><translation>没有可导入的数据</translation></message>
  <message><source>import_status_error</source><translation>导入遥测数据时出错</translation></message>
  <message><source>import_status_success</source><translation>数据导入成功</translation></message>
  <message><source>import_status_success_partial</source><translation>数据已部分导入</translation></message>
  <message><source>input_file</source><translation>输入文件:</translation></message>
  <message><source>rejected_lines_heading</source><translation>无法读取以下行：</translation></message>
  <message><source>line_missing_field</source><translation>第 %1 行：缺少第 %2 列 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>第 %1 行：第 %3 列 (%4) 中的“%2”不是数字</translation></message>
  <message><source>line_empty_field</source><translation>第 %1 行：第 %2 列 (%3) 为空</translation></message>
  <message><source>line_invalid_value</source><translation>第 %1 行：第 %3 列 (%4) 中的“%2”无法使用</translation></message>
  <message><source>line_out_of_range</source><translation>第 %1 行：坐标超出任何坐标系的范围</translation></message>
  <message><source>line_unusable</source><translation>第 %1 行：无法使用该点</translation></message>
  <message><source>rejected_lines_and_more</source><translation>及另外 %1 行</translation></message>
  <message><source>legacy_code_page_lines</source><translation>非 UTF-8 文本的行：%1。已按界面语言的代码页 %2 读取。</translation></message>
  <message><source>import_error_point_cloud</source><translation>导入点云时出错</translation></message>
  <message><source>import_error_cad_data</source><translation>导入 CAD 数据时出错</translation></message>
  <message><source>import_error_gcps</source><translation>导入地面控制点时出错</translation></message>
  <message><source>import_error_external_images</source><translation>导入外部图像时出错</translation></message>
  <message><source>import_blocked_no_records</source><translation>文件中没有可读取的行。</translation></message>
  <message><source>import_blocked_no_name</source><translation>请将一列设为“名称”类型。</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>请为坐标指定列：%1、%2和%3；%4、%5和%6；或%7、%8和%9。</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>各列混用了不同类型的坐标：只能使用%1、%2和%3；%4、%5和%6；或%7、%8和%9之一。</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1与%2、%3与%4不能同时使用。</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>纬度和经度只能导入到坐标系中：请为结果选择一个坐标系。</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1、%2和%3需要为文件选择地理坐标系。</translation></message>
  <message><source>import_blocked_grid_source</source><translation>文件的坐标系是地理坐标系：请将其列设为%1、%2和%3，或选择投影坐标系。</translation></message>
  <message><source>import_blocked_no_operation</source><translation>未知从文件坐标系到项目坐标系的转换。</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>请在“%1”中选择文件的坐标系，或选择“%2”。</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>脱字符 [^]</translation></message>
  <message><source>Comma [,]</source><translation>逗号 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>竖线 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>分号 [;]</translation></message>
  <message><source>Space</source><translation>空格</translation></message>
  <message><source>Tab</source><translation>制表符</translation></message>
  <message><source>Tilde [~]</source><translation>波浪号 [~]</translation></message>
  <message><source>camera_direction</source><translation>相机方向:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X 轴</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y 轴</translation></message>
  <message><source>column_image_name</source><translation>影像名称</translation></message>
  <message><source>column_orientation_w</source><translation>姿态 (W)</translation></message>
  <message><source>column_orientation_x</source><translation>姿态 (X)</translation></message>
  <message><source>column_orientation_y</source><translation>姿态 (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>姿态 (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>外部影像导入状态</translation></message>
  <message><source>external_images_loading</source><translation>正在加载外部影像</translation></message>
  <message><source>title</source><translation>外部影像导入器</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>脱字符 [^]</translation></message>
  <message><source>Comma [,]</source><translation>逗号 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>竖线 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>分号 [;]</translation></message>
  <message><source>Space</source><translation>空格</translation></message>
  <message><source>Tab</source><translation>制表符</translation></message>
  <message><source>Tilde [~]</source><translation>波浪号 [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>column_diameter</source><translation>直径</translation></message>
  <message><source>column_name</source><translation>名称</translation></message>
  <message><source>column_validation</source><translation>检查</translation></message>
  <message><source>gcp_import_status</source><translation>地面控制点导入状态</translation></message>
  <message><source>subtitle</source><translation>是否要为数据集导入地面控制点？</translation></message>
  <message><source>title</source><translation>地面控制点导入器</translation></message>
  <message><source>repeated_gcp_names</source><translation>以下名称被多个点使用：%1。</translation></message>
  <message><source>import_points_read</source><translation>导入可读取的点（%1）？</translation></message>
  <message><source>back_to_importer</source><translation>返回导入器</translation></message>
  <message><source>column_accuracy</source><translation>精度</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>脱字符 [^]</translation></message>
  <message><source>Comma [,]</source><translation>逗号 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>竖线 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>分号 [;]</translation></message>
  <message><source>Space</source><translation>空格</translation></message>
  <message><source>Tab</source><translation>制表符</translation></message>
  <message><source>Tilde [~]</source><translation>波浪号 [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>column_point_code</source><translation>点编码</translation></message>
  <message><source>column_point_name</source><translation>点名</translation></message>
  <message><source>geometry_data_title</source><translation>几何数据点导入器</translation></message>
  <message><source>loading_geometry_data</source><translation>正在加载几何数据点</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>脱字符 [^]</translation></message>
  <message><source>Comma [,]</source><translation>逗号 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>竖线 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>分号 [;]</translation></message>
  <message><source>Space</source><translation>空格</translation></message>
  <message><source>Tab</source><translation>制表符</translation></message>
  <message><source>Tilde [~]</source><translation>波浪号 [~]</translation></message>
  <message><source>Whitespace</source><translation>空白</translation></message>
  <message><source>column_intensity</source><translation>强度</translation></message>
  <message><source>column_normal_x</source><translation>法线 X</translation></message>
  <message><source>column_normal_y</source><translation>法线 Y</translation></message>
  <message><source>column_normal_z</source><translation>法线 Z</translation></message>
  <message><source>column_return_count</source><translation>回波总数</translation></message>
  <message><source>column_return_index</source><translation>回波序号</translation></message>
  <message><source>column_scale</source><translation>比例</translation></message>
  <message><source>loading_point_cloud</source><translation>正在加载点云</translation></message>
  <message><source>point_cloud_title</source><translation>点云导入器</translation></message>
  <message><source>intensities_shifted</source><translation>文件中的强度值带符号，范围为 %1 至 %2，与扫描仪写入的一致。每个值已加上 %3，使其在点云中为 0 至 %4。</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>脱字符 [^]</translation></message>
  <message><source>Comma [,]</source><translation>逗号 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>竖线 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>分号 [;]</translation></message>
  <message><source>Space</source><translation>空格</translation></message>
  <message><source>Tab</source><translation>制表符</translation></message>
  <message><source>Tilde [~]</source><translation>波浪号 [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>平面精度</translation></message>
  <message><source>column_image_id_0_based</source><translation>影像 ID（从 0 开始）</translation></message>
  <message><source>column_image_id_1_based</source><translation>影像 ID（从 1 开始）</translation></message>
  <message><source>column_image_name</source><translation>影像名称</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>俯仰角</translation></message>
  <message><source>column_pitch_offset</source><translation>俯仰角（偏移）</translation></message>
  <message><source>column_relative_height</source><translation>相对高度</translation></message>
  <message><source>column_roll</source><translation>横滚角</translation></message>
  <message><source>column_roll_offset</source><translation>横滚角（偏移）</translation></message>
  <message><source>column_sensor_readout_time</source><translation>传感器读出时间</translation></message>
  <message><source>column_vertical_accuracy</source><translation>高程精度</translation></message>
  <message><source>column_x_accuracy</source><translation>X 精度</translation></message>
  <message><source>column_x_speed</source><translation>X 速度</translation></message>
  <message><source>column_y_accuracy</source><translation>Y 精度</translation></message>
  <message><source>column_y_speed</source><translation>Y 速度</translation></message>
  <message><source>column_yaw</source><translation>偏航角</translation></message>
  <message><source>column_yaw_offset</source><translation>偏航角（偏移）</translation></message>
  <message><source>column_z_accuracy</source><translation>Z 精度</translation></message>
  <message><source>file_open_title</source><translation>选择遥测文件</translation></message>
  <message><source>metadata_from_file</source><translation>来自外部文件的元数据</translation></message>
  <message><source>metadata_from_images</source><translation>来自影像的元数据</translation></message>
  <message><source>no_image_has_position</source><translation>%1 张照片的 EXIF 或 XMP 标签中都没有 GPS 位置，因此无可导入：项目保持局部坐标。要从文件导入位置，请用来源旁的按钮选择文件。</translation></message>
  <message><source>reimport</source><translation>重新导入</translation></message>
  <message><source>skip</source><translation>跳过</translation></message>
  <message><source>telemetery_import_status</source><translation>遥测数据导入状态</translation></message>
  <message><source>telemetry_loading</source><translation>正在加载遥测数据</translation></message>
  <message><source>title</source><translation>遥测数据导入器</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>current_crs</source><translation>当前：%1</translation></message>
  <message><source>local_cs</source><translation>局部坐标系（无）</translation></message>
  <message><source>no_reprojection_note</source><translation>仅更改项目的坐标系：不会移动任何数据。</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>title</source><translation>项目坐标系</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>X 射线</translation></message>
  <message><source>object_name</source><translation>对象名称:</translation></message>
  <message><source>point_cloud</source><translation>点云:</translation></message>
  <message><source>point_cloud_classes</source><translation>点类别:</translation></message>
  <message><source>target_resolution</source><translation>目标分辨率:</translation></message>
  <message><source>color_transparency</source><translation>颜色透明度:</translation></message>
  <message><source>transparent_background</source><translation>透明背景:</translation></message>
  <message><source>generate</source><translation>生成</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>对齐模型</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>help_text</source><translation>单击俯视图、前视图或右视图开始对齐模型。</translation></message>
  <message><source>view</source><translation>视图:</translation></message>
  <message><source>angle</source><translation>角度:</translation></message>
  <message><source>view_top</source><translation>俯视</translation></message>
  <message><source>view_front</source><translation>前视</translation></message>
  <message><source>view_right</source><translation>右视</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>计算平面图/剖面图</translation></message>
  <message><source>title_layout</source><translation>计算平面图</translation></message>
  <message><source>title_section</source><translation>计算剖面图</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>help_text</source><translation>要计算新的平面图，请先单击前视图或右视图。&lt;br&gt;要计算新的剖面图，请先单击俯视图。</translation></message>
  <message><source>object_name</source><translation>对象名称:</translation></message>
  <message><source>x_min</source><translation>X 最小值:</translation></message>
  <message><source>x_max</source><translation>X 最大值:</translation></message>
  <message><source>y_min</source><translation>Y 最小值:</translation></message>
  <message><source>y_max</source><translation>Y 最大值:</translation></message>
  <message><source>z_min</source><translation>Z 最小值:</translation></message>
  <message><source>z_max</source><translation>Z 最大值:</translation></message>
  <message><source>snapping_plane_height</source><translation>捕捉平面高度:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>左偏移:</translation></message>
  <message><source>right_offset</source><translation>右偏移:</translation></message>
  <message><source>create_as_new</source><translation>新建:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>属性</translation></message>
  <message><source>object_name</source><translation>对象名称</translation></message>
  <message><source>calculation_parameters</source><translation>计算参数</translation></message>
  <message><source>view_parameters</source><translation>视图参数</translation></message>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>transparent_background_yes</source><translation>是</translation></message>
  <message><source>transparent_background_no</source><translation>否</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>点云法线计算</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>title</source><translation>移动</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>颜色:</translation></message>
  <message><source>live_preview</source><translation>实时预览</translation></message>
  <message><source>title</source><translation>按颜色选择</translation></message>
  <message><source>tolerance</source><translation>容差:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD 图层</translation></message>
  <message><source>cad_lines</source><translation>CAD 线范围内生成点</translation></message>
  <message><source>cad_no_lines</source><translation>所选 CAD 图层中未找到闭合线</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>from_cad</source><translation>来自 CAD</translation></message>
  <message><source>from_selection</source><translation>来自当前选择</translation></message>
  <message><source>grid_cell_size</source><translation>格网点间距:</translation></message>
  <message><source>interpolate_radius</source><translation>插值半径:</translation></message>
  <message><source>layer_selection_notice</source><translation>所选图层中的闭合线将用作生成点的范围。</translation></message>
  <message><source>point_cloud</source><translation>点云:</translation></message>
  <message><source>point_cloud_classes</source><translation>点类别:</translation></message>
  <message><source>select</source><translation>选择</translation></message>
  <message><source>select_lowest</source><translation>捕捉到最低点:</translation></message>
  <message><source>select_option</source><translation>选择一个选项:</translation></message>
  <message><source>title</source><translation>CAD 点格网生成器</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>code</source><translation>编码:</translation></message>
  <message><source>name</source><translation>名称:</translation></message>
  <message><source>new_point_class</source><translation>创建新类别</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>title</source><translation>点类别</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>new_number_points</source><translation>新的点数:</translation></message>
  <message><source>point_cloud</source><translation>点云:</translation></message>
  <message><source>point_cloud_classes</source><translation>点类别:</translation></message>
  <message><source>reduce</source><translation>抽稀</translation></message>
  <message><source>title</source><translation>点云抽稀</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>圆形</translation></message>
  <message><source>circle_parameter</source><translation>直径:</translation></message>
  <message><source>control</source><translation>检查</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>通用参数:</translation></message>
  <message><source>general_type</source><translation>通用标靶类型:</translation></message>
  <message><source>import</source><translation>导入</translation></message>
  <message><source>import_gcp_data</source><translation>导入 GCP 数据</translation></message>
  <message><source>import_gcp_image_positions</source><translation>正在导入 GCP 像点位置</translation></message>
  <message><source>import_label</source><translation>导入 GCP 像点位置，跳过在影像上手动定位 GCP。此步骤为可选。</translation></message>
  <message><source>no_value</source><translation>无值</translation></message>
  <message><source>other</source><translation>手动</translation></message>
  <message><source>parameter</source><translation>参数</translation></message>
  <message><source>square</source><translation>棋盘格</translation></message>
  <message><source>square_parameter</source><translation>尺寸:</translation></message>
  <message><source>type</source><translation>标靶类型</translation></message>
  <message><source>replace_gcps_title</source><translation>替换地面控制点</translation></message>
  <message><source>replace_gcps_text</source><translation>以下点不在文件中，将与其标记（%2 个标记）一起删除：%1。同名的点保留其标记、角色和标靶。</translation></message>
  <message><source>replace_gcps</source><translation>替换</translation></message>
  <message><source>keep_gcps</source><translation>保持现有点不变</translation></message>
  <message><source>accuracy</source><translation>精度</translation></message>
  <message><source>accuracy_from_fit</source><translation>由拟合得出</translation></message>
  <message><source>accuracy_tip</source><translation>测量位置可能的偏差（均方根）。“由拟合得出”根据所有点彼此的吻合程度确定。</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>无法从 %1 读取任何 GCP 像点位置。标记保持不变。</translation></message>
  <message><source>import_gcp_image_positions</source><translation>正在导入 GCP 像点位置</translation></message>
  <message><source>select_gcp_file</source><translation>选择 GCP 文件</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>finalizing</source><translation>正在完成定向 ...</translation></message>
  <message><source>finish</source><translation>完成</translation></message>
  <message><source>next</source><translation>下一步</translation></message>
  <message><source>orientation</source><translation>定向</translation></message>
  <message><source>unsaved_marks_title</source><translation>退出地理配准</translation></message>
  <message><source>unsaved_marks_text</source><translation>地面控制点或其标记已更改。是将它们保留在项目中（不进行地理配准），还是放弃？</translation></message>
  <message><source>keep_marks</source><translation>保留</translation></message>
  <message><source>discard_marks</source><translation>放弃</translation></message>
  <message><source>go_on</source><translation>继续地理配准</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>清除所有标记</translation></message>
  <message><source>clear_mark</source><translation>清除标记</translation></message>
  <message><source>clear_unknown_marks</source><translation>清除未知标记</translation></message>
  <message><source>confirm_unknown_marks</source><translation>确认未知标记</translation></message>
  <message><source>detect_targets</source><translation>检测 GCP 标靶</translation></message>
  <message><source>detecting_targets</source><translation>正在检测标靶</translation></message>
  <message><source>estimated_errors</source><translation>GCP 估计误差:</translation></message>
  <message><source>identifying_targets</source><translation>正在识别标靶</translation></message>
  <message><source>locate_gcps</source><translation>定位 GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>所选 GCP:</translation></message>
  <message><source>next_image</source><translation>下一张影像</translation></message>
  <message><source>previous_image</source><translation>上一张影像</translation></message>
  <message><source>mark_place_taken</source><translation>此照片中该处已标记了 %1，因此不在该处标记 %2。</translation></message>
  <message><source>mark_photograph_off</source><translation>此照片已禁用，因此不在其中标记 %1：其上的标记在任何地方都不计入。</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>此照片未定向，因此不在其中标记 %1：其上的标记在任何地方都不计入。</translation></message>
  <message><source>too_few_marked_gcps</source><translation>要继续，请标记至少三个不在一条直线上的地面控制点，每个点标记在两张照片中。</translation></message>
  <message><source>needs_second_photograph</source><translation>需要第二张照片</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>仅在 %1 中标记：点需要在两张照片中标记才能使用</translation></message>
  <message><source>marks_disagree</source><translation>标记不一致</translation></message>
  <message><source>marks_disagree_tip</source><translation>其标记不交于一点：请检查每个标记是否位于该点的标靶上</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>平差未完成。项目保持不变。</translation></message>
  <message><source>camera_model_overadjusted</source><translation>平差使相机模型发生了较大变化。请检查地面控制点及其标记。</translation></message>
  <message><source>estimated_error</source><translation>估计误差:</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>orientation_summary</source><translation>定向摘要</translation></message>
  <message><source>progress_title</source><translation>定向</translation></message>
  <message><source>total</source><translation>总计</translation></message>
  <message><source>residual_sign</source><translation>每个误差等于地面控制点的测量位置减去照片所测的位置。</translation></message>
  <message><source>rms_gcps</source><translation>地面控制点的均方根（%1）：平面 %2，高程 %3，总计 %4</translation></message>
  <message><source>rms_validation</source><translation>检查点的均方根（%1）：平面 %2，高程 %3，总计 %4</translation></message>
  <message><source>accuracy</source><translation>精度</translation></message>
  <message><source>mark_point</source><translation>标记所属点</translation></message>
  <message><source>mark_photograph</source><translation>照片</translation></message>
  <message><source>mark_residual</source><translation>到平差后的点</translation></message>
  <message><source>mark_residual_tip</source><translation>每个标记与其照片按平差放置的点所在位置之间的距离，单位为像素。图像选项卡则测量标记到测量点的距离。</translation></message>
  <message><source>marked_once</source><translation>仅在 %1 中标记：点需要在两张照片中标记才能使用</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>正在检测标靶</translation></message>
  <message><source>detection_overview</source><translation>检测概览</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>export_failed</source><translation>无法将 GCP 像点位置写入 %1。</translation></message>
  <message><source>export_gcp_image_positions</source><translation>正在导出 GCP 像点位置</translation></message>
  <message><source>export_label</source><translation>导出 GCP 像点位置。需要重新运行定向时，可跳过在影像上定位 GCP。此步骤为可选。</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>启用</translation></message>
  <message><source>set_unactive_button</source><translation>停用</translation></message>
  <message><source>zoom</source><translation>缩放</translation></message>
  <message><source>detection_not_done</source><translation>标靶搜索未完成：请返回上一页，再进入本页。</translation></message>
  <message><source>too_few_active_gcps</source><translation>要继续，至少需要三个不在一条直线上的地面控制点，且每个点在两张照片中有有效标记。</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>无法从 %1 读取任何 GCP 像点位置。标记保持不变。</translation></message>
  <message><source>import</source><translation>导入</translation></message>
  <message><source>reimport</source><translation>重新导入</translation></message>
  <message><source>title</source><translation>选择标靶类型</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>定向</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>定向使相机模型发生了较大变化。请检查遥测数据。</translation></message>
  <message><source>estimated_error</source><translation>估计误差:</translation></message>
  <message><source>label</source><translation>表中为基于 GPS 数据估计的相机位置误差。</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>orientation</source><translation>定向</translation></message>
  <message><source>performing_orientation</source><translation>正在执行定向</translation></message>
  <message><source>title</source><translation>定向摘要</translation></message>
  <message><source>total</source><translation>总计</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>contour_lines</source><translation>等高线</translation></message>
  <message><source>empty_region</source><translation>区域为空，或相对于像素大小过大。</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 像素（%3 百万像素）</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>图像将为 %1，但 JPEG 文件每边最多 %2 像素。请选择更大的像素尺寸、更小的区域或 TIFF。</translation></message>
  <message><source>image_too_large_for_memory</source><translation>图像将为 %1，需要 %2 内存，但只有 %3 可用。请选择更大的像素尺寸或更小的区域。</translation></message>
  <message><source>image_large</source><translation>图像将为 %1：需要 %2 内存（可用 %3），磁盘上最多需要 %4（可用 %5）。是否导出？</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>export_image_title</source><translation>将正射影像导出为图像</translation></message>
  <message><source>export_pdf_title</source><translation>将正射影像导出为 PDF</translation></message>
  <message><source>exporting</source><translation>正在导出正射影像</translation></message>
  <message><source>file</source><translation>文件:</translation></message>
  <message><source>landscape</source><translation>横向</translation></message>
  <message><source>nothing_to_export</source><translation>请先选择文件和区域。</translation></message>
  <message><source>orientation</source><translation>方向:</translation></message>
  <message><source>overlays</source><translation>在正射影像上叠加绘制</translation></message>
  <message><source>paper_size</source><translation>纸张大小:</translation></message>
  <message><source>pdf_filter</source><translation>PDF 格式 (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>像素大小:</translation></message>
  <message><source>portrait</source><translation>纵向</translation></message>
  <message><source>profiles</source><translation>断面</translation></message>
  <message><source>scale</source><translation>比例尺:</translation></message>
  <message><source>unsupported_format</source><translation>请导出为 JPEG、TIFF 或 PNG。</translation></message>
  <message><source>unsupported_format_title</source><translation>正射影像导出 - 不支持的格式</translation></message>
  <message><source>volumes</source><translation>体积</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>差值: </translation></message>
  <message><source>dof_cut</source><translation>裁剪正射影像</translation></message>
  <message><source>max_coordinate</source><translation>最大坐标: </translation></message>
  <message><source>min_coordinate</source><translation>最小坐标: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>dof_cut</source><translation>裁剪正射影像</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>finish</source><translation>完成</translation></message>
  <message><source>next</source><translation>下一步</translation></message>
  <message><source>region_of_interest</source><translation>设置感兴趣区域</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alpha: </translation></message>
  <message><source>blending_size</source><translation>融合宽度:</translation></message>
  <message><source>failure_message</source><translation>一个或多个正射影像无法按目标分辨率裁剪。请选择较小的区域或较低的分辨率，然后重试。</translation></message>
  <message><source>failure_title</source><translation>准备正射影像时出错</translation></message>
  <message><source>merge_selection</source><translation>合并所选</translation></message>
  <message><source>merging</source><translation>正在合并正射影像</translation></message>
  <message><source>orthophoto_merge</source><translation>合并正射影像</translation></message>
  <message><source>paste_selected_dof</source><translation>粘贴所选正射影像</translation></message>
  <message><source>preparing</source><translation>正在准备...</translation></message>
  <message><source>select_merge_area</source><translation>选择合并区域</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>finish</source><translation>完成</translation></message>
  <message><source>merge_wizard</source><translation>合并向导</translation></message>
  <message><source>next</source><translation>下一步</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>definition_line</source><translation>定义线</translation></message>
  <message><source>depth_size</source><translation>深度:</translation></message>
  <message><source>desired_resolution</source><translation>目标分辨率:</translation></message>
  <message><source>dof_size</source><translation>正射影像大小:</translation></message>
  <message><source>error_no_box</source><translation>错误：无法计算正射影像。未定义正射平面。</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>错误：无法计算正射影像。请先计算网格或点云，然后重试。</translation></message>
  <message><source>error_no_texture</source><translation>错误：无法计算正射影像。网格没有纹理。</translation></message>
  <message><source>flip_box</source><translation>翻转框</translation></message>
  <message><source>height_size</source><translation>高度:</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>orthoplane_calculation</source><translation>数字正射影像计算（自定义平面）</translation></message>
  <message><source>pitch_rotation</source><translation>俯仰:</translation></message>
  <message><source>position</source><translation>位置</translation></message>
  <message><source>roll_rotation</source><translation>横滚:</translation></message>
  <message><source>rotation</source><translation>旋转</translation></message>
  <message><source>size</source><translation>尺寸</translation></message>
  <message><source>source</source><translation>来源:</translation></message>
  <message><source>width_size</source><translation>宽度:</translation></message>
  <message><source>yaw_rotation</source><translation>偏航:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>近似分段长度:</translation></message>
  <message><source>cad_lines</source><translation>CAD 线断面计算</translation></message>
  <message><source>cad_no_lines</source><translation>所选 CAD 图层中未找到线</translation></message>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>计算横断面:</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>consider_points_within</source><translation>考虑此距离内的点:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>横断面间距:</translation></message>
  <message><source>from_cad</source><translation>来自 CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>所选图层中的线将用于断面计算。</translation></message>
  <message><source>length_transverse_profile</source><translation>每侧横断面长度:</translation></message>
  <message><source>profile_calculation</source><translation>断面计算</translation></message>
  <message><source>profile_definition_line</source><translation>选择断面定义线</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>CAD 线体积计算</translation></message>
  <message><source>cad_no_lines</source><translation>所选 CAD 图层中未找到闭合线</translation></message>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>first_surface</source><translation>初始表面:</translation></message>
  <message><source>from_cad</source><translation>来自 CAD</translation></message>
  <message><source>from_selection</source><translation>来自当前选择</translation></message>
  <message><source>interpolate_surface</source><translation>插值表面</translation></message>
  <message><source>layer_selection_notice</source><translation>所选图层中的闭合线将在体积计算中用作网格选择范围。</translation></message>
  <message><source>no_interpolation</source><translation>完整三维网格不支持插值。请选择两个表面。</translation></message>
  <message><source>nothing_selected</source><translation>3D 视图中 %1 上未选择任何内容：请在该处选择体积的区域，或使用“来自 CAD”从闭合的 CAD 线获取。</translation></message>
  <message><source>nothing_selected_title</source><translation>未选择任何内容</translation></message>
  <message><source>second_surface</source><translation>最终表面:</translation></message>
  <message><source>select_option</source><translation>选择一个选项:</translation></message>
  <message><source>surfaces_same</source><translation>所选表面相同，请选择不同的表面</translation></message>
  <message><source>title</source><translation>体积计算</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>所有体积</translation></message>
  <message><source>area2d</source><translation>二维面积:</translation></message>
  <message><source>area3d</source><translation>三维面积:</translation></message>
  <message><source>cut</source><translation>挖方:</translation></message>
  <message><source>fill</source><translation>填方:</translation></message>
  <message><source>name</source><translation>名称:</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>selected</source><translation>所选体积</translation></message>
  <message><source>total</source><translation>总计:</translation></message>
  <message><source>volume_results</source><translation>体积结果</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD 图层</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>detect</source><translation>检测</translation></message>
  <message><source>threshold</source><translation>阈值</translation></message>
  <message><source>title</source><translation>自动线检测</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>classification</source><translation>分类</translation></message>
  <message><source>default</source><translation>默认</translation></message>
  <message><source>finish</source><translation>完成</translation></message>
  <message><source>next</source><translation>下一步</translation></message>
  <message><source>recalculate</source><translation>重新计算</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>规则格网单元大小:</translation></message>
  <message><source>normal_angle</source><translation>地形坡度:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>激光扫描 (LIDAR) 点云</translation></message>
  <message><source>point_plane_dist</source><translation>地形高程:</translation></message>
  <message><source>select_classify_cloud</source><translation>点云分类</translation></message>
  <message><source>select_cloud</source><translation>选择点云:</translation></message>
  <message><source>smoothing_factor</source><translation>平滑系数:</translation></message>
  <message><source>smoothing_max_distance</source><translation>平滑最大距离:</translation></message>
  <message><source>terrain_distance</source><translation>最小高度:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>正在为分类第一步准备数据</translation></message>
  <message><source>select_classify_cloud</source><translation>分类第 1 步</translation></message>
  <message><source>step1_subtitle</source><translation>在点云的各个部分选择一些最大的地面区域。如果对结果满意，即可完成。</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>正在为分类第二步准备数据</translation></message>
  <message><source>select_classify_cloud</source><translation>分类第 2 步</translation></message>
  <message><source>step2_subtitle</source><translation>您可以选择缺失的地面部分或取消错误的分类，然后重新计算。如果对结果满意，即可完成。</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>project</source><translation>投影</translation></message>
  <message><source>project_to</source><translation>投影到:</translation></message>
  <message><source>project_to_highest</source><translation>最高点</translation></message>
  <message><source>project_to_lowest</source><translation>最低点</translation></message>
  <message><source>title</source><translation>将 CAD 要素投影到网格</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>登录 %1 的云服务。</translation></message>
  <message><source>login_title</source><translation>登录</translation></message>
  <message><source>password</source><translation>密码:</translation></message>
  <message><source>project_id</source><translation>云项目:</translation></message>
  <message><source>target_text</source><translation>项目文件 %1 将上传到云服务的此项目中。</translation></message>
  <message><source>target_title</source><translation>目标</translation></message>
  <message><source>title</source><translation>上传到云端</translation></message>
  <message><source>upload</source><translation>上传</translation></message>
  <message><source>upload_name</source><translation>上传名称:</translation></message>
  <message><source>user</source><translation>用户:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>浏览:</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>create</source><translation>创建</translation></message>
  <message><source>digital_orthophoto</source><translation>正射影像:</translation></message>
  <message><source>input_data</source><translation>输入数据</translation></message>
  <message><source>none</source><translation>无</translation></message>
  <message><source>note</source><translation>注意：生成测量报告需要项目名称、输出文件夹以及至少一个体积或断面。</translation></message>
  <message><source>output_dir</source><translation>输出文件夹:</translation></message>
  <message><source>output_params</source><translation>输出参数</translation></message>
  <message><source>profiles</source><translation>断面:</translation></message>
  <message><source>project_name</source><translation>项目名称:</translation></message>
  <message><source>select_dir</source><translation>选择输出文件夹</translation></message>
  <message><source>title</source><translation>测量报告选项</translation></message>
  <message><source>volumes</source><translation>体积:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>create</source><translation>创建</translation></message>
  <message><source>input_data</source><translation>输入数据</translation></message>
  <message><source>input_data_dsm</source><translation>规则格网:</translation></message>
  <message><source>input_data_orthophoto</source><translation>正射影像:</translation></message>
  <message><source>input_data_point_cloud</source><translation>点云:</translation></message>
  <message><source>note</source><translation>注意：生成综合报告需要项目名称、输出文件夹、已定向的影像集，以及至少一个点云、规则格网和正射影像。</translation></message>
  <message><source>output_dir</source><translation>输出文件夹:</translation></message>
  <message><source>output_params</source><translation>输出参数</translation></message>
  <message><source>project_name</source><translation>项目名称:</translation></message>
  <message><source>select_dir</source><translation>选择输出文件夹</translation></message>
  <message><source>title</source><translation>报告选项</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>相机</translation></message>
  <message><source>file_open_fail</source><translation>打开文件失败</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>帧分辨率不匹配错误</translation></message>
  <message><source>initialization_fail</source><translation>初始化失败</translation></message>
  <message><source>path_list_name</source><translation>路径</translation></message>
  <message><source>video_duration</source><translation>时长</translation></message>
  <message><source>video_run</source><translation>运行</translation></message>
  <message><source>video_run_completed</source><translation>已完成</translation></message>
  <message><source>video_run_preview</source><translation>预览</translation></message>
  <message><source>video_run_previewing</source><translation>正在预览</translation></message>
  <message><source>video_run_record</source><translation>录制</translation></message>
  <message><source>video_run_recording</source><translation>正在录制</translation></message>
  <message><source>video_run_stop</source><translation>停止</translation></message>
  <message><source>video_run_stopped</source><translation>已停止</translation></message>
  <message><source>window_title</source><translation>视频录制器</translation></message>
  <message><source>write_fail</source><translation>写入视频失败</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>添加</translation></message>
  <message><source>camera_list_item</source><translation>相机</translation></message>
  <message><source>camera_list_modify</source><translation>修改</translation></message>
  <message><source>camera_list_remove</source><translation>移除</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>新路径</translation></message>
  <message><source>path_create</source><translation>创建</translation></message>
  <message><source>path_create_tooltip</source><translation>创建新路径</translation></message>
  <message><source>path_delete_msg</source><translation>是否要删除路径</translation></message>
  <message><source>path_delete_title</source><translation>删除路径</translation></message>
  <message><source>path_delete_tooltip</source><translation>删除路径</translation></message>
  <message><source>path_edit_tooltip</source><translation>选择并编辑路径</translation></message>
  <message><source>path_export_tooltip</source><translation>将路径导出到文件</translation></message>
  <message><source>path_import</source><translation>导入</translation></message>
  <message><source>path_import_tooltip</source><translation>从文件导入路径</translation></message>
  <message><source>path_load</source><translation>加载路径</translation></message>
  <message><source>path_loading</source><translation>正在加载路径</translation></message>
  <message><source>path_name_tooltip</source><translation>双击以更改名称</translation></message>
  <message><source>path_save</source><translation>保存路径</translation></message>
  <message><source>path_saving</source><translation>正在保存路径</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>码率</translation></message>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>frame_rate</source><translation>帧率</translation></message>
  <message><source>output_file</source><translation>输出文件</translation></message>
  <message><source>save_to</source><translation>视频保存位置</translation></message>
  <message><source>watermark</source><translation>水印</translation></message>
  <message><source>window_title</source><translation>视频导出设置</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>选择一个关键帧可将视图飞到该处；“修改”用当前视图替换它，“移除”将其删除。</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>路径随项目一起保存，并可导出为相机路径文件或从中导入。</translation></message>
  <message><source>advanced_options_title</source><translation>高级选项:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>在“路径”选项卡中创建路径，或直接在此处按“添加”开始新路径。</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>将三维视图移到飞行的第一个视点，然后按“添加”。</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>依次移到后续每个视点并再次按“添加”；至少需要两个关键帧。</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>以秒为单位设置整个飞行的时长。</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>按“预览”可在视图中实时观看飞行。</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>按“录制”，选择视频文件、帧率和码率，然后确认。</translation></message>
  <message><source>recording_instructions_title</source><translation>录制说明:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>flight_height</source><translation>航高:</translation></message>
  <message><source>mixed</source><translation>混合</translation></message>
  <message><source>title</source><translation>设置航高</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>mixed</source><translation>混合</translation></message>
  <message><source>title</source><translation>更新位置精度</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>优化后的相机参数与初始值相差很大。焦距变化超过 %1。</translation></message>
  <message><source>title</source><translation>相机参数过度优化</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>遥测数据与地面控制数据似乎未对齐。请检查所有数据是否已正确导入。</translation></message>
  <message><source>title</source><translation>数据未对齐</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>遥测数据</translation></message>
  <message><source>projection</source><translation>投影</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>import</source><translation>导入</translation></message>
  <message><source>reimport</source><translation>重新导入</translation></message>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>manually_set_precision</source><translation>手动设置精度</translation></message>
  <message><source>gps_to_camera_offset</source><translation>GPS/INS 到相机的偏移</translation></message>
  <message><source>flight_height</source><translation>航高</translation></message>
  <message><source>header_image</source><translation>影像</translation></message>
  <message><source>header_lat</source><translation>纬度</translation></message>
  <message><source>header_lon</source><translation>经度</translation></message>
  <message><source>header_degree</source><translation>度</translation></message>
  <message><source>header_alt</source><translation>海拔</translation></message>
  <message><source>header_relative_height</source><translation>离地高度</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>距地面的高度</translation></message>
  <message><source>header_precision</source><translation>%1 精度</translation></message>
  <message><source>header_yaw</source><translation>偏航角</translation></message>
  <message><source>header_pitch</source><translation>俯仰角</translation></message>
  <message><source>header_roll</source><translation>横滚角</translation></message>
  <message><source>header_speed</source><translation>%1 速度</translation></message>
  <message><source>header_sensor_readout_time</source><translation>传感器读出时间</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>更新相机偏移</translation></message>
  <message><source>forward</source><translation>向前:</translation></message>
  <message><source>rightward</source><translation>向右:</translation></message>
  <message><source>downward</source><translation>向下:</translation></message>
  <message><source>yaw_relative</source><translation>相对偏航角:</translation></message>
  <message><source>pitch_relative</source><translation>相对俯仰角:</translation></message>
  <message><source>roll_relative</source><translation>相对横滚角:</translation></message>
  <message><source>mixed</source><translation>混合</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>视频转影像</translation></message>
  <message><source>input_file</source><translation>输入文件</translation></message>
  <message><source>output_folder</source><translation>输出文件夹</translation></message>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>mode_selection</source><translation>模式</translation></message>
  <message><source>smart</source><translation>自动</translation></message>
  <message><source>n_frame</source><translation>每 N 帧</translation></message>
  <message><source>fps</source><translation>fps</translation></message>
  <message><source>telemetry</source><translation>遥测数据</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>每 N 帧:</translation></message>
  <message><source>fps_spinbox</source><translation>fps:</translation></message>
  <message><source>total_expected_frames</source><translation>预计帧数:</translation></message>
  <message><source>ok</source><translation>确定</translation></message>
  <message><source>close</source><translation>关闭</translation></message>
  <message><source>load_video</source><translation>加载视频</translation></message>
  <message><source>video_invalid</source><translation>无效视频</translation></message>
  <message><source>video_invalid_meassage</source><translation>无法加载视频。视频可能已损坏</translation></message>
  <message><source>select_dir</source><translation>选择输出文件夹</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>generate_report</source><translation>生成报告:</translation></message>
  <message><source>match</source><translation>匹配</translation></message>
  <message><source>matching_mode</source><translation>模式:</translation></message>
  <message><source>mode_fast</source><translation>快速</translation></message>
  <message><source>mode_normal</source><translation>普通</translation></message>
  <message><source>mode_precise</source><translation>精确</translation></message>
  <message><source>reference_cloud</source><translation>参考点云:</translation></message>
  <message><source>register_error</source><translation>部分点云无法配准。请先手动配准这些点云，然后重新进行自动配准。</translation></message>
  <message><source>report_path</source><translation>报告路径:</translation></message>
  <message><source>select_dir</source><translation>选择文件夹</translation></message>
  <message><source>source_clouds</source><translation>源点云:</translation></message>
  <message><source>title</source><translation>自动多视图配准</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>error</source><translation>错误</translation></message>
  <message><source>export_points</source><translation>导出点</translation></message>
  <message><source>title</source><translation>计算变换</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>浏览</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>error</source><translation>错误</translation></message>
  <message><source>fixed_scale</source><translation>固定比例:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>固定 Z 轴:</translation></message>
  <message><source>generate_report</source><translation>生成报告:</translation></message>
  <message><source>meshes</source><translation>网格:</translation></message>
  <message><source>none</source><translation>无</translation></message>
  <message><source>point_clouds</source><translation>点云:</translation></message>
  <message><source>register</source><translation>配准</translation></message>
  <message><source>report_path</source><translation>报告路径:</translation></message>
  <message><source>select_dir</source><translation>选择文件夹</translation></message>
  <message><source>source_data</source><translation>选择对象:</translation></message>
  <message><source>title</source><translation>手动成对配准</translation></message>
  <message><source>too_few_pairs</source><translation>配准至少需要 %1 个在两侧同名的点；当前有 %2 个。</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D 误差</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>所选图层中的点将用于计算变换。</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD 图层选择</translation></message>
  <message><source>dummy_text</source><translation>占位</translation></message>
  <message><source>export_points</source><translation>导出点</translation></message>
  <message><source>from_points</source><translation>源点</translation></message>
  <message><source>import_points_cad</source><translation>从 CAD 导入点</translation></message>
  <message><source>import_points_file</source><translation>从文件导入点</translation></message>
  <message><source>select</source><translation>选择</translation></message>
  <message><source>to_points</source><translation>目标点</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>所选文件必须为同一格式。请分别加载不同格式的文件。</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>多种格式</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>将变换应用于项目</translation></message>
  <message><source>apply_to_project_description</source><translation>相机位置、稀疏点云、CAD 数据、点云和完整 3D 网格</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>参考对象“%1”保持原位。</translation></message>
  <message><source>apply_to_project_stays</source><translation>表面模型、正射影像、等高线、体积、剖面和X射线保持原位。</translation></message>
  <message><source>calculate_parameters</source><translation>计算参数</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>center_of_transformation</source><translation>变换中心:</translation></message>
  <message><source>confirm</source><translation>确认</translation></message>
  <message><source>factor</source><translation>系数:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>对象名称</translation></message>
  <message><source>offset</source><translation>平移</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>旋转</translation></message>
  <message><source>scale</source><translation>比例</translation></message>
  <message><source>transform_project</source><translation>项目</translation></message>
  <message><source>transform_title</source><translation>变换对象</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>已配准 %1 个点云:</translation></message>
  <message><source>%1 correspondences found.</source><translation>找到 %1 个对应点。</translation></message>
  <message><source>Automatic registration report</source><translation>自动配准报告</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>点云 %1 已预配准到点云 %2。</translation></message>
  <message><source>Mean registration error %1%2</source><translation>平均配准误差 %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>平均目标配准误差分量 %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>点 ID, 3D 误差, X 误差, Y 误差, Z 误差</translation></message>
  <message><source>Point list registration report</source><translation>点列表配准报告</translation></message>
  <message><source>Project: %1</source><translation>项目: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>配准顺序（可读形式）:</translation></message>
  <message><source>Transformation matrices:</source><translation>变换矩阵:</translation></message>
  <message><source>report_error</source><translation>配准报告</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>文件中的以下行未被使用：</translation></message>
  <message><source>line_field_count</source><translation>第 %1 行：不是以“;”分隔的五个字段（名称;照片;x;y;启用）：%2</translation></message>
  <message><source>line_unknown_gcp</source><translation>第 %1 行：没有名为 %2 的地面控制点</translation></message>
  <message><source>line_unknown_image</source><translation>第 %1 行：项目中没有名为 %2 的照片，无论带不带扩展名（或有多张照片仅大小写不同）</translation></message>
  <message><source>line_bad_number</source><translation>第 %1 行：像素坐标不是数字</translation></message>
  <message><source>more_lines</source><translation>以及另外 %1 行</translation></message>
  <message><source>line_close_to_other_mark</source><translation>第 %1 行：在 %6 中，%2 距 %4（第 %5 行）%3 px；其中一个可能标在了另一个的标靶上</translation></message>
  <message><source>line_repeated</source><translation>第 %1 行：%2 在 %3 中再次被标记，取代第 %4 行</translation></message>
  <message><source>doubtful_lines</source><translation>以下各行已使用，请检查：</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>表面重建</translation></message>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>cancel</source><translation>取消</translation></message>
  <message><source>scene_min</source><translation>场景最小值:</translation></message>
  <message><source>scene_max</source><translation>场景最大值:</translation></message>
  <message><source>scene_range_note</source><translation>注意：可以通过定义边界框来设置场景范围。</translation></message>
  <message><source>n_a</source><translation>不适用</translation></message>
  <message><source>filtered_spawning</source><translation>已滤波深度图（生成）:</translation></message>
  <message><source>filtered_spawning_tip</source><translation>生成体素时使用滤波后的深度图，而不是原始深度图。</translation></message>
  <message><source>filtered_voting</source><translation>已滤波深度图（投票）:</translation></message>
  <message><source>filtered_voting_tip</source><translation>为体素数据投票时使用滤波后的深度图，而不是原始深度图。</translation></message>
  <message><source>iterations</source><translation>迭代次数:</translation></message>
  <message><source>iterations_tip</source><translation>优化的迭代次数。迭代越多精度越高，但计算时间越长。</translation></message>
  <message><source>regularization</source><translation>正则化:</translation></message>
  <message><source>regularization_tip</source><translation>在数据保真度与平滑度之间权衡的正则化参数。值越大越贴合输入数据，值越小表面越平滑。</translation></message>
  <message><source>tv_relaxation</source><translation>TV 松弛:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>松弛参数，决定方程之间耦合程度的数值，应取较小值。</translation></message>
  <message><source>tgv_theta</source><translation>TGV theta:</translation></message>
  <message><source>tgv_theta_tip</source><translation>TGV 的 theta 参数。</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV Alpha 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>TGV 的 Alpha 1 参数（一阶 TGV 权重）。</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV Alpha 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>TGV 的 Alpha 0 参数（二阶 TGV 权重）。</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV 容差:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>继续优化所需的能量泛函最小变化量。值越小需要的迭代越多，但可能收敛到更好的解。</translation></message>
  <message><source>level_offset</source><translation>层级偏移:</translation></message>
  <message><source>level_offset_tip</source><translation>层级偏移：正值使体素变大，负值使体素变小。0 为由深度图决定的默认层级。</translation></message>
  <message><source>empty_space_weight</source><translation>空白空间权重:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>降低真实表面之后错误深度值影响的权重系数。</translation></message>
  <message><source>max_voxels_in_memory</source><translation>内存中的最大体素数:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>内存中可存储的最大体素数（以百万计）。超出后算法将使用磁盘存储。0 表示根据可用内存自动确定。</translation></message>
  <message><source>min_samples_per_voxel</source><translation>每个体素的最少样本数:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>删除样本数少于该值的体素。有些体素可能由噪声数据生成。增大此值可减少此类体素并加快计算。</translation></message>
  <message><source>min_votes_per_voxel</source><translation>每个体素的最少票数:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>删除票数未达到该值的体素的投票。为 1 时始终保留所有投票。</translation></message>
  <message><source>balancing_mode</source><translation>平衡模式:</translation></message>
  <message><source>balancing_mode_tip</source><translation>定义八叉树的平衡方式。平衡使相邻体素的层级差最多为 1。此模式决定哪些体素被视为“相邻”。</translation></message>
  <message><source>use_gpu</source><translation>使用 GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>使用 GPU 计算。需要支持 CUDA 的 GPU。</translation></message>
  <message><source>mesh_extraction_method</source><translation>网格提取方法:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>对偶轮廓法：三角形较少，部件边界整齐，但经过插值&#10;原始轮廓法：三角形较少&#10;移动四面体法：三角形很多</translation></message>
  <message><source>coarser_ctf_levels</source><translation>较粗 CTF 层级数:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>由粗到精（CTF）计算时，要计算多少个比树顶层级更粗的层级。-1 计算全部，0 仅计算最终层级。</translation></message>
  <message><source>near_surface_width_factor</source><translation>近表面宽度系数:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>该值 × 深度图像素半径 = 近表面区间：对每个深度图像素，表面前方投票区间（取值由 +1 到 0）在三维空间中的长度。</translation></message>
  <message><source>occlusion_width_factor</source><translation>遮挡宽度系数:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>该值 × 近表面区间 = 对每个深度图像素，表面后方投票区间（0 到 -1 的投票及其后的 -1 投票）在三维空间中的长度。</translation></message>
  <message><source>unvoted_to_full</source><translation>无票体素设为实体:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>融合后，是否为没有深度图投票的体素添加一张实体空间票。</translation></message>
  <message><source>use_tgv</source><translation>使用 TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>是否使用 TGV 优化而不是 TV。</translation></message>
  <message><source>use_mipmaps</source><translation>使用 mipmap:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>是否生成深度图的 mipmap 并用于采样。</translation></message>
  <message><source>mesh_simplification_factor</source><translation>网格简化系数:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>网格三角形数量减少的倍数。1 得到未简化的原始网格。未简化的网格始终保留在磁盘上。</translation></message>
  <message><source>cleanup_mesh</source><translation>清理网格:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>自动清理网格（否则可通过右键菜单清理）。</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>CPU 最近邻采样:</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>最近邻采样，仅在 CPU 上且不使用 mipmap 时有效。</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>CPU 核权重:</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>按投影到深度图上的体素大小对票数加权（仅 CPU）。</translation></message>
  <message><source>colorize_mesh</source><translation>网格着色:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>为三角形着色（并不计算纹理）。</translation></message>
  <message><source>balancing_face</source><translation>面</translation></message>
  <message><source>balancing_edge</source><translation>边</translation></message>
  <message><source>balancing_corner</source><translation>角</translation></message>
  <message><source>primal_contouring</source><translation>原始轮廓法</translation></message>
  <message><source>dual_contouring</source><translation>对偶轮廓法</translation></message>
  <message><source>marching_tetrahedra</source><translation>移动四面体法</translation></message>
  <message><source>millions_suffix</source><translation> 百万</translation></message>
</context>
</TS>
