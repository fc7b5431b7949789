<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Riquadro di delimitazione</translation></message>
  <message><source>cameras</source><translation>Camere</translation></message>
  <message><source>free_flight</source><translation>Volo libero</translation></message>
  <message><source>orbital_animation</source><translation>Rotazione automatica</translation></message>
  <message><source>ortho_mode</source><translation>Modalità ortogonale</translation></message>
  <message><source>point_clouds_dsm</source><translation>Nuvole di punti e mesh</translation></message>
  <message><source>recorder</source><translation>Registratore</translation></message>
  <message><source>reset_view</source><translation>Reimposta vista</translation></message>
  <message><source>top_down</source><translation>Dall'alto</translation></message>
</context>
</TS>
