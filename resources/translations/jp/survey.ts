<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>最適なしきい値を計算中</translation></message>
  <message><source>title</source><translation>線の自動検出</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>ポリゴンが面積を囲んでいません</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>等高線間隔が負であるか、小さすぎるか、数値ではありません</translation></message>
  <message><source>no_contour_levels</source><translation>表面のどの高さも等高線間隔 %1 m の倍数ではありません。等高線はありません</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>生成</translation></message>
  <message><source>outline_outside_surfaces</source><translation>境界「%1」は両方のサーフェスが覆う範囲の外にあるため、体積がありません</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>縦断面を計算中</translation></message>
  <message><source>calculating_transverse_profile</source><translation>横断面を計算中</translation></message>
  <message><source>invalid_line</source><translation>定義線に無効な点があります</translation></message>
  <message><source>invalid_spacing</source><translation>断面の距離が負であるか、小さすぎるか、数値ではありません</translation></message>
</context>
</TS>
