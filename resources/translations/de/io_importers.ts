<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Das Gebiet der Daten konnte nicht ermittelt werden, da sie im Eingabe-Koordinatensystem keine gültigen Koordinaten haben.</translation></message>
  <message><source>invalid_operation</source><translation>Es ist keine gültige Koordinatentransformation gewählt.</translation></message>
  <message><source>invalid_target_crs</source><translation>Das Koordinatensystem des Projekts ist ungültig.</translation></message>
  <message><source>missing_grid_file</source><translation>Eine Gitter- oder Geoiddatei, die die Koordinatentransformation benötigt, fehlt.</translation></message>
  <message><source>missing_source_crs</source><translation>Es ist kein Eingabe-Koordinatensystem gewählt.</translation></message>
  <message><source>missing_target_crs</source><translation>Es ist kein Projekt-Koordinatensystem gewählt.</translation></message>
  <message><source>no_operations_found</source><translation>Für das Gebiet der Daten wurde keine Transformation zwischen den beiden Koordinatensystemen gefunden.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Keine UTM-Zone der gewählten Gruppe deckt die Daten ab.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 Bilder haben keine Position in ihren Metadaten und behalten ihre Telemetrie: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 Bilder haben keine Position in ihren Metadaten und keine Telemetrie: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Die Datei zählt %1 Punkte, gelesen wurden %2</translation></message>
</context>
</TS>
