<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>File corrupt</translation></message>
  <message><source>error_no_file</source><translation>File does not exist</translation></message>
  <message><source>load_error_read</source><translation>Could not read file</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Never classified</translation></message>
  <message><source>unassigned</source><translation>Unassigned</translation></message>
  <message><source>ground</source><translation>Ground</translation></message>
  <message><source>low_vegetation</source><translation>Low Vegetation</translation></message>
  <message><source>medium_vegetation</source><translation>Medium Vegetation</translation></message>
  <message><source>high_vegetation</source><translation>High Vegetation</translation></message>
  <message><source>building</source><translation>Building</translation></message>
  <message><source>low_point</source><translation>Low Point</translation></message>
  <message><source>water</source><translation>Water</translation></message>
  <message><source>rail</source><translation>Rail</translation></message>
  <message><source>road_surface</source><translation>Road Surface</translation></message>
  <message><source>wire_guard</source><translation>Wire - Guard</translation></message>
  <message><source>wire_conductor</source><translation>Wire - Conductor</translation></message>
  <message><source>transmission_tower</source><translation>Transmission Tower</translation></message>
  <message><source>wire_structure_connector</source><translation>Wire - Structure Connector</translation></message>
  <message><source>bridge_deck</source><translation>Bridge Deck</translation></message>
  <message><source>high_noise</source><translation>High Noise</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Contour Lines</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Default</translation></message>
  <message><source>move_select_origin</source><translation>Select move origin</translation></message>
  <message><source>move_select_target</source><translation>Select move target</translation></message>
  <message><source>cad_data_name</source><translation>CAD data</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Photographs whose size is not what their tags say: %1. The first, %2, has %3 × %4 pixels where its tags say %5 × %6, as after a resize. Their own size is used.</translation></message>
  <message><source>photographs_outside_folder</source><translation>The project names %1 photographs outside its photographs' folder %2. They are not read on opening, only when you process them:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>No photograph of the project is in its photographs' folder %1, so no working folder is made there. Locate the photographs first.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>New profile</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>distance</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>new_project_name</source><translation>New project</translation></message>
  <message><source>profile_name</source><translation>Profile %1</translation></message>
  <message><source>not_project_file</source><translation>%1 is not a project file: the name of a project file ends in .qvx</translation></message>
  <message><source>project_file_missing</source><translation>The project file %1 does not exist</translation></message>
  <message><source>project_file_missing_save_left</source><translation>The project file %1 does not exist. A save of it that was interrupted left it whole as %2: rename that file to %1 to open it</translation></message>
  <message><source>interrupted_save_kept</source><translation>An interrupted save of %2 left a whole project in %1. It is kept, as it may hold work that %2 lacks: open it to see, and delete it once it is not needed</translation></message>
  <message><source>project_not_written</source><translation>The project could not be saved as %1: %2</translation></message>
  <message><source>project_not_read</source><translation>The project file %1 could not be read: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>New volume</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mesh</translation></message>
  <message><source>orthophoto_name</source><translation>Orthophoto</translation></message>
  <message><source>point_cloud_name</source><translation>PointCloud</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>SparsePointCloud</translation></message>
  <message><source>surface_model_name</source><translation>SurfaceModel</translation></message>
  <message><source>triangulated_mesh_name</source><translation>TriangulatedMesh</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>An orthophoto tile of %1 × %2 pixels could not be compressed: the memory may have run out.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>The cut of the orthophoto “%1” would be %2 × %3 pixels, more than an orthophoto can hold: choose a smaller region.</translation></message>
</context>
</TS>
