<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Görüntüler harmanlanıyor</translation></message>
  <message><source>compensating_exposure</source><translation>Pozlama dengeleniyor</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Ortofoto tamamlanıyor</translation></message>
  <message><source>merge_done</source><translation>Birleştirme tamamlandı.</translation></message>
  <message><source>merging</source><translation>Birleştiriliyor:</translation></message>
  <message><source>preparing</source><translation>Hazırlanıyor...</translation></message>
  <message><source>processing</source><translation>İşleniyor...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Renkler dengeleniyor</translation></message>
  <message><source>exception_bad_alloc</source><translation>Yeterli bellek ayrılamıyor. Lütfen daha düşük çözünürlük veya daha büyük düzenli ızgara ağı hücre boyutuyla yeniden deneyin.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto tamamlandı.</translation></message>
  <message><source>preparing_matrices</source><translation>Matrisler hazırlanıyor...</translation></message>
  <message><source>processing_image</source><translation>Görüntü işleniyor </translation></message>
  <message><source>recalculating_dof</source><translation>Ortofoto yeniden hesaplanıyor</translation></message>
  <message><source>tile_data_damaged</source><translation>“%1” ortofotosu yeniden hesaplanamıyor: %2 numaralı karosu için saklanan hesaplama verileri karonun resmiyle uyuşmuyor, yani %3 proje dosyası hasarlı. Ortofotoyu yeniden hesaplayın.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Düzenli ızgara ağı hesaplanıyor</translation></message>
  <message><source>connecting_dsm</source><translation>Düzenli ızgara ağı bağlanıyor</translation></message>
  <message><source>dsm_finished</source><translation>Düzenli ızgara ağı tamamlandı.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Hücre boyutu çok küçük</translation></message>
  <message><source>exception_bad_alloc</source><translation>Yeterli bellek ayrılamıyor. Lütfen daha büyük düzenli ızgara ağı hücre boyutuyla yeniden deneyin.</translation></message>
  <message><source>interpolating_hole</source><translation>Boşluk enterpole ediliyor:</translation></message>
  <message><source>labeling_holes</source><translation>Boşluklar etiketleniyor</translation></message>
  <message><source>smoothing_surface</source><translation>Yüzey yumuşatılıyor</translation></message>
  <message><source>error_dsm_no_points</source><translation>Nokta bulutunda düzenli ızgara ağı oluşturacak seçili sınıflardan nokta yok</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Hücre boyutu nokta bulutundan büyük: düzenli ızgara ağının hiç hücresi olmazdı</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Hiçbir hücrenin tüm köşelerinde yükseklik yok: noktalar hücre boyutuna göre birbirinden çok uzak ve boşluklar doldurulmuyor</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Yeterli bellek ayrılamıyor.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Gerçek ortofoto hesaplanırken bir hata oluştu. Grafik kartında yeterli bellek olmayabilir. Lütfen diğer uygulamaları kapatıp yeniden deneyin.</translation></message>
  <message><source>no_opengl_surface</source><translation>Gerçek ortofoto OpenGL ile çizilir ve bu ekran çizim için bir OpenGL yüzeyi sağlamıyor</translation></message>
  <message><source>no_source</source><translation>Ortofotonun yapılacağı bir ağ ya da nokta bulutu seçin</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ortofoto oluşturulmadı: kutuda kaynağa ait hiçbir şey yok. Kutuyu verilerin üzerine yerleştirip yeniden deneyin.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Resim %1 × %2 piksel olurdu, bu bilgisayarın alabileceğinden fazla: daha büyük bir piksel boyutu seçin.</translation></message>
</context>
</TS>
