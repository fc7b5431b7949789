<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Nie można wykryć obszaru danych, ponieważ nie mają one prawidłowych współrzędnych w wejściowym układzie współrzędnych.</translation></message>
  <message><source>invalid_operation</source><translation>Nie wybrano prawidłowej transformacji współrzędnych.</translation></message>
  <message><source>invalid_target_crs</source><translation>Układ współrzędnych projektu jest nieprawidłowy.</translation></message>
  <message><source>missing_grid_file</source><translation>Brakuje pliku siatki lub geoidy wymaganego przez transformację współrzędnych.</translation></message>
  <message><source>missing_source_crs</source><translation>Nie wybrano wejściowego układu współrzędnych.</translation></message>
  <message><source>missing_target_crs</source><translation>Nie wybrano układu współrzędnych projektu.</translation></message>
  <message><source>no_operations_found</source><translation>Nie znaleziono transformacji między tymi dwoma układami współrzędnych dla obszaru danych.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Żadna strefa UTM wybranej grupy nie obejmuje danych.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 zdjęć nie ma pozycji w metadanych i zachowuje swoją telemetrię: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 zdjęć nie ma pozycji w metadanych ani telemetrii: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Plik podaje %1 punktów, a wczytano %2</translation></message>
</context>
</TS>
