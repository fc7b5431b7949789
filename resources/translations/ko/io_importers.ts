<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>입력 좌표계에서 유효한 좌표가 없어 데이터 영역을 감지할 수 없습니다.</translation></message>
  <message><source>invalid_operation</source><translation>유효한 좌표 변환이 선택되지 않았습니다.</translation></message>
  <message><source>invalid_target_crs</source><translation>프로젝트 좌표계가 유효하지 않습니다.</translation></message>
  <message><source>missing_grid_file</source><translation>좌표 변환에 필요한 그리드 또는 지오이드 파일이 없습니다.</translation></message>
  <message><source>missing_source_crs</source><translation>입력 좌표계가 선택되지 않았습니다.</translation></message>
  <message><source>missing_target_crs</source><translation>프로젝트 좌표계가 선택되지 않았습니다.</translation></message>
  <message><source>no_operations_found</source><translation>데이터 영역에 대해 두 좌표계 사이의 변환을 찾지 못했습니다.</translation></message>
  <message><source>utm_zone_not_found</source><translation>선택한 그룹의 UTM 구역 중 데이터를 포함하는 구역이 없습니다.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>이미지 %1개는 메타데이터에 위치가 없어 기존 텔레메트리를 유지합니다: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>이미지 %1개는 메타데이터에 위치가 없고 텔레메트리도 없습니다: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>파일에는 점이 %1개라고 되어 있으나 %2개를 읽었습니다</translation></message>
</context>
</TS>
