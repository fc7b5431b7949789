<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>文件已损坏</translation></message>
  <message><source>error_no_file</source><translation>文件不存在</translation></message>
  <message><source>load_error_read</source><translation>无法读取文件</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>从未分类</translation></message>
  <message><source>unassigned</source><translation>未分配</translation></message>
  <message><source>ground</source><translation>地面</translation></message>
  <message><source>low_vegetation</source><translation>低植被</translation></message>
  <message><source>medium_vegetation</source><translation>中植被</translation></message>
  <message><source>high_vegetation</source><translation>高植被</translation></message>
  <message><source>building</source><translation>建筑物</translation></message>
  <message><source>low_point</source><translation>低点</translation></message>
  <message><source>water</source><translation>水体</translation></message>
  <message><source>rail</source><translation>铁路</translation></message>
  <message><source>road_surface</source><translation>路面</translation></message>
  <message><source>wire_guard</source><translation>电线 - 避雷线</translation></message>
  <message><source>wire_conductor</source><translation>电线 - 导线</translation></message>
  <message><source>transmission_tower</source><translation>输电塔</translation></message>
  <message><source>wire_structure_connector</source><translation>电线 - 绝缘子/连接件</translation></message>
  <message><source>bridge_deck</source><translation>桥面</translation></message>
  <message><source>high_noise</source><translation>高噪声</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>等高线</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>默认</translation></message>
  <message><source>move_select_origin</source><translation>选择移动基点</translation></message>
  <message><source>move_select_target</source><translation>选择移动目标点</translation></message>
  <message><source>cad_data_name</source><translation>CAD 数据</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>尺寸与其标签所写不符的照片：%1。第一张 %2 为 %3 × %4 像素，而其标签写的是 %5 × %6，如同缩放之后。将使用照片本身的尺寸。</translation></message>
  <message><source>photographs_outside_folder</source><translation>项目指向其照片文件夹 %2 之外的 %1 张照片。打开时不会读取它们，只在处理时读取：
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>项目的照片都不在其照片文件夹 %1 中，因此不会在那里创建工作文件夹。请先找到照片。</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>新断面</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>距离</translation></message>
  <message><source>volume_name</source><translation>体积</translation></message>
  <message><source>new_project_name</source><translation>新建项目</translation></message>
  <message><source>profile_name</source><translation>断面 %1</translation></message>
  <message><source>not_project_file</source><translation>%1 不是项目文件：项目文件的名称以 .qvx 结尾</translation></message>
  <message><source>project_file_missing</source><translation>项目文件 %1 不存在</translation></message>
  <message><source>project_file_missing_save_left</source><translation>项目文件 %1 不存在。一次被中断的保存在 %2 留下了完整的项目：将该文件重命名为 %1 即可打开</translation></message>
  <message><source>interrupted_save_kept</source><translation>%2 的一次被中断的保存在 %1 留下了完整的项目。该文件被保留，因为它可能包含 %2 所没有的工作：打开它查看，不再需要时将其删除</translation></message>
  <message><source>project_not_written</source><translation>无法将项目另存为 %1：%2</translation></message>
  <message><source>project_not_read</source><translation>无法读取项目文件 %1：%2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>新体积</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>网格</translation></message>
  <message><source>orthophoto_name</source><translation>正射影像</translation></message>
  <message><source>point_cloud_name</source><translation>点云</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>稀疏点云</translation></message>
  <message><source>surface_model_name</source><translation>表面模型</translation></message>
  <message><source>triangulated_mesh_name</source><translation>三角网格</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>无法压缩 %1 × %2 像素的正射影像瓦片：内存可能已耗尽。</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>正射影像“%1”的裁剪结果将为 %2 × %3 像素，超出正射影像的容量：请选择更小的区域。</translation></message>
</context>
</TS>
