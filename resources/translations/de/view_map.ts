<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Passpunkt</translation></message>
  <message><source>elem_image_disabled</source><translation>Bild (deaktiviert)</translation></message>
  <message><source>elem_image_enabled</source><translation>Bild</translation></message>
  <message><source>elem_validation_point</source><translation>Kontrollpunkt</translation></message>
  <message><source>msg_data_error</source><translation>Ungültiger Datenkanal</translation></message>
  <message><source>msg_loading</source><translation>Wird geladen ...</translation></message>
  <message><source>msg_map_error</source><translation>Fehler beim Initialisieren der Karte</translation></message>
  <message><source>msg_no_content</source><translation>Keine Elemente zum Anzeigen</translation></message>
</context>
</TS>
