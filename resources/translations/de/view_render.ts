<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Begrenzungsquader</translation></message>
  <message><source>cameras</source><translation>Kameras</translation></message>
  <message><source>free_flight</source><translation>Freier Flug</translation></message>
  <message><source>orbital_animation</source><translation>Automatisch drehen</translation></message>
  <message><source>ortho_mode</source><translation>Orthomodus</translation></message>
  <message><source>point_clouds_dsm</source><translation>Punktwolken und Meshes</translation></message>
  <message><source>recorder</source><translation>Rekorder</translation></message>
  <message><source>reset_view</source><translation>Ansicht zurücksetzen</translation></message>
  <message><source>top_down</source><translation>Draufsicht</translation></message>
</context>
</TS>
