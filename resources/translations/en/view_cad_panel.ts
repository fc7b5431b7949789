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
  <message><source>tool_settings</source><translation>Tool settings:</translation></message>
  <message><source>element_properties</source><translation>Element properties:</translation></message>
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
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Mixed</translation></message>
  <message><source>parameter_closed</source><translation>Closed</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimuth</translation></message>
  <message><source>parameter_dist2d</source><translation>Distance 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Distance 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Area (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Area (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Slope</translation></message>
  <message><source>parameter_angle2d</source><translation>Angle (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Total Distance 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Total Distance 3D</translation></message>
  <message><source>parameter_height</source><translation>Height</translation></message>
  <message><source>parameter_point_name</source><translation>Name</translation></message>
  <message><source>parameter_point_code</source><translation>Code</translation></message>
  <message><source>parameter_name_name</source><translation>Name</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Parameter name</translation></message>
  <message><source>parameter_value_name</source><translation>Value</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Parameter value</translation></message>
  <message><source>parameter_layer</source><translation>Layer</translation></message>
  <message><source>parameter_color</source><translation>Color</translation></message>
  <message><source>parameter_line_weight</source><translation>Line Weight</translation></message>
  <message><source>parameter_vertex</source><translation>Vertex</translation></message>
  <message><source>parameter_font_size</source><translation>Font size</translation></message>
  <message><source>parameter_circle_radius</source><translation>Radius</translation></message>
  <message><source>item_value_custom</source><translation>Custom</translation></message>
  <message><source>item_value_by_layer</source><translation>By layer</translation></message>
  <message><source>parameter_yes</source><translation>Yes</translation></message>
  <message><source>parameter_no</source><translation>No</translation></message>
  <message><source>parameter_vertex_none</source><translation>None</translation></message>
  <message><source>parameter_circle_center</source><translation>Center</translation></message>
  <message><source>parameter_point</source><translation>Point</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>no vertex selected</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>no circle selected</translation></message>
  <message><source>parameter_general</source><translation>General</translation></message>
  <message><source>parameter_type</source><translation>Type</translation></message>
  <message><source>item_type_polyline</source><translation>Polyline</translation></message>
  <message><source>item_type_circle</source><translation>Circle</translation></message>
  <message><source>item_type_point</source><translation>Point</translation></message>
  <message><source>item_type_measurement</source><translation>Measurement</translation></message>
  <message><source>parameter_attributes</source><translation>Attributes</translation></message>
  <message><source>parameter_geometry</source><translation>Geometry</translation></message>
  <message><source>parameter_circumference</source><translation>Circumference</translation></message>
  <message><source>parameter_length_2d</source><translation>Length (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Length (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Total Length (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Total Length (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Total Area (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Total Area (3D)</translation></message>
  <message><source>parameter_display</source><translation>Display</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>cannot calculate 3D area</translation></message>
  <message><source>parameter_line_not_closed</source><translation>line not closed</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>measurement not closed</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>no closed lines</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>no closed measurements</translation></message>
  <message><source>item_mixed</source><translation>Mixed</translation></message>
  <message><source>item_yes</source><translation>Yes</translation></message>
  <message><source>item_no</source><translation>No</translation></message>
  <message><source>item_vertex_none</source><translation>None</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Mixed</translation></message>
  <message><source>item_color_by_layer</source><translation>By layer</translation></message>
  <message><source>item_color_custom</source><translation>Custom</translation></message>
  <message><source>item_color_select</source><translation>Select item color</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>By layer/Custom</translation></message>
  <message><source>line_weight_mixed</source><translation>Mixed</translation></message>
  <message><source>line_weight_custom</source><translation>Custom</translation></message>
  <message><source>line_weight_by_layer</source><translation>By layer</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Point Code</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Point Code</translation></message>
  <message><source>clear_all</source><translation>Clear all</translation></message>
  <message><source>import</source><translation>Import ...</translation></message>
  <message><source>load_point_codes</source><translation>Load point codes</translation></message>
  <message><source>point_codes</source><translation>Point Codes</translation></message>
  <message><source>loading_point_codes</source><translation>Loading point codes</translation></message>
  <message><source>import_error</source><translation>There was an error while importing Point Codes</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Info box</translation></message>
  <message><source>display</source><translation>Display</translation></message>
  <message><source>attributes</source><translation>Attributes</translation></message>
  <message><source>display_name</source><translation>Name</translation></message>
  <message><source>display_code</source><translation>Code</translation></message>
  <message><source>display_height</source><translation>Height</translation></message>
  <message><source>font_size</source><translation>Text size</translation></message>
  <message><source>point_code</source><translation>Point Code</translation></message>
  <message><source>meas_2d_distance</source><translation>2D distance</translation></message>
  <message><source>meas_3d_distance</source><translation>3D distance</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Total 2D distance</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Total 3D distance</translation></message>
  <message><source>meas_2d_area</source><translation>2D area</translation></message>
  <message><source>meas_3d_area</source><translation>3D area</translation></message>
  <message><source>meas_slope</source><translation>Slope</translation></message>
  <message><source>meas_height</source><translation>Height</translation></message>
  <message><source>meas_azimuth</source><translation>Azimuth</translation></message>
  <message><source>point_on_vertex</source><translation>Point on Vertex</translation></message>
</context>
</TS>
