<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Impossibile rilevare l'area dei dati, perché non hanno coordinate valide nel sistema di coordinate di input.</translation></message>
  <message><source>invalid_operation</source><translation>Nessuna trasformazione di coordinate valida selezionata.</translation></message>
  <message><source>invalid_target_crs</source><translation>Il sistema di coordinate del progetto non è valido.</translation></message>
  <message><source>missing_grid_file</source><translation>Manca un file di griglia o di geoide richiesto dalla trasformazione di coordinate.</translation></message>
  <message><source>missing_source_crs</source><translation>Nessun sistema di coordinate di input selezionato.</translation></message>
  <message><source>missing_target_crs</source><translation>Nessun sistema di coordinate del progetto selezionato.</translation></message>
  <message><source>no_operations_found</source><translation>Nessuna trasformazione tra i due sistemi di coordinate trovata per l'area dei dati.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Nessuna zona UTM del gruppo selezionato copre i dati.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 immagini non hanno una posizione nei metadati e mantengono la loro telemetria: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 immagini non hanno una posizione nei metadati né telemetria: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Il file conta %1 punti, e ne sono stati letti %2</translation></message>
</context>
</TS>
