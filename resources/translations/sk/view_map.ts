<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Vlícovací bod</translation></message>
  <message><source>elem_image_disabled</source><translation>Snímka (vypnutá)</translation></message>
  <message><source>elem_image_enabled</source><translation>Snímka</translation></message>
  <message><source>elem_validation_point</source><translation>Kontrolný bod</translation></message>
  <message><source>msg_data_error</source><translation>Neplatný dátový kanál</translation></message>
  <message><source>msg_loading</source><translation>Načítanie ...</translation></message>
  <message><source>msg_map_error</source><translation>Chyba inicializácie mapy</translation></message>
  <message><source>msg_no_content</source><translation>Žiadne prvky na zobrazenie</translation></message>
</context>
</TS>
