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
  <message><source>dxf_declared_unit_not_applied</source><translation>도면이 단위를 %1($INSUNITS %2)(으)로 선언합니다. 좌표는 그대로 프로젝트 단위(%3)로 읽었습니다</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>읽지 않은 필지: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>평면 요소와 선형 밖에서 읽지 않은 것: 선 %1개, 곡선 %2개</translation></message>
  <message><source>landxml_curves_not_read</source><translation>평면 요소와 선형 중 완전한 원이 아닌 곡선, 읽지 않음: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>파일에 점이 %1개 있으며, 헤더가 세는 %2개보다 적습니다</translation></message>
  <message><source>las_points_not_counted_note</source><translation>헤더는 점을 %1개로 세지만 파일에는 %2개가 있습니다: 처음 %1개 이후의 점은 읽지 않았습니다</translation></message>
  <message><source>las_record_length_error</source><translation>점 레코드 길이는 %1바이트이지만 점 형식 %2에는 %3바이트가 필요합니다</translation></message>
  <message><source>las_extended_format_note</source><translation>점군에 LAS %1이(가) 담을 수 없는 것(31보다 큰 클래스, 7개를 넘는 반사 또는 셀 수 있는 것보다 많은 점)이 있어 점 형식 %2의 LAS 1.4로 기록했습니다</translation></message>
  <message><source>las_points_cut_note</source><translation>점 형식 %1은(는) 31까지의 클래스와 최대 7개의 반사만 담습니다: 점 %2개를 클래스 0 또는 최대 7개의 반사로 기록했습니다. LAS 1.4의 점 형식 6, 7, 8은 이를 담을 수 있습니다</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>점의 근적외선 값은 유지되지 않습니다</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>각 점의 추가 바이트 %1개는 유지되지 않습니다</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>점의 다음 필드는 유지되지 않습니다: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>점의 다음 필드는 압축된 레이어에서 읽지 않으며, 들어 있는 값은 유지되지 않습니다: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>점의 다음 필드는 유지되지 않습니다: %1. 또한 다음 필드는 압축된 레이어에서 읽지 않으며, 들어 있는 값도 유지되지 않습니다: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>합성 점 플래그</translation></message>
  <message><source>las_key_point_flags</source><translation>키포인트 플래그</translation></message>
  <message><source>las_withheld_flags</source><translation>제외 점 플래그</translation></message>
  <message><source>las_overlap_flags</source><translation>중첩 플래그</translation></message>
  <message><source>las_scanner_channels</source><translation>스캐너 채널</translation></message>
  <message><source>las_scan_direction_flags</source><translation>스캔 방향 플래그</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>비행 라인 가장자리 플래그</translation></message>
  <message><source>las_scan_angles</source><translation>스캔 각도</translation></message>
  <message><source>las_user_data</source><translation>사용자 데이터</translation></message>
  <message><source>las_point_source_ids</source><translation>포인트 소스 ID</translation></message>
  <message><source>las_wave_packets</source><translation>파형 패킷</translation></message>
  <message><source>geographic_coordinates_error</source><translation>파일의 좌표는 지리 좌표, 즉 도 또는 다른 각도 단위의 경도와 위도이며 길이가 아닙니다: 먼저 파일을 미터 또는 피트 단위의 좌표계로 투영하십시오</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS는 폐쇄 형식이라 읽을 수도 쓸 수도 없습니다. LAS 또는 LAZ로 변환하십시오</translation></message>
  <message><source>ply_header_line_error</source><translation>PLY 헤더에 이해할 수 없는 줄이 있습니다</translation></message>
  <message><source>ply_element_line_error</source><translation>%1번째 줄(%2 %3번)에 값이 %4개 있지만 헤더에는 %5개로 선언되어 있습니다</translation></message>
  <message><source>obj_index_error</source><translation>%1번째 줄: 면 모서리 %2가 파일에 없는 정점, 텍스처 위치 또는 법선을 가리킵니다</translation></message>
  <message><source>obj_no_face_error</source><translation>파일에 정점은 있지만 면이 없습니다. 잘렸을 수 있습니다</translation></message>
  <message><source>obj_texture_missing_note</source><translation>재질 파일이 지정한 텍스처 %1을(를) 읽을 수 없습니다: 해당 재질의 면에는 텍스처가 없습니다</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>메시가 담지 않는 OBJ 파일의 요소, 읽지 않음, 키워드별: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>OBJ 파일이 지정한 재질 파일 %1을(를) 읽을 수 없습니다: 메시를 텍스처 없이 불러왔습니다</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>OBJ 파일이 지정한 재질 파일 %1을(를) 읽을 수 없습니다: 해당 재질의 면에는 텍스처가 없습니다</translation></message>
  <message><source>ply_no_faces</source><translation>파일에 꼭짓점 %1개가 있지만 면이 없어 메시에 삼각형이 없습니다. 포인트 클라우드로 불러오면 꼭짓점을 점으로 읽습니다</translation></message>
  <message><source>ply_face_colors_note</source><translation>면의 색을 꼭짓점에 주었습니다: 각 꼭짓점은 주위 면들의 평균 색을 가집니다</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>꼭짓점에 자체 색이 있어 면의 색은 사용하지 않았습니다</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>PLY 파일의 정점 속성 %1은(는) 유지되지 않습니다</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>PLY 파일의 면 속성 %1은(는) 유지되지 않습니다</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>파일의 점 %2개 중 %1개에 강도가 없어 점의 강도를 유지하지 않습니다</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>파일의 점 %2개 중 %1개에 반사 번호가 없어 점의 반사 번호를 유지하지 않습니다</translation></message>
  <message><source>stl_origin_note</source><translation>STL은 위치를 단정밀도로 저장합니다. 파일에는 메시 원점 x %1, y %2, z %3에서의 오프셋(미터)이 있으며, 원점은 파일 시작 부분에 적혀 있습니다</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>헤더는 삼각형을 %1개로 세지만 파일에는 %2개가 있습니다</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>헤더는 삼각형을 %1개로 세지만 파일에는 %2개가 있습니다: 처음 %1개 이후의 삼각형은 읽지 않았습니다</translation></message>
  <message><source>faces_left_out</source><translation>제외된 면: 정점이 반복되는 삼각형 %1개, 모서리가 셋 미만인 면 %2개</translation></message>
  <message><source>landxml_lines_not_read</source><translation>두 끝점도 점 목록도 없는 평면 요소와 선형의 선, 읽지 않음: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>파일의 표면 %1개(%2)를 하나의 메시로 합쳤습니다</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>셰이프파일에는 텍스트를 담을 수 없습니다: 텍스트 %1개를 쓰지 않았습니다</translation></message>
  <message><source>shapefile_values_cut</source><translation>셰이프파일 필드의 254바이트보다 긴 이름, 잘림: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>점이 점군 원점에서 최대 %1 m 떨어져 있으며, 그곳에서는 위치가 %2 m 단위로만 유지됩니다. 파일에서 더 가까운 점들은 하나가 될 수 있습니다</translation></message>
  <message><source>orthophoto_bands_error</source><translation>정사영상에는 최대 15비트 정수의 RGB 또는 RGBA, 8비트나 16비트 회색 밴드 하나, 또는 최대 8비트 팔레트가 필요합니다</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>파일이 알파로 선언하지 않아 사용하지 않은 밴드: %1. 정사영상은 밴드 1~3을 빨강, 초록, 파랑으로 표시합니다</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>래스터의 %1비트 샘플을 전체 범위에서 정사영상의 8비트로 변환했습니다</translation></message>
  <message><source>orthophoto_inks_error</source><translation>그림의 색은 네 가지 잉크(CMYK)이며, 정사영상에는 RGB 또는 회색이 필요합니다</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>JPEG 파일은 투명도를 담지 않습니다: 정사영상 바깥 영역은 흰색으로 저장되었습니다</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>JPEG 파일은 투명도를 담지 않습니다: 정사영상 바깥 영역은 배경색 %1(으)로 저장되었습니다</translation></message>
  <message><source>elevation_bands_error</source><translation>고도 래스터에는 실수 또는 정수 밴드 하나가 필요합니다</translation></message>
  <message><source>elevation_cells_error</source><translation>래스터의 셀은 너비 %1 m, 높이 %2 m이지만 표면 모델에는 정사각형 셀이 필요합니다</translation></message>
  <message><source>elevation_memory_error</source><translation>%1 × %2 셀의 래스터에는 %3 GB의 메모리가 필요하지만 사용 가능한 메모리는 %4 GB입니다</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>래스터의 셀 %1개를 제외했습니다: 높이가 무한대이거나 저장하기에 너무 큽니다</translation></message>
  <message><source>raster_other_system_note</source><translation>파일의 좌표는 %1이며, 변환 없이 그대로 프로젝트의 %2 좌표로 사용됩니다</translation></message>
  <message><source>raster_system_in_local_note</source><translation>파일의 좌표는 %1이며, 변환 없이 그대로 프로젝트의 로컬 좌표로 사용됩니다</translation></message>
  <message><source>raster_unnamed_system</source><translation>자체 좌표계</translation></message>
  <message><source>elevation_precision_warning</source><translation>표면 모델의 원점에서 최대 %1 m 떨어진 셀이 있으며, 그곳에서는 위치가 %2 m 단위로만 유지됩니다</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>래스터에 지리참조가 없습니다: GeoTIFF 타이 포인트와 픽셀 축척도, 월드 파일도 없습니다</translation></message>
  <message><source>raster_rotated_error</source><translation>래스터가 회전되어 있거나 픽셀이 정사각형이 아닙니다</translation></message>
  <message><source>folder_missing_error</source><translation>폴더가 존재하지 않습니다</translation></message>
  <message><source>checksum_error</source><translation>파일 일부의 체크섬이 맞지 않습니다: 파일이 손상되었습니다</translation></message>
  <message><source>cut_short_error</source><translation>파일이 헤더에 적힌 길이보다 짧습니다: 끝나지 않은 복사나 다운로드 등으로 잘렸습니다</translation></message>
  <message><source>wave_packets_error</source><translation>점에 전체 파형 패킷이 있어 읽을 수 없습니다. 파형이 없는 점 형식으로 변환하십시오</translation></message>
  <message><source>empty_file_note</source><translation>%1이(가) 비어 있습니다: 읽은 내용이 없습니다</translation></message>
  <message><source>landxml_xml_error</source><translation>XML의 %1행 %2열 형식이 잘못되었습니다: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>%1 파일에는 텍스트를 담을 수 없습니다: 텍스트 %2개를 쓰지 않았습니다</translation></message>
  <message><source>cad_shapes_not_written</source><translation>%1 파일에는 점만 담을 수 있습니다. 쓰지 않은 항목: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>선 %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>폴리선 %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>원 %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>유지되지 않는 텍스트 속성을 생략했습니다: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>유지되지 않는 선 종류를 실선으로 그렸습니다: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>텍스트 %1개의 너비 비율</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>텍스트 %1개의 기울기 각도</translation></message>
  <message><source>dxf_text_styles</source><translation>텍스트 %1개의 텍스트 스타일</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>텍스트 %1개의 대칭</translation></message>
  <message><source>text_points_load_error</source><translation>텍스트 형식의 점 파일은 구분 텍스트 가져오기로 읽으며, 거기서 각 열의 내용을 묻습니다</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>%1 파일에는 점만 담을 수 있습니다: 메시의 삼각형 %2개는 쓰지 않고 꼭짓점만 썼습니다</translation></message>
  <message><source>mesh_texture_not_written</source><translation>%1 파일에는 텍스처가 담기지 않습니다: 메시를 텍스처 없이 저장했습니다 (텍스처 아틀라스: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>옵션에 따라 메시를 텍스처 없이 저장했습니다 (텍스처 아틀라스: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>%1 파일에는 색이 담기지 않습니다: 메시를 꼭짓점 색 없이 저장했습니다</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>옵션에 따라 메시를 꼭짓점 색 없이 저장했습니다</translation></message>
  <message><source>mesh_normals_not_written</source><translation>%1 파일에는 법선이 담기지 않습니다: 메시를 꼭짓점 법선 없이 저장했습니다</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>옵션에 따라 메시를 꼭짓점 법선 없이 저장했습니다</translation></message>
  <message><source>cloud_colors_not_written</source><translation>%1 파일에는 색이 담기지 않습니다: 점군을 점의 색 없이 저장했습니다</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>옵션에 따라 점군을 점의 색 없이 저장했습니다</translation></message>
  <message><source>cloud_normals_not_written</source><translation>%1 파일에는 법선이 담기지 않습니다: 점군을 점의 법선 없이 저장했습니다</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>옵션에 따라 점군을 점의 법선 없이 저장했습니다</translation></message>
  <message><source>cloud_classes_not_written</source><translation>%1 파일에는 클래스가 담기지 않습니다: 점군을 점의 클래스 없이 저장했습니다</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>%1 파일에는 강도가 담기지 않습니다: 점군을 점의 강도 없이 저장했습니다</translation></message>
  <message><source>cloud_returns_not_written</source><translation>%1 파일에는 반사가 담기지 않습니다: 점군을 점의 반사 번호 없이 저장했습니다</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>%1 파일에는 GPS 시간이 담기지 않습니다: 점군을 점의 GPS 시간 없이 저장했습니다</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>옵션에 따라 점군을 점의 GPS 시간 없이 저장했습니다</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>정사영상 불러오는 중</translation></message>
  <message><source>saving_dof</source><translation>정사영상 저장 중</translation></message>
</context>
</TS>
