<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Güncelleme hizmetinin yanıtı okunamıyor.</translation></message>
  <message><source>error_checksum</source><translation>İndirilen dosya sağlama toplamıyla eşleşmiyor ve silindi.</translation></message>
  <message><source>error_no_answer</source><translation>Sunucu zamanında yanıt vermedi.</translation></message>
  <message><source>error_no_service</source><translation>Güncelleme hizmeti ayarlanmamış.</translation></message>
  <message><source>error_not_https</source><translation>Adres https adresi olmadığından reddedildi.</translation></message>
  <message><source>error_status</source><translation>İstek %1 durumuyla başarısız oldu.</translation></message>
  <message><source>error_write</source><translation>İndirilen dosya yazılamadı.</translation></message>
</context>
</TS>
