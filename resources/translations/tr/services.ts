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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Bulut hizmetinde oturum açma</translation></message>
  <message><source>step_user</source><translation>Bulut hizmeti kullanıcısını okuma</translation></message>
  <message><source>step_upload</source><translation>Yüklemeyi oluşturma</translation></message>
  <message><source>step_files</source><translation>Dosyayı yüklemeye ekleme</translation></message>
  <message><source>step_send</source><translation>Dosyayı gönderme</translation></message>
  <message><source>step_failed</source><translation>%1 başarısız oldu: %2</translation></message>
  <message><source>not_authorised</source><translation>hizmet erişimi reddetti</translation></message>
  <message><source>http_status</source><translation>hizmet %1 durumuyla yanıt verdi</translation></message>
  <message><source>no_json</source><translation>hizmetin yanıtı okunamıyor</translation></message>
  <message><source>answer_lacks</source><translation>hizmetin yanıtında “%1” yok</translation></message>
  <message><source>address_not_allowed</source><translation>hizmet izin verilmeyen bir adres bildirdi</translation></message>
  <message><source>impossible_offset</source><translation>hizmet olanaksız bir konum bildirdi</translation></message>
  <message><source>acknowledged</source><translation>%1; hizmet %3 baytın %2 baytını onayladı</translation></message>
  <message><source>stopped</source><translation>durduruldu</translation></message>
  <message><source>no_address</source><translation>Bulut hizmetinin adresi ayarlanmamış.</translation></message>
  <message><source>https_required</source><translation>Bulut hizmetine https ile erişilmelidir.</translation></message>
</context>
</TS>
