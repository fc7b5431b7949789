<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>MorReport</name>
  <message><source>axes</source><translation>축</translation></message>
  <message><source>camera</source><translation>카메라</translation></message>
  <message><source>camera_focal_adjusted</source><translation>조정된 초점 거리</translation></message>
  <message><source>camera_focal_nominal</source><translation>공칭 초점 거리</translation></message>
  <message><source>camera_images</source><translation>이미지</translation></message>
  <message><source>camera_positions</source><translation>카메라 위치</translation></message>
  <message><source>camera_size</source><translation>이미지 크기</translation></message>
  <message><source>cameras</source><translation>카메라</translation></message>
  <message><source>cell_size</source><translation>셀 크기</translation></message>
  <message><source>crs</source><translation>좌표계</translation></message>
  <message><source>crs_local</source><translation>로컬 좌표</translation></message>
  <message><source>date</source><translation>날짜</translation></message>
  <message><source>density</source><translation>점 밀도</translation></message>
  <message><source>dsm</source><translation>수치표면모델</translation></message>
  <message><source>extent</source><translation>범위</translation></message>
  <message><source>gcp_error_3d</source><translation>3D 오차</translation></message>
  <message><source>gcp_error_axis1</source><translation>%1 오차</translation></message>
  <message><source>gcp_error_axis2</source><translation>%1 오차</translation></message>
  <message><source>gcp_error_axis3</source><translation>%1 오차</translation></message>
  <message><source>gcp_kind</source><translation>종류</translation></message>
  <message><source>gcp_name</source><translation>점</translation></message>
  <message><source>grid_size</source><translation>격자 크기</translation></message>
  <message><source>ground_control_point</source><translation>지상기준점</translation></message>
  <message><source>ground_control_points</source><translation>지상기준점</translation></message>
  <message><source>heatmap_caption</source><translation>성토 및 절토 두께</translation></message>
  <message><source>height_range</source><translation>높이</translation></message>
  <message><source>image</source><translation>이미지</translation></message>
  <message><source>images</source><translation>이미지</translation></message>
  <message><source>images_enabled</source><translation>활성화된 이미지</translation></message>
  <message><source>images_oriented</source><translation>표정된 이미지</translation></message>
  <message><source>images_total</source><translation>이미지</translation></message>
  <message><source>images_with_position</source><translation>위치가 있는 이미지</translation></message>
  <message><source>legend_cut</source><translation>절토</translation></message>
  <message><source>legend_fill</source><translation>성토</translation></message>
  <message><source>measurements_file_suffix</source><translation>측정</translation></message>
  <message><source>measurements_report</source><translation>측정 보고서</translation></message>
  <message><source>n_a</source><translation>해당 없음</translation></message>
  <message><source>name</source><translation>이름</translation></message>
  <message><source>no_dsm</source><translation>선택된 수치표면모델이 없습니다.</translation></message>
  <message><source>no_ground_control_points</source><translation>프로젝트에 지상기준점이 없습니다.</translation></message>
  <message><source>no_images</source><translation>프로젝트에 이미지가 없습니다.</translation></message>
  <message><source>no_measurements</source><translation>보고서에 볼륨과 단면이 없습니다.</translation></message>
  <message><source>no_orthophoto</source><translation>선택된 정사영상이 없습니다.</translation></message>
  <message><source>no_point_cloud</source><translation>선택된 점군이 없습니다.</translation></message>
  <message><source>not_oriented</source><translation>이미지가 표정되지 않았습니다.</translation></message>
  <message><source>not_triangulated</source><translation>삼각측량되지 않음</translation></message>
  <message><source>orientation</source><translation>표정</translation></message>
  <message><source>orthophoto</source><translation>정사영상</translation></message>
  <message><source>overlap</source><translation>이미지 중복도</translation></message>
  <message><source>overlap_caption</source><translation>각 위치를 촬영한 카메라 수</translation></message>
  <message><source>overview</source><translation>개요</translation></message>
  <message><source>overview_caption</source><translation>표정된 카메라 및 측량된 점</translation></message>
  <message><source>pixel_size</source><translation>픽셀 크기</translation></message>
  <message><source>pixels</source><translation>픽셀</translation></message>
  <message><source>plan_caption</source><translation>평면상의 볼륨 및 단면</translation></message>
  <message><source>point_cloud</source><translation>점군</translation></message>
  <message><source>points</source><translation>점</translation></message>
  <message><source>profile_caption</source><translation>수직 과장 %1×</translation></message>
  <message><source>profile_kind</source><translation>종류</translation></message>
  <message><source>profile_length</source><translation>길이</translation></message>
  <message><source>profile_longitudinal</source><translation>종단</translation></message>
  <message><source>profile_points</source><translation>샘플링된 점</translation></message>
  <message><source>profile_transverse</source><translation>횡단</translation></message>
  <message><source>profile_without_points</source><translation>단면에 샘플링된 점이 없습니다.</translation></message>
  <message><source>profiles</source><translation>단면</translation></message>
  <message><source>project_report</source><translation>프로젝트 보고서</translation></message>
  <message><source>report_file_suffix</source><translation>보고서</translation></message>
  <message><source>reprojection_error_mean</source><translation>평균 재투영 오차</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS 재투영 오차</translation></message>
  <message><source>telemetry_deviation</source><translation>텔레메트리와의 편차</translation></message>
  <message><source>telemetry_deviation_height</source><translation>텔레메트리와의 높이 RMS 편차</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>텔레메트리와의 평면 RMS 편차</translation></message>
  <message><source>tie_points</source><translation>연결점</translation></message>
  <message><source>triangles</source><translation>삼각형</translation></message>
  <message><source>validation_point</source><translation>검증점</translation></message>
  <message><source>volume_area_2d</source><translation>2D 면적</translation></message>
  <message><source>volume_area_3d</source><translation>3D 면적</translation></message>
  <message><source>volume_cut</source><translation>절토</translation></message>
  <message><source>volume_fill</source><translation>성토</translation></message>
  <message><source>volume_name</source><translation>볼륨</translation></message>
  <message><source>volume_sum</source><translation>합계</translation></message>
  <message><source>volume_total</source><translation>전체</translation></message>
  <message><source>volumes</source><translation>볼륨</translation></message>
  <message><source>gcp_error_sign</source><translation>각 오차는 점의 측량 위치에서 사진이 측정한 위치를 뺀 값입니다.</translation></message>
  <message><source>gcp_marks</source><translation>사진 속 점의 마크, 나쁜 순서</translation></message>
  <message><source>mark_residual</source><translation>마크에서 조정된 점까지</translation></message>
  <message><source>drawn_accuracy</source><translation>목록에 정확도가 없는 점에 대해 맞춤에서 얻은 정확도: %1</translation></message>
  <message><source>rms_plan</source><translation>평면 RMS</translation></message>
  <message><source>rms_height</source><translation>높이 RMS</translation></message>
  <message><source>rms_total</source><translation>전체 RMS</translation></message>
  <message><source>rms_gcps</source><translation>지상 기준점 (%1)</translation></message>
  <message><source>rms_validation</source><translation>검증점 (%1)</translation></message>
  <message><source>marked_once</source><translation>%1에만 표시됨: 점을 사용하려면 두 사진에 마크가 필요합니다</translation></message>
</context>
</TS>
