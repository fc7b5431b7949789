<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Illesztőpont</translation></message>
  <message><source>elem_image_disabled</source><translation>Kép (kikapcsolva)</translation></message>
  <message><source>elem_image_enabled</source><translation>Kép</translation></message>
  <message><source>elem_validation_point</source><translation>Ellenőrző pont</translation></message>
  <message><source>msg_data_error</source><translation>Érvénytelen adatcsatorna</translation></message>
  <message><source>msg_loading</source><translation>Betöltés ...</translation></message>
  <message><source>msg_map_error</source><translation>Hiba a térkép inicializálásakor</translation></message>
  <message><source>msg_no_content</source><translation>Nincs megjeleníthető elem</translation></message>
</context>
</TS>
