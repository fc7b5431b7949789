<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Pogreška pri učitavanju oblaka točaka %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Pogreška pri učitavanju mreže %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Pogreška pri učitavanju ortofota %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Pogreška pri učitavanju geometrijskih podataka %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Pogreška pri učitavanju volumena %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Pogreška pri učitavanju vanjskih slika %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Pogreška pri spremanju oblaka točaka %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Pogreška pri spremanju mreže %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Pogreška pri spremanju ortofota %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Pogreška pri spremanju geometrijskih podataka %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Pogreška pri spremanju volumena %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Pogreška pri spremanju profila %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Pogreška pri učitavanju %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Pogreška pri spremanju TXT geometrijskih podataka</translation></message>
  <message><source>load_txt_cad_error</source><translation>Pogreška pri učitavanju TXT geometrijskih podataka</translation></message>
  <message><source>load_txt_points_error</source><translation>Pogreška pri učitavanju TXT datoteke točaka</translation></message>
  <message><source>crs_converter_error</source><translation>Unutarnja pogreška pri stvaranju pretvarača koordinatnog sustava</translation></message>
  <message><source>nothing_read_error</source><translation>ništa iz datoteke nije bilo moguće pročitati</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 krajeva linija imenuje točke koje datoteka nema: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Nepročitani entiteti papirnatog prostora (rasporedi i njihovi prozori): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Nepročitani entiteti prostora modela drugih vrsta: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>crtež je binarni DXF; može se čitati samo tekstualni DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Crtež kao jedinicu navodi %1 ($INSUNITS %2); njegove koordinate preuzete su nepromijenjene, u jedinici projekta (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Nepročitane čestice: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Izvan planskih elemenata i osovina nije pročitano: %1 linija, %2 lukova</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Lukovi planskih elemenata i osovina koji nisu cijele kružnice, nepročitani: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>datoteka sadrži %1 točaka, manje od %2 koliko navodi njezino zaglavlje</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Zaglavlje navodi %1 točaka, ali datoteka sadrži %2: točke nakon prvih %1 nisu učitane</translation></message>
  <message><source>las_record_length_error</source><translation>zapisi točaka dugi su %1 bajtova, ali format točaka %2 treba %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Oblak sadrži ono što LAS %1 ne može sadržati (klase iznad 31, više od 7 povrata ili više točaka nego što broji): zapisan je kao LAS 1.4 u formatu točaka %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Format točaka %1 sadrži samo klase do 31 i najviše 7 povrata: %2 točaka zapisano je s klasom 0 ili s najviše 7 povrata; LAS 1.4 ih sadrži u formatu točaka 6, 7 ili 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Vrijednosti bliskog infracrvenog točaka ne čuvaju se</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 dodatnih bajtova svake točke ne čuva se</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Ova polja točaka ne čuvaju se: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Ova polja točaka ne čitaju se iz njihovih sažetih slojeva, a vrijednosti koje sadrže ne čuvaju se: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Ova polja točaka ne čuvaju se: %1; ova se ne čitaju iz njihovih sažetih slojeva, a ni vrijednosti koje sadrže ne čuvaju se: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>oznake sintetičkih točaka</translation></message>
  <message><source>las_key_point_flags</source><translation>oznake ključnih točaka</translation></message>
  <message><source>las_withheld_flags</source><translation>oznake izuzetih točaka</translation></message>
  <message><source>las_overlap_flags</source><translation>oznake preklapanja</translation></message>
  <message><source>las_scanner_channels</source><translation>kanali skenera</translation></message>
  <message><source>las_scan_direction_flags</source><translation>oznake smjera skeniranja</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>oznake ruba linije leta</translation></message>
  <message><source>las_scan_angles</source><translation>kutovi skeniranja</translation></message>
  <message><source>las_user_data</source><translation>korisnički podaci</translation></message>
  <message><source>las_point_source_ids</source><translation>ID-ovi izvora točaka</translation></message>
  <message><source>las_wave_packets</source><translation>valni paketi</translation></message>
  <message><source>geographic_coordinates_error</source><translation>koordinate datoteke su geografske, geografske dužine i širine u stupnjevima ili drugoj kutnoj jedinici, a ne duljine: najprije projicirajte datoteku u koordinatni sustav u metrima ili stopama</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS je zatvoreni format koji se ne može ni čitati ni pisati; pretvorite ga u LAS ili LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>zaglavlje PLY ima redak koji se ne razumije</translation></message>
  <message><source>ply_element_line_error</source><translation>redak %1 (%2 broj %3) sadrži %4 vrijednosti gdje zaglavlje navodi %5</translation></message>
  <message><source>obj_index_error</source><translation>redak %1: kut plohe %2 navodi vrh, položaj teksture ili normalu koju datoteka nema</translation></message>
  <message><source>obj_no_face_error</source><translation>datoteka sadrži vrhove, ali nijednu plohu; možda je odrezana</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Tekstura %1 koju navodi datoteka materijala nije se mogla pročitati: plohe njezina materijala nemaju teksturu</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementi datoteke OBJ koje mreža ne sadrži, nisu učitani, po ključnoj riječi: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Datoteka materijala %1 koju navodi datoteka OBJ nije se mogla pročitati: mreža je učitana bez teksture</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Datoteka materijala %1 koju navodi datoteka OBJ nije se mogla pročitati: plohe njezinih materijala nemaju teksturu</translation></message>
  <message><source>ply_no_faces</source><translation>Datoteka sadrži %1 vrhova, ali nijednu plohu, pa mreža nema trokuta; učitavanje oblaka točaka čita vrhove kao točke</translation></message>
  <message><source>ply_face_colors_note</source><translation>Boje ploha dodijeljene su njihovim vrhovima: svaki vrh ima srednju boju ploha oko sebe</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Boje ploha nisu upotrijebljene jer vrhovi imaju vlastite boje</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Svojstva vrhova %1 iz datoteke PLY ne zadržavaju se</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Svojstva ploha %1 iz datoteke PLY ne zadržavaju se</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Intenziteti točaka nisu zadržani jer %1 od %2 točaka datoteke nema intenzitet</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Brojevi povrata točaka nisu zadržani jer %1 od %2 točaka datoteke nema broj povrata</translation></message>
  <message><source>stl_origin_note</source><translation>STL čuva položaje u jednostrukoj preciznosti: datoteka sadrži pomake u metrima od ishodišta mreže, x %1, y %2, z %3, koje navodi na svom početku</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>zaglavlje navodi %1 trokuta, datoteka sadrži %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Zaglavlje navodi %1 trokuta, ali datoteka sadrži %2: trokuti nakon prvih %1 nisu učitani</translation></message>
  <message><source>faces_left_out</source><translation>Izostavljene plohe: %1 trokuta koji ponavljaju vrh, %2 ploha s manje od tri kuta</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Linije planskih elemenata i osovina bez dva kraja i bez popisa točaka, nepročitane: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 površina datoteke (%2) spojeno je u jednu mrežu</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile ne sadrži tekstove: %1 tekstova nije zapisano</translation></message>
  <message><source>shapefile_values_cut</source><translation>Nazivi dulji od 254 bajta polja shapefilea, skraćeni: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Točke leže do %1 m od ishodišta oblaka, gdje se položaji čuvaju samo na %2 m: točke koje su u datoteci bliže jedna drugoj mogu postati jedna</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto treba RGB ili RGBA cijelih brojeva od najviše 15 bita, jedan sivi kanal od 8 ili 16 bita ili paletu od najviše 8 bita</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nekorišteni kanali, koje datoteka ne označava kao alfa: %1. Ortofoto prikazuje kanale 1 do 3 kao crvenu, zelenu i plavu</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Uzorci rastera od %1 bita skalirani su na 8 bita ortofota, iz cijelog svog raspona</translation></message>
  <message><source>orthophoto_inks_error</source><translation>boje slike su od četiri tinte (CMYK), a ortofoto treba RGB ili sivu</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Datoteka JPEG ne sadrži prozirnost: područje izvan ortofota spremljeno je bijelo</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Datoteka JPEG ne sadrži prozirnost: područje izvan ortofota spremljeno je u boji pozadine %1</translation></message>
  <message><source>elevation_bands_error</source><translation>visinski raster treba jedan kanal realnih ili cijelih brojeva</translation></message>
  <message><source>elevation_cells_error</source><translation>ćelije rastera široke su %1 m i visoke %2 m, a model površine treba kvadratne ćelije</translation></message>
  <message><source>elevation_memory_error</source><translation>raster od %1 × %2 ćelija treba %3 GB memorije, a slobodno je %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>izostavljeno je %1 ćelija rastera: njihove su visine beskonačne ili prevelike za pohranu</translation></message>
  <message><source>raster_other_system_note</source><translation>Koordinate datoteke su u %1 i preuzete su nepromijenjene u sustav %2 projekta: ne pretvaraju se</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Koordinate datoteke su u %1 i preuzete su nepromijenjene u lokalne koordinate projekta: ne pretvaraju se</translation></message>
  <message><source>raster_unnamed_system</source><translation>vlastitom koordinatnom sustavu</translation></message>
  <message><source>elevation_precision_warning</source><translation>Ćelije leže do %1 m od ishodišta modela površine, gdje se položaji čuvaju samo na %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>raster nije georeferenciran: nema GeoTIFF veznu točku i mjerilo piksela ni datoteku world</translation></message>
  <message><source>raster_rotated_error</source><translation>raster je zakrenut ili mu pikseli nisu kvadratni</translation></message>
  <message><source>folder_missing_error</source><translation>mapa ne postoji</translation></message>
  <message><source>checksum_error</source><translation>dio datoteke ne odgovara kontrolnom zbroju: datoteka je oštećena</translation></message>
  <message><source>cut_short_error</source><translation>datoteka je kraća nego što navodi njezino zaglavlje: odrezana je, primjerice nedovršenim kopiranjem ili preuzimanjem</translation></message>
  <message><source>wave_packets_error</source><translation>njegove točke nose pakete punog valnog oblika, koji se ne mogu pročitati; pretvorite ga u format točaka bez valnih oblika</translation></message>
  <message><source>empty_file_note</source><translation>%1 je prazna: iz nje ništa nije pročitano</translation></message>
  <message><source>landxml_xml_error</source><translation>XML je neispravan u retku %1, stupcu %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Datoteka %1 ne sadrži tekstove: %2 tekstova nije zapisano</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Datoteka %1 sadrži samo točke, izostavljeno: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>linije %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilinije %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>kružnice %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Atributi tekstova koji se ne čuvaju, izostavljeni: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Vrste linija koje se ne čuvaju, iscrtane kao pune linije: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>faktor širine u %1 tekstova</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>kut nagiba u %1 tekstova</translation></message>
  <message><source>dxf_text_styles</source><translation>stil teksta u %1 tekstova</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>zrcaljenje u %1 tekstova</translation></message>
  <message><source>text_points_load_error</source><translation>tekstne datoteke točaka čita uvoz razgraničenog teksta, koji pita što sadrži svaki stupac</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Datoteka %1 sadrži samo točke: %2 trokuta mreže nije zapisano, samo njezini vrhovi</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Datoteka %1 ne sadrži teksturu: mreža je spremljena bez teksture (atlasi tekstura: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Mreža je prema odabranim opcijama spremljena bez teksture (atlasi tekstura: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Datoteka %1 ne sadrži boje: mreža je spremljena bez boja vrhova</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Mreža je prema odabranim opcijama spremljena bez boja vrhova</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Datoteka %1 ne sadrži normale: mreža je spremljena bez normala vrhova</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Mreža je prema odabranim opcijama spremljena bez normala vrhova</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Datoteka %1 ne sadrži boje: oblak je spremljen bez boja točaka</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Oblak je prema odabranim opcijama spremljen bez boja točaka</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Datoteka %1 ne sadrži normale: oblak je spremljen bez normala točaka</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Oblak je prema odabranim opcijama spremljen bez normala točaka</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Datoteka %1 ne sadrži klase: oblak je spremljen bez klasa točaka</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Datoteka %1 ne sadrži intenzitete: oblak je spremljen bez intenziteta točaka</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Datoteka %1 ne sadrži povrate: oblak je spremljen bez brojeva povrata točaka</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Datoteka %1 ne sadrži GPS vremena: oblak je spremljen bez GPS vremena točaka</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Oblak je prema odabranim opcijama spremljen bez GPS vremena točaka</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Učitavanje ortofota</translation></message>
  <message><source>saving_dof</source><translation>Spremanje ortofota</translation></message>
</context>
</TS>
