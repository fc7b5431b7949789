<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>%1 değerinde piksel başına yaklaşık bir nokta olurdu.</translation></message>
  <message><source>nearly_empty_image</source><translation>“%1”, %3 değerinde piksellerinin yalnızca %2 kadarında nokta gösteriyor.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Kutusu bulutun %1 noktasını içeriyor, piksellerin %2 kadarında: piksel başına %3 nokta.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Bunların %1 tanesi çizildi (%2): diğerleri görünüme dönük yüzeylerde yer alıyor ve bu yüzeyler soluyor.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Daha iri pikseller de onları göstermezdi.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>%1 değerinde piksel başına yaklaşık bir çizilmiş nokta olurdu.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>İletişim kutusunun kabul ettiği en iri piksel olan %1 değerinde bile piksel başına yaklaşık %2 çizilmiş nokta olurdu.</translation></message>
  <message><source>nearly_empty_title</source><translation>Neredeyse hiçbir şey görüntülenmedi</translation></message>
  <message><source>tools</source><translation>Araçlar</translation></message>
  <message><source>views</source><translation>Görünümler</translation></message>
  <message><source>align_xray_tooltip</source><translation>Modeli hizala</translation></message>
  <message><source>layout_section_tooltip</source><translation>Yeni plan/kesit hesapla</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Nokta çizme aracı</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Çizgi çizme aracı</translation></message>
  <message><source>snap_mode_point</source><translation>Nokta</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Uç nokta</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Orta nokta</translation></message>
  <message><source>snap_mode_nearest</source><translation>En yakın</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Dik</translation></message>
  <message><source>object_ucs</source><translation>Nesne KKS</translation></message>
  <message><source>snapper_settings</source><translation>Yakalama ayarları:</translation></message>
  <message><source>ucs_settings</source><translation>KKS ayarları:</translation></message>
  <message><source>select_all</source><translation>Tümünü seç</translation></message>
  <message><source>deselect_all</source><translation>Tüm seçimi kaldır</translation></message>
  <message><source>recalculate</source><translation>Yeniden hesapla</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Kaynak nokta bulutu olmadan X-ışını yeniden hesaplanamaz</translation></message>
  <message><source>detect_lines</source><translation>Çizgileri algıla</translation></message>
  <message><source>save_as</source><translation>Farklı kaydet...</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>confirm_delete</source><translation>%1 silinsin mi?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Standart görünüm silinemez</translation></message>
  <message><source>properties</source><translation>Özellikler</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Kaynak nokta bulutu silindiğinden bu X-ışını yeniden hesaplanamaz.</translation></message>
  <message><source>calculating_xray</source><translation>2B görünümler hesaplanıyor</translation></message>
  <message><source>cloud_xray_process</source><translation>%1 görünümü işleniyor</translation></message>
  <message><source>layout</source><translation>Plan</translation></message>
  <message><source>section</source><translation>Kesit</translation></message>
  <message><source>detecting_lines</source><translation>Çizgiler algılanıyor</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Üst</translation></message>
  <message><source>front</source><translation>Ön</translation></message>
  <message><source>right</source><translation>Sağ</translation></message>
  <message><source>views</source><translation>Görünümler</translation></message>
</context>
</TS>
