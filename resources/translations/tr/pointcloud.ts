<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Nokta bulutları dengelenemedi. Normalleri bozulmuş olabilir.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Poz komşuları hesaplanıyor</translation></message>
  <message><source>iteration_round</source><translation>Yineleme - tur %1</translation></message>
  <message><source>load_clouds</source><translation>Bulutlar yükleniyor</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Nokta bulutunu etkin, yöneltilmiş ve okunabilir hiçbir görüntü göstermiyor</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Ortalama yükseklikler hesaplanıyor</translation></message>
  <message><source>connecting_components</source><translation>Bileşenler bağlanıyor</translation></message>
  <message><source>creating_planes</source><translation>Düzlemler oluşturuluyor</translation></message>
  <message><source>interpolating</source><translation>Enterpolasyon yapılıyor</translation></message>
  <message><source>labeling_holes</source><translation>Boşluklar etiketleniyor</translation></message>
  <message><source>no_visible_points</source><translation>Nokta bulutunda görünür nokta yok</translation></message>
  <message><source>smoothing</source><translation>Yumuşatılıyor</translation></message>
  <message><source>updating_labels</source><translation>Etiketler güncelleniyor</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Izgara nokta aralığı veya enterpolasyon yarıçapı çok küçük ya da bir sayı değil</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Nokta bulutunda nokta yok</translation></message>
  <message><source>no_extent</source><translation>Görünüm yalnızca bir çizgi veya bir nokta</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>“%1” nokta bulutunun normalleri hesaplanamıyor: %2 noktası var ve bir normal %3 noktaya uydurulur.</translation></message>
  <message><source>no_plane_for_normals</source><translation>“%1” nokta bulutunun normalleri hesaplanamıyor: noktaları tek bir doğru üzerinde ya da bazılarının sonlu koordinatları yok.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>“%1” nokta bulutunun normalleri hesaplanamıyor: bazı noktaları birbirinden, aralarındaki uzaklıklar hesaplanamayacak kadar uzakta.</translation></message>
</context>
</TS>
