<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Girdi dosyası mevcut değil</translation></message>
  <message><source>file_cannot_read</source><translation>Girdi dosyası okumak için açılamadı</translation></message>
  <message><source>file_read_failed</source><translation>Girdi dosyasından okuma başarısız</translation></message>
  <message><source>file_cannot_write</source><translation>Çıktı dosyası yazmak için açılamadı</translation></message>
  <message><source>file_write_failed</source><translation>Çıktı dosyasına yazma başarısız</translation></message>
  <message><source>file_corrupt</source><translation>Girdi dosyası bozuk</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Dosya yapısı bilgisi eksik</translation></message>
  <message><source>data_decoding_failed</source><translation>Girdi dosyası geçersiz</translation></message>
  <message><source>data_encoding_failed</source><translation>Çıktı dosyası iç sorunlar nedeniyle kodlanamadı</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Görüntü biçimleri uyumsuz</translation></message>
</context>
</TS>
