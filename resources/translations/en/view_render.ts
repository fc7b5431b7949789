<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Bounding Box</translation></message>
  <message><source>cameras</source><translation>Cameras</translation></message>
  <message><source>free_flight</source><translation>Free flight</translation></message>
  <message><source>orbital_animation</source><translation>Auto rotate</translation></message>
  <message><source>ortho_mode</source><translation>Ortho mode</translation></message>
  <message><source>point_clouds_dsm</source><translation>Point clouds and meshes</translation></message>
  <message><source>recorder</source><translation>Recorder</translation></message>
  <message><source>reset_view</source><translation>Reset view</translation></message>
  <message><source>top_down</source><translation>Top down</translation></message>
</context>
</TS>
