<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>加载点云 %1 时出错 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>加载网格 %1 时出错 - %2</translation></message>
  <message><source>load_dof_error</source><translation>加载正射影像 %1 时出错 - %2</translation></message>
  <message><source>load_cad_error</source><translation>加载几何数据 %1 时出错 - %2</translation></message>
  <message><source>load_volume_error</source><translation>加载体积 %1 时出错 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>加载外部影像 %1 时出错 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>保存点云 %1 时出错 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>保存网格 %1 时出错 - %2</translation></message>
  <message><source>save_dof_error</source><translation>保存正射影像 %1 时出错 - %2</translation></message>
  <message><source>save_cad_error</source><translation>保存几何数据 %1 时出错 - %2</translation></message>
  <message><source>save_volume_error</source><translation>保存体积 %1 时出错 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>保存断面 %1 时出错 - %2</translation></message>
  <message><source>load_anything_error</source><translation>加载 %1 时出错 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>保存 TXT 几何数据时出错</translation></message>
  <message><source>load_txt_cad_error</source><translation>加载 TXT 几何数据时出错</translation></message>
  <message><source>load_txt_points_error</source><translation>加载 TXT 点文件时出错</translation></message>
  <message><source>crs_converter_error</source><translation>创建坐标系转换器时发生内部错误</translation></message>
  <message><source>nothing_read_error</source><translation>无法从文件中读取任何内容</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 条线的端点引用了文件中不存在的点：%2</translation></message>
  <message><source>paper_space_not_read</source><translation>未读取的图纸空间实体（布局及其视口）：%1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>未读取的模型空间其他类型实体：%1</translation></message>
  <message><source>dxf_binary_error</source><translation>该图形是二进制 DXF；只能读取文本 DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>图纸声明的单位为 %1（$INSUNITS %2）；其坐标按原值读取，采用项目的单位（%3）</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>未读取的宗地：%1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>平面要素和路线之外未读取的内容：%1 条线，%2 条曲线</translation></message>
  <message><source>landxml_curves_not_read</source><translation>平面要素和路线中不构成完整圆的曲线，未读取：%1</translation></message>
  <message><source>las_points_missing_error</source><translation>文件中只有 %1 个点，少于其文件头所记的 %2 个</translation></message>
  <message><source>las_points_not_counted_note</source><translation>文件头记有 %1 个点，但文件中有 %2 个：前 %1 个之后的点未被读取</translation></message>
  <message><source>las_record_length_error</source><translation>点记录长 %1 字节，但点格式 %2 需要 %3 字节</translation></message>
  <message><source>las_extended_format_note</source><translation>点云含有 LAS %1 无法保存的内容（大于 31 的类别、多于 7 次回波或超出其计数的点数）：已写为点格式 %2 的 LAS 1.4</translation></message>
  <message><source>las_points_cut_note</source><translation>点格式 %1 只能保存最大为 31 的类别和最多 7 次回波：%2 个点以类别 0 或最多 7 次回波写入；LAS 1.4 的点格式 6、7 或 8 可以保存它们</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>未保留点的近红外值</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>未保留每个点的 %1 个附加字节</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>未保留点的以下字段：%1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>未从压缩层读取点的以下字段，其中的值不会保留：%1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>未保留点的以下字段：%1；另有以下字段未从压缩层读取，其中的值也不会保留：%2</translation></message>
  <message><source>las_synthetic_flags</source><translation>合成点标志</translation></message>
  <message><source>las_key_point_flags</source><translation>关键点标志</translation></message>
  <message><source>las_withheld_flags</source><translation>剔除点标志</translation></message>
  <message><source>las_overlap_flags</source><translation>重叠标志</translation></message>
  <message><source>las_scanner_channels</source><translation>扫描仪通道</translation></message>
  <message><source>las_scan_direction_flags</source><translation>扫描方向标志</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>航线边缘标志</translation></message>
  <message><source>las_scan_angles</source><translation>扫描角</translation></message>
  <message><source>las_user_data</source><translation>用户数据</translation></message>
  <message><source>las_point_source_ids</source><translation>点源 ID</translation></message>
  <message><source>las_wave_packets</source><translation>波形数据包</translation></message>
  <message><source>geographic_coordinates_error</source><translation>文件的坐标是地理坐标，即以度或其他角度单位表示的经度和纬度，而不是长度：请先将文件投影到以米或英尺为单位的坐标系</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS 是封闭格式，既不能读取也不能写入；请将其转换为 LAS 或 LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>PLY 文件头中有一行无法理解</translation></message>
  <message><source>ply_element_line_error</source><translation>第 %1 行（%2 第 %3 个）含有 %4 个值，而文件头声明为 %5 个</translation></message>
  <message><source>obj_index_error</source><translation>第 %1 行：面角点 %2 引用了文件中不存在的顶点、纹理位置或法线</translation></message>
  <message><source>obj_no_face_error</source><translation>文件包含顶点但没有面；它可能被截断了</translation></message>
  <message><source>obj_texture_missing_note</source><translation>无法读取材质文件所指定的纹理 %1：该材质的面没有纹理</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>OBJ 文件中网格不包含的元素未读取，按其关键字: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>无法读取 OBJ 文件所指定的材质文件 %1：网格已加载，但不含纹理</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>无法读取 OBJ 文件所指定的材质文件 %1：其材质的面没有纹理</translation></message>
  <message><source>ply_no_faces</source><translation>文件包含 %1 个顶点但没有面，因此网格没有三角形；点云加载会把这些顶点读作点</translation></message>
  <message><source>ply_face_colors_note</source><translation>面的颜色已赋给其顶点：每个顶点取其周围各面颜色的平均值</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>未使用面的颜色，因为顶点有自己的颜色</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>PLY 文件的顶点属性 %1 不会保留</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>PLY 文件的面属性 %1 不会保留</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>点的强度未保留，因为文件的 %2 个点中有 %1 个没有强度</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>点的回波编号未保留，因为文件的 %2 个点中有 %1 个没有回波编号</translation></message>
  <message><source>stl_origin_note</source><translation>STL 以单精度保存位置：文件保存的是相对网格原点 x %1、y %2、z %3 的偏移（米），原点写在文件开头</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>文件头记有 %1 个三角形，文件中只有 %2 个</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>文件头记有 %1 个三角形，但文件中有 %2 个：前 %1 个之后的三角形未被读取</translation></message>
  <message><source>faces_left_out</source><translation>省略的面：%1 个重复顶点的三角形，%2 个少于三个角点的面</translation></message>
  <message><source>landxml_lines_not_read</source><translation>平面要素和路线中既无两个端点也无点列表的线，未读取：%1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>文件中的 %1 个曲面（%2）已合并为一个网格</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile 不能保存文本：%1 个文本未写入</translation></message>
  <message><source>shapefile_values_cut</source><translation>超过 shapefile 字段 254 字节的名称，已截断：%1</translation></message>
  <message><source>cloud_precision_warning</source><translation>点距点云原点最远 %1 m，在那里位置仅保留到 %2 m：文件中相距更近的点可能合为一点</translation></message>
  <message><source>orthophoto_bands_error</source><translation>正射影像需要最多 15 位整数的 RGB 或 RGBA、一个 8 位或 16 位的灰度波段，或最多 8 位的调色板</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>未使用的波段（文件未将其声明为 Alpha）：%1。正射影像将波段 1 至 3 显示为红、绿、蓝</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>栅格的 %1 位样本已按其完整范围缩放为正射影像的 8 位</translation></message>
  <message><source>orthophoto_inks_error</source><translation>图片的颜色为四色油墨（CMYK），而正射影像需要 RGB 或灰度</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>JPEG 文件不含透明度：正射影像以外的区域已保存为白色</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>JPEG 文件不含透明度：正射影像以外的区域已保存为背景色 %1</translation></message>
  <message><source>elevation_bands_error</source><translation>高程栅格需要一个实数或整数波段</translation></message>
  <message><source>elevation_cells_error</source><translation>栅格的单元宽 %1 m、高 %2 m，而表面模型需要正方形单元</translation></message>
  <message><source>elevation_memory_error</source><translation>%1 × %2 个单元的栅格需要 %3 GB 内存，而可用内存为 %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>栅格中有 %1 个单元被略去：其高程为无穷大或过大，无法保存</translation></message>
  <message><source>raster_other_system_note</source><translation>文件的坐标位于 %1，按原样作为项目的 %2 坐标使用：不进行转换</translation></message>
  <message><source>raster_system_in_local_note</source><translation>文件的坐标位于 %1，按原样作为项目的局部坐标使用：不进行转换</translation></message>
  <message><source>raster_unnamed_system</source><translation>自定义坐标系</translation></message>
  <message><source>elevation_precision_warning</source><translation>单元距表面模型原点最远达 %1 m，在那里位置只能保持到 %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>该栅格没有地理参考：既没有 GeoTIFF 连接点和像素比例，也没有世界文件</translation></message>
  <message><source>raster_rotated_error</source><translation>该栅格是旋转的，或其像素不是正方形</translation></message>
  <message><source>folder_missing_error</source><translation>文件夹不存在</translation></message>
  <message><source>checksum_error</source><translation>文件的某一部分校验和不符：文件已损坏</translation></message>
  <message><source>cut_short_error</source><translation>文件比其文件头所述的短：文件被截断，例如复制或下载未完成</translation></message>
  <message><source>wave_packets_error</source><translation>其点包含全波形数据包，无法读取；请将其转换为不含波形的点格式</translation></message>
  <message><source>empty_file_note</source><translation>%1 为空：未从中读取任何内容</translation></message>
  <message><source>landxml_xml_error</source><translation>XML 在第 %1 行第 %2 列格式错误：%3</translation></message>
  <message><source>cad_texts_not_written</source><translation>%1 文件不能保存文本：%2 个文本未写入</translation></message>
  <message><source>cad_shapes_not_written</source><translation>%1 文件只能保存点，未写入：%2</translation></message>
  <message><source>cad_lines_left_out</source><translation>直线 %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>多段线 %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>圆 %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>未保留的文本属性，已略去：%1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>未保留的线型，已按连续线绘制：%1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>%1 个文本的宽度因子</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>%1 个文本的倾斜角</translation></message>
  <message><source>dxf_text_styles</source><translation>%1 个文本的文字样式</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>%1 个文本的镜像</translation></message>
  <message><source>text_points_load_error</source><translation>文本格式的点文件由分隔文本导入读取，它会询问每一列的内容</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>%1 文件只能保存点：未写入网格的 %2 个三角形，只写入了其顶点</translation></message>
  <message><source>mesh_texture_not_written</source><translation>%1 文件不保存纹理：网格已保存，但不含纹理（纹理图集：%2）</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>按选项要求，网格已保存，但不含纹理（纹理图集：%1）</translation></message>
  <message><source>mesh_colors_not_written</source><translation>%1 文件不保存颜色：网格已保存，但不含顶点颜色</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>按选项要求，网格已保存，但不含顶点颜色</translation></message>
  <message><source>mesh_normals_not_written</source><translation>%1 文件不保存法线：网格已保存，但不含顶点法线</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>按选项要求，网格已保存，但不含顶点法线</translation></message>
  <message><source>cloud_colors_not_written</source><translation>%1 文件不保存颜色：点云已保存，但不含点的颜色</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>按选项要求，点云已保存，但不含点的颜色</translation></message>
  <message><source>cloud_normals_not_written</source><translation>%1 文件不保存法线：点云已保存，但不含点的法线</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>按选项要求，点云已保存，但不含点的法线</translation></message>
  <message><source>cloud_classes_not_written</source><translation>%1 文件不保存类别：点云已保存，但不含点的类别</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>%1 文件不保存强度：点云已保存，但不含点的强度</translation></message>
  <message><source>cloud_returns_not_written</source><translation>%1 文件不保存回波：点云已保存，但不含点的回波编号</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>%1 文件不保存 GPS 时间：点云已保存，但不含点的 GPS 时间</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>按选项要求，点云已保存，但不含点的 GPS 时间</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>正在加载正射影像</translation></message>
  <message><source>saving_dof</source><translation>正在保存正射影像</translation></message>
</context>
</TS>
