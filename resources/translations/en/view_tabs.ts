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
  <message><source>automatic_matching_process</source><translation>Automatic registration</translation></message>
  <message><source>automatic_registration</source><translation>Automatic registration</translation></message>
  <message><source>by_color</source><translation>By color</translation></message>
  <message><source>calculate_cloud_color</source><translation>Point cloud color</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Do you want to (re)calculate point cloud color?</translation></message>
  <message><source>calculate_colors</source><translation>Colorize</translation></message>
  <message><source>calculate_normals</source><translation>Calculate normals</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Do you want to calculate normals? This will remove history.</translation></message>
  <message><source>calculate_profile</source><translation>Calculate profile</translation></message>
  <message><source>calculating_profiles</source><translation>Calculating profile(s)</translation></message>
  <message><source>classify</source><translation>Classification</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Colorizing point cloud</translation></message>
  <message><source>cloud_xray</source><translation>X-ray</translation></message>
  <message><source>cloud_xray_process</source><translation>Calculating X-ray</translation></message>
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
  <message><source>profile_outside_clouds</source><translation>No point of the shown point clouds lies along the profile line: there is no profile</translation></message>
  <message><source>reduce_no_points</source><translation>No shown point of the chosen classes is left to keep.</translation></message>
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
  <message><source>point_snapping</source><translation>Point snapping</translation></message>
  <message><source>redo</source><translation>Redo</translation></message>
  <message><source>select</source><translation>Select</translation></message>
  <message><source>set_height</source><translation>Set height to ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Set planar to</translation></message>
  <message><source>shading</source><translation>Shading</translation></message>
  <message><source>undo</source><translation>Undo</translation></message>
  <message><source>zoom_to</source><translation>Zoom to this object</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Full 3D Meshes</translation></message>
  <message><source>other</source><translation>Other</translation></message>
  <message><source>regular_grid_meshes</source><translation>Regular Grid Meshes</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Do you want to delete %1?</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>deleting_contours</source><translation>Deleting contour lines</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Export DXF</translation></message>
  <message><source>export_pdf</source><translation>Export PDF</translation></message>
  <message><source>exporting</source><translation>Exporting contour lines</translation></message>
  <message><source>list_of_contours</source><translation>List of contour lines:</translation></message>
  <message><source>no_contours_to_export</source><translation>Tick the contour lines to export first.</translation></message>
  <message><source>save_contours_dxf</source><translation>Save contours as DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Save contours as PDF</translation></message>
  <message><source>sets_written</source><translation>Written to %1: %2, each on layers named after it.</translation></message>
  <message><source>show_height</source><translation>Show height</translation></message>
  <message><source>simplify</source><translation>Simplify</translation></message>
  <message><source>simplify_contour_lines</source><translation>Simplify contour lines</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Do you want to simplify contour lines?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Calculate area</translation></message>
  <message><source>confirm_delete</source><translation>Do you want to delete %1?</translation></message>
  <message><source>cut</source><translation>Cut</translation></message>
  <message><source>cutting</source><translation>Cutting...</translation></message>
  <message><source>cutting_completed</source><translation>Cutting completed.</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>deleting_dofs</source><translation>Deleting Orthophotos</translation></message>
  <message><source>export_dof</source><translation>Export</translation></message>
  <message><source>export_dof_as</source><translation>Export the orthophoto as PDF, JPEG or TIFF file. Wizard with additional parameters will open.</translation></message>
  <message><source>export_image</source><translation>Export as image</translation></message>
  <message><source>export_pdf</source><translation>Export as PDF</translation></message>
  <message><source>list_of_dofs</source><translation>List of Orthophotos:</translation></message>
  <message><source>merge</source><translation>Merge</translation></message>
  <message><source>recalculate_dof</source><translation>Recalculate Orthophoto</translation></message>
  <message><source>recalculating_dof</source><translation>Recalculating Orthophoto</translation></message>
  <message><source>select</source><translation>Select</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Projecting CAD elements to mesh</translation></message>
  <message><source>calculate_colors</source><translation>Colorize</translation></message>
  <message><source>calculate_contour_lines</source><translation>Calculate contour lines</translation></message>
  <message><source>calculate_mesh_color</source><translation>Mesh vertex color</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Do you want to (re)calculate mesh vertex color?</translation></message>
  <message><source>calculate_texture</source><translation>Calculate texture</translation></message>
  <message><source>calculate_volume</source><translation>Calculate volume</translation></message>
  <message><source>calculating_contours</source><translation>Calculating contour lines ...</translation></message>
  <message><source>calculating_texture</source><translation>Calculating texture from orthophoto</translation></message>
  <message><source>calculating_volumes</source><translation>Calculating volumes</translation></message>
  <message><source>convert_point_cloud</source><translation>Convert to point cloud</translation></message>
  <message><source>disabled</source><translation>Disabled</translation></message>
  <message><source>drape_orthophoto</source><translation>Drape orthophoto</translation></message>
  <message><source>duplicate</source><translation>Duplicate</translation></message>
  <message><source>flatten</source><translation>Flatten</translation></message>
  <message><source>illegal_vector_size</source><translation>A volume needs exactly two surfaces</translation></message>
  <message><source>list_of_mesh</source><translation>List of Meshes:</translation></message>
  <message><source>manual_registration</source><translation>Manual registration</translation></message>
  <message><source>merge</source><translation>Merge</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Colorizing mesh vertices</translation></message>
  <message><source>polygon_selection</source><translation>Polygon selection:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Project CAD to mesh</translation></message>
  <message><source>remove_texture</source><translation>Remove texture</translation></message>
  <message><source>render_color_custom</source><translation>Custom</translation></message>
  <message><source>render_color_default</source><translation>Default</translation></message>
  <message><source>render_color_dialog</source><translation>Select custom color</translation></message>
  <message><source>render_color_surface</source><translation>Surface color</translation></message>
  <message><source>show_grid</source><translation>Show grid</translation></message>
  <message><source>show_texture</source><translation>Show texture</translation></message>
  <message><source>simplify</source><translation>Simplify</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Simplifying contour lines ...</translation></message>
  <message><source>texture</source><translation>Texture</translation></message>
  <message><source>texture_compression_off</source><translation>Off</translation></message>
  <message><source>texture_compression_on</source><translation>On</translation></message>
  <message><source>texture_compression_options</source><translation>Texture compression</translation></message>
  <message><source>tools</source><translation>Tools:</translation></message>
  <message><source>transform</source><translation>Transform</translation></message>
  <message><source>triangles_count</source><translation>Total: %1 triangles</translation></message>
  <message><source>view_options</source><translation>View options:</translation></message>
  <message><source>volumes_calculated</source><translation>Volumes calculated</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>No suitable selections found to calculate volumes from</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Empty selection</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>A volume is measured where a region selected on the initial surface, %1, overlaps a region selected on the final surface, %2. Select the area with Select on both surfaces, or calculate from CAD polygons.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>A volume is measured over the region selected on %1. Select the area with Select on that surface, or calculate from CAD polygons.</translation></message>
  <message><source>wire_only</source><translation>Wire only</translation></message>
  <message><source>wireframe_render_options</source><translation>Wireframe</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Point text:</translation></message>
  <message><source>confirm_delete</source><translation>Do you want to delete %1?</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>deleting_profiles</source><translation>Deleting profiles</translation></message>
  <message><source>list_of_profiles</source><translation>List of profiles:</translation></message>
  <message><source>profile_title</source><translation>Profile title:</translation></message>
  <message><source>text_size</source><translation>Text size:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Vertical exaggeration</translation></message>
  <message><source>x_axis</source><translation>X axis:</translation></message>
  <message><source>y_axis</source><translation>Y axis:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D area:</translation></message>
  <message><source>area_3d</source><translation>3D area:</translation></message>
  <message><source>confirm_delete</source><translation>Do you want to delete %1?</translation></message>
  <message><source>cut</source><translation>Cut:</translation></message>
  <message><source>delete</source><translation>Delete</translation></message>
  <message><source>deleting_volumes</source><translation>Deleting volumes</translation></message>
  <message><source>fill</source><translation>Fill:</translation></message>
  <message><source>heatmap</source><translation>Heatmap:</translation></message>
  <message><source>list_of_volumes</source><translation>List of volumes</translation></message>
  <message><source>load</source><translation>Load</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>total_results</source><translation>Total results:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Select line color</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>CUT</translation></message>
  <message><source>fill</source><translation>FILL</translation></message>
  <message><source>maximum</source><translation>Maximum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
