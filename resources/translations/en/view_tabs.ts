<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>External images</translation></message>
  <message><source>other</source><translation>Other</translation></message>
  <message><source>point_clouds</source><translation>Point Clouds</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>clip</source><translation>Clip</translation></message>
  <message><source>clip_popup_notice</source><translation>Every layer will be own object at the end</translation></message>
  <message><source>clip_popup_title</source><translation>Clip Objects</translation></message>
  <message><source>save_as</source><translation>Save as...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_registration</source><translation>Automatic registration</translation></message>
  <message><source>by_color</source><translation>By color</translation></message>
  <message><source>calculate_cloud_color</source><translation>Point cloud color</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Do you want to (re)calculate point cloud color?</translation></message>
  <message><source>calculate_colors</source><translation>Colorize</translation></message>
  <message><source>calculate_normals</source><translation>Calculate normals</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Do you want to calculate normals? This will remove history.</translation></message>
  <message><source>calculate_profile</source><translation>Calculate profile</translation></message>
  <message><source>classify</source><translation>Classification</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Colorizing point cloud</translation></message>
  <message><source>cloud_xray</source><translation>X-ray</translation></message>
  <message><source>duplicate</source><translation>Duplicate</translation></message>
  <message><source>external_view_group_remove</source><translation>Remove external image group</translation></message>
  <message><source>external_view_remove</source><translation>Remove external image</translation></message>
  <message><source>filtering_points</source><translation>Filtering points</translation></message>
  <message><source>generate_points</source><translation>Generate CAD points</translation></message>
  <message><source>generating_points</source><translation>Generating CAD points</translation></message>
  <message><source>invert_normals</source><translation>Invert normals</translation></message>
  <message><source>list_of_point_clouds</source><translation>List of point clouds:</translation></message>
  <message><source>max_points</source><translation>Max rendered points:</translation></message>
  <message><source>merge</source><translation>Merge</translation></message>
  <message><source>point_class_remove</source><translation>Remove</translation></message>
  <message><source>point_render_size</source><translation>Point render size:</translation></message>
  <message><source>points_count</source><translation>Total: %1 points</translation></message>
  <message><source>points_to_class_process</source><translation>Assigning point classes</translation></message>
  <message><source>polygon_selection</source><translation>Polygon selection:</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reduce point cloud</translation></message>
  <message><source>remove_external_view</source><translation>Remove external image</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Do you want to remove external image?</translation></message>
  <message><source>remove_external_view_group</source><translation>Remove external image group</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Do you want to remove external image group?</translation></message>
  <message><source>remove_gps_time</source><translation>Remove scanning time</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Do you want to remove scanning time?</translation></message>
  <message><source>remove_intensity</source><translation>Remove intensity</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Do you want to remove intensity?</translation></message>
  <message><source>remove_normals</source><translation>Remove normals</translation></message>
  <message><source>remove_normals_confirm</source><translation>Do you want to remove normals?</translation></message>
  <message><source>remove_return_data</source><translation>Remove return data</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Do you want to remove return data?</translation></message>
  <message><source>render_color_custom</source><translation>Custom</translation></message>
  <message><source>render_color_default</source><translation>Default</translation></message>
  <message><source>render_color_dialog</source><translation>Select custom color</translation></message>
  <message><source>render_color_point</source><translation>Point color</translation></message>
  <message><source>selecting_points_by_color</source><translation>Selecting points by color</translation></message>
  <message><source>set_class_to_points</source><translation>Set class to selected points</translation></message>
  <message><source>set_this_class_to_points</source><translation>Set this class to selected points</translation></message>
  <message><source>tools</source><translation>Tools:</translation></message>
  <message><source>transform</source><translation>Transform</translation></message>
  <message><source>unlimited</source><translation>unlimited</translation></message>
  <message><source>view_options</source><translation>View options:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Average height...</translation></message>
  <message><source>cad_selection_no_data</source><translation>No closed lines were found in selected CAD layers.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Closed lines from selected layers will be used to select points.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Point selection from CAD</translation></message>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>clear</source><translation>Clear</translation></message>
  <message><source>clip_progress</source><translation>Currently clipping object based on layer: %1</translation></message>
  <message><source>clip_title</source><translation>Clipping objects</translation></message>
  <message><source>confirm_delete</source><translation>Do you want to delete %1?</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>delete_other</source><translation>Delete other</translation></message>
  <message><source>delete_selected</source><translation>Delete selected</translation></message>
  <message><source>deleting_objects</source><translation>Deleting objects</translation></message>
  <message><source>deselect</source><translation>Deselect</translation></message>
  <message><source>from_cad</source><translation>From CAD</translation></message>
  <message><source>height_dialog</source><translation>Height [%1]:</translation></message>
  <message><source>heightmap</source><translation>Heightmap</translation></message>
  <message><source>heightmap_gps_time</source><translation>scanning time</translation></message>
  <message><source>heightmap_height</source><translation>Height</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensity</translation></message>
  <message><source>heightmap_none</source><translation>None</translation></message>
  <message><source>heightmap_return_data</source><translation>Return data</translation></message>
  <message><source>increase_height</source><translation>Increase height...</translation></message>
  <message><source>increase_height_dialog</source><translation>Increase height</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Increase height for [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Manipulate points</translation></message>
  <message><source>manual_registration</source><translation>Manual registration</translation></message>
  <message><source>measurement</source><translation>Measurement</translation></message>
  <message><source>move</source><translation>Move...</translation></message>
  <message><source>not_available</source><translation>Not available in this version</translation></message>
  <message><source>point_snapping</source><translation>Point snapping</translation></message>
  <message><source>redo</source><translation>Redo</translation></message>
  <message><source>select</source><translation>Select</translation></message>
  <message><source>set_height</source><translation>Set height to ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Set planar to</translation></message>
  <message><source>shading</source><translation>Shading</translation></message>
  <message><source>undo</source><translation>Undo</translation></message>
  <message><source>zoom_to</source><translation>Zoom to this object</translation></message>
</context>
</TS>
