<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Verinin alanı, girdi koordinat sisteminde geçerli koordinatı olmadığından belirlenemedi.</translation></message>
  <message><source>invalid_operation</source><translation>Geçerli bir koordinat dönüşümü seçilmedi.</translation></message>
  <message><source>invalid_target_crs</source><translation>Proje koordinat sistemi geçerli değil.</translation></message>
  <message><source>missing_grid_file</source><translation>Koordinat dönüşümünün gerektirdiği bir grid veya geoit dosyası eksik.</translation></message>
  <message><source>missing_source_crs</source><translation>Girdi koordinat sistemi seçilmedi.</translation></message>
  <message><source>missing_target_crs</source><translation>Proje koordinat sistemi seçilmedi.</translation></message>
  <message><source>no_operations_found</source><translation>Verinin alanı için iki koordinat sistemi arasında dönüşüm bulunamadı.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Seçili grubun hiçbir UTM dilimi veriyi kapsamıyor.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 görüntünün meta verisinde konum yok, telemetrileri olduğu gibi kalıyor: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 görüntünün meta verisinde konum da telemetri de yok: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Dosya %1 nokta sayıyor ve %2 nokta okundu</translation></message>
</context>
</TS>
