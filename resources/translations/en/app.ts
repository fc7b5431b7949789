<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Coordinate system</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>An error occurred</translation></message>
  <message><source>starting_app</source><translation>Starting Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>The database of coordinate systems that comes with the program cannot be read: install the program again</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 lies %2 km from the project's other data, perhaps in another coordinate system. "%3" frames the part with the most objects; "%4" in the object's menu shows %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 lies %2 km from the project's other data, perhaps in another coordinate system. The orthophoto view frames the part with the most orthophotos; hide the others to see %1.</translation></message>
  <message><source>report_written</source><translation>Report written to %1</translation></message>
  <message><source>generate_report_tip</source><translation>Generate a pdf report of your current project.</translation></message>
  <message><source>load_external_images_tip</source><translation>Load external images such as 360-degree spherical images</translation></message>
  <message><source>show_images</source><translation>Photograph</translation></message>
  <message><source>show_maps</source><translation>Map</translation></message>
  <message><source>show_telemetry</source><translation>Telemetry</translation></message>
  <message><source>show_sparse_cloud</source><translation>Oriented cameras and sparse cloud</translation></message>
  <message><source>telemetry_select</source><translation>Select images</translation></message>
  <message><source>telemetry_deselect</source><translation>Deselect images</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Show image names</translation></message>
  <message><source>sparse_cloud_select</source><translation>Select cameras</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Deselect cameras</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Convert to point cloud</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Show camera names</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeference with telemetry</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>The oriented photographs have no positions from telemetry, so the scene stays in local coordinates. Import their positions with Images &gt; Telemetry, or georeference with ground control points.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferencing</translation></message>
  <message><source>import_gcps</source><translation>Import ground control points</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeference with GCPs</translation></message>
  <message><source>about</source><translation>About</translation></message>
  <message><source>about_app</source><translation>About %1</translation></message>
  <message><source>about_version</source><translation>Version</translation></message>
  <message><source>automatic_registration</source><translation>Automatic registration...</translation></message>
  <message><source>axes</source><translation>Axes</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Calculate profile...</translation></message>
  <message><source>calculate_xray</source><translation>Calculate X-ray</translation></message>
  <message><source>command_line_not_opened</source><translation>Not opened: %1. Only a Tollvik project (*.qvx) is opened from the command line. To add a point cloud or another file to a project, drag it onto the window or import it from the menus.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Calculate the top, front and right X-ray views of a point cloud</translation></message>
  <message><source>check_for_updates</source><translation>Check for update...</translation></message>
  <message><source>checking_for_update</source><translation>Checking for update ...</translation></message>
  <message><source>classify</source><translation>Classification...</translation></message>
  <message><source>cloud_xray</source><translation>X-ray...</translation></message>
  <message><source>contour_lines_tab</source><translation>Contour lines</translation></message>
  <message><source>create_new_project_tip</source><translation>Create new project</translation></message>
  <message><source>exit</source><translation>Exit</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_cameras</source><translation>Export camera parameters</translation></message>
  <message><source>export_cameras_failed</source><translation>The camera parameters could not be written to %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 is neither a table (.csv, .dsv) nor a scene file (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Export Coordinate System as WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Export undistorted images</translation></message>
  <message><source>exporting_cameras</source><translation>Exporting camera parameters</translation></message>
  <message><source>exporting_geom</source><translation>Exporting Geometry data</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Exporting undistorting images</translation></message>
  <message><source>files_not_loaded</source><translation>Files not loaded, left out: %1 of %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Generate measurements report ...</translation></message>
  <message><source>generate_points</source><translation>Generate CAD points...</translation></message>
  <message><source>generate_report</source><translation>Generate report ...</translation></message>
  <message><source>generating_general_report</source><translation>Generating report</translation></message>
  <message><source>generating_measurements_report</source><translation>Generating measurements report</translation></message>
  <message><source>help</source><translation>Help</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>importing_geom</source><translation>Importing Geometry data</translation></message>
  <message><source>load_ardentis_project</source><translation>Load Tollvik project</translation></message>
  <message><source>load_dof</source><translation>Load Orthophoto</translation></message>
  <message><source>load_external_images</source><translation>Load external images</translation></message>
  <message><source>load_geometry_data</source><translation>Load CAD</translation></message>
  <message><source>load_mesh</source><translation>Load mesh</translation></message>
  <message><source>load_point_cloud</source><translation>Load Point Cloud</translation></message>
  <message><source>load_volume</source><translation>Load volume</translation></message>
  <message><source>loading_ardentis_project</source><translation>Loading Tollvik project</translation></message>
  <message><source>loading_dof</source><translation>Loading Orthophoto files</translation></message>
  <message><source>loading_image_metadata</source><translation>Loading metadata from images</translation></message>
  <message><source>loading_images</source><translation>Loading images</translation></message>
  <message><source>loading_meshes</source><translation>Loading meshes</translation></message>
  <message><source>loading_point_clouds</source><translation>Loading point clouds</translation></message>
  <message><source>loading_volume</source><translation>Loading volume</translation></message>
  <message><source>manual_registration</source><translation>Manual registration...</translation></message>
  <message><source>merge_point_clouds</source><translation>Merge shown point clouds</translation></message>
  <message><source>meshes_tab</source><translation>Meshes</translation></message>
  <message><source>missing_images_select_folder</source><translation>Select folder</translation></message>
  <message><source>new_project</source><translation>New project</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 or above is required. Please update your graphics card drivers and restart application.</translation></message>
  <message><source>no_version_update_message</source><translation>Congratulations. You have the latest version.</translation></message>
  <message><source>no_version_update_title</source><translation>Version update</translation></message>
  <message><source>online_tutorials</source><translation>Online tutorials</translation></message>
  <message><source>open</source><translation>Open</translation></message>
  <message><source>open_existing_file_tip</source><translation>Open an existing file</translation></message>
  <message><source>options</source><translation>Options</translation></message>
  <message><source>orthophotos_tab</source><translation>Orthophotos</translation></message>
  <message><source>point_clouds_menu</source><translation>Point clouds</translation></message>
  <message><source>point_clouds_tab</source><translation>Point clouds</translation></message>
  <message><source>processing</source><translation>Processing</translation></message>
  <message><source>profiles_tab</source><translation>Profiles</translation></message>
  <message><source>project</source><translation>Project</translation></message>
  <message><source>project_crs</source><translation>Coordinate System...</translation></message>
  <message><source>ready</source><translation>Ready</translation></message>
  <message><source>recent_projects</source><translation>Recent projects</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reduce point cloud...</translation></message>
  <message><source>save</source><translation>Save</translation></message>
  <message><source>save_as</source><translation>Save as...</translation></message>
  <message><source>save_changes</source><translation>Do you want to save changes made to %1?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 has been replaced by another program or window since this window opened or saved it, perhaps with work that this window does not hold. Replace it with this window's project? No saves this window's project under another name and keeps both.</translation></message>
  <message><source>keep_results_without_folder</source><translation>These files were made before the project had a folder, and lie in the program's temporary folder, which is removed when it quits: %1. Keep them in a folder of your choice?</translation></message>
  <message><source>keep_results_folder</source><translation>Keep the files in</translation></message>
  <message><source>results_not_kept</source><translation>These files could not be moved into %1 and are still in the program's temporary folder: %2</translation></message>
  <message><source>newer_autosave</source><translation>The autosave %1 (written %2) is newer than the project %3 (saved %4): it may hold work that was not saved. Open the autosave instead? Neither file is changed until you save.</translation></message>
  <message><source>save_dof_as</source><translation>Save Orthophoto as...</translation></message>
  <message><source>save_geom_as</source><translation>Save CAD as...</translation></message>
  <message><source>save_mesh_as</source><translation>Save mesh as...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Save point cloud as...</translation></message>
  <message><source>save_project_as</source><translation>Save Tollvik project as...</translation></message>
  <message><source>save_project_as_tip</source><translation>Save project as...</translation></message>
  <message><source>save_project_tip</source><translation>Save project</translation></message>
  <message><source>save_several_dofs</source><translation>Can not save multiple orthophotos. Show only the one to save.</translation></message>
  <message><source>save_several_meshes</source><translation>Can not save multiple meshes. Highlight the one to save in the mesh tab, or show only it.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Can not save multiple point clouds. Show only the one to save.</translation></message>
  <message><source>save_several_volumes</source><translation>Can not save multiple volumes. Show only the one to save.</translation></message>
  <message><source>save_volume_as</source><translation>Save volume as...</translation></message>
  <message><source>saving_dof</source><translation>Saving orthophoto</translation></message>
  <message><source>saving_mesh</source><translation>Saving mesh</translation></message>
  <message><source>saving_point_cloud</source><translation>Saving point cloud</translation></message>
  <message><source>saving_project</source><translation>Saving project</translation></message>
  <message><source>saving_volume</source><translation>Saving volume</translation></message>
  <message><source>select_by_color</source><translation>Select points by color...</translation></message>
  <message><source>settings</source><translation>Application settings</translation></message>
  <message><source>triangulate_mesh</source><translation>Triangulate mesh from CAD data</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Points from selected layers will be used as vertex points in triangulation.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Mesh triangulation</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>The undistorted images would overwrite the photographs. Choose another folder or a prefix.</translation></message>
  <message><source>uom</source><translation>Unit</translation></message>
  <message><source>upload_to_cloud</source><translation>Upload to the cloud ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Uploading to the cloud</translation></message>
  <message><source>user_manual</source><translation>User manual</translation></message>
  <message><source>volumes_tab</source><translation>Volumes</translation></message>
  <message><source>xrays_tab</source><translation>X-rays</translation></message>
  <message><source>batch_process_orientation</source><translation>Running orientation</translation></message>
  <message><source>batch_processing</source><translation>Batch processing</translation></message>
  <message><source>batch_processing_tip</source><translation>Run multi-step batch processing routine</translation></message>
  <message><source>calculate_new_dof</source><translation>Calculate new (top-down)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Calculate new (custom plane)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Calculate new regular grid mesh (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Calculate new regular grid mesh(es) from selected Point Cloud(s).</translation></message>
  <message><source>calculate_new_mesh</source><translation>Calculate new full 3D mesh</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Calculate new full 3D mesh(es) from selected Point Cloud(s).</translation></message>
  <message><source>calculating_dof</source><translation>Calculating Orthophoto</translation></message>
  <message><source>calculating_dsm</source><translation>Calculating regular grid mesh</translation></message>
  <message><source>calculating_mesh</source><translation>Calculating full 3D mesh</translation></message>
  <message><source>dof</source><translation>Orthophoto</translation></message>
  <message><source>images</source><translation>Images</translation></message>
  <message><source>load_gcp_observations</source><translation>Load ground control points observations</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>No observation of a ground control point could be read from %1. The observations stay as they were.</translation></message>
  <message><source>telemetry</source><translation>Telemetry</translation></message>
  <message><source>extract_images_from_video</source><translation>Extract images from video</translation></message>
  <message><source>extracting_images</source><translation>Extracting images from video</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Extract images from video</translation></message>
  <message><source>reload_images_text</source><translation>Do you want to load extracted images? This will replace current images.</translation></message>
  <message><source>load_gcps</source><translation>Load ground control points</translation></message>
  <message><source>load_images</source><translation>Load images</translation></message>
  <message><source>load_images_tip</source><translation>Load photos from which Point Cloud is calculated</translation></message>
  <message><source>mesh</source><translation>Mesh</translation></message>
  <message><source>no_image_sees_dsm</source><translation>No enabled, oriented photograph sees the surface model</translation></message>
  <message><source>open_camera_parameters</source><translation>Camera parameters</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Open camera parameters list</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' was added to the project, but its copy in the results folder could not be written</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Texture missing on mesh</translation></message>
  <message><source>orthoplane_box_missing</source><translation>The orthophoto was not calculated: the box of its plane is no longer in the 3D view. Choose “Calculate new (custom plane)” again.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>File does not exist</translation></message>
  <message><source>new_project</source><translation>New project</translation></message>
  <message><source>new_project_description</source><translation>Start new project by loading images</translation></message>
  <message><source>open_file_location</source><translation>Open file location</translation></message>
  <message><source>open_project</source><translation>Open project</translation></message>
  <message><source>open_project_description</source><translation>Browse for existing project or select from the list below</translation></message>
  <message><source>recent_projects</source><translation>Recent projects</translation></message>
  <message><source>remove_from_list</source><translation>Remove from list</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Circle</translation></message>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projection</numerusform><numerusform>%n projections</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Ground control point</translation></message>
  <message><source>other</source><translation>Manual</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Checkerboard</translation></message>
  <message><source>type</source><translation>Target type</translation></message>
  <message><source>validation_text</source><translation>Validation point</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>error_tip</source><translation>For a point: its surveyed position minus the position that the photographs measure. For a mark: how far it lies from where its photograph shows the surveyed point, in pixels. The georeferencing's summary measures a mark to the adjusted point instead.</translation></message>
  <message><source>mark_error_tip</source><translation>How far this mark lies from where its photograph shows the surveyed point, in pixels</translation></message>
  <message><source>needs_second_photograph</source><translation>Needs a second photograph</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marked only in %1: a point needs marks in two photographs to be used</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>error_3d</source><translation>Error 3D</translation></message>
  <message><source>error_angle</source><translation>Angular error</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Image name</translation></message>
  <message><source>motion</source><translation>Motion</translation></message>
  <message><source>projections</source><translation>Projections</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Running dense reconstruction</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Placed by the GPS of %1 photographs, which it misses by RMS %2 (largest %3) in plan and RMS %4 (largest %5) in height</translation></message>
  <message><source>bundle_adjustment</source><translation>Bundle Adjustment</translation></message>
  <message><source>cancel</source><translation>Cancel</translation></message>
  <message><source>continue</source><translation>Continue</translation></message>
  <message><source>dense_reconstruction</source><translation>Dense reconstruction</translation></message>
  <message><source>disable_selected</source><translation>Disable selected</translation></message>
  <message><source>enable_selected</source><translation>Enable selected</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln image</numerusform><numerusform>%Ln images</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Import telemetry</translation></message>
  <message><source>list_of_gcps</source><translation>List of ground control targets:</translation></message>
  <message><source>list_of_images</source><translation>List of Images:</translation></message>
  <message><source>load_images</source><translation>Load images</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>open_camera_parameters</source><translation>Camera parameters</translation></message>
  <message><source>orientate</source><translation>Orientate</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientate with GCP data</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientate with Telemetry data</translation></message>
  <message><source>rebundle_warning_text</source><translation>Are you sure you want to rerun bundle adjustment? It might take a while.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Rerun bundle adjustment</translation></message>
  <message><source>reconstruction</source><translation>Reconstruction</translation></message>
  <message><source>registered</source><translation>Registered:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Reprojection error:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Reset orientation</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Bundle Adjustment</translation></message>
  <message><source>running_reconstruction</source><translation>Reconstruction</translation></message>
  <message><source>selected</source><translation>Selected:</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>poor_placement_title</source><translation>Poorly placed scene</translation></message>
  <message><source>poor_placement_residuals</source><translation>The GPS of the photographs places the scene poorly: it misses by RMS %1 in plan and %2 in height.</translation></message>
  <message><source>poor_placement_tilt</source><translation>The plane through the cameras is tilted by %1 degrees.</translation></message>
  <message><source>poor_placement_advice</source><translation>Distances, heights and volumes measured in it may be wrong. Survey with ground control points.</translation></message>
</context>
</TS>
