<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Harici görüntüler</translation></message>
  <message><source>other</source><translation>Diğer</translation></message>
  <message><source>point_clouds</source><translation>Nokta bulutları</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>clip</source><translation>Kırp</translation></message>
  <message><source>clip_popup_notice</source><translation>Sonunda her katman ayrı bir nesne olacak</translation></message>
  <message><source>clip_popup_title</source><translation>Nesneleri kırp</translation></message>
  <message><source>save_as</source><translation>Farklı kaydet...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Otomatik çakıştırma</translation></message>
  <message><source>automatic_registration</source><translation>Otomatik çakıştırma</translation></message>
  <message><source>by_color</source><translation>Renge göre</translation></message>
  <message><source>calculate_cloud_color</source><translation>Nokta bulutu rengi</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Nokta bulutu rengini (yeniden) hesaplamak istiyor musunuz?</translation></message>
  <message><source>calculate_colors</source><translation>Renklendir</translation></message>
  <message><source>calculate_normals</source><translation>Normalleri hesapla</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Normalleri hesaplamak istiyor musunuz? Bu işlem geçmişi siler.</translation></message>
  <message><source>calculate_profile</source><translation>Profil hesapla</translation></message>
  <message><source>calculating_profiles</source><translation>Profiller hesaplanıyor</translation></message>
  <message><source>classify</source><translation>Sınıflandırma</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Nokta bulutu renklendiriliyor</translation></message>
  <message><source>cloud_xray</source><translation>X-ışını</translation></message>
  <message><source>cloud_xray_process</source><translation>X-ışını hesaplanıyor</translation></message>
  <message><source>duplicate</source><translation>Çoğalt</translation></message>
  <message><source>external_view_group_remove</source><translation>Harici görüntü grubunu kaldır</translation></message>
  <message><source>external_view_remove</source><translation>Harici görüntüyü kaldır</translation></message>
  <message><source>filtering_points</source><translation>Noktalar filtreleniyor</translation></message>
  <message><source>generate_points</source><translation>CAD noktaları oluştur</translation></message>
  <message><source>generating_points</source><translation>CAD noktaları oluşturuluyor</translation></message>
  <message><source>invert_normals</source><translation>Normalleri ters çevir</translation></message>
  <message><source>list_of_point_clouds</source><translation>Nokta bulutları listesi:</translation></message>
  <message><source>max_points</source><translation>En fazla çizilen nokta:</translation></message>
  <message><source>merge</source><translation>Birleştir</translation></message>
  <message><source>point_class_remove</source><translation>Kaldır</translation></message>
  <message><source>point_render_size</source><translation>Nokta çizim boyutu:</translation></message>
  <message><source>points_count</source><translation>Toplam: %1 nokta</translation></message>
  <message><source>points_to_class_process</source><translation>Nokta sınıfları atanıyor</translation></message>
  <message><source>polygon_selection</source><translation>Çokgen seçimi:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Gösterilen nokta bulutlarının hiçbir noktası profil çizgisi boyunca değil: profil yok</translation></message>
  <message><source>reduce_no_points</source><translation>Seçilen sınıflarda tutulacak gösterilen nokta kalmadı.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Nokta bulutunu azalt</translation></message>
  <message><source>remove_external_view</source><translation>Harici görüntüyü kaldır</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Harici görüntüyü kaldırmak istiyor musunuz?</translation></message>
  <message><source>remove_external_view_group</source><translation>Harici görüntü grubunu kaldır</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Harici görüntü grubunu kaldırmak istiyor musunuz?</translation></message>
  <message><source>remove_gps_time</source><translation>Tarama zamanını kaldır</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Tarama zamanını kaldırmak istiyor musunuz?</translation></message>
  <message><source>remove_intensity</source><translation>Yoğunluğu kaldır</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Yoğunluğu kaldırmak istiyor musunuz?</translation></message>
  <message><source>remove_normals</source><translation>Normalleri kaldır</translation></message>
  <message><source>remove_normals_confirm</source><translation>Normalleri kaldırmak istiyor musunuz?</translation></message>
  <message><source>remove_return_data</source><translation>Yansıma verilerini kaldır</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Yansıma verilerini kaldırmak istiyor musunuz?</translation></message>
  <message><source>render_color_custom</source><translation>Özel</translation></message>
  <message><source>render_color_default</source><translation>Varsayılan</translation></message>
  <message><source>render_color_dialog</source><translation>Özel renk seçin</translation></message>
  <message><source>render_color_point</source><translation>Nokta rengi</translation></message>
  <message><source>selecting_points_by_color</source><translation>Noktalar renge göre seçiliyor</translation></message>
  <message><source>set_class_to_points</source><translation>Seçili noktalara sınıf ata</translation></message>
  <message><source>set_this_class_to_points</source><translation>Bu sınıfı seçili noktalara ata</translation></message>
  <message><source>tools</source><translation>Araçlar:</translation></message>
  <message><source>transform</source><translation>Dönüştür</translation></message>
  <message><source>unlimited</source><translation>sınırsız</translation></message>
  <message><source>view_options</source><translation>Görünüm seçenekleri:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Ortalama yükseklik...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Seçili CAD katmanlarında kapalı çizgi bulunamadı.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Noktaları seçmek için seçili katmanlardaki kapalı çizgiler kullanılacak.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD&apos;den nokta seçimi</translation></message>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>clear</source><translation>Temizle</translation></message>
  <message><source>clip_progress</source><translation>Nesne şu katmana göre kırpılıyor: %1</translation></message>
  <message><source>clip_title</source><translation>Nesneler kırpılıyor</translation></message>
  <message><source>confirm_delete</source><translation>%1 silinsin mi?</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>delete_other</source><translation>Diğerlerini sil</translation></message>
  <message><source>delete_selected</source><translation>Seçileni sil</translation></message>
  <message><source>deleting_objects</source><translation>Nesneler siliniyor</translation></message>
  <message><source>deselect</source><translation>Seçimi kaldır</translation></message>
  <message><source>from_cad</source><translation>CAD&apos;den</translation></message>
  <message><source>height_dialog</source><translation>Yükseklik [%1]:</translation></message>
  <message><source>heightmap</source><translation>Yükseklik haritası</translation></message>
  <message><source>heightmap_gps_time</source><translation>tarama zamanı</translation></message>
  <message><source>heightmap_height</source><translation>Yükseklik</translation></message>
  <message><source>heightmap_intensity</source><translation>Yoğunluk</translation></message>
  <message><source>heightmap_none</source><translation>Yok</translation></message>
  <message><source>heightmap_return_data</source><translation>Yansıma verileri</translation></message>
  <message><source>increase_height</source><translation>Yüksekliği artır...</translation></message>
  <message><source>increase_height_dialog</source><translation>Yüksekliği artır</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Yüksekliği şu kadar artır [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Noktaları düzenle</translation></message>
  <message><source>manual_registration</source><translation>Elle çakıştırma</translation></message>
  <message><source>measurement</source><translation>Ölçüm</translation></message>
  <message><source>move</source><translation>Taşı...</translation></message>
  <message><source>point_snapping</source><translation>Noktaya yakalama</translation></message>
  <message><source>redo</source><translation>Yinele</translation></message>
  <message><source>select</source><translation>Seç</translation></message>
  <message><source>set_height</source><translation>Yüksekliği ayarla ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Düzleme getir</translation></message>
  <message><source>shading</source><translation>Gölgelendirme</translation></message>
  <message><source>undo</source><translation>Geri al</translation></message>
  <message><source>zoom_to</source><translation>Bu nesneye yakınlaştır</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Tam 3B ağlar</translation></message>
  <message><source>other</source><translation>Diğer</translation></message>
  <message><source>regular_grid_meshes</source><translation>Düzenli ızgara ağları</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>%1 silinsin mi?</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>deleting_contours</source><translation>Eş yükselti eğrileri siliniyor</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>export_2d</source><translation>DXF - 2B</translation></message>
  <message><source>export_3d</source><translation>DXF - 3B</translation></message>
  <message><source>export_dxf</source><translation>DXF olarak dışa aktar</translation></message>
  <message><source>export_pdf</source><translation>PDF olarak dışa aktar</translation></message>
  <message><source>exporting</source><translation>Eş yükselti eğrileri dışa aktarılıyor</translation></message>
  <message><source>list_of_contours</source><translation>Eş yükselti eğrileri listesi:</translation></message>
  <message><source>no_contours_to_export</source><translation>Önce dışa aktarılacak eş yükselti eğrilerini işaretleyin.</translation></message>
  <message><source>save_contours_dxf</source><translation>Eş yükselti eğrilerini DXF olarak kaydet</translation></message>
  <message><source>save_contours_pdf</source><translation>Eş yükselti eğrilerini PDF olarak kaydet</translation></message>
  <message><source>sets_written</source><translation>%1 dosyasına yazıldı: %2, her biri kendi adını taşıyan katmanlarda.</translation></message>
  <message><source>show_height</source><translation>Yüksekliği göster</translation></message>
  <message><source>simplify</source><translation>Basitleştir</translation></message>
  <message><source>simplify_contour_lines</source><translation>Eş yükselti eğrilerini basitleştir</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Eş yükselti eğrilerini basitleştirmek istiyor musunuz?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Alan hesapla</translation></message>
  <message><source>confirm_delete</source><translation>%1 silinsin mi?</translation></message>
  <message><source>cut</source><translation>Kırp</translation></message>
  <message><source>cutting</source><translation>Kırpılıyor...</translation></message>
  <message><source>cutting_completed</source><translation>Kırpma tamamlandı.</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>deleting_dofs</source><translation>Ortofotolar siliniyor</translation></message>
  <message><source>export_dof</source><translation>Dışa aktar</translation></message>
  <message><source>export_dof_as</source><translation>Ortofotoyu PDF, JPEG veya TIFF dosyası olarak dışa aktarın. Ek parametreli bir sihirbaz açılır.</translation></message>
  <message><source>export_image</source><translation>Görüntü olarak dışa aktar</translation></message>
  <message><source>export_pdf</source><translation>PDF olarak dışa aktar</translation></message>
  <message><source>list_of_dofs</source><translation>Ortofotolar listesi:</translation></message>
  <message><source>merge</source><translation>Birleştir</translation></message>
  <message><source>recalculate_dof</source><translation>Ortofotoyu yeniden hesapla</translation></message>
  <message><source>recalculating_dof</source><translation>Ortofoto yeniden hesaplanıyor</translation></message>
  <message><source>select</source><translation>Seç</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>CAD öğeleri ağa izdüşürülüyor</translation></message>
  <message><source>calculate_colors</source><translation>Renklendir</translation></message>
  <message><source>calculate_contour_lines</source><translation>Eş yükselti eğrilerini hesapla</translation></message>
  <message><source>calculate_mesh_color</source><translation>Ağ köşe rengi</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Ağ köşe rengini (yeniden) hesaplamak istiyor musunuz?</translation></message>
  <message><source>calculate_texture</source><translation>Doku hesapla</translation></message>
  <message><source>calculate_volume</source><translation>Hacim hesapla</translation></message>
  <message><source>calculating_contours</source><translation>Eş yükselti eğrileri hesaplanıyor ...</translation></message>
  <message><source>calculating_texture</source><translation>Ortofotodan doku hesaplanıyor</translation></message>
  <message><source>calculating_volumes</source><translation>Hacimler hesaplanıyor</translation></message>
  <message><source>convert_point_cloud</source><translation>Nokta bulutuna dönüştür</translation></message>
  <message><source>disabled</source><translation>Devre dışı</translation></message>
  <message><source>drape_orthophoto</source><translation>Ortofoto giydir</translation></message>
  <message><source>duplicate</source><translation>Çoğalt</translation></message>
  <message><source>flatten</source><translation>Düzleştir</translation></message>
  <message><source>illegal_vector_size</source><translation>Bir hacim tam olarak iki yüzey gerektirir</translation></message>
  <message><source>list_of_mesh</source><translation>Ağlar listesi:</translation></message>
  <message><source>manual_registration</source><translation>Elle çakıştırma</translation></message>
  <message><source>merge</source><translation>Birleştir</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Ağ köşeleri renklendiriliyor</translation></message>
  <message><source>polygon_selection</source><translation>Çokgen seçimi:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>CAD&apos;i ağa izdüşür</translation></message>
  <message><source>remove_texture</source><translation>Dokuyu kaldır</translation></message>
  <message><source>render_color_custom</source><translation>Özel</translation></message>
  <message><source>render_color_default</source><translation>Varsayılan</translation></message>
  <message><source>render_color_dialog</source><translation>Özel renk seçin</translation></message>
  <message><source>render_color_surface</source><translation>Yüzey rengi</translation></message>
  <message><source>show_grid</source><translation>Izgarayı göster</translation></message>
  <message><source>show_texture</source><translation>Dokuyu göster</translation></message>
  <message><source>simplify</source><translation>Basitleştir</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Eş yükselti eğrileri basitleştiriliyor ...</translation></message>
  <message><source>texture</source><translation>Doku</translation></message>
  <message><source>texture_compression_off</source><translation>Kapalı</translation></message>
  <message><source>texture_compression_on</source><translation>Açık</translation></message>
  <message><source>texture_compression_options</source><translation>Doku sıkıştırma</translation></message>
  <message><source>tools</source><translation>Araçlar:</translation></message>
  <message><source>transform</source><translation>Dönüştür</translation></message>
  <message><source>triangles_count</source><translation>Toplam: %1 üçgen</translation></message>
  <message><source>view_options</source><translation>Görünüm seçenekleri:</translation></message>
  <message><source>volumes_calculated</source><translation>Hacimler hesaplandı</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Hacim hesaplamak için uygun seçim bulunamadı</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Boş seçim</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Hacim, başlangıç yüzeyi %1 üzerinde seçilen bir bölgenin bitiş yüzeyi %2 üzerinde seçilen bir bölgeyle örtüştüğü yerde ölçülür. Alanı her iki yüzeyde Seç ile seçin veya CAD çokgenlerinden hesaplayın.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Hacim, %1 üzerinde seçilen bölge üzerinde ölçülür. Alanı bu yüzeyde Seç ile seçin veya CAD çokgenlerinden hesaplayın.</translation></message>
  <message><source>wire_only</source><translation>Yalnızca tel kafes</translation></message>
  <message><source>wireframe_render_options</source><translation>Tel kafes</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Nokta metni:</translation></message>
  <message><source>confirm_delete</source><translation>%1 silinsin mi?</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>deleting_profiles</source><translation>Profiller siliniyor</translation></message>
  <message><source>list_of_profiles</source><translation>Profiller listesi:</translation></message>
  <message><source>profile_title</source><translation>Profil başlığı:</translation></message>
  <message><source>text_size</source><translation>Metin boyutu:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Düşey abartma</translation></message>
  <message><source>x_axis</source><translation>X ekseni:</translation></message>
  <message><source>y_axis</source><translation>Y ekseni:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2B alan:</translation></message>
  <message><source>area_3d</source><translation>3B alan:</translation></message>
  <message><source>confirm_delete</source><translation>%1 silinsin mi?</translation></message>
  <message><source>cut</source><translation>Yarma:</translation></message>
  <message><source>delete</source><translation>Sil</translation></message>
  <message><source>deleting_volumes</source><translation>Hacimler siliniyor</translation></message>
  <message><source>fill</source><translation>Dolgu:</translation></message>
  <message><source>heatmap</source><translation>Isı haritası:</translation></message>
  <message><source>list_of_volumes</source><translation>Hacimler listesi</translation></message>
  <message><source>load</source><translation>Yükle</translation></message>
  <message><source>total</source><translation>Toplam:</translation></message>
  <message><source>total_results</source><translation>Toplam sonuçlar:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Çizgi rengini seçin</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>YARMA</translation></message>
  <message><source>fill</source><translation>DOLGU</translation></message>
  <message><source>maximum</source><translation>En büyük:</translation></message>
  <message><source>minimum</source><translation>En küçük:</translation></message>
</context>
</TS>
