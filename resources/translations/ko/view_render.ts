<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>경계 상자</translation></message>
  <message><source>cameras</source><translation>카메라</translation></message>
  <message><source>free_flight</source><translation>자유 비행</translation></message>
  <message><source>orbital_animation</source><translation>자동 회전</translation></message>
  <message><source>ortho_mode</source><translation>정사 모드</translation></message>
  <message><source>point_clouds_dsm</source><translation>점군 및 메시</translation></message>
  <message><source>recorder</source><translation>레코더</translation></message>
  <message><source>reset_view</source><translation>보기 초기화</translation></message>
  <message><source>top_down</source><translation>수직 보기</translation></message>
</context>
</TS>
