<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Ohraničujúci kváder</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>free_flight</source><translation>Voľný let</translation></message>
  <message><source>orbital_animation</source><translation>Automatická rotácia</translation></message>
  <message><source>ortho_mode</source><translation>Ortografický režim</translation></message>
  <message><source>point_clouds_dsm</source><translation>Mračná bodov a siete</translation></message>
  <message><source>recorder</source><translation>Záznam</translation></message>
  <message><source>reset_view</source><translation>Obnoviť pohľad</translation></message>
  <message><source>top_down</source><translation>Zhora</translation></message>
</context>
</TS>
