<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Delete this observation</translation></message>
  <message><source>delete_other_observations</source><translation>Delete other observations for this point</translation></message>
  <message><source>delete_all_observations</source><translation>Delete all observations for this point</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Confirm position and delete all observations for this point</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Has observations on other images</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Profile points</translation></message>
  <message><source>profile_lines</source><translation>Profile lines</translation></message>
  <message><source>anchor_points</source><translation>Anchor points</translation></message>
  <message><source>annotations</source><translation>Added points</translation></message>
  <message><source>annotation_adding</source><translation>Add points</translation></message>
  <message><source>reset_view</source><translation>Reset view</translation></message>
  <message><source>reconnect</source><translation>Reconnect</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_profile_dxf</source><translation>Export DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Export PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Export to CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Save profile as DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Save profile as PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Save to CADdy format</translation></message>
  <message><source>exporting_profiles</source><translation>Exporting profiles</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Top</translation></message>
  <message><source>front</source><translation>Front</translation></message>
  <message><source>right</source><translation>Right</translation></message>
</context>
</TS>
