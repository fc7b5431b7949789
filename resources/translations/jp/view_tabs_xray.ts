<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>%1 なら 1 ピクセルあたり約 1 点になります。</translation></message>
  <message><source>nearly_empty_image</source><translation>「%1」で点が写っているのは %3 でピクセルの %2 だけです。</translation></message>
  <message><source>nearly_empty_cloud</source><translation>その範囲には点群の %1 点があり、ピクセルの %2 に落ちます：1 ピクセルあたり %3 点。</translation></message>
  <message><source>nearly_empty_faded</source><translation>そのうち描かれたのは %1 点（%2）です：残りはビューに向いた面にあり、薄れて消えます。</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>ピクセルを粗くしても表示されません。</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>%1 なら描かれる点は 1 ピクセルあたり約 1 点になります。</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>ダイアログで指定できる最も粗い %1 でも、描かれる点は 1 ピクセルあたり約 %2 点です。</translation></message>
  <message><source>nearly_empty_title</source><translation>ほとんど何も写っていません</translation></message>
  <message><source>tools</source><translation>ツール</translation></message>
  <message><source>views</source><translation>ビュー</translation></message>
  <message><source>align_xray_tooltip</source><translation>モデルの位置合わせ</translation></message>
  <message><source>layout_section_tooltip</source><translation>新しい平面図/断面図を計算</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>点描画ツール</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>線描画ツール</translation></message>
  <message><source>snap_mode_point</source><translation>点</translation></message>
  <message><source>snap_mode_endpoint</source><translation>端点</translation></message>
  <message><source>snap_mode_midpoint</source><translation>中点</translation></message>
  <message><source>snap_mode_nearest</source><translation>近接点</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>垂線</translation></message>
  <message><source>object_ucs</source><translation>オブジェクト UCS</translation></message>
  <message><source>snapper_settings</source><translation>スナップ設定:</translation></message>
  <message><source>ucs_settings</source><translation>UCS 設定:</translation></message>
  <message><source>select_all</source><translation>すべて選択</translation></message>
  <message><source>deselect_all</source><translation>すべて選択解除</translation></message>
  <message><source>recalculate</source><translation>再計算</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>元の点群がないため X 線を再計算できません</translation></message>
  <message><source>detect_lines</source><translation>線を検出</translation></message>
  <message><source>save_as</source><translation>名前を付けて保存...</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>confirm_delete</source><translation>%1 を削除しますか?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>標準ビューは削除できません</translation></message>
  <message><source>properties</source><translation>プロパティ</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>元の点群が削除されたため、この X 線は再計算できません。</translation></message>
  <message><source>calculating_xray</source><translation>2D ビューを計算中</translation></message>
  <message><source>cloud_xray_process</source><translation>%1 ビューを処理中</translation></message>
  <message><source>layout</source><translation>平面図</translation></message>
  <message><source>section</source><translation>断面図</translation></message>
  <message><source>detecting_lines</source><translation>線を検出中</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>上面</translation></message>
  <message><source>front</source><translation>正面</translation></message>
  <message><source>right</source><translation>右側面</translation></message>
  <message><source>views</source><translation>ビュー</translation></message>
</context>
</TS>
