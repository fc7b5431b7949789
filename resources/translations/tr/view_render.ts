<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Sınırlayıcı kutu</translation></message>
  <message><source>cameras</source><translation>Kameralar</translation></message>
  <message><source>free_flight</source><translation>Serbest uçuş</translation></message>
  <message><source>orbital_animation</source><translation>Otomatik döndür</translation></message>
  <message><source>ortho_mode</source><translation>Orto modu</translation></message>
  <message><source>point_clouds_dsm</source><translation>Nokta bulutları ve ağlar</translation></message>
  <message><source>recorder</source><translation>Kaydedici</translation></message>
  <message><source>reset_view</source><translation>Görünümü sıfırla</translation></message>
  <message><source>top_down</source><translation>Üstten</translation></message>
</context>
</TS>
