<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Koordinat sistemi</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Bir hata oluştu</translation></message>
  <message><source>starting_app</source><translation>Tollvik başlatılıyor</translation></message>
  <message><source>epsg_database_invalid</source><translation>Programla gelen koordinat sistemleri veritabanı okunamıyor: programı yeniden kurun</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1, projenin diğer verilerinden %2 km uzakta, belki başka bir koordinat sisteminde. "%3" en çok nesneyi içeren kısmı gösterir; nesnenin menüsündeki "%4" %1 öğesini gösterir.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1, projenin diğer verilerinden %2 km uzakta, belki başka bir koordinat sisteminde. Ortofoto görünümü en çok ortofotoyu içeren kısmı gösterir; %1 öğesini görmek için diğerlerini gizleyin.</translation></message>
  <message><source>report_written</source><translation>Rapor şuraya yazıldı: %1</translation></message>
  <message><source>generate_report_tip</source><translation>Geçerli projenin PDF raporunu oluştur.</translation></message>
  <message><source>load_external_images_tip</source><translation>360 derece küresel görüntüler gibi harici görüntüleri yükle</translation></message>
  <message><source>show_images</source><translation>Fotoğraf</translation></message>
  <message><source>show_maps</source><translation>Harita</translation></message>
  <message><source>show_telemetry</source><translation>Telemetri</translation></message>
  <message><source>show_sparse_cloud</source><translation>Yöneltilmiş kameralar ve seyrek bulut</translation></message>
  <message><source>telemetry_select</source><translation>Görüntüleri seç</translation></message>
  <message><source>telemetry_deselect</source><translation>Görüntülerin seçimini kaldır</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Görüntü adlarını göster</translation></message>
  <message><source>sparse_cloud_select</source><translation>Kameraları seç</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Kameraların seçimini kaldır</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Nokta bulutuna dönüştür</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Kamera adlarını göster</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Telemetriyle coğrafi referansla</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Yönlendirilmiş fotoğrafların telemetri konumu yok, bu yüzden sahne yerel koordinatlarda kalıyor. Konumlarını Görüntüler &gt; Telemetri ile içe aktarın veya yer kontrol noktalarıyla coğrafi referanslayın.</translation></message>
  <message><source>georeferencing_menu</source><translation>Coğrafi referanslama</translation></message>
  <message><source>import_gcps</source><translation>Yer kontrol noktalarını içe aktar</translation></message>
  <message><source>orientate_with_gcp</source><translation>GCP&apos;lerle coğrafi referansla</translation></message>
  <message><source>about</source><translation>Hakkında</translation></message>
  <message><source>about_app</source><translation>%1 hakkında</translation></message>
  <message><source>about_version</source><translation>Sürüm</translation></message>
  <message><source>automatic_registration</source><translation>Otomatik çakıştırma...</translation></message>
  <message><source>axes</source><translation>Eksenler</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Profil hesapla...</translation></message>
  <message><source>calculate_xray</source><translation>X-ışını hesapla</translation></message>
  <message><source>command_line_not_opened</source><translation>Açılmadı: %1. Komut satırından yalnızca bir Tollvik projesi (*.qvx) açılır. Bir nokta bulutunu veya başka bir dosyayı projeye eklemek için pencereye sürükleyin ya da menülerden içe aktarın.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Bir nokta bulutunun üst, ön ve sağ X-ışını görünümlerini hesapla</translation></message>
  <message><source>check_for_updates</source><translation>Güncellemeleri denetle...</translation></message>
  <message><source>checking_for_update</source><translation>Güncellemeler denetleniyor ...</translation></message>
  <message><source>classify</source><translation>Sınıflandırma...</translation></message>
  <message><source>cloud_xray</source><translation>X-ışını...</translation></message>
  <message><source>contour_lines_tab</source><translation>Eş yükselti eğrileri</translation></message>
  <message><source>create_new_project_tip</source><translation>Yeni proje oluştur</translation></message>
  <message><source>exit</source><translation>Çıkış</translation></message>
  <message><source>export</source><translation>Dışa aktar</translation></message>
  <message><source>export_cameras</source><translation>Kamera parametrelerini dışa aktar</translation></message>
  <message><source>export_cameras_failed</source><translation>Kamera parametreleri %1 dosyasına yazılamadı.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 ne bir tablo (.csv, .dsv) ne de bir sahne dosyası (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Koordinat sistemini WKT olarak dışa aktar...</translation></message>
  <message><source>export_undistorted_images</source><translation>Bozulmasız görüntüleri dışa aktar</translation></message>
  <message><source>exporting_cameras</source><translation>Kamera parametreleri dışa aktarılıyor</translation></message>
  <message><source>exporting_geom</source><translation>Geometri verileri dışa aktarılıyor</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Bozulmasız görüntüler dışa aktarılıyor</translation></message>
  <message><source>files_not_loaded</source><translation>Yüklenmeyen, dışarıda bırakılan dosyalar: %2 dosyadan %1</translation></message>
  <message><source>generate_measurements_report</source><translation>Ölçüm raporu oluştur ...</translation></message>
  <message><source>generate_points</source><translation>CAD noktaları oluştur...</translation></message>
  <message><source>generate_report</source><translation>Rapor oluştur ...</translation></message>
  <message><source>generating_general_report</source><translation>Rapor oluşturuluyor</translation></message>
  <message><source>generating_measurements_report</source><translation>Ölçüm raporu oluşturuluyor</translation></message>
  <message><source>help</source><translation>Yardım</translation></message>
  <message><source>import</source><translation>İçe aktar</translation></message>
  <message><source>importing_geom</source><translation>Geometri verileri içe aktarılıyor</translation></message>
  <message><source>load_ardentis_project</source><translation>Tollvik projesi yükle</translation></message>
  <message><source>load_dof</source><translation>Ortofoto yükle</translation></message>
  <message><source>load_external_images</source><translation>Harici görüntüleri yükle</translation></message>
  <message><source>load_geometry_data</source><translation>CAD yükle</translation></message>
  <message><source>load_mesh</source><translation>Ağ yükle</translation></message>
  <message><source>load_point_cloud</source><translation>Nokta bulutu yükle</translation></message>
  <message><source>load_volume</source><translation>Hacim yükle</translation></message>
  <message><source>loading_ardentis_project</source><translation>Tollvik projesi yükleniyor</translation></message>
  <message><source>loading_dof</source><translation>Ortofoto dosyaları yükleniyor</translation></message>
  <message><source>loading_image_metadata</source><translation>Görüntülerden meta veriler yükleniyor</translation></message>
  <message><source>loading_images</source><translation>Görüntüler yükleniyor</translation></message>
  <message><source>loading_meshes</source><translation>Ağlar yükleniyor</translation></message>
  <message><source>loading_point_clouds</source><translation>Nokta bulutları yükleniyor</translation></message>
  <message><source>loading_volume</source><translation>Hacim yükleniyor</translation></message>
  <message><source>manual_registration</source><translation>Elle çakıştırma...</translation></message>
  <message><source>merge_point_clouds</source><translation>Gösterilen nokta bulutlarını birleştir</translation></message>
  <message><source>meshes_tab</source><translation>Ağlar</translation></message>
  <message><source>missing_images_select_folder</source><translation>Klasör seçin</translation></message>
  <message><source>new_project</source><translation>Yeni proje</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 veya üstü gereklidir. Lütfen grafik kartı sürücülerinizi güncelleyip uygulamayı yeniden başlatın.</translation></message>
  <message><source>no_version_update_message</source><translation>Tebrikler. En son sürüme sahipsiniz.</translation></message>
  <message><source>no_version_update_title</source><translation>Sürüm güncellemesi</translation></message>
  <message><source>online_tutorials</source><translation>Çevrimiçi eğitimler</translation></message>
  <message><source>open</source><translation>Aç</translation></message>
  <message><source>open_existing_file_tip</source><translation>Mevcut bir dosyayı aç</translation></message>
  <message><source>options</source><translation>Seçenekler</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofotolar</translation></message>
  <message><source>point_clouds_menu</source><translation>Nokta bulutları</translation></message>
  <message><source>point_clouds_tab</source><translation>Nokta bulutları</translation></message>
  <message><source>processing</source><translation>İşleme</translation></message>
  <message><source>profiles_tab</source><translation>Profiller</translation></message>
  <message><source>project</source><translation>Proje</translation></message>
  <message><source>project_crs</source><translation>Koordinat sistemi...</translation></message>
  <message><source>ready</source><translation>Hazır</translation></message>
  <message><source>recent_projects</source><translation>Son projeler</translation></message>
  <message><source>reduce_point_cloud</source><translation>Nokta bulutunu azalt...</translation></message>
  <message><source>save</source><translation>Kaydet</translation></message>
  <message><source>save_as</source><translation>Farklı kaydet...</translation></message>
  <message><source>save_changes</source><translation>%1 üzerinde yapılan değişiklikleri kaydetmek istiyor musunuz?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1, bu pencere onu açtığından veya kaydettiğinden beri başka bir program veya pencere tarafından değiştirildi; belki bu pencerede olmayan bir çalışmayla. Bu pencerenin projesiyle değiştirilsin mi? Hayır, bu pencerenin projesini başka bir adla kaydeder ve ikisini de korur.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Bu dosyalar proje bir klasöre sahip olmadan önce oluşturuldu ve programdan çıkıldığında silinen geçici klasöründe bulunuyor: %1. Seçtiğiniz bir klasörde saklansın mı?</translation></message>
  <message><source>keep_results_folder</source><translation>Dosyaları şurada sakla</translation></message>
  <message><source>results_not_kept</source><translation>Bu dosyalar %1 konumuna taşınamadı ve hâlâ programın geçici klasöründe: %2</translation></message>
  <message><source>newer_autosave</source><translation>%1 otomatik kaydı (%2 yazıldı) %3 projesinden (%4 kaydedildi) daha yeni: kaydedilmemiş çalışma içerebilir. Bunun yerine otomatik kayıt açılsın mı? Siz kaydedene kadar iki dosya da değişmez.</translation></message>
  <message><source>save_dof_as</source><translation>Ortofotoyu farklı kaydet...</translation></message>
  <message><source>save_geom_as</source><translation>CAD&apos;i farklı kaydet...</translation></message>
  <message><source>save_mesh_as</source><translation>Ağı farklı kaydet...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Nokta bulutunu farklı kaydet...</translation></message>
  <message><source>save_project_as</source><translation>Tollvik projesini farklı kaydet...</translation></message>
  <message><source>save_project_as_tip</source><translation>Projeyi farklı kaydet...</translation></message>
  <message><source>save_project_tip</source><translation>Projeyi kaydet</translation></message>
  <message><source>save_several_dofs</source><translation>Birden çok ortofoto kaydedilemez. Yalnızca kaydedilecek olanı gösterin.</translation></message>
  <message><source>save_several_meshes</source><translation>Birden çok ağ kaydedilemez. Kaydedilecek olanı ağlar sekmesinde vurgulayın veya yalnızca onu gösterin.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Birden çok nokta bulutu kaydedilemez. Yalnızca kaydedilecek olanı gösterin.</translation></message>
  <message><source>save_several_volumes</source><translation>Birden çok hacim kaydedilemez. Yalnızca kaydedilecek olanı gösterin.</translation></message>
  <message><source>save_volume_as</source><translation>Hacmi farklı kaydet...</translation></message>
  <message><source>saving_dof</source><translation>Ortofoto kaydediliyor</translation></message>
  <message><source>saving_mesh</source><translation>Ağ kaydediliyor</translation></message>
  <message><source>saving_point_cloud</source><translation>Nokta bulutu kaydediliyor</translation></message>
  <message><source>saving_project</source><translation>Proje kaydediliyor</translation></message>
  <message><source>saving_volume</source><translation>Hacim kaydediliyor</translation></message>
  <message><source>select_by_color</source><translation>Noktaları renge göre seç...</translation></message>
  <message><source>settings</source><translation>Uygulama ayarları</translation></message>
  <message><source>triangulate_mesh</source><translation>CAD verilerinden ağ üçgenle</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Seçili katmanlardaki noktalar üçgenlemede köşe noktası olarak kullanılacak.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Ağ üçgenleme</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Bozulmasız görüntüler fotoğrafların üzerine yazılacaktı. Başka bir klasör veya önek seçin.</translation></message>
  <message><source>uom</source><translation>Birim</translation></message>
  <message><source>upload_to_cloud</source><translation>Buluta yükle ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Buluta yükleniyor</translation></message>
  <message><source>user_manual</source><translation>Kullanım kılavuzu</translation></message>
  <message><source>volumes_tab</source><translation>Hacimler</translation></message>
  <message><source>xrays_tab</source><translation>X-ışınları</translation></message>
  <message><source>batch_process_orientation</source><translation>Yöneltme çalışıyor</translation></message>
  <message><source>batch_processing</source><translation>Toplu işlem</translation></message>
  <message><source>batch_processing_tip</source><translation>Çok adımlı toplu işlem rutinini çalıştır</translation></message>
  <message><source>calculate_new_dof</source><translation>Yeni hesapla (üstten)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Yeni hesapla (özel düzlem)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Yeni düzenli ızgara ağı hesapla (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Seçili nokta bulut(lar)ından yeni düzenli ızgara ağ(lar)ı hesapla.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Yeni tam 3B ağ hesapla</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Seçili nokta bulut(lar)ından yeni tam 3B ağ(lar) hesapla.</translation></message>
  <message><source>calculating_dof</source><translation>Ortofoto hesaplanıyor</translation></message>
  <message><source>calculating_dsm</source><translation>Düzenli ızgara ağı hesaplanıyor</translation></message>
  <message><source>calculating_mesh</source><translation>Tam 3B ağ hesaplanıyor</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Görüntüler</translation></message>
  <message><source>load_gcp_observations</source><translation>Yer kontrol noktası gözlemlerini yükle</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>%1 dosyasından hiçbir yer kontrol noktası gözlemi okunamadı. Gözlemler olduğu gibi kalır.</translation></message>
  <message><source>telemetry</source><translation>Telemetri</translation></message>
  <message><source>extract_images_from_video</source><translation>Videodan görüntü çıkar</translation></message>
  <message><source>extracting_images</source><translation>Videodan görüntüler çıkarılıyor</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Videodan görüntü çıkar</translation></message>
  <message><source>reload_images_text</source><translation>Çıkarılan görüntüleri yüklemek istiyor musunuz? Bu işlem geçerli görüntülerin yerini alır.</translation></message>
  <message><source>load_gcps</source><translation>Yer kontrol noktalarını yükle</translation></message>
  <message><source>load_images</source><translation>Görüntüleri yükle</translation></message>
  <message><source>load_images_tip</source><translation>Nokta bulutunun hesaplanacağı fotoğrafları yükle</translation></message>
  <message><source>mesh</source><translation>Ağ</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Etkin, yöneltilmiş hiçbir fotoğraf yüzey modelini görmüyor</translation></message>
  <message><source>open_camera_parameters</source><translation>Kamera parametreleri</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Kamera parametreleri listesini aç</translation></message>
  <message><source>result_copy_failed</source><translation>&apos;%1&apos; projeye eklendi, ancak sonuçlar klasöründeki kopyası yazılamadı</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Ağda doku eksik</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ortofoto hesaplanmadı: düzleminin kutusu artık 3B görünümde değil. “Yeni hesapla (özel düzlem)” komutunu yeniden seçin.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Dosya mevcut değil</translation></message>
  <message><source>new_project</source><translation>Yeni proje</translation></message>
  <message><source>new_project_description</source><translation>Görüntüleri yükleyerek yeni proje başlatın</translation></message>
  <message><source>open_file_location</source><translation>Dosya konumunu aç</translation></message>
  <message><source>open_project</source><translation>Proje aç</translation></message>
  <message><source>open_project_description</source><translation>Mevcut bir projeye gözatın veya aşağıdaki listeden seçin</translation></message>
  <message><source>recent_projects</source><translation>Son projeler</translation></message>
  <message><source>remove_from_list</source><translation>Listeden kaldır</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Daire</translation></message>
  <message><source>error</source><translation>Hata</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n izdüşüm</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Yer kontrol noktası</translation></message>
  <message><source>other</source><translation>Elle</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Dama tahtası</translation></message>
  <message><source>type</source><translation>Hedef türü</translation></message>
  <message><source>validation_text</source><translation>Denetim noktası</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>error_tip</source><translation>Bir nokta için: ölçülen konumu eksi fotoğrafların ölçtüğü konum. Bir işaret için: fotoğrafının ölçülen noktayı gösterdiği yerden ne kadar uzak olduğu, piksel olarak. Coğrafi referanslamanın özeti ise işareti dengelenmiş noktaya göre ölçer.</translation></message>
  <message><source>mark_error_tip</source><translation>Bu işaretin, fotoğrafının ölçülen noktayı gösterdiği yerden ne kadar uzak olduğu, piksel olarak</translation></message>
  <message><source>needs_second_photograph</source><translation>İkinci bir fotoğraf gerekir</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Yalnızca %1 içinde işaretli: bir noktanın kullanılması için iki fotoğrafta işaret gerekir</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Hata</translation></message>
  <message><source>error_3d</source><translation>3B hata</translation></message>
  <message><source>error_angle</source><translation>Açısal hata</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Görüntü adı</translation></message>
  <message><source>motion</source><translation>Hareket</translation></message>
  <message><source>projections</source><translation>İzdüşümler</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Yoğun yeniden yapılandırma çalışıyor</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>%1 fotoğrafın GPS verisine göre yerleştirildi; sapma yatayda RMS %2 (en büyük %3), düşeyde RMS %4 (en büyük %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Demet dengelemesi</translation></message>
  <message><source>cancel</source><translation>İptal</translation></message>
  <message><source>continue</source><translation>Devam</translation></message>
  <message><source>dense_reconstruction</source><translation>Yoğun yeniden yapılandırma</translation></message>
  <message><source>disable_selected</source><translation>Seçilenleri devre dışı bırak</translation></message>
  <message><source>enable_selected</source><translation>Seçilenleri etkinleştir</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln görüntü</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Telemetriyi içe aktar</translation></message>
  <message><source>list_of_gcps</source><translation>Yer kontrol hedefleri listesi:</translation></message>
  <message><source>list_of_images</source><translation>Görüntüler listesi:</translation></message>
  <message><source>load_images</source><translation>Görüntüleri yükle</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>open_camera_parameters</source><translation>Kamera parametreleri</translation></message>
  <message><source>orientate</source><translation>Yönelt</translation></message>
  <message><source>orientate_with_gcp</source><translation>GCP verileriyle yönelt</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Telemetri verileriyle yönelt</translation></message>
  <message><source>rebundle_warning_text</source><translation>Demet dengelemesini yeniden çalıştırmak istediğinizden emin misiniz? Biraz zaman alabilir.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Demet dengelemesini yeniden çalıştır</translation></message>
  <message><source>reconstruction</source><translation>Yeniden yapılandırma</translation></message>
  <message><source>registered</source><translation>Yöneltilmiş:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Yeniden izdüşüm hatası:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Yöneltmeyi sıfırla</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Demet dengelemesi</translation></message>
  <message><source>running_reconstruction</source><translation>Yeniden yapılandırma</translation></message>
  <message><source>selected</source><translation>Seçili:</translation></message>
  <message><source>total</source><translation>Toplam:</translation></message>
  <message><source>poor_placement_title</source><translation>Kötü yerleştirilmiş sahne</translation></message>
  <message><source>poor_placement_residuals</source><translation>Fotoğrafların GPS verisi sahneyi kötü yerleştiriyor: planda %1, yükseklikte %2 RMS sapma var.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Kameralardan geçen düzlem %1 derece eğik.</translation></message>
  <message><source>poor_placement_advice</source><translation>İçinde ölçülen uzaklıklar, yükseklikler ve hacimler yanlış olabilir. Yer kontrol noktalarıyla ölçüm yapın.</translation></message>
</context>
</TS>
