<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Punto di controllo a terra</translation></message>
  <message><source>elem_image_disabled</source><translation>Immagine (disattivata)</translation></message>
  <message><source>elem_image_enabled</source><translation>Immagine</translation></message>
  <message><source>elem_validation_point</source><translation>Punto di verifica</translation></message>
  <message><source>msg_data_error</source><translation>Canale dati non valido</translation></message>
  <message><source>msg_loading</source><translation>Caricamento ...</translation></message>
  <message><source>msg_map_error</source><translation>Errore di inizializzazione della mappa</translation></message>
  <message><source>msg_no_content</source><translation>Nessun elemento da visualizzare</translation></message>
</context>
</TS>
