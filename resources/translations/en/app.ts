<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Coordinate system</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>An error occurred</translation></message>
  <message><source>starting_app</source><translation>Starting Tollvik</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>orientate_with_telemetry</source><translation>Georeference with telemetry</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferencing</translation></message>
  <message><source>import_gcps</source><translation>Import ground control points</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeference with GCPs</translation></message>
  <message><source>about</source><translation>About</translation></message>
  <message><source>about_app</source><translation>About %1</translation></message>
  <message><source>about_version</source><translation>Version</translation></message>
  <message><source>automatic_registration</source><translation>Automatic registration...</translation></message>
  <message><source>axes</source><translation>Axes</translation></message>
  <message><source>calculate_profile</source><translation>Calculate profile...</translation></message>
  <message><source>check_for_updates</source><translation>Check for update...</translation></message>
  <message><source>classify</source><translation>Classification...</translation></message>
  <message><source>cloud_xray</source><translation>X-ray...</translation></message>
  <message><source>create_new_project_tip</source><translation>Create new project</translation></message>
  <message><source>exit</source><translation>Exit</translation></message>
  <message><source>export_crs_wkt</source><translation>Export Coordinate System as WKT...</translation></message>
  <message><source>generate_points</source><translation>Generate CAD points...</translation></message>
  <message><source>help</source><translation>Help</translation></message>
  <message><source>load_ardentis_project</source><translation>Load Tollvik project</translation></message>
  <message><source>loading_ardentis_project</source><translation>Loading Tollvik project</translation></message>
  <message><source>loading_image_metadata</source><translation>Loading metadata from images</translation></message>
  <message><source>manual_registration</source><translation>Manual registration...</translation></message>
  <message><source>merge_point_clouds</source><translation>Merge shown point clouds</translation></message>
  <message><source>missing_images_select_folder</source><translation>Select folder</translation></message>
  <message><source>new_project</source><translation>New project</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 or above is required. Please update your graphics card drivers and restart application.</translation></message>
  <message><source>no_version_update_message</source><translation>Congratulations. You have the latest version.</translation></message>
  <message><source>no_version_update_title</source><translation>Version update</translation></message>
  <message><source>not_available</source><translation>Not available in this version</translation></message>
  <message><source>online_tutorials</source><translation>Online tutorials</translation></message>
  <message><source>open</source><translation>Open</translation></message>
  <message><source>open_existing_file_tip</source><translation>Open an existing file</translation></message>
  <message><source>options</source><translation>Options</translation></message>
  <message><source>point_clouds_menu</source><translation>Point clouds</translation></message>
  <message><source>point_clouds_tab</source><translation>Point clouds</translation></message>
  <message><source>project</source><translation>Project</translation></message>
  <message><source>project_crs</source><translation>Coordinate System...</translation></message>
  <message><source>ready</source><translation>Ready</translation></message>
  <message><source>recent_projects</source><translation>Recent projects</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reduce point cloud...</translation></message>
  <message><source>save</source><translation>Save</translation></message>
  <message><source>save_as</source><translation>Save as...</translation></message>
  <message><source>save_changes</source><translation>Do you want to save changes made to %1?</translation></message>
  <message><source>save_project_as</source><translation>Save Tollvik project as...</translation></message>
  <message><source>save_project_as_tip</source><translation>Save project as...</translation></message>
  <message><source>save_project_tip</source><translation>Save project</translation></message>
  <message><source>saving_project</source><translation>Saving project</translation></message>
  <message><source>select_by_color</source><translation>Select points by color...</translation></message>
  <message><source>settings</source><translation>Application settings</translation></message>
  <message><source>uom</source><translation>Unit</translation></message>
  <message><source>user_manual</source><translation>User manual</translation></message>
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
</TS>
