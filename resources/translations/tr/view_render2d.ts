<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Bu gözlemi sil</translation></message>
  <message><source>delete_other_observations</source><translation>Bu noktanın diğer gözlemlerini sil</translation></message>
  <message><source>delete_all_observations</source><translation>Bu noktanın tüm gözlemlerini sil</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Konumu onayla ve bu noktanın tüm gözlemlerini sil</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Diğer görüntülerde gözlemleri var</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Profil noktaları</translation></message>
  <message><source>profile_lines</source><translation>Profil çizgileri</translation></message>
  <message><source>anchor_points</source><translation>Bağlantı noktaları</translation></message>
  <message><source>annotations</source><translation>Eklenen noktalar</translation></message>
  <message><source>annotation_adding</source><translation>Nokta ekle</translation></message>
  <message><source>reset_view</source><translation>Görünümü sıfırla</translation></message>
  <message><source>reconnect</source><translation>Yeniden bağla</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>export_profile_dxf</source><translation>DXF olarak dışa aktar</translation></message>
  <message><source>export_profile_pdf</source><translation>PDF olarak dışa aktar</translation></message>
  <message><source>export_profile_caddy</source><translation>CADdy&apos;ye aktar</translation></message>
  <message><source>save_profile_dxf</source><translation>Profili DXF olarak kaydet</translation></message>
  <message><source>save_profile_pdf</source><translation>Profili PDF olarak kaydet</translation></message>
  <message><source>save_profile_caddy</source><translation>CADdy biçiminde kaydet</translation></message>
  <message><source>exporting_profiles</source><translation>Profiller dışa aktarılıyor</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Üst</translation></message>
  <message><source>front</source><translation>Ön</translation></message>
  <message><source>right</source><translation>Sağ</translation></message>
</context>
</TS>
