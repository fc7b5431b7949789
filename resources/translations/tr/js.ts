<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Betik şu yoldan okunamıyor: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>%1. satırda yakalanmamış istisna: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 atlanıyor: -- işaretinden önce yalnızca proje (bir .qvx dosyası) gelir, betiğin kendi bağımsız değişkenleri ondan sonra</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Uyarı: %1 dosyasından hiç çokgen içe aktarılmadı: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Uyarı: fotoğrafların GPS verisi sahneyi kötü yerleştiriyor: planda %1 m, yükseklikte %2 m RMS sapma var. Ölçüm için yer kontrol noktaları kullanın.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Uyarı: fotoğrafların GPS verisi sahneyi kötü yerleştiriyor: planda %1 m, yükseklikte %2 m RMS sapma var. Kameralardan geçen düzlem %3 derece eğik. Ölçüm için yer kontrol noktaları kullanın.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Uyarı: telemetri ve yer kontrol verileri birbirine uymuyor gibi görünüyor. Lütfen tüm verilerin doğru içe aktarıldığını kontrol edin.</translation></message>
  <message><source>gcp_warning</source><translation>Uyarı: %1</translation></message>
  <message><source>gcp_column_name</source><translation>ad</translation></message>
  <message><source>gcp_column_east</source><translation>doğu</translation></message>
  <message><source>gcp_column_north</source><translation>kuzey</translation></message>
  <message><source>gcp_column_west</source><translation>batı</translation></message>
  <message><source>gcp_column_south</source><translation>güney</translation></message>
  <message><source>gcp_column_height</source><translation>yükseklik</translation></message>
  <message><source>gcp_column_accuracy</source><translation>doğruluk</translation></message>
  <message><source>gcp_column_unused</source><translation>kullanılmayan</translation></message>
  <message><source>gcp_list_missing_field</source><translation>%1. alanı (%2) yok</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>%1. alan (%2), “%3”, bir sayı değil</translation></message>
  <message><source>gcp_list_empty_field</source><translation>%1. alan (%2) boş</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>%1. alan (%2), “%3”, alınamıyor</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>koordinatları koordinat sisteminin dışında</translation></message>
  <message><source>gcp_list_unusable</source><translation>kullanılamıyor</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>%2 dosyasının %1. satırı okunmadı: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>ve okunmayan diğer satırlar: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Yer kontrol noktası dosyası okunurken hata: “%1”</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: UTF-8 metni olmayan satırlar: %2. Arayüz dilinin kod sayfası olan %3 ile okundu.</translation></message>
  <message><source>marks_field_count</source><translation>ad;görüntü;x;y;etkin beş alanı yok: “%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>%1 adında yer kontrol noktası yok</translation></message>
  <message><source>marks_unknown_photograph</source><translation>%1 adında fotoğraf yok</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>%1 işareti, %4. satırdaki %3 işaretinden %5 içinde %2 uzakta; ikisi de tutuldu</translation></message>
  <message><source>marks_repeated</source><translation>%1 noktasını %2 içinde %3. satırın yerine yeniden işaretliyor</translation></message>
  <message><source>marks_bad_number</source><translation>bir piksel koordinatı ondalık noktalı bir sayı değil</translation></message>
  <message><source>marks_line_doubtful</source><translation>%2 dosyasının %1. satırı şüpheli: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>%2 dosyasının %1. satırı kullanılmadı: %3</translation></message>
  <message><source>marks_more_lines</source><translation>ve kullanılmayan ya da şüpheli diğer satırlar: %1</translation></message>
  <message><source>marks_load_error</source><translation>Yer kontrol noktalarının görüntülerdeki konumları dosyadan yüklenemedi</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Yer kontrol noktalarının artık hataları, ölçülen eksi dengelenen, en kötüden başlayarak (listenin vermediği yerde doğruluk %1):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Yer kontrol noktalarının artık hataları, ölçülen eksi dengelenen, en kötüden başlayarak:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), doğruluk %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (denetim): %2 (%3), doğruluk %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: işaretleri konumunu belirlemiyor, kullanılmadı</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (denetim): işaretleri konumunu belirlemiyor</translation></message>
  <message><source>mark_residuals_heading</source><translation>İşaretlerin artık hataları, her birinden fotoğrafının dengelenmiş noktayı gösterdiği yere, en kötüden başlayarak:</translation></message>
  <message><source>mark_residual</source><translation>%2 içinde %1: %3</translation></message>
</context>
</TS>
