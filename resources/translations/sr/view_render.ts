<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Obuhvatni kvadar</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>free_flight</source><translation>Slobodan let</translation></message>
  <message><source>orbital_animation</source><translation>Automatska rotacija</translation></message>
  <message><source>ortho_mode</source><translation>Ortogonalni prikaz</translation></message>
  <message><source>point_clouds_dsm</source><translation>Oblaci tačaka i mreže</translation></message>
  <message><source>recorder</source><translation>Snimač</translation></message>
  <message><source>reset_view</source><translation>Poništi pogled</translation></message>
  <message><source>top_down</source><translation>Odozgo</translation></message>
</context>
</TS>
