<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Paspunt</translation></message>
  <message><source>elem_image_disabled</source><translation>Beeld (uitgeschakeld)</translation></message>
  <message><source>elem_image_enabled</source><translation>Beeld</translation></message>
  <message><source>elem_validation_point</source><translation>Controlepunt</translation></message>
  <message><source>msg_data_error</source><translation>Ongeldig gegevenskanaal</translation></message>
  <message><source>msg_loading</source><translation>Bezig met laden ...</translation></message>
  <message><source>msg_map_error</source><translation>Fout bij het initialiseren van de kaart</translation></message>
  <message><source>msg_no_content</source><translation>Geen elementen om weer te geven</translation></message>
</context>
</TS>
