<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>길이:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>레이어 목록:</translation></message>
  <message><source>layer_is_locked</source><translation>레이어가 잠겨 있습니다</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>더 보기</translation></message>
  <message><source>show_less</source><translation>간단히 보기</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>높이 지도</translation></message>
  <message><source>intensity</source><translation>반사 강도</translation></message>
  <message><source>gps_time</source><translation>스캔 시간</translation></message>
  <message><source>return_data</source><translation>반사 데이터</translation></message>
  <message><source>confidence</source><translation>신뢰도</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>높이 지도 범위</translation></message>
  <message><source>max_value</source><translation>최대:</translation></message>
  <message><source>min_value</source><translation>최소:</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>클릭하면 색상 맵이 전환됩니다. 오른쪽 클릭하면 메뉴에서 선택할 수 있습니다.</translation></message>
  <message><source>color_scheme</source><translation>색상 구성표</translation></message>
  <message><source>set_limits</source><translation>범위 설정</translation></message>
  <message><source>reset</source><translation>범위 초기화</translation></message>
  <message><source>rainbow</source><translation>무지개</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>회색조</translation></message>
  <message><source>distinct</source><translation>구분색</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>자세히 알아보기</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>작업 진행 중...</translation></message>
  <message><source>plese_wait</source><translation>처리 중입니다. 잠시 기다려 주십시오...</translation></message>
  <message><source>minimize</source><translation>최소화</translation></message>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>pause</source><translation>일시 중지</translation></message>
  <message><source>resume</source><translation>재개</translation></message>
  <message><source>stop</source><translation>중지</translation></message>
  <message><source>paused</source><translation>일시 중지됨</translation></message>
  <message><source>finished</source><translation>완료</translation></message>
  <message><source>failed</source><translation>실패</translation></message>
  <message><source>stopping</source><translation>중지 중</translation></message>
  <message><source>stopping_dots</source><translation>중지 중... CPU가 완전히 멈출 때까지 시간이 걸릴 수 있습니다.</translation></message>
  <message><source>stopped</source><translation>중지됨</translation></message>
  <message><source>stopped_notice</source><translation>작업이 중지되었습니다.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>작업이 중지되었습니다. 아무것도 변경되지 않았습니다.</translation></message>
  <message><source>stopped_kept</source><translation>작업이 중지되었습니다. 중지 전에 완료된 항목은 유지되었습니다: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>중지가 적용되기 전에 작업이 이미 끝났습니다. 결과는 유지되었습니다.</translation></message>
  <message><source>stop_confirm</source><translation>중지 확인</translation></message>
  <message><source>stop_confirm_text</source><translation>정말 중지하시겠습니까?</translation></message>
  <message><source>n_a</source><translation>알 수 없음</translation></message>
  <message><source>elapsed</source><translation>경과 시간: %1</translation></message>
  <message><source>remaining</source><translation>남은 시간: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>찾아보기...</translation></message>
  <message><source>choose_path</source><translation>경로 선택</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>선 색상 선택</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>지원되는 모든 형식</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik 프로젝트</translation></message>
  <message><source>avi_format</source><translation>Avi 동영상 형식</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik 카메라 캘리브레이션 형식</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM 장면 형식</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 형식</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA 형식</translation></message>
  <message><source>dsv_format</source><translation>구분 기호로 분리된 값 형식</translation></message>
  <message><source>dxf_format</source><translation>DXF 도면 교환 형식</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 형식</translation></message>
  <message><source>gcp_generic_format</source><translation>일반 GCP 구분 기호 분리 값 형식</translation></message>
  <message><source>geotiff_format</source><translation>지오레퍼런싱된 TIFF 이미지 형식</translation></message>
  <message><source>jpeg_format</source><translation>JPEG 이미지 형식</translation></message>
  <message><source>json_volume_format</source><translation>JSON 볼륨 형식</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>KMZ keyhole markup language 압축 파일</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII 형식</translation></message>
  <message><source>landxml_format</source><translation>LandXML consortium 형식</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR 형식</translation></message>
  <message><source>mov_format</source><translation>Mov 동영상 형식</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 동영상 형식</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ 형식</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik 카메라 경로</translation></message>
  <message><source>pdf_format</source><translation>PDF 형식</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon 형식</translation></message>
  <message><source>png_format</source><translation>PNG 이미지 형식</translation></message>
  <message><source>pointcloud_generic_format</source><translation>일반 점군 구분 기호 분리 값 형식</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy 단면 형식</translation></message>
  <message><source>proj_json_format</source><translation>PROJ 호환 JSON 형식</translation></message>
  <message><source>proj_string_format</source><translation>PROJ 문자열 형식</translation></message>
  <message><source>pts_format</source><translation>PTS 형식</translation></message>
  <message><source>shapefile_format</source><translation>ESRI shapefile 형식</translation></message>
  <message><source>stl_format</source><translation>STL stereolithography 형식</translation></message>
  <message><source>telemetry_generic_format</source><translation>일반 텔레메트리 구분 기호 분리 값 형식</translation></message>
  <message><source>tiff_format</source><translation>TIFF 이미지 형식</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII 형식</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik 볼륨 형식</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) 형식</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA 확장 LandXML 형식</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII 형식</translation></message>
  <message><source>zlas_format</source><translation>ESRI 최적화 LASer/LiDAR 형식</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>이미지 삼각측량 패널 표시</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>해당 없음</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>확인</translation></message>
  <message><source>Save</source><translation>저장</translation></message>
  <message><source>SaveAll</source><translation>모두 저장</translation></message>
  <message><source>Open</source><translation>열기</translation></message>
  <message><source>Yes</source><translation>예</translation></message>
  <message><source>YesToAll</source><translation>모두 예</translation></message>
  <message><source>No</source><translation>아니요</translation></message>
  <message><source>NoToAll</source><translation>모두 아니요</translation></message>
  <message><source>Abort</source><translation>중단</translation></message>
  <message><source>Retry</source><translation>다시 시도</translation></message>
  <message><source>Ignore</source><translation>무시</translation></message>
  <message><source>Close</source><translation>닫기</translation></message>
  <message><source>Cancel</source><translation>취소</translation></message>
  <message><source>Discard</source><translation>버리기</translation></message>
  <message><source>Help</source><translation>도움말</translation></message>
  <message><source>Apply</source><translation>적용</translation></message>
  <message><source>Reset</source><translation>초기화</translation></message>
  <message><source>RestoreDefaults</source><translation>기본값 복원</translation></message>
  <message><source>exception</source><translation>오류가 발생했습니다: %1</translation></message>
  <message><source>exception_unknown</source><translation>알 수 없는 오류가 발생했습니다</translation></message>
  <message><source>Busy, please wait...</source><translation>처리 중입니다. 잠시 기다려 주십시오...</translation></message>
  <message><source>file_name_with_quote</source><translation>파일 이름에는 " 문자를 사용할 수 없습니다. 이 문자 없이 이름을 입력하십시오.</translation></message>
  <message><source>folder_does_not_exist</source><translation>폴더 %1이(가) 없습니다. 있는 폴더를 선택하거나 먼저 만드십시오.</translation></message>
  <message><source>file_location</source><translation>파일 위치: %1</translation></message>
  <message><source>folder_location</source><translation>폴더 위치: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>오류</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>위</translation></message>
  <message><source>view_direction_front</source><translation>앞</translation></message>
  <message><source>view_direction_right</source><translation>오른쪽</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>알 수 없는 카메라 데이터: </translation></message>
  <message><source>unknown_camera_data</source><translation>알 수 없는 카메라 데이터</translation></message>
  <message><source>focal_length</source><translation>초점 거리</translation></message>
  <message><source>sensor_width</source><translation>센서 폭</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>인치</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>자동으로 추정</translation></message>
  <message><source>continue</source><translation>계속</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>허용되지 않음: %1. 이 필드는 %2에서 %3 사이의 숫자를 소수점 이하 최대 %4자리까지 받습니다.</translation></message>
  <message><source>refused_positive</source><translation>허용되지 않음: %1. 이 필드는 0보다 큰 숫자를 소수점 이하 최대 %2자리까지 받습니다.</translation></message>
  <message><source>refused_whole</source><translation>허용되지 않음: %1. 이 필드는 %2에서 %3 사이의 정수를 받습니다.</translation></message>
  <message><source>refused_unbounded</source><translation>허용되지 않음: %1. 이 필드는 소수점 이하 최대 %2자리의 숫자를 받습니다.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-단순화</translation></message>
  <message><source>reduced_name</source><translation>%1-축소</translation></message>
  <message><source>clip_name</source><translation>%1-자르기</translation></message>
  <message><source>clip_layer_name</source><translation>%1-자르기-%2</translation></message>
  <message><source>converted_name</source><translation>%1-변환</translation></message>
  <message><source>xray_name</source><translation>%1-X-ray-해상도%2</translation></message>
  <message><source>top_view_name</source><translation>%1_위</translation></message>
</context>
</TS>
