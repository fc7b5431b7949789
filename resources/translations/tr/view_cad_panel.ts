<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Görüntü nirengisi</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Görüntü nirengisi</translation></message>
  <message><source>images_count</source><translation>Görüntü sayısı</translation></message>
  <message><source>column_count</source><translation>Sütun sayısı</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Katman seçili</translation></message>
  <message><source>layer_visible_name</source><translation>G</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Katman görünür</translation></message>
  <message><source>layer_locked_name</source><translation>K</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Katman kilitli</translation></message>
  <message><source>layer_name_name</source><translation>Ad</translation></message>
  <message><source>layer_name_tooltip</source><translation>Katman adı</translation></message>
  <message><source>layer_color_name</source><translation>R</translation></message>
  <message><source>layer_color_tooltip</source><translation>Katman rengi</translation></message>
  <message><source>line_weight_name</source><translation>Ç</translation></message>
  <message><source>line_weight_tooltip</source><translation>Çizgi kalınlığı</translation></message>
  <message><source>layer_is_selected</source><translation>Katman seçili</translation></message>
  <message><source>layer_not_selected</source><translation>Katman seçili değil</translation></message>
  <message><source>layer_is_visible</source><translation>Katman görünür</translation></message>
  <message><source>layer_not_visible</source><translation>Katman görünür değil</translation></message>
  <message><source>layer_is_locked</source><translation>Katman kilitli</translation></message>
  <message><source>layer_not_locked</source><translation>Katman kilitli değil</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Katman adını değiştirmek için çift tıklayın</translation></message>
  <message><source>layer_color</source><translation>Katman rengi</translation></message>
  <message><source>layer_line_weight</source><translation>Katman çizgi kalınlığı</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Yeni katman</translation></message>
  <message><source>layer_deletion_message</source><translation>%1 katmanını ve içeriğini silmek istiyor musunuz?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Katman silmeyi onayla</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Araç ayarları:</translation></message>
  <message><source>element_properties</source><translation>Öğe özellikleri:</translation></message>
  <message><source>edit_tool</source><translation>Düzenleme aracı</translation></message>
  <message><source>selection_tool</source><translation>Seçim aracı</translation></message>
  <message><source>measure_tool</source><translation>Ölçme aracı</translation></message>
  <message><source>measure_area_tool</source><translation>Alan ölçme aracı</translation></message>
  <message><source>draw_point_tool</source><translation>Nokta çizme aracı</translation></message>
  <message><source>draw_line_tool</source><translation>Çizgi çizme aracı</translation></message>
  <message><source>draw_circle_tool</source><translation>Daire çizme aracı</translation></message>
  <message><source>select_similar</source><translation>Benzerleri seç</translation></message>
  <message><source>select_similar_layer</source><translation>Aynı katmandaki benzerleri seç</translation></message>
  <message><source>function_move</source><translation>Taşı</translation></message>
  <message><source>function_copy</source><translation>Kopyala</translation></message>
  <message><source>function_trim</source><translation>Budama aracı</translation></message>
  <message><source>function_extend</source><translation>Uzatma aracı</translation></message>
  <message><source>function_intersect</source><translation>Kesişim aracı</translation></message>
  <message><source>snapper_settings</source><translation>Yakalama ayarları:</translation></message>
  <message><source>plane_options</source><translation>Düzlem seçenekleri:</translation></message>
  <message><source>list_of_layers</source><translation>Katmanlar listesi:</translation></message>
  <message><source>snapper_point</source><translation>Nokta yakalama</translation></message>
  <message><source>snapper_interpolate</source><translation>Noktaları enterpole et</translation></message>
  <message><source>snap_mode_point</source><translation>Nokta</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Uç nokta</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Orta nokta</translation></message>
  <message><source>snap_mode_nearest</source><translation>En yakın</translation></message>
  <message><source>snap_mode_center</source><translation>Merkez</translation></message>
  <message><source>snap_mode_triangle</source><translation>Üçgen</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Dik</translation></message>
  <message><source>define_plane</source><translation>Düzlem tanımla</translation></message>
  <message><source>confirm_plane</source><translation>Düzlemi onayla</translation></message>
  <message><source>reset_plane</source><translation>Sıfırla</translation></message>
  <message><source>object_ucs</source><translation>Nesne KKS</translation></message>
  <message><source>add_layer</source><translation>Katman ekle</translation></message>
  <message><source>delete_layer</source><translation>Katmanı sil</translation></message>
  <message><source>delete_all_layers</source><translation>Tüm katmanları sil</translation></message>
  <message><source>delete_all_layers_text</source><translation>Tüm katmanları ve içeriklerini silmek istiyor musunuz?</translation></message>
  <message><source>delete_empty_layers</source><translation>Boş katmanları sil</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Boş katmanları silmek istiyor musunuz?</translation></message>
  <message><source>plane_definition_points</source><translation>Düzlem tanımı için noktalar ekleniyor</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Karışık</translation></message>
  <message><source>parameter_closed</source><translation>Kapalı</translation></message>
  <message><source>parameter_azimuth</source><translation>Semt açısı</translation></message>
  <message><source>parameter_dist2d</source><translation>2B uzaklık</translation></message>
  <message><source>parameter_dist3d</source><translation>3B uzaklık</translation></message>
  <message><source>parameter_area_2d</source><translation>Alan (2B)</translation></message>
  <message><source>parameter_area_3d</source><translation>Alan (3B)</translation></message>
  <message><source>parameter_slope</source><translation>Eğim</translation></message>
  <message><source>parameter_angle2d</source><translation>Açı (2B)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Toplam 2B uzaklık</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Toplam 3B uzaklık</translation></message>
  <message><source>parameter_height</source><translation>Yükseklik</translation></message>
  <message><source>parameter_point_name</source><translation>Ad</translation></message>
  <message><source>parameter_point_code</source><translation>Kod</translation></message>
  <message><source>parameter_name_name</source><translation>Ad</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Parametre adı</translation></message>
  <message><source>parameter_value_name</source><translation>Değer</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Parametre değeri</translation></message>
  <message><source>parameter_layer</source><translation>Katman</translation></message>
  <message><source>parameter_color</source><translation>Renk</translation></message>
  <message><source>parameter_line_weight</source><translation>Çizgi kalınlığı</translation></message>
  <message><source>parameter_vertex</source><translation>Köşe</translation></message>
  <message><source>parameter_font_size</source><translation>Yazı boyutu</translation></message>
  <message><source>parameter_circle_radius</source><translation>Yarıçap</translation></message>
  <message><source>item_value_custom</source><translation>Özel</translation></message>
  <message><source>item_value_by_layer</source><translation>Katmana göre</translation></message>
  <message><source>parameter_yes</source><translation>Evet</translation></message>
  <message><source>parameter_no</source><translation>Hayır</translation></message>
  <message><source>parameter_vertex_none</source><translation>Yok</translation></message>
  <message><source>parameter_circle_center</source><translation>Merkez</translation></message>
  <message><source>parameter_point</source><translation>Nokta</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>köşe seçilmedi</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>daire seçilmedi</translation></message>
  <message><source>parameter_general</source><translation>Genel</translation></message>
  <message><source>parameter_type</source><translation>Tür</translation></message>
  <message><source>item_type_polyline</source><translation>Çoklu çizgi</translation></message>
  <message><source>item_type_circle</source><translation>Daire</translation></message>
  <message><source>item_type_point</source><translation>Nokta</translation></message>
  <message><source>item_type_measurement</source><translation>Ölçüm</translation></message>
  <message><source>parameter_attributes</source><translation>Öznitelikler</translation></message>
  <message><source>parameter_geometry</source><translation>Geometri</translation></message>
  <message><source>parameter_circumference</source><translation>Çevre</translation></message>
  <message><source>parameter_length_2d</source><translation>Uzunluk (2B)</translation></message>
  <message><source>parameter_length_3d</source><translation>Uzunluk (3B)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Toplam uzunluk (2B)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Toplam uzunluk (3B)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Toplam alan (2B)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Toplam alan (3B)</translation></message>
  <message><source>parameter_display</source><translation>Görüntüleme</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3B alan hesaplanamıyor</translation></message>
  <message><source>parameter_line_not_closed</source><translation>çizgi kapalı değil</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>ölçüm kapalı değil</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>kapalı çizgi yok</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>kapalı ölçüm yok</translation></message>
  <message><source>item_mixed</source><translation>Karışık</translation></message>
  <message><source>item_yes</source><translation>Evet</translation></message>
  <message><source>item_no</source><translation>Hayır</translation></message>
  <message><source>item_vertex_none</source><translation>Yok</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Karışık</translation></message>
  <message><source>item_color_by_layer</source><translation>Katmana göre</translation></message>
  <message><source>item_color_custom</source><translation>Özel</translation></message>
  <message><source>item_color_select</source><translation>Öğe rengini seçin</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Katmana göre/Özel</translation></message>
  <message><source>line_weight_mixed</source><translation>Karışık</translation></message>
  <message><source>line_weight_custom</source><translation>Özel</translation></message>
  <message><source>line_weight_by_layer</source><translation>Katmana göre</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Nokta kodu</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Nokta kodu</translation></message>
  <message><source>clear_all</source><translation>Tümünü temizle</translation></message>
  <message><source>import</source><translation>İçe aktar ...</translation></message>
  <message><source>load_point_codes</source><translation>Nokta kodlarını yükle</translation></message>
  <message><source>point_codes</source><translation>Nokta kodları</translation></message>
  <message><source>loading_point_codes</source><translation>Nokta kodları yükleniyor</translation></message>
  <message><source>import_error</source><translation>Nokta kodları içe aktarılırken bir hata oluştu</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Bilgi kutusu</translation></message>
  <message><source>display</source><translation>Görüntüleme</translation></message>
  <message><source>attributes</source><translation>Öznitelikler</translation></message>
  <message><source>display_name</source><translation>Ad</translation></message>
  <message><source>display_code</source><translation>Kod</translation></message>
  <message><source>display_height</source><translation>Yükseklik</translation></message>
  <message><source>font_size</source><translation>Metin boyutu</translation></message>
  <message><source>point_code</source><translation>Nokta kodu</translation></message>
  <message><source>meas_2d_distance</source><translation>2B uzaklık</translation></message>
  <message><source>meas_3d_distance</source><translation>3B uzaklık</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Toplam 2B uzaklık</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Toplam 3B uzaklık</translation></message>
  <message><source>meas_2d_area</source><translation>2B alan</translation></message>
  <message><source>meas_3d_area</source><translation>3B alan</translation></message>
  <message><source>meas_slope</source><translation>Eğim</translation></message>
  <message><source>meas_height</source><translation>Yükseklik</translation></message>
  <message><source>meas_azimuth</source><translation>Semt açısı</translation></message>
  <message><source>point_on_vertex</source><translation>Köşedeki nokta</translation></message>
</context>
</TS>
