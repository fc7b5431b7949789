<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>전체</translation></message>
  <message><source>all_tooltip</source><translation>전체: 모든 이미지 쌍 매칭</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>feature_detection</source><translation>특징점 검출</translation></message>
  <message><source>feature_extraction_mode</source><translation>특징점 검출 수준:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>최고</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>높음</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>보통</translation></message>
  <message><source>generic_pair</source><translation>일반</translation></message>
  <message><source>generic_pair_tooltip</source><translation>일반: 유사한 이미지만 매칭</translation></message>
  <message><source>max_cpu_workers</source><translation>최대 CPU 작업자 수:</translation></message>
  <message><source>max_detected_features</source><translation>최대 검출 특징점 수:</translation></message>
  <message><source>mode</source><translation>모드</translation></message>
  <message><source>mode_global</source><translation>전역</translation></message>
  <message><source>mode_global_note</source><translation>더 빠름 - 대규모 데이터셋에 적합</translation></message>
  <message><source>mode_hybrid</source><translation>하이브리드</translation></message>
  <message><source>mode_hybrid_note</source><translation>전역 + 증분 모드</translation></message>
  <message><source>mode_incremental</source><translation>증분</translation></message>
  <message><source>mode_incremental_note</source><translation>더 느림 - 소규모 데이터셋에 적합</translation></message>
  <message><source>neighbours</source><translation>인접 이미지:</translation></message>
  <message><source>neighbours_tooltip</source><translation>매칭할 연속 이미지 수입니다.</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>orientate_with_telemetry</source><translation>텔레메트리 데이터 사용:</translation></message>
  <message><source>orientation</source><translation>표정</translation></message>
  <message><source>orientation_auto</source><translation>자동</translation></message>
  <message><source>orientation_no</source><translation>아니요</translation></message>
  <message><source>orientation_yes</source><translation>예</translation></message>
  <message><source>pair_selection</source><translation>쌍 선택</translation></message>
  <message><source>pair_selection_mode</source><translation>모드:</translation></message>
  <message><source>sequential_pair</source><translation>순차</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>순차: 연속된 이미지만 매칭</translation></message>
  <message><source>telemetry_pair</source><translation>텔레메트리</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>텔레메트리: 이미지 매칭에 텔레메트리 사용</translation></message>
  <message><source>title</source><translation>번들 조정</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>카메라</translation></message>
  <message><source>cameras</source><translation>카메라</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>초점 거리</translation></message>
  <message><source>global_shutter</source><translation>글로벌 셔터</translation></message>
  <message><source>initial</source><translation>초기값</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>렌즈</translation></message>
  <message><source>load</source><translation>카메라 파라미터 불러오기</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>이 파일은 현재 카메라와 호환되지 않습니다. 제조사, 모델, 초점 거리, 렌즈가 같은 파일만 호환됩니다.</translation></message>
  <message><source>load_failed_message</source><translation>카메라 파라미터를 불러오는 중 오류가 발생했습니다.</translation></message>
  <message><source>load_failed_title</source><translation>카메라 파라미터 불러오기 오류</translation></message>
  <message><source>load_title</source><translation>카메라 파라미터 불러오기</translation></message>
  <message><source>locked</source><translation>고정</translation></message>
  <message><source>no_data</source><translation>데이터 없음</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>optimized</source><translation>최적화됨</translation></message>
  <message><source>parameters</source><translation>파라미터</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>해상도</translation></message>
  <message><source>rolling_shutter</source><translation>롤링 셔터</translation></message>
  <message><source>save</source><translation>카메라 파라미터 저장</translation></message>
  <message><source>save_title</source><translation>카메라 파라미터 저장</translation></message>
  <message><source>shutter_type</source><translation>카메라 셔터 유형</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>카메라 파라미터</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>number_nearest_neighbours</source><translation>최근접 이웃 수:</translation></message>
  <message><source>simp_cloud_size</source><translation>단순화된 점군의 상대 크기:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>텍스처 계산:</translation></message>
  <message><source>max_triangles</source><translation>최대 삼각형 수:</translation></message>
  <message><source>simplification_factor</source><translation>메시 축소 비율:</translation></message>
  <message><source>texture_resolution</source><translation>텍스처 해상도:</translation></message>
  <message><source>texture_resolution_full</source><translation>전체</translation></message>
  <message><source>texture_resolution_half</source><translation>1/2</translation></message>
  <message><source>texture_resolution_quarter</source><translation>1/4</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>이 메시지를 다시 표시하지 않음</translation></message>
  <message><source>download_drivers</source><translation>드라이버 다운로드</translation></message>
  <message><source>text</source><translation>시스템에 설치된 그래픽 드라이버 버전은 애플리케이션에 필요한 CUDA 런타임 버전 %1을(를) 지원하지 않습니다. 이 비호환성으로 인해 데이터 처리 중 오류가 발생할 수 있습니다. 최신 드라이버를 다운로드하여 설치하려면 그래픽 카드 제조사의 웹사이트를 방문하거나 지원 문서를 참조하십시오.</translation></message>
  <message><source>title</source><translation>그래픽 드라이버 버전 부족</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>level_extreme</source><translation>최고</translation></message>
  <message><source>level_high</source><translation>높음</translation></message>
  <message><source>level_low</source><translation>낮음</translation></message>
  <message><source>level_medium</source><translation>중간</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>reconstruction_level</source><translation>재구성 수준:</translation></message>
  <message><source>title</source><translation>조밀 재구성</translation></message>
  <message><source>use_gpu</source><translation>그래픽 카드 사용 (NVIDIA 전용)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>전체</translation></message>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>셀</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>정규 격자 메시 계산</translation></message>
  <message><source>grid_cell_size</source><translation>격자 셀 크기:</translation></message>
  <message><source>hole_filling_mode</source><translation>구멍 채우기 모드:</translation></message>
  <message><source>none</source><translation>없음</translation></message>
  <message><source>optimized</source><translation>최적화</translation></message>
  <message><source>point_cloud</source><translation>점군에서:</translation></message>
  <message><source>point_cloud_classes</source><translation>점 클래스:</translation></message>
  <message><source>smoothing_size</source><translation>평활화 크기:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2D 면적을 계산할 수 없습니다</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>파일 옵션</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>load_point_cloud</source><translation>점군 옵션</translation></message>
  <message><source>load_geometry_data</source><translation>CAD 옵션</translation></message>
  <message><source>save_dof</source><translation>정사영상 옵션</translation></message>
  <message><source>save_mesh</source><translation>메시 옵션</translation></message>
  <message><source>save_point_cloud</source><translation>점군 옵션</translation></message>
  <message><source>save_geometry_data</source><translation>CAD 옵션</translation></message>
  <message><source>las_version</source><translation>LAS 버전</translation></message>
  <message><source>las_point_format</source><translation>점 형식</translation></message>
  <message><source>las_point_format_automatic</source><translation>자동 (2, GPS 시간이 있으면 3, 31보다 큰 클래스가 있으면 1.4의 6 또는 7)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>자동 (2, GPS 시간이 있으면 3, 31보다 큰 클래스는 0으로 기록)</translation></message>
  <message><source>las_point_format_0</source><translation>0: 위치, 반사 강도, 클래스</translation></message>
  <message><source>las_point_format_1</source><translation>1: 0과 같음, GPS 시간 포함</translation></message>
  <message><source>las_point_format_2</source><translation>2: 0과 같음, 색상 포함</translation></message>
  <message><source>las_point_format_3</source><translation>3: 0과 같음, GPS 시간 및 색상 포함</translation></message>
  <message><source>las_point_format_6</source><translation>6: 확장, GPS 시간 포함</translation></message>
  <message><source>las_point_format_7</source><translation>7: 확장, GPS 시간 및 색상 포함</translation></message>
  <message><source>las_point_format_8</source><translation>8: 확장, GPS 시간, 색상 및 근적외선 포함</translation></message>
  <message><source>binary</source><translation>바이너리</translation></message>
  <message><source>global_coordinates</source><translation>전체 좌표 (double)</translation></message>
  <message><source>colors</source><translation>색상</translation></message>
  <message><source>normals</source><translation>법선</translation></message>
  <message><source>separator</source><translation>구분 기호</translation></message>
  <message><source>decimals</source><translation>소수 자릿수</translation></message>
  <message><source>point_name</source><translation>점 번호</translation></message>
  <message><source>texture</source><translation>텍스처</translation></message>
  <message><source>point_code</source><translation>점 코드</translation></message>
  <message><source>tessellate</source><translation>선을 지면에 입히기</translation></message>
  <message><source>pixel_width</source><translation>픽셀 크기</translation></message>
  <message><source>split</source><translation>여러 부분으로 분할</translation></message>
  <message><source>max_tile_size</source><translation>최대 부분 크기 [px]</translation></message>
  <message><source>companion</source><translation>지오레퍼런싱</translation></message>
  <message><source>background</source><translation>배경</translation></message>
  <message><source>layers</source><translation>레이어</translation></message>
  <message><source>separator_space</source><translation>공백</translation></message>
  <message><source>separator_comma</source><translation>쉼표 [,]</translation></message>
  <message><source>separator_semicolon</source><translation>세미콜론 [;]</translation></message>
  <message><source>separator_tab</source><translation>탭</translation></message>
  <message><source>companion_none</source><translation>없음</translation></message>
  <message><source>companion_world_file</source><translation>월드 파일</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF 프레임</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF 태그</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>calculation_level</source><translation>계산 수준:</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>from_images</source><translation>이미지에서</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>먼저 이미지를 가져와 번들 조정을 실행하십시오</translation></message>
  <message><source>level_extreme</source><translation>최고</translation></message>
  <message><source>level_high</source><translation>높음</translation></message>
  <message><source>level_low</source><translation>낮음</translation></message>
  <message><source>level_medium</source><translation>중간</translation></message>
  <message><source>mesh_calculation</source><translation>메시 계산</translation></message>
  <message><source>normals_calculation</source><translation>법선 계산</translation></message>
  <message><source>point_cloud_classes</source><translation>점 클래스:</translation></message>
  <message><source>point_clouds</source><translation>점군:</translation></message>
  <message><source>source</source><translation>소스:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>max_triangles</source><translation>최대 삼각형 수:</translation></message>
  <message><source>mesh</source><translation>메시:</translation></message>
  <message><source>simplify</source><translation>단순화</translation></message>
  <message><source>title</source><translation>메시 단순화</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>mesh</source><translation>메시:</translation></message>
  <message><source>title</source><translation>메시 텍스처 계산</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>mesh</source><translation>메시:</translation></message>
  <message><source>points_density</source><translation>점 밀도:</translation></message>
  <message><source>suffix</source><translation>점/%1</translation></message>
  <message><source>title</source><translation>메시를 점군으로 변환</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>지상기준점:</translation></message>
  <message><source>import_gcp_data</source><translation>GCP 데이터 가져오기</translation></message>
  <message><source>note_ardentis_targets</source><translation>참고: 지상기준점을 이용한 표정은 Tollvik 호환 타깃에서만 작동합니다</translation></message>
  <message><source>orientation_info</source><translation>표정 정보:</translation></message>
  <message><source>telemetry_images</source><translation>텔레메트리가 있는 이미지:</translation></message>
  <message><source>validation_points</source><translation>검증점:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>desired_resolution</source><translation>목표 해상도:</translation></message>
  <message><source>dof_calculation</source><translation>수치 정사영상 계산</translation></message>
  <message><source>dof_size</source><translation>정사영상 크기:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>오류: 정사영상을 계산할 수 없습니다. 메시 또는 점군을 계산한 후 다시 시도하십시오.</translation></message>
  <message><source>error_no_texture</source><translation>오류: 트루 정사영상을 계산할 수 없습니다. 메시에 텍스처가 없습니다.</translation></message>
  <message><source>error_not_oriented</source><translation>오류: 정사영상을 계산할 수 없습니다. 프로젝트를 표정한 후 다시 시도하십시오.</translation></message>
  <message><source>mesh</source><translation>메시:</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>point_cloud</source><translation>점군:</translation></message>
  <message><source>source</source><translation>소스:</translation></message>
  <message><source>traditional_orthophoto</source><translation>일반 정사영상</translation></message>
  <message><source>true_orthophoto</source><translation>트루 정사영상</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>입력한 해상도 %1은(는) 이 소스에 맞지 않습니다(%2 ~ %3). 지금은 %4입니다.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>특징점 검출 수준:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>높음</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>보통</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>울트라</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>최대 CPU 작업자 수:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>최대 검출 특징점 수:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>번들 조정</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>general_autosave</source><translation>자동 저장 허용:</translation></message>
  <message><source>general_decimal_places</source><translation>소수 자릿수</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>언어:</translation></message>
  <message><source>general_tab</source><translation>일반</translation></message>
  <message><source>general_units</source><translation>단위:</translation></message>
  <message><source>general_units_foot_intl</source><translation>국제 피트</translation></message>
  <message><source>general_units_foot_other</source><translation>기타</translation></message>
  <message><source>general_units_foot_us</source><translation>US 측량 피트</translation></message>
  <message><source>general_units_imperial</source><translation>야드파운드법</translation></message>
  <message><source>general_units_meter</source><translation>미터</translation></message>
  <message><source>general_units_metric</source><translation>미터법</translation></message>
  <message><source>general_usage_reporting</source><translation>사용 현황 보고 허용:</translation></message>
  <message><source>gpu_available_devices</source><translation>사용 가능한 CUDA 지원 장치:</translation></message>
  <message><source>gpu_info_button</source><translation>정보</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU 주파수:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>메모리 주파수:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>메모리 용량:</translation></message>
  <message><source>gpu_info_name</source><translation>장치 이름:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI 버스:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI 장치:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI 도메인:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU 장치 정보</translation></message>
  <message><source>gpu_no_device</source><translation>CUDA 지원 장치를 찾을 수 없습니다. 작업은 프로세서에서 실행됩니다.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>reconstruction_max_threads</source><translation>최대 병렬 스레드 수:</translation></message>
  <message><source>reconstruction_tab</source><translation>재구성</translation></message>
  <message><source>restart_required</source><translation>일부 변경 사항은 애플리케이션을 다시 시작해야 적용됩니다</translation></message>
  <message><source>title</source><translation>애플리케이션 설정</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(이전 단계에서)</translation></message>
  <message><source>bundle_adjustment</source><translation>번들 조정</translation></message>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>dense_reconstruction</source><translation>조밀 재구성</translation></message>
  <message><source>dsm_calculation</source><translation>정규 격자 메시 (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>조밀 재구성 단계가 활성화되어 있지 않으므로 해당 단계의 점군으로 정규 격자 메시 계산을 실행할 수 없습니다</translation></message>
  <message><source>mesh3d_calculation</source><translation>전체 3D 메시</translation></message>
  <message><source>mesh_calculation</source><translation>메시 계산</translation></message>
  <message><source>mesh_previous_step</source><translation>조밀 재구성 단계가 활성화되어 있지 않으므로 해당 단계의 점군으로 전체 3D 메시 계산을 실행할 수 없습니다</translation></message>
  <message><source>no_steps_enabled</source><translation>활성화된 처리 단계가 없습니다</translation></message>
  <message><source>options</source><translation>단계 옵션</translation></message>
  <message><source>orientation</source><translation>표정</translation></message>
  <message><source>orientation_bundle_local</source><translation>GCP 데이터가 로컬 좌표계에 있으면 표정을 실행할 수 없습니다</translation></message>
  <message><source>orientation_previous_step</source><translation>번들 조정 단계가 활성화되어 있지 않거나 프로젝트 번들이 아직 조정되지 않았으면 표정을 실행할 수 없습니다</translation></message>
  <message><source>orthophoto_calculation</source><translation>정사영상 계산</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>메시 계산 단계의 메시에는 텍스처가 없으므로 해당 메시로 정사영상 계산을 실행할 수 없습니다</translation></message>
  <message><source>orthophoto_options_error</source><translation>정사영상 계산 단계에 오류가 있습니다. 자세한 내용은 정사영상 계산 옵션을 확인하십시오</translation></message>
  <message><source>orthophoto_previous_step</source><translation>메시 계산 단계가 활성화되어 있지 않으므로 해당 단계의 메시로 정사영상 계산을 실행할 수 없습니다</translation></message>
  <message><source>recon_previous_step</source><translation>번들 조정 단계가 활성화되어 있지 않거나 프로젝트 번들이 아직 조정되지 않았으면 조밀 재구성을 실행할 수 없습니다</translation></message>
  <message><source>run</source><translation>실행</translation></message>
  <message><source>steps</source><translation>처리 단계</translation></message>
  <message><source>title</source><translation>일괄 처리</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>continue</source><translation>계속</translation></message>
  <message><source>interval</source><translation>등고선 간격:</translation></message>
  <message><source>mesh</source><translation>메시:</translation></message>
  <message><source>simplify</source><translation>단순화:</translation></message>
  <message><source>title</source><translation>등고선 계산</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>면적: </translation></message>
  <message><source>dof_area_result</source><translation>정사영상 면적 결과</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>perimeter</source><translation>둘레: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>dof_correction</source><translation>정사영상 보정</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>왜곡 보정 이미지 내보내기</translation></message>
  <message><source>normalize_principal_point</source><translation>주점 정규화 (주점이 이미지 중심으로 이동합니다)</translation></message>
  <message><source>normalize_camera_motion</source><translation>카메라 움직임 제거 (롤링 셔터 왜곡이 제거됩니다)</translation></message>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>output_directory</source><translation>출력 디렉터리:</translation></message>
  <message><source>file_prefix</source><translation>파일 접두사:</translation></message>
  <message><source>output_folder_missing</source><translation>출력 폴더가 존재하지 않습니다.</translation></message>
  <message><source>output_overwrites_images</source><translation>이 폴더와 접두사로는 원본 사진 자체를 덮어쓰게 됩니다.</translation></message>
  <message><source>prefix_not_a_name</source><translation>파일 접두사는 파일 이름의 일부이므로 문자 %1을(를) 포함할 수 없습니다.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>cannot_find_images_popup</source><translation>이미지를 찾을 수 없습니다</translation></message>
  <message><source>folder_not_found</source><translation>이미지 폴더를 찾을 수 없습니다.</translation></message>
  <message><source>ignore</source><translation>무시</translation></message>
  <message><source>images_not_found_list</source><translation>프로젝트의 다음 이미지를 찾을 수 없습니다: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>누락된 이미지 (%1/%2)는 비활성화됩니다.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>mesh</source><translation>메시:</translation></message>
  <message><source>note_override_texture</source><translation>참고: 이 작업은 현재 텍스처를 덮어씁니다</translation></message>
  <message><source>orthophoto</source><translation>정사영상:</translation></message>
  <message><source>title</source><translation>정사영상에서 텍스처 계산</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>업데이트 설치</translation></message>
  <message><source>new_version_available</source><translation>새 버전의 Tollvik을 사용할 수 있습니다!</translation></message>
  <message><source>new_version_eligible</source><translation>지금 업데이트하시겠습니까?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1을(를) 사용할 수 있습니다 (현재 버전 %2).</translation></message>
  <message><source>release_notes</source><translation>릴리스 노트:</translation></message>
  <message><source>remind_me_later</source><translation>나중에 알림</translation></message>
  <message><source>skip_this_version</source><translation>이 버전 건너뛰기</translation></message>
  <message><source>title</source><translation>소프트웨어 업데이트</translation></message>
  <message><source>update_downloading_progress_message</source><translation>업데이트 다운로드 중</translation></message>
  <message><source>update_downloading_progress_title</source><translation>소프트웨어 업데이트</translation></message>
  <message><source>update_ready_note</source><translation>참고: 업데이트가 진행되는 동안 Tollvik이 종료됩니다.</translation></message>
  <message><source>update_ready_title</source><translation>소프트웨어 업데이트</translation></message>
  <message><source>update_ready_update_now</source><translation>소프트웨어 업데이트를 설치할 준비가 되었습니다. 지금 업데이트하시겠습니까?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D 메시</translation></message>
  <message><source>desired_resolution</source><translation>목표 해상도:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>참고: 소프트웨어 설정에서 NVIDIA 그래픽 카드가 현재 비활성화되어 있습니다. 재구성을 하려면 &lt;b&gt;옵션 → 애플리케이션 설정 → GPU&lt;/b&gt;로 이동하여 NVIDIA 그래픽 카드를 활성화하십시오.</translation></message>
  <message><source>no_gpu_notice</source><translation>참고: 이 컴퓨터에는 NVIDIA 그래픽 카드가 없습니다. 재구성을 하려면 NVIDIA 그래픽 카드가 장착된 컴퓨터를 사용하십시오.</translation></message>
  <message><source>point_cloud</source><translation>점군</translation></message>
  <message><source>title</source><translation>재구성</translation></message>
  <message><source>true_orthophoto</source><translation>트루 정사영상</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>continue</source><translation>계속</translation></message>
  <message><source>select_language</source><translation>언어를 선택하십시오: </translation></message>
  <message><source>title</source><translation>시작 정보</translation></message>
  <message><source>usage_reporting</source><translation>사용 현황 보고 허용: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>선택됨:</translation></message>
  <message><source>no_crs_chosen</source><translation>선택된 좌표계 없음</translation></message>
  <message><source>same_as_project</source><translation>프로젝트와 동일</translation></message>
  <message><source>search_crs</source><translation>코드, 이름 또는 지역으로 검색; Enter 키를 누르면 모든 CRS 텍스트를 사용합니다</translation></message>
  <message><source>vertical_crs</source><translation>수직 CRS:</translation></message>
  <message><source>vertical_none</source><translation>없음</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>정확도 알 수 없음</translation></message>
  <message><source>coordinate_system</source><translation>좌표계</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>지리 좌표</translation></message>
  <message><source>grid_files</source><translation>그리드 파일…</translation></message>
  <message><source>local_cs</source><translation>로컬 좌표</translation></message>
  <message><source>local_cs_note</source><translation>좌표는 좌표계 없이 %1 단위 그대로 사용됩니다.</translation></message>
  <message><source>operation</source><translation>변환:</translation></message>
  <message><source>operation_automatic</source><translation>자동: 데이터 영역에 가장 적합한 변환</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — 그리드 파일 없음</translation></message>
  <message><source>project_crs</source><translation>%1 (프로젝트)</translation></message>
  <message><source>source_crs</source><translation>입력 CRS:</translation></message>
  <message><source>target_crs</source><translation>프로젝트 CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>입력과 동일</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>convention</source><translation>규칙:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>이 규칙으로는 좌표계를 쓸 수 없습니다.</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>export_error</source><translation>객체를 WKT로 내보내는 중 오류가 발생했습니다</translation></message>
  <message><source>file_cannot_write</source><translation>파일을 쓸 수 없습니다.</translation></message>
  <message><source>file_open_fail</source><translation>파일을 쓰기용으로 열 수 없습니다.</translation></message>
  <message><source>save_title</source><translation>WKT 저장</translation></message>
  <message><source>title</source><translation>좌표계를 WKT로 내보내기</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), 단순화</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), 단순화</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>download</source><translation>다운로드</translation></message>
  <message><source>grid_bad_name</source><translation>그리드 이름이 일반 파일 이름이 아닙니다.</translation></message>
  <message><source>grid_download_failed</source><translation>%1을(를) 다운로드할 수 없습니다: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1을(를) 다운로드했습니다.</translation></message>
  <message><source>grid_downloading</source><translation>%1 다운로드 중…</translation></message>
  <message><source>grid_folder</source><translation>그리드 파일은 %1에 보관됩니다</translation></message>
  <message><source>grid_manual_install</source><translation>다운로드 서비스가 설정되지 않았습니다. 누락된 파일을 직접 다운로드하여 위 폴더에 넣은 후 다시 가져오십시오.</translation></message>
  <message><source>grid_missing</source><translation>없음</translation></message>
  <message><source>grid_name</source><translation>파일</translation></message>
  <message><source>grid_no_https</source><translation>서비스 주소는 https로 시작해야 합니다.</translation></message>
  <message><source>grid_package</source><translation>패키지</translation></message>
  <message><source>grid_present</source><translation>있음</translation></message>
  <message><source>grid_state</source><translation>상태</translation></message>
  <message><source>grid_write_failed</source><translation>%1을(를) 쓸 수 없습니다.</translation></message>
  <message><source>grids_needed</source><translation>좌표 변환에 다음 그리드 파일이 필요합니다:</translation></message>
  <message><source>open_folder</source><translation>폴더 열기</translation></message>
  <message><source>title</source><translation>그리드 파일</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>캐럿 [^]</translation></message>
  <message><source>Comma [,]</source><translation>쉼표 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>파이프 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>세미콜론 [;]</translation></message>
  <message><source>Space</source><translation>공백</translation></message>
  <message><source>Tab</source><translation>탭</translation></message>
  <message><source>Tilde [~]</source><translation>물결표 [~]</translation></message>
  <message><source>Whitespace</source><translation>공백 문자</translation></message>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>column_altitude</source><translation>고도</translation></message>
  <message><source>column_blue</source><translation>파랑</translation></message>
  <message><source>column_easting</source><translation>동거</translation></message>
  <message><source>column_elevation</source><translation>표고</translation></message>
  <message><source>column_green</source><translation>초록</translation></message>
  <message><source>column_latitude</source><translation>위도</translation></message>
  <message><source>column_longitude</source><translation>경도</translation></message>
  <message><source>column_none</source><translation>없음</translation></message>
  <message><source>column_northing</source><translation>북거</translation></message>
  <message><source>column_red</source><translation>빨강</translation></message>
  <message><source>column_southing</source><translation>남거</translation></message>
  <message><source>column_westing</source><translation>서거</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>구분 기호:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>연속된 구분 기호를 하나로 처리</translation></message>
  <message><source>file_open_title</source><translation>입력 파일 선택</translation></message>
  <message><source>import</source><translation>가져오기</translation></message>
  <message><source>import_status_empty</source><translation>가져올 데이터가 없습니다</translation></message>
  <message><source>import_status_error</source><translation>텔레메트리를 가져오는 중 오류가 발생했습니다</translation></message>
  <message><source>import_status_success</source><translation>데이터를 가져왔습니다</translation></message>
  <message><source>import_status_success_partial</source><translation>데이터를 일부만 가져왔습니다</translation></message>
  <message><source>input_file</source><translation>입력 파일:</translation></message>
  <message><source>rejected_lines_heading</source><translation>다음 행을 읽을 수 없습니다:</translation></message>
  <message><source>line_missing_field</source><translation>%1행: %2열(%3)이 없습니다</translation></message>
  <message><source>line_not_a_number</source><translation>%1행: %3열(%4)의 “%2”은(는) 숫자가 아닙니다</translation></message>
  <message><source>line_empty_field</source><translation>%1행: %2열(%3)이 비어 있습니다</translation></message>
  <message><source>line_invalid_value</source><translation>%1행: %3열(%4)의 “%2”은(는) 사용할 수 없습니다</translation></message>
  <message><source>line_out_of_range</source><translation>%1행: 좌표가 모든 좌표계의 범위를 벗어납니다</translation></message>
  <message><source>line_unusable</source><translation>%1행: 점을 사용할 수 없습니다</translation></message>
  <message><source>rejected_lines_and_more</source><translation>외 %1개</translation></message>
  <message><source>legacy_code_page_lines</source><translation>UTF-8 텍스트가 아닌 행: %1. 인터페이스 언어의 코드 페이지 %2(으)로 읽었습니다.</translation></message>
  <message><source>import_error_point_cloud</source><translation>포인트 클라우드를 가져오는 중 오류가 발생했습니다</translation></message>
  <message><source>import_error_cad_data</source><translation>CAD 데이터를 가져오는 중 오류가 발생했습니다</translation></message>
  <message><source>import_error_gcps</source><translation>지상 기준점을 가져오는 중 오류가 발생했습니다</translation></message>
  <message><source>import_error_external_images</source><translation>외부 이미지를 가져오는 중 오류가 발생했습니다</translation></message>
  <message><source>import_blocked_no_records</source><translation>파일에 읽을 수 있는 줄이 없습니다.</translation></message>
  <message><source>import_blocked_no_name</source><translation>한 열에 이름 유형을 지정하십시오.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>좌표에 열을 지정하십시오: %1, %2, %3; %4, %5, %6; 또는 %7, %8, %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>열에 여러 종류의 좌표가 섞여 있습니다: %1, %2, %3; %4, %5, %6; %7, %8, %9 중 하나만 사용하십시오.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1와(과) %2, 또는 %3와(과) %4는 함께 쓸 수 없습니다.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>위도와 경도는 좌표계로만 가져올 수 있습니다: 결과의 좌표계를 선택하십시오.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2, %3에는 파일의 지리 좌표계가 필요합니다.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>파일의 좌표계가 지리 좌표계입니다: 열에 %1, %2, %3 유형을 지정하거나 투영 좌표계를 선택하십시오.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>파일 좌표계에서 프로젝트 좌표계로의 변환을 알 수 없습니다.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>“%1”에서 파일의 좌표계를 선택하거나 “%2”을(를) 선택하십시오.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>캐럿 [^]</translation></message>
  <message><source>Comma [,]</source><translation>쉼표 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>파이프 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>세미콜론 [;]</translation></message>
  <message><source>Space</source><translation>공백</translation></message>
  <message><source>Tab</source><translation>탭</translation></message>
  <message><source>Tilde [~]</source><translation>물결표 [~]</translation></message>
  <message><source>camera_direction</source><translation>카메라 방향:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X축</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y축</translation></message>
  <message><source>column_image_name</source><translation>이미지 이름</translation></message>
  <message><source>column_orientation_w</source><translation>방향 (W)</translation></message>
  <message><source>column_orientation_x</source><translation>방향 (X)</translation></message>
  <message><source>column_orientation_y</source><translation>방향 (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>방향 (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>외부 이미지 가져오기 상태</translation></message>
  <message><source>external_images_loading</source><translation>외부 이미지 불러오는 중</translation></message>
  <message><source>title</source><translation>외부 이미지 가져오기</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>캐럿 [^]</translation></message>
  <message><source>Comma [,]</source><translation>쉼표 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>파이프 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>세미콜론 [;]</translation></message>
  <message><source>Space</source><translation>공백</translation></message>
  <message><source>Tab</source><translation>탭</translation></message>
  <message><source>Tilde [~]</source><translation>물결표 [~]</translation></message>
  <message><source>Whitespace</source><translation>공백 문자</translation></message>
  <message><source>column_diameter</source><translation>지름</translation></message>
  <message><source>column_name</source><translation>이름</translation></message>
  <message><source>column_validation</source><translation>검증</translation></message>
  <message><source>gcp_import_status</source><translation>지상기준점 가져오기 상태</translation></message>
  <message><source>subtitle</source><translation>데이터셋의 지상기준점을 가져오시겠습니까?</translation></message>
  <message><source>title</source><translation>지상기준점 가져오기</translation></message>
  <message><source>repeated_gcp_names</source><translation>다음 이름이 둘 이상의 점에 붙어 있습니다: %1.</translation></message>
  <message><source>import_points_read</source><translation>읽을 수 있었던 점(%1)을 가져오시겠습니까?</translation></message>
  <message><source>back_to_importer</source><translation>가져오기로 돌아가기</translation></message>
  <message><source>column_accuracy</source><translation>정확도</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>캐럿 [^]</translation></message>
  <message><source>Comma [,]</source><translation>쉼표 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>파이프 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>세미콜론 [;]</translation></message>
  <message><source>Space</source><translation>공백</translation></message>
  <message><source>Tab</source><translation>탭</translation></message>
  <message><source>Tilde [~]</source><translation>물결표 [~]</translation></message>
  <message><source>Whitespace</source><translation>공백 문자</translation></message>
  <message><source>column_point_code</source><translation>점 코드</translation></message>
  <message><source>column_point_name</source><translation>점 이름</translation></message>
  <message><source>geometry_data_title</source><translation>지오메트리 데이터 점 가져오기</translation></message>
  <message><source>loading_geometry_data</source><translation>지오메트리 데이터 점 불러오는 중</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>캐럿 [^]</translation></message>
  <message><source>Comma [,]</source><translation>쉼표 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>파이프 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>세미콜론 [;]</translation></message>
  <message><source>Space</source><translation>공백</translation></message>
  <message><source>Tab</source><translation>탭</translation></message>
  <message><source>Tilde [~]</source><translation>물결표 [~]</translation></message>
  <message><source>Whitespace</source><translation>공백 문자</translation></message>
  <message><source>column_intensity</source><translation>반사 강도</translation></message>
  <message><source>column_normal_x</source><translation>법선 X</translation></message>
  <message><source>column_normal_y</source><translation>법선 Y</translation></message>
  <message><source>column_normal_z</source><translation>법선 Z</translation></message>
  <message><source>column_return_count</source><translation>반사 횟수</translation></message>
  <message><source>column_return_index</source><translation>반사 순번</translation></message>
  <message><source>column_scale</source><translation>축척</translation></message>
  <message><source>loading_point_cloud</source><translation>점군 불러오는 중</translation></message>
  <message><source>point_cloud_title</source><translation>점군 가져오기</translation></message>
  <message><source>intensities_shifted</source><translation>파일의 강도는 스캐너가 기록하는 대로 부호가 있으며 %1에서 %2까지입니다. 각 값에 %3을(를) 더해 포인트 클라우드에서는 0에서 %4까지입니다.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>캐럿 [^]</translation></message>
  <message><source>Comma [,]</source><translation>쉼표 [,]</translation></message>
  <message><source>Pipe [|]</source><translation>파이프 [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>세미콜론 [;]</translation></message>
  <message><source>Space</source><translation>공백</translation></message>
  <message><source>Tab</source><translation>탭</translation></message>
  <message><source>Tilde [~]</source><translation>물결표 [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>수평 정확도</translation></message>
  <message><source>column_image_id_0_based</source><translation>이미지 ID (0부터)</translation></message>
  <message><source>column_image_id_1_based</source><translation>이미지 ID (1부터)</translation></message>
  <message><source>column_image_name</source><translation>이미지 이름</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>피치</translation></message>
  <message><source>column_pitch_offset</source><translation>피치 (오프셋)</translation></message>
  <message><source>column_relative_height</source><translation>상대 높이</translation></message>
  <message><source>column_roll</source><translation>롤</translation></message>
  <message><source>column_roll_offset</source><translation>롤 (오프셋)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>센서 판독 시간</translation></message>
  <message><source>column_vertical_accuracy</source><translation>수직 정확도</translation></message>
  <message><source>column_x_accuracy</source><translation>X 정확도</translation></message>
  <message><source>column_x_speed</source><translation>X 속도</translation></message>
  <message><source>column_y_accuracy</source><translation>Y 정확도</translation></message>
  <message><source>column_y_speed</source><translation>Y 속도</translation></message>
  <message><source>column_yaw</source><translation>요</translation></message>
  <message><source>column_yaw_offset</source><translation>요 (오프셋)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z 정확도</translation></message>
  <message><source>file_open_title</source><translation>텔레메트리 파일 선택</translation></message>
  <message><source>metadata_from_file</source><translation>외부 파일의 메타데이터</translation></message>
  <message><source>metadata_from_images</source><translation>이미지의 메타데이터</translation></message>
  <message><source>no_image_has_position</source><translation>%1장의 사진 중 EXIF 또는 XMP 태그에 GPS 위치가 있는 사진이 없어 가져올 것이 없습니다. 프로젝트는 로컬 좌표로 유지됩니다. 파일에서 위치를 가져오려면 소스 옆의 버튼으로 파일을 선택하십시오.</translation></message>
  <message><source>reimport</source><translation>다시 가져오기</translation></message>
  <message><source>skip</source><translation>건너뛰기</translation></message>
  <message><source>telemetery_import_status</source><translation>텔레메트리 가져오기 상태</translation></message>
  <message><source>telemetry_loading</source><translation>텔레메트리 불러오는 중</translation></message>
  <message><source>title</source><translation>텔레메트리 가져오기</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>current_crs</source><translation>현재: %1</translation></message>
  <message><source>local_cs</source><translation>로컬 좌표계 (없음)</translation></message>
  <message><source>no_reprojection_note</source><translation>프로젝트의 좌표계만 변경되며 데이터는 이동하지 않습니다.</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>title</source><translation>프로젝트 좌표계</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>X-ray</translation></message>
  <message><source>object_name</source><translation>객체 이름:</translation></message>
  <message><source>point_cloud</source><translation>점군:</translation></message>
  <message><source>point_cloud_classes</source><translation>점 클래스:</translation></message>
  <message><source>target_resolution</source><translation>목표 해상도:</translation></message>
  <message><source>color_transparency</source><translation>색상 투명도:</translation></message>
  <message><source>transparent_background</source><translation>투명 배경:</translation></message>
  <message><source>generate</source><translation>생성</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>모델 정렬</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>help_text</source><translation>위, 앞 또는 오른쪽 뷰를 클릭하여 모델 정렬을 시작하십시오.</translation></message>
  <message><source>view</source><translation>뷰:</translation></message>
  <message><source>angle</source><translation>각도:</translation></message>
  <message><source>view_top</source><translation>위</translation></message>
  <message><source>view_front</source><translation>앞</translation></message>
  <message><source>view_right</source><translation>오른쪽</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>배치도/단면 계산</translation></message>
  <message><source>title_layout</source><translation>배치도 계산</translation></message>
  <message><source>title_section</source><translation>단면 계산</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>help_text</source><translation>새 배치도를 계산하려면 앞 또는 오른쪽 뷰를 클릭하여 시작하십시오.&lt;br&gt;새 단면을 계산하려면 위 뷰를 클릭하여 시작하십시오.</translation></message>
  <message><source>object_name</source><translation>객체 이름:</translation></message>
  <message><source>x_min</source><translation>X 최소:</translation></message>
  <message><source>x_max</source><translation>X 최대:</translation></message>
  <message><source>y_min</source><translation>Y 최소:</translation></message>
  <message><source>y_max</source><translation>Y 최대:</translation></message>
  <message><source>z_min</source><translation>Z 최소:</translation></message>
  <message><source>z_max</source><translation>Z 최대:</translation></message>
  <message><source>snapping_plane_height</source><translation>스냅 평면 높이:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>왼쪽 오프셋:</translation></message>
  <message><source>right_offset</source><translation>오른쪽 오프셋:</translation></message>
  <message><source>create_as_new</source><translation>새로 만들기:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>속성</translation></message>
  <message><source>object_name</source><translation>객체 이름</translation></message>
  <message><source>calculation_parameters</source><translation>계산 파라미터</translation></message>
  <message><source>view_parameters</source><translation>뷰 파라미터</translation></message>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>transparent_background_yes</source><translation>예</translation></message>
  <message><source>transparent_background_no</source><translation>아니요</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>점군 법선 계산</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>title</source><translation>이동</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>색상:</translation></message>
  <message><source>live_preview</source><translation>실시간 미리 보기</translation></message>
  <message><source>title</source><translation>색상으로 선택</translation></message>
  <message><source>tolerance</source><translation>허용 오차:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD 레이어</translation></message>
  <message><source>cad_lines</source><translation>CAD 선 영역 점 생성</translation></message>
  <message><source>cad_no_lines</source><translation>선택한 CAD 레이어에서 닫힌 선을 찾지 못했습니다</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>from_cad</source><translation>CAD에서</translation></message>
  <message><source>from_selection</source><translation>현재 선택 영역에서</translation></message>
  <message><source>grid_cell_size</source><translation>격자점 간격:</translation></message>
  <message><source>interpolate_radius</source><translation>보간 반경:</translation></message>
  <message><source>layer_selection_notice</source><translation>선택한 레이어의 닫힌 선을 점 생성 영역으로 사용합니다.</translation></message>
  <message><source>point_cloud</source><translation>점군:</translation></message>
  <message><source>point_cloud_classes</source><translation>점 클래스:</translation></message>
  <message><source>select</source><translation>선택</translation></message>
  <message><source>select_lowest</source><translation>최저점에 스냅:</translation></message>
  <message><source>select_option</source><translation>옵션 선택:</translation></message>
  <message><source>title</source><translation>CAD 점 격자 생성기</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>code</source><translation>코드:</translation></message>
  <message><source>name</source><translation>이름:</translation></message>
  <message><source>new_point_class</source><translation>새 클래스 만들기</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>title</source><translation>점 클래스</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>new_number_points</source><translation>새 점 개수:</translation></message>
  <message><source>point_cloud</source><translation>점군:</translation></message>
  <message><source>point_cloud_classes</source><translation>점 클래스:</translation></message>
  <message><source>reduce</source><translation>축소</translation></message>
  <message><source>title</source><translation>점군의 점 축소</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>원형</translation></message>
  <message><source>circle_parameter</source><translation>지름:</translation></message>
  <message><source>control</source><translation>검증</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>일반 파라미터:</translation></message>
  <message><source>general_type</source><translation>일반 타깃 유형:</translation></message>
  <message><source>import</source><translation>가져오기</translation></message>
  <message><source>import_gcp_data</source><translation>GCP 데이터 가져오기</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP 이미지 위치 가져오는 중</translation></message>
  <message><source>import_label</source><translation>GCP 이미지 위치를 가져와 이미지에서 GCP를 수동으로 찾는 단계를 건너뜁니다. 이 단계는 선택 사항입니다.</translation></message>
  <message><source>no_value</source><translation>값 없음</translation></message>
  <message><source>other</source><translation>수동</translation></message>
  <message><source>parameter</source><translation>파라미터</translation></message>
  <message><source>square</source><translation>체커보드</translation></message>
  <message><source>square_parameter</source><translation>크기:</translation></message>
  <message><source>type</source><translation>타깃 유형</translation></message>
  <message><source>replace_gcps_title</source><translation>지상기준점 바꾸기</translation></message>
  <message><source>replace_gcps_text</source><translation>다음 점은 파일에 없으며 표시(%2개)와 함께 제거됩니다: %1. 같은 이름의 점은 표시, 역할, 표적을 유지합니다.</translation></message>
  <message><source>replace_gcps</source><translation>바꾸기</translation></message>
  <message><source>keep_gcps</source><translation>점을 그대로 유지</translation></message>
  <message><source>accuracy</source><translation>정확도</translation></message>
  <message><source>accuracy_from_fit</source><translation>맞춤에서</translation></message>
  <message><source>accuracy_tip</source><translation>측량 위치가 벗어날 수 있는 정도(제곱평균제곱근). "맞춤에서"는 모든 점이 서로 얼마나 잘 맞는지에서 구합니다.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>%1에서 GCP 이미지 위치를 읽을 수 없습니다. 표시는 그대로 유지됩니다.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP 이미지 위치 가져오는 중</translation></message>
  <message><source>select_gcp_file</source><translation>GCP 파일 선택</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>finalizing</source><translation>표정 마무리 중 ...</translation></message>
  <message><source>finish</source><translation>완료</translation></message>
  <message><source>next</source><translation>다음</translation></message>
  <message><source>orientation</source><translation>표정</translation></message>
  <message><source>unsaved_marks_title</source><translation>지리 참조 종료</translation></message>
  <message><source>unsaved_marks_text</source><translation>지상기준점 또는 그 표시가 바뀌었습니다. 지리 참조 없이 프로젝트에 유지하시겠습니까, 아니면 버리시겠습니까?</translation></message>
  <message><source>keep_marks</source><translation>유지</translation></message>
  <message><source>discard_marks</source><translation>버리기</translation></message>
  <message><source>go_on</source><translation>지리 참조 계속</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>모든 표시 지우기</translation></message>
  <message><source>clear_mark</source><translation>표시 지우기</translation></message>
  <message><source>clear_unknown_marks</source><translation>알 수 없는 표시 지우기</translation></message>
  <message><source>confirm_unknown_marks</source><translation>알 수 없는 표시 확인</translation></message>
  <message><source>detect_targets</source><translation>GCP 타깃 검출</translation></message>
  <message><source>detecting_targets</source><translation>타깃 검출 중</translation></message>
  <message><source>estimated_errors</source><translation>추정 GCP 오차:</translation></message>
  <message><source>identifying_targets</source><translation>타깃 식별 중</translation></message>
  <message><source>locate_gcps</source><translation>GCP 찾기</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>선택된 GCP:</translation></message>
  <message><source>next_image</source><translation>다음 이미지</translation></message>
  <message><source>previous_image</source><translation>이전 이미지</translation></message>
  <message><source>mark_place_taken</source><translation>이 사진의 그 위치에는 이미 %1이(가) 표시되어 있어 %2은(는) 표시되지 않습니다.</translation></message>
  <message><source>mark_photograph_off</source><translation>이 사진은 비활성이므로 %1은(는) 표시되지 않습니다. 이 사진의 표시는 어디에도 쓰이지 않습니다.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>이 사진은 표정되지 않았으므로 %1은(는) 표시되지 않습니다. 이 사진의 표시는 어디에도 쓰이지 않습니다.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>계속하려면 한 직선 위에 있지 않은 지상 기준점을 세 개 이상, 각각 사진 두 장에 표시하십시오.</translation></message>
  <message><source>needs_second_photograph</source><translation>두 번째 사진이 필요함</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>%1에만 표시됨: 점을 사용하려면 두 사진에 마크가 필요합니다</translation></message>
  <message><source>marks_disagree</source><translation>표시가 일치하지 않음</translation></message>
  <message><source>marks_disagree_tip</source><translation>표시가 한 점에서 만나지 않습니다. 각 표시가 이 점의 타깃 위에 있는지 확인하십시오</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>조정이 끝나지 않았습니다. 프로젝트는 그대로 유지됩니다.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>조정으로 카메라 모델이 크게 변경되었습니다. 지상기준점과 그 표시를 확인하십시오.</translation></message>
  <message><source>estimated_error</source><translation>추정 오차:</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>orientation_summary</source><translation>표정 요약</translation></message>
  <message><source>progress_title</source><translation>표정</translation></message>
  <message><source>total</source><translation>합계</translation></message>
  <message><source>residual_sign</source><translation>각 오차는 지상기준점의 측량 위치에서 사진이 측정한 위치를 뺀 값입니다.</translation></message>
  <message><source>rms_gcps</source><translation>지상기준점 RMS(%1): 평면 %2, 높이 %3, 전체 %4</translation></message>
  <message><source>rms_validation</source><translation>검증점 RMS(%1): 평면 %2, 높이 %3, 전체 %4</translation></message>
  <message><source>accuracy</source><translation>정확도</translation></message>
  <message><source>mark_point</source><translation>마크의 점</translation></message>
  <message><source>mark_photograph</source><translation>사진</translation></message>
  <message><source>mark_residual</source><translation>조정된 점까지</translation></message>
  <message><source>mark_residual_tip</source><translation>각 마크에서 그 사진이 조정으로 놓인 점을 보여 주는 위치까지의 거리(픽셀). 이미지 탭은 마크에서 측량점까지를 잽니다.</translation></message>
  <message><source>marked_once</source><translation>%1에만 표시됨: 점을 사용하려면 두 사진에 마크가 필요합니다</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>타깃 검출 중</translation></message>
  <message><source>detection_overview</source><translation>검출 개요</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>export_failed</source><translation>GCP 이미지 위치를 %1에 쓸 수 없습니다.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>GCP 이미지 위치 내보내는 중</translation></message>
  <message><source>export_label</source><translation>GCP 이미지 위치를 내보냅니다. 표정을 다시 실행해야 할 때 이미지에서 GCP 점을 찾는 단계를 건너뛸 수 있습니다. 이 단계는 선택 사항입니다.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>활성화</translation></message>
  <message><source>set_unactive_button</source><translation>비활성화</translation></message>
  <message><source>zoom</source><translation>확대/축소</translation></message>
  <message><source>detection_not_done</source><translation>표적 찾기가 끝까지 진행되지 않았습니다. 뒤로 갔다가 이 페이지로 다시 오십시오.</translation></message>
  <message><source>too_few_active_gcps</source><translation>계속하려면 한 직선 위에 있지 않은 지상 기준점 세 개 이상이 각각 사진 두 장에서 활성 표시를 가져야 합니다.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>%1에서 GCP 이미지 위치를 읽을 수 없습니다. 표시는 그대로 유지됩니다.</translation></message>
  <message><source>import</source><translation>가져오기</translation></message>
  <message><source>reimport</source><translation>다시 가져오기</translation></message>
  <message><source>title</source><translation>타깃 유형 선택</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>표정</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>표정으로 카메라 모델이 크게 변경되었습니다. 텔레메트리를 확인하십시오.</translation></message>
  <message><source>estimated_error</source><translation>추정 오차:</translation></message>
  <message><source>label</source><translation>표는 GPS 데이터를 기반으로 추정한 카메라 위치의 오차를 보여 줍니다.</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>orientation</source><translation>표정</translation></message>
  <message><source>performing_orientation</source><translation>표정 수행 중</translation></message>
  <message><source>title</source><translation>표정 요약</translation></message>
  <message><source>total</source><translation>합계</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>contour_lines</source><translation>등고선</translation></message>
  <message><source>empty_region</source><translation>영역이 비어 있거나 픽셀 크기에 비해 너무 큽니다.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 픽셀(%3 메가픽셀)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>이미지는 %1이 되지만 JPEG 파일은 한 변에 최대 %2픽셀까지만 담을 수 있습니다. 더 큰 픽셀 크기, 더 작은 영역 또는 TIFF를 선택하십시오.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>이미지는 %1이며 %2의 메모리가 필요하지만 사용 가능한 메모리는 %3입니다. 더 큰 픽셀 크기나 더 작은 영역을 선택하십시오.</translation></message>
  <message><source>image_large</source><translation>이미지는 %1이 됩니다. 사용 가능한 %3 중 %2의 메모리와, 여유 공간이 %5인 디스크에 최대 %4가 필요합니다. 내보내시겠습니까?</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>export_image_title</source><translation>정사영상을 이미지로 내보내기</translation></message>
  <message><source>export_pdf_title</source><translation>정사영상을 PDF로 내보내기</translation></message>
  <message><source>exporting</source><translation>정사영상 내보내는 중</translation></message>
  <message><source>file</source><translation>파일:</translation></message>
  <message><source>landscape</source><translation>가로</translation></message>
  <message><source>nothing_to_export</source><translation>먼저 파일과 영역을 선택하십시오.</translation></message>
  <message><source>orientation</source><translation>방향:</translation></message>
  <message><source>overlays</source><translation>정사영상 위에 그리기</translation></message>
  <message><source>paper_size</source><translation>용지 크기:</translation></message>
  <message><source>pdf_filter</source><translation>PDF 형식 (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>픽셀 크기:</translation></message>
  <message><source>portrait</source><translation>세로</translation></message>
  <message><source>profiles</source><translation>단면</translation></message>
  <message><source>scale</source><translation>축척:</translation></message>
  <message><source>unsupported_format</source><translation>JPEG, TIFF 또는 PNG로 내보내십시오.</translation></message>
  <message><source>unsupported_format_title</source><translation>정사영상 내보내기 - 지원되지 않는 형식</translation></message>
  <message><source>volumes</source><translation>볼륨</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>차이: </translation></message>
  <message><source>dof_cut</source><translation>정사영상 자르기</translation></message>
  <message><source>max_coordinate</source><translation>최대 좌표: </translation></message>
  <message><source>min_coordinate</source><translation>최소 좌표: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>dof_cut</source><translation>정사영상 자르기</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>finish</source><translation>완료</translation></message>
  <message><source>next</source><translation>다음</translation></message>
  <message><source>region_of_interest</source><translation>관심 영역 설정</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>알파: </translation></message>
  <message><source>blending_size</source><translation>블렌딩 크기:</translation></message>
  <message><source>failure_message</source><translation>하나 이상의 정사영상을 원하는 해상도로 자를 수 없습니다. 더 작은 영역이나 더 낮은 해상도를 선택하여 다시 시도하십시오.</translation></message>
  <message><source>failure_title</source><translation>정사영상 준비 오류</translation></message>
  <message><source>merge_selection</source><translation>선택 영역 병합</translation></message>
  <message><source>merging</source><translation>정사영상 병합 중</translation></message>
  <message><source>orthophoto_merge</source><translation>정사영상 병합</translation></message>
  <message><source>paste_selected_dof</source><translation>선택한 정사영상 붙여넣기</translation></message>
  <message><source>preparing</source><translation>준비 중...</translation></message>
  <message><source>select_merge_area</source><translation>병합 영역 선택</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>finish</source><translation>완료</translation></message>
  <message><source>merge_wizard</source><translation>병합 마법사</translation></message>
  <message><source>next</source><translation>다음</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>definition_line</source><translation>기준선</translation></message>
  <message><source>depth_size</source><translation>깊이:</translation></message>
  <message><source>desired_resolution</source><translation>목표 해상도:</translation></message>
  <message><source>dof_size</source><translation>정사영상 크기:</translation></message>
  <message><source>error_no_box</source><translation>오류: 정사영상을 계산할 수 없습니다. 정사 평면이 정의되지 않았습니다.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>오류: 정사영상을 계산할 수 없습니다. 메시 또는 점군을 계산한 후 다시 시도하십시오.</translation></message>
  <message><source>error_no_texture</source><translation>오류: 정사영상을 계산할 수 없습니다. 메시에 텍스처가 없습니다.</translation></message>
  <message><source>flip_box</source><translation>상자 뒤집기</translation></message>
  <message><source>height_size</source><translation>높이:</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>orthoplane_calculation</source><translation>수치 정사영상 계산 (사용자 정의 평면)</translation></message>
  <message><source>pitch_rotation</source><translation>피치:</translation></message>
  <message><source>position</source><translation>위치</translation></message>
  <message><source>roll_rotation</source><translation>롤:</translation></message>
  <message><source>rotation</source><translation>회전</translation></message>
  <message><source>size</source><translation>크기</translation></message>
  <message><source>source</source><translation>소스:</translation></message>
  <message><source>width_size</source><translation>폭:</translation></message>
  <message><source>yaw_rotation</source><translation>요:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>대략적인 구간 길이:</translation></message>
  <message><source>cad_lines</source><translation>CAD 선 단면 계산</translation></message>
  <message><source>cad_no_lines</source><translation>선택한 CAD 레이어에서 선을 찾지 못했습니다</translation></message>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>횡단면 계산:</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>consider_points_within</source><translation>다음 거리 이내의 점 고려:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>횡단면 간격:</translation></message>
  <message><source>from_cad</source><translation>CAD에서</translation></message>
  <message><source>layer_selection_notice</source><translation>선택한 레이어의 선을 단면 계산에 사용합니다.</translation></message>
  <message><source>length_transverse_profile</source><translation>양쪽 횡단면 길이:</translation></message>
  <message><source>profile_calculation</source><translation>단면 계산</translation></message>
  <message><source>profile_definition_line</source><translation>단면 기준선 선택</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>CAD 선 볼륨 계산</translation></message>
  <message><source>cad_no_lines</source><translation>선택한 CAD 레이어에서 닫힌 선을 찾지 못했습니다</translation></message>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>first_surface</source><translation>초기 표면:</translation></message>
  <message><source>from_cad</source><translation>CAD에서</translation></message>
  <message><source>from_selection</source><translation>현재 선택 영역에서</translation></message>
  <message><source>interpolate_surface</source><translation>표면 보간</translation></message>
  <message><source>layer_selection_notice</source><translation>선택한 레이어의 닫힌 선을 볼륨 계산의 메시 선택 영역으로 사용합니다.</translation></message>
  <message><source>no_interpolation</source><translation>전체 3D 메시에는 보간을 사용할 수 없습니다. 두 표면을 모두 선택하십시오.</translation></message>
  <message><source>nothing_selected</source><translation>3D 보기에서 %1에 선택된 것이 없습니다: 그곳에서 체적의 영역을 선택하거나 CAD에서로 닫힌 CAD 선에서 가져오십시오.</translation></message>
  <message><source>nothing_selected_title</source><translation>선택된 항목 없음</translation></message>
  <message><source>second_surface</source><translation>최종 표면:</translation></message>
  <message><source>select_option</source><translation>옵션 선택:</translation></message>
  <message><source>surfaces_same</source><translation>선택한 표면이 같습니다. 서로 다른 표면을 선택하십시오</translation></message>
  <message><source>title</source><translation>볼륨 계산</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>모든 볼륨</translation></message>
  <message><source>area2d</source><translation>2D 면적:</translation></message>
  <message><source>area3d</source><translation>3D 면적:</translation></message>
  <message><source>cut</source><translation>절토:</translation></message>
  <message><source>fill</source><translation>성토:</translation></message>
  <message><source>name</source><translation>이름:</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>selected</source><translation>선택한 볼륨</translation></message>
  <message><source>total</source><translation>합계:</translation></message>
  <message><source>volume_results</source><translation>볼륨 결과</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD 레이어</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>detect</source><translation>검출</translation></message>
  <message><source>threshold</source><translation>임계값</translation></message>
  <message><source>title</source><translation>자동 선 검출</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>classification</source><translation>분류</translation></message>
  <message><source>default</source><translation>기본값</translation></message>
  <message><source>finish</source><translation>완료</translation></message>
  <message><source>next</source><translation>다음</translation></message>
  <message><source>recalculate</source><translation>다시 계산</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>정규 격자 메시 셀 크기:</translation></message>
  <message><source>normal_angle</source><translation>지형 경사:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>레이저 스캐닝 점군 (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>지형 표고:</translation></message>
  <message><source>select_classify_cloud</source><translation>점군 분류</translation></message>
  <message><source>select_cloud</source><translation>점군 선택:</translation></message>
  <message><source>smoothing_factor</source><translation>평활화 계수:</translation></message>
  <message><source>smoothing_max_distance</source><translation>평활화 최대 거리:</translation></message>
  <message><source>terrain_distance</source><translation>최소 높이:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>분류 1단계 데이터 준비 중</translation></message>
  <message><source>select_classify_cloud</source><translation>분류 1단계</translation></message>
  <message><source>step1_subtitle</source><translation>점군의 모든 부분에서 가장 큰 지형 영역 몇 개를 선택하십시오. 결과가 만족스러우면 완료할 수 있습니다.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>분류 2단계 데이터 준비 중</translation></message>
  <message><source>select_classify_cloud</source><translation>분류 2단계</translation></message>
  <message><source>step2_subtitle</source><translation>누락된 지형 부분을 선택하거나 잘못 분류된 부분을 선택 해제한 후 다시 계산할 수 있습니다. 결과가 만족스러우면 완료할 수 있습니다.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>project</source><translation>투영</translation></message>
  <message><source>project_to</source><translation>투영 대상:</translation></message>
  <message><source>project_to_highest</source><translation>최고점</translation></message>
  <message><source>project_to_lowest</source><translation>최저점</translation></message>
  <message><source>title</source><translation>CAD 요소를 메시에 투영</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>%1의 클라우드 서비스에 로그인하십시오.</translation></message>
  <message><source>login_title</source><translation>로그인</translation></message>
  <message><source>password</source><translation>비밀번호:</translation></message>
  <message><source>project_id</source><translation>클라우드 프로젝트:</translation></message>
  <message><source>target_text</source><translation>프로젝트 파일 %1이(가) 클라우드 서비스의 이 프로젝트에 업로드됩니다.</translation></message>
  <message><source>target_title</source><translation>대상</translation></message>
  <message><source>title</source><translation>클라우드에 업로드</translation></message>
  <message><source>upload</source><translation>업로드</translation></message>
  <message><source>upload_name</source><translation>업로드 이름:</translation></message>
  <message><source>user</source><translation>사용자:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>찾아보기:</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>create</source><translation>만들기</translation></message>
  <message><source>digital_orthophoto</source><translation>정사영상:</translation></message>
  <message><source>input_data</source><translation>입력 데이터</translation></message>
  <message><source>none</source><translation>없음</translation></message>
  <message><source>note</source><translation>참고: 측정 보고서를 생성하려면 프로젝트 이름, 출력 디렉터리, 그리고 하나 이상의 볼륨 또는 단면이 필요합니다.</translation></message>
  <message><source>output_dir</source><translation>출력 디렉터리:</translation></message>
  <message><source>output_params</source><translation>출력 파라미터</translation></message>
  <message><source>profiles</source><translation>단면:</translation></message>
  <message><source>project_name</source><translation>프로젝트 이름:</translation></message>
  <message><source>select_dir</source><translation>출력 디렉터리 선택</translation></message>
  <message><source>title</source><translation>측정 보고서 옵션</translation></message>
  <message><source>volumes</source><translation>볼륨:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>create</source><translation>만들기</translation></message>
  <message><source>input_data</source><translation>입력 데이터</translation></message>
  <message><source>input_data_dsm</source><translation>정규 격자 메시:</translation></message>
  <message><source>input_data_orthophoto</source><translation>정사영상:</translation></message>
  <message><source>input_data_point_cloud</source><translation>점군:</translation></message>
  <message><source>note</source><translation>참고: 일반 보고서를 생성하려면 프로젝트 이름, 출력 디렉터리, 표정된 이미지 세트, 그리고 하나 이상의 점군, 정규 격자 메시, 정사영상이 필요합니다.</translation></message>
  <message><source>output_dir</source><translation>출력 디렉터리:</translation></message>
  <message><source>output_params</source><translation>출력 파라미터</translation></message>
  <message><source>project_name</source><translation>프로젝트 이름:</translation></message>
  <message><source>select_dir</source><translation>출력 디렉터리 선택</translation></message>
  <message><source>title</source><translation>보고서 옵션</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>카메라</translation></message>
  <message><source>file_open_fail</source><translation>파일 열기 실패</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>프레임 해상도 불일치 오류</translation></message>
  <message><source>initialization_fail</source><translation>초기화 실패</translation></message>
  <message><source>path_list_name</source><translation>경로</translation></message>
  <message><source>video_duration</source><translation>재생 시간</translation></message>
  <message><source>video_run</source><translation>실행</translation></message>
  <message><source>video_run_completed</source><translation>완료됨</translation></message>
  <message><source>video_run_preview</source><translation>미리 보기</translation></message>
  <message><source>video_run_previewing</source><translation>미리 보는 중</translation></message>
  <message><source>video_run_record</source><translation>녹화</translation></message>
  <message><source>video_run_recording</source><translation>녹화 중</translation></message>
  <message><source>video_run_stop</source><translation>중지</translation></message>
  <message><source>video_run_stopped</source><translation>중지됨</translation></message>
  <message><source>window_title</source><translation>동영상 녹화기</translation></message>
  <message><source>write_fail</source><translation>동영상 쓰기에 실패했습니다</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>추가</translation></message>
  <message><source>camera_list_item</source><translation>카메라</translation></message>
  <message><source>camera_list_modify</source><translation>수정</translation></message>
  <message><source>camera_list_remove</source><translation>제거</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>새 경로</translation></message>
  <message><source>path_create</source><translation>만들기</translation></message>
  <message><source>path_create_tooltip</source><translation>새 경로 만들기</translation></message>
  <message><source>path_delete_msg</source><translation>경로를 삭제하시겠습니까</translation></message>
  <message><source>path_delete_title</source><translation>경로 삭제</translation></message>
  <message><source>path_delete_tooltip</source><translation>경로 삭제</translation></message>
  <message><source>path_edit_tooltip</source><translation>경로 선택 및 편집</translation></message>
  <message><source>path_export_tooltip</source><translation>경로를 파일로 내보내기</translation></message>
  <message><source>path_import</source><translation>가져오기</translation></message>
  <message><source>path_import_tooltip</source><translation>파일에서 경로 가져오기</translation></message>
  <message><source>path_load</source><translation>경로 불러오기</translation></message>
  <message><source>path_loading</source><translation>경로 불러오는 중</translation></message>
  <message><source>path_name_tooltip</source><translation>두 번 클릭하여 이름 변경</translation></message>
  <message><source>path_save</source><translation>경로 저장</translation></message>
  <message><source>path_saving</source><translation>경로 저장 중</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>비트레이트</translation></message>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>frame_rate</source><translation>프레임 속도</translation></message>
  <message><source>output_file</source><translation>출력 파일</translation></message>
  <message><source>save_to</source><translation>동영상 저장 위치</translation></message>
  <message><source>watermark</source><translation>워터마크</translation></message>
  <message><source>window_title</source><translation>동영상 내보내기 설정</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>키 프레임을 선택하면 뷰가 그곳으로 이동합니다. 수정은 키 프레임을 현재 뷰로 바꾸고, 제거는 키 프레임을 삭제합니다.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>경로는 프로젝트와 함께 저장되며 카메라 경로 파일로 내보내거나 가져올 수 있습니다.</translation></message>
  <message><source>advanced_options_title</source><translation>고급 옵션:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>경로 탭에서 경로를 만들거나, 여기서 추가를 눌러 새 경로를 시작하십시오.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>3D 뷰를 비행의 첫 시점으로 옮기고 추가를 누르십시오.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>다음 시점마다 이동한 후 다시 추가를 누르십시오. 키 프레임이 두 개 이상 필요합니다.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>전체 비행 시간을 초 단위로 설정하십시오.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>미리 보기를 눌러 뷰에서 실시간으로 비행을 확인하십시오.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>녹화를 누르고 동영상 파일, 프레임 속도, 비트레이트를 선택한 후 확인하십시오.</translation></message>
  <message><source>recording_instructions_title</source><translation>녹화 방법:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>flight_height</source><translation>비행 고도:</translation></message>
  <message><source>mixed</source><translation>혼합</translation></message>
  <message><source>title</source><translation>비행 고도 설정</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>mixed</source><translation>혼합</translation></message>
  <message><source>title</source><translation>위치 정확도 업데이트</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>최적화된 카메라 파라미터가 초기값과 크게 다릅니다. 초점 거리가 %1 이상 변경되었습니다.</translation></message>
  <message><source>title</source><translation>카메라 파라미터 과최적화</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>텔레메트리와 지상기준 데이터가 어긋난 것 같습니다. 모든 데이터를 올바르게 가져왔는지 확인하십시오.</translation></message>
  <message><source>title</source><translation>어긋난 데이터</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>텔레메트리</translation></message>
  <message><source>projection</source><translation>투영</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>import</source><translation>가져오기</translation></message>
  <message><source>reimport</source><translation>다시 가져오기</translation></message>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>manually_set_precision</source><translation>정밀도 수동 설정</translation></message>
  <message><source>gps_to_camera_offset</source><translation>GPS/INS-카메라 오프셋</translation></message>
  <message><source>flight_height</source><translation>비행 고도</translation></message>
  <message><source>header_image</source><translation>이미지</translation></message>
  <message><source>header_lat</source><translation>위도</translation></message>
  <message><source>header_lon</source><translation>경도</translation></message>
  <message><source>header_degree</source><translation>도</translation></message>
  <message><source>header_alt</source><translation>고도</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>지면 기준 높이</translation></message>
  <message><source>header_precision</source><translation>%1 정밀도</translation></message>
  <message><source>header_yaw</source><translation>요</translation></message>
  <message><source>header_pitch</source><translation>피치</translation></message>
  <message><source>header_roll</source><translation>롤</translation></message>
  <message><source>header_speed</source><translation>%1 속도</translation></message>
  <message><source>header_sensor_readout_time</source><translation>센서 판독 시간</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>카메라 오프셋 업데이트</translation></message>
  <message><source>forward</source><translation>전방:</translation></message>
  <message><source>rightward</source><translation>우측:</translation></message>
  <message><source>downward</source><translation>하방:</translation></message>
  <message><source>yaw_relative</source><translation>상대 요:</translation></message>
  <message><source>pitch_relative</source><translation>상대 피치:</translation></message>
  <message><source>roll_relative</source><translation>상대 롤:</translation></message>
  <message><source>mixed</source><translation>혼합</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>동영상-이미지 변환기</translation></message>
  <message><source>input_file</source><translation>입력 파일</translation></message>
  <message><source>output_folder</source><translation>출력 폴더</translation></message>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>mode_selection</source><translation>모드</translation></message>
  <message><source>smart</source><translation>자동</translation></message>
  <message><source>n_frame</source><translation>N번째 프레임</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>텔레메트리</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N번째 프레임:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>예상 프레임 수:</translation></message>
  <message><source>ok</source><translation>확인</translation></message>
  <message><source>close</source><translation>닫기</translation></message>
  <message><source>load_video</source><translation>동영상 불러오기</translation></message>
  <message><source>video_invalid</source><translation>잘못된 동영상</translation></message>
  <message><source>video_invalid_meassage</source><translation>동영상을 불러올 수 없습니다. 동영상이 손상되었을 수 있습니다</translation></message>
  <message><source>select_dir</source><translation>출력 디렉터리 선택</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>generate_report</source><translation>보고서 생성:</translation></message>
  <message><source>match</source><translation>매칭</translation></message>
  <message><source>matching_mode</source><translation>모드:</translation></message>
  <message><source>mode_fast</source><translation>빠름</translation></message>
  <message><source>mode_normal</source><translation>보통</translation></message>
  <message><source>mode_precise</source><translation>정밀</translation></message>
  <message><source>reference_cloud</source><translation>기준 점군:</translation></message>
  <message><source>register_error</source><translation>일부 점군을 정합할 수 없습니다. 먼저 수동으로 정합한 후 자동 정합을 다시 실행하십시오.</translation></message>
  <message><source>report_path</source><translation>보고서 경로:</translation></message>
  <message><source>select_dir</source><translation>디렉터리 선택</translation></message>
  <message><source>source_clouds</source><translation>소스 점군:</translation></message>
  <message><source>title</source><translation>자동 다중 뷰 정합</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>error</source><translation>오류</translation></message>
  <message><source>export_points</source><translation>점 내보내기</translation></message>
  <message><source>title</source><translation>변환 계산</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>찾아보기</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>error</source><translation>오류</translation></message>
  <message><source>fixed_scale</source><translation>축척 고정:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Z축 고정:</translation></message>
  <message><source>generate_report</source><translation>보고서 생성:</translation></message>
  <message><source>meshes</source><translation>메시:</translation></message>
  <message><source>none</source><translation>없음</translation></message>
  <message><source>point_clouds</source><translation>점군:</translation></message>
  <message><source>register</source><translation>정합</translation></message>
  <message><source>report_path</source><translation>보고서 경로:</translation></message>
  <message><source>select_dir</source><translation>디렉터리 선택</translation></message>
  <message><source>source_data</source><translation>객체 선택:</translation></message>
  <message><source>title</source><translation>수동 쌍별 정합</translation></message>
  <message><source>too_few_pairs</source><translation>정합하려면 양쪽에 같은 이름의 점이 %1개 이상 필요합니다. 현재 %2개입니다.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D 오차</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>선택한 레이어의 점이 변환 계산에 사용됩니다.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD 레이어 선택</translation></message>
  <message><source>dummy_text</source><translation>더미</translation></message>
  <message><source>export_points</source><translation>점 내보내기</translation></message>
  <message><source>from_points</source><translation>변환 전 점</translation></message>
  <message><source>import_points_cad</source><translation>CAD에서 점 가져오기</translation></message>
  <message><source>import_points_file</source><translation>파일에서 점 가져오기</translation></message>
  <message><source>select</source><translation>선택</translation></message>
  <message><source>to_points</source><translation>변환 후 점</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>선택한 파일은 모두 같은 형식이어야 합니다. 형식이 다른 파일은 따로 불러오십시오.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>여러 형식</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>프로젝트에 변환 적용</translation></message>
  <message><source>apply_to_project_description</source><translation>카메라 위치, 희소 점군, CAD 데이터, 점군 및 전체 3D 메시</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>기준 '%1'은(는) 제자리에 남습니다.</translation></message>
  <message><source>apply_to_project_stays</source><translation>표면 모델, 정사영상, 등고선, 체적, 단면, X선은 제자리에 남습니다.</translation></message>
  <message><source>calculate_parameters</source><translation>파라미터 계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>center_of_transformation</source><translation>변환 중심:</translation></message>
  <message><source>confirm</source><translation>확인</translation></message>
  <message><source>factor</source><translation>계수:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>객체 이름</translation></message>
  <message><source>offset</source><translation>오프셋</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>회전</translation></message>
  <message><source>scale</source><translation>축척</translation></message>
  <message><source>transform_project</source><translation>프로젝트</translation></message>
  <message><source>transform_title</source><translation>객체 변환</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>점군 %1개가 정합되었습니다:</translation></message>
  <message><source>%1 correspondences found.</source><translation>대응점 %1개를 찾았습니다.</translation></message>
  <message><source>Automatic registration report</source><translation>자동 정합 보고서</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>점군 %1이(가) 점군 %2에 사전 정합되어 있습니다.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>평균 정합 오차 %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>평균 타깃 정합 오차 성분 %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>점 ID, 3D 오차, X 오차, Y 오차, Z 오차</translation></message>
  <message><source>Point list registration report</source><translation>점 목록 정합 보고서</translation></message>
  <message><source>Project: %1</source><translation>프로젝트: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>읽기 쉬운 형식의 정합 순서:</translation></message>
  <message><source>Transformation matrices:</source><translation>변환 행렬:</translation></message>
  <message><source>report_error</source><translation>정합 보고서</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>파일의 다음 줄은 사용되지 않았습니다:</translation></message>
  <message><source>line_field_count</source><translation>%1번 줄: ";"로 나뉜 다섯 필드가 아닙니다 (이름; 사진; x; y; 사용): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>%1번 줄: 이름이 %2인 지상기준점이 없습니다</translation></message>
  <message><source>line_unknown_image</source><translation>%1번 줄: 확장자가 있든 없든 이름이 %2인 사진이 프로젝트에 없습니다(또는 대소문자만 다른 사진이 여러 장입니다)</translation></message>
  <message><source>line_bad_number</source><translation>%1번 줄: 픽셀 좌표가 숫자가 아닙니다</translation></message>
  <message><source>more_lines</source><translation>외 %1개</translation></message>
  <message><source>line_close_to_other_mark</source><translation>%1번 줄: %6에서 %2이(가) %4(%5번 줄)와 %3 px 떨어져 있습니다. 둘 중 하나가 다른 점의 표적에 있을 수 있습니다</translation></message>
  <message><source>line_repeated</source><translation>%1번 줄: %2이(가) %3에 다시 표시되어 %4번 줄을 대신합니다</translation></message>
  <message><source>doubtful_lines</source><translation>다음 줄이 사용되었습니다. 확인하십시오:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>표면 재구성</translation></message>
  <message><source>calculate</source><translation>계산</translation></message>
  <message><source>cancel</source><translation>취소</translation></message>
  <message><source>scene_min</source><translation>장면 최소:</translation></message>
  <message><source>scene_max</source><translation>장면 최대:</translation></message>
  <message><source>scene_range_note</source><translation>참고: 경계 상자를 정의하여 장면 범위를 설정할 수 있습니다.</translation></message>
  <message><source>n_a</source><translation>설정 안 됨</translation></message>
  <message><source>filtered_spawning</source><translation>필터링된 깊이 맵 (생성):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>복셀 생성에 원시 깊이 맵 대신 필터링된 깊이 맵을 사용합니다.</translation></message>
  <message><source>filtered_voting</source><translation>필터링된 깊이 맵 (투표):</translation></message>
  <message><source>filtered_voting_tip</source><translation>복셀 데이터 투표에 원시 깊이 맵 대신 필터링된 깊이 맵을 사용합니다.</translation></message>
  <message><source>iterations</source><translation>반복 횟수:</translation></message>
  <message><source>iterations_tip</source><translation>최적화 반복 횟수입니다. 반복을 늘리면 정확도가 높아지지만 계산 시간이 길어집니다.</translation></message>
  <message><source>regularization</source><translation>정규화:</translation></message>
  <message><source>regularization_tip</source><translation>데이터 충실도와 평활도 사이의 균형을 잡는 정규화 매개변수입니다. 값이 클수록 입력 데이터에 더 가깝게 맞추고, 작을수록 표면이 더 매끄러워집니다.</translation></message>
  <message><source>tv_relaxation</source><translation>TV 완화:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>완화 매개변수로, 방정식 사이의 결합을 정하는 수치이며 작아야 합니다.</translation></message>
  <message><source>tgv_theta</source><translation>TGV 세타:</translation></message>
  <message><source>tgv_theta_tip</source><translation>TGV 세타 매개변수입니다.</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV 알파 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>TGV 알파 1 매개변수(1차 TGV 가중치)입니다.</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV 알파 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>TGV 알파 0 매개변수(2차 TGV 가중치)입니다.</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV 허용 오차:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>최적화를 계속하기 위한 에너지 범함수의 최소 변화량입니다. 값이 작을수록 반복이 더 필요하지만 더 나은 해로 수렴할 수 있습니다.</translation></message>
  <message><source>level_offset</source><translation>레벨 오프셋:</translation></message>
  <message><source>level_offset_tip</source><translation>레벨 오프셋으로, 양수는 복셀을 크게, 음수는 작게 합니다. 0은 깊이 맵에서 정해지는 기본 레벨입니다.</translation></message>
  <message><source>empty_space_weight</source><translation>빈 공간 가중치:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>실제 표면 뒤에 있는 잘못된 깊이 값의 영향을 줄이는 가중 계수입니다.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>메모리 내 최대 복셀 수:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>메모리에 저장할 수 있는 최대 복셀 수(백만 단위)입니다. 초과하면 알고리즘이 디스크 저장소를 사용합니다. 0은 사용 가능한 메모리에 따라 자동으로 정합니다.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>복셀당 최소 샘플 수:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>지정한 수보다 적은 샘플을 가진 복셀을 제거합니다. 일부 복셀은 잡음이 많은 데이터에서 생길 수 있습니다. 이 값을 높이면 그런 복셀이 줄고 계산이 빨라집니다.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>복셀당 최소 투표 수:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>이 수 이상의 투표가 없는 복셀의 투표를 제거합니다. 1이면 항상 모든 투표를 유지합니다.</translation></message>
  <message><source>balancing_mode</source><translation>균형 모드:</translation></message>
  <message><source>balancing_mode_tip</source><translation>옥트리의 균형 방식을 정합니다. 균형을 맞추면 이웃한 복셀의 레벨 차이가 최대 1이 됩니다. 이 모드는 어떤 복셀을 "이웃"으로 볼지 정합니다.</translation></message>
  <message><source>use_gpu</source><translation>GPU 사용:</translation></message>
  <message><source>use_gpu_tip</source><translation>GPU로 계산합니다. CUDA를 지원하는 GPU가 필요합니다.</translation></message>
  <message><source>mesh_extraction_method</source><translation>메시 추출 방법:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>듀얼 컨투어링: 삼각형이 적고 부분 경계가 깔끔하지만 보간됨&#10;프라이멀 컨투어링: 삼각형이 적음&#10;마칭 테트라헤드라: 삼각형이 매우 많음</translation></message>
  <message><source>coarser_ctf_levels</source><translation>더 거친 CTF 레벨 수:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>거친 단계에서 세밀한 단계로(CTF) 계산할 때 트리 최상위 레벨보다 거친 레벨을 몇 개 계산할지 정합니다. -1은 모두 계산하고, 0은 최종 레벨만 계산합니다.</translation></message>
  <message><source>near_surface_width_factor</source><translation>표면 근처 폭 계수:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>이 값 × 깊이 맵 픽셀 반경 = 표면 근처 구간: 각 깊이 맵 픽셀에 대해 표면 앞쪽에서 +1에서 0 사이의 값을 투표하는 구간의 3D 공간 길이입니다.</translation></message>
  <message><source>occlusion_width_factor</source><translation>가림 폭 계수:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>이 값 × 표면 근처 구간 = 각 깊이 맵 픽셀에 대해 표면 뒤쪽 투표 구간(0에서 -1까지의 투표와 그 뒤의 -1 투표)의 3D 공간 길이입니다.</translation></message>
  <message><source>unvoted_to_full</source><translation>투표 없는 복셀을 채움으로:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>통합 후 깊이 맵 투표가 없는 복셀에 채워진 공간 투표를 하나 추가할지 여부입니다.</translation></message>
  <message><source>use_tgv</source><translation>TGV 사용:</translation></message>
  <message><source>use_tgv_tip</source><translation>TV 대신 TGV 최적화를 사용할지 여부입니다.</translation></message>
  <message><source>use_mipmaps</source><translation>밉맵 사용:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>깊이 맵의 밉맵을 생성하여 샘플링에 사용할지 여부입니다.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>메시 단순화 계수:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>메시의 삼각형 수를 몇 분의 일로 줄일지 정합니다. 1이면 단순화하지 않은 원래 메시가 됩니다. 단순화하지 않은 메시는 항상 디스크에 남습니다.</translation></message>
  <message><source>cleanup_mesh</source><translation>메시 정리:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>메시를 자동으로 정리합니다(그렇지 않으면 마우스 오른쪽 클릭으로 정리할 수 있습니다).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>CPU 최근접 이웃 샘플링:</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>최근접 이웃 샘플링으로, CPU에서 밉맵 없이 사용할 때만 작동합니다.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>CPU 커널 가중치:</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>깊이 맵에 투영된 복셀의 크기로 투표 수에 가중치를 줍니다(CPU 전용).</translation></message>
  <message><source>colorize_mesh</source><translation>메시 색칠:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>삼각형에 색을 입힙니다(텍스처 계산을 뜻하지 않습니다).</translation></message>
  <message><source>balancing_face</source><translation>면</translation></message>
  <message><source>balancing_edge</source><translation>모서리</translation></message>
  <message><source>balancing_corner</source><translation>꼭짓점</translation></message>
  <message><source>primal_contouring</source><translation>프라이멀 컨투어링</translation></message>
  <message><source>dual_contouring</source><translation>듀얼 컨투어링</translation></message>
  <message><source>marching_tetrahedra</source><translation>마칭 테트라헤드라</translation></message>
  <message><source>millions_suffix</source><translation> 백만</translation></message>
</context>
</TS>
