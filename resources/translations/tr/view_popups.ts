<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Tümü</translation></message>
  <message><source>all_tooltip</source><translation>Tümü: tüm görüntü çiftlerini eşleştir</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>feature_detection</source><translation>Özellik algılama</translation></message>
  <message><source>feature_extraction_mode</source><translation>Özellik algılama düzeyi:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Aşırı</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Yüksek</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normal</translation></message>
  <message><source>generic_pair</source><translation>Genel</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Genel: yalnızca benzer görüntüleri eşleştir</translation></message>
  <message><source>max_cpu_workers</source><translation>En fazla CPU iş parçacığı:</translation></message>
  <message><source>max_detected_features</source><translation>En fazla algılanan özellik:</translation></message>
  <message><source>mode</source><translation>Mod</translation></message>
  <message><source>mode_global</source><translation>Global</translation></message>
  <message><source>mode_global_note</source><translation>Daha hızlı - büyük veri setleri için uygun</translation></message>
  <message><source>mode_hybrid</source><translation>Hibrit</translation></message>
  <message><source>mode_hybrid_note</source><translation>Global + artımlı mod</translation></message>
  <message><source>mode_incremental</source><translation>Artımlı</translation></message>
  <message><source>mode_incremental_note</source><translation>Daha yavaş - küçük veri setleri için uygun</translation></message>
  <message><source>neighbours</source><translation>Komşular:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Eşleştirilecek ardışık görüntü sayısı.</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Telemetri verilerini kullan:</translation></message>
  <message><source>orientation</source><translation>Yöneltme</translation></message>
  <message><source>orientation_auto</source><translation>Otomatik</translation></message>
  <message><source>orientation_no</source><translation>Hayır</translation></message>
  <message><source>orientation_yes</source><translation>Evet</translation></message>
  <message><source>pair_selection</source><translation>Çift seçimi</translation></message>
  <message><source>pair_selection_mode</source><translation>Mod:</translation></message>
  <message><source>sequential_pair</source><translation>Sıralı</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sıralı: yalnızca ardışık görüntüleri eşleştir</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetri</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetri: görüntü eşleştirmede telemetriyi kullan</translation></message>
  <message><source>title</source><translation>Demet dengelemesi</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kameralar</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Odak uzaklığı</translation></message>
  <message><source>global_shutter</source><translation>Global deklanşör</translation></message>
  <message><source>initial</source><translation>Başlangıç</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektif</translation></message>
  <message><source>load</source><translation>Kamera parametrelerini yükle</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Bu dosya geçerli kamerayla uyumlu değil. Yalnızca aynı marka, model, odak uzaklığı ve objektife sahip dosyalar uyumludur.</translation></message>
  <message><source>load_failed_message</source><translation>Kamera parametreleri yüklenirken bir hata oluştu.</translation></message>
  <message><source>load_failed_title</source><translation>Kamera parametreleri yüklenirken hata</translation></message>
  <message><source>load_title</source><translation>Kamera parametrelerini yükle</translation></message>
  <message><source>locked</source><translation>Kilitli</translation></message>
  <message><source>no_data</source><translation>veri yok</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>optimized</source><translation>Optimize edilmiş</translation></message>
  <message><source>parameters</source><translation>Parametreler</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Çözünürlük</translation></message>
  <message><source>rolling_shutter</source><translation>Kayan deklanşör</translation></message>
  <message><source>save</source><translation>Kamera parametrelerini kaydet</translation></message>
  <message><source>save_title</source><translation>Kamera parametrelerini kaydet</translation></message>
  <message><source>shutter_type</source><translation>Kamera deklanşör türü</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Kamera parametreleri</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>number_nearest_neighbours</source><translation>En yakın komşu sayısı:</translation></message>
  <message><source>simp_cloud_size</source><translation>Basitleştirilmiş bulutun göreli boyutu:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Doku hesapla:</translation></message>
  <message><source>max_triangles</source><translation>En fazla üçgen:</translation></message>
  <message><source>simplification_factor</source><translation>Ağı şuna indir:</translation></message>
  <message><source>texture_resolution</source><translation>Doku çözünürlüğü:</translation></message>
  <message><source>texture_resolution_full</source><translation>Tam</translation></message>
  <message><source>texture_resolution_half</source><translation>Yarım</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Çeyrek</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Bu mesajı bir daha gösterme</translation></message>
  <message><source>download_drivers</source><translation>Sürücüleri indir</translation></message>
  <message><source>text</source><translation>Sisteminizde yüklü grafik sürücüsü sürümü, uygulamanın gerektirdiği CUDA çalışma zamanı sürümü %1 ile uyumlu değil. Bu uyumsuzluk veri işlenirken hatalara yol açabilir. En yeni sürücüleri indirip yüklemek için grafik kartı üreticinizin web sitesini ziyaret edin veya destek belgelerine başvurun.</translation></message>
  <message><source>title</source><translation>Yetersiz grafik sürücüsü sürümü</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>level_extreme</source><translation>Aşırı</translation></message>
  <message><source>level_high</source><translation>Yüksek</translation></message>
  <message><source>level_low</source><translation>Düşük</translation></message>
  <message><source>level_medium</source><translation>Orta</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>reconstruction_level</source><translation>Yeniden yapılandırma düzeyi:</translation></message>
  <message><source>title</source><translation>Yoğun yeniden yapılandırma</translation></message>
  <message><source>use_gpu</source><translation>Grafik kartını kullan (yalnızca NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Tümü</translation></message>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>hücre</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Düzenli ızgara ağı hesaplama</translation></message>
  <message><source>grid_cell_size</source><translation>Izgara hücre boyutu:</translation></message>
  <message><source>hole_filling_mode</source><translation>Boşluk doldurma modu:</translation></message>
  <message><source>none</source><translation>Yok</translation></message>
  <message><source>optimized</source><translation>Optimize edilmiş</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutundan:</translation></message>
  <message><source>point_cloud_classes</source><translation>Nokta sınıfları:</translation></message>
  <message><source>smoothing_size</source><translation>Yumuşatma boyutu:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2B alan hesaplanamıyor</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Dosya seçenekleri</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>load_point_cloud</source><translation>Nokta bulutu seçenekleri</translation></message>
  <message><source>load_geometry_data</source><translation>CAD seçenekleri</translation></message>
  <message><source>save_dof</source><translation>Ortofoto seçenekleri</translation></message>
  <message><source>save_mesh</source><translation>Ağ seçenekleri</translation></message>
  <message><source>save_point_cloud</source><translation>Nokta bulutu seçenekleri</translation></message>
  <message><source>save_geometry_data</source><translation>CAD seçenekleri</translation></message>
  <message><source>las_version</source><translation>LAS sürümü</translation></message>
  <message><source>las_point_format</source><translation>Nokta biçimi</translation></message>
  <message><source>las_point_format_automatic</source><translation>Otomatik (2 veya GPS zamanlarıyla 3; 31'in üzerindeki sınıflar için 1.4 ile 6 veya 7)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Otomatik (2 veya GPS zamanlarıyla 3; 31'in üzerindeki sınıflar 0 olarak yazılır)</translation></message>
  <message><source>las_point_format_0</source><translation>0: konum, yoğunluk, sınıf</translation></message>
  <message><source>las_point_format_1</source><translation>1: 0 gibi, GPS zamanıyla</translation></message>
  <message><source>las_point_format_2</source><translation>2: 0 gibi, renkli</translation></message>
  <message><source>las_point_format_3</source><translation>3: 0 gibi, GPS zamanı ve renkle</translation></message>
  <message><source>las_point_format_6</source><translation>6: genişletilmiş, GPS zamanıyla</translation></message>
  <message><source>las_point_format_7</source><translation>7: genişletilmiş, GPS zamanı ve renkle</translation></message>
  <message><source>las_point_format_8</source><translation>8: genişletilmiş, GPS zamanı, renk ve yakın kızılötesiyle</translation></message>
  <message><source>binary</source><translation>İkili</translation></message>
  <message><source>global_coordinates</source><translation>Tam koordinatlar (double)</translation></message>
  <message><source>colors</source><translation>Renkler</translation></message>
  <message><source>normals</source><translation>Normaller</translation></message>
  <message><source>separator</source><translation>Ayırıcı</translation></message>
  <message><source>decimals</source><translation>Ondalık basamak</translation></message>
  <message><source>point_name</source><translation>Nokta numaraları</translation></message>
  <message><source>texture</source><translation>Doku</translation></message>
  <message><source>point_code</source><translation>Nokta kodları</translation></message>
  <message><source>tessellate</source><translation>Çizgileri araziye giydir</translation></message>
  <message><source>pixel_width</source><translation>Piksel boyutu</translation></message>
  <message><source>split</source><translation>Parçalara böl</translation></message>
  <message><source>max_tile_size</source><translation>En büyük parça [px]</translation></message>
  <message><source>companion</source><translation>Coğrafi referanslama</translation></message>
  <message><source>background</source><translation>Arka plan</translation></message>
  <message><source>layers</source><translation>Katmanlar</translation></message>
  <message><source>separator_space</source><translation>Boşluk</translation></message>
  <message><source>separator_comma</source><translation>Virgül [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>separator_tab</source><translation>Sekme</translation></message>
  <message><source>companion_none</source><translation>Yok</translation></message>
  <message><source>companion_world_file</source><translation>World dosyası</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF çerçevesi</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF etiketleri</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>calculation_level</source><translation>Hesaplama düzeyi:</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>from_images</source><translation>Görüntülerden</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Önce görüntüleri içe aktarın ve demet dengelemesini çalıştırın</translation></message>
  <message><source>level_extreme</source><translation>Aşırı</translation></message>
  <message><source>level_high</source><translation>Yüksek</translation></message>
  <message><source>level_low</source><translation>Düşük</translation></message>
  <message><source>level_medium</source><translation>Orta</translation></message>
  <message><source>mesh_calculation</source><translation>Ağ hesaplama</translation></message>
  <message><source>normals_calculation</source><translation>Normal hesaplama</translation></message>
  <message><source>point_cloud_classes</source><translation>Nokta sınıfları:</translation></message>
  <message><source>point_clouds</source><translation>Nokta bulutları:</translation></message>
  <message><source>source</source><translation>Kaynak:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>max_triangles</source><translation>En fazla üçgen:</translation></message>
  <message><source>mesh</source><translation>Ağ:</translation></message>
  <message><source>simplify</source><translation>Basitleştir</translation></message>
  <message><source>title</source><translation>Ağ basitleştirme</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>mesh</source><translation>Ağ:</translation></message>
  <message><source>title</source><translation>Ağ dokusu hesaplama</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>mesh</source><translation>Ağ:</translation></message>
  <message><source>points_density</source><translation>Nokta yoğunluğu:</translation></message>
  <message><source>suffix</source><translation>nokta/%1</translation></message>
  <message><source>title</source><translation>Ağı nokta bulutuna dönüştür</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Yer kontrol noktaları:</translation></message>
  <message><source>import_gcp_data</source><translation>GCP verilerini içe aktar</translation></message>
  <message><source>note_ardentis_targets</source><translation>NOT: Yer kontrol noktalarıyla yöneltme yalnızca Tollvik uyumlu hedeflerle çalışır</translation></message>
  <message><source>orientation_info</source><translation>Yöneltme bilgisi:</translation></message>
  <message><source>telemetry_images</source><translation>Telemetrili görüntüler:</translation></message>
  <message><source>validation_points</source><translation>Denetim noktaları:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>desired_resolution</source><translation>İstenen çözünürlük:</translation></message>
  <message><source>dof_calculation</source><translation>Sayısal ortofoto hesaplama</translation></message>
  <message><source>dof_size</source><translation>Ortofoto boyutu:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Hata: Ortofoto hesaplanamıyor. Lütfen ağ veya nokta bulutu hesaplayıp yeniden deneyin.</translation></message>
  <message><source>error_no_texture</source><translation>Hata: Gerçek ortofoto hesaplanamıyor. Ağın dokusu yok.</translation></message>
  <message><source>error_not_oriented</source><translation>Hata: Ortofoto hesaplanamıyor. Lütfen projeyi yöneltip yeniden deneyin.</translation></message>
  <message><source>mesh</source><translation>Ağ:</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutu:</translation></message>
  <message><source>source</source><translation>Kaynak:</translation></message>
  <message><source>traditional_orthophoto</source><translation>geleneksel ortofoto</translation></message>
  <message><source>true_orthophoto</source><translation>gerçek ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Yazdığınız %1 çözünürlüğü bu kaynağa uymuyor (%2 - %3); şimdi %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Özellik algılama düzeyi:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Yüksek</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>En fazla CPU iş parçacığı:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>En fazla algılanan özellik:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Demet dengelemesi</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>general_autosave</source><translation>Otomatik kaydetmeye izin ver:</translation></message>
  <message><source>general_decimal_places</source><translation>Ondalık basamak sayısı</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Dil:</translation></message>
  <message><source>general_tab</source><translation>Genel</translation></message>
  <message><source>general_units</source><translation>Birimler:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Uluslararası fit</translation></message>
  <message><source>general_units_foot_other</source><translation>Diğer</translation></message>
  <message><source>general_units_foot_us</source><translation>ABD ölçme fiti</translation></message>
  <message><source>general_units_imperial</source><translation>İngiliz</translation></message>
  <message><source>general_units_meter</source><translation>Metre</translation></message>
  <message><source>general_units_metric</source><translation>Metrik</translation></message>
  <message><source>general_usage_reporting</source><translation>Kullanım raporlamasına izin ver:</translation></message>
  <message><source>gpu_available_devices</source><translation>Kullanılabilir CUDA destekli aygıtlar:</translation></message>
  <message><source>gpu_info_button</source><translation>Bilgi</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU frekansı:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Bellek frekansı:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Bellek kapasitesi:</translation></message>
  <message><source>gpu_info_name</source><translation>Aygıt adı:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI veri yolu:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI aygıtı:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI etki alanı:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU aygıt bilgisi</translation></message>
  <message><source>gpu_no_device</source><translation>CUDA destekli aygıt bulunamadı: işlemler işlemcide çalışır.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>reconstruction_max_threads</source><translation>En fazla paralel iş parçacığı:</translation></message>
  <message><source>reconstruction_tab</source><translation>Yeniden yapılandırma</translation></message>
  <message><source>restart_required</source><translation>Bazı değişiklikler uygulamanın yeniden başlatılmasını gerektirir</translation></message>
  <message><source>title</source><translation>Uygulama ayarları</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(önceki adımdan)</translation></message>
  <message><source>bundle_adjustment</source><translation>Demet dengelemesi</translation></message>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>dense_reconstruction</source><translation>Yoğun yeniden yapılandırma</translation></message>
  <message><source>dsm_calculation</source><translation>Düzenli ızgara ağı (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Yoğun yeniden yapılandırma adımı etkin olmadığından, bu adımın nokta bulutundan düzenli ızgara ağı hesaplanamaz</translation></message>
  <message><source>mesh3d_calculation</source><translation>Tam 3B ağ</translation></message>
  <message><source>mesh_calculation</source><translation>Ağ hesaplama</translation></message>
  <message><source>mesh_previous_step</source><translation>Yoğun yeniden yapılandırma adımı etkin olmadığından, bu adımın nokta bulutundan tam 3B ağ hesaplanamaz</translation></message>
  <message><source>no_steps_enabled</source><translation>Etkin işlem adımı yok</translation></message>
  <message><source>options</source><translation>Adım seçenekleri</translation></message>
  <message><source>orientation</source><translation>Yöneltme</translation></message>
  <message><source>orientation_bundle_local</source><translation>GCP verileri yerel koordinat sistemindeyse yöneltme çalıştırılamaz</translation></message>
  <message><source>orientation_previous_step</source><translation>Demet dengelemesi adımı etkin değilse veya projenin demeti henüz dengelenmemişse yöneltme çalıştırılamaz</translation></message>
  <message><source>orthophoto_calculation</source><translation>Ortofoto hesaplama</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Ağ hesaplama adımı dokusuz bir ağ üreteceğinden, bu adımın ağından ortofoto hesaplanamaz</translation></message>
  <message><source>orthophoto_options_error</source><translation>Ortofoto hesaplama adımında hata var; ayrıntılar için ortofoto hesaplama seçeneklerine bakın</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Ağ hesaplama adımı etkin olmadığından, bu adımın ağından ortofoto hesaplanamaz</translation></message>
  <message><source>recon_previous_step</source><translation>Demet dengelemesi adımı etkin değilse veya projenin demeti henüz dengelenmemişse yoğun yeniden yapılandırma çalıştırılamaz</translation></message>
  <message><source>run</source><translation>Çalıştır</translation></message>
  <message><source>steps</source><translation>İşlem adımları</translation></message>
  <message><source>title</source><translation>Toplu işlem</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>continue</source><translation>Devam</translation></message>
  <message><source>interval</source><translation>Eş yükselti aralığı:</translation></message>
  <message><source>mesh</source><translation>Ağ:</translation></message>
  <message><source>simplify</source><translation>Basitleştir:</translation></message>
  <message><source>title</source><translation>Eş yükselti eğrilerini hesapla</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Alan: </translation></message>
  <message><source>dof_area_result</source><translation>Ortofoto alan sonucu</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>perimeter</source><translation>Çevre: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>dof_correction</source><translation>Ortofoto düzeltme</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Bozulmasız görüntüleri dışa aktar</translation></message>
  <message><source>normalize_principal_point</source><translation>Asal noktayı normalleştir (görüntünün merkezine taşınır)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Kamera hareketini kaldır (kayan deklanşör bozulmasını giderir)</translation></message>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>output_directory</source><translation>Çıktı klasörü:</translation></message>
  <message><source>file_prefix</source><translation>Dosya öneki:</translation></message>
  <message><source>output_folder_missing</source><translation>Çıktı klasörü mevcut değil.</translation></message>
  <message><source>output_overwrites_images</source><translation>Bu klasör ve önekle fotoğrafların kendilerinin üzerine yazılır.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Dosya öneki dosya adının bir parçasıdır ve %1 karakterini içeremez.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Görüntüler bulunamıyor</translation></message>
  <message><source>folder_not_found</source><translation>Görüntü klasörü bulunamadı.</translation></message>
  <message><source>ignore</source><translation>Yok say</translation></message>
  <message><source>images_not_found_list</source><translation>Projenin şu görüntüleri bulunamıyor: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Eksik görüntüler (%1/%2) devre dışı bırakılacak.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>mesh</source><translation>Ağ:</translation></message>
  <message><source>note_override_texture</source><translation>Not: bu işlem geçerli dokunun üzerine yazar</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Ortofotodan doku hesaplama</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Güncellemeyi yükle</translation></message>
  <message><source>new_version_available</source><translation>Tollvik&apos;in yeni bir sürümü mevcut!</translation></message>
  <message><source>new_version_eligible</source><translation>Şimdi güncellemek ister misiniz?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 artık mevcut (sizdeki %2).</translation></message>
  <message><source>release_notes</source><translation>Sürüm notları:</translation></message>
  <message><source>remind_me_later</source><translation>Daha sonra hatırlat</translation></message>
  <message><source>skip_this_version</source><translation>Bu sürümü atla</translation></message>
  <message><source>title</source><translation>Yazılım güncellemesi</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Güncelleme indiriliyor</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Yazılım güncellemesi</translation></message>
  <message><source>update_ready_note</source><translation>Not: Güncelleme sırasında Tollvik kapanacak.</translation></message>
  <message><source>update_ready_title</source><translation>Yazılım güncellemesi</translation></message>
  <message><source>update_ready_update_now</source><translation>Yazılım güncellemesi yüklenmeye hazır. Şimdi güncellemek ister misiniz?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3B ağ</translation></message>
  <message><source>desired_resolution</source><translation>İstenen çözünürlük:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Not: NVIDIA grafik kartınız yazılım ayarlarında şu anda devre dışı. Başarılı bir yeniden yapılandırma için &lt;b&gt;Seçenekler → Uygulama ayarları → GPU&lt;/b&gt; bölümüne gidin ve NVIDIA grafik kartınızı etkinleştirin.</translation></message>
  <message><source>no_gpu_notice</source><translation>Not: Bilgisayarınızda NVIDIA grafik kartı yok. Başarılı bir yeniden yapılandırma için lütfen NVIDIA grafik kartlı bir bilgisayar kullanın.</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutu</translation></message>
  <message><source>title</source><translation>Yeniden yapılandırma</translation></message>
  <message><source>true_orthophoto</source><translation>Gerçek ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>continue</source><translation>Devam</translation></message>
  <message><source>select_language</source><translation>Lütfen dilinizi seçin: </translation></message>
  <message><source>title</source><translation>Başlangıç bilgileri</translation></message>
  <message><source>usage_reporting</source><translation>Kullanım raporlamasına izin ver: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Seçilen:</translation></message>
  <message><source>no_crs_chosen</source><translation>Koordinat sistemi seçilmedi</translation></message>
  <message><source>same_as_project</source><translation>Projeyle aynı</translation></message>
  <message><source>search_crs</source><translation>Koda, ada veya bölgeye göre arayın; Enter herhangi bir CRS metnini kabul eder</translation></message>
  <message><source>vertical_crs</source><translation>Düşey CRS:</translation></message>
  <message><source>vertical_none</source><translation>Yok</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>doğruluk bilinmiyor</translation></message>
  <message><source>coordinate_system</source><translation>Koordinat sistemi</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Coğrafi konumlu koordinatlar</translation></message>
  <message><source>grid_files</source><translation>Grid dosyaları…</translation></message>
  <message><source>local_cs</source><translation>Yerel koordinatlar</translation></message>
  <message><source>local_cs_note</source><translation>Koordinatlar olduğu gibi, %1 biriminde, koordinat sistemi olmadan alınır.</translation></message>
  <message><source>operation</source><translation>Dönüşüm:</translation></message>
  <message><source>operation_automatic</source><translation>Otomatik: verinin bölgesi için en iyisi</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — grid dosyası eksik</translation></message>
  <message><source>project_crs</source><translation>%1 (projenin)</translation></message>
  <message><source>source_crs</source><translation>Girdi CRS:</translation></message>
  <message><source>target_crs</source><translation>Proje CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>Girdiyle aynı</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>convention</source><translation>Kural:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Koordinat sistemi bu kuralla yazılamıyor.</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>export_error</source><translation>Nesne WKT olarak dışa aktarılırken hata</translation></message>
  <message><source>file_cannot_write</source><translation>Dosya yazılamıyor.</translation></message>
  <message><source>file_open_fail</source><translation>Dosya yazmak için açılamıyor.</translation></message>
  <message><source>save_title</source><translation>WKT kaydet</translation></message>
  <message><source>title</source><translation>Koordinat sistemini WKT olarak dışa aktar</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), basitleştirilmiş</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), basitleştirilmiş</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>download</source><translation>İndir</translation></message>
  <message><source>grid_bad_name</source><translation>Grid adı düz bir dosya adı değil.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 indirilemedi: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 indirildi.</translation></message>
  <message><source>grid_downloading</source><translation>%1 indiriliyor…</translation></message>
  <message><source>grid_folder</source><translation>Grid dosyaları %1 içinde tutulur</translation></message>
  <message><source>grid_manual_install</source><translation>İndirme hizmeti ayarlanmamış. Eksik dosyaları kendiniz indirin, yukarıdaki klasöre koyun ve yeniden içe aktarın.</translation></message>
  <message><source>grid_missing</source><translation>eksik</translation></message>
  <message><source>grid_name</source><translation>Dosya</translation></message>
  <message><source>grid_no_https</source><translation>Hizmet adresi https ile başlamalıdır.</translation></message>
  <message><source>grid_package</source><translation>Paket</translation></message>
  <message><source>grid_present</source><translation>mevcut</translation></message>
  <message><source>grid_state</source><translation>Durum</translation></message>
  <message><source>grid_write_failed</source><translation>%1 yazılamadı.</translation></message>
  <message><source>grids_needed</source><translation>Koordinat dönüşümü şu grid dosyalarına ihtiyaç duyuyor:</translation></message>
  <message><source>open_folder</source><translation>Klasörü aç</translation></message>
  <message><source>title</source><translation>Grid dosyaları</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Şapka [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgül [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Dikey çizgi [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>Space</source><translation>Boşluk</translation></message>
  <message><source>Tab</source><translation>Sekme</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Boşluk karakterleri</translation></message>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>column_altitude</source><translation>Yükseklik</translation></message>
  <message><source>column_blue</source><translation>Mavi</translation></message>
  <message><source>column_easting</source><translation>Doğu (Sağa)</translation></message>
  <message><source>column_elevation</source><translation>Kot</translation></message>
  <message><source>column_green</source><translation>Yeşil</translation></message>
  <message><source>column_latitude</source><translation>Enlem</translation></message>
  <message><source>column_longitude</source><translation>Boylam</translation></message>
  <message><source>column_none</source><translation>YOK</translation></message>
  <message><source>column_northing</source><translation>Kuzey (Yukarı)</translation></message>
  <message><source>column_red</source><translation>Kırmızı</translation></message>
  <message><source>column_southing</source><translation>Güney</translation></message>
  <message><source>column_westing</source><translation>Batı</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Ayırıcı:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Ardışık ayırıcıları tek say</translation></message>
  <message><source>file_open_title</source><translation>Girdi dosyasını seçin</translation></message>
  <message><source>import</source><translation>İçe aktar</translation></message>
  <message><source>import_status_empty</source><translation>İçe aktarılacak veri yoktu</translation></message>
  <message><source>import_status_error</source><translation>Telemetri içe aktarılırken bir hata oluştu</translation></message>
  <message><source>import_status_success</source><translation>Veriler başarıyla içe aktarıldı</translation></message>
  <message><source>import_status_success_partial</source><translation>Veriler kısmen içe aktarıldı</translation></message>
  <message><source>input_file</source><translation>Girdi dosyası:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Şu satırlar okunamadı:</translation></message>
  <message><source>line_missing_field</source><translation>satır %1: %2. sütun (%3) yok</translation></message>
  <message><source>line_not_a_number</source><translation>satır %1: %3. sütundaki (%4) “%2” bir sayı değil</translation></message>
  <message><source>line_empty_field</source><translation>satır %1: %2. sütun (%3) boş</translation></message>
  <message><source>line_invalid_value</source><translation>satır %1: %3. sütundaki (%4) “%2” kullanılamaz</translation></message>
  <message><source>line_out_of_range</source><translation>satır %1: koordinatlar her koordinat sisteminin dışında</translation></message>
  <message><source>line_unusable</source><translation>satır %1: nokta kullanılamadı</translation></message>
  <message><source>rejected_lines_and_more</source><translation>ve %1 satır daha</translation></message>
  <message><source>legacy_code_page_lines</source><translation>UTF-8 metni olmayan satırlar: %1. Arayüz dilinin kod sayfası olan %2 ile okundu.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Nokta bulutu içe aktarılırken bir hata oluştu</translation></message>
  <message><source>import_error_cad_data</source><translation>CAD verileri içe aktarılırken bir hata oluştu</translation></message>
  <message><source>import_error_gcps</source><translation>Yer kontrol noktaları içe aktarılırken bir hata oluştu</translation></message>
  <message><source>import_error_external_images</source><translation>Harici görüntüler içe aktarılırken bir hata oluştu</translation></message>
  <message><source>import_blocked_no_records</source><translation>Dosyada okunabilen satır yok.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Bir sütuna Ad türünü verin.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Koordinatlara sütunlarını verin: %1, %2 ve %3; %4, %5 ve %6; ya da %7, %8 ve %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Sütunlar koordinat türlerini karıştırıyor: yalnızca birini kullanın: %1, %2 ve %3; %4, %5 ve %6; ya da %7, %8 ve %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 ile %2 ya da %3 ile %4 birlikte kullanılamaz.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Enlem ve boylam yalnızca bir koordinat sistemine aktarılabilir: sonuç için bir sistem seçin.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 ve %3 için dosyanın coğrafi bir koordinat sistemi olmalıdır.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Dosyanın koordinat sistemi coğrafi: sütunlarına %1, %2 ve %3 türlerini verin ya da projeksiyonlu bir sistem seçin.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Dosyanın koordinat sisteminden projeninkine bilinen bir dönüşüm yok.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Dosyanın koordinat sistemini “%1” alanında seçin ya da “%2” seçeneğini seçin.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Şapka [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgül [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Dikey çizgi [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>Space</source><translation>Boşluk</translation></message>
  <message><source>Tab</source><translation>Sekme</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Kamera yönü:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X ekseni</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y ekseni</translation></message>
  <message><source>column_image_name</source><translation>Görüntü adı</translation></message>
  <message><source>column_orientation_w</source><translation>Yönelim (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Yönelim (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Yönelim (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Yönelim (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Harici görüntü içe aktarma durumu</translation></message>
  <message><source>external_images_loading</source><translation>Harici görüntüler yükleniyor</translation></message>
  <message><source>title</source><translation>Harici görüntü içe aktarıcı</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Şapka [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgül [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Dikey çizgi [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>Space</source><translation>Boşluk</translation></message>
  <message><source>Tab</source><translation>Sekme</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Boşluk karakterleri</translation></message>
  <message><source>column_diameter</source><translation>Çap</translation></message>
  <message><source>column_name</source><translation>Ad</translation></message>
  <message><source>column_validation</source><translation>Denetim</translation></message>
  <message><source>gcp_import_status</source><translation>Yer kontrol noktası içe aktarma durumu</translation></message>
  <message><source>subtitle</source><translation>Veri setiniz için yer kontrol noktalarını içe aktarmak ister misiniz?</translation></message>
  <message><source>title</source><translation>Yer kontrol noktası içe aktarıcı</translation></message>
  <message><source>repeated_gcp_names</source><translation>Bu adlar birden fazla noktaya verilmiş: %1.</translation></message>
  <message><source>import_points_read</source><translation>Okunabilen noktalar (%1) içe aktarılsın mı?</translation></message>
  <message><source>back_to_importer</source><translation>İçe aktarmaya dön</translation></message>
  <message><source>column_accuracy</source><translation>Doğruluk</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Şapka [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgül [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Dikey çizgi [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>Space</source><translation>Boşluk</translation></message>
  <message><source>Tab</source><translation>Sekme</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Boşluk karakterleri</translation></message>
  <message><source>column_point_code</source><translation>Nokta kodu</translation></message>
  <message><source>column_point_name</source><translation>Nokta adı</translation></message>
  <message><source>geometry_data_title</source><translation>Geometri verisi noktaları içe aktarıcı</translation></message>
  <message><source>loading_geometry_data</source><translation>Geometri verisi noktaları yükleniyor</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Şapka [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgül [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Dikey çizgi [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>Space</source><translation>Boşluk</translation></message>
  <message><source>Tab</source><translation>Sekme</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Boşluk karakterleri</translation></message>
  <message><source>column_intensity</source><translation>Yoğunluk</translation></message>
  <message><source>column_normal_x</source><translation>X normali</translation></message>
  <message><source>column_normal_y</source><translation>Y normali</translation></message>
  <message><source>column_normal_z</source><translation>Z normali</translation></message>
  <message><source>column_return_count</source><translation>Yansıma sayısı</translation></message>
  <message><source>column_return_index</source><translation>Yansıma sırası</translation></message>
  <message><source>column_scale</source><translation>Ölçek</translation></message>
  <message><source>loading_point_cloud</source><translation>Nokta bulutu yükleniyor</translation></message>
  <message><source>point_cloud_title</source><translation>Nokta bulutu içe aktarıcı</translation></message>
  <message><source>intensities_shifted</source><translation>Dosyadaki yoğunluklar, tarayıcıların yazdığı gibi işaretli, %1 ile %2 arasında. Her birine %3 eklendi; bulutta 0 ile %4 arasındadır.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Şapka [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgül [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Dikey çizgi [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Noktalı virgül [;]</translation></message>
  <message><source>Space</source><translation>Boşluk</translation></message>
  <message><source>Tab</source><translation>Sekme</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Yatay doğruluk</translation></message>
  <message><source>column_image_id_0_based</source><translation>Görüntü kimliği (0 tabanlı)</translation></message>
  <message><source>column_image_id_1_based</source><translation>Görüntü kimliği (1 tabanlı)</translation></message>
  <message><source>column_image_name</source><translation>Görüntü adı</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Yunuslama</translation></message>
  <message><source>column_pitch_offset</source><translation>Yunuslama (ofset)</translation></message>
  <message><source>column_relative_height</source><translation>Göreli yükseklik</translation></message>
  <message><source>column_roll</source><translation>Yuvarlanma</translation></message>
  <message><source>column_roll_offset</source><translation>Yuvarlanma (ofset)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Sensör okuma süresi</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Düşey doğruluk</translation></message>
  <message><source>column_x_accuracy</source><translation>X doğruluğu</translation></message>
  <message><source>column_x_speed</source><translation>X hızı</translation></message>
  <message><source>column_y_accuracy</source><translation>Y doğruluğu</translation></message>
  <message><source>column_y_speed</source><translation>Y hızı</translation></message>
  <message><source>column_yaw</source><translation>Sapma</translation></message>
  <message><source>column_yaw_offset</source><translation>Sapma (ofset)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z doğruluğu</translation></message>
  <message><source>file_open_title</source><translation>Telemetri dosyasını seçin</translation></message>
  <message><source>metadata_from_file</source><translation>Harici dosyadan meta veriler</translation></message>
  <message><source>metadata_from_images</source><translation>Görüntülerden meta veriler</translation></message>
  <message><source>no_image_has_position</source><translation>%1 fotoğrafın hiçbirinin EXIF veya XMP etiketlerinde GPS konumu yok, bu yüzden onlardan içe aktarılacak bir şey yok: proje yerel koordinatlarda kalır. Konumları bir dosyadan içe aktarmak için dosyayı kaynağın yanındaki düğmeyle seçin.</translation></message>
  <message><source>reimport</source><translation>Yeniden içe aktar</translation></message>
  <message><source>skip</source><translation>Atla</translation></message>
  <message><source>telemetery_import_status</source><translation>Telemetri içe aktarma durumu</translation></message>
  <message><source>telemetry_loading</source><translation>Telemetri yükleniyor</translation></message>
  <message><source>title</source><translation>Telemetri içe aktarıcı</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>current_crs</source><translation>Geçerli: %1</translation></message>
  <message><source>local_cs</source><translation>Yerel koordinat sistemi (yok)</translation></message>
  <message><source>no_reprojection_note</source><translation>Yalnızca projenin koordinat sistemi değişir: hiçbir veri taşınmaz.</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>title</source><translation>Proje koordinat sistemi</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>X-ışını</translation></message>
  <message><source>object_name</source><translation>Nesne adı:</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutu:</translation></message>
  <message><source>point_cloud_classes</source><translation>Nokta sınıfları:</translation></message>
  <message><source>target_resolution</source><translation>Hedef çözünürlük:</translation></message>
  <message><source>color_transparency</source><translation>Renk saydamlığı:</translation></message>
  <message><source>transparent_background</source><translation>Saydam arka plan:</translation></message>
  <message><source>generate</source><translation>Oluştur</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Modeli hizala</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>help_text</source><translation>Modeli hizalamaya üst, ön veya sağ görünüme tıklayarak başlayın.</translation></message>
  <message><source>view</source><translation>Görünüm:</translation></message>
  <message><source>angle</source><translation>Açı:</translation></message>
  <message><source>view_top</source><translation>Üst</translation></message>
  <message><source>view_front</source><translation>Ön</translation></message>
  <message><source>view_right</source><translation>Sağ</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Plan/kesit hesapla</translation></message>
  <message><source>title_layout</source><translation>Plan hesapla</translation></message>
  <message><source>title_section</source><translation>Kesit hesapla</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>help_text</source><translation>Yeni plan hesaplamaya ön veya sağ görünüme tıklayarak başlayın.&lt;br&gt;Yeni kesit hesaplamaya üst görünüme tıklayarak başlayın.</translation></message>
  <message><source>object_name</source><translation>Nesne adı:</translation></message>
  <message><source>x_min</source><translation>X en az:</translation></message>
  <message><source>x_max</source><translation>X en çok:</translation></message>
  <message><source>y_min</source><translation>Y en az:</translation></message>
  <message><source>y_max</source><translation>Y en çok:</translation></message>
  <message><source>z_min</source><translation>Z en az:</translation></message>
  <message><source>z_max</source><translation>Z en çok:</translation></message>
  <message><source>snapping_plane_height</source><translation>Yakalama düzlemi yüksekliği:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Sol öteleme:</translation></message>
  <message><source>right_offset</source><translation>Sağ öteleme:</translation></message>
  <message><source>create_as_new</source><translation>Yeni oluştur:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Özellikler</translation></message>
  <message><source>object_name</source><translation>Nesne adı</translation></message>
  <message><source>calculation_parameters</source><translation>Hesaplama parametreleri</translation></message>
  <message><source>view_parameters</source><translation>Görünüm parametreleri</translation></message>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>transparent_background_yes</source><translation>Evet</translation></message>
  <message><source>transparent_background_no</source><translation>Hayır</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Bulut normallerini hesaplama</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>title</source><translation>Taşı</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Renk:</translation></message>
  <message><source>live_preview</source><translation>Canlı önizleme</translation></message>
  <message><source>title</source><translation>Renge göre seç</translation></message>
  <message><source>tolerance</source><translation>Tolerans:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD katmanı</translation></message>
  <message><source>cad_lines</source><translation>CAD çizgisi alanında nokta üretimi</translation></message>
  <message><source>cad_no_lines</source><translation>Seçili CAD katmanlarında kapalı çizgi bulunamadı</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>from_cad</source><translation>CAD&apos;den</translation></message>
  <message><source>from_selection</source><translation>Geçerli seçimden</translation></message>
  <message><source>grid_cell_size</source><translation>Izgara nokta aralığı:</translation></message>
  <message><source>interpolate_radius</source><translation>Enterpolasyon yarıçapı:</translation></message>
  <message><source>layer_selection_notice</source><translation>Seçili katmanlardaki kapalı çizgiler nokta üretim alanı olarak kullanılacak.</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutu:</translation></message>
  <message><source>point_cloud_classes</source><translation>Nokta sınıfları:</translation></message>
  <message><source>select</source><translation>Seç</translation></message>
  <message><source>select_lowest</source><translation>En alçağa yakala:</translation></message>
  <message><source>select_option</source><translation>Bir seçenek seçin:</translation></message>
  <message><source>title</source><translation>CAD nokta ızgarası üretici</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>code</source><translation>Kod:</translation></message>
  <message><source>name</source><translation>Ad:</translation></message>
  <message><source>new_point_class</source><translation>Yeni sınıf oluştur</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>title</source><translation>Nokta sınıfı</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>new_number_points</source><translation>Yeni nokta sayısı:</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutu:</translation></message>
  <message><source>point_cloud_classes</source><translation>Nokta sınıfları:</translation></message>
  <message><source>reduce</source><translation>Azalt</translation></message>
  <message><source>title</source><translation>Nokta bulutu noktalarını azalt</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Daire</translation></message>
  <message><source>circle_parameter</source><translation>Çap:</translation></message>
  <message><source>control</source><translation>Denetim</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Genel parametre:</translation></message>
  <message><source>general_type</source><translation>Genel hedef türü:</translation></message>
  <message><source>import</source><translation>İçe aktar</translation></message>
  <message><source>import_gcp_data</source><translation>GCP verilerini içe aktar</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP görüntü konumları içe aktarılıyor</translation></message>
  <message><source>import_label</source><translation>GCP görüntü konumlarını içe aktarın ve GCP&apos;lerin görüntülerde elle bulunmasını atlayın. Bu adım isteğe bağlıdır.</translation></message>
  <message><source>no_value</source><translation>değer yok</translation></message>
  <message><source>other</source><translation>Elle</translation></message>
  <message><source>parameter</source><translation>Parametre</translation></message>
  <message><source>square</source><translation>Dama tahtası</translation></message>
  <message><source>square_parameter</source><translation>Boyut:</translation></message>
  <message><source>type</source><translation>Hedef türü</translation></message>
  <message><source>replace_gcps_title</source><translation>Yer kontrol noktalarını değiştir</translation></message>
  <message><source>replace_gcps_text</source><translation>Bu noktalar dosyada yok ve işaretleriyle birlikte kaldırılacak (işaret: %2): %1. Aynı adlı noktalar işaretlerini, rollerini ve hedeflerini korur.</translation></message>
  <message><source>replace_gcps</source><translation>Değiştir</translation></message>
  <message><source>keep_gcps</source><translation>Noktaları olduğu gibi bırak</translation></message>
  <message><source>accuracy</source><translation>Doğruluk</translation></message>
  <message><source>accuracy_from_fit</source><translation>Uydurmadan</translation></message>
  <message><source>accuracy_tip</source><translation>Ölçülen konumun ne kadar sapabileceği, karesel ortalama olarak. "Uydurmadan", tüm noktaların birbirine ne kadar iyi uyduğundan çıkarır.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>%1 dosyasından hiçbir GCP görüntü konumu okunamadı. İşaretler olduğu gibi kalır.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP görüntü konumları içe aktarılıyor</translation></message>
  <message><source>select_gcp_file</source><translation>GCP dosyasını seçin</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>finalizing</source><translation>Yöneltme tamamlanıyor ...</translation></message>
  <message><source>finish</source><translation>Bitir</translation></message>
  <message><source>next</source><translation>İleri</translation></message>
  <message><source>orientation</source><translation>Yöneltme</translation></message>
  <message><source>unsaved_marks_title</source><translation>Coğrafi referanslamadan çık</translation></message>
  <message><source>unsaved_marks_text</source><translation>Yer kontrol noktaları veya işaretleri değişti. Coğrafi referanslamadan projede tutulsun mu, yoksa atılsın mı?</translation></message>
  <message><source>keep_marks</source><translation>Tut</translation></message>
  <message><source>discard_marks</source><translation>At</translation></message>
  <message><source>go_on</source><translation>Coğrafi referanslamaya devam et</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Tüm işaretleri temizle</translation></message>
  <message><source>clear_mark</source><translation>İşareti temizle</translation></message>
  <message><source>clear_unknown_marks</source><translation>Bilinmeyen işaretleri temizle</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Bilinmeyen işaretleri onayla</translation></message>
  <message><source>detect_targets</source><translation>GCP hedeflerini algıla</translation></message>
  <message><source>detecting_targets</source><translation>Hedefler algılanıyor</translation></message>
  <message><source>estimated_errors</source><translation>Tahmini GCP hataları:</translation></message>
  <message><source>identifying_targets</source><translation>Hedef kimliği belirleniyor</translation></message>
  <message><source>locate_gcps</source><translation>GCP&apos;leri bul</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Seçili GCP:</translation></message>
  <message><source>next_image</source><translation>Sonraki görüntü</translation></message>
  <message><source>previous_image</source><translation>Önceki görüntü</translation></message>
  <message><source>mark_place_taken</source><translation>Bu fotoğrafta orada zaten %1 işaretli, bu yüzden %2 oraya işaretlenmedi.</translation></message>
  <message><source>mark_photograph_off</source><translation>Bu fotoğraf devre dışı, bu yüzden %1 ona işaretlenmedi: işaretleri hiçbir yerde sayılmaz.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Bu fotoğraf yöneltilmemiş, bu yüzden %1 ona işaretlenmedi: işaretleri hiçbir yerde sayılmaz.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Devam etmek için aynı doğru üzerinde olmayan en az üç yer kontrol noktasını, her birini iki fotoğrafta işaretleyin.</translation></message>
  <message><source>needs_second_photograph</source><translation>İkinci bir fotoğraf gerekir</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Yalnızca %1 içinde işaretli: bir noktanın kullanılması için iki fotoğrafta işaret gerekir</translation></message>
  <message><source>marks_disagree</source><translation>İşaretleri uyuşmuyor</translation></message>
  <message><source>marks_disagree_tip</source><translation>İşaretleri tek bir noktada buluşmuyor: her birinin bu noktanın hedefi üzerinde olduğunu denetleyin</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Dengeleme tamamlanmadı. Proje olduğu gibi kalır.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Dengeleme kamera modellerini çok değiştirdi. Yer kontrol noktalarını ve işaretlerini kontrol edin.</translation></message>
  <message><source>estimated_error</source><translation>Tahmini hata:</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>orientation_summary</source><translation>Yöneltme özeti</translation></message>
  <message><source>progress_title</source><translation>Yöneltme</translation></message>
  <message><source>total</source><translation>Toplam</translation></message>
  <message><source>residual_sign</source><translation>Her hata, noktanın ölçülen konumu eksi fotoğrafların ölçtüğü konumdur.</translation></message>
  <message><source>rms_gcps</source><translation>Yer kontrol noktalarının RMS değeri (%1): planda %2, yükseklikte %3, toplamda %4</translation></message>
  <message><source>rms_validation</source><translation>Denetim noktalarının RMS değeri (%1): planda %2, yükseklikte %3, toplamda %4</translation></message>
  <message><source>accuracy</source><translation>Doğruluk</translation></message>
  <message><source>mark_point</source><translation>İşaretin noktası</translation></message>
  <message><source>mark_photograph</source><translation>Fotoğraf</translation></message>
  <message><source>mark_residual</source><translation>Dengelenmiş noktaya</translation></message>
  <message><source>mark_residual_tip</source><translation>Her işaretin, fotoğrafının noktayı dengelemenin yerleştirdiği gibi gösterdiği yerden ne kadar uzak olduğu, piksel olarak. Görüntüler sekmesi ise işareti ölçülen noktaya göre ölçer.</translation></message>
  <message><source>marked_once</source><translation>Yalnızca %1 içinde işaretli: bir noktanın kullanılması için iki fotoğrafta işaret gerekir</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Hedefler algılanıyor</translation></message>
  <message><source>detection_overview</source><translation>Algılama özeti</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>export_failed</source><translation>GCP görüntü konumları %1 dosyasına yazılamadı.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>GCP görüntü konumları dışa aktarılıyor</translation></message>
  <message><source>export_label</source><translation>GCP görüntü konumlarını dışa aktarın. Böylece yöneltmeyi yeniden çalıştırmanız gerekirse GCP noktalarını görüntülerde bulma adımını atlayabilirsiniz. Bu adım isteğe bağlıdır.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Etkinleştir</translation></message>
  <message><source>set_unactive_button</source><translation>Devre dışı bırak</translation></message>
  <message><source>zoom</source><translation>Yakınlaştır</translation></message>
  <message><source>detection_not_done</source><translation>Hedef araması sonuna kadar sürmedi: geri gidip bu sayfaya yeniden gelin.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Devam etmek için aynı doğru üzerinde olmayan en az üç yer kontrol noktasının her birinin iki fotoğrafta etkin işareti olmalı.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>%1 dosyasından hiçbir GCP görüntü konumu okunamadı. İşaretler olduğu gibi kalır.</translation></message>
  <message><source>import</source><translation>İçe aktar</translation></message>
  <message><source>reimport</source><translation>Yeniden içe aktar</translation></message>
  <message><source>title</source><translation>Hedef türünü seçin</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Yöneltme</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Yöneltme kamera modellerini çok değiştirdi. Telemetriyi kontrol edin.</translation></message>
  <message><source>estimated_error</source><translation>Tahmini hata:</translation></message>
  <message><source>label</source><translation>Tablo, GPS verilerine dayalı tahmini kamera konumlarının hatalarını içerir.</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>orientation</source><translation>Yöneltme</translation></message>
  <message><source>performing_orientation</source><translation>Yöneltme yapılıyor</translation></message>
  <message><source>title</source><translation>Yöneltme özeti</translation></message>
  <message><source>total</source><translation>Toplam</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>contour_lines</source><translation>Eş yükselti eğrileri</translation></message>
  <message><source>empty_region</source><translation>Bölge boş ya da piksel boyutu için çok büyük.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 piksel (%3 megapiksel)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Görüntü %1 olurdu, ancak bir JPEG dosyası kenar başına en çok %2 piksel tutar. Daha büyük bir piksel boyutu, daha küçük bir bölge veya TIFF seçin.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Görüntü %1 olur ve %2 bellek gerektirirdi, ancak %3 kullanılabilir. Daha büyük bir piksel boyutu veya daha küçük bir bölge seçin.</translation></message>
  <message><source>image_large</source><translation>Görüntü %1 olacak: kullanılabilir %3 bellekten %2 ve boş alanı %5 olan diskte en çok %4 gerektirir. Dışa aktarılsın mı?</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>export_image_title</source><translation>Ortofotoyu görüntü olarak dışa aktar</translation></message>
  <message><source>export_pdf_title</source><translation>Ortofotoyu PDF olarak dışa aktar</translation></message>
  <message><source>exporting</source><translation>Ortofoto dışa aktarılıyor</translation></message>
  <message><source>file</source><translation>Dosya:</translation></message>
  <message><source>landscape</source><translation>Yatay</translation></message>
  <message><source>nothing_to_export</source><translation>Önce bir dosya ve bir bölge seçin.</translation></message>
  <message><source>orientation</source><translation>Yönlendirme:</translation></message>
  <message><source>overlays</source><translation>Ortofotonun üzerine çiz</translation></message>
  <message><source>paper_size</source><translation>Kağıt boyutu:</translation></message>
  <message><source>pdf_filter</source><translation>PDF biçimi (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Piksel boyutu:</translation></message>
  <message><source>portrait</source><translation>Dikey</translation></message>
  <message><source>profiles</source><translation>Profiller</translation></message>
  <message><source>scale</source><translation>Ölçek:</translation></message>
  <message><source>unsupported_format</source><translation>JPEG, TIFF veya PNG olarak dışa aktarın.</translation></message>
  <message><source>unsupported_format_title</source><translation>Ortofoto dışa aktarma - Desteklenmeyen biçim</translation></message>
  <message><source>volumes</source><translation>Hacimler</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Fark: </translation></message>
  <message><source>dof_cut</source><translation>Ortofotoyu kırp</translation></message>
  <message><source>max_coordinate</source><translation>En büyük koordinat: </translation></message>
  <message><source>min_coordinate</source><translation>En küçük koordinat: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>dof_cut</source><translation>Ortofotoyu kırp</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>finish</source><translation>Bitir</translation></message>
  <message><source>next</source><translation>İleri</translation></message>
  <message><source>region_of_interest</source><translation>İlgi alanını ayarla</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Harmanlama boyutu:</translation></message>
  <message><source>failure_message</source><translation>Bir veya daha fazla ortofoto istenen çözünürlükte kırpılamıyor. Lütfen daha küçük bir alan veya daha düşük çözünürlük seçip yeniden deneyin.</translation></message>
  <message><source>failure_title</source><translation>Ortofoto(lar) hazırlanırken hata</translation></message>
  <message><source>merge_selection</source><translation>Seçimi birleştir</translation></message>
  <message><source>merging</source><translation>Ortofotolar birleştiriliyor</translation></message>
  <message><source>orthophoto_merge</source><translation>Ortofoto birleştir</translation></message>
  <message><source>paste_selected_dof</source><translation>Seçili ortofotoyu yapıştır</translation></message>
  <message><source>preparing</source><translation>Hazırlanıyor...</translation></message>
  <message><source>select_merge_area</source><translation>Birleştirme alanını seçin</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>finish</source><translation>Bitir</translation></message>
  <message><source>merge_wizard</source><translation>Birleştirme sihirbazı</translation></message>
  <message><source>next</source><translation>İleri</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>definition_line</source><translation>Tanım çizgisi</translation></message>
  <message><source>depth_size</source><translation>Derinlik:</translation></message>
  <message><source>desired_resolution</source><translation>İstenen çözünürlük:</translation></message>
  <message><source>dof_size</source><translation>Ortofoto boyutu:</translation></message>
  <message><source>error_no_box</source><translation>Hata: Ortofoto hesaplanamıyor. Ortofoto düzlemi tanımlanmamış.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Hata: Ortofoto hesaplanamıyor. Lütfen ağ veya nokta bulutu hesaplayıp yeniden deneyin.</translation></message>
  <message><source>error_no_texture</source><translation>Hata: Ortofoto hesaplanamıyor. Ağın dokusu yok.</translation></message>
  <message><source>flip_box</source><translation>Kutuyu çevir</translation></message>
  <message><source>height_size</source><translation>Yükseklik:</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>orthoplane_calculation</source><translation>Sayısal ortofoto hesaplama (özel düzlem)</translation></message>
  <message><source>pitch_rotation</source><translation>Yunuslama:</translation></message>
  <message><source>position</source><translation>Konum</translation></message>
  <message><source>roll_rotation</source><translation>Yuvarlanma:</translation></message>
  <message><source>rotation</source><translation>Dönüklük</translation></message>
  <message><source>size</source><translation>Boyut</translation></message>
  <message><source>source</source><translation>Kaynak:</translation></message>
  <message><source>width_size</source><translation>Genişlik:</translation></message>
  <message><source>yaw_rotation</source><translation>Sapma:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Yaklaşık parça uzunluğu:</translation></message>
  <message><source>cad_lines</source><translation>CAD çizgisi profil hesaplama</translation></message>
  <message><source>cad_no_lines</source><translation>Seçili CAD katmanlarında çizgi bulunamadı</translation></message>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Enkesitleri hesapla:</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>consider_points_within</source><translation>Şu uzaklıktaki noktaları dikkate al:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Enkesitler arası uzaklık:</translation></message>
  <message><source>from_cad</source><translation>CAD&apos;den</translation></message>
  <message><source>layer_selection_notice</source><translation>Profil hesaplamada seçili katmanlardaki çizgiler kullanılacak.</translation></message>
  <message><source>length_transverse_profile</source><translation>Her iki yanda enkesit uzunluğu:</translation></message>
  <message><source>profile_calculation</source><translation>Profil hesaplama</translation></message>
  <message><source>profile_definition_line</source><translation>Profil tanım çizgisini seçin</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>CAD çizgisi hacim hesaplama</translation></message>
  <message><source>cad_no_lines</source><translation>Seçili CAD katmanlarında kapalı çizgi bulunamadı</translation></message>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>first_surface</source><translation>İlk yüzey:</translation></message>
  <message><source>from_cad</source><translation>CAD&apos;den</translation></message>
  <message><source>from_selection</source><translation>Geçerli seçimden</translation></message>
  <message><source>interpolate_surface</source><translation>Yüzey enterpolasyonu yap</translation></message>
  <message><source>layer_selection_notice</source><translation>Seçili katmanlardaki kapalı çizgiler hacim hesaplamada ağ seçimi olarak kullanılacak.</translation></message>
  <message><source>no_interpolation</source><translation>Tam 3B ağ için enterpolasyon kullanılamaz. Lütfen her iki yüzeyi de seçin.</translation></message>
  <message><source>nothing_selected</source><translation>3B görünümde %1 üzerinde hiçbir şey seçili değil: hacmin bölgesini orada seçin ya da CAD'den ile kapalı CAD çizgilerinden alın.</translation></message>
  <message><source>nothing_selected_title</source><translation>Hiçbir şey seçilmedi</translation></message>
  <message><source>second_surface</source><translation>Son yüzey:</translation></message>
  <message><source>select_option</source><translation>Bir seçenek seçin:</translation></message>
  <message><source>surfaces_same</source><translation>Seçili yüzeyler aynı, lütfen farklı yüzeyler seçin</translation></message>
  <message><source>title</source><translation>Hacim hesaplama</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Tüm hacimler</translation></message>
  <message><source>area2d</source><translation>2B alan:</translation></message>
  <message><source>area3d</source><translation>3B alan:</translation></message>
  <message><source>cut</source><translation>Yarma:</translation></message>
  <message><source>fill</source><translation>Dolgu:</translation></message>
  <message><source>name</source><translation>Ad:</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>selected</source><translation>Seçili hacim</translation></message>
  <message><source>total</source><translation>Toplam:</translation></message>
  <message><source>volume_results</source><translation>Hacim sonuçları</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD katmanı</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>detect</source><translation>Algıla</translation></message>
  <message><source>threshold</source><translation>Eşik</translation></message>
  <message><source>title</source><translation>Otomatik çizgi algılama</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>classification</source><translation>Sınıflandırma</translation></message>
  <message><source>default</source><translation>Varsayılan</translation></message>
  <message><source>finish</source><translation>Bitir</translation></message>
  <message><source>next</source><translation>İleri</translation></message>
  <message><source>recalculate</source><translation>Yeniden hesapla</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Düzenli ızgara ağı hücre boyutu:</translation></message>
  <message><source>normal_angle</source><translation>Arazi eğimi:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Lazer taramadan nokta bulutu (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Arazi yükseltisi:</translation></message>
  <message><source>select_classify_cloud</source><translation>Nokta bulutu sınıflandırma</translation></message>
  <message><source>select_cloud</source><translation>Nokta bulutunu seçin:</translation></message>
  <message><source>smoothing_factor</source><translation>Yumuşatma katsayısı:</translation></message>
  <message><source>smoothing_max_distance</source><translation>En fazla yumuşatma uzaklığı:</translation></message>
  <message><source>terrain_distance</source><translation>En az yükseklik:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Sınıflandırmanın ilk adımı için veriler hazırlanıyor</translation></message>
  <message><source>select_classify_cloud</source><translation>Sınıflandırma adımı 1</translation></message>
  <message><source>step1_subtitle</source><translation>Nokta bulutunun tüm bölümlerinde en büyük arazi bölgelerinden bazılarını seçin. Sonuçtan memnunsanız bitirebilirsiniz.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Sınıflandırmanın ikinci adımı için veriler hazırlanıyor</translation></message>
  <message><source>select_classify_cloud</source><translation>Sınıflandırma adımı 2</translation></message>
  <message><source>step2_subtitle</source><translation>Arazinin eksik bölümlerini seçebilir veya hatalı sınıflandırmaların seçimini kaldırıp yeniden hesaplayabilirsiniz. Sonuçtan memnunsanız bitirebilirsiniz.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>project</source><translation>İzdüşür</translation></message>
  <message><source>project_to</source><translation>Şuna izdüşür:</translation></message>
  <message><source>project_to_highest</source><translation>En yüksek nokta</translation></message>
  <message><source>project_to_lowest</source><translation>En alçak nokta</translation></message>
  <message><source>title</source><translation>CAD öğelerini ağa izdüşür</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>%1 adresindeki bulut hizmetinde oturum açın.</translation></message>
  <message><source>login_title</source><translation>Oturum aç</translation></message>
  <message><source>password</source><translation>Parola:</translation></message>
  <message><source>project_id</source><translation>Bulut projesi:</translation></message>
  <message><source>target_text</source><translation>%1 proje dosyası bulut hizmetinin bu projesine yüklenir.</translation></message>
  <message><source>target_title</source><translation>Hedef</translation></message>
  <message><source>title</source><translation>Buluta yükle</translation></message>
  <message><source>upload</source><translation>Yükle</translation></message>
  <message><source>upload_name</source><translation>Yükleme adı:</translation></message>
  <message><source>user</source><translation>Kullanıcı:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Gözat:</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>create</source><translation>Oluştur</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Girdi verileri</translation></message>
  <message><source>none</source><translation>yok</translation></message>
  <message><source>note</source><translation>NOT: Ölçüm raporu oluşturmak için proje adı, çıktı klasörü ve en az bir hacim veya profil gereklidir.</translation></message>
  <message><source>output_dir</source><translation>Çıktı klasörü:</translation></message>
  <message><source>output_params</source><translation>Çıktı parametreleri</translation></message>
  <message><source>profiles</source><translation>Profiller:</translation></message>
  <message><source>project_name</source><translation>Proje adı:</translation></message>
  <message><source>select_dir</source><translation>Çıktı klasörünü seçin</translation></message>
  <message><source>title</source><translation>Ölçüm raporu seçenekleri</translation></message>
  <message><source>volumes</source><translation>Hacimler:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>create</source><translation>Oluştur</translation></message>
  <message><source>input_data</source><translation>Girdi verileri</translation></message>
  <message><source>input_data_dsm</source><translation>Düzenli ızgara ağı:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Nokta bulutu:</translation></message>
  <message><source>note</source><translation>NOT: Genel rapor oluşturmak için proje adı, çıktı klasörü, yöneltilmiş görüntü seti ve en az bir nokta bulutu, düzenli ızgara ağı ve ortofoto gereklidir.</translation></message>
  <message><source>output_dir</source><translation>Çıktı klasörü:</translation></message>
  <message><source>output_params</source><translation>Çıktı parametreleri</translation></message>
  <message><source>project_name</source><translation>Proje adı:</translation></message>
  <message><source>select_dir</source><translation>Çıktı klasörünü seçin</translation></message>
  <message><source>title</source><translation>Rapor seçenekleri</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kameralar</translation></message>
  <message><source>file_open_fail</source><translation>Dosya açılamadı</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Kare çözünürlüğü uyuşmazlığı hatası</translation></message>
  <message><source>initialization_fail</source><translation>Başlatma başarısız</translation></message>
  <message><source>path_list_name</source><translation>Rotalar</translation></message>
  <message><source>video_duration</source><translation>Süre</translation></message>
  <message><source>video_run</source><translation>Çalıştır</translation></message>
  <message><source>video_run_completed</source><translation>Tamamlandı</translation></message>
  <message><source>video_run_preview</source><translation>Önizleme</translation></message>
  <message><source>video_run_previewing</source><translation>Önizleniyor</translation></message>
  <message><source>video_run_record</source><translation>Kaydet</translation></message>
  <message><source>video_run_recording</source><translation>Kaydediliyor</translation></message>
  <message><source>video_run_stop</source><translation>Durdur</translation></message>
  <message><source>video_run_stopped</source><translation>Durduruldu</translation></message>
  <message><source>window_title</source><translation>Video kaydedici</translation></message>
  <message><source>write_fail</source><translation>Video yazılamadı</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Ekle</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Değiştir</translation></message>
  <message><source>camera_list_remove</source><translation>Kaldır</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Yeni rota</translation></message>
  <message><source>path_create</source><translation>Oluştur</translation></message>
  <message><source>path_create_tooltip</source><translation>Yeni rota oluştur</translation></message>
  <message><source>path_delete_msg</source><translation>Rotayı silmek istiyor musunuz</translation></message>
  <message><source>path_delete_title</source><translation>Rotayı sil</translation></message>
  <message><source>path_delete_tooltip</source><translation>Rotayı sil</translation></message>
  <message><source>path_edit_tooltip</source><translation>Rotayı seç ve düzenle</translation></message>
  <message><source>path_export_tooltip</source><translation>Rotayı dosyaya aktar</translation></message>
  <message><source>path_import</source><translation>İçe aktar</translation></message>
  <message><source>path_import_tooltip</source><translation>Rotayı dosyadan içe aktar</translation></message>
  <message><source>path_load</source><translation>Rota yükle</translation></message>
  <message><source>path_loading</source><translation>Rota yükleniyor</translation></message>
  <message><source>path_name_tooltip</source><translation>Adı değiştirmek için çift tıklayın</translation></message>
  <message><source>path_save</source><translation>Rotayı kaydet</translation></message>
  <message><source>path_saving</source><translation>Rota kaydediliyor</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bit hızı</translation></message>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>frame_rate</source><translation>Kare hızı</translation></message>
  <message><source>output_file</source><translation>Çıktı dosyası</translation></message>
  <message><source>save_to</source><translation>Videoyu şuraya kaydet</translation></message>
  <message><source>watermark</source><translation>Filigran</translation></message>
  <message><source>window_title</source><translation>Video dışa aktarma ayarları</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Görünümü oraya uçurmak için bir ana kare seçin; Değiştir onu geçerli görünümle değiştirir, Kaldır onu siler.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Rotalar projeyle birlikte kaydedilir ve kamera rotası dosyalarına aktarılıp bunlardan içe alınabilir.</translation></message>
  <message><source>advanced_options_title</source><translation>Gelişmiş seçenekler:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Rotalar sekmesinde bir rota oluşturun veya yeni bir rota başlatmak için burada Ekle&apos;ye basın.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>3B görünümü uçuşun ilk bakış noktasına getirin ve Ekle&apos;ye basın.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Sonraki her bakış noktasına geçip yeniden Ekle&apos;ye basın; en az iki ana kare gerekir.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Tüm uçuşun süresini saniye olarak ayarlayın.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Uçuşu görünümde gerçek zamanlı izlemek için Önizleme&apos;ye basın.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Kaydet&apos;e basın, video dosyasını, kare hızını ve bit hızını seçip onaylayın.</translation></message>
  <message><source>recording_instructions_title</source><translation>Kayıt talimatları:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>flight_height</source><translation>Uçuş yüksekliği:</translation></message>
  <message><source>mixed</source><translation>karışık</translation></message>
  <message><source>title</source><translation>Uçuş yüksekliğini ayarla</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>mixed</source><translation>Karışık</translation></message>
  <message><source>title</source><translation>Konum doğruluğunu güncelle</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimize edilen kamera parametreleri başlangıç değerlerinden önemli ölçüde farklı. Odak uzaklığı %1&apos;den fazla değişti.</translation></message>
  <message><source>title</source><translation>Kamera parametreleri aşırı optimize edildi</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetri ve yer kontrol verileri birbirine uymuyor gibi görünüyor. Lütfen tüm verilerin doğru içe aktarıldığını kontrol edin.</translation></message>
  <message><source>title</source><translation>Uyumsuz veriler</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetri</translation></message>
  <message><source>projection</source><translation>İzdüşüm</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>import</source><translation>İçe aktar</translation></message>
  <message><source>reimport</source><translation>Yeniden içe aktar</translation></message>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>manually_set_precision</source><translation>Doğruluğu elle ayarla</translation></message>
  <message><source>gps_to_camera_offset</source><translation>GPS/INS - kamera ofseti</translation></message>
  <message><source>flight_height</source><translation>Uçuş yüksekliği</translation></message>
  <message><source>header_image</source><translation>Görüntü</translation></message>
  <message><source>header_lat</source><translation>Enlem</translation></message>
  <message><source>header_lon</source><translation>Boylam</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Yükseklik</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Zemin üstü yükseklik</translation></message>
  <message><source>header_precision</source><translation>%1 doğruluğu</translation></message>
  <message><source>header_yaw</source><translation>Sapma</translation></message>
  <message><source>header_pitch</source><translation>Yunuslama</translation></message>
  <message><source>header_roll</source><translation>Yuvarlanma</translation></message>
  <message><source>header_speed</source><translation>%1 hızı</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Sensör okuma süresi</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Kamera ofsetini güncelle</translation></message>
  <message><source>forward</source><translation>İleri:</translation></message>
  <message><source>rightward</source><translation>Sağa:</translation></message>
  <message><source>downward</source><translation>Aşağı:</translation></message>
  <message><source>yaw_relative</source><translation>Göreli sapma:</translation></message>
  <message><source>pitch_relative</source><translation>Göreli yunuslama:</translation></message>
  <message><source>roll_relative</source><translation>Göreli yuvarlanma:</translation></message>
  <message><source>mixed</source><translation>karışık</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Videodan görüntüye dönüştürücü</translation></message>
  <message><source>input_file</source><translation>Girdi dosyası</translation></message>
  <message><source>output_folder</source><translation>Çıktı klasörü</translation></message>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>mode_selection</source><translation>Mod</translation></message>
  <message><source>smart</source><translation>Otomatik</translation></message>
  <message><source>n_frame</source><translation>Her N. kare</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetri</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N. kare:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Beklenen kare sayısı:</translation></message>
  <message><source>ok</source><translation>Tamam</translation></message>
  <message><source>close</source><translation>Kapat</translation></message>
  <message><source>load_video</source><translation>Video yükle</translation></message>
  <message><source>video_invalid</source><translation>Geçersiz video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Video yüklenemiyor. Video bozuk olabilir</translation></message>
  <message><source>select_dir</source><translation>Çıktı klasörünü seçin</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>generate_report</source><translation>Rapor oluştur:</translation></message>
  <message><source>match</source><translation>Eşleştir</translation></message>
  <message><source>matching_mode</source><translation>Mod:</translation></message>
  <message><source>mode_fast</source><translation>Hızlı</translation></message>
  <message><source>mode_normal</source><translation>Normal</translation></message>
  <message><source>mode_precise</source><translation>Hassas</translation></message>
  <message><source>reference_cloud</source><translation>Referans bulut:</translation></message>
  <message><source>register_error</source><translation>Bazı nokta bulutları çakıştırılamadı. Lütfen önce bunları elle çakıştırın, sonra otomatik çakıştırmayı yineleyin.</translation></message>
  <message><source>report_path</source><translation>Rapor yolu:</translation></message>
  <message><source>select_dir</source><translation>Klasör seçin</translation></message>
  <message><source>source_clouds</source><translation>Kaynak bulutlar:</translation></message>
  <message><source>title</source><translation>Otomatik çoklu görünüm çakıştırma</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>error</source><translation>Hata</translation></message>
  <message><source>export_points</source><translation>Noktaları dışa aktar</translation></message>
  <message><source>title</source><translation>Dönüşüm hesapla</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Gözat</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>error</source><translation>Hata</translation></message>
  <message><source>fixed_scale</source><translation>Ölçeği sabitle:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Z eksenini sabitle:</translation></message>
  <message><source>generate_report</source><translation>Rapor oluştur:</translation></message>
  <message><source>meshes</source><translation>Ağlar:</translation></message>
  <message><source>none</source><translation>Yok</translation></message>
  <message><source>point_clouds</source><translation>Nokta bulutu:</translation></message>
  <message><source>register</source><translation>Çakıştır</translation></message>
  <message><source>report_path</source><translation>Rapor yolu:</translation></message>
  <message><source>select_dir</source><translation>Klasör seçin</translation></message>
  <message><source>source_data</source><translation>Nesne seçin:</translation></message>
  <message><source>title</source><translation>Elle ikili çakıştırma</translation></message>
  <message><source>too_few_pairs</source><translation>Çakıştırma için her iki tarafta da aynı adlı en az %1 nokta gerekir; şu anda %2 tane var.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>Kimlik</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3B hata</translation></message>
  <message><source>id</source><translation>Kimlik</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Dönüşüm hesaplamasında seçili katmanlardaki noktalar kullanılacak.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD katmanı seçimi</translation></message>
  <message><source>dummy_text</source><translation>Yer tutucu</translation></message>
  <message><source>export_points</source><translation>Noktaları dışa aktar</translation></message>
  <message><source>from_points</source><translation>Kaynak noktalar</translation></message>
  <message><source>import_points_cad</source><translation>Noktaları CAD&apos;den içe aktar</translation></message>
  <message><source>import_points_file</source><translation>Noktaları dosyadan içe aktar</translation></message>
  <message><source>select</source><translation>Seç</translation></message>
  <message><source>to_points</source><translation>Hedef noktalar</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Seçilen tüm dosyalar tek bir biçimde olmalıdır. Farklı biçimlerdeki dosyaları ayrı ayrı yükleyin.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Birden çok biçim</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Dönüşümü projeye uygula</translation></message>
  <message><source>apply_to_project_description</source><translation>kamera konumları, seyrek nokta bulutu, CAD verileri, nokta bulutları ve tam 3B ağlar</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Referans "%1" yerinde kalır.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Yüzey modelleri, ortofotolar, eş yükselti eğrileri, hacimler, profiller ve X ışınları yerinde kalır.</translation></message>
  <message><source>calculate_parameters</source><translation>Parametreleri hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>center_of_transformation</source><translation>Dönüşüm merkezi:</translation></message>
  <message><source>confirm</source><translation>Onayla</translation></message>
  <message><source>factor</source><translation>Katsayı:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Nesne adı</translation></message>
  <message><source>offset</source><translation>Öteleme</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Dönüklük</translation></message>
  <message><source>scale</source><translation>Ölçek</translation></message>
  <message><source>transform_project</source><translation>Proje</translation></message>
  <message><source>transform_title</source><translation>Nesneyi dönüştür</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 bulut çakıştırıldı:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 eşleşme bulundu.</translation></message>
  <message><source>Automatic registration report</source><translation>Otomatik çakıştırma raporu</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>%1 bulutu %2 bulutuna ön çakıştırıldı.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Ortalama çakıştırma hatası %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Ortalama hedef çakıştırma hatası bileşenleri %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>Nokta kimliği, 3B hata, X hatası, Y hatası, Z hatası</translation></message>
  <message><source>Point list registration report</source><translation>Nokta listesi çakıştırma raporu</translation></message>
  <message><source>Project: %1</source><translation>Proje: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Okunabilir biçimde çakıştırma sırası:</translation></message>
  <message><source>Transformation matrices:</source><translation>Dönüşüm matrisleri:</translation></message>
  <message><source>report_error</source><translation>Çakıştırma raporu</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Dosyanın şu satırları kullanılmadı:</translation></message>
  <message><source>line_field_count</source><translation>satır %1: ";" ile ayrılmış beş alan değil (ad; fotoğraf; x; y; etkin): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>satır %1: %2 adlı yer kontrol noktası yok</translation></message>
  <message><source>line_unknown_image</source><translation>satır %1: projede uzantılı ya da uzantısız %2 adlı fotoğraf yok (ya da yalnızca büyük-küçük harfle ayrılan birkaç tane var)</translation></message>
  <message><source>line_bad_number</source><translation>satır %1: bir piksel koordinatı sayı değil</translation></message>
  <message><source>more_lines</source><translation>ve %1 tane daha</translation></message>
  <message><source>line_close_to_other_mark</source><translation>satır %1: %6 içinde %2, %4 noktasına (satır %5) %3 px uzakta; biri ötekinin hedefinde olabilir</translation></message>
  <message><source>line_repeated</source><translation>satır %1: %2, %3 içinde yeniden işaretlenmiş; satır %4 yerine geçer</translation></message>
  <message><source>doubtful_lines</source><translation>Bu satırlar kullanıldı; denetleyin:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Yüzey yeniden yapılandırma</translation></message>
  <message><source>calculate</source><translation>Hesapla</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>scene_min</source><translation>Sahne en küçük:</translation></message>
  <message><source>scene_max</source><translation>Sahne en büyük:</translation></message>
  <message><source>scene_range_note</source><translation>Not: Sahne aralığı bir sınırlayıcı kutu tanımlanarak ayarlanabilir.</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrelenmiş derinlik haritaları (oluşturma):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Vokselleri oluşturmak için ham derinlik haritaları yerine filtrelenmiş olanları kullan.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrelenmiş derinlik haritaları (oylama):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Voksel verisine oy vermek için ham derinlik haritaları yerine filtrelenmiş olanları kullan.</translation></message>
  <message><source>iterations</source><translation>Yineleme sayısı:</translation></message>
  <message><source>iterations_tip</source><translation>Optimizasyon yineleme sayısı. Daha fazla yineleme doğruluğu artırır ancak hesaplama süresini uzatır.</translation></message>
  <message><source>regularization</source><translation>Düzenlileştirme:</translation></message>
  <message><source>regularization_tip</source><translation>Veriye bağlılık ile düzgünlük arasında denge kuran düzenlileştirme parametresi. Yüksek değerler girdi verisine daha sıkı uyar, düşük değerler daha düzgün yüzeyler verir.</translation></message>
  <message><source>tv_relaxation</source><translation>TV gevşetme:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Gevşetme parametresi: denklemler arasındaki bağlaşımı belirleyen sayısal büyüklük; düşük olmalıdır.</translation></message>
  <message><source>tgv_theta</source><translation>TGV teta:</translation></message>
  <message><source>tgv_theta_tip</source><translation>TGV teta parametresi.</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV alfa 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>TGV alfa 1 parametresi (birinci derece TGV ağırlığı).</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV alfa 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>TGV alfa 0 parametresi (ikinci derece TGV ağırlığı).</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV toleransı:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerans: optimizasyonun sürmesi için enerji fonksiyonelindeki en küçük değişim. Düşük değerler daha fazla yineleme gerektirir ancak daha iyi bir çözüme yakınsayabilir.</translation></message>
  <message><source>level_offset</source><translation>Düzey kaydırma:</translation></message>
  <message><source>level_offset_tip</source><translation>Düzey kaydırma: pozitif değerler vokselleri büyütür, negatif değerler küçültür. 0, derinlik haritalarından gelen varsayılan düzeydir.</translation></message>
  <message><source>empty_space_weight</source><translation>Boş alan ağırlığı:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Gerçek yüzeyin arkasındaki hatalı derinlik değerlerinin etkisini azaltan ağırlık katsayısı.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Bellekte en fazla voksel:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Bellekte tutulabilecek en fazla voksel sayısı (milyon olarak). Aşılırsa algoritma diski kullanır. 0, kullanılabilir belleğe göre otomatik belirlenir demektir.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Voksel başına en az örnek:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Belirtilen sayıdan az örnek içeren vokselleri kaldırır. Bazı vokseller gürültülü veriden doğabilir; bu değeri artırmak onları azaltır ve hesaplamayı hızlandırır.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Voksel başına en az oy:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>En az bu kadar oyu olmayan voksellerin oylarını kaldırır. 1 her zaman tüm oyları korur.</translation></message>
  <message><source>balancing_mode</source><translation>Dengeleme kipi:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Sekizli ağacın nasıl dengeleneceğini belirler. Dengeleme, komşu voksellerin düzey farkının en fazla 1 olmasını sağlar. Bu kip hangi voksellerin "komşu" sayılacağını belirler.</translation></message>
  <message><source>use_gpu</source><translation>GPU kullan:</translation></message>
  <message><source>use_gpu_tip</source><translation>Hesaplamayı grafik kartında yap. CUDA destekli bir grafik kartı gerekir.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Ağ çıkarma yöntemi:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>İkili konturlama: daha az üçgen, düzgün parça sınırları, ancak enterpolasyonlu&#10;Birincil konturlama: daha az üçgen&#10;Yürüyen dörtyüzlüler: çok sayıda üçgen</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Daha kaba CTF düzeyi sayısı:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Kabadan inceye (CTF) hesaplamada ağacın en üst düzeyinden daha kaba kaç düzeyin hesaplanacağı. -1 tümünü, 0 yalnızca son düzeyi hesaplar.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Yüzeye yakın genişlik katsayısı:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Bu değer × derinlik haritası piksel yarıçapı = yüzeye yakın aralık: her derinlik haritası pikseli için, yüzeyin önünde +1 ile 0 arası değerlerin oylandığı aralığın 3B uzaydaki uzunluğu.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Örtülme genişlik katsayısı:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Bu değer × yüzeye yakın aralık = her derinlik haritası pikseli için, yüzeyin arkasındaki oylama aralığının (0 ile -1 arası oylar ve ardından gelen -1 oyları) 3B uzaydaki uzunluğu.</translation></message>
  <message><source>unvoted_to_full</source><translation>Oysuz vokselleri dolu say:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Birleştirmeden sonra derinlik haritalarından oy almamış voksellere dolu alan için bir oy eklenip eklenmeyeceği.</translation></message>
  <message><source>use_tgv</source><translation>TGV kullan:</translation></message>
  <message><source>use_tgv_tip</source><translation>TV yerine TGV optimizasyonunun kullanılıp kullanılmayacağı.</translation></message>
  <message><source>use_mipmaps</source><translation>Mipmap kullan:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Derinlik haritalarının mipmap'lerinin oluşturulup örneklemede kullanılıp kullanılmayacağı.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Ağ basitleştirme katsayısı:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Ağdaki üçgen sayısının kaç kat azaltılacağı. 1, basitleştirilmemiş özgün ağı verir. Basitleştirilmemiş ağ her zaman diskte kalır.</translation></message>
  <message><source>cleanup_mesh</source><translation>Ağı temizle:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Ağı otomatik olarak temizle (aksi halde sağ tıklayarak temizlenebilir).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>CPU en yakın komşu örneklemesi:</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>En yakın komşu örneklemesi; yalnızca CPU'da ve MIPMAP OLMADAN çalışır.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>CPU çekirdek ağırlığı:</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Oy sayısını, derinlik haritasına izdüşürülen vokselin boyutuna göre ağırlıklandır (yalnızca CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Ağı renklendir:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Üçgenleri renklendir (bu, doku hesaplamak DEĞİLDİR).</translation></message>
  <message><source>balancing_face</source><translation>Yüz</translation></message>
  <message><source>balancing_edge</source><translation>Kenar</translation></message>
  <message><source>balancing_corner</source><translation>Köşe</translation></message>
  <message><source>primal_contouring</source><translation>Birincil konturlama</translation></message>
  <message><source>dual_contouring</source><translation>İkili konturlama</translation></message>
  <message><source>marching_tetrahedra</source><translation>Yürüyen dörtyüzlüler</translation></message>
  <message><source>millions_suffix</source><translation> milyon</translation></message>
</context>
</TS>
