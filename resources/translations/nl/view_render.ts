<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Omhullend kader</translation></message>
  <message><source>cameras</source><translation>Camera's</translation></message>
  <message><source>free_flight</source><translation>Vrije vlucht</translation></message>
  <message><source>orbital_animation</source><translation>Automatisch draaien</translation></message>
  <message><source>ortho_mode</source><translation>Orthomodus</translation></message>
  <message><source>point_clouds_dsm</source><translation>Puntenwolken en meshes</translation></message>
  <message><source>recorder</source><translation>Recorder</translation></message>
  <message><source>reset_view</source><translation>Aanzicht herstellen</translation></message>
  <message><source>top_down</source><translation>Van bovenaf</translation></message>
</context>
</TS>
