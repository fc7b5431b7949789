<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>The point clouds could not be adjusted. Their normals may be damaged.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Computing pose neighbours</translation></message>
  <message><source>iteration_round</source><translation>Iterating - round %1</translation></message>
  <message><source>load_clouds</source><translation>Loading clouds</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>No enabled, oriented and readable image shows the point cloud</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Computing average heights</translation></message>
  <message><source>connecting_components</source><translation>Connecting components</translation></message>
  <message><source>creating_planes</source><translation>Creating planes</translation></message>
  <message><source>interpolating</source><translation>Interpolating</translation></message>
  <message><source>labeling_holes</source><translation>Labeling holes</translation></message>
  <message><source>no_visible_points</source><translation>The point cloud has no visible points</translation></message>
  <message><source>smoothing</source><translation>Smoothing</translation></message>
  <message><source>updating_labels</source><translation>Updating labels</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>The grid point spacing or the interpolation radius is too small or not a number</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>The point cloud has no points</translation></message>
  <message><source>no_extent</source><translation>The view is only a line or a point</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Normals cannot be calculated for the point cloud “%1”: it has %2 points, and a normal is fitted to %3.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Normals cannot be calculated for the point cloud “%1”: its points lie on one line, or some of them have no finite coordinates.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Normals cannot be calculated for the point cloud “%1”: some of its points lie too far apart for the distances between them to be calculated.</translation></message>
</context>
</TS>
