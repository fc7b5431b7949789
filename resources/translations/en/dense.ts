<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Running dense reconstruction</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Preparing for dense reconstruction</translation></message>
  <message><source>computing_depth_maps</source><translation>Computing depth maps</translation></message>
  <message><source>saving_results</source><translation>Saving results</translation></message>
  <message><source>missing_directory</source><translation>Missing directory:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Not enough memory on graphics card. Please free up some memory on GPU by closing other applications and try again.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Point Cloud calculation failed. Please update your graphic card drivers and try again. If the error apears again uncheck the "Use graphics card" checkbox.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>No grapchics card with CUDA capability</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Not enough resources on graphics card. Please upgrade you graphics card.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Unknown CUDA error at dense reconstruction (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Unknown error at dense reconstruction</translation></message>
  <message><source>failed_undistorting_images</source><translation>These images could not be read or written: %1</translation></message>
  <message><source>unknown_level</source><translation>The reconstruction level must be Extreme, High, Medium or Low</translation></message>
  <message><source>invalid_optimization_method</source><translation>Invalid optimization method</translation></message>
  <message><source>no_perspective_camera</source><translation>The photograph %1 has no perspective camera, which the dense reconstruction needs</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Calculating full 3D mesh</translation></message>
</context>
</TS>
