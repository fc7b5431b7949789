<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>좌표계</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>오류가 발생했습니다</translation></message>
  <message><source>starting_app</source><translation>Tollvik 시작 중</translation></message>
  <message><source>epsg_database_invalid</source><translation>프로그램에 포함된 좌표계 데이터베이스를 읽을 수 없습니다. 프로그램을 다시 설치하십시오</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1은(는) 프로젝트의 다른 데이터에서 %2 km 떨어져 있으며 다른 좌표계일 수 있습니다. "%3"은(는) 객체가 가장 많은 부분을 보여 주고, 객체 메뉴의 "%4"은(는) %1을(를) 보여 줍니다.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1은(는) 프로젝트의 다른 데이터에서 %2 km 떨어져 있으며 다른 좌표계일 수 있습니다. 정사영상 보기는 정사영상이 가장 많은 부분을 보여 줍니다. %1을(를) 보려면 다른 정사영상을 숨기십시오.</translation></message>
  <message><source>report_written</source><translation>보고서를 %1에 저장했습니다</translation></message>
  <message><source>generate_report_tip</source><translation>현재 프로젝트의 PDF 보고서를 생성합니다.</translation></message>
  <message><source>load_external_images_tip</source><translation>360도 구면 이미지 등 외부 이미지 불러오기</translation></message>
  <message><source>show_images</source><translation>사진</translation></message>
  <message><source>show_maps</source><translation>지도</translation></message>
  <message><source>show_telemetry</source><translation>텔레메트리</translation></message>
  <message><source>show_sparse_cloud</source><translation>표정된 카메라 및 희소 점군</translation></message>
  <message><source>telemetry_select</source><translation>이미지 선택</translation></message>
  <message><source>telemetry_deselect</source><translation>이미지 선택 해제</translation></message>
  <message><source>telemetry_toggle_text</source><translation>이미지 이름 표시</translation></message>
  <message><source>sparse_cloud_select</source><translation>카메라 선택</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>카메라 선택 해제</translation></message>
  <message><source>sparse_cloud_convert</source><translation>점군으로 변환</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>카메라 이름 표시</translation></message>
  <message><source>orientate_with_telemetry</source><translation>텔레메트리로 지오레퍼런싱</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>방향이 정해진 사진에 텔레메트리 위치가 없어 장면이 로컬 좌표에 남습니다. 이미지 &gt; 텔레메트리에서 위치를 가져오거나 지상 기준점으로 지오레퍼런싱하십시오.</translation></message>
  <message><source>georeferencing_menu</source><translation>지오레퍼런싱</translation></message>
  <message><source>import_gcps</source><translation>지상기준점 가져오기</translation></message>
  <message><source>orientate_with_gcp</source><translation>GCP로 지오레퍼런싱</translation></message>
  <message><source>about</source><translation>정보</translation></message>
  <message><source>about_app</source><translation>%1 정보</translation></message>
  <message><source>about_version</source><translation>버전</translation></message>
  <message><source>automatic_registration</source><translation>자동 정합...</translation></message>
  <message><source>axes</source><translation>축</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>단면 계산...</translation></message>
  <message><source>calculate_xray</source><translation>X-ray 계산</translation></message>
  <message><source>command_line_not_opened</source><translation>열리지 않음: %1. 명령줄에서는 Tollvik 프로젝트(*.qvx)만 열립니다. 포인트 클라우드나 다른 파일을 프로젝트에 추가하려면 창으로 끌어 놓거나 메뉴에서 가져오십시오.</translation></message>
  <message><source>calculate_xray_tip</source><translation>점군의 위, 앞, 오른쪽 X-ray 뷰 계산</translation></message>
  <message><source>check_for_updates</source><translation>업데이트 확인...</translation></message>
  <message><source>checking_for_update</source><translation>업데이트 확인 중 ...</translation></message>
  <message><source>classify</source><translation>분류...</translation></message>
  <message><source>cloud_xray</source><translation>X-ray...</translation></message>
  <message><source>contour_lines_tab</source><translation>등고선</translation></message>
  <message><source>create_new_project_tip</source><translation>새 프로젝트 만들기</translation></message>
  <message><source>exit</source><translation>종료</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>export_cameras</source><translation>카메라 파라미터 내보내기</translation></message>
  <message><source>export_cameras_failed</source><translation>카메라 파라미터를 %1에 쓸 수 없습니다.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1은(는) 표(.csv, .dsv)도 장면 파일(.json, .bin)도 아닙니다.</translation></message>
  <message><source>export_crs_wkt</source><translation>좌표계를 WKT로 내보내기...</translation></message>
  <message><source>export_undistorted_images</source><translation>왜곡 보정 이미지 내보내기</translation></message>
  <message><source>exporting_cameras</source><translation>카메라 파라미터 내보내는 중</translation></message>
  <message><source>exporting_geom</source><translation>지오메트리 데이터 내보내는 중</translation></message>
  <message><source>exporting_undistorted_images</source><translation>왜곡 보정 이미지 내보내는 중</translation></message>
  <message><source>files_not_loaded</source><translation>불러오지 못해 제외된 파일: %2개 중 %1개</translation></message>
  <message><source>generate_measurements_report</source><translation>측정 보고서 생성 ...</translation></message>
  <message><source>generate_points</source><translation>CAD 점 생성...</translation></message>
  <message><source>generate_report</source><translation>보고서 생성 ...</translation></message>
  <message><source>generating_general_report</source><translation>보고서 생성 중</translation></message>
  <message><source>generating_measurements_report</source><translation>측정 보고서 생성 중</translation></message>
  <message><source>help</source><translation>도움말</translation></message>
  <message><source>import</source><translation>가져오기</translation></message>
  <message><source>importing_geom</source><translation>지오메트리 데이터 가져오는 중</translation></message>
  <message><source>load_ardentis_project</source><translation>Tollvik 프로젝트 불러오기</translation></message>
  <message><source>load_dof</source><translation>정사영상 불러오기</translation></message>
  <message><source>load_external_images</source><translation>외부 이미지 불러오기</translation></message>
  <message><source>load_geometry_data</source><translation>CAD 불러오기</translation></message>
  <message><source>load_mesh</source><translation>메시 불러오기</translation></message>
  <message><source>load_point_cloud</source><translation>점군 불러오기</translation></message>
  <message><source>load_volume</source><translation>볼륨 불러오기</translation></message>
  <message><source>loading_ardentis_project</source><translation>Tollvik 프로젝트 불러오는 중</translation></message>
  <message><source>loading_dof</source><translation>정사영상 파일 불러오는 중</translation></message>
  <message><source>loading_image_metadata</source><translation>이미지에서 메타데이터 불러오는 중</translation></message>
  <message><source>loading_images</source><translation>이미지 불러오는 중</translation></message>
  <message><source>loading_meshes</source><translation>메시 불러오는 중</translation></message>
  <message><source>loading_point_clouds</source><translation>점군 불러오는 중</translation></message>
  <message><source>loading_volume</source><translation>볼륨 불러오는 중</translation></message>
  <message><source>manual_registration</source><translation>수동 정합...</translation></message>
  <message><source>merge_point_clouds</source><translation>표시된 점군 병합</translation></message>
  <message><source>meshes_tab</source><translation>메시</translation></message>
  <message><source>missing_images_select_folder</source><translation>폴더 선택</translation></message>
  <message><source>new_project</source><translation>새 프로젝트</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 이상이 필요합니다. 그래픽 카드 드라이버를 업데이트하고 애플리케이션을 다시 시작하십시오.</translation></message>
  <message><source>no_version_update_message</source><translation>축하합니다. 최신 버전을 사용하고 있습니다.</translation></message>
  <message><source>no_version_update_title</source><translation>버전 업데이트</translation></message>
  <message><source>online_tutorials</source><translation>온라인 튜토리얼</translation></message>
  <message><source>open</source><translation>열기</translation></message>
  <message><source>open_existing_file_tip</source><translation>기존 파일 열기</translation></message>
  <message><source>options</source><translation>옵션</translation></message>
  <message><source>orthophotos_tab</source><translation>정사영상</translation></message>
  <message><source>point_clouds_menu</source><translation>점군</translation></message>
  <message><source>point_clouds_tab</source><translation>점군</translation></message>
  <message><source>processing</source><translation>처리</translation></message>
  <message><source>profiles_tab</source><translation>단면</translation></message>
  <message><source>project</source><translation>프로젝트</translation></message>
  <message><source>project_crs</source><translation>좌표계...</translation></message>
  <message><source>ready</source><translation>준비</translation></message>
  <message><source>recent_projects</source><translation>최근 프로젝트</translation></message>
  <message><source>reduce_point_cloud</source><translation>점군 축소...</translation></message>
  <message><source>save</source><translation>저장</translation></message>
  <message><source>save_as</source><translation>다른 이름으로 저장...</translation></message>
  <message><source>save_changes</source><translation>%1의 변경 내용을 저장하시겠습니까?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>이 창에서 %1을(를) 열거나 저장한 뒤에 다른 프로그램이나 창이 이 파일을 바꾸었습니다. 이 창에 없는 작업이 들어 있을 수 있습니다. 이 창의 프로젝트로 바꾸시겠습니까? 아니요를 선택하면 이 창의 프로젝트를 다른 이름으로 저장하고 둘 다 유지합니다.</translation></message>
  <message><source>keep_results_without_folder</source><translation>이 파일들은 프로젝트에 폴더가 생기기 전에 만들어졌으며, 종료할 때 삭제되는 프로그램의 임시 폴더에 있습니다: %1. 선택한 폴더에 보관하시겠습니까?</translation></message>
  <message><source>keep_results_folder</source><translation>파일을 보관할 위치</translation></message>
  <message><source>results_not_kept</source><translation>이 파일들을 %1(으)로 옮기지 못했으며 아직 프로그램의 임시 폴더에 있습니다: %2</translation></message>
  <message><source>newer_autosave</source><translation>자동 저장 %1(%2에 기록됨)이 프로젝트 %3(%4에 저장됨)보다 최신입니다. 저장되지 않은 작업이 들어 있을 수 있습니다. 대신 자동 저장을 여시겠습니까? 저장하기 전까지 두 파일 모두 바뀌지 않습니다.</translation></message>
  <message><source>save_dof_as</source><translation>정사영상을 다른 이름으로 저장...</translation></message>
  <message><source>save_geom_as</source><translation>CAD를 다른 이름으로 저장...</translation></message>
  <message><source>save_mesh_as</source><translation>메시를 다른 이름으로 저장...</translation></message>
  <message><source>save_point_clouds_as</source><translation>점군을 다른 이름으로 저장...</translation></message>
  <message><source>save_project_as</source><translation>Tollvik 프로젝트를 다른 이름으로 저장...</translation></message>
  <message><source>save_project_as_tip</source><translation>프로젝트를 다른 이름으로 저장...</translation></message>
  <message><source>save_project_tip</source><translation>프로젝트 저장</translation></message>
  <message><source>save_several_dofs</source><translation>여러 정사영상을 저장할 수 없습니다. 저장할 하나만 표시하십시오.</translation></message>
  <message><source>save_several_meshes</source><translation>여러 메시를 저장할 수 없습니다. 메시 탭에서 저장할 메시를 강조 표시하거나 그것만 표시하십시오.</translation></message>
  <message><source>save_several_point_clouds</source><translation>여러 점군을 저장할 수 없습니다. 저장할 하나만 표시하십시오.</translation></message>
  <message><source>save_several_volumes</source><translation>여러 볼륨을 저장할 수 없습니다. 저장할 하나만 표시하십시오.</translation></message>
  <message><source>save_volume_as</source><translation>볼륨을 다른 이름으로 저장...</translation></message>
  <message><source>saving_dof</source><translation>정사영상 저장 중</translation></message>
  <message><source>saving_mesh</source><translation>메시 저장 중</translation></message>
  <message><source>saving_point_cloud</source><translation>점군 저장 중</translation></message>
  <message><source>saving_project</source><translation>프로젝트 저장 중</translation></message>
  <message><source>saving_volume</source><translation>볼륨 저장 중</translation></message>
  <message><source>select_by_color</source><translation>색상으로 점 선택...</translation></message>
  <message><source>settings</source><translation>애플리케이션 설정</translation></message>
  <message><source>triangulate_mesh</source><translation>CAD 데이터로 메시 삼각분할</translation></message>
  <message><source>triangulation_popup_notice</source><translation>선택한 레이어의 점이 삼각분할의 꼭짓점으로 사용됩니다.</translation></message>
  <message><source>triangulation_popup_title</source><translation>메시 삼각분할</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>왜곡 보정 이미지가 원본 사진을 덮어쓰게 됩니다. 다른 폴더나 접두사를 선택하십시오.</translation></message>
  <message><source>uom</source><translation>단위</translation></message>
  <message><source>upload_to_cloud</source><translation>클라우드에 업로드 ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>클라우드에 업로드 중</translation></message>
  <message><source>user_manual</source><translation>사용자 설명서</translation></message>
  <message><source>volumes_tab</source><translation>볼륨</translation></message>
  <message><source>xrays_tab</source><translation>X-ray</translation></message>
  <message><source>batch_process_orientation</source><translation>표정 실행 중</translation></message>
  <message><source>batch_processing</source><translation>일괄 처리</translation></message>
  <message><source>batch_processing_tip</source><translation>다단계 일괄 처리 루틴 실행</translation></message>
  <message><source>calculate_new_dof</source><translation>새로 계산 (수직 투영)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>새로 계산 (사용자 정의 평면)</translation></message>
  <message><source>calculate_new_dsm</source><translation>새 정규 격자 메시 계산 (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>선택한 점군에서 새 정규 격자 메시를 계산합니다.</translation></message>
  <message><source>calculate_new_mesh</source><translation>새 전체 3D 메시 계산</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>선택한 점군에서 새 전체 3D 메시를 계산합니다.</translation></message>
  <message><source>calculating_dof</source><translation>정사영상 계산 중</translation></message>
  <message><source>calculating_dsm</source><translation>정규 격자 메시 계산 중</translation></message>
  <message><source>calculating_mesh</source><translation>전체 3D 메시 계산 중</translation></message>
  <message><source>dof</source><translation>정사영상</translation></message>
  <message><source>images</source><translation>이미지</translation></message>
  <message><source>load_gcp_observations</source><translation>지상기준점 관측값 불러오기</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>%1에서 지상기준점 관측값을 읽을 수 없습니다. 관측값은 그대로 유지됩니다.</translation></message>
  <message><source>telemetry</source><translation>텔레메트리</translation></message>
  <message><source>extract_images_from_video</source><translation>동영상에서 이미지 추출</translation></message>
  <message><source>extracting_images</source><translation>동영상에서 이미지 추출 중</translation></message>
  <message><source>reload_images_dialog_title</source><translation>동영상에서 이미지 추출</translation></message>
  <message><source>reload_images_text</source><translation>추출한 이미지를 불러오시겠습니까? 현재 이미지가 대체됩니다.</translation></message>
  <message><source>load_gcps</source><translation>지상기준점 불러오기</translation></message>
  <message><source>load_images</source><translation>이미지 불러오기</translation></message>
  <message><source>load_images_tip</source><translation>점군을 계산할 사진 불러오기</translation></message>
  <message><source>mesh</source><translation>메시</translation></message>
  <message><source>no_image_sees_dsm</source><translation>사용 가능한 표정된 사진 중 표면 모델을 보는 사진이 없습니다</translation></message>
  <message><source>open_camera_parameters</source><translation>카메라 파라미터</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>카메라 파라미터 목록 열기</translation></message>
  <message><source>result_copy_failed</source><translation>'%1'이(가) 프로젝트에 추가되었지만 결과 폴더에 사본을 쓸 수 없습니다</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>메시에 텍스처가 없습니다</translation></message>
  <message><source>orthoplane_box_missing</source><translation>정사영상을 계산하지 않았습니다: 평면의 상자가 더 이상 3D 보기에 없습니다. “새로 계산 (사용자 정의 평면)”을 다시 선택하십시오.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>파일이 존재하지 않습니다</translation></message>
  <message><source>new_project</source><translation>새 프로젝트</translation></message>
  <message><source>new_project_description</source><translation>이미지를 불러와 새 프로젝트 시작</translation></message>
  <message><source>open_file_location</source><translation>파일 위치 열기</translation></message>
  <message><source>open_project</source><translation>프로젝트 열기</translation></message>
  <message><source>open_project_description</source><translation>기존 프로젝트를 찾아보거나 아래 목록에서 선택하십시오</translation></message>
  <message><source>recent_projects</source><translation>최근 프로젝트</translation></message>
  <message><source>remove_from_list</source><translation>목록에서 제거</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>원형</translation></message>
  <message><source>error</source><translation>오차</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>투영 %n개</numerusform></translation></message>
  <message><source>gcp_text</source><translation>지상기준점</translation></message>
  <message><source>other</source><translation>수동</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>체커보드</translation></message>
  <message><source>type</source><translation>타깃 유형</translation></message>
  <message><source>validation_text</source><translation>검증점</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>error_tip</source><translation>점의 경우: 측량 위치에서 사진이 측정한 위치를 뺀 값. 마크의 경우: 그 사진이 측량점을 보여 주는 위치까지의 거리(픽셀). 지오레퍼런싱 요약은 마크에서 조정된 점까지를 잽니다.</translation></message>
  <message><source>mark_error_tip</source><translation>이 마크에서 그 사진이 측량점을 보여 주는 위치까지의 거리(픽셀)</translation></message>
  <message><source>needs_second_photograph</source><translation>두 번째 사진이 필요함</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>%1에만 표시됨: 점을 사용하려면 두 사진에 마크가 필요합니다</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>오차</translation></message>
  <message><source>error_3d</source><translation>3D 오차</translation></message>
  <message><source>error_angle</source><translation>각도 오차</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>이미지 이름</translation></message>
  <message><source>motion</source><translation>모션</translation></message>
  <message><source>projections</source><translation>투영</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>조밀 재구성 실행 중</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>사진 %1장의 GPS로 배치됨; 평면 편차 RMS %2 (최대 %3), 높이 편차 RMS %4 (최대 %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>번들 조정</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>continue</source><translation>계속</translation></message>
  <message><source>dense_reconstruction</source><translation>조밀 재구성</translation></message>
  <message><source>disable_selected</source><translation>선택 항목 비활성화</translation></message>
  <message><source>enable_selected</source><translation>선택 항목 활성화</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>이미지 %Ln개</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>텔레메트리 가져오기</translation></message>
  <message><source>list_of_gcps</source><translation>지상기준 타깃 목록:</translation></message>
  <message><source>list_of_images</source><translation>이미지 목록:</translation></message>
  <message><source>load_images</source><translation>이미지 불러오기</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>open_camera_parameters</source><translation>카메라 파라미터</translation></message>
  <message><source>orientate</source><translation>표정</translation></message>
  <message><source>orientate_with_gcp</source><translation>GCP 데이터로 표정</translation></message>
  <message><source>orientate_with_telemetry</source><translation>텔레메트리 데이터로 표정</translation></message>
  <message><source>rebundle_warning_text</source><translation>번들 조정을 다시 실행하시겠습니까? 시간이 걸릴 수 있습니다.</translation></message>
  <message><source>rebundle_warning_title</source><translation>번들 조정 다시 실행</translation></message>
  <message><source>reconstruction</source><translation>재구성</translation></message>
  <message><source>registered</source><translation>정합됨:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>재투영 오차:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>표정 초기화</translation></message>
  <message><source>running_bundle_adjustment</source><translation>번들 조정</translation></message>
  <message><source>running_reconstruction</source><translation>재구성</translation></message>
  <message><source>selected</source><translation>선택됨:</translation></message>
  <message><source>total</source><translation>전체:</translation></message>
  <message><source>poor_placement_title</source><translation>잘못 배치된 장면</translation></message>
  <message><source>poor_placement_residuals</source><translation>사진의 GPS가 장면을 잘못 배치합니다: 평면 RMS %1, 높이 %2만큼 벗어납니다.</translation></message>
  <message><source>poor_placement_tilt</source><translation>카메라를 지나는 평면이 %1도 기울어져 있습니다.</translation></message>
  <message><source>poor_placement_advice</source><translation>그 안에서 잰 거리, 높이, 부피가 틀릴 수 있습니다. 지상기준점으로 측량하십시오.</translation></message>
</context>
</TS>
