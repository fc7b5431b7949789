<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>この観測を削除</translation></message>
  <message><source>delete_other_observations</source><translation>この点のほかの観測を削除</translation></message>
  <message><source>delete_all_observations</source><translation>この点のすべての観測を削除</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>位置を確定し、この点のすべての観測を削除</translation></message>
  <message><source>has_observations_elsewhere</source><translation>ほかの画像に観測があります</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>断面点</translation></message>
  <message><source>profile_lines</source><translation>断面線</translation></message>
  <message><source>anchor_points</source><translation>アンカー点</translation></message>
  <message><source>annotations</source><translation>追加した点</translation></message>
  <message><source>annotation_adding</source><translation>点を追加</translation></message>
  <message><source>reset_view</source><translation>ビューをリセット</translation></message>
  <message><source>reconnect</source><translation>再接続</translation></message>
  <message><source>delete</source><translation>削除</translation></message>
  <message><source>export</source><translation>エクスポート</translation></message>
  <message><source>export_profile_dxf</source><translation>DXF をエクスポート</translation></message>
  <message><source>export_profile_pdf</source><translation>PDF をエクスポート</translation></message>
  <message><source>export_profile_caddy</source><translation>CADdy にエクスポート</translation></message>
  <message><source>save_profile_dxf</source><translation>断面を DXF として保存</translation></message>
  <message><source>save_profile_pdf</source><translation>断面を PDF として保存</translation></message>
  <message><source>save_profile_caddy</source><translation>CADdy 形式で保存</translation></message>
  <message><source>exporting_profiles</source><translation>断面をエクスポート中</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>上面</translation></message>
  <message><source>front</source><translation>正面</translation></message>
  <message><source>right</source><translation>右側面</translation></message>
</context>
</TS>
