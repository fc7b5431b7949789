<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Befoglaló doboz</translation></message>
  <message><source>cameras</source><translation>Kamerák</translation></message>
  <message><source>free_flight</source><translation>Szabad repülés</translation></message>
  <message><source>orbital_animation</source><translation>Automatikus forgatás</translation></message>
  <message><source>ortho_mode</source><translation>Ortogonális mód</translation></message>
  <message><source>point_clouds_dsm</source><translation>Pontfelhők és hálók</translation></message>
  <message><source>recorder</source><translation>Rögzítő</translation></message>
  <message><source>reset_view</source><translation>Nézet visszaállítása</translation></message>
  <message><source>top_down</source><translation>Felülnézet</translation></message>
</context>
</TS>
