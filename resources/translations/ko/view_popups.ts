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
  <message><source>cells</source><translation>셀</translation></message>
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
  <message><source>las_point_format_automatic</source><translation>자동 (2, GPS 시간이 있으면 3)</translation></message>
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
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>point_cloud</source><translation>점군:</translation></message>
  <message><source>source</source><translation>소스:</translation></message>
  <message><source>traditional_orthophoto</source><translation>일반 정사영상</translation></message>
  <message><source>true_orthophoto</source><translation>트루 정사영상</translation></message>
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
</TS>
