<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Dosya bozuk</translation></message>
  <message><source>error_no_file</source><translation>Dosya mevcut değil</translation></message>
  <message><source>load_error_read</source><translation>Dosya okunamadı</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Hiç sınıflandırılmamış</translation></message>
  <message><source>unassigned</source><translation>Atanmamış</translation></message>
  <message><source>ground</source><translation>Zemin</translation></message>
  <message><source>low_vegetation</source><translation>Alçak bitki örtüsü</translation></message>
  <message><source>medium_vegetation</source><translation>Orta bitki örtüsü</translation></message>
  <message><source>high_vegetation</source><translation>Yüksek bitki örtüsü</translation></message>
  <message><source>building</source><translation>Bina</translation></message>
  <message><source>low_point</source><translation>Alçak nokta</translation></message>
  <message><source>water</source><translation>Su</translation></message>
  <message><source>rail</source><translation>Ray</translation></message>
  <message><source>road_surface</source><translation>Yol yüzeyi</translation></message>
  <message><source>wire_guard</source><translation>Tel - Koruma</translation></message>
  <message><source>wire_conductor</source><translation>Tel - İletken</translation></message>
  <message><source>transmission_tower</source><translation>İletim direği</translation></message>
  <message><source>wire_structure_connector</source><translation>Tel - Yapı bağlantısı</translation></message>
  <message><source>bridge_deck</source><translation>Köprü tabliyesi</translation></message>
  <message><source>high_noise</source><translation>Yüksek gürültü</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Eş yükselti eğrileri</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Varsayılan</translation></message>
  <message><source>move_select_origin</source><translation>Taşıma başlangıcını seçin</translation></message>
  <message><source>move_select_target</source><translation>Taşıma hedefini seçin</translation></message>
  <message><source>cad_data_name</source><translation>CAD verileri</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Boyutu etiketlerinin söylediği gibi olmayan fotoğraflar: %1. İlki, %2, etiketleri %5 × %6 derken %3 × %4 pikseldir; yeniden boyutlandırma sonrasındaki gibi. Kendi boyutları kullanılır.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Proje, %2 fotoğraf klasörünün dışında %1 fotoğraf adlandırıyor. Bunlar açılışta okunmaz, yalnızca işlendiklerinde okunur:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Projenin hiçbir fotoğrafı %1 fotoğraf klasöründe değil, bu yüzden orada çalışma klasörü oluşturulmuyor. Önce fotoğrafları bulun.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Yeni profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>uzaklık</translation></message>
  <message><source>volume_name</source><translation>Hacim</translation></message>
  <message><source>new_project_name</source><translation>Yeni proje</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 bir proje dosyası değil: proje dosyasının adı .qvx ile biter</translation></message>
  <message><source>project_file_missing</source><translation>%1 proje dosyası yok</translation></message>
  <message><source>project_file_missing_save_left</source><translation>%1 proje dosyası yok. Yarıda kesilen bir kaydetme projenin tamamını %2 olarak bıraktı: açmak için bu dosyanın adını %1 olarak değiştirin</translation></message>
  <message><source>interrupted_save_kept</source><translation>%2 dosyasının yarıda kesilen bir kaydetmesi %1 içinde projenin tamamını bıraktı. %2 içinde olmayan çalışmaları içerebileceği için korunuyor: görmek için açın ve artık gerekmediğinde silin</translation></message>
  <message><source>project_not_written</source><translation>Proje %1 olarak kaydedilemedi: %2</translation></message>
  <message><source>project_not_read</source><translation>%1 proje dosyası okunamadı: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Yeni hacim</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Ağ</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Nokta bulutu</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Seyrek nokta bulutu</translation></message>
  <message><source>surface_model_name</source><translation>Yüzey modeli</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Üçgen ağ</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>%1 × %2 piksellik bir ortofoto karosu sıkıştırılamadı: bellek tükenmiş olabilir.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>“%1” ortofotosunun kırpılmış hali %2 × %3 piksel olurdu, bir ortofotonun alabileceğinden fazla: daha küçük bir alan seçin.</translation></message>
</context>
</TS>
