<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>%1 nokta bulutu yüklenirken hata - %2</translation></message>
  <message><source>load_mesh_error</source><translation>%1 ağı yüklenirken hata - %2</translation></message>
  <message><source>load_dof_error</source><translation>%1 ortofotosu yüklenirken hata - %2</translation></message>
  <message><source>load_cad_error</source><translation>%1 geometri verileri yüklenirken hata - %2</translation></message>
  <message><source>load_volume_error</source><translation>%1 hacmi yüklenirken hata - %2</translation></message>
  <message><source>load_external_images_error</source><translation>%1 harici görüntüleri yüklenirken hata - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>%1 nokta bulutu kaydedilirken hata - %2</translation></message>
  <message><source>save_mesh_error</source><translation>%1 ağı kaydedilirken hata - %2</translation></message>
  <message><source>save_dof_error</source><translation>%1 ortofotosu kaydedilirken hata - %2</translation></message>
  <message><source>save_cad_error</source><translation>%1 geometri verileri kaydedilirken hata - %2</translation></message>
  <message><source>save_volume_error</source><translation>%1 hacmi kaydedilirken hata - %2</translation></message>
  <message><source>save_profiles_error</source><translation>%1 profilleri kaydedilirken hata - %2</translation></message>
  <message><source>load_anything_error</source><translation>%1 yüklenirken hata - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>TXT geometri verileri kaydedilirken hata</translation></message>
  <message><source>load_txt_cad_error</source><translation>TXT geometri verileri yüklenirken hata</translation></message>
  <message><source>load_txt_points_error</source><translation>TXT nokta dosyası yüklenirken hata</translation></message>
  <message><source>crs_converter_error</source><translation>Koordinat sistemi dönüştürücüsü oluşturulurken iç hata</translation></message>
  <message><source>nothing_read_error</source><translation>dosyadan hiçbir şey okunamadı</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 satırı, dosyada bulunmayan noktaları adlandırarak bitiyor: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Okunmayan kâğıt alanı varlıkları (yerleşimler ve görünüm pencereleri): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Okunmayan diğer türlerdeki model alanı varlıkları: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>çizim ikili DXF; yalnızca metin DXF okunabilir</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Çizim birim olarak %1 bildiriyor ($INSUNITS %2); koordinatları olduğu gibi, projenin biriminde (%3) alındı</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Okunmayan parseller: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Plan öğeleri ve güzergâhlar dışında okunmayan: %1 çizgi, %2 eğri</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Plan öğeleri ve güzergâhlarda tam daire oluşturmayan eğriler, okunmadı: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>dosya %1 nokta içeriyor, başlığının saydığı %2 noktadan az</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Başlık %1 nokta sayıyor, ancak dosya %2 nokta içeriyor: ilk %1 noktadan sonrakiler okunmadı</translation></message>
  <message><source>las_record_length_error</source><translation>noktaların kayıtları %1 bayt uzunluğunda, ancak nokta biçimi %2 için %3 bayt gerekir</translation></message>
  <message><source>las_extended_format_note</source><translation>Bulut, LAS %1 sürümünün tutamadığı şeyler içeriyor (31'in üzerindeki sınıflar, 7'den fazla yansıma veya sayabildiğinden fazla nokta): LAS 1.4 olarak, nokta biçimi %2 ile yazıldı</translation></message>
  <message><source>las_points_cut_note</source><translation>Nokta biçimi %1 yalnızca 31'e kadar sınıfları ve en çok 7 yansımayı tutar: %2 nokta sınıf 0 ile veya en çok 7 yansımayla yazıldı; LAS 1.4 bunları nokta biçimi 6, 7 veya 8 ile tutar</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Noktaların yakın kızılötesi değerleri tutulmaz</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Her noktanın %1 ek baytı tutulmaz</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Noktaların şu alanları tutulmaz: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Noktaların şu alanları sıkıştırılmış katmanlarından okunmaz ve içerdikleri değerler tutulmaz: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Noktaların şu alanları tutulmaz: %1; şu alanları ise sıkıştırılmış katmanlarından okunmaz ve içerdikleri değerler de tutulmaz: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>sentetik nokta bayrakları</translation></message>
  <message><source>las_key_point_flags</source><translation>anahtar nokta bayrakları</translation></message>
  <message><source>las_withheld_flags</source><translation>dışlanmış nokta bayrakları</translation></message>
  <message><source>las_overlap_flags</source><translation>örtüşme bayrakları</translation></message>
  <message><source>las_scanner_channels</source><translation>tarayıcı kanalları</translation></message>
  <message><source>las_scan_direction_flags</source><translation>tarama yönü bayrakları</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>uçuş hattı kenarı bayrakları</translation></message>
  <message><source>las_scan_angles</source><translation>tarama açıları</translation></message>
  <message><source>las_user_data</source><translation>kullanıcı verileri</translation></message>
  <message><source>las_point_source_ids</source><translation>nokta kaynağı kimlikleri</translation></message>
  <message><source>las_wave_packets</source><translation>dalga paketleri</translation></message>
  <message><source>geographic_coordinates_error</source><translation>dosyanın koordinatları coğrafidir, derece veya başka bir açı biriminde boylam ve enlemlerdir, uzunluk değildir: dosyayı önce metre veya fit cinsinden bir koordinat sistemine dönüştürün</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS kapalı bir biçimdir, ne okunabilir ne yazılabilir; LAS veya LAZ biçimine dönüştürün</translation></message>
  <message><source>ply_header_line_error</source><translation>PLY başlığında anlaşılmayan bir satır var</translation></message>
  <message><source>ply_element_line_error</source><translation>%1. satır (%2 numara %3) %4 değer içeriyor, başlık ise %5 bildiriyor</translation></message>
  <message><source>obj_index_error</source><translation>%1. satır: %2 yüz köşesi, dosyada olmayan bir köşe noktasına, doku konumuna veya normale başvuruyor</translation></message>
  <message><source>obj_no_face_error</source><translation>dosya köşe noktaları içeriyor ama hiç yüz içermiyor; kesilmiş olabilir</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Malzeme dosyasının adını verdiği %1 dokusu okunamadı: malzemesinin yüzlerinde doku yok</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Bir ağın tutmadığı OBJ dosyası öğeleri okunmadı, anahtar sözcüklerine göre: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>OBJ dosyasının adını verdiği %1 malzeme dosyası okunamadı: ağ dokusu olmadan yüklendi</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>OBJ dosyasının adını verdiği %1 malzeme dosyası okunamadı: malzemelerinin yüzlerinde doku yok</translation></message>
  <message><source>ply_no_faces</source><translation>Dosyada %1 köşe var ama hiç yüz yok, bu yüzden ağın üçgeni yok; nokta bulutu olarak yükleme köşeleri nokta olarak okur</translation></message>
  <message><source>ply_face_colors_note</source><translation>Yüzlerin renkleri köşelerine verildi: her köşe, çevresindeki yüzlerin ortalama rengini aldı</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Köşelerin kendi renkleri olduğundan yüzlerin renkleri kullanılmadı</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>PLY dosyasının %1 köşe noktası özellikleri korunmaz</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>PLY dosyasının %1 yüz özellikleri korunmaz</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Dosyanın %2 noktasından %1 tanesinde yoğunluk olmadığından noktaların yoğunlukları korunmadı</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Dosyanın %2 noktasından %1 tanesinde yansıma numarası olmadığından noktaların yansıma numaraları korunmadı</translation></message>
  <message><source>stl_origin_note</source><translation>STL konumları tek duyarlıkta tutar: dosya, ağın orijini x %1, y %2, z %3 noktasından metre cinsinden kaymaları içerir; orijini başında belirtir</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>başlık %1 üçgen sayıyor, dosya %2 üçgen içeriyor</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Başlık %1 üçgen sayıyor, ancak dosya %2 üçgen içeriyor: ilk %1 üçgenden sonrakiler okunmadı</translation></message>
  <message><source>faces_left_out</source><translation>Dışarıda bırakılan yüzler: bir köşe noktasını yineleyen %1 üçgen, üçten az köşeli %2 yüz</translation></message>
  <message><source>landxml_lines_not_read</source><translation>İki ucu da nokta listesi de olmayan plan öğesi ve güzergâh çizgileri, okunmadı: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>Dosyanın %1 yüzeyi (%2) tek bir ağda birleştirildi</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Bir shapefile metin içermez: %1 metin yazılmadı</translation></message>
  <message><source>shapefile_values_cut</source><translation>Bir shapefile alanının 254 baytından uzun adlar, kısaltıldı: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Noktalar bulutun orijininden %1 m'ye kadar uzakta; orada konumlar yalnızca %2 m adımla tutulur: dosyada birbirine daha yakın noktalar tek noktaya dönüşebilir</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto en çok 15 bitlik tam sayılardan RGB veya RGBA, 8 veya 16 bitlik tek bir gri bant ya da en çok 8 bitlik bir palet gerektirir</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Dosyanın alfa olarak bildirmediği, kullanılmayan bantlar: %1. Ortofoto 1-3 arası bantları kırmızı, yeşil ve mavi olarak gösterir</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Rasterin %1 bitlik örnekleri tüm aralıklarından ortofotonun 8 bitine ölçeklendi</translation></message>
  <message><source>orthophoto_inks_error</source><translation>resmin renkleri dört mürekkeptir (CMYK) ve ortofoto RGB veya gri gerektirir</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Bir JPEG dosyası saydamlık içermez: ortofotonun dışındaki alan beyaz olarak kaydedildi</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Bir JPEG dosyası saydamlık içermez: ortofotonun dışındaki alan %1 arka plan rengiyle kaydedildi</translation></message>
  <message><source>elevation_bands_error</source><translation>yükseklik rasterı gerçel veya tam sayılardan oluşan tek bir bant gerektirir</translation></message>
  <message><source>elevation_cells_error</source><translation>rasterin hücreleri %1 m genişliğinde ve %2 m yüksekliğinde; yüzey modeli kare hücreler ister</translation></message>
  <message><source>elevation_memory_error</source><translation>%1 × %2 hücrelik raster %3 GB bellek ister ve %4 GB boş</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>rasterin %1 hücresi dışarıda bırakıldı: yükseklikleri sonsuz ya da tutulamayacak kadar büyük</translation></message>
  <message><source>raster_other_system_note</source><translation>Dosyanın koordinatları %1 sistemindedir ve projenin %2 sistemine olduğu gibi alınır: dönüştürülmez</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Dosyanın koordinatları %1 sistemindedir ve projenin yerel koordinatlarına olduğu gibi alınır: dönüştürülmez</translation></message>
  <message><source>raster_unnamed_system</source><translation>kendine özgü bir koordinat</translation></message>
  <message><source>elevation_precision_warning</source><translation>Hücreler yüzey modelinin başlangıcından %1 m uzağa kadar uzanıyor; orada konumlar yalnızca %2 m hassasiyetle tutulur</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>raster coğrafi olarak referanslanmamış: GeoTIFF bağlantı noktası ve piksel ölçeği de, world dosyası da yok</translation></message>
  <message><source>raster_rotated_error</source><translation>raster döndürülmüş ya da pikselleri kare değil</translation></message>
  <message><source>folder_missing_error</source><translation>klasör mevcut değil</translation></message>
  <message><source>checksum_error</source><translation>dosyanın bir kısmı sağlama toplamını tutturamıyor: dosya hasarlı</translation></message>
  <message><source>cut_short_error</source><translation>dosya, başlığının belirttiğinden kısa: tamamlanmamış bir kopyalama ya da indirme gibi bir nedenle kesilmiş</translation></message>
  <message><source>wave_packets_error</source><translation>noktaları okunamayan tam dalga biçimi paketleri taşıyor; dalga biçimleri olmayan bir nokta biçimine dönüştürün</translation></message>
  <message><source>empty_file_note</source><translation>%1 boş: içinden hiçbir şey okunmadı</translation></message>
  <message><source>landxml_xml_error</source><translation>XML, %1. satır %2. sütunda bozuk: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Bir %1 dosyası metin içermez: %2 metin yazılmadı</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Bir %1 dosyası yalnızca nokta içerir, atlananlar: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>çizgiler %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>çoklu çizgiler %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>daireler %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Korunmayan metin öznitelikleri, atlandı: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Korunmayan çizgi türleri, sürekli çizgi olarak çizildi: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>%1 metinde genişlik katsayısı</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>%1 metinde eğim açısı</translation></message>
  <message><source>dxf_text_styles</source><translation>%1 metinde metin stili</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>%1 metinde yansıtma</translation></message>
  <message><source>text_points_load_error</source><translation>metin biçimindeki nokta dosyaları, her sütunun ne içerdiğini soran sınırlandırılmış metin içe aktarımıyla okunur</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Bir %1 dosyası yalnızca nokta içerir: ağın %2 üçgeni yazılmadı, yalnızca köşe noktaları yazıldı</translation></message>
  <message><source>mesh_texture_not_written</source><translation>%1 dosyası doku içermez: ağ dokusu olmadan kaydedildi (doku atlasları: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Ağ, seçeneklerde istendiği gibi dokusu olmadan kaydedildi (doku atlasları: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>%1 dosyası renk içermez: ağ köşe noktalarının renkleri olmadan kaydedildi</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Ağ, seçeneklerde istendiği gibi köşe noktalarının renkleri olmadan kaydedildi</translation></message>
  <message><source>mesh_normals_not_written</source><translation>%1 dosyası normal içermez: ağ köşe noktalarının normalleri olmadan kaydedildi</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Ağ, seçeneklerde istendiği gibi köşe noktalarının normalleri olmadan kaydedildi</translation></message>
  <message><source>cloud_colors_not_written</source><translation>%1 dosyası renk içermez: bulut noktalarının renkleri olmadan kaydedildi</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Bulut, seçeneklerde istendiği gibi noktalarının renkleri olmadan kaydedildi</translation></message>
  <message><source>cloud_normals_not_written</source><translation>%1 dosyası normal içermez: bulut noktalarının normalleri olmadan kaydedildi</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Bulut, seçeneklerde istendiği gibi noktalarının normalleri olmadan kaydedildi</translation></message>
  <message><source>cloud_classes_not_written</source><translation>%1 dosyası sınıf içermez: bulut noktalarının sınıfları olmadan kaydedildi</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>%1 dosyası yoğunluk içermez: bulut noktalarının yoğunlukları olmadan kaydedildi</translation></message>
  <message><source>cloud_returns_not_written</source><translation>%1 dosyası yansıma içermez: bulut noktalarının yansıma numaraları olmadan kaydedildi</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>%1 dosyası GPS zamanı içermez: bulut noktalarının GPS zamanları olmadan kaydedildi</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Bulut, seçeneklerde istendiği gibi noktalarının GPS zamanları olmadan kaydedildi</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Ortofoto yükleniyor</translation></message>
  <message><source>saving_dof</source><translation>Ortofoto kaydediliyor</translation></message>
</context>
</TS>
