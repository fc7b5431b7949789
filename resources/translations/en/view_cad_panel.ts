<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Image triangulation</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Image triangulation</translation></message>
  <message><source>images_count</source><translation>Number of images</translation></message>
  <message><source>column_count</source><translation>Number of columns</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Layer selected</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Layer visible</translation></message>
  <message><source>layer_locked_name</source><translation>L</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Layer locked</translation></message>
  <message><source>layer_name_name</source><translation>Name</translation></message>
  <message><source>layer_name_tooltip</source><translation>Layer name</translation></message>
  <message><source>layer_color_name</source><translation>C</translation></message>
  <message><source>layer_color_tooltip</source><translation>Layer color</translation></message>
  <message><source>line_weight_name</source><translation>W</translation></message>
  <message><source>line_weight_tooltip</source><translation>Line weight</translation></message>
  <message><source>layer_is_selected</source><translation>Layer is selected</translation></message>
  <message><source>layer_not_selected</source><translation>Layer is not selected</translation></message>
  <message><source>layer_is_visible</source><translation>Layer is visible</translation></message>
  <message><source>layer_not_visible</source><translation>Layer is not visible</translation></message>
  <message><source>layer_is_locked</source><translation>Layer is locked</translation></message>
  <message><source>layer_not_locked</source><translation>Layer is not locked</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Double-click to change layer name</translation></message>
  <message><source>layer_color</source><translation>Layer color</translation></message>
  <message><source>layer_line_weight</source><translation>Layer line weight</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>New layer</translation></message>
  <message><source>layer_deletion_message</source><translation>Do you want to delete layer %1 and its contents?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Confirm layer deletion</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>edit_tool</source><translation>Edit tool</translation></message>
  <message><source>selection_tool</source><translation>Selection tool</translation></message>
  <message><source>measure_tool</source><translation>Measure tool</translation></message>
  <message><source>measure_area_tool</source><translation>Measure area tool</translation></message>
  <message><source>draw_point_tool</source><translation>Draw points tool</translation></message>
  <message><source>draw_line_tool</source><translation>Draw lines tool</translation></message>
  <message><source>draw_circle_tool</source><translation>Draw circles tool</translation></message>
  <message><source>select_similar</source><translation>Select similar</translation></message>
  <message><source>select_similar_layer</source><translation>Select similar on same layer</translation></message>
  <message><source>function_move</source><translation>Move</translation></message>
  <message><source>function_copy</source><translation>Copy</translation></message>
  <message><source>function_trim</source><translation>Trim tool</translation></message>
  <message><source>function_extend</source><translation>Extend tool</translation></message>
  <message><source>function_intersect</source><translation>Intersect tool</translation></message>
  <message><source>snapper_settings</source><translation>Snapper settings:</translation></message>
  <message><source>plane_options</source><translation>Plane options:</translation></message>
  <message><source>list_of_layers</source><translation>List of layers:</translation></message>
  <message><source>snapper_point</source><translation>Point snapper</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpolate points</translation></message>
  <message><source>snap_mode_point</source><translation>Point</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Endpoint</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Midpoint</translation></message>
  <message><source>snap_mode_nearest</source><translation>Nearest</translation></message>
  <message><source>snap_mode_center</source><translation>Center</translation></message>
  <message><source>snap_mode_triangle</source><translation>Triangle</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicular</translation></message>
  <message><source>define_plane</source><translation>Define plane</translation></message>
  <message><source>confirm_plane</source><translation>Confirm plane</translation></message>
  <message><source>reset_plane</source><translation>Reset</translation></message>
  <message><source>object_ucs</source><translation>Object UCS</translation></message>
  <message><source>add_layer</source><translation>Add layer</translation></message>
  <message><source>delete_layer</source><translation>Delete layer</translation></message>
  <message><source>delete_all_layers</source><translation>Delete all layers</translation></message>
  <message><source>delete_all_layers_text</source><translation>Do you want to delete all layers and their contents?</translation></message>
  <message><source>delete_empty_layers</source><translation>Delete empty layers</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Do you want to delete empty layers?</translation></message>
  <message><source>plane_definition_points</source><translation>Adding points for plane definition</translation></message>
</context>
</TS>
