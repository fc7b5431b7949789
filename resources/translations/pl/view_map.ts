<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Fotopunkt</translation></message>
  <message><source>elem_image_disabled</source><translation>Zdjęcie (wyłączone)</translation></message>
  <message><source>elem_image_enabled</source><translation>Zdjęcie</translation></message>
  <message><source>elem_validation_point</source><translation>Punkt kontrolny</translation></message>
  <message><source>msg_data_error</source><translation>Nieprawidłowy kanał danych</translation></message>
  <message><source>msg_loading</source><translation>Wczytywanie ...</translation></message>
  <message><source>msg_map_error</source><translation>Błąd inicjalizacji mapy</translation></message>
  <message><source>msg_no_content</source><translation>Brak elementów do wyświetlenia</translation></message>
</context>
</TS>
