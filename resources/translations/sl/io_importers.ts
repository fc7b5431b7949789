<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Območja podatkov ni bilo mogoče zaznati, ker podatki nimajo veljavnih koordinat v vhodnem koordinatnem sistemu.</translation></message>
  <message><source>invalid_operation</source><translation>Izbrana ni nobena veljavna koordinatna transformacija.</translation></message>
  <message><source>invalid_target_crs</source><translation>Koordinatni sistem projekta ni veljaven.</translation></message>
  <message><source>missing_grid_file</source><translation>Manjka datoteka mreže ali geoida, ki jo potrebuje koordinatna transformacija.</translation></message>
  <message><source>missing_source_crs</source><translation>Vhodni koordinatni sistem ni izbran.</translation></message>
  <message><source>missing_target_crs</source><translation>Koordinatni sistem projekta ni izbran.</translation></message>
  <message><source>no_operations_found</source><translation>Za območje podatkov ni bila najdena nobena transformacija med obema koordinatnima sistemoma.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Nobena cona UTM izbrane skupine ne pokriva podatkov.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 slik nima položaja v metapodatkih in obdrži svojo telemetrijo: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 slik nima položaja v metapodatkih ne telemetrije: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Datoteka navaja %1 točk, prebranih pa je %2</translation></message>
</context>
</TS>
