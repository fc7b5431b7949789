<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Axes</translation></message>
  <message><source>camera</source><translation>Camera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Adjusted focal length</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominal focal length</translation></message>
  <message><source>camera_images</source><translation>Images</translation></message>
  <message><source>camera_positions</source><translation>Camera positions</translation></message>
  <message><source>camera_size</source><translation>Image size</translation></message>
  <message><source>cameras</source><translation>Cameras</translation></message>
  <message><source>cell_size</source><translation>Cell size</translation></message>
  <message><source>crs</source><translation>Coordinate system</translation></message>
  <message><source>crs_local</source><translation>Local coordinates</translation></message>
  <message><source>date</source><translation>Date</translation></message>
  <message><source>density</source><translation>Point density</translation></message>
  <message><source>dsm</source><translation>Digital surface model</translation></message>
  <message><source>extent</source><translation>Extent</translation></message>
  <message><source>gcp_error_3d</source><translation>3D error</translation></message>
  <message><source>gcp_error_axis1</source><translation>Error %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Error %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Error %1</translation></message>
  <message><source>gcp_kind</source><translation>Kind</translation></message>
  <message><source>gcp_error_sign</source><translation>Each error is the surveyed position of the point minus the position that the photographs measure.</translation></message>
  <message><source>gcp_marks</source><translation>Marks of the points in the photographs, worst first</translation></message>
  <message><source>mark_residual</source><translation>From the mark to the adjusted point</translation></message>
  <message><source>gcp_name</source><translation>Point</translation></message>
  <message><source>grid_size</source><translation>Grid size</translation></message>
  <message><source>ground_control_point</source><translation>Ground control point</translation></message>
  <message><source>ground_control_points</source><translation>Ground control points</translation></message>
  <message><source>heatmap_caption</source><translation>Thickness of fill and cut</translation></message>
  <message><source>height_range</source><translation>Heights</translation></message>
  <message><source>image</source><translation>Image</translation></message>
  <message><source>images</source><translation>Images</translation></message>
  <message><source>images_enabled</source><translation>Enabled images</translation></message>
  <message><source>images_oriented</source><translation>Oriented images</translation></message>
  <message><source>images_total</source><translation>Images</translation></message>
  <message><source>images_with_position</source><translation>Images with a position</translation></message>
  <message><source>legend_cut</source><translation>Cut</translation></message>
  <message><source>legend_fill</source><translation>Fill</translation></message>
  <message><source>measurements_file_suffix</source><translation>measurements</translation></message>
  <message><source>measurements_report</source><translation>Measurements report</translation></message>
  <message><source>n_a</source><translation>N/A</translation></message>
  <message><source>name</source><translation>Name</translation></message>
  <message><source>no_dsm</source><translation>No digital surface model was chosen.</translation></message>
  <message><source>no_ground_control_points</source><translation>The project has no ground control points.</translation></message>
  <message><source>no_images</source><translation>The project holds no images.</translation></message>
  <message><source>no_measurements</source><translation>The report holds no volumes and no profiles.</translation></message>
  <message><source>no_orthophoto</source><translation>No orthophoto was chosen.</translation></message>
  <message><source>no_point_cloud</source><translation>No point cloud was chosen.</translation></message>
  <message><source>not_oriented</source><translation>The images are not oriented.</translation></message>
  <message><source>not_triangulated</source><translation>Not triangulated</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>orthophoto</source><translation>Orthophoto</translation></message>
  <message><source>overlap</source><translation>Image overlap</translation></message>
  <message><source>overlap_caption</source><translation>Number of cameras that see each place</translation></message>
  <message><source>overview</source><translation>Overview</translation></message>
  <message><source>overview_caption</source><translation>Oriented cameras and surveyed points</translation></message>
  <message><source>pixel_size</source><translation>Pixel size</translation></message>
  <message><source>pixels</source><translation>Pixels</translation></message>
  <message><source>plan_caption</source><translation>Volumes and profiles in plan</translation></message>
  <message><source>point_cloud</source><translation>Point cloud</translation></message>
  <message><source>points</source><translation>Points</translation></message>
  <message><source>profile_caption</source><translation>Vertical exaggeration %1×</translation></message>
  <message><source>profile_kind</source><translation>Kind</translation></message>
  <message><source>profile_length</source><translation>Length</translation></message>
  <message><source>profile_longitudinal</source><translation>Longitudinal</translation></message>
  <message><source>profile_points</source><translation>Sampled points</translation></message>
  <message><source>profile_transverse</source><translation>Transverse</translation></message>
  <message><source>profile_without_points</source><translation>The profile has no sampled points.</translation></message>
  <message><source>profiles</source><translation>Profiles</translation></message>
  <message><source>project_report</source><translation>Project report</translation></message>
  <message><source>report_file_suffix</source><translation>report</translation></message>
  <message><source>reprojection_error_mean</source><translation>Mean reprojection error</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS reprojection error</translation></message>
  <message><source>telemetry_deviation</source><translation>Deviation from telemetry</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS deviation from telemetry in height</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS deviation from telemetry in plan</translation></message>
  <message><source>tie_points</source><translation>Tie points</translation></message>
  <message><source>triangles</source><translation>Triangles</translation></message>
  <message><source>validation_point</source><translation>Validation point</translation></message>
  <message><source>volume_area_2d</source><translation>2D area</translation></message>
  <message><source>volume_area_3d</source><translation>3D area</translation></message>
  <message><source>volume_cut</source><translation>Cut</translation></message>
  <message><source>volume_fill</source><translation>Fill</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>volume_sum</source><translation>Sum</translation></message>
  <message><source>volume_total</source><translation>Total</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
  <message><source>drawn_accuracy</source><translation>Accuracy drawn from the fit for the points whose list gives none: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS in plan</translation></message>
  <message><source>rms_height</source><translation>RMS in height</translation></message>
  <message><source>rms_total</source><translation>RMS in all</translation></message>
  <message><source>rms_gcps</source><translation>Ground control points (%1)</translation></message>
  <message><source>rms_validation</source><translation>Validation points (%1)</translation></message>
  <message><source>marked_once</source><translation>Marked only in %1: a point needs marks in two photographs to be used</translation></message>
</context>
</TS>
