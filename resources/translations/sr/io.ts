<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Greška pri učitavanju oblaka tačaka %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Greška pri učitavanju mreže %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Greška pri učitavanju ortofota %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Greška pri učitavanju geometrijskih podataka %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Greška pri učitavanju zapremine %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Greška pri učitavanju spoljnih slika %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Greška pri čuvanju oblaka tačaka %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Greška pri čuvanju mreže %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Greška pri čuvanju ortofota %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Greška pri čuvanju geometrijskih podataka %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Greška pri čuvanju zapremine %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Greška pri čuvanju profila %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Greška pri učitavanju %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Greška pri čuvanju TXT geometrijskih podataka</translation></message>
  <message><source>load_txt_cad_error</source><translation>Greška pri učitavanju TXT geometrijskih podataka</translation></message>
  <message><source>load_txt_points_error</source><translation>Greška pri učitavanju TXT datoteke tačaka</translation></message>
  <message><source>crs_converter_error</source><translation>Interna greška pri pravljenju konvertora koordinatnog sistema</translation></message>
  <message><source>nothing_read_error</source><translation>ništa iz datoteke nije moguće pročitati</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 krajeva linija imenuje tačke kojih nema u datoteci: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Nepročitani entiteti papirnog prostora (rasporedi i njihovi prozori): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Nepročitani entiteti prostora modela drugih vrsta: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>crtež je binarni DXF; može se čitati samo tekstualni DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Crtež kao jedinicu navodi %1 ($INSUNITS %2); njegove koordinate preuzete su nepromenjene, u jedinici projekta (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Nepročitane parcele: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Van planskih elemenata i osovina nije pročitano: %1 linija, %2 lukova</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Lukovi planskih elemenata i osovina koji nisu cele kružnice, nepročitani: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>datoteka sadrži %1 tačaka, manje od %2 koliko navodi njeno zaglavlje</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Zaglavlje navodi %1 tačaka, ali datoteka sadrži %2: tačke posle prvih %1 nisu učitane</translation></message>
  <message><source>las_record_length_error</source><translation>zapisi tačaka su dugi %1 bajtova, ali format tačaka %2 zahteva %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Oblak sadrži ono što LAS %1 ne može da sadrži (klase iznad 31, više od 7 povrataka ili više tačaka nego što broji): upisan je kao LAS 1.4 u formatu tačaka %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Format tačaka %1 sadrži samo klase do 31 i najviše 7 povrataka: %2 tačaka upisano je sa klasom 0 ili sa najviše 7 povrataka; LAS 1.4 ih sadrži u formatu tačaka 6, 7 ili 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Vrednosti bliskog infracrvenog tačaka se ne čuvaju</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 dodatnih bajtova svake tačke se ne čuva</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Ova polja tačaka se ne čuvaju: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Ova polja tačaka se ne čitaju iz njihovih komprimovanih slojeva, a vrednosti koje sadrže se ne čuvaju: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Ova polja tačaka se ne čuvaju: %1; ova se ne čitaju iz njihovih komprimovanih slojeva, a ni vrednosti koje sadrže se ne čuvaju: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>oznake sintetičkih tačaka</translation></message>
  <message><source>las_key_point_flags</source><translation>oznake ključnih tačaka</translation></message>
  <message><source>las_withheld_flags</source><translation>oznake izuzetih tačaka</translation></message>
  <message><source>las_overlap_flags</source><translation>oznake preklapanja</translation></message>
  <message><source>las_scanner_channels</source><translation>kanali skenera</translation></message>
  <message><source>las_scan_direction_flags</source><translation>oznake smera skeniranja</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>oznake ivice linije leta</translation></message>
  <message><source>las_scan_angles</source><translation>uglovi skeniranja</translation></message>
  <message><source>las_user_data</source><translation>korisnički podaci</translation></message>
  <message><source>las_point_source_ids</source><translation>ID-ovi izvora tačaka</translation></message>
  <message><source>las_wave_packets</source><translation>talasni paketi</translation></message>
  <message><source>geographic_coordinates_error</source><translation>koordinate datoteke su geografske, geografske dužine i širine u stepenima ili drugoj ugaonoj jedinici, a ne dužine: najpre projektujte datoteku u koordinatni sistem u metrima ili stopama</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS je zatvoreni format koji se ne može ni čitati ni pisati; pretvorite ga u LAS ili LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>zaglavlje PLY ima red koji se ne razume</translation></message>
  <message><source>ply_element_line_error</source><translation>red %1 (%2 broj %3) sadrži %4 vrednosti gde zaglavlje navodi %5</translation></message>
  <message><source>obj_index_error</source><translation>red %1: ugao površi %2 navodi teme, položaj teksture ili normalu koju datoteka nema</translation></message>
  <message><source>obj_no_face_error</source><translation>datoteka sadrži temena, ali nijednu površ; možda je odsečena</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Tekstura %1 koju navodi datoteka materijala nije mogla da se pročita: površi njenog materijala nemaju teksturu</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementi datoteke OBJ koje mreža ne sadrži, nisu učitani, po ključnoj reči: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Datoteka materijala %1 koju navodi datoteka OBJ nije mogla da se pročita: mreža je učitana bez teksture</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Datoteka materijala %1 koju navodi datoteka OBJ nije mogla da se pročita: površi njenih materijala nemaju teksturu</translation></message>
  <message><source>ply_no_faces</source><translation>Datoteka sadrži %1 temena, ali nijednu stranu, pa mreža nema trouglova; učitavanje oblaka tačaka čita temena kao tačke</translation></message>
  <message><source>ply_face_colors_note</source><translation>Boje površi dodeljene su njihovim temenima: svako teme ima srednju boju površi oko sebe</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Boje površi nisu upotrebljene jer temena imaju sopstvene boje</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Svojstva temena %1 iz datoteke PLY se ne zadržavaju</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Svojstva površi %1 iz datoteke PLY se ne zadržavaju</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Intenziteti tačaka nisu zadržani jer %1 od %2 tačaka datoteke nema intenzitet</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Brojevi povrataka tačaka nisu zadržani jer %1 od %2 tačaka datoteke nema broj povratka</translation></message>
  <message><source>stl_origin_note</source><translation>STL čuva položaje u jednostrukoj preciznosti: datoteka sadrži pomake u metrima od ishodišta mreže, x %1, y %2, z %3, koje navodi na svom početku</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>zaglavlje navodi %1 trouglova, datoteka sadrži %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Zaglavlje navodi %1 trouglova, ali datoteka sadrži %2: trouglovi posle prvih %1 nisu učitani</translation></message>
  <message><source>faces_left_out</source><translation>Izostavljene površi: %1 trouglova koji ponavljaju teme, %2 površi sa manje od tri ugla</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Linije planskih elemenata i osovina bez dva kraja i bez spiska tačaka, nepročitane: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 površina datoteke (%2) spojeno je u jednu mrežu</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile ne sadrži tekstove: %1 tekstova nije upisano</translation></message>
  <message><source>shapefile_values_cut</source><translation>Nazivi duži od 254 bajta polja shapefile-a, skraćeni: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Tačke leže do %1 m od ishodišta oblaka, gde se položaji čuvaju samo na %2 m: tačke koje su u datoteci bliže jedna drugoj mogu postati jedna</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto zahteva RGB ili RGBA celih brojeva od najviše 15 bita, jedan sivi kanal od 8 ili 16 bita, ili paletu od najviše 8 bita</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nekorišćeni kanali, koje datoteka ne označava kao alfa: %1. Ortofoto prikazuje kanale 1 do 3 kao crvenu, zelenu i plavu</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Uzorci rastera od %1 bita skalirani su na 8 bita ortofota, iz celog svog opsega</translation></message>
  <message><source>orthophoto_inks_error</source><translation>boje slike su od četiri mastila (CMYK), a ortofoto zahteva RGB ili sivu</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Datoteka JPEG ne sadrži providnost: oblast van ortofotoa je sačuvana belom</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Datoteka JPEG ne sadrži providnost: oblast van ortofotoa je sačuvana u boji pozadine %1</translation></message>
  <message><source>elevation_bands_error</source><translation>visinski raster zahteva jedan kanal realnih ili celih brojeva</translation></message>
  <message><source>elevation_cells_error</source><translation>ćelije rastera su široke %1 m i visoke %2 m, a model površi zahteva kvadratne ćelije</translation></message>
  <message><source>elevation_memory_error</source><translation>raster od %1 × %2 ćelija zahteva %3 GB memorije, a slobodno je %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>izostavljeno je %1 ćelija rastera: njihove visine su beskonačne ili prevelike za čuvanje</translation></message>
  <message><source>raster_other_system_note</source><translation>Koordinate datoteke su u %1 i preuzete su nepromenjene u sistem %2 projekta: ne pretvaraju se</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Koordinate datoteke su u %1 i preuzete su nepromenjene u lokalne koordinate projekta: ne pretvaraju se</translation></message>
  <message><source>raster_unnamed_system</source><translation>sopstvenom koordinatnom sistemu</translation></message>
  <message><source>elevation_precision_warning</source><translation>Ćelije leže do %1 m od ishodišta modela površi, gde se položaji čuvaju samo na %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>raster nije georeferenciran: nema GeoTIFF veznu tačku i razmeru piksela niti datoteku world</translation></message>
  <message><source>raster_rotated_error</source><translation>raster je zarotiran ili mu pikseli nisu kvadratni</translation></message>
  <message><source>folder_missing_error</source><translation>fascikla ne postoji</translation></message>
  <message><source>checksum_error</source><translation>deo datoteke ne odgovara kontrolnom zbiru: datoteka je oštećena</translation></message>
  <message><source>cut_short_error</source><translation>datoteka je kraća nego što navodi njeno zaglavlje: odsečena je, na primer nedovršenim kopiranjem ili preuzimanjem</translation></message>
  <message><source>wave_packets_error</source><translation>njegove tačke nose pakete punog talasnog oblika, koji se ne mogu pročitati; pretvorite ga u format tačaka bez talasnih oblika</translation></message>
  <message><source>empty_file_note</source><translation>%1 je prazna: iz nje ništa nije pročitano</translation></message>
  <message><source>landxml_xml_error</source><translation>XML je neispravan u redu %1, koloni %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Datoteka %1 ne sadrži tekstove: %2 tekstova nije upisano</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Datoteka %1 sadrži samo tačke, izostavljeno: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>linije %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilinije %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>krugovi %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Atributi tekstova koji se ne čuvaju, izostavljeni: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Vrste linija koje se ne čuvaju, iscrtane kao pune linije: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>faktor širine u %1 tekstova</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>ugao nagiba u %1 tekstova</translation></message>
  <message><source>dxf_text_styles</source><translation>stil teksta u %1 tekstova</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>preslikavanje u %1 tekstova</translation></message>
  <message><source>text_points_load_error</source><translation>tekstualne datoteke tačaka čita uvoz razgraničenog teksta, koji pita šta sadrži svaka kolona</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Datoteka %1 sadrži samo tačke: %2 trouglova mreže nije upisano, samo njena temena</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Datoteka %1 ne sadrži teksturu: mreža je sačuvana bez teksture (atlasi tekstura: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Mreža je prema izabranim opcijama sačuvana bez teksture (atlasi tekstura: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Datoteka %1 ne sadrži boje: mreža je sačuvana bez boja temena</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Mreža je prema izabranim opcijama sačuvana bez boja temena</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Datoteka %1 ne sadrži normale: mreža je sačuvana bez normala temena</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Mreža je prema izabranim opcijama sačuvana bez normala temena</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Datoteka %1 ne sadrži boje: oblak je sačuvan bez boja tačaka</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Oblak je prema izabranim opcijama sačuvan bez boja tačaka</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Datoteka %1 ne sadrži normale: oblak je sačuvan bez normala tačaka</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Oblak je prema izabranim opcijama sačuvan bez normala tačaka</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Datoteka %1 ne sadrži klase: oblak je sačuvan bez klasa tačaka</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Datoteka %1 ne sadrži intenzitete: oblak je sačuvan bez intenziteta tačaka</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Datoteka %1 ne sadrži povratke: oblak je sačuvan bez brojeva povrataka tačaka</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Datoteka %1 ne sadrži GPS vremena: oblak je sačuvan bez GPS vremena tačaka</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Oblak je prema izabranim opcijama sačuvan bez GPS vremena tačaka</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Učitavanje ortofota</translation></message>
  <message><source>saving_dof</source><translation>Čuvanje ortofota</translation></message>
</context>
</TS>
