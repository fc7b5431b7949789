<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Ohraničující kvádr</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>free_flight</source><translation>Volný let</translation></message>
  <message><source>orbital_animation</source><translation>Automatická rotace</translation></message>
  <message><source>ortho_mode</source><translation>Ortografický režim</translation></message>
  <message><source>point_clouds_dsm</source><translation>Mračna bodů a sítě</translation></message>
  <message><source>recorder</source><translation>Záznam</translation></message>
  <message><source>reset_view</source><translation>Obnovit pohled</translation></message>
  <message><source>top_down</source><translation>Shora</translation></message>
</context>
</TS>
