<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>İşlem kullanıcı tarafından durduruldu</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 değeri %2; %3 ile %4 arasında olmalıdır</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>dosya hatası</translation></message>
  <message><source>parse_error</source><translation>ayrıştırma hatası</translation></message>
  <message><source>write_error</source><translation>yazma başarısız</translation></message>
  <message><source>image_error</source><translation>görüntü oluşturulamadı</translation></message>
  <message><source>version_error</source><translation>desteklenmeyen sürüm</translation></message>
  <message><source>no_crs_error</source><translation>kullanıcı koordinat sistemi seçmedi</translation></message>
  <message><source>zipping_error</source><translation>sıkıştırma başarısız</translation></message>
  <message><source>unknown_format</source><translation>bilinmeyen biçim</translation></message>
  <message><source>unsupported_format</source><translation>Desteklenmeyen biçim</translation></message>
  <message><source>not_implemented</source><translation>Uygulanmadı</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Türkçe</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 sa %2 dk %3 sn</translation></message>
  <message><source>duration_minutes</source><translation>%1 dk %2 sn</translation></message>
  <message><source>duration_seconds</source><translation>%1 sn</translation></message>
</context>
</TS>
