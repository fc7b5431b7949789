<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>이미지 삼각측량</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>이미지 삼각측량</translation></message>
  <message><source>images_count</source><translation>이미지 수</translation></message>
  <message><source>column_count</source><translation>열 수</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>선</translation></message>
  <message><source>layer_selected_tooltip</source><translation>선택된 레이어</translation></message>
  <message><source>layer_visible_name</source><translation>표</translation></message>
  <message><source>layer_visible_tooltip</source><translation>표시되는 레이어</translation></message>
  <message><source>layer_locked_name</source><translation>잠</translation></message>
  <message><source>layer_locked_tooltip</source><translation>잠긴 레이어</translation></message>
  <message><source>layer_name_name</source><translation>이름</translation></message>
  <message><source>layer_name_tooltip</source><translation>레이어 이름</translation></message>
  <message><source>layer_color_name</source><translation>색</translation></message>
  <message><source>layer_color_tooltip</source><translation>레이어 색상</translation></message>
  <message><source>line_weight_name</source><translation>굵</translation></message>
  <message><source>line_weight_tooltip</source><translation>선 굵기</translation></message>
  <message><source>layer_is_selected</source><translation>레이어가 선택되었습니다</translation></message>
  <message><source>layer_not_selected</source><translation>레이어가 선택되지 않았습니다</translation></message>
  <message><source>layer_is_visible</source><translation>레이어가 표시됩니다</translation></message>
  <message><source>layer_not_visible</source><translation>레이어가 표시되지 않습니다</translation></message>
  <message><source>layer_is_locked</source><translation>레이어가 잠겨 있습니다</translation></message>
  <message><source>layer_not_locked</source><translation>레이어가 잠겨 있지 않습니다</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>두 번 클릭하여 레이어 이름 변경</translation></message>
  <message><source>layer_color</source><translation>레이어 색상</translation></message>
  <message><source>layer_line_weight</source><translation>레이어 선 굵기</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>새 레이어</translation></message>
  <message><source>layer_deletion_message</source><translation>레이어 %1과(와) 그 내용을 삭제하시겠습니까?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>레이어 삭제 확인</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>도구 설정:</translation></message>
  <message><source>element_properties</source><translation>요소 속성:</translation></message>
  <message><source>edit_tool</source><translation>편집 도구</translation></message>
  <message><source>selection_tool</source><translation>선택 도구</translation></message>
  <message><source>measure_tool</source><translation>측정 도구</translation></message>
  <message><source>measure_area_tool</source><translation>면적 측정 도구</translation></message>
  <message><source>draw_point_tool</source><translation>점 그리기 도구</translation></message>
  <message><source>draw_line_tool</source><translation>선 그리기 도구</translation></message>
  <message><source>draw_circle_tool</source><translation>원 그리기 도구</translation></message>
  <message><source>select_similar</source><translation>유사 항목 선택</translation></message>
  <message><source>select_similar_layer</source><translation>같은 레이어에서 유사 항목 선택</translation></message>
  <message><source>function_move</source><translation>이동</translation></message>
  <message><source>function_copy</source><translation>복사</translation></message>
  <message><source>function_trim</source><translation>자르기 도구</translation></message>
  <message><source>function_extend</source><translation>연장 도구</translation></message>
  <message><source>function_intersect</source><translation>교차 도구</translation></message>
  <message><source>snapper_settings</source><translation>스냅 설정:</translation></message>
  <message><source>plane_options</source><translation>평면 옵션:</translation></message>
  <message><source>list_of_layers</source><translation>레이어 목록:</translation></message>
  <message><source>snapper_point</source><translation>점 스냅</translation></message>
  <message><source>snapper_interpolate</source><translation>점 보간</translation></message>
  <message><source>snap_mode_point</source><translation>점</translation></message>
  <message><source>snap_mode_endpoint</source><translation>끝점</translation></message>
  <message><source>snap_mode_midpoint</source><translation>중간점</translation></message>
  <message><source>snap_mode_nearest</source><translation>최근접점</translation></message>
  <message><source>snap_mode_center</source><translation>중심</translation></message>
  <message><source>snap_mode_triangle</source><translation>삼각형</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>수직</translation></message>
  <message><source>define_plane</source><translation>평면 정의</translation></message>
  <message><source>confirm_plane</source><translation>평면 확인</translation></message>
  <message><source>reset_plane</source><translation>초기화</translation></message>
  <message><source>object_ucs</source><translation>객체 UCS</translation></message>
  <message><source>add_layer</source><translation>레이어 추가</translation></message>
  <message><source>delete_layer</source><translation>레이어 삭제</translation></message>
  <message><source>delete_all_layers</source><translation>모든 레이어 삭제</translation></message>
  <message><source>delete_all_layers_text</source><translation>모든 레이어와 그 내용을 삭제하시겠습니까?</translation></message>
  <message><source>delete_empty_layers</source><translation>빈 레이어 삭제</translation></message>
  <message><source>delete_empty_layers_text</source><translation>빈 레이어를 삭제하시겠습니까?</translation></message>
  <message><source>plane_definition_points</source><translation>평면 정의용 점 추가 중</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>혼합</translation></message>
  <message><source>parameter_closed</source><translation>닫힘</translation></message>
  <message><source>parameter_azimuth</source><translation>방위각</translation></message>
  <message><source>parameter_dist2d</source><translation>2D 거리</translation></message>
  <message><source>parameter_dist3d</source><translation>3D 거리</translation></message>
  <message><source>parameter_area_2d</source><translation>면적 (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>면적 (3D)</translation></message>
  <message><source>parameter_slope</source><translation>경사</translation></message>
  <message><source>parameter_angle2d</source><translation>각도 (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>총 2D 거리</translation></message>
  <message><source>parameter_total_dist3d</source><translation>총 3D 거리</translation></message>
  <message><source>parameter_height</source><translation>높이</translation></message>
  <message><source>parameter_point_name</source><translation>이름</translation></message>
  <message><source>parameter_point_code</source><translation>코드</translation></message>
  <message><source>parameter_name_name</source><translation>이름</translation></message>
  <message><source>parameter_name_tooltip</source><translation>파라미터 이름</translation></message>
  <message><source>parameter_value_name</source><translation>값</translation></message>
  <message><source>parameter_value_tooltip</source><translation>파라미터 값</translation></message>
  <message><source>parameter_layer</source><translation>레이어</translation></message>
  <message><source>parameter_color</source><translation>색상</translation></message>
  <message><source>parameter_line_weight</source><translation>선 굵기</translation></message>
  <message><source>parameter_vertex</source><translation>정점</translation></message>
  <message><source>parameter_font_size</source><translation>글꼴 크기</translation></message>
  <message><source>parameter_circle_radius</source><translation>반지름</translation></message>
  <message><source>item_value_custom</source><translation>사용자 정의</translation></message>
  <message><source>item_value_by_layer</source><translation>레이어별</translation></message>
  <message><source>parameter_yes</source><translation>예</translation></message>
  <message><source>parameter_no</source><translation>아니요</translation></message>
  <message><source>parameter_vertex_none</source><translation>없음</translation></message>
  <message><source>parameter_circle_center</source><translation>중심</translation></message>
  <message><source>parameter_point</source><translation>점</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>선택된 정점 없음</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>선택된 원 없음</translation></message>
  <message><source>parameter_general</source><translation>일반</translation></message>
  <message><source>parameter_type</source><translation>유형</translation></message>
  <message><source>item_type_polyline</source><translation>폴리라인</translation></message>
  <message><source>item_type_circle</source><translation>원</translation></message>
  <message><source>item_type_point</source><translation>점</translation></message>
  <message><source>item_type_measurement</source><translation>측정</translation></message>
  <message><source>parameter_attributes</source><translation>속성</translation></message>
  <message><source>parameter_geometry</source><translation>지오메트리</translation></message>
  <message><source>parameter_circumference</source><translation>둘레</translation></message>
  <message><source>parameter_length_2d</source><translation>길이 (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>길이 (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>총 길이 (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>총 길이 (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>총 면적 (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>총 면적 (3D)</translation></message>
  <message><source>parameter_display</source><translation>표시</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3D 면적을 계산할 수 없습니다</translation></message>
  <message><source>parameter_line_not_closed</source><translation>선이 닫혀 있지 않습니다</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>측정이 닫혀 있지 않습니다</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>닫힌 선 없음</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>닫힌 측정 없음</translation></message>
  <message><source>item_mixed</source><translation>혼합</translation></message>
  <message><source>item_yes</source><translation>예</translation></message>
  <message><source>item_no</source><translation>아니요</translation></message>
  <message><source>item_vertex_none</source><translation>없음</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>혼합</translation></message>
  <message><source>item_color_by_layer</source><translation>레이어별</translation></message>
  <message><source>item_color_custom</source><translation>사용자 정의</translation></message>
  <message><source>item_color_select</source><translation>항목 색상 선택</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>레이어별/사용자 정의</translation></message>
  <message><source>line_weight_mixed</source><translation>혼합</translation></message>
  <message><source>line_weight_custom</source><translation>사용자 정의</translation></message>
  <message><source>line_weight_by_layer</source><translation>레이어별</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>점 코드</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>점 코드</translation></message>
  <message><source>clear_all</source><translation>모두 지우기</translation></message>
  <message><source>import</source><translation>가져오기 ...</translation></message>
  <message><source>load_point_codes</source><translation>점 코드 불러오기</translation></message>
  <message><source>point_codes</source><translation>점 코드</translation></message>
  <message><source>loading_point_codes</source><translation>점 코드 불러오는 중</translation></message>
  <message><source>import_error</source><translation>점 코드를 가져오는 중 오류가 발생했습니다</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>정보 상자</translation></message>
  <message><source>display</source><translation>표시</translation></message>
  <message><source>attributes</source><translation>속성</translation></message>
  <message><source>display_name</source><translation>이름</translation></message>
  <message><source>display_code</source><translation>코드</translation></message>
  <message><source>display_height</source><translation>높이</translation></message>
  <message><source>font_size</source><translation>텍스트 크기</translation></message>
  <message><source>point_code</source><translation>점 코드</translation></message>
  <message><source>meas_2d_distance</source><translation>2D 거리</translation></message>
  <message><source>meas_3d_distance</source><translation>3D 거리</translation></message>
  <message><source>meas_total_2d_distance</source><translation>총 2D 거리</translation></message>
  <message><source>meas_total_3d_distance</source><translation>총 3D 거리</translation></message>
  <message><source>meas_2d_area</source><translation>2D 면적</translation></message>
  <message><source>meas_3d_area</source><translation>3D 면적</translation></message>
  <message><source>meas_slope</source><translation>경사</translation></message>
  <message><source>meas_height</source><translation>높이</translation></message>
  <message><source>meas_azimuth</source><translation>방위각</translation></message>
  <message><source>point_on_vertex</source><translation>정점 위의 점</translation></message>
</context>
</TS>
