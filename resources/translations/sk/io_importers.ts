<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Oblasť údajov nemožno zistiť, pretože údaje nemajú vo vstupnom súradnicovom systéme žiadne platné súradnice.</translation></message>
  <message><source>invalid_operation</source><translation>Nie je vybraná žiadna platná transformácia súradníc.</translation></message>
  <message><source>invalid_target_crs</source><translation>Súradnicový systém projektu nie je platný.</translation></message>
  <message><source>missing_grid_file</source><translation>Chýba súbor mriežky alebo geoidu, ktorý transformácia súradníc potrebuje.</translation></message>
  <message><source>missing_source_crs</source><translation>Nie je vybraný žiadny vstupný súradnicový systém.</translation></message>
  <message><source>missing_target_crs</source><translation>Nie je vybraný žiadny súradnicový systém projektu.</translation></message>
  <message><source>no_operations_found</source><translation>Pre oblasť údajov sa nenašla žiadna transformácia medzi oboma súradnicovými systémami.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Údaje nepokrýva žiadne pásmo UTM vybranej skupiny.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 snímok nemá v metadátach polohu a ponecháva si svoju telemetriu: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 snímok nemá v metadátach polohu ani telemetriu: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Súbor uvádza %1 bodov, načítaných bolo %2</translation></message>
</context>
</TS>
