<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>%1에서는 픽셀당 약 한 개의 점이 됩니다.</translation></message>
  <message><source>nearly_empty_image</source><translation>“%1”은(는) %3에서 픽셀의 %2에만 점이 있습니다.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>상자에는 점군의 점 %1개가 있으며 픽셀의 %2에 놓입니다: 픽셀당 %3개의 점.</translation></message>
  <message><source>nearly_empty_faded</source><translation>그중 %1개가 그려졌습니다(%2): 나머지는 보기 방향을 향한 면에 있어 흐려집니다.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>픽셀을 더 크게 해도 보이지 않습니다.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>%1에서는 그려진 점이 픽셀당 약 한 개가 됩니다.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>대화 상자가 허용하는 가장 큰 픽셀인 %1에서도 그려진 점은 픽셀당 약 %2개입니다.</translation></message>
  <message><source>nearly_empty_title</source><translation>거의 아무것도 표시되지 않음</translation></message>
  <message><source>tools</source><translation>도구</translation></message>
  <message><source>views</source><translation>보기</translation></message>
  <message><source>align_xray_tooltip</source><translation>모델 정렬</translation></message>
  <message><source>layout_section_tooltip</source><translation>새 배치도/단면 계산</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>점 그리기 도구</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>선 그리기 도구</translation></message>
  <message><source>snap_mode_point</source><translation>점</translation></message>
  <message><source>snap_mode_endpoint</source><translation>끝점</translation></message>
  <message><source>snap_mode_midpoint</source><translation>중간점</translation></message>
  <message><source>snap_mode_nearest</source><translation>최근접점</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>수직</translation></message>
  <message><source>object_ucs</source><translation>객체 UCS</translation></message>
  <message><source>snapper_settings</source><translation>스냅 설정:</translation></message>
  <message><source>ucs_settings</source><translation>UCS 설정:</translation></message>
  <message><source>select_all</source><translation>모두 선택</translation></message>
  <message><source>deselect_all</source><translation>모두 선택 해제</translation></message>
  <message><source>recalculate</source><translation>다시 계산</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>원본 점군 없이는 X-ray를 다시 계산할 수 없습니다</translation></message>
  <message><source>detect_lines</source><translation>선 검출</translation></message>
  <message><source>save_as</source><translation>다른 이름으로 저장...</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>confirm_delete</source><translation>%1을(를) 삭제하시겠습니까?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>표준 보기는 삭제할 수 없습니다</translation></message>
  <message><source>properties</source><translation>속성</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>원본 점군이 삭제되어 이 X-ray를 다시 계산할 수 없습니다.</translation></message>
  <message><source>calculating_xray</source><translation>2D 뷰 계산 중</translation></message>
  <message><source>cloud_xray_process</source><translation>%1 뷰 처리 중</translation></message>
  <message><source>layout</source><translation>배치도</translation></message>
  <message><source>section</source><translation>단면</translation></message>
  <message><source>detecting_lines</source><translation>선 검출 중</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>위</translation></message>
  <message><source>front</source><translation>앞</translation></message>
  <message><source>right</source><translation>오른쪽</translation></message>
  <message><source>views</source><translation>보기</translation></message>
</context>
</TS>
