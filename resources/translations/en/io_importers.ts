<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>The area of the data could not be detected, because it has no valid coordinates in the input coordinate system.</translation></message>
  <message><source>invalid_operation</source><translation>No valid coordinate transformation is selected.</translation></message>
  <message><source>invalid_target_crs</source><translation>The project coordinate system is not valid.</translation></message>
  <message><source>missing_grid_file</source><translation>A grid or geoid file that the coordinate transformation needs is missing.</translation></message>
  <message><source>missing_source_crs</source><translation>No input coordinate system is selected.</translation></message>
  <message><source>missing_target_crs</source><translation>No project coordinate system is selected.</translation></message>
  <message><source>no_operations_found</source><translation>No transformation between the two coordinate systems was found for the area of the data.</translation></message>
  <message><source>utm_zone_not_found</source><translation>No UTM zone of the selected group covers the data.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 images have no position in their metadata and keep their telemetry: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 images have no position in their metadata and no telemetry: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>The file counts %1 points, and %2 were read</translation></message>
</context>
</TS>
