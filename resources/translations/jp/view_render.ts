<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>バウンディングボックス</translation></message>
  <message><source>cameras</source><translation>カメラ</translation></message>
  <message><source>free_flight</source><translation>自由飛行</translation></message>
  <message><source>orbital_animation</source><translation>自動回転</translation></message>
  <message><source>ortho_mode</source><translation>正射投影モード</translation></message>
  <message><source>point_clouds_dsm</source><translation>点群とメッシュ</translation></message>
  <message><source>recorder</source><translation>レコーダー</translation></message>
  <message><source>reset_view</source><translation>ビューをリセット</translation></message>
  <message><source>top_down</source><translation>真上から</translation></message>
</context>
</TS>
