<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Caja envolvente</translation></message>
  <message><source>cameras</source><translation>Cámaras</translation></message>
  <message><source>free_flight</source><translation>Vuelo libre</translation></message>
  <message><source>orbital_animation</source><translation>Rotación automática</translation></message>
  <message><source>ortho_mode</source><translation>Modo ortográfico</translation></message>
  <message><source>point_clouds_dsm</source><translation>Nubes de puntos y mallas</translation></message>
  <message><source>recorder</source><translation>Grabador</translation></message>
  <message><source>reset_view</source><translation>Restablecer vista</translation></message>
  <message><source>top_down</source><translation>Cenital</translation></message>
</context>
</TS>
