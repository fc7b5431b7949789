<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Too few points on selected layers to create mesh</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Calculating mesh</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Mesh calculation failed. Try again on lower level.</translation></message>
  <message><source>cloud_without_normals</source><translation>The point cloud “%1” has no normals, which the mesh is calculated from: calculate its normals first.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>The image %1 cannot be read, is not a JPEG file or does not have the size of its camera.</translation></message>
  <message><source>no_usable_photograph</source><translation>None of the oriented images could be read. They must be JPEG files in the project's image folder.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Simplifying mesh</translation></message>
  <message><source>no_triangles_wanted</source><translation>A mesh cannot be simplified to no triangles: ask for one at least</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Calculating mesh texture</translation></message>
</context>
</TS>
