<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Özellik çıkarımı çalışıyor</translation></message>
  <message><source>selecting_pairs</source><translation>Özellik eşleştirme için çiftler seçiliyor</translation></message>
  <message><source>running_image_matching</source><translation>Görüntü eşleştirme çalışıyor</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Demet dengelemesi çalışıyor</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Telemetri yöneltmesi çalışıyor</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Demet dengelemesi başarıyla tamamlandı</translation></message>
  <message><source>need_more_images</source><translation>Yeniden yapılandırma için daha fazla görüntü gerekli</translation></message>
  <message><source>no_overlapping_images</source><translation>Hiçbir iki görüntü eşleştirilemedi. Görüntüler okunabilir olmalı ve birbiriyle örtüşmelidir.</translation></message>
  <message><source>failed_writing_features</source><translation>Özellikler %1 konumuna yazılamadı: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Global mod görüntüleri yerleştiremedi: görüntülerin çok azı eşleşmelerle tutarlı tek bir blokta birbirine bağlı. Daha fazla örtüşen görüntüler ekleyin veya artımlı modu seçin.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Global modun yerleştirdiği görüntüler bir sahneye tamamlanamadı: yeterli sayıda görüntüde görülen nokta çok az. Daha fazla örtüşen görüntüler ekleyin veya artımlı modu seçin.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Artımlı mod görüntüleri yönlendiremedi: başlamaya uygun bir görüntü çifti yok veya diğerlerini ona bağlayan eşleşme çok az. Daha fazla örtüşen görüntüler ekleyin.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Demet dengelemesi tamamlandı: %2 fotoğraftan %1 tanesi yöneltildi. Yöneltilemeyenler: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Görüntülerde çok az yer kontrol noktası bulunuyor veya bunlar bir doğru üzerinde.</translation></message>
  <message><source>contradictory_gcps</source><translation>Yer kontrol noktaları görüntülerle çelişiyor. Koordinatlarını ve işaretlerini kontrol edin.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Yer kontrol noktalarına dengeleme çözüm bulamadı.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Sahne yer kontrol noktalarına göre dengeleniyor</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Dengeleme onlara ulaşmak için bloğu yırtıyor; %1 dışarıda bırakılınca, geçici bir uydurmaya uzaklığına göre, blok bütün kalıyor. Onu denetim noktası yapın ya da koordinatlarını ve işaretlerini denetleyin.</translation></message>
  <message><source>torn_without_each</source><translation>Dengeleme onlara ulaşmak için bloğu yırtıyor ve onu en çok çeken %1 noktalarından herhangi birini dışarıda bırakmak onu bütün kılmıyor: birden fazlası yanlış olabilir ya da doğrulukları fazla sıkı. Koordinatlarını, doğruluklarını ve işaretlerini denetleyin.</translation></message>
  <message><source>gross_gcps</source><translation>Bunlar, etkilemedikleri bir uydurmaya uzaklıklarına göre diğerlerinden çok sapıyor: %1. Onları denetim noktası yapın ya da koordinatlarını ve işaretlerini denetleyin.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Dengelenmiş sahneye doğruluklarından daha uzak yer kontrol noktaları: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Dengelenmiş sahneye doğruluklarından daha uzak denetim noktaları: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, doğruluk %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Odak uzaklığı, fotoğrafların etiketlerindeki %1 px değerinden %2 px değerine kaydı (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Noktalarından uzakta oldukları için dengelemeden çıkarılan işaretler: %1. İşaret listesinde düzeltin veya kaldırın.</translation></message>
  <message><source>gross_mark</source><translation>%2 içinde %1, %3 px uzakta</translation></message>
  <message><source>gross_mark_on_other</source><translation>%2 içinde %1, %3 px uzakta ve %5 işaretinden %4 px</translation></message>
  <message><source>swapped_gcps</source><translation>İkisi, kendi işaretlerinden çok birbirlerinin işaretlerine uyuyor; sanki koordinatları listede yer değiştirmiş: %1 ve %2, geçici bir uyuşumdan uzaklıklarına göre. Adlarını ve koordinatlarını kontrol edin.</translation></message>
  <message><source>block_turned_over</source><translation>Yer kontrol noktaları bloğu ters çevirirdi: kameraları fotoğrafladıkları arazinin altında kalır ve yukarı bakardı. Listenin eksen sırasını denetleyin (doğu, kuzey, yükseklik; bazı alıcılar önce kuzeyi yazar) ve yeniden içe aktarın.</translation></message>
  <message><source>gross_mark_outside</source><translation>%2 içinde %1, noktasının fotoğrafın dışına düştüğü yerden %3 px uzakta</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%2 içinde %1, noktasının fotoğrafın dışına düştüğü yerden %3 px uzakta ve %5 işaretinden %4 px</translation></message>
  <message><source>gross_mark_behind</source><translation>%2 içinde %1, kamerası noktasını arkasında görüyor</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%2 içinde %1, kamerası noktasını arkasında görüyor ve %4 işaretinden %3 px</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, fotoğrafın dışında</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>nokta kameranın arkasında</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>nokta yalnızca bir fotoğrafta işaretli</translation></message>
  <message><source>mark_residual_not_located</source><translation>nokta konumlanamadı</translation></message>
  <message><source>mark_not_used</source><translation>%1 (kullanılmadı)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>kapatıldı; noktanın kullanılan işaretleri ikiden az</translation></message>
  <message><source>one_mark_point</source><translation>%1 (%2 içinde)</translation></message>
  <message><source>one_mark_points</source><translation>Yalnızca bir fotoğrafta işaretli, kullanılmak için iki fotoğrafta işaret gereken noktalar: %1. Onları ikinci bir fotoğrafta işaretleyin.</translation></message>
</context>
</TS>
