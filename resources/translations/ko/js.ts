<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>다음 경로에서 스크립트를 읽을 수 없습니다: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>%1번째 줄에서 처리되지 않은 예외: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1은(는) 건너뜁니다. -- 앞에는 프로젝트(.qvx 파일)만 오고, 스크립트 자체의 인수는 그 뒤에 옵니다</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>경고: %1에서 다각형을 가져오지 못했습니다: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>경고: 사진의 GPS가 장면을 잘못 배치합니다: 평면 RMS %1 m, 높이 %2 m만큼 벗어납니다. 측량에는 지상기준점을 사용하십시오.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>경고: 사진의 GPS가 장면을 잘못 배치합니다: 평면 RMS %1 m, 높이 %2 m만큼 벗어납니다. 카메라를 지나는 평면이 %3도 기울어져 있습니다. 측량에는 지상기준점을 사용하십시오.</translation></message>
  <message><source>prior_data_misaligned</source><translation>경고: 텔레메트리와 지상기준 데이터가 어긋난 것 같습니다. 모든 데이터를 올바르게 가져왔는지 확인하십시오.</translation></message>
  <message><source>gcp_warning</source><translation>경고: %1</translation></message>
  <message><source>gcp_column_name</source><translation>이름</translation></message>
  <message><source>gcp_column_east</source><translation>동</translation></message>
  <message><source>gcp_column_north</source><translation>북</translation></message>
  <message><source>gcp_column_west</source><translation>서</translation></message>
  <message><source>gcp_column_south</source><translation>남</translation></message>
  <message><source>gcp_column_height</source><translation>높이</translation></message>
  <message><source>gcp_column_accuracy</source><translation>정확도</translation></message>
  <message><source>gcp_column_unused</source><translation>사용 안 함</translation></message>
  <message><source>gcp_list_missing_field</source><translation>필드 %1(%2)이 없습니다</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>필드 %1(%2)의 “%3”은(는) 숫자가 아닙니다</translation></message>
  <message><source>gcp_list_empty_field</source><translation>필드 %1(%2)이 비어 있습니다</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>필드 %1(%2)의 “%3”은(는) 사용할 수 없습니다</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>좌표가 좌표계의 범위를 벗어납니다</translation></message>
  <message><source>gcp_list_unusable</source><translation>사용할 수 없습니다</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>%2의 %1행을 읽지 못했습니다: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>그 밖에 읽지 못한 행: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>지상기준점 파일 “%1”을(를) 읽는 중 오류</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: UTF-8 텍스트가 아닌 행: %2. 인터페이스 언어의 코드 페이지 %3(으)로 읽었습니다.</translation></message>
  <message><source>marks_field_count</source><translation>이름;이미지;x;y;사용 다섯 필드가 없습니다: “%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>이름이 %1인 지상기준점이 없습니다</translation></message>
  <message><source>marks_unknown_photograph</source><translation>이름이 %1인 사진이 없습니다</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>%1의 마크가 %5에서 %4행 %3의 마크와 %2 떨어져 있습니다. 둘 다 유지합니다</translation></message>
  <message><source>marks_repeated</source><translation>%2에서 %1을(를) 다시 표시합니다(%3행 대신)</translation></message>
  <message><source>marks_bad_number</source><translation>픽셀 좌표가 소수점이 있는 숫자가 아닙니다</translation></message>
  <message><source>marks_line_doubtful</source><translation>%2의 %1행이 의심스럽습니다: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>%2의 %1행을 사용하지 않았습니다: %3</translation></message>
  <message><source>marks_more_lines</source><translation>그 밖에 사용하지 않았거나 의심스러운 행: %1</translation></message>
  <message><source>marks_load_error</source><translation>파일에서 지상기준점의 이미지 위치를 불러오지 못했습니다</translation></message>
  <message><source>gcp_residuals_heading</source><translation>지상기준점 잔차, 측량값 빼기 조정값, 나쁜 순(목록에 없는 곳의 정확도 %1):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>지상기준점 잔차, 측량값 빼기 조정값, 나쁜 순:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), 정확도 %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1(검증점): %2 (%3), 정확도 %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: 마크로 위치를 정할 수 없어 사용하지 않습니다</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1(검증점): 마크로 위치를 정할 수 없습니다</translation></message>
  <message><source>mark_residuals_heading</source><translation>마크 잔차, 각 마크에서 그 사진이 조정된 점을 보여 주는 곳까지, 나쁜 순:</translation></message>
  <message><source>mark_residual</source><translation>%2의 %1: %3</translation></message>
</context>
</TS>
