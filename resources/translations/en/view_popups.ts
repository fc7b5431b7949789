<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>All</translation></message>
  <message><source>all_tooltip</source><translation>All: match all image pairs</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>feature_detection</source><translation>Feature detection</translation></message>
  <message><source>feature_extraction_mode</source><translation>Feature detection level:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extreme</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>High</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normal</translation></message>
  <message><source>generic_pair</source><translation>Generic</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Generic: match only similar images</translation></message>
  <message><source>max_cpu_workers</source><translation>Maximum CPU workers:</translation></message>
  <message><source>max_detected_features</source><translation>Maximum detected features:</translation></message>
  <message><source>mode</source><translation>Mode</translation></message>
  <message><source>mode_global</source><translation>Global</translation></message>
  <message><source>mode_global_note</source><translation>Faster - suitable for larger datasets</translation></message>
  <message><source>mode_hybrid</source><translation>Hybrid</translation></message>
  <message><source>mode_hybrid_note</source><translation>Global + incremental mode</translation></message>
  <message><source>mode_incremental</source><translation>Incremental</translation></message>
  <message><source>mode_incremental_note</source><translation>Slower - suitable for smaller datasets</translation></message>
  <message><source>neighbours</source><translation>Neighbours:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Number of consecutive images to match with.</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Use telemetry data:</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>orientation_auto</source><translation>Auto</translation></message>
  <message><source>orientation_no</source><translation>No</translation></message>
  <message><source>orientation_yes</source><translation>Yes</translation></message>
  <message><source>pair_selection</source><translation>Pair selection</translation></message>
  <message><source>pair_selection_mode</source><translation>Mode:</translation></message>
  <message><source>sequential_pair</source><translation>Sequential</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sequential: match only consecutive images</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetry</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetry: use telemetry for image matching</translation></message>
  <message><source>title</source><translation>Bundle adjustment</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Camera</translation></message>
  <message><source>cameras</source><translation>Cameras</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Focal length</translation></message>
  <message><source>global_shutter</source><translation>Global shutter</translation></message>
  <message><source>initial</source><translation>Initial</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Lens</translation></message>
  <message><source>load</source><translation>Load camera parameters</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>This file is incompatible with current camera. Only files with same make, model, focal legth, and lens are compatible.</translation></message>
  <message><source>load_failed_message</source><translation>There was an error with loading camera parameters.</translation></message>
  <message><source>load_failed_title</source><translation>Error loading camera parameters</translation></message>
  <message><source>load_title</source><translation>Load camera parameters</translation></message>
  <message><source>locked</source><translation>Locked</translation></message>
  <message><source>no_data</source><translation>no data</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Optimized</translation></message>
  <message><source>parameters</source><translation>Parameters</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Resolution</translation></message>
  <message><source>rolling_shutter</source><translation>Rolling shutter</translation></message>
  <message><source>save</source><translation>Save camera parameters</translation></message>
  <message><source>save_title</source><translation>Save camera parameters</translation></message>
  <message><source>shutter_type</source><translation>Camera shutter type</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Camera parameters</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Number of nearest neighbours:</translation></message>
  <message><source>simp_cloud_size</source><translation>Simplified cloud relative size:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Calculate texture:</translation></message>
  <message><source>max_triangles</source><translation>Max triangles:</translation></message>
  <message><source>simplification_factor</source><translation>Reduce mesh to:</translation></message>
  <message><source>texture_resolution</source><translation>Texture resolution:</translation></message>
  <message><source>texture_resolution_full</source><translation>Full</translation></message>
  <message><source>texture_resolution_half</source><translation>Half</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Quarter</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Don't show this message again</translation></message>
  <message><source>download_drivers</source><translation>Download Drivers</translation></message>
  <message><source>text</source><translation>The graphics driver version installed on your system does not support the CUDA runtime version %1 required by the application. This incompatibility may lead to errors when processing data. To download and install the latest drivers, please visit the website of your graphics card manufacturer or refer to their support documentation.</translation></message>
  <message><source>title</source><translation>Insufficient Graphics Driver Version</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>level_extreme</source><translation>Extreme</translation></message>
  <message><source>level_high</source><translation>High</translation></message>
  <message><source>level_low</source><translation>Low</translation></message>
  <message><source>level_medium</source><translation>Medium</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Reconstruction level:</translation></message>
  <message><source>title</source><translation>Dense reconstruction</translation></message>
  <message><source>use_gpu</source><translation>Use graphics card (NVIDIA only)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>All</translation></message>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>cell</numerusform><numerusform>cells</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Regular grid mesh calculation</translation></message>
  <message><source>grid_cell_size</source><translation>Grid cell size:</translation></message>
  <message><source>hole_filling_mode</source><translation>Hole filling mode:</translation></message>
  <message><source>none</source><translation>None</translation></message>
  <message><source>optimized</source><translation>Optimized</translation></message>
  <message><source>point_cloud</source><translation>From Point Cloud:</translation></message>
  <message><source>point_cloud_classes</source><translation>Point classes:</translation></message>
  <message><source>smoothing_size</source><translation>Smoothing size:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>cannot calculate 2D area</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>File options</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>load_point_cloud</source><translation>Point cloud options</translation></message>
  <message><source>load_geometry_data</source><translation>CAD options</translation></message>
  <message><source>save_dof</source><translation>Orthophoto options</translation></message>
  <message><source>save_mesh</source><translation>Mesh options</translation></message>
  <message><source>save_point_cloud</source><translation>Point cloud options</translation></message>
  <message><source>save_geometry_data</source><translation>CAD options</translation></message>
  <message><source>las_version</source><translation>LAS version</translation></message>
  <message><source>las_point_format</source><translation>Point format</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatic (2, or 3 with GPS times; 1.4 in 6 or 7 for classes above 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatic (2, or 3 with GPS times; classes above 31 are written as 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: position, intensity, class</translation></message>
  <message><source>las_point_format_1</source><translation>1: as 0, with GPS time</translation></message>
  <message><source>las_point_format_2</source><translation>2: as 0, with colour</translation></message>
  <message><source>las_point_format_3</source><translation>3: as 0, with GPS time and colour</translation></message>
  <message><source>las_point_format_6</source><translation>6: extended, with GPS time</translation></message>
  <message><source>las_point_format_7</source><translation>7: extended, with GPS time and colour</translation></message>
  <message><source>las_point_format_8</source><translation>8: extended, with GPS time, colour and near infrared</translation></message>
  <message><source>binary</source><translation>Binary</translation></message>
  <message><source>global_coordinates</source><translation>Full coordinates (doubles)</translation></message>
  <message><source>colors</source><translation>Colours</translation></message>
  <message><source>normals</source><translation>Normals</translation></message>
  <message><source>separator</source><translation>Separator</translation></message>
  <message><source>decimals</source><translation>Decimals</translation></message>
  <message><source>point_name</source><translation>Point numbers</translation></message>
  <message><source>texture</source><translation>Texture</translation></message>
  <message><source>point_code</source><translation>Point codes</translation></message>
  <message><source>tessellate</source><translation>Drape lines on the ground</translation></message>
  <message><source>pixel_width</source><translation>Pixel size</translation></message>
  <message><source>split</source><translation>Split into parts</translation></message>
  <message><source>max_tile_size</source><translation>Largest part [px]</translation></message>
  <message><source>companion</source><translation>Georeferencing</translation></message>
  <message><source>background</source><translation>Background</translation></message>
  <message><source>layers</source><translation>Layers</translation></message>
  <message><source>separator_space</source><translation>Space</translation></message>
  <message><source>separator_comma</source><translation>Comma [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Semi-colon [;]</translation></message>
  <message><source>separator_tab</source><translation>Tab</translation></message>
  <message><source>companion_none</source><translation>None</translation></message>
  <message><source>companion_world_file</source><translation>World file</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF frame</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF tags</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>calculation_level</source><translation>Calculation level:</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>from_images</source><translation>From images</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Import images and run bundle adjustment first</translation></message>
  <message><source>level_extreme</source><translation>Extreme</translation></message>
  <message><source>level_high</source><translation>High</translation></message>
  <message><source>level_low</source><translation>Low</translation></message>
  <message><source>level_medium</source><translation>Medium</translation></message>
  <message><source>mesh_calculation</source><translation>Mesh calculation</translation></message>
  <message><source>normals_calculation</source><translation>Normals calculation</translation></message>
  <message><source>point_cloud_classes</source><translation>Point classes:</translation></message>
  <message><source>point_clouds</source><translation>Point clouds:</translation></message>
  <message><source>source</source><translation>Source:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>max_triangles</source><translation>Max triangles:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Simplify</translation></message>
  <message><source>title</source><translation>Mesh simplification</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>title</source><translation>Mesh texture calculation</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>points_density</source><translation>Point density:</translation></message>
  <message><source>suffix</source><translation>pts/%1</translation></message>
  <message><source>title</source><translation>Convert mesh to point cloud</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Ground control points:</translation></message>
  <message><source>import_gcp_data</source><translation>Import GCP data</translation></message>
  <message><source>note_ardentis_targets</source><translation>NOTE: Orientation with ground control points only works with Tollvik-compatible targets</translation></message>
  <message><source>orientation_info</source><translation>Orientation info:</translation></message>
  <message><source>telemetry_images</source><translation>Images with telemetry:</translation></message>
  <message><source>validation_points</source><translation>Validation points:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>desired_resolution</source><translation>Desired resolution:</translation></message>
  <message><source>dof_calculation</source><translation>Digital Ortophoto Calculation</translation></message>
  <message><source>dof_size</source><translation>Orthophoto size:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Error: Can't calculate orthophoto. Please calculate mesh or point cloud and try again.</translation></message>
  <message><source>error_no_texture</source><translation>Error: Can't calculate true orthophoto. Mesh has no texture.</translation></message>
  <message><source>error_not_oriented</source><translation>Error: Can't calculate orthophoto. Please orientate project and then try again.</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>point_cloud</source><translation>Point cloud:</translation></message>
  <message><source>source</source><translation>Source:</translation></message>
  <message><source>traditional_orthophoto</source><translation>traditional orthophoto</translation></message>
  <message><source>true_orthophoto</source><translation>true orthophoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>The resolution %1 that you typed does not fit this source (%2 to %3); it is now %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Feature detection level:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>High</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maximum CPU workers:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maximum detected features:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Bundle Adjustment</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>general_autosave</source><translation>Allow Autosave:</translation></message>
  <message><source>general_decimal_places</source><translation>Number of decimal places</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Language:</translation></message>
  <message><source>general_tab</source><translation>General</translation></message>
  <message><source>general_units</source><translation>Units:</translation></message>
  <message><source>general_units_foot_intl</source><translation>International foot</translation></message>
  <message><source>general_units_foot_other</source><translation>Other</translation></message>
  <message><source>general_units_foot_us</source><translation>US Survey foot</translation></message>
  <message><source>general_units_imperial</source><translation>Imperial</translation></message>
  <message><source>general_units_meter</source><translation>Meter</translation></message>
  <message><source>general_units_metric</source><translation>Metric</translation></message>
  <message><source>general_usage_reporting</source><translation>Allow usage reporting:</translation></message>
  <message><source>gpu_available_devices</source><translation>Available CUDA-capable devices:</translation></message>
  <message><source>gpu_info_button</source><translation>Info</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU frequency:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Memory frequency:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Memory capacity:</translation></message>
  <message><source>gpu_info_name</source><translation>Device name:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI bus:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI device:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI domain:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU device information</translation></message>
  <message><source>gpu_no_device</source><translation>No CUDA device was found: the work runs on the processor.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maximum parallel threads:</translation></message>
  <message><source>reconstruction_tab</source><translation>Reconstruction</translation></message>
  <message><source>restart_required</source><translation>Some changes require application restart</translation></message>
  <message><source>title</source><translation>Application Settings</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(from previous step)</translation></message>
  <message><source>bundle_adjustment</source><translation>Bundle adjustment</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>dense_reconstruction</source><translation>Dense reconstruction</translation></message>
  <message><source>dsm_calculation</source><translation>Regular grid mesh (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Cannot run regular grid mesh calculation out of a point cloud from dense reconstruction step because it is not enabled</translation></message>
  <message><source>mesh3d_calculation</source><translation>Full 3D mesh</translation></message>
  <message><source>mesh_calculation</source><translation>Mesh calculation</translation></message>
  <message><source>mesh_previous_step</source><translation>Cannot run full 3D mesh calculation out of a point cloud from dense reconstruction step because it is not enabled</translation></message>
  <message><source>no_steps_enabled</source><translation>No processing steps enabled</translation></message>
  <message><source>options</source><translation>Step options</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>orientation_bundle_local</source><translation>Cannot run orientation if GCP data is in local coordinate system</translation></message>
  <message><source>orientation_previous_step</source><translation>Cannot run orientation if bundle adjustment step is not enabled or project bundle is not already adjusted</translation></message>
  <message><source>orthophoto_calculation</source><translation>Orthophoto calculation</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Cannot run orthophoto calculation out of a mesh from mesh calculation step because it will produce a mesh without texture</translation></message>
  <message><source>orthophoto_options_error</source><translation>Orthophoto calculation step has an error; check orthophoto calculation options for details</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Cannot run orthophoto calculation out of a mesh from mesh calculation step because it is not enabled</translation></message>
  <message><source>recon_previous_step</source><translation>Cannot run dense reconstruction if bundle adjustment step is not enabled or project bundle is not already adjusted</translation></message>
  <message><source>run</source><translation>Run</translation></message>
  <message><source>steps</source><translation>Processing steps</translation></message>
  <message><source>title</source><translation>Batch processing</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>continue</source><translation>Continue</translation></message>
  <message><source>interval</source><translation>Contour interval:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Simplify:</translation></message>
  <message><source>title</source><translation>Calculate contour lines</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Area: </translation></message>
  <message><source>dof_area_result</source><translation>Orthophoto area result</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>perimeter</source><translation>Perimeter: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>dof_correction</source><translation>Orthophoto correction</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Export undistorted images</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalize principal point (it will be moved to the center of the image)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Remove camera motion (will remove rolling shutter distortion)</translation></message>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>output_directory</source><translation>Output directory:</translation></message>
  <message><source>file_prefix</source><translation>File prefix:</translation></message>
  <message><source>output_folder_missing</source><translation>The output folder does not exist.</translation></message>
  <message><source>output_overwrites_images</source><translation>With this folder and prefix the photographs themselves would be overwritten.</translation></message>
  <message><source>prefix_not_a_name</source><translation>A file prefix is part of a file name and cannot hold the character %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Cannot find images</translation></message>
  <message><source>folder_not_found</source><translation>Folder with images not found.</translation></message>
  <message><source>ignore</source><translation>Ignore</translation></message>
  <message><source>images_not_found_list</source><translation>Following images of the project cannot be found: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Missing images (%1/%2) will be disabled.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>note_override_texture</source><translation>Note: this action will override current texture</translation></message>
  <message><source>orthophoto</source><translation>Orthophoto:</translation></message>
  <message><source>title</source><translation>Texture calculation from orthophoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Install update</translation></message>
  <message><source>new_version_available</source><translation>A new version of Tollvik is available!</translation></message>
  <message><source>new_version_eligible</source><translation>Would you like to update now?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 is now available (you have %2).</translation></message>
  <message><source>release_notes</source><translation>Release notes:</translation></message>
  <message><source>remind_me_later</source><translation>Remind me later</translation></message>
  <message><source>skip_this_version</source><translation>Skip this version</translation></message>
  <message><source>title</source><translation>Software update</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Downloading update</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Software update</translation></message>
  <message><source>update_ready_note</source><translation>Note: Tollvik will close when update is in progress.</translation></message>
  <message><source>update_ready_title</source><translation>Software update</translation></message>
  <message><source>update_ready_update_now</source><translation>Software update is ready for installation. Would you like to update now?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D Mesh</translation></message>
  <message><source>desired_resolution</source><translation>Desired resolution:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Note: Your NVIDIA graphics card is currently disabled in the software settings. For successful reconstruction, go to &lt;b&gt;Options → Application settings → GPU&lt;/b&gt; and enable your NVIDIA graphics card.</translation></message>
  <message><source>no_gpu_notice</source><translation>Note: Your computer does not have an NVIDIA graphics card. For successful reconstruction, please use a computer equipped with an NVIDIA graphics card.</translation></message>
  <message><source>point_cloud</source><translation>Point Cloud</translation></message>
  <message><source>title</source><translation>Reconstruction</translation></message>
  <message><source>true_orthophoto</source><translation>True Ortophoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>continue</source><translation>Continue</translation></message>
  <message><source>select_language</source><translation>Please, select your language: </translation></message>
  <message><source>title</source><translation>Start Up information</translation></message>
  <message><source>usage_reporting</source><translation>Allow usage reporting: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Chosen:</translation></message>
  <message><source>no_crs_chosen</source><translation>No coordinate system chosen</translation></message>
  <message><source>same_as_project</source><translation>Same as project</translation></message>
  <message><source>search_crs</source><translation>Search by code, name or area; Return takes any CRS text</translation></message>
  <message><source>vertical_crs</source><translation>Vertical CRS:</translation></message>
  <message><source>vertical_none</source><translation>None</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>accuracy unknown</translation></message>
  <message><source>coordinate_system</source><translation>Coordinate system</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Geolocated coordinates</translation></message>
  <message><source>grid_files</source><translation>Grid files…</translation></message>
  <message><source>local_cs</source><translation>Local coordinates</translation></message>
  <message><source>local_cs_note</source><translation>The coordinates are taken as they stand, in %1, without a coordinate system.</translation></message>
  <message><source>operation</source><translation>Transformation:</translation></message>
  <message><source>operation_automatic</source><translation>Automatic: the best for the area of the data</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — grid file missing</translation></message>
  <message><source>project_crs</source><translation>%1 (the project's)</translation></message>
  <message><source>source_crs</source><translation>Input CRS:</translation></message>
  <message><source>target_crs</source><translation>Project CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>Same as input</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>convention</source><translation>Convention:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>The coordinate system cannot be written in this convention.</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_error</source><translation>Error exporting object to WKT</translation></message>
  <message><source>file_cannot_write</source><translation>The file cannot be written.</translation></message>
  <message><source>file_open_fail</source><translation>The file cannot be opened for writing.</translation></message>
  <message><source>save_title</source><translation>Save WKT</translation></message>
  <message><source>title</source><translation>Export Coordinate System as WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), simplified</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), simplified</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>download</source><translation>Download</translation></message>
  <message><source>grid_bad_name</source><translation>The grid's name is not a plain file name.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 could not be downloaded: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 was downloaded.</translation></message>
  <message><source>grid_downloading</source><translation>Downloading %1…</translation></message>
  <message><source>grid_folder</source><translation>Grid files are kept in %1</translation></message>
  <message><source>grid_manual_install</source><translation>No download service is set. Download the missing files yourself, put them into the folder above, then import again.</translation></message>
  <message><source>grid_missing</source><translation>missing</translation></message>
  <message><source>grid_name</source><translation>File</translation></message>
  <message><source>grid_no_https</source><translation>The service address must start with https.</translation></message>
  <message><source>grid_package</source><translation>Package</translation></message>
  <message><source>grid_present</source><translation>present</translation></message>
  <message><source>grid_state</source><translation>State</translation></message>
  <message><source>grid_write_failed</source><translation>%1 could not be written.</translation></message>
  <message><source>grids_needed</source><translation>The coordinate transformation needs these grid files:</translation></message>
  <message><source>open_folder</source><translation>Open Folder</translation></message>
  <message><source>title</source><translation>Grid Files</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Carets [^]</translation></message>
  <message><source>Comma [,]</source><translation>Comma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Pipe [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semi-colon [;]</translation></message>
  <message><source>Space</source><translation>Space</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Whitespace</translation></message>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>column_altitude</source><translation>Altitude</translation></message>
  <message><source>column_blue</source><translation>Blue</translation></message>
  <message><source>column_easting</source><translation>Easting</translation></message>
  <message><source>column_elevation</source><translation>Elevation</translation></message>
  <message><source>column_green</source><translation>Green</translation></message>
  <message><source>column_latitude</source><translation>Latitude</translation></message>
  <message><source>column_longitude</source><translation>Longitude</translation></message>
  <message><source>column_none</source><translation>NONE</translation></message>
  <message><source>column_northing</source><translation>Northing</translation></message>
  <message><source>column_red</source><translation>Red</translation></message>
  <message><source>column_southing</source><translation>Southing</translation></message>
  <message><source>column_westing</source><translation>Westing</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Delimiter:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Treat consecutive delimiters as one</translation></message>
  <message><source>file_open_title</source><translation>Select input file</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>import_status_empty</source><translation>There was no data to import</translation></message>
  <message><source>import_status_error</source><translation>There was an error while importing telemetry</translation></message>
  <message><source>import_status_success</source><translation>Data was successfully imported</translation></message>
  <message><source>import_status_success_partial</source><translation>Data was partially imported</translation></message>
  <message><source>input_file</source><translation>Input file:</translation></message>
  <message><source>rejected_lines_heading</source><translation>These lines could not be read:</translation></message>
  <message><source>line_missing_field</source><translation>line %1: there is no column %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>line %1: “%2” in column %3 (%4) is not a number</translation></message>
  <message><source>line_empty_field</source><translation>line %1: column %2 (%3) is empty</translation></message>
  <message><source>line_invalid_value</source><translation>line %1: “%2” in column %3 (%4) cannot be used</translation></message>
  <message><source>line_out_of_range</source><translation>line %1: the coordinates lie beyond any coordinate system</translation></message>
  <message><source>line_unusable</source><translation>line %1: the point could not be used</translation></message>
  <message><source>rejected_lines_and_more</source><translation>and %1 more</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Lines that are not UTF-8 text: %1. They were read in the code page %2, that of the interface's language.</translation></message>
  <message><source>import_error_point_cloud</source><translation>There was an error while importing the point cloud</translation></message>
  <message><source>import_error_cad_data</source><translation>There was an error while importing the CAD data</translation></message>
  <message><source>import_error_gcps</source><translation>There was an error while importing the ground control points</translation></message>
  <message><source>import_error_external_images</source><translation>There was an error while importing the external images</translation></message>
  <message><source>import_blocked_no_records</source><translation>The file holds no line that can be read.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Give one column the type Name.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Give the coordinates their columns: %1, %2 and %3; %4, %5 and %6; or %7, %8 and %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>The columns mix kinds of coordinates: use only one of %1, %2 and %3; %4, %5 and %6; or %7, %8 and %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 and %2, or %3 and %4, cannot be used together.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Latitude and longitude can only be imported into a coordinate system: choose one for the result.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 and %3 need a geographic coordinate system for the file.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>The file's coordinate system is geographic: give its columns the types %1, %2 and %3, or choose a projected coordinate system.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>No conversion from the file's coordinate system into the project's is known.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Choose the file's coordinate system at “%1”, or choose “%2”.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Carets [^]</translation></message>
  <message><source>Comma [,]</source><translation>Comma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Pipe [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semi-colon [;]</translation></message>
  <message><source>Space</source><translation>Space</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Camera direction:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X Axis</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y Axis</translation></message>
  <message><source>column_image_name</source><translation>Image name</translation></message>
  <message><source>column_orientation_w</source><translation>Orientation (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientation (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientation (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientation (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>External images import status</translation></message>
  <message><source>external_images_loading</source><translation>Loading external images</translation></message>
  <message><source>title</source><translation>External Images Importer</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Carets [^]</translation></message>
  <message><source>Comma [,]</source><translation>Comma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Pipe [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semi-colon [;]</translation></message>
  <message><source>Space</source><translation>Space</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Whitespace</translation></message>
  <message><source>column_diameter</source><translation>Diameter</translation></message>
  <message><source>column_name</source><translation>Name</translation></message>
  <message><source>column_validation</source><translation>Validation</translation></message>
  <message><source>gcp_import_status</source><translation>Ground Control Points import status</translation></message>
  <message><source>subtitle</source><translation>Would you like to import Ground Control Points for your dataset?</translation></message>
  <message><source>title</source><translation>Ground Control Points Importer</translation></message>
  <message><source>repeated_gcp_names</source><translation>These names are given to more than one point: %1.</translation></message>
  <message><source>import_points_read</source><translation>Import the points that could be read (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Back to the importer</translation></message>
  <message><source>column_accuracy</source><translation>Accuracy</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Carets [^]</translation></message>
  <message><source>Comma [,]</source><translation>Comma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Pipe [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semi-colon [;]</translation></message>
  <message><source>Space</source><translation>Space</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Whitespace</translation></message>
  <message><source>column_point_code</source><translation>Point Code</translation></message>
  <message><source>column_point_name</source><translation>Point Name</translation></message>
  <message><source>geometry_data_title</source><translation>Geometry data Points Importer</translation></message>
  <message><source>loading_geometry_data</source><translation>Loading geometry data points</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Carets [^]</translation></message>
  <message><source>Comma [,]</source><translation>Comma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Pipe [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semi-colon [;]</translation></message>
  <message><source>Space</source><translation>Space</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Whitespace</translation></message>
  <message><source>column_intensity</source><translation>Intensity</translation></message>
  <message><source>column_normal_x</source><translation>Normal X</translation></message>
  <message><source>column_normal_y</source><translation>Normal Y</translation></message>
  <message><source>column_normal_z</source><translation>Normal Z</translation></message>
  <message><source>column_return_count</source><translation>Return count</translation></message>
  <message><source>column_return_index</source><translation>Return index</translation></message>
  <message><source>column_scale</source><translation>Scale</translation></message>
  <message><source>loading_point_cloud</source><translation>Loading point cloud</translation></message>
  <message><source>point_cloud_title</source><translation>Point Cloud Importer</translation></message>
  <message><source>intensities_shifted</source><translation>The intensities in the file are signed, from %1 to %2, as scanners write them. %3 was added to each, so that they run from 0 to %4 in the cloud.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Carets [^]</translation></message>
  <message><source>Comma [,]</source><translation>Comma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Pipe [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semi-colon [;]</translation></message>
  <message><source>Space</source><translation>Space</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Horizontal accuracy</translation></message>
  <message><source>column_image_id_0_based</source><translation>Image ID (0-based)</translation></message>
  <message><source>column_image_id_1_based</source><translation>Image ID (1-based)</translation></message>
  <message><source>column_image_name</source><translation>Image name</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Pitch</translation></message>
  <message><source>column_pitch_offset</source><translation>Pitch (offset)</translation></message>
  <message><source>column_relative_height</source><translation>Relative height</translation></message>
  <message><source>column_roll</source><translation>Roll</translation></message>
  <message><source>column_roll_offset</source><translation>Roll (offset)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Sensor readout time</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Vertical accuracy</translation></message>
  <message><source>column_x_accuracy</source><translation>X accuracy</translation></message>
  <message><source>column_x_speed</source><translation>X speed</translation></message>
  <message><source>column_y_accuracy</source><translation>Y accuracy</translation></message>
  <message><source>column_y_speed</source><translation>Y speed</translation></message>
  <message><source>column_yaw</source><translation>Yaw</translation></message>
  <message><source>column_yaw_offset</source><translation>Yaw (offset)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z accuracy</translation></message>
  <message><source>file_open_title</source><translation>Select telemetry file</translation></message>
  <message><source>metadata_from_file</source><translation>Metadata from external file</translation></message>
  <message><source>metadata_from_images</source><translation>Metadata from images</translation></message>
  <message><source>no_image_has_position</source><translation>None of the %1 photographs holds a GPS position in its EXIF or XMP tags, so there is nothing to import from them: the project stays in local coordinates. To import positions from a file, choose it with the button beside the source.</translation></message>
  <message><source>reimport</source><translation>Reimport</translation></message>
  <message><source>skip</source><translation>Skip</translation></message>
  <message><source>telemetery_import_status</source><translation>Telemetry import status</translation></message>
  <message><source>telemetry_loading</source><translation>Loading telemetry</translation></message>
  <message><source>title</source><translation>Telemetry Importer</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>current_crs</source><translation>Current: %1</translation></message>
  <message><source>local_cs</source><translation>Local coordinate system (none)</translation></message>
  <message><source>no_reprojection_note</source><translation>Only the project's coordinate system changes: no data are moved.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Project Coordinate System</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>X-ray</translation></message>
  <message><source>object_name</source><translation>Object name:</translation></message>
  <message><source>point_cloud</source><translation>Point cloud:</translation></message>
  <message><source>point_cloud_classes</source><translation>Point classes:</translation></message>
  <message><source>target_resolution</source><translation>Target resolution:</translation></message>
  <message><source>color_transparency</source><translation>Color transparency:</translation></message>
  <message><source>transparent_background</source><translation>Transparent background:</translation></message>
  <message><source>generate</source><translation>Generate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Align model</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>help_text</source><translation>Start aligning model by clicking on top, front, or right view.</translation></message>
  <message><source>view</source><translation>View:</translation></message>
  <message><source>angle</source><translation>Angle:</translation></message>
  <message><source>view_top</source><translation>Top</translation></message>
  <message><source>view_front</source><translation>Front</translation></message>
  <message><source>view_right</source><translation>Right</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Calculate layout/section</translation></message>
  <message><source>title_layout</source><translation>Calculate layout</translation></message>
  <message><source>title_section</source><translation>Calculate section</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>help_text</source><translation>To calculate new layout start by clicking on a front or right view.&lt;br&gt;To calculate new section start by clicking on a top view.</translation></message>
  <message><source>object_name</source><translation>Object name:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Snapping plane height:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Left offset:</translation></message>
  <message><source>right_offset</source><translation>Right offset:</translation></message>
  <message><source>create_as_new</source><translation>Create new:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Properties</translation></message>
  <message><source>object_name</source><translation>Object name</translation></message>
  <message><source>calculation_parameters</source><translation>Calculation parameters</translation></message>
  <message><source>view_parameters</source><translation>View parameters</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>transparent_background_yes</source><translation>Yes</translation></message>
  <message><source>transparent_background_no</source><translation>No</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Cloud normals calculation</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>title</source><translation>Move</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Color:</translation></message>
  <message><source>live_preview</source><translation>Live preview</translation></message>
  <message><source>title</source><translation>Select by color</translation></message>
  <message><source>tolerance</source><translation>Tolerance:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD Layer</translation></message>
  <message><source>cad_lines</source><translation>CAD line area point generation</translation></message>
  <message><source>cad_no_lines</source><translation>No closed lines were found in selected CAD layers</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>from_cad</source><translation>From CAD</translation></message>
  <message><source>from_selection</source><translation>From current selection</translation></message>
  <message><source>grid_cell_size</source><translation>Grid point spacing:</translation></message>
  <message><source>interpolate_radius</source><translation>Interpolation radius:</translation></message>
  <message><source>layer_selection_notice</source><translation>Closed lines from selected layers will be used as area of point generation.</translation></message>
  <message><source>point_cloud</source><translation>Point cloud:</translation></message>
  <message><source>point_cloud_classes</source><translation>Point classes:</translation></message>
  <message><source>select</source><translation>Select</translation></message>
  <message><source>select_lowest</source><translation>Snap on lowest:</translation></message>
  <message><source>select_option</source><translation>Select an option:</translation></message>
  <message><source>title</source><translation>CAD point grid generator</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>code</source><translation>Code:</translation></message>
  <message><source>name</source><translation>Name:</translation></message>
  <message><source>new_point_class</source><translation>Create new class</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Point Class</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>new_number_points</source><translation>New number of points:</translation></message>
  <message><source>point_cloud</source><translation>Point cloud:</translation></message>
  <message><source>point_cloud_classes</source><translation>Point classes:</translation></message>
  <message><source>reduce</source><translation>Reduce</translation></message>
  <message><source>title</source><translation>Reduce point cloud points</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Circle</translation></message>
  <message><source>circle_parameter</source><translation>Diameter:</translation></message>
  <message><source>control</source><translation>Validation</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>General parameter:</translation></message>
  <message><source>general_type</source><translation>General target type:</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>import_gcp_data</source><translation>Import GCP data</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importing GCP image positions</translation></message>
  <message><source>import_label</source><translation>Import GCP image positions and skip manually locating GCP on images. This step is optional.</translation></message>
  <message><source>no_value</source><translation>no value</translation></message>
  <message><source>other</source><translation>Manual</translation></message>
  <message><source>parameter</source><translation>Parameter</translation></message>
  <message><source>square</source><translation>Checkerboard</translation></message>
  <message><source>square_parameter</source><translation>Size:</translation></message>
  <message><source>type</source><translation>Target type</translation></message>
  <message><source>replace_gcps_title</source><translation>Replace the ground control points</translation></message>
  <message><source>replace_gcps_text</source><translation>These points are not in the file and would be removed with their marks, %2 in all: %1. Points of the same name keep their marks, roles and targets.</translation></message>
  <message><source>replace_gcps</source><translation>Replace</translation></message>
  <message><source>keep_gcps</source><translation>Keep the points as they are</translation></message>
  <message><source>accuracy</source><translation>Accuracy</translation></message>
  <message><source>accuracy_from_fit</source><translation>From the fit</translation></message>
  <message><source>accuracy_tip</source><translation>How far the surveyed position may be off, as a root mean square. "From the fit" draws it from how well all the points fit together.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>No GCP image position could be read from %1. The marks stay as they were.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importing GCP image positions</translation></message>
  <message><source>select_gcp_file</source><translation>Select GCP file</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>finalizing</source><translation>Finalizing orientation ...</translation></message>
  <message><source>finish</source><translation>Finish</translation></message>
  <message><source>next</source><translation>Next</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>unsaved_marks_title</source><translation>Leave the georeferencing</translation></message>
  <message><source>unsaved_marks_text</source><translation>The ground control points or their marks have changed. Keep them in the project without georeferencing it, or discard them?</translation></message>
  <message><source>keep_marks</source><translation>Keep</translation></message>
  <message><source>discard_marks</source><translation>Discard</translation></message>
  <message><source>go_on</source><translation>Go on georeferencing</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Clear all marks</translation></message>
  <message><source>clear_mark</source><translation>Clear mark</translation></message>
  <message><source>clear_unknown_marks</source><translation>Clear unknown marks</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Confirm unknown marks</translation></message>
  <message><source>detect_targets</source><translation>Detect GCP targets</translation></message>
  <message><source>detecting_targets</source><translation>Detecting targets</translation></message>
  <message><source>estimated_errors</source><translation>Estimated GCP errors:</translation></message>
  <message><source>identifying_targets</source><translation>Identifying target identity</translation></message>
  <message><source>locate_gcps</source><translation>Locate GCPs</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Selected GCP:</translation></message>
  <message><source>next_image</source><translation>Next image</translation></message>
  <message><source>previous_image</source><translation>Previous image</translation></message>
  <message><source>mark_place_taken</source><translation>%1 is marked there already in this photograph, so %2 is not marked there.</translation></message>
  <message><source>mark_photograph_off</source><translation>This photograph is switched off, so %1 is not marked in it: its marks count nowhere.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>This photograph is not oriented, so %1 is not marked in it: its marks count nowhere.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>To go on, mark at least three ground control points that are not on one line, each in two photographs.</translation></message>
  <message><source>needs_second_photograph</source><translation>Needs a second photograph</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marked only in %1: a point needs marks in two photographs to be used</translation></message>
  <message><source>marks_disagree</source><translation>Its marks do not agree</translation></message>
  <message><source>marks_disagree_tip</source><translation>Its marks do not meet in one point: check that each of them lies on this point's target</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>The adjustment did not end. The project stays as it was.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>The adjustment changed the camera models much. Check the ground control points and their marks.</translation></message>
  <message><source>estimated_error</source><translation>Estimated error:</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>orientation_summary</source><translation>Orientation summary</translation></message>
  <message><source>progress_title</source><translation>Orientation</translation></message>
  <message><source>total</source><translation>Total</translation></message>
  <message><source>residual_sign</source><translation>Each error is the surveyed position of the GCP minus the position that the photographs measure.</translation></message>
  <message><source>rms_gcps</source><translation>RMS of the GCPs (%1): %2 in plan, %3 in height, %4 in all</translation></message>
  <message><source>rms_validation</source><translation>RMS of the validation points (%1): %2 in plan, %3 in height, %4 in all</translation></message>
  <message><source>accuracy</source><translation>Accuracy</translation></message>
  <message><source>mark_point</source><translation>Mark of</translation></message>
  <message><source>mark_photograph</source><translation>Photograph</translation></message>
  <message><source>mark_residual</source><translation>To the adjusted point</translation></message>
  <message><source>mark_residual_tip</source><translation>How far each mark lies from where its photograph shows the point as the adjustment places it, in pixels. The images tab measures a mark to the surveyed point instead.</translation></message>
  <message><source>marked_once</source><translation>Marked only in %1: a point needs marks in two photographs to be used</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detecting targets</translation></message>
  <message><source>detection_overview</source><translation>Detection overview</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_failed</source><translation>The GCP image positions could not be written to %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Exporting GCP image positions</translation></message>
  <message><source>export_label</source><translation>Export GCP image positions. This allows you to skip locating GCP points on images if you need to rerun orientation. This step is optional.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Activate</translation></message>
  <message><source>set_unactive_button</source><translation>Deactivate</translation></message>
  <message><source>zoom</source><translation>Zoom</translation></message>
  <message><source>detection_not_done</source><translation>The targets were not searched for to the end: go back and come to this page again.</translation></message>
  <message><source>too_few_active_gcps</source><translation>To go on, at least three ground control points that are not on one line need active marks in two photographs each.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>No GCP image position could be read from %1. The marks stay as they were.</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>reimport</source><translation>Reimport</translation></message>
  <message><source>title</source><translation>Select target type</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientation</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>The orientation changed the camera models much. Check the telemetry.</translation></message>
  <message><source>estimated_error</source><translation>Estimated error:</translation></message>
  <message><source>label</source><translation>Table contains errors of estimated camera positions based on GPS data.</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>performing_orientation</source><translation>Performing orientation</translation></message>
  <message><source>title</source><translation>Orientation summary</translation></message>
  <message><source>total</source><translation>Total</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>contour_lines</source><translation>Contour lines</translation></message>
  <message><source>empty_region</source><translation>The region is empty or too large for the pixel size.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixels (%3 megapixels)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>The image would be %1, but a JPEG file holds at most %2 pixels a side. Choose a larger pixel size, a smaller region, or TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>The image would be %1 and need %2 of memory, but %3 is available. Choose a larger pixel size or a smaller region.</translation></message>
  <message><source>image_large</source><translation>The image will be %1: it needs %2 of memory, of %3 available, and up to %4 on disk, where %5 is free. Export it?</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_image_title</source><translation>Export orthophoto as image</translation></message>
  <message><source>export_pdf_title</source><translation>Export orthophoto as PDF</translation></message>
  <message><source>exporting</source><translation>Exporting orthophoto</translation></message>
  <message><source>file</source><translation>File:</translation></message>
  <message><source>landscape</source><translation>Landscape</translation></message>
  <message><source>nothing_to_export</source><translation>Choose a file and a region first.</translation></message>
  <message><source>orientation</source><translation>Orientation:</translation></message>
  <message><source>overlays</source><translation>Draw over the orthophoto</translation></message>
  <message><source>paper_size</source><translation>Paper size:</translation></message>
  <message><source>pdf_filter</source><translation>PDF format (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Pixel size:</translation></message>
  <message><source>portrait</source><translation>Portrait</translation></message>
  <message><source>profiles</source><translation>Profiles</translation></message>
  <message><source>scale</source><translation>Scale:</translation></message>
  <message><source>unsupported_format</source><translation>Export to JPEG, TIFF or PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Orthophoto export - Unsupported format</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Difference: </translation></message>
  <message><source>dof_cut</source><translation>Cut Orthophoto</translation></message>
  <message><source>max_coordinate</source><translation>Max coordinate: </translation></message>
  <message><source>min_coordinate</source><translation>Min coordinate: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>dof_cut</source><translation>Cut Orthophoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>finish</source><translation>Finish</translation></message>
  <message><source>next</source><translation>Next</translation></message>
  <message><source>region_of_interest</source><translation>Set region of interest</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alpha: </translation></message>
  <message><source>blending_size</source><translation>Blending size:</translation></message>
  <message><source>failure_message</source><translation>One or more Orthophotos can not be cut to desired resolution. Please select smaller area or lower resolution and try again.</translation></message>
  <message><source>failure_title</source><translation>Error preparing Orthophoto(s)</translation></message>
  <message><source>merge_selection</source><translation>Merge selection</translation></message>
  <message><source>merging</source><translation>Merging Orthophotos</translation></message>
  <message><source>orthophoto_merge</source><translation>Merge Orthophoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Paste selected Orthophoto</translation></message>
  <message><source>preparing</source><translation>Preparing...</translation></message>
  <message><source>select_merge_area</source><translation>Select merge area</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>finish</source><translation>Finish</translation></message>
  <message><source>merge_wizard</source><translation>Merge Wizard</translation></message>
  <message><source>next</source><translation>Next</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>definition_line</source><translation>Definition line</translation></message>
  <message><source>depth_size</source><translation>Depth:</translation></message>
  <message><source>desired_resolution</source><translation>Desired resolution:</translation></message>
  <message><source>dof_size</source><translation>Orthophoto size:</translation></message>
  <message><source>error_no_box</source><translation>Error: Can&apos;t calculate orthophoto. There is orthoplane not defined.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Error: Can&apos;t calculate orthophoto. Please calculate mesh or point cloud and try again.</translation></message>
  <message><source>error_no_texture</source><translation>Error: Can&apos;t calculate orthophoto. Mesh has no texture.</translation></message>
  <message><source>flip_box</source><translation>Flip box</translation></message>
  <message><source>height_size</source><translation>Height:</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>orthoplane_calculation</source><translation>Digital Ortophoto Calculation (Custom Plane)</translation></message>
  <message><source>pitch_rotation</source><translation>Pitch:</translation></message>
  <message><source>position</source><translation>Position</translation></message>
  <message><source>roll_rotation</source><translation>Roll:</translation></message>
  <message><source>rotation</source><translation>Rotation</translation></message>
  <message><source>size</source><translation>Size</translation></message>
  <message><source>source</source><translation>Source:</translation></message>
  <message><source>width_size</source><translation>Width:</translation></message>
  <message><source>yaw_rotation</source><translation>Yaw:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Approximate segment length:</translation></message>
  <message><source>cad_lines</source><translation>CAD line profile calculation</translation></message>
  <message><source>cad_no_lines</source><translation>No lines were found in selected CAD layers</translation></message>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Calculate transverse profiles:</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>consider_points_within</source><translation>Consider points within distance:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Distance between transverse profiles:</translation></message>
  <message><source>from_cad</source><translation>From CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Lines from selected layers will be used for profile calculation.</translation></message>
  <message><source>length_transverse_profile</source><translation>Length of transverse profile on each side:</translation></message>
  <message><source>profile_calculation</source><translation>Profile calculation</translation></message>
  <message><source>profile_definition_line</source><translation>Select profile definition line</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>CAD lines volume calculation</translation></message>
  <message><source>cad_no_lines</source><translation>No closed lines were found in selected CAD layers</translation></message>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>first_surface</source><translation>Initial surface:</translation></message>
  <message><source>from_cad</source><translation>From CAD</translation></message>
  <message><source>from_selection</source><translation>From current selection</translation></message>
  <message><source>interpolate_surface</source><translation>Interpolate surface</translation></message>
  <message><source>layer_selection_notice</source><translation>Closed lines from selected layers will be used as mesh selection in volume calculation.</translation></message>
  <message><source>no_interpolation</source><translation>Interpolation is not available for full 3D mesh. Please select both surfaces.</translation></message>
  <message><source>nothing_selected</source><translation>Nothing is selected on %1 in the 3D view: select the region of the volume there, or take it from closed CAD lines with From CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nothing selected</translation></message>
  <message><source>second_surface</source><translation>Final surface:</translation></message>
  <message><source>select_option</source><translation>Select an option:</translation></message>
  <message><source>surfaces_same</source><translation>Selected surfaces are same, please select different surfaces</translation></message>
  <message><source>title</source><translation>Volume calculation</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>All volumes</translation></message>
  <message><source>area2d</source><translation>Area 2D:</translation></message>
  <message><source>area3d</source><translation>Area 3D:</translation></message>
  <message><source>cut</source><translation>Cut:</translation></message>
  <message><source>fill</source><translation>Fill:</translation></message>
  <message><source>name</source><translation>Name:</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>selected</source><translation>Selected volume</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>volume_results</source><translation>Volume results</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD layer</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>detect</source><translation>Detect</translation></message>
  <message><source>threshold</source><translation>Threshold</translation></message>
  <message><source>title</source><translation>Automatic line detection</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>classification</source><translation>Classification</translation></message>
  <message><source>default</source><translation>Default</translation></message>
  <message><source>finish</source><translation>Finish</translation></message>
  <message><source>next</source><translation>Next</translation></message>
  <message><source>recalculate</source><translation>Recalculate</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Regular grid mesh cell size:</translation></message>
  <message><source>normal_angle</source><translation>Terrain slope:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Point cloud from laser scanning (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Terrain elevation:</translation></message>
  <message><source>select_classify_cloud</source><translation>Point cloud classification</translation></message>
  <message><source>select_cloud</source><translation>Select point cloud:</translation></message>
  <message><source>smoothing_factor</source><translation>Smoothing factor:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Smoothing max distance:</translation></message>
  <message><source>terrain_distance</source><translation>Minimal height:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Preparing data for first step of classification</translation></message>
  <message><source>select_classify_cloud</source><translation>Classification step 1</translation></message>
  <message><source>step1_subtitle</source><translation>Select some of the biggest terrain regions in all parts of the point cloud. You can finish if you are satisfied with the result.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Preparing data for second step of classification</translation></message>
  <message><source>select_classify_cloud</source><translation>Classification step 2</translation></message>
  <message><source>step2_subtitle</source><translation>You can select missing parts of the terrain or deselect false classifications and do recalculation. You can finish if you are satisfied with the result.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>project</source><translation>Project</translation></message>
  <message><source>project_to</source><translation>Project to:</translation></message>
  <message><source>project_to_highest</source><translation>Highest point</translation></message>
  <message><source>project_to_lowest</source><translation>Lowest point</translation></message>
  <message><source>title</source><translation>Project CAD elements to mesh</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Sign in to the cloud service at %1.</translation></message>
  <message><source>login_title</source><translation>Sign in</translation></message>
  <message><source>password</source><translation>Password:</translation></message>
  <message><source>project_id</source><translation>Cloud project:</translation></message>
  <message><source>target_text</source><translation>The project file %1 is uploaded into this project of the cloud service.</translation></message>
  <message><source>target_title</source><translation>Target</translation></message>
  <message><source>title</source><translation>Upload to the cloud</translation></message>
  <message><source>upload</source><translation>Upload</translation></message>
  <message><source>upload_name</source><translation>Upload name:</translation></message>
  <message><source>user</source><translation>User:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Browse:</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>create</source><translation>Create</translation></message>
  <message><source>digital_orthophoto</source><translation>Orthophoto:</translation></message>
  <message><source>input_data</source><translation>Input data</translation></message>
  <message><source>none</source><translation>none</translation></message>
  <message><source>note</source><translation>NOTE: Project name, output directory, and at least one volume or profile are required to generate measurement report.</translation></message>
  <message><source>output_dir</source><translation>Output directory:</translation></message>
  <message><source>output_params</source><translation>Output parameters</translation></message>
  <message><source>profiles</source><translation>Profiles:</translation></message>
  <message><source>project_name</source><translation>Project name:</translation></message>
  <message><source>select_dir</source><translation>Select output directory</translation></message>
  <message><source>title</source><translation>Measurements report options</translation></message>
  <message><source>volumes</source><translation>Volumes:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>create</source><translation>Create</translation></message>
  <message><source>input_data</source><translation>Input data</translation></message>
  <message><source>input_data_dsm</source><translation>Regular grid mesh:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Orthophoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Point cloud:</translation></message>
  <message><source>note</source><translation>NOTE: Project name, output directory, orientated image set, and at least one point cloud, regular grid mesh, and orthophoto are required to generate general report.</translation></message>
  <message><source>output_dir</source><translation>Output directory:</translation></message>
  <message><source>output_params</source><translation>Output parameters</translation></message>
  <message><source>project_name</source><translation>Project name:</translation></message>
  <message><source>select_dir</source><translation>Select output directory</translation></message>
  <message><source>title</source><translation>Report options</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Cameras</translation></message>
  <message><source>file_open_fail</source><translation>File opening fail</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Frame resolution mismatch error</translation></message>
  <message><source>initialization_fail</source><translation>Initialization fail</translation></message>
  <message><source>path_list_name</source><translation>Paths</translation></message>
  <message><source>video_duration</source><translation>Duration</translation></message>
  <message><source>video_run</source><translation>Run</translation></message>
  <message><source>video_run_completed</source><translation>Completed</translation></message>
  <message><source>video_run_preview</source><translation>Preview</translation></message>
  <message><source>video_run_previewing</source><translation>Previewing</translation></message>
  <message><source>video_run_record</source><translation>Record</translation></message>
  <message><source>video_run_recording</source><translation>Recording</translation></message>
  <message><source>video_run_stop</source><translation>Stop</translation></message>
  <message><source>video_run_stopped</source><translation>Stopped</translation></message>
  <message><source>window_title</source><translation>Video recorder</translation></message>
  <message><source>write_fail</source><translation>Writing the video failed</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Add</translation></message>
  <message><source>camera_list_item</source><translation>Camera</translation></message>
  <message><source>camera_list_modify</source><translation>Modify</translation></message>
  <message><source>camera_list_remove</source><translation>Remove</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>New path</translation></message>
  <message><source>path_create</source><translation>Create</translation></message>
  <message><source>path_create_tooltip</source><translation>Create new path</translation></message>
  <message><source>path_delete_msg</source><translation>Do you want to delete path</translation></message>
  <message><source>path_delete_title</source><translation>Delete path</translation></message>
  <message><source>path_delete_tooltip</source><translation>Delete path</translation></message>
  <message><source>path_edit_tooltip</source><translation>Select and edit path</translation></message>
  <message><source>path_export_tooltip</source><translation>Export path to file</translation></message>
  <message><source>path_import</source><translation>Import</translation></message>
  <message><source>path_import_tooltip</source><translation>Import path from file</translation></message>
  <message><source>path_load</source><translation>Load path</translation></message>
  <message><source>path_loading</source><translation>Loading path</translation></message>
  <message><source>path_name_tooltip</source><translation>Double-click to change name</translation></message>
  <message><source>path_save</source><translation>Save path</translation></message>
  <message><source>path_saving</source><translation>Saving path</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bitrate</translation></message>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>frame_rate</source><translation>Frame Rate</translation></message>
  <message><source>output_file</source><translation>Output file</translation></message>
  <message><source>save_to</source><translation>Save video to</translation></message>
  <message><source>watermark</source><translation>Watermark</translation></message>
  <message><source>window_title</source><translation>Video export settings</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Select a key frame to fly the view there; Modify replaces it with the current view, Remove deletes it.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Paths are saved with the project, and can be exported to and imported from camera path files.</translation></message>
  <message><source>advanced_options_title</source><translation>Advanced options:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Create a path in the Paths tab, or simply press Add here to start a new one.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Move the 3D view to the first viewpoint of the flight and press Add.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Move on to each further viewpoint and press Add again; at least two key frames are needed.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Set the duration of the whole flight in seconds.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Press Preview to watch the flight in the view in real time.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Press Record, choose the video file, frame rate and bit rate, and confirm.</translation></message>
  <message><source>recording_instructions_title</source><translation>Recording instructions:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>flight_height</source><translation>Flight height:</translation></message>
  <message><source>mixed</source><translation>mixed</translation></message>
  <message><source>title</source><translation>Set flight height</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>mixed</source><translation>Mixed</translation></message>
  <message><source>title</source><translation>Update Position Accuracy</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimized camera parameters differs significantly from initial values. Focal length changed more than %1.</translation></message>
  <message><source>title</source><translation>Camera parameters overoptimized</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetry and ground control data seem to be misaligned. Please check if all data is correctly imported.</translation></message>
  <message><source>title</source><translation>Misaligned data</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetry</translation></message>
  <message><source>projection</source><translation>Projection</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>reimport</source><translation>Reimport</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>manually_set_precision</source><translation>Manually set precision</translation></message>
  <message><source>gps_to_camera_offset</source><translation>GPS/INS to camera offset</translation></message>
  <message><source>flight_height</source><translation>Flight height</translation></message>
  <message><source>header_image</source><translation>Image</translation></message>
  <message><source>header_lat</source><translation>Latitude</translation></message>
  <message><source>header_lon</source><translation>Longitude</translation></message>
  <message><source>header_degree</source><translation>deg</translation></message>
  <message><source>header_alt</source><translation>Altitude</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Height above ground level</translation></message>
  <message><source>header_precision</source><translation>%1 precision</translation></message>
  <message><source>header_yaw</source><translation>Yaw</translation></message>
  <message><source>header_pitch</source><translation>Pitch</translation></message>
  <message><source>header_roll</source><translation>Roll</translation></message>
  <message><source>header_speed</source><translation>%1 speed</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Sensor readout time</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Update camera offset</translation></message>
  <message><source>forward</source><translation>Forward:</translation></message>
  <message><source>rightward</source><translation>Rightward:</translation></message>
  <message><source>downward</source><translation>Downward:</translation></message>
  <message><source>yaw_relative</source><translation>Relative Yaw:</translation></message>
  <message><source>pitch_relative</source><translation>Relative Pitch:</translation></message>
  <message><source>roll_relative</source><translation>Relative Roll:</translation></message>
  <message><source>mixed</source><translation>mixed</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Video to image converter</translation></message>
  <message><source>input_file</source><translation>Input file</translation></message>
  <message><source>output_folder</source><translation>Output folder</translation></message>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>mode_selection</source><translation>Mode</translation></message>
  <message><source>smart</source><translation>Automatic</translation></message>
  <message><source>n_frame</source><translation>N-th frame</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetry</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N-th frame:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Number of frames expected:</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>close</source><translation>Close</translation></message>
  <message><source>load_video</source><translation>Load Video</translation></message>
  <message><source>video_invalid</source><translation>Invalid video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Unable to load video. Video may be corrupted</translation></message>
  <message><source>select_dir</source><translation>Select output directory</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>generate_report</source><translation>Generate report:</translation></message>
  <message><source>match</source><translation>Match</translation></message>
  <message><source>matching_mode</source><translation>Mode:</translation></message>
  <message><source>mode_fast</source><translation>Fast</translation></message>
  <message><source>mode_normal</source><translation>Normal</translation></message>
  <message><source>mode_precise</source><translation>Precise</translation></message>
  <message><source>reference_cloud</source><translation>Reference cloud:</translation></message>
  <message><source>register_error</source><translation>Some point clouds could not be registered. Please manually register them first, then repeat the Automatic registration.</translation></message>
  <message><source>report_path</source><translation>Report path:</translation></message>
  <message><source>select_dir</source><translation>Select directory</translation></message>
  <message><source>source_clouds</source><translation>Source clouds:</translation></message>
  <message><source>title</source><translation>Automatic multiview registration</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>export_points</source><translation>Export points</translation></message>
  <message><source>title</source><translation>Calculate transformation</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Browse</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>fixed_scale</source><translation>Fix scale:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fix Z-axis:</translation></message>
  <message><source>generate_report</source><translation>Generate report:</translation></message>
  <message><source>meshes</source><translation>Meshes:</translation></message>
  <message><source>none</source><translation>None</translation></message>
  <message><source>point_clouds</source><translation>Point cloud:</translation></message>
  <message><source>register</source><translation>Register</translation></message>
  <message><source>report_path</source><translation>Report path:</translation></message>
  <message><source>select_dir</source><translation>Select directory</translation></message>
  <message><source>source_data</source><translation>Select object:</translation></message>
  <message><source>title</source><translation>Manual pairwise registration</translation></message>
  <message><source>too_few_pairs</source><translation>Register needs at least %1 points with the same name on both sides; there are %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D error</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Points from selected layers will be used in calculation of transformation.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD layer selection</translation></message>
  <message><source>dummy_text</source><translation>Dummy</translation></message>
  <message><source>export_points</source><translation>Export points</translation></message>
  <message><source>from_points</source><translation>From points</translation></message>
  <message><source>import_points_cad</source><translation>Import points from CAD</translation></message>
  <message><source>import_points_file</source><translation>Import points from file</translation></message>
  <message><source>select</source><translation>Select</translation></message>
  <message><source>to_points</source><translation>To points</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>All the chosen files must be of one format. Please load files of different formats separately.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Several formats</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Apply transformation to project</translation></message>
  <message><source>apply_to_project_description</source><translation>camera positions, sparse point cloud, CAD data, point clouds and full 3D meshes</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>The reference "%1" stays where it is.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Surface models, orthophotos, contours, volumes, profiles and X-rays stay where they are.</translation></message>
  <message><source>calculate_parameters</source><translation>Calculate parameters</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>center_of_transformation</source><translation>Center of transformation:</translation></message>
  <message><source>confirm</source><translation>Confirm</translation></message>
  <message><source>factor</source><translation>Factor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Object name</translation></message>
  <message><source>offset</source><translation>Offset</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotation</translation></message>
  <message><source>scale</source><translation>Scale</translation></message>
  <message><source>transform_project</source><translation>Project</translation></message>
  <message><source>transform_title</source><translation>Transform object</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 clouds have been registered:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 correspondences found.</translation></message>
  <message><source>Automatic registration report</source><translation>Automatic registration report</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Cloud %1 is preregistered on cloud %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Mean registration error %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Mean target registration error components %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>Point ID, 3D error, X error, Y error, Z error</translation></message>
  <message><source>Point list registration report</source><translation>Point list registration report</translation></message>
  <message><source>Project: %1</source><translation>Project: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Registration sequence in readble form:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transformation matrices:</translation></message>
  <message><source>report_error</source><translation>Registration report</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>These lines of the file were not used:</translation></message>
  <message><source>line_field_count</source><translation>line %1: not five fields separated by ";" (name; photograph; x; y; active): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>line %1: no ground control point is named %2</translation></message>
  <message><source>line_unknown_image</source><translation>line %1: no photograph of the project is named %2, with or without its extension (or several are, but for the case)</translation></message>
  <message><source>line_bad_number</source><translation>line %1: a pixel coordinate is not a number</translation></message>
  <message><source>more_lines</source><translation>and %1 more</translation></message>
  <message><source>line_close_to_other_mark</source><translation>line %1: %2 lies %3 px from %4 (line %5) in %6; one of them may be on the other's target</translation></message>
  <message><source>line_repeated</source><translation>line %1: %2 is marked in %3 again, in place of line %4</translation></message>
  <message><source>doubtful_lines</source><translation>These lines were used; check them:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Surface Reconstruction</translation></message>
  <message><source>calculate</source><translation>Calculate</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>scene_min</source><translation>Scene min:</translation></message>
  <message><source>scene_max</source><translation>Scene max:</translation></message>
  <message><source>scene_range_note</source><translation>Note: Scene range can be set by defining a bounding box.</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>filtered_spawning</source><translation>Filtered depthmaps (spawning):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Use filtered depthmaps instead of raw depthmaps for generating voxels.</translation></message>
  <message><source>filtered_voting</source><translation>Filtered depthmaps (voting):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Use filtered depthmaps instead of raw depthmaps for providing voxel data votes.</translation></message>
  <message><source>iterations</source><translation>Iterations:</translation></message>
  <message><source>iterations_tip</source><translation>Number of optimization iterations. More iterations improve accuracy but increase computation time.</translation></message>
  <message><source>regularization</source><translation>Regularization:</translation></message>
  <message><source>regularization_tip</source><translation>Regularization parameter balancing data fidelity and smoothness. Higher values fit input data more closely, lower values result in smoother surfaces.</translation></message>
  <message><source>tv_relaxation</source><translation>TV Relaxation:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Relaxation parameter, numerical entity determining the coupling between equations, should be low.</translation></message>
  <message><source>tgv_theta</source><translation>TGV theta:</translation></message>
  <message><source>tgv_theta_tip</source><translation>TGV theta parameter.</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV Alpha 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>TGV Alpha 1 parameter (first order TGV weight).</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV Alpha 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>TGV Alpha 0 parameter (second order TGV weight).</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV Tolerance:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerance determining the minimum change in the energy functional to continue optimization. Lower values require more iterations but may converge to a better solution.</translation></message>
  <message><source>level_offset</source><translation>Level offset:</translation></message>
  <message><source>level_offset_tip</source><translation>Offset level, positive to make voxels bigger, negative for smaller. 0 is default from depthmaps.</translation></message>
  <message><source>empty_space_weight</source><translation>Empty space weight:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Weighting factor reducing influence of erroneous depth values behind the true surface.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Max voxels in memory:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Maximum number of voxels (in millions) that can be stored in memory. If exceeded, the algorithm will use disk storage. 0 means auto-detect based on available memory.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min samples per voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Remove voxels that contain less than certain number of samples. Some voxels might be spawned from noisy data. Increasing this value will reduce such voxels and speed up calculations.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min votes per voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Remove votes for voxels which don't have at least this many votes. 1 will always keep all votes.</translation></message>
  <message><source>balancing_mode</source><translation>Balancing mode:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Defines how octree is balanced. Balancing forces that level difference of neighbouring voxels is at most 1. This mode defines which voxels to consider as "neighbours"</translation></message>
  <message><source>use_gpu</source><translation>Use GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Use GPU for computation. Requires CUDA capable GPU.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Mesh extraction method:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Dual contouring: Less triangles, nice part borders, but inteporlated&#10;Primal contouring: Less triangles&#10;Marching tetrahedra: Lots of triangles</translation></message>
  <message><source>coarser_ctf_levels</source><translation>N coarser CTF levels:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>How many levels coarser than treetop's to compute during coarse-to-fine. -1 computes all. 0 is final level only.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Near surface width factor:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>This*DMapPixelRadius = NearSurfInterval = The length of the above-surface voting interval for values between +1 to 0 in 3d space for each dmap pixel.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Occlusion width factor:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>This*NearSurfInterval = the length of the voting interval behind the surface (0 - -1 votes, and trailing -1 votes) in 3d space for each dmap pixel</translation></message>
  <message><source>unvoted_to_full</source><translation>Set unvoted to full:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Whether to add one vote for full space to voxels with no depthmap votes after integration.</translation></message>
  <message><source>use_tgv</source><translation>Use TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Whether to use TGV optimization rather than TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Use mipmaps:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Whether to use mipmap depthmap generation and sampling.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Mesh simplification factor:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>By which factor to reduce the number of triangles in the mesh. 1 will result in original unsimplified mesh. Unsimplified will remain on disk always.</translation></message>
  <message><source>cleanup_mesh</source><translation>Cleanup mesh:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Cleanup mesh automatically (otherwise it can be cleaned up via right click.</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>CPU nearest neighbour sampling:</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Nearest neighbour sampling, only works for CPU and WITHOUT MIPMAPS.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>CPU kernel weight factor:</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Weight nr of votes by size of voxel porjected onto depthmap (CPU only).</translation></message>
  <message><source>colorize_mesh</source><translation>Colorize mesh:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Colorize triangles (DOESN'T mean computing the texture).</translation></message>
  <message><source>balancing_face</source><translation>Face</translation></message>
  <message><source>balancing_edge</source><translation>Edge</translation></message>
  <message><source>balancing_corner</source><translation>Corner</translation></message>
  <message><source>primal_contouring</source><translation>PrimalContouring</translation></message>
  <message><source>dual_contouring</source><translation>DualContouring</translation></message>
  <message><source>marching_tetrahedra</source><translation>MarchingTetrahedra</translation></message>
  <message><source>millions_suffix</source><translation>M</translation></message>
</context>
</TS>
