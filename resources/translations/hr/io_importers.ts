<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Područje podataka nije bilo moguće odrediti jer nemaju valjanih koordinata u ulaznom koordinatnom sustavu.</translation></message>
  <message><source>invalid_operation</source><translation>Nije odabrana valjana transformacija koordinata.</translation></message>
  <message><source>invalid_target_crs</source><translation>Koordinatni sustav projekta nije valjan.</translation></message>
  <message><source>missing_grid_file</source><translation>Nedostaje datoteka mreže ili geoida potrebna za transformaciju koordinata.</translation></message>
  <message><source>missing_source_crs</source><translation>Nije odabran ulazni koordinatni sustav.</translation></message>
  <message><source>missing_target_crs</source><translation>Nije odabran koordinatni sustav projekta.</translation></message>
  <message><source>no_operations_found</source><translation>Za područje podataka nije pronađena transformacija između dvaju koordinatnih sustava.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Nijedna UTM zona odabrane skupine ne pokriva podatke.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 slika nema položaj u metapodacima i zadržava svoju telemetriju: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 slika nema položaj u metapodacima ni telemetriju: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Datoteka navodi %1 točaka, a pročitano je %2</translation></message>
</context>
</TS>
