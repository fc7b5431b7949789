<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>地上基準点</translation></message>
  <message><source>elem_image_disabled</source><translation>画像 (無効)</translation></message>
  <message><source>elem_image_enabled</source><translation>画像</translation></message>
  <message><source>elem_validation_point</source><translation>検証点</translation></message>
  <message><source>msg_data_error</source><translation>無効なデータチャネル</translation></message>
  <message><source>msg_loading</source><translation>読み込み中 ...</translation></message>
  <message><source>msg_map_error</source><translation>地図の初期化エラー</translation></message>
  <message><source>msg_no_content</source><translation>表示する要素がありません</translation></message>
</context>
</TS>
