<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Betik şu yoldan okunamıyor: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>%1. satırda yakalanmamış istisna: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Uyarı: fotoğrafların GPS verisi sahneyi kötü yerleştiriyor: planda %1 m, yükseklikte %2 m RMS sapma var. Ölçüm için yer kontrol noktaları kullanın.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Uyarı: fotoğrafların GPS verisi sahneyi kötü yerleştiriyor: planda %1 m, yükseklikte %2 m RMS sapma var. Kameralardan geçen düzlem %3 derece eğik. Ölçüm için yer kontrol noktaları kullanın.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Uyarı: telemetri ve yer kontrol verileri birbirine uymuyor gibi görünüyor. Lütfen tüm verilerin doğru içe aktarıldığını kontrol edin.</translation></message>
</context>
</TS>
