<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Blending images</translation></message>
  <message><source>compensating_exposure</source><translation>Compensating for exposure</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Finalizing Orthophoto</translation></message>
  <message><source>merge_done</source><translation>Merge done.</translation></message>
  <message><source>merging</source><translation>Merging:</translation></message>
  <message><source>preparing</source><translation>Preparing...</translation></message>
  <message><source>processing</source><translation>Processing...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Compensating colors</translation></message>
  <message><source>exception_bad_alloc</source><translation>Unable to allocate enough memory. Please try again with lower resolution or larger regular grid mesh cell size.</translation></message>
  <message><source>orthophoto_finished</source><translation>Orthophoto finished.</translation></message>
  <message><source>preparing_matrices</source><translation>Preparing matrices...</translation></message>
  <message><source>processing_image</source><translation>Processing image </translation></message>
  <message><source>recalculating_dof</source><translation>Recalculating Orthophoto</translation></message>
  <message><source>tile_data_damaged</source><translation>The orthophoto “%1” cannot be recalculated: the calculation data stored for its tile %2 do not match the tile&apos;s picture, so the project file %3 is damaged. Calculate the orthophoto anew.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Calculating regular grid mesh</translation></message>
  <message><source>connecting_dsm</source><translation>Connecting regular grid mesh</translation></message>
  <message><source>dsm_finished</source><translation>Regular grid mesh finished.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Cell size too small</translation></message>
  <message><source>exception_bad_alloc</source><translation>Unable to allocate enough memory. Please try again with larger regular grid mesh cell size.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolating hole:</translation></message>
  <message><source>labeling_holes</source><translation>Labeling holes</translation></message>
  <message><source>smoothing_surface</source><translation>Smoothing surface</translation></message>
  <message><source>error_dsm_no_points</source><translation>The point cloud has no points of the chosen classes to make a regular grid mesh of</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>The cell size is larger than the point cloud: the regular grid mesh would have no cells</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>No cell has heights at all its corners: the points lie too far apart for the cell size, and their holes are not filled</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Unable to allocate enough memory.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>There was an error calculating true orthophoto. There may be insufficient memory on grapchics card. Please close other applications and try again.</translation></message>
  <message><source>no_opengl_surface</source><translation>The true orthophoto is drawn with OpenGL, and this display gives no OpenGL surface to draw on</translation></message>
  <message><source>no_source</source><translation>Choose a mesh or a point cloud to make the orthophoto of</translation></message>
  <message><source>error_no_data_in_frame</source><translation>No orthophoto was made: nothing of the source lies in the box. Place the box over the data and try again.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>The picture would be %1 × %2 pixels, more than this computer can hold: choose a larger pixel size.</translation></message>
</context>
</TS>
