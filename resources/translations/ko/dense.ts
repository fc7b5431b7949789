<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>조밀 재구성 실행 중</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>고밀도 재구성 준비 중</translation></message>
  <message><source>computing_depth_maps</source><translation>깊이 맵 계산 중</translation></message>
  <message><source>saving_results</source><translation>결과 저장 중</translation></message>
  <message><source>missing_directory</source><translation>없는 디렉터리:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>그래픽 카드 메모리가 부족합니다. 다른 애플리케이션을 닫아 GPU 메모리를 확보한 후 다시 시도하십시오.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>점군 계산에 실패했습니다. 그래픽 카드 드라이버를 업데이트한 후 다시 시도하십시오. 오류가 다시 나타나면 "그래픽 카드 사용" 확인란을 해제하십시오.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>CUDA를 지원하는 그래픽 카드가 없습니다</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>그래픽 카드 리소스가 부족합니다. 그래픽 카드를 업그레이드하십시오.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>조밀 재구성 중 알 수 없는 CUDA 오류가 발생했습니다 (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>조밀 재구성 중 알 수 없는 오류</translation></message>
  <message><source>failed_undistorting_images</source><translation>다음 이미지를 읽거나 쓸 수 없습니다: %1</translation></message>
  <message><source>unknown_level</source><translation>재구성 수준은 최고, 높음, 보통, 낮음 중 하나여야 합니다</translation></message>
  <message><source>invalid_optimization_method</source><translation>잘못된 최적화 방법입니다</translation></message>
  <message><source>no_perspective_camera</source><translation>사진 %1에 조밀 재구성에 필요한 원근 카메라가 없습니다</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>전체 3D 메시 계산 중</translation></message>
</context>
</TS>
