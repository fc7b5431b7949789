<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>이 관측값 삭제</translation></message>
  <message><source>delete_other_observations</source><translation>이 점의 다른 관측값 삭제</translation></message>
  <message><source>delete_all_observations</source><translation>이 점의 모든 관측값 삭제</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>위치를 확정하고 이 점의 모든 관측값 삭제</translation></message>
  <message><source>has_observations_elsewhere</source><translation>다른 이미지에 관측값이 있습니다</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>단면 점</translation></message>
  <message><source>profile_lines</source><translation>단면 선</translation></message>
  <message><source>anchor_points</source><translation>기준점</translation></message>
  <message><source>annotations</source><translation>추가된 점</translation></message>
  <message><source>annotation_adding</source><translation>점 추가</translation></message>
  <message><source>reset_view</source><translation>보기 초기화</translation></message>
  <message><source>reconnect</source><translation>다시 연결</translation></message>
  <message><source>delete</source><translation>삭제</translation></message>
  <message><source>export</source><translation>내보내기</translation></message>
  <message><source>export_profile_dxf</source><translation>DXF 내보내기</translation></message>
  <message><source>export_profile_pdf</source><translation>PDF 내보내기</translation></message>
  <message><source>export_profile_caddy</source><translation>CADdy로 내보내기</translation></message>
  <message><source>save_profile_dxf</source><translation>단면을 DXF로 저장</translation></message>
  <message><source>save_profile_pdf</source><translation>단면을 PDF로 저장</translation></message>
  <message><source>save_profile_caddy</source><translation>CADdy 형식으로 저장</translation></message>
  <message><source>exporting_profiles</source><translation>단면 내보내는 중</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>위</translation></message>
  <message><source>front</source><translation>앞</translation></message>
  <message><source>right</source><translation>오른쪽</translation></message>
</context>
</TS>
