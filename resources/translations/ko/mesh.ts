<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>선택한 레이어에 메시를 만들 점이 너무 적습니다</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>메시 계산 중</translation></message>
  <message><source>mesh_calculation_failed</source><translation>메시 계산에 실패했습니다. 더 낮은 수준으로 다시 시도하십시오.</translation></message>
  <message><source>cloud_without_normals</source><translation>점군 “%1”에 메시 계산에 쓰이는 법선이 없습니다: 먼저 법선을 계산하십시오.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>이미지 %1을(를) 읽을 수 없거나, JPEG 파일이 아니거나, 카메라와 크기가 다릅니다.</translation></message>
  <message><source>no_usable_photograph</source><translation>표정된 이미지를 하나도 읽을 수 없습니다. 이미지는 프로젝트 이미지 폴더에 있는 JPEG 파일이어야 합니다.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>메시 단순화 중</translation></message>
  <message><source>no_triangles_wanted</source><translation>메시를 삼각형 0개로 단순화할 수 없습니다: 1개 이상을 지정하십시오</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>메시 텍스처 계산 중</translation></message>
</context>
</TS>
