<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Prostopadłościan otaczający</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>free_flight</source><translation>Swobodny lot</translation></message>
  <message><source>orbital_animation</source><translation>Automatyczny obrót</translation></message>
  <message><source>ortho_mode</source><translation>Tryb ortogonalny</translation></message>
  <message><source>point_clouds_dsm</source><translation>Chmury punktów i siatki</translation></message>
  <message><source>recorder</source><translation>Rejestrator</translation></message>
  <message><source>reset_view</source><translation>Resetuj widok</translation></message>
  <message><source>top_down</source><translation>Z góry</translation></message>
</context>
</TS>
