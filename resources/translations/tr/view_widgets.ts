<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Uzunluk:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Katmanlar listesi:</translation></message>
  <message><source>layer_is_locked</source><translation>Katman kilitli</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Daha fazla göster</translation></message>
  <message><source>show_less</source><translation>Daha az göster</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Yükseklik haritası</translation></message>
  <message><source>intensity</source><translation>Yoğunluk</translation></message>
  <message><source>gps_time</source><translation>Tarama zamanı</translation></message>
  <message><source>return_data</source><translation>Yansıma verileri</translation></message>
  <message><source>confidence</source><translation>Güven</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Yükseklik haritası aralığı</translation></message>
  <message><source>max_value</source><translation>En çok:</translation></message>
  <message><source>min_value</source><translation>En az:</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Renk haritasını değiştirmek için tıklayın. Menüden seçmek için sağ tıklayın.</translation></message>
  <message><source>color_scheme</source><translation>Renk şeması</translation></message>
  <message><source>set_limits</source><translation>Aralığı ayarla</translation></message>
  <message><source>reset</source><translation>Aralığı sıfırla</translation></message>
  <message><source>rainbow</source><translation>gökkuşağı</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>gri tonlama</translation></message>
  <message><source>distinct</source><translation>belirgin</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Daha fazla bilgi</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>İşlem sürüyor...</translation></message>
  <message><source>plese_wait</source><translation>Meşgul, lütfen bekleyin...</translation></message>
  <message><source>minimize</source><translation>Simge durumuna küçült</translation></message>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>pause</source><translation>Duraklat</translation></message>
  <message><source>resume</source><translation>Sürdür</translation></message>
  <message><source>stop</source><translation>Durdur</translation></message>
  <message><source>paused</source><translation>Duraklatıldı</translation></message>
  <message><source>finished</source><translation>Bitti</translation></message>
  <message><source>failed</source><translation>Başarısız</translation></message>
  <message><source>stopping</source><translation>Durduruluyor</translation></message>
  <message><source>stopping_dots</source><translation>Durduruluyor... CPU&apos;nun tamamen durması biraz zaman alabilir.</translation></message>
  <message><source>stopped</source><translation>Durduruldu</translation></message>
  <message><source>stopped_notice</source><translation>İşlem durduruldu.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>İşlem durduruldu. Hiçbir şey değiştirilmedi.</translation></message>
  <message><source>stopped_kept</source><translation>İşlem durduruldu. Durdurmadan önce tamamlanmış olanlar korundu: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>İş, durdurma etkili olmadan önce bitmişti. Sonucu korundu.</translation></message>
  <message><source>stop_confirm</source><translation>Durdurmayı onayla</translation></message>
  <message><source>stop_confirm_text</source><translation>Gerçekten durdurmak istiyor musunuz?</translation></message>
  <message><source>n_a</source><translation>bilinmiyor</translation></message>
  <message><source>elapsed</source><translation>Geçen: %1</translation></message>
  <message><source>remaining</source><translation>Kalan: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%%p</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Gözat...</translation></message>
  <message><source>choose_path</source><translation>Bir yol seçin</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Çizgi rengini seçin</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Desteklenen tüm biçimler</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik projesi</translation></message>
  <message><source>avi_format</source><translation>AVI video biçimi</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik kamera kalibrasyon biçimi</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM sahne biçimi</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 biçimi</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA biçimi</translation></message>
  <message><source>dsv_format</source><translation>Ayırıcıyla ayrılmış değerler biçimi</translation></message>
  <message><source>dxf_format</source><translation>DXF çizim değişim biçimi</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 biçimi</translation></message>
  <message><source>gcp_generic_format</source><translation>Genel GCP ayırıcıyla ayrılmış değerler biçimi</translation></message>
  <message><source>geotiff_format</source><translation>Coğrafi referanslı TIFF görüntü biçimi</translation></message>
  <message><source>jpeg_format</source><translation>JPEG görüntü biçimi</translation></message>
  <message><source>json_volume_format</source><translation>JSON hacim biçimi</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>KMZ (Keyhole Markup Language) arşivi</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII biçimi</translation></message>
  <message><source>landxml_format</source><translation>LandXML konsorsiyum biçimi</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR biçimi</translation></message>
  <message><source>mov_format</source><translation>MOV video biçimi</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 video biçimi</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ biçimi</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik kamera rotası</translation></message>
  <message><source>pdf_format</source><translation>PDF biçimi</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon biçimi</translation></message>
  <message><source>png_format</source><translation>PNG görüntü biçimi</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Genel nokta bulutu ayırıcıyla ayrılmış değerler biçimi</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy profil biçimi</translation></message>
  <message><source>proj_json_format</source><translation>PROJ uyumlu JSON biçimi</translation></message>
  <message><source>proj_string_format</source><translation>PROJ dizesi biçimi</translation></message>
  <message><source>pts_format</source><translation>PTS biçimi</translation></message>
  <message><source>shapefile_format</source><translation>ESRI shapefile biçimi</translation></message>
  <message><source>stl_format</source><translation>STL stereolitografi biçimi</translation></message>
  <message><source>telemetry_generic_format</source><translation>Genel telemetri ayırıcıyla ayrılmış değerler biçimi</translation></message>
  <message><source>tiff_format</source><translation>TIFF görüntü biçimi</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII biçimi</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik hacim biçimi</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) biçimi</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA genişletilmiş LandXML biçimi</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII biçimi</translation></message>
  <message><source>zlas_format</source><translation>ESRI için optimize edilmiş LASer/LiDAR biçimi</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Görüntü nirengi panelini göster</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>Yok</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>Tamam</translation></message>
  <message><source>Save</source><translation>Kaydet</translation></message>
  <message><source>SaveAll</source><translation>Tümünü kaydet</translation></message>
  <message><source>Open</source><translation>Aç</translation></message>
  <message><source>Yes</source><translation>Evet</translation></message>
  <message><source>YesToAll</source><translation>Tümüne evet</translation></message>
  <message><source>No</source><translation>Hayır</translation></message>
  <message><source>NoToAll</source><translation>Tümüne hayır</translation></message>
  <message><source>Abort</source><translation>Durdur</translation></message>
  <message><source>Retry</source><translation>Yeniden dene</translation></message>
  <message><source>Ignore</source><translation>Yok say</translation></message>
  <message><source>Close</source><translation>Kapat</translation></message>
  <message><source>Cancel</source><translation>İptal</translation></message>
  <message><source>Discard</source><translation>At</translation></message>
  <message><source>Help</source><translation>Yardım</translation></message>
  <message><source>Apply</source><translation>Uygula</translation></message>
  <message><source>Reset</source><translation>Sıfırla</translation></message>
  <message><source>RestoreDefaults</source><translation>Varsayılanları geri yükle</translation></message>
  <message><source>exception</source><translation>Bir hata oluştu: %1</translation></message>
  <message><source>exception_unknown</source><translation>Bilinmeyen bir hata oluştu</translation></message>
  <message><source>Busy, please wait...</source><translation>Meşgul, lütfen bekleyin...</translation></message>
  <message><source>file_name_with_quote</source><translation>Dosya adı " karakterini içeremez. Adı bu karakter olmadan yazın.</translation></message>
  <message><source>folder_does_not_exist</source><translation>%1 klasörü yok. Var olan bir klasör seçin veya önce onu oluşturun.</translation></message>
  <message><source>file_location</source><translation>Dosyanın konumu: %1</translation></message>
  <message><source>folder_location</source><translation>Klasörün konumu: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Hata</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Üst</translation></message>
  <message><source>view_direction_front</source><translation>Ön</translation></message>
  <message><source>view_direction_right</source><translation>Sağ</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Şunun için bilinmeyen kamera verileri: </translation></message>
  <message><source>unknown_camera_data</source><translation>Bilinmeyen kamera verileri</translation></message>
  <message><source>focal_length</source><translation>Odak uzaklığı</translation></message>
  <message><source>sensor_width</source><translation>Sensör genişliği</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>inç</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Otomatik tahmin et</translation></message>
  <message><source>continue</source><translation>Devam</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Kabul edilmedi: %1. Bu alan %2 ile %3 arasındaki sayıları en fazla %4 ondalık basamakla kabul eder.</translation></message>
  <message><source>refused_positive</source><translation>Kabul edilmedi: %1. Bu alan 0&apos;dan büyük sayıları en fazla %2 ondalık basamakla kabul eder.</translation></message>
  <message><source>refused_whole</source><translation>Kabul edilmedi: %1. Bu alan %2 ile %3 arasındaki tam sayıları kabul eder.</translation></message>
  <message><source>refused_unbounded</source><translation>Kabul edilmedi: %1. Bu alan en fazla %2 ondalık basamaklı sayıları kabul eder.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-basitleştirilmiş</translation></message>
  <message><source>reduced_name</source><translation>%1-azaltılmış</translation></message>
  <message><source>clip_name</source><translation>%1-kırpılmış</translation></message>
  <message><source>clip_layer_name</source><translation>%1-kırpılmış-%2</translation></message>
  <message><source>converted_name</source><translation>%1-dönüştürülmüş</translation></message>
  <message><source>xray_name</source><translation>%1-X-ışını-çözünürlük%2</translation></message>
  <message><source>top_view_name</source><translation>%1_üst</translation></message>
</context>
</TS>
