<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>다음 경로에서 스크립트를 읽을 수 없습니다: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>%1번째 줄에서 처리되지 않은 예외: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>경고: 사진의 GPS가 장면을 잘못 배치합니다: 평면 RMS %1 m, 높이 %2 m만큼 벗어납니다. 측량에는 지상기준점을 사용하십시오.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>경고: 사진의 GPS가 장면을 잘못 배치합니다: 평면 RMS %1 m, 높이 %2 m만큼 벗어납니다. 카메라를 지나는 평면이 %3도 기울어져 있습니다. 측량에는 지상기준점을 사용하십시오.</translation></message>
  <message><source>prior_data_misaligned</source><translation>경고: 텔레메트리와 지상기준 데이터가 어긋난 것 같습니다. 모든 데이터를 올바르게 가져왔는지 확인하십시오.</translation></message>
</context>
</TS>
