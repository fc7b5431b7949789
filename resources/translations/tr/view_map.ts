<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Yer kontrol noktası</translation></message>
  <message><source>elem_image_disabled</source><translation>Görüntü (devre dışı)</translation></message>
  <message><source>elem_image_enabled</source><translation>Görüntü</translation></message>
  <message><source>elem_validation_point</source><translation>Denetim noktası</translation></message>
  <message><source>msg_data_error</source><translation>Geçersiz veri kanalı</translation></message>
  <message><source>msg_loading</source><translation>Yükleniyor ...</translation></message>
  <message><source>msg_map_error</source><translation>Harita başlatma hatası</translation></message>
  <message><source>msg_no_content</source><translation>Gösterilecek öğe yok</translation></message>
</context>
</TS>
