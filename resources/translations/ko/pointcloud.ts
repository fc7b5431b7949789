<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>점군을 조정할 수 없습니다. 법선이 손상되었을 수 있습니다.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>자세 이웃 계산 중</translation></message>
  <message><source>iteration_round</source><translation>반복 - %1회차</translation></message>
  <message><source>load_clouds</source><translation>점군 불러오는 중</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>활성화되고 표정되었으며 읽을 수 있는 이미지 중 점군을 보여 주는 이미지가 없습니다</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>평균 높이 계산 중</translation></message>
  <message><source>connecting_components</source><translation>구성 요소 연결 중</translation></message>
  <message><source>creating_planes</source><translation>평면 생성 중</translation></message>
  <message><source>interpolating</source><translation>보간 중</translation></message>
  <message><source>labeling_holes</source><translation>구멍 레이블 지정 중</translation></message>
  <message><source>no_visible_points</source><translation>점군에 표시되는 점이 없습니다</translation></message>
  <message><source>smoothing</source><translation>평활화 중</translation></message>
  <message><source>updating_labels</source><translation>레이블 업데이트 중</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>격자점 간격 또는 보간 반경이 너무 작거나 숫자가 아닙니다</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>점군에 점이 없습니다</translation></message>
  <message><source>no_extent</source><translation>보기가 선 또는 점에 불과합니다</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>점군 “%1”의 법선을 계산할 수 없습니다: 점이 %2개인데 법선은 %3개의 점에 맞춥니다.</translation></message>
  <message><source>no_plane_for_normals</source><translation>점군 “%1”의 법선을 계산할 수 없습니다: 점들이 한 직선 위에 있거나 일부 점의 좌표가 유한하지 않습니다.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>점군 “%1”의 법선을 계산할 수 없습니다: 일부 점이 서로 너무 멀리 떨어져 있어 점 사이의 거리를 계산할 수 없습니다.</translation></message>
</context>
</TS>
