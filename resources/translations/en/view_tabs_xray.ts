<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>At %1 there would be about one point a pixel.</translation></message>
  <message><source>nearly_empty_image</source><translation>“%1” shows a point on %2 of its pixels at %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Its box holds %1 of the cloud's points, on %2 of the pixels: %3 points a pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>%1 of them are drawn (%2): the others lie on surfaces that face the view, which fade away.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Coarser pixels would not show them.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>At %1 the drawn points would come to about one a pixel.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Even at %1, the coarsest pixel that the dialog accepts, there would be about %2 drawn points a pixel.</translation></message>
  <message><source>nearly_empty_title</source><translation>Next to nothing imaged</translation></message>
  <message><source>tools</source><translation>Tools</translation></message>
  <message><source>views</source><translation>Views</translation></message>
  <message><source>align_xray_tooltip</source><translation>Align model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Calculate new layout/section</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Draw points tool</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Draw lines tool</translation></message>
  <message><source>snap_mode_point</source><translation>Point</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Endpoint</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Midpoint</translation></message>
  <message><source>snap_mode_nearest</source><translation>Nearest</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicular</translation></message>
  <message><source>object_ucs</source><translation>Object UCS</translation></message>
  <message><source>snapper_settings</source><translation>Snapper settings:</translation></message>
  <message><source>ucs_settings</source><translation>UCS settings:</translation></message>
  <message><source>select_all</source><translation>Select all</translation></message>
  <message><source>deselect_all</source><translation>Deselect all</translation></message>
  <message><source>recalculate</source><translation>Recalculate</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Cannot recalculate X-ray without source point cloud</translation></message>
  <message><source>detect_lines</source><translation>Detect lines</translation></message>
  <message><source>save_as</source><translation>Save as...</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>confirm_delete</source><translation>Do you want to delete %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Cannot delete standard view</translation></message>
  <message><source>properties</source><translation>Properties</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Recalculating this X-ray is not possible because source point cloud was deleted.</translation></message>
  <message><source>calculating_xray</source><translation>Calculating 2Dviews</translation></message>
  <message><source>cloud_xray_process</source><translation>Processing %1 view</translation></message>
  <message><source>layout</source><translation>Layout</translation></message>
  <message><source>section</source><translation>Section</translation></message>
  <message><source>detecting_lines</source><translation>Detecting lines</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Top</translation></message>
  <message><source>front</source><translation>Front</translation></message>
  <message><source>right</source><translation>Right</translation></message>
  <message><source>views</source><translation>Views</translation></message>
</context>
</TS>
