<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>이미지 블렌딩 중</translation></message>
  <message><source>compensating_exposure</source><translation>노출 보정 중</translation></message>
  <message><source>finalizing_orthophoto</source><translation>정사영상 마무리 중</translation></message>
  <message><source>merge_done</source><translation>병합이 완료되었습니다.</translation></message>
  <message><source>merging</source><translation>병합 중:</translation></message>
  <message><source>preparing</source><translation>준비 중...</translation></message>
  <message><source>processing</source><translation>처리 중...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>색상 보정 중</translation></message>
  <message><source>exception_bad_alloc</source><translation>메모리를 충분히 할당할 수 없습니다. 더 낮은 해상도 또는 더 큰 정규 격자 메시 셀 크기로 다시 시도하십시오.</translation></message>
  <message><source>orthophoto_finished</source><translation>정사영상이 완료되었습니다.</translation></message>
  <message><source>preparing_matrices</source><translation>행렬 준비 중...</translation></message>
  <message><source>processing_image</source><translation>이미지 처리 중 </translation></message>
  <message><source>recalculating_dof</source><translation>정사영상 다시 계산 중</translation></message>
  <message><source>tile_data_damaged</source><translation>정사영상 “%1”을(를) 다시 계산할 수 없습니다: 타일 %2에 저장된 계산 데이터가 타일의 이미지와 맞지 않으므로 프로젝트 파일 %3이(가) 손상되었습니다. 정사영상을 새로 계산하십시오.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>정규 격자 메시 계산 중</translation></message>
  <message><source>connecting_dsm</source><translation>정규 격자 메시 연결 중</translation></message>
  <message><source>dsm_finished</source><translation>정규 격자 메시가 완료되었습니다.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>셀 크기가 너무 작습니다</translation></message>
  <message><source>exception_bad_alloc</source><translation>메모리를 충분히 할당할 수 없습니다. 더 큰 정규 격자 메시 셀 크기로 다시 시도하십시오.</translation></message>
  <message><source>interpolating_hole</source><translation>구멍 보간 중:</translation></message>
  <message><source>labeling_holes</source><translation>구멍 레이블 지정 중</translation></message>
  <message><source>smoothing_surface</source><translation>표면 평활화 중</translation></message>
  <message><source>error_dsm_no_points</source><translation>포인트 클라우드에 선택한 클래스의 점이 없어 정규 격자 메시를 만들 수 없습니다</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>셀 크기가 포인트 클라우드보다 커서 정규 격자 메시에 셀이 없습니다</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>모든 모서리에 높이가 있는 셀이 없습니다: 셀 크기에 비해 점 간격이 너무 넓고, 구멍은 채워지지 않습니다</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>메모리를 충분히 할당할 수 없습니다.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>트루 정사영상 계산 중 오류가 발생했습니다. 그래픽 카드 메모리가 부족할 수 있습니다. 다른 애플리케이션을 닫고 다시 시도하십시오.</translation></message>
  <message><source>no_opengl_surface</source><translation>트루 정사영상은 OpenGL로 그려지지만 이 디스플레이에는 그릴 OpenGL 표면이 없습니다</translation></message>
  <message><source>no_source</source><translation>정사영상을 만들 메시나 점군을 선택하십시오</translation></message>
  <message><source>error_no_data_in_frame</source><translation>정사영상이 만들어지지 않았습니다. 상자 안에 소스 데이터가 없습니다. 상자를 데이터 위에 놓고 다시 시도하십시오.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>이미지가 %1 × %2 픽셀이 되어 이 컴퓨터가 담을 수 있는 양을 넘습니다: 더 큰 픽셀 크기를 선택하십시오.</translation></message>
</context>
</TS>
