<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Oblast dat nelze zjistit, protože data nemají ve vstupním souřadnicovém systému žádné platné souřadnice.</translation></message>
  <message><source>invalid_operation</source><translation>Není vybrána žádná platná transformace souřadnic.</translation></message>
  <message><source>invalid_target_crs</source><translation>Souřadnicový systém projektu není platný.</translation></message>
  <message><source>missing_grid_file</source><translation>Chybí soubor mřížky nebo geoidu, který transformace souřadnic potřebuje.</translation></message>
  <message><source>missing_source_crs</source><translation>Není vybrán žádný vstupní souřadnicový systém.</translation></message>
  <message><source>missing_target_crs</source><translation>Není vybrán žádný souřadnicový systém projektu.</translation></message>
  <message><source>no_operations_found</source><translation>Pro oblast dat nebyla nalezena žádná transformace mezi oběma souřadnicovými systémy.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Data nepokrývá žádné pásmo UTM vybrané skupiny.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 snímků nemá v metadatech polohu a ponechává si svou telemetrii: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 snímků nemá v metadatech polohu ani telemetrii: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Soubor uvádí %1 bodů, načteno bylo %2</translation></message>
</context>
</TS>
