<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>지상기준점</translation></message>
  <message><source>elem_image_disabled</source><translation>이미지 (비활성)</translation></message>
  <message><source>elem_image_enabled</source><translation>이미지</translation></message>
  <message><source>elem_validation_point</source><translation>검증점</translation></message>
  <message><source>msg_data_error</source><translation>잘못된 데이터 채널</translation></message>
  <message><source>msg_loading</source><translation>불러오는 중 ...</translation></message>
  <message><source>msg_map_error</source><translation>지도 초기화 오류</translation></message>
  <message><source>msg_no_content</source><translation>표시할 요소가 없습니다</translation></message>
</context>
</TS>
