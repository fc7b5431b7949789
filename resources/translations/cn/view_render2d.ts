<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>删除此观测</translation></message>
  <message><source>delete_other_observations</source><translation>删除此点的其他观测</translation></message>
  <message><source>delete_all_observations</source><translation>删除此点的所有观测</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>确认位置并删除此点的所有观测</translation></message>
  <message><source>has_observations_elsewhere</source><translation>在其他影像上有观测</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>断面点</translation></message>
  <message><source>profile_lines</source><translation>断面线</translation></message>
  <message><source>anchor_points</source><translation>锚点</translation></message>
  <message><source>annotations</source><translation>添加的点</translation></message>
  <message><source>annotation_adding</source><translation>添加点</translation></message>
  <message><source>reset_view</source><translation>重置视图</translation></message>
  <message><source>reconnect</source><translation>重新连接</translation></message>
  <message><source>delete</source><translation>删除</translation></message>
  <message><source>export</source><translation>导出</translation></message>
  <message><source>export_profile_dxf</source><translation>导出 DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>导出 PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>导出到 CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>将断面保存为 DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>将断面保存为 PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>保存为 CADdy 格式</translation></message>
  <message><source>exporting_profiles</source><translation>正在导出断面</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>俯视</translation></message>
  <message><source>front</source><translation>前视</translation></message>
  <message><source>right</source><translation>右视</translation></message>
</context>
</TS>
