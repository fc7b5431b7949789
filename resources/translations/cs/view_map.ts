<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Vlícovací bod</translation></message>
  <message><source>elem_image_disabled</source><translation>Snímek (vypnutý)</translation></message>
  <message><source>elem_image_enabled</source><translation>Snímek</translation></message>
  <message><source>elem_validation_point</source><translation>Kontrolní bod</translation></message>
  <message><source>msg_data_error</source><translation>Neplatný datový kanál</translation></message>
  <message><source>msg_loading</source><translation>Načítání ...</translation></message>
  <message><source>msg_map_error</source><translation>Chyba inicializace mapy</translation></message>
  <message><source>msg_no_content</source><translation>Žádné prvky k zobrazení</translation></message>
</context>
</TS>
