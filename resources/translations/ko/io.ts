<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>%1 점군 불러오기 오류 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>%1 메시 불러오기 오류 - %2</translation></message>
  <message><source>load_dof_error</source><translation>%1 정사영상 불러오기 오류 - %2</translation></message>
  <message><source>load_cad_error</source><translation>%1 지오메트리 데이터 불러오기 오류 - %2</translation></message>
  <message><source>load_volume_error</source><translation>%1 볼륨 불러오기 오류 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>%1 외부 이미지 불러오기 오류 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>%1 점군 저장 오류 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>%1 메시 저장 오류 - %2</translation></message>
  <message><source>save_dof_error</source><translation>%1 정사영상 저장 오류 - %2</translation></message>
  <message><source>save_cad_error</source><translation>%1 지오메트리 데이터 저장 오류 - %2</translation></message>
  <message><source>save_volume_error</source><translation>%1 볼륨 저장 오류 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>%1 단면 저장 오류 - %2</translation></message>
  <message><source>load_anything_error</source><translation>%1 불러오기 오류 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>TXT 지오메트리 데이터 저장 오류</translation></message>
  <message><source>load_txt_cad_error</source><translation>TXT 지오메트리 데이터 불러오기 오류</translation></message>
  <message><source>load_txt_points_error</source><translation>TXT 점 파일 불러오기 오류</translation></message>
  <message><source>crs_converter_error</source><translation>좌표계 변환기를 만드는 중 내부 오류가 발생했습니다</translation></message>
  <message><source>nothing_read_error</source><translation>파일에서 아무것도 읽을 수 없습니다</translation></message>
  <message><source>unresolved_point_references</source><translation>선 끝점 %1개가 파일에 없는 점을 가리킵니다: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>읽지 않은 도면 공간 개체(배치와 뷰포트): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>읽지 않은 다른 유형의 모형 공간 개체: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>도면이 이진 DXF입니다. 텍스트 DXF만 읽을 수 있습니다</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>읽지 않은 필지: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>평면 요소와 선형 밖에서 읽지 않은 것: 선 %1개, 곡선 %2개</translation></message>
  <message><source>landxml_curves_not_read</source><translation>평면 요소와 선형 중 완전한 원이 아닌 곡선, 읽지 않음: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>파일에 헤더가 세는 것보다 적은 점이 들어 있습니다</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS는 폐쇄 형식이라 읽을 수도 쓸 수도 없습니다. LAS 또는 LAZ로 변환하십시오</translation></message>
  <message><source>ply_header_line_error</source><translation>PLY 헤더에 이해할 수 없는 줄이 있습니다</translation></message>
  <message><source>cloud_precision_warning</source><translation>점이 점군 원점에서 최대 %1 m 떨어져 있으며, 그곳에서는 위치가 %2 m 단위로만 유지됩니다. 파일에서 더 가까운 점들은 하나가 될 수 있습니다</translation></message>
  <message><source>orthophoto_bands_error</source><translation>정사영상에는 8비트 RGB 또는 RGBA 샘플, 또는 8비트나 16비트 회색 밴드 하나가 필요합니다</translation></message>
  <message><source>elevation_bands_error</source><translation>고도 래스터에는 실수 또는 정수 밴드 하나가 필요합니다</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>래스터에 지리참조가 없습니다: GeoTIFF 타이 포인트와 픽셀 축척도, 월드 파일도 없습니다</translation></message>
  <message><source>raster_rotated_error</source><translation>래스터가 회전되어 있거나 픽셀이 정사각형이 아닙니다</translation></message>
  <message><source>folder_missing_error</source><translation>폴더가 존재하지 않습니다</translation></message>
  <message><source>checksum_error</source><translation>파일 일부의 체크섬이 맞지 않습니다: 파일이 손상되었습니다</translation></message>
  <message><source>wave_packets_error</source><translation>점에 전체 파형 패킷이 있어 읽을 수 없습니다. 파형이 없는 점 형식으로 변환하십시오</translation></message>
  <message><source>empty_file_note</source><translation>%1이(가) 비어 있습니다: 읽은 내용이 없습니다</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>정사영상 불러오는 중</translation></message>
  <message><source>saving_dof</source><translation>정사영상 저장 중</translation></message>
</context>
</TS>
