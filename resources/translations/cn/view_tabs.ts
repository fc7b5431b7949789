<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>外部影像</translation></message>
  <message><source>other</source><translation>其他</translation></message>
  <message><source>point_clouds</source><translation>点云</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>clip</source><translation>裁切</translation></message>
  <message><source>clip_popup_notice</source><translation>最终每个图层都将成为独立的对象</translation></message>
  <message><source>clip_popup_title</source><translation>裁切对象</translation></message>
  <message><source>save_as</source><translation>另存为...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>自动配准</translation></message>
  <message><source>automatic_registration</source><translation>自动配准</translation></message>
  <message><source>by_color</source><translation>按颜色</translation></message>
  <message><source>calculate_cloud_color</source><translation>点云颜色</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>是否要（重新）计算点云颜色？</translation></message>
  <message><source>calculate_colors</source><translation>着色</translation></message>
  <message><source>calculate_normals</source><translation>计算法线</translation></message>
  <message><source>calculate_normals_confirm</source><translation>是否要计算法线？这将清除历史记录。</translation></message>
  <message><source>calculate_profile</source><translation>计算断面</translation></message>
  <message><source>calculating_profiles</source><translation>正在计算断面</translation></message>
  <message><source>classify</source><translation>分类</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>正在为点云着色</translation></message>
  <message><source>cloud_xray</source><translation>X 射线</translation></message>
  <message><source>cloud_xray_process</source><translation>正在计算 X 射线</translation></message>
  <message><source>duplicate</source><translation>复制</translation></message>
  <message><source>external_view_group_remove</source><translation>移除外部影像组</translation></message>
  <message><source>external_view_remove</source><translation>移除外部影像</translation></message>
  <message><source>filtering_points</source><translation>正在过滤点</translation></message>
  <message><source>generate_points</source><translation>生成 CAD 点</translation></message>
  <message><source>generating_points</source><translation>正在生成 CAD 点</translation></message>
  <message><source>invert_normals</source><translation>反转法线</translation></message>
  <message><source>list_of_point_clouds</source><translation>点云列表:</translation></message>
  <message><source>max_points</source><translation>最大渲染点数:</translation></message>
  <message><source>merge</source><translation>合并</translation></message>
  <message><source>point_class_remove</source><translation>移除</translation></message>
  <message><source>point_render_size</source><translation>点渲染大小:</translation></message>
  <message><source>points_count</source><translation>总计：%1 个点</translation></message>
  <message><source>points_to_class_process</source><translation>正在分配点类别</translation></message>
  <message><source>polygon_selection</source><translation>多边形选择:</translation></message>
  <message><source>profile_outside_clouds</source><translation>显示的点云中没有任何点位于剖面线上：没有剖面</translation></message>
  <message><source>reduce_no_points</source><translation>所选类别中没有可保留的显示点。</translation></message>
  <message><source>reduce_point_cloud</source><translation>点云抽稀</translation></message>
  <message><source>remove_external_view</source><translation>移除外部影像</translation></message>
  <message><source>remove_external_view_confirm</source><translation>是否要移除外部影像？</translation></message>
  <message><source>remove_external_view_group</source><translation>移除外部影像组</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>是否要移除外部影像组？</translation></message>
  <message><source>remove_gps_time</source><translation>移除扫描时间</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>是否要移除扫描时间？</translation></message>
  <message><source>remove_intensity</source><translation>移除强度</translation></message>
  <message><source>remove_intensity_confirm</source><translation>是否要移除强度？</translation></message>
  <message><source>remove_normals</source><translation>移除法线</translation></message>
  <message><source>remove_normals_confirm</source><translation>是否要移除法线？</translation></message>
  <message><source>remove_return_data</source><translation>移除回波数据</translation></message>
  <message><source>remove_return_data_confirm</source><translation>是否要移除回波数据？</translation></message>
  <message><source>render_color_custom</source><translation>自定义</translation></message>
  <message><source>render_color_default</source><translation>默认</translation></message>
  <message><source>render_color_dialog</source><translation>选择自定义颜色</translation></message>
  <message><source>render_color_point</source><translation>点颜色</translation></message>
  <message><source>selecting_points_by_color</source><translation>正在按颜色选择点</translation></message>
  <message><source>set_class_to_points</source><translation>为所选点设置类别</translation></message>
  <message><source>set_this_class_to_points</source><translation>将此类别设置给所选点</translation></message>
  <message><source>tools</source><translation>工具:</translation></message>
  <message><source>transform</source><translation>变换</translation></message>
  <message><source>unlimited</source><translation>无限制</translation></message>
  <message><source>view_options</source><translation>视图选项:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>平均高度...</translation></message>
  <message><source>cad_selection_no_data</source><translation>所选 CAD 图层中未找到闭合线。</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>所选图层中的闭合线将用于选择点。</translation></message>
  <message><source>cad_selection_popup_title</source><translation>从 CAD 选择点</translation></message>
  <message><source>calculate</source><translation>计算</translation></message>
  <message><source>clear</source><translation>清除</translation></message>
  <message><source>clip_progress</source><translation>正在按图层裁切对象：%1</translation></message>
  <message><source>clip_title</source><translation>裁切对象</translation></message>
  <message><source>confirm_delete</source><translation>是否要删除 %1？</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>delete_other</source><translation>删除其他</translation></message>
  <message><source>delete_selected</source><translation>删除所选</translation></message>
  <message><source>deleting_objects</source><translation>正在删除对象</translation></message>
  <message><source>deselect</source><translation>取消选择</translation></message>
  <message><source>from_cad</source><translation>来自 CAD</translation></message>
  <message><source>height_dialog</source><translation>高度 [%1]:</translation></message>
  <message><source>heightmap</source><translation>高程渲染</translation></message>
  <message><source>heightmap_gps_time</source><translation>扫描时间</translation></message>
  <message><source>heightmap_height</source><translation>高度</translation></message>
  <message><source>heightmap_intensity</source><translation>强度</translation></message>
  <message><source>heightmap_none</source><translation>无</translation></message>
  <message><source>heightmap_return_data</source><translation>回波数据</translation></message>
  <message><source>increase_height</source><translation>增加高度...</translation></message>
  <message><source>increase_height_dialog</source><translation>增加高度</translation></message>
  <message><source>increase_height_for_dialog</source><translation>为 [%1] 增加高度:</translation></message>
  <message><source>manipulate_points</source><translation>编辑点</translation></message>
  <message><source>manual_registration</source><translation>手动配准</translation></message>
  <message><source>measurement</source><translation>测量</translation></message>
  <message><source>move</source><translation>移动...</translation></message>
  <message><source>point_snapping</source><translation>点捕捉</translation></message>
  <message><source>redo</source><translation>重做</translation></message>
  <message><source>select</source><translation>选择</translation></message>
  <message><source>set_height</source><translation>设置高度为 ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>设为平面</translation></message>
  <message><source>shading</source><translation>阴影</translation></message>
  <message><source>undo</source><translation>撤销</translation></message>
  <message><source>zoom_to</source><translation>缩放到此对象</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>完整三维网格</translation></message>
  <message><source>other</source><translation>其他</translation></message>
  <message><source>regular_grid_meshes</source><translation>规则格网</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>是否要删除 %1？</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>deleting_contours</source><translation>正在删除等高线</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>导出 DXF</translation></message>
  <message><source>export_pdf</source><translation>导出 PDF</translation></message>
  <message><source>exporting</source><translation>正在导出等高线</translation></message>
  <message><source>list_of_contours</source><translation>等高线列表:</translation></message>
  <message><source>no_contours_to_export</source><translation>请先勾选要导出的等高线。</translation></message>
  <message><source>save_contours_dxf</source><translation>将等高线保存为 DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>将等高线保存为 PDF</translation></message>
  <message><source>sets_written</source><translation>已写入 %1：%2，每组位于以其命名的图层上。</translation></message>
  <message><source>show_height</source><translation>显示高程</translation></message>
  <message><source>simplify</source><translation>简化</translation></message>
  <message><source>simplify_contour_lines</source><translation>简化等高线</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>是否要简化等高线？</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>计算面积</translation></message>
  <message><source>confirm_delete</source><translation>是否要删除 %1？</translation></message>
  <message><source>cut</source><translation>裁剪</translation></message>
  <message><source>cutting</source><translation>正在裁剪...</translation></message>
  <message><source>cutting_completed</source><translation>裁剪完成。</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>deleting_dofs</source><translation>正在删除正射影像</translation></message>
  <message><source>export_dof</source><translation>导出</translation></message>
  <message><source>export_dof_as</source><translation>将正射影像导出为 PDF、JPEG 或 TIFF 文件。将打开带有附加参数的向导。</translation></message>
  <message><source>export_image</source><translation>导出为图像</translation></message>
  <message><source>export_pdf</source><translation>导出为 PDF</translation></message>
  <message><source>list_of_dofs</source><translation>正射影像列表:</translation></message>
  <message><source>merge</source><translation>合并</translation></message>
  <message><source>recalculate_dof</source><translation>重新计算正射影像</translation></message>
  <message><source>recalculating_dof</source><translation>正在重新计算正射影像</translation></message>
  <message><source>select</source><translation>选择</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>正在将 CAD 要素投影到网格</translation></message>
  <message><source>calculate_colors</source><translation>着色</translation></message>
  <message><source>calculate_contour_lines</source><translation>计算等高线</translation></message>
  <message><source>calculate_mesh_color</source><translation>网格顶点颜色</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>是否要（重新）计算网格顶点颜色？</translation></message>
  <message><source>calculate_texture</source><translation>计算纹理</translation></message>
  <message><source>calculate_volume</source><translation>计算体积</translation></message>
  <message><source>calculating_contours</source><translation>正在计算等高线 ...</translation></message>
  <message><source>calculating_texture</source><translation>正在由正射影像计算纹理</translation></message>
  <message><source>calculating_volumes</source><translation>正在计算体积</translation></message>
  <message><source>convert_point_cloud</source><translation>转换为点云</translation></message>
  <message><source>disabled</source><translation>已禁用</translation></message>
  <message><source>drape_orthophoto</source><translation>覆盖正射影像</translation></message>
  <message><source>duplicate</source><translation>复制</translation></message>
  <message><source>flatten</source><translation>压平</translation></message>
  <message><source>illegal_vector_size</source><translation>体积计算恰好需要两个表面</translation></message>
  <message><source>list_of_mesh</source><translation>网格列表:</translation></message>
  <message><source>manual_registration</source><translation>手动配准</translation></message>
  <message><source>merge</source><translation>合并</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>正在为网格顶点着色</translation></message>
  <message><source>polygon_selection</source><translation>多边形选择:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>将 CAD 投影到网格</translation></message>
  <message><source>remove_texture</source><translation>移除纹理</translation></message>
  <message><source>render_color_custom</source><translation>自定义</translation></message>
  <message><source>render_color_default</source><translation>默认</translation></message>
  <message><source>render_color_dialog</source><translation>选择自定义颜色</translation></message>
  <message><source>render_color_surface</source><translation>表面颜色</translation></message>
  <message><source>show_grid</source><translation>显示格网</translation></message>
  <message><source>show_texture</source><translation>显示纹理</translation></message>
  <message><source>simplify</source><translation>简化</translation></message>
  <message><source>simplifying_contour_lines</source><translation>正在简化等高线 ...</translation></message>
  <message><source>texture</source><translation>纹理</translation></message>
  <message><source>texture_compression_off</source><translation>关</translation></message>
  <message><source>texture_compression_on</source><translation>开</translation></message>
  <message><source>texture_compression_options</source><translation>纹理压缩</translation></message>
  <message><source>tools</source><translation>工具:</translation></message>
  <message><source>transform</source><translation>变换</translation></message>
  <message><source>triangles_count</source><translation>总计：%1 个三角形</translation></message>
  <message><source>view_options</source><translation>视图选项:</translation></message>
  <message><source>volumes_calculated</source><translation>体积已计算</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>未找到可用于计算体积的选择范围</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>选择为空</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>体积在初始表面 %1 上选中的区域与最终表面 %2 上选中的区域重叠之处测量。请在两个表面上用“选择”选中该区域，或从 CAD 多边形计算。</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>体积在 %1 上选中的区域内测量。请在该表面上用“选择”选中该区域，或从 CAD 多边形计算。</translation></message>
  <message><source>wire_only</source><translation>仅线框</translation></message>
  <message><source>wireframe_render_options</source><translation>线框</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>点注记:</translation></message>
  <message><source>confirm_delete</source><translation>是否要删除 %1？</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>deleting_profiles</source><translation>正在删除断面</translation></message>
  <message><source>list_of_profiles</source><translation>断面列表:</translation></message>
  <message><source>profile_title</source><translation>断面标题:</translation></message>
  <message><source>text_size</source><translation>文字大小:</translation></message>
  <message><source>vertical_exaggeration</source><translation>垂直夸大</translation></message>
  <message><source>x_axis</source><translation>X 轴:</translation></message>
  <message><source>y_axis</source><translation>Y 轴:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>二维面积:</translation></message>
  <message><source>area_3d</source><translation>三维面积:</translation></message>
  <message><source>confirm_delete</source><translation>是否要删除 %1？</translation></message>
  <message><source>cut</source><translation>挖方:</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>deleting_volumes</source><translation>正在删除体积</translation></message>
  <message><source>fill</source><translation>填方:</translation></message>
  <message><source>heatmap</source><translation>热力图:</translation></message>
  <message><source>list_of_volumes</source><translation>体积列表</translation></message>
  <message><source>load</source><translation>加载</translation></message>
  <message><source>total</source><translation>总计:</translation></message>
  <message><source>total_results</source><translation>总计结果:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>选择线颜色</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>挖方</translation></message>
  <message><source>fill</source><translation>填方</translation></message>
  <message><source>maximum</source><translation>最大值:</translation></message>
  <message><source>minimum</source><translation>最小值:</translation></message>
</context>
</TS>
