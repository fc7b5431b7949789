<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Oblast podataka nije moguće odrediti jer podaci nemaju ispravne koordinate u ulaznom koordinatnom sistemu.</translation></message>
  <message><source>invalid_operation</source><translation>Nije izabrana ispravna transformacija koordinata.</translation></message>
  <message><source>invalid_target_crs</source><translation>Koordinatni sistem projekta nije ispravan.</translation></message>
  <message><source>missing_grid_file</source><translation>Nedostaje datoteka grida ili geoida koja je potrebna za transformaciju koordinata.</translation></message>
  <message><source>missing_source_crs</source><translation>Nije izabran ulazni koordinatni sistem.</translation></message>
  <message><source>missing_target_crs</source><translation>Nije izabran koordinatni sistem projekta.</translation></message>
  <message><source>no_operations_found</source><translation>Za oblast podataka nije pronađena transformacija između ova dva koordinatna sistema.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Nijedna UTM zona izabrane grupe ne pokriva podatke.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 snimaka nema položaj u metapodacima i zadržava svoju telemetriju: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 snimaka nema položaj u metapodacima ni telemetriju: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Datoteka navodi %1 tačaka, a pročitano je %2</translation></message>
</context>
</TS>
