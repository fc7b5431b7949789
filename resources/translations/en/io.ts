<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Error loading %1 point cloud - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Error loading %1 mesh - %2</translation></message>
  <message><source>load_dof_error</source><translation>Error loading %1 orthophoto - %2</translation></message>
  <message><source>load_cad_error</source><translation>Error loading %1 geometry data - %2</translation></message>
  <message><source>load_volume_error</source><translation>Error loading %1 volume - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Error loading %1 external images - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Error saving %1 point cloud - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Error saving %1 mesh - %2</translation></message>
  <message><source>save_dof_error</source><translation>Error saving %1 orthophoto - %2</translation></message>
  <message><source>save_cad_error</source><translation>Error saving %1 geometry data - %2</translation></message>
  <message><source>save_volume_error</source><translation>Error saving %1 volume - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Error saving %1 profiles - %2</translation></message>
  <message><source>file_error</source><translation>file error</translation></message>
  <message><source>parse_error</source><translation>parse error</translation></message>
  <message><source>write_error</source><translation>write failed</translation></message>
  <message><source>image_error</source><translation>failed to construct image</translation></message>
  <message><source>version_error</source><translation>unsupported version</translation></message>
  <message><source>no_crs_error</source><translation>no user selected coordinate system</translation></message>
  <message><source>zipping_error</source><translation>zipping failed</translation></message>
  <message><source>nothing_read_error</source><translation>nothing in the file could be read</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 line ends name points that the file does not have: %2</translation></message>
  <message><source>orthophoto_bands_error</source><translation>an orthophoto needs RGB or RGBA samples of 8 bits, or one grey band of 8 or 16 bits</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Loading orthophoto</translation></message>
  <message><source>saving_dof</source><translation>Saving orthophoto</translation></message>
</context>
</TS>
