<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>외부 이미지</translation></message>
  <message><source>other</source><translation>기타</translation></message>
  <message><source>point_clouds</source><translation>점군</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>clip</source><translation>자르기</translation></message>
  <message><source>clip_popup_notice</source><translation>각 레이어는 결과적으로 별도의 객체가 됩니다</translation></message>
  <message><source>clip_popup_title</source><translation>객체 자르기</translation></message>
  <message><source>save_as</source><translation>다른 이름으로 저장...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>자동 정합</translation></message>
  <message><source>automatic_registration</source><translation>자동 정합</translation></message>
  <message><source>by_color</source><translation>색상 기준</translation></message>
  <message><source>calculate_cloud_color</source><translation>점군 색상</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>점군 색상을 (다시) 계산하시겠습니까?</translation></message>
  <message><source>calculate_colors</source><translation>색상 입히기</translation></message>
  <message><source>calculate_normals</source><translation>법선 계산</translation></message>
  <message><source>calculate_normals_confirm</source><translation>법선을 계산하시겠습니까? 작업 기록이 삭제됩니다.</translation></message>
  <message><source>calculate_profile</source><translation>단면 계산</translation></message>
  <message><source>calculating_profiles</source><translation>단면 계산 중</translation></message>
  <message><source>classify</source><translation>분류</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>점군 색상 입히는 중</translation></message>
  <message><source>cloud_xray</source><translation>X-ray</translation></message>
  <message><source>cloud_xray_process</source><translation>X-ray 계산 중</translation></message>
  <message><source>duplicate</source><translation>복제</translation></message>
  <message><source>external_view_group_remove</source><translation>외부 이미지 그룹 제거</translation></message>
  <message><source>external_view_remove</source><translation>외부 이미지 제거</translation></message>
  <message><source>filtering_points</source><translation>점 필터링 중</translation></message>
  <message><source>generate_points</source><translation>CAD 점 생성</translation></message>
  <message><source>generating_points</source><translation>CAD 점 생성 중</translation></message>
  <message><source>invert_normals</source><translation>법선 반전</translation></message>
  <message><source>list_of_point_clouds</source><translation>점군 목록:</translation></message>
  <message><source>max_points</source><translation>최대 렌더링 점 수:</translation></message>
  <message><source>merge</source><translation>병합</translation></message>
  <message><source>point_class_remove</source><translation>제거</translation></message>
  <message><source>point_render_size</source><translation>점 렌더링 크기:</translation></message>
  <message><source>points_count</source><translation>전체: 점 %1개</translation></message>
  <message><source>points_to_class_process</source><translation>점 클래스 지정 중</translation></message>
  <message><source>polygon_selection</source><translation>다각형 선택:</translation></message>
  <message><source>profile_outside_clouds</source><translation>표시된 점군의 어떤 점도 단면선을 따라 있지 않습니다. 단면이 없습니다</translation></message>
  <message><source>reduce_no_points</source><translation>선택한 클래스에 남길 수 있는 표시된 점이 없습니다.</translation></message>
  <message><source>reduce_point_cloud</source><translation>점군 축소</translation></message>
  <message><source>remove_external_view</source><translation>외부 이미지 제거</translation></message>
  <message><source>remove_external_view_confirm</source><translation>외부 이미지를 제거하시겠습니까?</translation></message>
  <message><source>remove_external_view_group</source><translation>외부 이미지 그룹 제거</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>외부 이미지 그룹을 제거하시겠습니까?</translation></message>
  <message><source>remove_gps_time</source><translation>스캔 시간 제거</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>스캔 시간을 제거하시겠습니까?</translation></message>
  <message><source>remove_intensity</source><translation>반사 강도 제거</translation></message>
  <message><source>remove_intensity_confirm</source><translation>반사 강도를 제거하시겠습니까?</translation></message>
  <message><source>remove_normals</source><translation>법선 제거</translation></message>
  <message><source>remove_normals_confirm</source><translation>법선을 제거하시겠습니까?</translation></message>
  <message><source>remove_return_data</source><translation>반사 데이터 제거</translation></message>
  <message><source>remove_return_data_confirm</source><translation>반사 데이터를 제거하시겠습니까?</translation></message>
  <message><source>render_color_custom</source><translation>사용자 정의</translation></message>
  <message><source>render_color_default</source><translation>기본값</translation></message>
  <message><source>render_color_dialog</source><translation>사용자 정의 색상 선택</translation></message>
  <message><source>render_color_point</source><translation>점 색상</translation></message>
  <message><source>selecting_points_by_color</source><translation>색상으로 점 선택 중</translation></message>
  <message><source>set_class_to_points</source><translation>선택한 점에 클래스 지정</translation></message>
  <message><source>set_this_class_to_points</source><translation>선택한 점에 이 클래스 지정</translation></message>
  <message><source>tools</source><translation>도구:</translation></message>
  <message><source>transform</source><translation>변환</translation></message>
  <message><source>unlimited</source><translation>무제한</translation></message>
  <message><source>view_options</source><translation>보기 옵션:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>평균 높이...</translation></message>
  <message><source>cad_selection_no_data</source><translation>선택한 CAD 레이어에서 닫힌 선을 찾지 못했습니다.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>선택한 레이어의 닫힌 선을 사용해 점을 선택합니다.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD에서 점 선택</translation></message>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>clear</source><translation>지우기</translation></message>
  <message><source>clip_progress</source><translation>현재 레이어 %1 기준으로 객체를 자르는 중</translation></message>
  <message><source>clip_title</source><translation>객체 자르는 중</translation></message>
  <message><source>confirm_delete</source><translation>%1을(를) 삭제하시겠습니까?</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>delete_other</source><translation>나머지 삭제</translation></message>
  <message><source>delete_selected</source><translation>선택 항목 삭제</translation></message>
  <message><source>deleting_objects</source><translation>객체 삭제 중</translation></message>
  <message><source>deselect</source><translation>선택 해제</translation></message>
  <message><source>from_cad</source><translation>CAD에서</translation></message>
  <message><source>height_dialog</source><translation>높이 [%1]:</translation></message>
  <message><source>heightmap</source><translation>높이 지도</translation></message>
  <message><source>heightmap_gps_time</source><translation>스캔 시간</translation></message>
  <message><source>heightmap_height</source><translation>높이</translation></message>
  <message><source>heightmap_intensity</source><translation>반사 강도</translation></message>
  <message><source>heightmap_none</source><translation>없음</translation></message>
  <message><source>heightmap_return_data</source><translation>반사 데이터</translation></message>
  <message><source>increase_height</source><translation>높이 올리기...</translation></message>
  <message><source>increase_height_dialog</source><translation>높이 올리기</translation></message>
  <message><source>increase_height_for_dialog</source><translation>[%1]의 높이 올리기:</translation></message>
  <message><source>manipulate_points</source><translation>점 편집</translation></message>
  <message><source>manual_registration</source><translation>수동 정합</translation></message>
  <message><source>measurement</source><translation>측정</translation></message>
  <message><source>move</source><translation>이동...</translation></message>
  <message><source>point_snapping</source><translation>점 스냅</translation></message>
  <message><source>redo</source><translation>다시 실행</translation></message>
  <message><source>select</source><translation>선택</translation></message>
  <message><source>set_height</source><translation>높이 설정 ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>평면으로 설정</translation></message>
  <message><source>shading</source><translation>음영</translation></message>
  <message><source>undo</source><translation>실행 취소</translation></message>
  <message><source>zoom_to</source><translation>이 객체로 확대</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>전체 3D 메시</translation></message>
  <message><source>other</source><translation>기타</translation></message>
  <message><source>regular_grid_meshes</source><translation>정규 격자 메시</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>%1을(를) 삭제하시겠습니까?</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>deleting_contours</source><translation>등고선 삭제 중</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>DXF 내보내기</translation></message>
  <message><source>export_pdf</source><translation>PDF 내보내기</translation></message>
  <message><source>exporting</source><translation>등고선 내보내는 중</translation></message>
  <message><source>list_of_contours</source><translation>등고선 목록:</translation></message>
  <message><source>no_contours_to_export</source><translation>먼저 내보낼 등고선을 체크하십시오.</translation></message>
  <message><source>save_contours_dxf</source><translation>등고선을 DXF로 저장</translation></message>
  <message><source>save_contours_pdf</source><translation>등고선을 PDF로 저장</translation></message>
  <message><source>sets_written</source><translation>%1에 기록했습니다: %2, 각각 그 이름의 레이어에 있습니다.</translation></message>
  <message><source>show_height</source><translation>높이 표시</translation></message>
  <message><source>simplify</source><translation>단순화</translation></message>
  <message><source>simplify_contour_lines</source><translation>등고선 단순화</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>등고선을 단순화하시겠습니까?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>면적 계산</translation></message>
  <message><source>confirm_delete</source><translation>%1을(를) 삭제하시겠습니까?</translation></message>
  <message><source>cut</source><translation>잘라내기</translation></message>
  <message><source>cutting</source><translation>잘라내는 중...</translation></message>
  <message><source>cutting_completed</source><translation>잘라내기가 완료되었습니다.</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>deleting_dofs</source><translation>정사영상 삭제 중</translation></message>
  <message><source>export_dof</source><translation>내보내기</translation></message>
  <message><source>export_dof_as</source><translation>정사영상을 PDF, JPEG 또는 TIFF 파일로 내보냅니다. 추가 파라미터를 설정하는 마법사가 열립니다.</translation></message>
  <message><source>export_image</source><translation>이미지로 내보내기</translation></message>
  <message><source>export_pdf</source><translation>PDF로 내보내기</translation></message>
  <message><source>list_of_dofs</source><translation>정사영상 목록:</translation></message>
  <message><source>merge</source><translation>병합</translation></message>
  <message><source>recalculate_dof</source><translation>정사영상 다시 계산</translation></message>
  <message><source>recalculating_dof</source><translation>정사영상 다시 계산 중</translation></message>
  <message><source>select</source><translation>선택</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>CAD 요소를 메시에 투영하는 중</translation></message>
  <message><source>calculate_colors</source><translation>색상 입히기</translation></message>
  <message><source>calculate_contour_lines</source><translation>등고선 계산</translation></message>
  <message><source>calculate_mesh_color</source><translation>메시 정점 색상</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>메시 정점 색상을 (다시) 계산하시겠습니까?</translation></message>
  <message><source>calculate_texture</source><translation>텍스처 계산</translation></message>
  <message><source>calculate_volume</source><translation>볼륨 계산</translation></message>
  <message><source>calculating_contours</source><translation>등고선 계산 중 ...</translation></message>
  <message><source>calculating_texture</source><translation>정사영상에서 텍스처 계산 중</translation></message>
  <message><source>calculating_volumes</source><translation>볼륨 계산 중</translation></message>
  <message><source>convert_point_cloud</source><translation>점군으로 변환</translation></message>
  <message><source>disabled</source><translation>비활성</translation></message>
  <message><source>drape_orthophoto</source><translation>정사영상 입히기</translation></message>
  <message><source>duplicate</source><translation>복제</translation></message>
  <message><source>flatten</source><translation>평탄화</translation></message>
  <message><source>illegal_vector_size</source><translation>볼륨에는 정확히 두 개의 표면이 필요합니다</translation></message>
  <message><source>list_of_mesh</source><translation>메시 목록:</translation></message>
  <message><source>manual_registration</source><translation>수동 정합</translation></message>
  <message><source>merge</source><translation>병합</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>메시 정점 색상 입히는 중</translation></message>
  <message><source>polygon_selection</source><translation>다각형 선택:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>CAD를 메시에 투영</translation></message>
  <message><source>remove_texture</source><translation>텍스처 제거</translation></message>
  <message><source>render_color_custom</source><translation>사용자 정의</translation></message>
  <message><source>render_color_default</source><translation>기본값</translation></message>
  <message><source>render_color_dialog</source><translation>사용자 정의 색상 선택</translation></message>
  <message><source>render_color_surface</source><translation>표면 색상</translation></message>
  <message><source>show_grid</source><translation>격자 표시</translation></message>
  <message><source>show_texture</source><translation>텍스처 표시</translation></message>
  <message><source>simplify</source><translation>단순화</translation></message>
  <message><source>simplifying_contour_lines</source><translation>등고선 단순화 중 ...</translation></message>
  <message><source>texture</source><translation>텍스처</translation></message>
  <message><source>texture_compression_off</source><translation>끄기</translation></message>
  <message><source>texture_compression_on</source><translation>켜기</translation></message>
  <message><source>texture_compression_options</source><translation>텍스처 압축</translation></message>
  <message><source>tools</source><translation>도구:</translation></message>
  <message><source>transform</source><translation>변환</translation></message>
  <message><source>triangles_count</source><translation>전체: 삼각형 %1개</translation></message>
  <message><source>view_options</source><translation>보기 옵션:</translation></message>
  <message><source>volumes_calculated</source><translation>볼륨 계산 완료</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>볼륨을 계산할 적합한 선택 영역이 없습니다</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>빈 선택</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>볼륨은 초기 표면 %1에서 선택한 영역과 최종 표면 %2에서 선택한 영역이 겹치는 곳에서 측정됩니다. 두 표면 모두에서 선택 도구로 영역을 선택하거나 CAD 다각형으로 계산하십시오.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>볼륨은 %1에서 선택한 영역에서 측정됩니다. 해당 표면에서 선택 도구로 영역을 선택하거나 CAD 다각형으로 계산하십시오.</translation></message>
  <message><source>wire_only</source><translation>와이어만</translation></message>
  <message><source>wireframe_render_options</source><translation>와이어프레임</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>점 텍스트:</translation></message>
  <message><source>confirm_delete</source><translation>%1을(를) 삭제하시겠습니까?</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>deleting_profiles</source><translation>단면 삭제 중</translation></message>
  <message><source>list_of_profiles</source><translation>단면 목록:</translation></message>
  <message><source>profile_title</source><translation>단면 제목:</translation></message>
  <message><source>text_size</source><translation>텍스트 크기:</translation></message>
  <message><source>vertical_exaggeration</source><translation>수직 과장</translation></message>
  <message><source>x_axis</source><translation>X축:</translation></message>
  <message><source>y_axis</source><translation>Y축:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D 면적:</translation></message>
  <message><source>area_3d</source><translation>3D 면적:</translation></message>
  <message><source>confirm_delete</source><translation>%1을(를) 삭제하시겠습니까?</translation></message>
  <message><source>cut</source><translation>절토:</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>deleting_volumes</source><translation>볼륨 삭제 중</translation></message>
  <message><source>fill</source><translation>성토:</translation></message>
  <message><source>heatmap</source><translation>히트맵:</translation></message>
  <message><source>list_of_volumes</source><translation>볼륨 목록</translation></message>
  <message><source>load</source><translation>불러오기</translation></message>
  <message><source>total</source><translation>합계:</translation></message>
  <message><source>total_results</source><translation>전체 결과:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>선 색상 선택</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>절토</translation></message>
  <message><source>fill</source><translation>성토</translation></message>
  <message><source>maximum</source><translation>최대:</translation></message>
  <message><source>minimum</source><translation>최소:</translation></message>
</context>
</TS>
