<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Length:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>List of layers:</translation></message>
  <message><source>layer_is_locked</source><translation>Layer is locked</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Show more</translation></message>
  <message><source>show_less</source><translation>Show less</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Heightmap</translation></message>
  <message><source>intensity</source><translation>Intensity</translation></message>
  <message><source>gps_time</source><translation>Scanning time</translation></message>
  <message><source>return_data</source><translation>Return data</translation></message>
  <message><source>confidence</source><translation>Confidence</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Heightmap range</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Click to toggle colormap. Right click to select from menu.</translation></message>
  <message><source>color_scheme</source><translation>Color scheme</translation></message>
  <message><source>set_limits</source><translation>Set range</translation></message>
  <message><source>reset</source><translation>Reset range</translation></message>
  <message><source>rainbow</source><translation>rainbow</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>grayscale</translation></message>
  <message><source>distinct</source><translation>distinct</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Find out more</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operation in progress...</translation></message>
  <message><source>plese_wait</source><translation>Busy, please wait...</translation></message>
  <message><source>minimize</source><translation>Minimize</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>pause</source><translation>Pause</translation></message>
  <message><source>resume</source><translation>Resume</translation></message>
  <message><source>stop</source><translation>Stop</translation></message>
  <message><source>paused</source><translation>Paused</translation></message>
  <message><source>finished</source><translation>Finished</translation></message>
  <message><source>failed</source><translation>Failed</translation></message>
  <message><source>stopping</source><translation>Stopping</translation></message>
  <message><source>stopping_dots</source><translation>Stopping... May take a while for CPU to fully stop.</translation></message>
  <message><source>stopped</source><translation>Stopped</translation></message>
  <message><source>stopped_notice</source><translation>The work was stopped.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>The work was stopped. Nothing was changed.</translation></message>
  <message><source>stopped_kept</source><translation>The work was stopped. What was complete before the stop was kept: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>The work had finished before the stop could take effect. What it made was kept.</translation></message>
  <message><source>stop_confirm</source><translation>Confirm stop</translation></message>
  <message><source>stop_confirm_text</source><translation>Do you really want to stop?</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>elapsed</source><translation>Elapsed: %1</translation></message>
  <message><source>remaining</source><translation>Remaining: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Browse...</translation></message>
  <message><source>choose_path</source><translation>Choose a path</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Select line color</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>All supported formats</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik project</translation></message>
  <message><source>avi_format</source><translation>Avi video format</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik camera calibration format</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM scene format</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 format</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA format</translation></message>
  <message><source>dsv_format</source><translation>Delimiter-separated values format</translation></message>
  <message><source>dxf_format</source><translation>DXF drawing exchange format</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 format</translation></message>
  <message><source>gcp_generic_format</source><translation>Generic GCP delimiter-separated values format</translation></message>
  <message><source>geotiff_format</source><translation>TIFF image format with georeferening</translation></message>
  <message><source>jpeg_format</source><translation>JPEG image format</translation></message>
  <message><source>json_volume_format</source><translation>JSON volume format</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>KMZ keyhole markup language archive</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII format</translation></message>
  <message><source>landxml_format</source><translation>LandXML consortium format</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR format</translation></message>
  <message><source>mov_format</source><translation>Mov video format</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 video format</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ format</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik camera path</translation></message>
  <message><source>pdf_format</source><translation>PDF format</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon format</translation></message>
  <message><source>png_format</source><translation>PNG image format</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Generic PointCloud delimiter-separated values format</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy profile format</translation></message>
  <message><source>proj_json_format</source><translation>PROJ-compatible JSON format</translation></message>
  <message><source>proj_string_format</source><translation>PROJ string format</translation></message>
  <message><source>pts_format</source><translation>PTS format</translation></message>
  <message><source>shapefile_format</source><translation>ESRI shapefile format</translation></message>
  <message><source>stl_format</source><translation>STL stereolithography format</translation></message>
  <message><source>telemetry_generic_format</source><translation>Generic telemetry delimiter-separated values format</translation></message>
  <message><source>tiff_format</source><translation>TIFF image format</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII format</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik volume format</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) format</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA's enhanced LandXML format</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII format</translation></message>
  <message><source>zlas_format</source><translation>LASer/LiDAR ESRI optimized format</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Show image triangulation panel</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/A</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Save</translation></message>
  <message><source>SaveAll</source><translation>Save All</translation></message>
  <message><source>Open</source><translation>Open</translation></message>
  <message><source>Yes</source><translation>Yes</translation></message>
  <message><source>YesToAll</source><translation>Yes to All</translation></message>
  <message><source>No</source><translation>No</translation></message>
  <message><source>NoToAll</source><translation>No to All</translation></message>
  <message><source>Abort</source><translation>Abort</translation></message>
  <message><source>Retry</source><translation>Retry</translation></message>
  <message><source>Ignore</source><translation>Ignore</translation></message>
  <message><source>Close</source><translation>Close</translation></message>
  <message><source>Cancel</source><translation>Cancel</translation></message>
  <message><source>Discard</source><translation>Discard</translation></message>
  <message><source>Help</source><translation>Help</translation></message>
  <message><source>Apply</source><translation>Apply</translation></message>
  <message><source>Reset</source><translation>Reset</translation></message>
  <message><source>RestoreDefaults</source><translation>Restore Defaults</translation></message>
  <message><source>exception</source><translation>An error has occurred: %1</translation></message>
  <message><source>exception_unknown</source><translation>Unknown error has occurred</translation></message>
  <message><source>Busy, please wait...</source><translation>Busy, please wait...</translation></message>
  <message><source>file_name_with_quote</source><translation>A file name cannot hold the character ". Type the name without it.</translation></message>
  <message><source>folder_does_not_exist</source><translation>The folder %1 does not exist. Choose a folder that exists, or make it first.</translation></message>
  <message><source>file_location</source><translation>The file is at %1</translation></message>
  <message><source>folder_location</source><translation>The folder is at %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Error</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Top</translation></message>
  <message><source>view_direction_front</source><translation>Front</translation></message>
  <message><source>view_direction_right</source><translation>Right</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Unknown camera data for </translation></message>
  <message><source>unknown_camera_data</source><translation>Unknown camera data</translation></message>
  <message><source>focal_length</source><translation>Focal length</translation></message>
  <message><source>sensor_width</source><translation>Sensor width</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>inch</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Estimate automatically</translation></message>
  <message><source>continue</source><translation>Continue</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Not taken: %1. This field takes numbers from %2 to %3 with at most %4 decimals.</translation></message>
  <message><source>refused_positive</source><translation>Not taken: %1. This field takes numbers greater than 0 with at most %2 decimals.</translation></message>
  <message><source>refused_whole</source><translation>Not taken: %1. This field takes whole numbers from %2 to %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Not taken: %1. This field takes numbers with at most %2 decimals.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-simplified</translation></message>
  <message><source>reduced_name</source><translation>%1-reduced</translation></message>
  <message><source>clip_name</source><translation>%1-clip</translation></message>
  <message><source>clip_layer_name</source><translation>%1-clip-%2</translation></message>
  <message><source>converted_name</source><translation>%1-converted</translation></message>
  <message><source>xray_name</source><translation>%1-X-ray-resolution%2</translation></message>
  <message><source>top_view_name</source><translation>%1_top</translation></message>
</context>
</TS>
