<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Omejevalni kvader</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>free_flight</source><translation>Prosti let</translation></message>
  <message><source>orbital_animation</source><translation>Samodejno vrtenje</translation></message>
  <message><source>ortho_mode</source><translation>Ortogonalni način</translation></message>
  <message><source>point_clouds_dsm</source><translation>Oblaki točk in mreže</translation></message>
  <message><source>recorder</source><translation>Snemalnik</translation></message>
  <message><source>reset_view</source><translation>Ponastavi pogled</translation></message>
  <message><source>top_down</source><translation>Od zgoraj</translation></message>
</context>
</TS>
