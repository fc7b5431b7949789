<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Orijentaciona tačka</translation></message>
  <message><source>elem_image_disabled</source><translation>Slika (isključena)</translation></message>
  <message><source>elem_image_enabled</source><translation>Slika</translation></message>
  <message><source>elem_validation_point</source><translation>Kontrolna tačka</translation></message>
  <message><source>msg_data_error</source><translation>Neispravan kanal podataka</translation></message>
  <message><source>msg_loading</source><translation>Učitavanje ...</translation></message>
  <message><source>msg_map_error</source><translation>Greška pri inicijalizaciji karte</translation></message>
  <message><source>msg_no_content</source><translation>Nema elemenata za prikaz</translation></message>
</context>
</TS>
