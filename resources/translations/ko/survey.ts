<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>최적 임계값 계산 중</translation></message>
  <message><source>title</source><translation>자동 선 검출</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>다각형이 면적을 둘러싸지 않습니다</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>등고선 간격이 음수이거나 너무 작거나 숫자가 아닙니다</translation></message>
  <message><source>no_contour_levels</source><translation>표면의 어떤 높이도 등고선 간격 %1 m의 배수가 아닙니다. 등고선이 없습니다</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>생성됨</translation></message>
  <message><source>outline_outside_surfaces</source><translation>경계 “%1”이(가) 두 표면이 함께 덮는 영역 밖에 있어 체적이 없습니다</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>종단면 계산 중</translation></message>
  <message><source>calculating_transverse_profile</source><translation>횡단면 계산 중</translation></message>
  <message><source>invalid_line</source><translation>기준선에 잘못된 점이 있습니다</translation></message>
  <message><source>invalid_spacing</source><translation>단면 간격이 음수이거나 너무 작거나 숫자가 아닙니다</translation></message>
</context>
</TS>
