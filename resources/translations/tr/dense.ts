<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Yoğun yeniden yapılandırma çalışıyor</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Yoğun yeniden yapılandırma hazırlanıyor</translation></message>
  <message><source>computing_depth_maps</source><translation>Derinlik haritaları hesaplanıyor</translation></message>
  <message><source>saving_results</source><translation>Sonuçlar kaydediliyor</translation></message>
  <message><source>missing_directory</source><translation>Eksik klasör:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Grafik kartında yeterli bellek yok. Lütfen diğer uygulamaları kapatarak GPU&apos;da bellek boşaltın ve yeniden deneyin.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Nokta bulutu hesaplaması başarısız oldu. Lütfen grafik kartı sürücülerinizi güncelleyip yeniden deneyin. Hata yeniden görünürse &quot;Grafik kartını kullan&quot; onay kutusunun işaretini kaldırın.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>CUDA destekli grafik kartı yok</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Grafik kartında yeterli kaynak yok. Lütfen grafik kartınızı yükseltin.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Yoğun yeniden yapılandırmada bilinmeyen CUDA hatası (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Yoğun yeniden yapılandırmada bilinmeyen hata</translation></message>
  <message><source>failed_undistorting_images</source><translation>Bu görüntüler okunamadı veya yazılamadı: %1</translation></message>
  <message><source>unknown_level</source><translation>Yeniden yapılandırma düzeyi Aşırı, Yüksek, Orta veya Düşük olmalıdır</translation></message>
  <message><source>invalid_optimization_method</source><translation>Geçersiz optimizasyon yöntemi</translation></message>
  <message><source>no_perspective_camera</source><translation>%1 fotoğrafının, yoğun yeniden yapılandırmanın gerektirdiği bir perspektif kamerası yok</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Tam 3B ağ hesaplanıyor</translation></message>
</context>
</TS>
