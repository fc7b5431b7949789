<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Eksenler</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Dengelenmiş odak uzaklığı</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominal odak uzaklığı</translation></message>
  <message><source>camera_images</source><translation>Görüntüler</translation></message>
  <message><source>camera_positions</source><translation>Kamera konumları</translation></message>
  <message><source>camera_size</source><translation>Görüntü boyutu</translation></message>
  <message><source>cameras</source><translation>Kameralar</translation></message>
  <message><source>cell_size</source><translation>Hücre boyutu</translation></message>
  <message><source>crs</source><translation>Koordinat sistemi</translation></message>
  <message><source>crs_local</source><translation>Yerel koordinatlar</translation></message>
  <message><source>date</source><translation>Tarih</translation></message>
  <message><source>density</source><translation>Nokta yoğunluğu</translation></message>
  <message><source>dsm</source><translation>Sayısal yüzey modeli</translation></message>
  <message><source>extent</source><translation>Kapsam</translation></message>
  <message><source>gcp_error_3d</source><translation>3B hata</translation></message>
  <message><source>gcp_error_axis1</source><translation>%1 hatası</translation></message>
  <message><source>gcp_error_axis2</source><translation>%1 hatası</translation></message>
  <message><source>gcp_error_axis3</source><translation>%1 hatası</translation></message>
  <message><source>gcp_kind</source><translation>Tür</translation></message>
  <message><source>gcp_name</source><translation>Nokta</translation></message>
  <message><source>grid_size</source><translation>Izgara boyutu</translation></message>
  <message><source>ground_control_point</source><translation>Yer kontrol noktası</translation></message>
  <message><source>ground_control_points</source><translation>Yer kontrol noktaları</translation></message>
  <message><source>heatmap_caption</source><translation>Dolgu ve yarma kalınlığı</translation></message>
  <message><source>height_range</source><translation>Yükseklikler</translation></message>
  <message><source>image</source><translation>Görüntü</translation></message>
  <message><source>images</source><translation>Görüntüler</translation></message>
  <message><source>images_enabled</source><translation>Etkin görüntüler</translation></message>
  <message><source>images_oriented</source><translation>Yöneltilmiş görüntüler</translation></message>
  <message><source>images_total</source><translation>Görüntüler</translation></message>
  <message><source>images_with_position</source><translation>Konumlu görüntüler</translation></message>
  <message><source>legend_cut</source><translation>Yarma</translation></message>
  <message><source>legend_fill</source><translation>Dolgu</translation></message>
  <message><source>measurements_file_suffix</source><translation>ölçümler</translation></message>
  <message><source>measurements_report</source><translation>Ölçüm raporu</translation></message>
  <message><source>n_a</source><translation>Yok</translation></message>
  <message><source>name</source><translation>Ad</translation></message>
  <message><source>no_dsm</source><translation>Sayısal yüzey modeli seçilmedi.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projede yer kontrol noktası yok.</translation></message>
  <message><source>no_images</source><translation>Projede görüntü yok.</translation></message>
  <message><source>no_measurements</source><translation>Raporda hacim ve profil yok.</translation></message>
  <message><source>no_orthophoto</source><translation>Ortofoto seçilmedi.</translation></message>
  <message><source>no_point_cloud</source><translation>Nokta bulutu seçilmedi.</translation></message>
  <message><source>not_oriented</source><translation>Görüntüler yöneltilmemiş.</translation></message>
  <message><source>not_triangulated</source><translation>Nirengisi yapılmamış</translation></message>
  <message><source>orientation</source><translation>Yöneltme</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Görüntü bindirmesi</translation></message>
  <message><source>overlap_caption</source><translation>Her yeri gören kamera sayısı</translation></message>
  <message><source>overview</source><translation>Genel bakış</translation></message>
  <message><source>overview_caption</source><translation>Yöneltilmiş kameralar ve ölçülmüş noktalar</translation></message>
  <message><source>pixel_size</source><translation>Piksel boyutu</translation></message>
  <message><source>pixels</source><translation>Piksel</translation></message>
  <message><source>plan_caption</source><translation>Planda hacimler ve profiller</translation></message>
  <message><source>point_cloud</source><translation>Nokta bulutu</translation></message>
  <message><source>points</source><translation>Noktalar</translation></message>
  <message><source>profile_caption</source><translation>Düşey abartma %1×</translation></message>
  <message><source>profile_kind</source><translation>Tür</translation></message>
  <message><source>profile_length</source><translation>Uzunluk</translation></message>
  <message><source>profile_longitudinal</source><translation>Boykesit</translation></message>
  <message><source>profile_points</source><translation>Örneklenen noktalar</translation></message>
  <message><source>profile_transverse</source><translation>Enkesit</translation></message>
  <message><source>profile_without_points</source><translation>Profilde örneklenen nokta yok.</translation></message>
  <message><source>profiles</source><translation>Profiller</translation></message>
  <message><source>project_report</source><translation>Proje raporu</translation></message>
  <message><source>report_file_suffix</source><translation>rapor</translation></message>
  <message><source>reprojection_error_mean</source><translation>Ortalama yeniden izdüşüm hatası</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS yeniden izdüşüm hatası</translation></message>
  <message><source>telemetry_deviation</source><translation>Telemetriden sapma</translation></message>
  <message><source>telemetry_deviation_height</source><translation>Telemetriden yükseklikte RMS sapma</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>Telemetriden planda RMS sapma</translation></message>
  <message><source>tie_points</source><translation>Bağlantı noktaları</translation></message>
  <message><source>triangles</source><translation>Üçgenler</translation></message>
  <message><source>validation_point</source><translation>Denetim noktası</translation></message>
  <message><source>volume_area_2d</source><translation>2B alan</translation></message>
  <message><source>volume_area_3d</source><translation>3B alan</translation></message>
  <message><source>volume_cut</source><translation>Yarma</translation></message>
  <message><source>volume_fill</source><translation>Dolgu</translation></message>
  <message><source>volume_name</source><translation>Hacim</translation></message>
  <message><source>volume_sum</source><translation>Toplam</translation></message>
  <message><source>volume_total</source><translation>Genel toplam</translation></message>
  <message><source>volumes</source><translation>Hacimler</translation></message>
  <message><source>gcp_error_sign</source><translation>Her hata, noktanın ölçülen konumu eksi fotoğrafların ölçtüğü konumdur.</translation></message>
  <message><source>gcp_marks</source><translation>Noktaların fotoğraflardaki işaretleri, en kötüsü önce</translation></message>
  <message><source>mark_residual</source><translation>İşaretten dengelenmiş noktaya</translation></message>
  <message><source>drawn_accuracy</source><translation>Listenin doğruluk vermediği noktalar için uyumdan çıkarılan doğruluk: %1</translation></message>
  <message><source>rms_plan</source><translation>Planda RMS</translation></message>
  <message><source>rms_height</source><translation>Yükseklikte RMS</translation></message>
  <message><source>rms_total</source><translation>Toplam RMS</translation></message>
  <message><source>rms_gcps</source><translation>Yer kontrol noktaları (%1)</translation></message>
  <message><source>rms_validation</source><translation>Denetim noktaları (%1)</translation></message>
  <message><source>marked_once</source><translation>Yalnızca %1 içinde işaretli: bir noktanın kullanılması için iki fotoğrafta işaret gerekir</translation></message>
</context>
</TS>
