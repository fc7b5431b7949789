<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Caixa delimitadora</translation></message>
  <message><source>cameras</source><translation>Câmeras</translation></message>
  <message><source>free_flight</source><translation>Voo livre</translation></message>
  <message><source>orbital_animation</source><translation>Rotação automática</translation></message>
  <message><source>ortho_mode</source><translation>Modo ortogonal</translation></message>
  <message><source>point_clouds_dsm</source><translation>Nuvens de pontos e malhas</translation></message>
  <message><source>recorder</source><translation>Gravador</translation></message>
  <message><source>reset_view</source><translation>Redefinir vista</translation></message>
  <message><source>top_down</source><translation>Vista de cima</translation></message>
</context>
</TS>
