<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Oslonilna točka</translation></message>
  <message><source>elem_image_disabled</source><translation>Slika (onemogočena)</translation></message>
  <message><source>elem_image_enabled</source><translation>Slika</translation></message>
  <message><source>elem_validation_point</source><translation>Kontrolna točka</translation></message>
  <message><source>msg_data_error</source><translation>Neveljaven podatkovni kanal</translation></message>
  <message><source>msg_loading</source><translation>Nalaganje ...</translation></message>
  <message><source>msg_map_error</source><translation>Napaka pri inicializaciji karte</translation></message>
  <message><source>msg_no_content</source><translation>Ni elementov za prikaz</translation></message>
</context>
</TS>
