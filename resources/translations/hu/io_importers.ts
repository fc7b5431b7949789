<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Az adatok területe nem határozható meg, mert nincsenek érvényes koordinátáik a bemeneti koordináta-rendszerben.</translation></message>
  <message><source>invalid_operation</source><translation>Nincs kiválasztva érvényes koordináta-transzformáció.</translation></message>
  <message><source>invalid_target_crs</source><translation>A projekt koordináta-rendszere érvénytelen.</translation></message>
  <message><source>missing_grid_file</source><translation>Hiányzik egy, a koordináta-transzformációhoz szükséges rács- vagy geoidfájl.</translation></message>
  <message><source>missing_source_crs</source><translation>Nincs kiválasztva bemeneti koordináta-rendszer.</translation></message>
  <message><source>missing_target_crs</source><translation>Nincs kiválasztva projekt koordináta-rendszer.</translation></message>
  <message><source>no_operations_found</source><translation>Az adatok területére nem található transzformáció a két koordináta-rendszer között.</translation></message>
  <message><source>utm_zone_not_found</source><translation>A kiválasztott csoport egyik UTM-zónája sem fedi le az adatokat.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 kép metaadataiban nincs pozíció, ezek megtartják telemetriájukat: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 kép metaadataiban nincs pozíció, és telemetriájuk sincs: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>A fájl %1 pontot számlál, beolvasva: %2</translation></message>
</context>
</TS>
