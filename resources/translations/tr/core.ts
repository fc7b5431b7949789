<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>İşlem kullanıcı tarafından durduruldu</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 değeri %2; %3 ile %4 arasında olmalıdır</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>dosya hatası</translation></message>
  <message><source>parse_error</source><translation>ayrıştırma hatası</translation></message>
  <message><source>write_error</source><translation>yazma başarısız</translation></message>
  <message><source>image_error</source><translation>görüntü oluşturulamadı</translation></message>
  <message><source>version_error</source><translation>desteklenmeyen sürüm</translation></message>
  <message><source>no_crs_error</source><translation>kullanıcı koordinat sistemi seçmedi</translation></message>
  <message><source>zipping_error</source><translation>sıkıştırma başarısız</translation></message>
  <message><source>unknown_format</source><translation>bilinmeyen biçim</translation></message>
  <message><source>unsupported_format</source><translation>Desteklenmeyen biçim</translation></message>
  <message><source>not_implemented</source><translation>Uygulanmadı</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>dosya veya klasörü mevcut değil</translation></message>
  <message><source>permission_error</source><translation>erişim reddedildi</translation></message>
  <message><source>disk_full_error</source><translation>disk dolu</translation></message>
  <message><source>file_too_large_error</source><translation>dosya, diskin ya da sistemin izin verdiğinden büyük</translation></message>
  <message><source>read_only_error</source><translation>disk salt okunur</translation></message>
  <message><source>is_folder_error</source><translation>bu bir dosya değil, klasör</translation></message>
  <message><source>not_folder_error</source><translation>yolun bir kısmı klasör değil</translation></message>
  <message><source>name_too_long_error</source><translation>ad çok uzun</translation></message>
  <message><source>device_error</source><translation>aygıt bir okuma ya da yazma hatası bildirdi</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Türkçe</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1, Tollvik'in çalışma dosyalarını tuttuğu yerde duruyor, ancak bir dosya ya da başka bir yere giden ve Tollvik'in içinden çalışmadığı bir bağlantı. Başka yere taşıyın ve yeniden çalıştırın.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1, Tollvik'in oraya koymadığı dosyalar içeriyor, bu yüzden Tollvik onu boşaltmıyor. Dosyaları taşıyın ya da klasörü kaldırın ve yeniden çalıştırın.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>%1 çalışma klasörü boşaltılamadı.</translation></message>
  <message><source>working_folder_in_use</source><translation>Tollvik'in başka bir çalıştırması %1 içinde çalışıyor: %3 üzerinde %2 numaralı işlem (%4), %5 tarihinden beri. Bitmesini bekleyin ya da fotoğrafların bir kopyasıyla çalışın.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Çalışma klasörü bu çalıştırma için alınamadı: %1: %2</translation></message>
  <message><source>write_failed</source><translation>%1 yazılamadı: %2</translation></message>
  <message><source>read_failed</source><translation>%1 okunamadı: %2</translation></message>
  <message><source>disk_full</source><translation>Disk dolu: %1 yazılamadı. Yer açın ve yeniden deneyin.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 sa %2 dk %3 sn</translation></message>
  <message><source>duration_minutes</source><translation>%1 dk %2 sn</translation></message>
  <message><source>duration_seconds</source><translation>%1 sn</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>%1 programı başlatılamadı: %2</translation></message>
</context>
</TS>
