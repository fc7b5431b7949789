<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>无法检测数据的范围，因为它在输入坐标系中没有有效坐标。</translation></message>
  <message><source>invalid_operation</source><translation>未选择有效的坐标转换。</translation></message>
  <message><source>invalid_target_crs</source><translation>项目坐标系无效。</translation></message>
  <message><source>missing_grid_file</source><translation>缺少坐标转换所需的格网文件或大地水准面文件。</translation></message>
  <message><source>missing_source_crs</source><translation>未选择输入坐标系。</translation></message>
  <message><source>missing_target_crs</source><translation>未选择项目坐标系。</translation></message>
  <message><source>no_operations_found</source><translation>在数据范围内未找到两个坐标系之间的转换。</translation></message>
  <message><source>utm_zone_not_found</source><translation>所选分组中没有覆盖该数据的 UTM 带。</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 张影像的元数据中没有位置，保留其原有遥测数据：%2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 张影像的元数据中没有位置，也没有遥测数据：%2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>文件标明 %1 个点，实际读取 %2 个</translation></message>
</context>
</TS>
