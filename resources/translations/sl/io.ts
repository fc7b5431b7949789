<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Napaka pri nalaganju oblaka točk %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Napaka pri nalaganju mreže %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Napaka pri nalaganju ortofota %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Napaka pri nalaganju geometrijskih podatkov %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Napaka pri nalaganju prostornine %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Napaka pri nalaganju zunanjih slik %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Napaka pri shranjevanju oblaka točk %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Napaka pri shranjevanju mreže %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Napaka pri shranjevanju ortofota %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Napaka pri shranjevanju geometrijskih podatkov %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Napaka pri shranjevanju prostornine %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Napaka pri shranjevanju profilov %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Napaka pri nalaganju %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Napaka pri shranjevanju geometrijskih podatkov TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Napaka pri nalaganju geometrijskih podatkov TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Napaka pri nalaganju datoteke točk TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Notranja napaka pri ustvarjanju pretvornika koordinatnega sistema</translation></message>
  <message><source>nothing_read_error</source><translation>iz datoteke ni bilo mogoče prebrati ničesar</translation></message>
  <message><source>unresolved_point_references</source><translation>Konci linij (%1) navajajo točke, ki jih datoteka nima: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Neprebrane entitete papirnega prostora (postavitve in njihova okna): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Neprebrane entitete modelnega prostora drugih vrst: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>risba je binarni DXF; prebrati je mogoče le besedilni DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Risba kot enoto navaja %1 ($INSUNITS %2); njene koordinate so bile prevzete nespremenjene, v enoti projekta (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Neprebrane parcele: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Zunaj elementov načrta in osi ni prebrano: %1 linij, %2 lokov</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Loki elementov načrta in osi, ki niso celi krogi, neprebrani: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>datoteka vsebuje %1 točk, manj kot %2, kolikor jih navaja njena glava</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Glava navaja %1 točk, datoteka pa jih vsebuje %2: točke za prvimi %1 niso bile prebrane</translation></message>
  <message><source>las_record_length_error</source><translation>zapisi točk so dolgi %1 bajtov, format točk %2 pa potrebuje %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Oblak vsebuje, česar LAS %1 ne more hraniti (razrede nad 31, več kot 7 odbojev ali več točk, kot jih šteje): zapisan je bil kot LAS 1.4 v formatu točk %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Format točk %1 hrani le razrede do 31 in največ 7 odbojev: %2 točk je bilo zapisanih z razredom 0 ali z največ 7 odboji; LAS 1.4 jih hrani v formatu točk 6, 7 ali 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Vrednosti bližnje infrardeče svetlobe točk se ne ohranijo</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 dodatnih bajtov vsake točke se ne ohrani</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Ta polja točk se ne ohranijo: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Ta polja točk se ne preberejo iz njihovih stisnjenih plasti, vrednosti, ki jih vsebujejo, pa se ne ohranijo: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Ta polja točk se ne ohranijo: %1; ta se ne preberejo iz njihovih stisnjenih plasti, tudi vrednosti, ki jih vsebujejo, se ne ohranijo: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>oznake sintetičnih točk</translation></message>
  <message><source>las_key_point_flags</source><translation>oznake ključnih točk</translation></message>
  <message><source>las_withheld_flags</source><translation>oznake izločenih točk</translation></message>
  <message><source>las_overlap_flags</source><translation>oznake prekrivanja</translation></message>
  <message><source>las_scanner_channels</source><translation>kanali skenerja</translation></message>
  <message><source>las_scan_direction_flags</source><translation>oznake smeri skeniranja</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>oznake roba linije leta</translation></message>
  <message><source>las_scan_angles</source><translation>koti skeniranja</translation></message>
  <message><source>las_user_data</source><translation>uporabniški podatki</translation></message>
  <message><source>las_point_source_ids</source><translation>ID-ji vira točk</translation></message>
  <message><source>las_wave_packets</source><translation>valovni paketi</translation></message>
  <message><source>geographic_coordinates_error</source><translation>koordinate datoteke so geografske, zemljepisne dolžine in širine v stopinjah ali drugi kotni enoti, ne dolžine: datoteko najprej projicirajte v koordinatni sistem v metrih ali čevljih</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS je zaprta oblika, ki je ni mogoče ne brati ne pisati; pretvorite jo v LAS ali LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>glava PLY ima vrstico, ki je ni mogoče razumeti</translation></message>
  <message><source>ply_element_line_error</source><translation>vrstica %1 (%2 številka %3) vsebuje %4 vrednosti, glava pa jih navaja %5</translation></message>
  <message><source>obj_index_error</source><translation>vrstica %1: kot ploskve %2 navaja oglišče, položaj teksture ali normalo, ki je datoteka nima</translation></message>
  <message><source>obj_no_face_error</source><translation>datoteka vsebuje oglišča, ne pa nobene ploskve; morda je odrezana</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Teksture %1, ki jo navaja datoteka materialov, ni bilo mogoče prebrati: ploskve njenega materiala nimajo teksture</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementi datoteke OBJ, ki jih mreža ne vsebuje, niso prebrani, po ključni besedi: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Datoteke materialov %1, ki jo navaja datoteka OBJ, ni bilo mogoče prebrati: mreža je bila naložena brez teksture</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Datoteke materialov %1, ki jo navaja datoteka OBJ, ni bilo mogoče prebrati: ploskve njenih materialov nimajo teksture</translation></message>
  <message><source>ply_no_faces</source><translation>Datoteka vsebuje %1 oglišč, a nobene ploskve, zato mreža nima trikotnikov; nalaganje oblaka točk prebere oglišča kot točke</translation></message>
  <message><source>ply_face_colors_note</source><translation>Barve ploskev so bile dane njihovim ogliščem: vsako oglišče ima povprečno barvo ploskev okoli sebe</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Barve ploskev niso bile uporabljene, ker imajo oglišča svoje barve</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Lastnosti oglišč %1 iz datoteke PLY se ne ohranijo</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Lastnosti ploskev %1 iz datoteke PLY se ne ohranijo</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Intenzitete točk niso ohranjene, ker %1 od %2 točk datoteke nima intenzitete</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Številke odbojev točk niso ohranjene, ker %1 od %2 točk datoteke nima številke odboja</translation></message>
  <message><source>stl_origin_note</source><translation>STL hrani položaje v enojni natančnosti: datoteka vsebuje zamike v metrih od izhodišča mreže, x %1, y %2, z %3, ki ga navaja na svojem začetku</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>glava navaja %1 trikotnikov, datoteka jih vsebuje %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Glava navaja %1 trikotnikov, datoteka pa jih vsebuje %2: trikotniki za prvimi %1 niso bili prebrani</translation></message>
  <message><source>faces_left_out</source><translation>Izpuščene ploskve: %1 trikotnikov, ki ponavljajo oglišče, %2 ploskev z manj kot tremi koti</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Črte načrtnih elementov in osi brez dveh koncev in brez seznama točk, neprebrane: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 površin datoteke (%2) je bilo združenih v eno mrežo</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile ne vsebuje besedil: %1 besedil ni zapisanih</translation></message>
  <message><source>shapefile_values_cut</source><translation>Imena, daljša od 254 bajtov polja shapefile, prirezana: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Točke ležijo do %1 m od izhodišča oblaka, kjer so položaji ohranjeni le na %2 m: točke, ki so v datoteki bližje skupaj, se lahko združijo</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto potrebuje RGB ali RGBA iz celih števil z največ 15 biti, en sivinski kanal z 8 ali 16 biti ali paleto z največ 8 biti</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Neuporabljeni kanali, ki jih datoteka ne označuje kot alfa: %1. Ortofoto prikazuje kanale od 1 do 3 kot rdečo, zeleno in modro</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Vzorci rastra s %1 biti so bili iz celotnega razpona preračunani na 8 bitov ortofota</translation></message>
  <message><source>orthophoto_inks_error</source><translation>barve slike so iz štirih črnil (CMYK), ortofoto pa potrebuje RGB ali sivo</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Datoteka JPEG ne vsebuje prosojnosti: območje zunaj ortofota je bilo shranjeno belo</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Datoteka JPEG ne vsebuje prosojnosti: območje zunaj ortofota je bilo shranjeno v barvi ozadja %1</translation></message>
  <message><source>elevation_bands_error</source><translation>višinski raster potrebuje en kanal realnih ali celih števil</translation></message>
  <message><source>elevation_cells_error</source><translation>celice rastra so široke %1 m in visoke %2 m, model površja pa potrebuje kvadratne celice</translation></message>
  <message><source>elevation_memory_error</source><translation>raster s %1 × %2 celicami potrebuje %3 GB pomnilnika, prostih pa je %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 celic rastra je bilo izpuščenih: njihove višine so neskončne ali prevelike za hrambo</translation></message>
  <message><source>raster_other_system_note</source><translation>Koordinate datoteke so v %1 in so prevzete nespremenjene v sistem %2 projekta: ne pretvorijo se</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Koordinate datoteke so v %1 in so prevzete nespremenjene v lokalne koordinate projekta: ne pretvorijo se</translation></message>
  <message><source>raster_unnamed_system</source><translation>lastnem koordinatnem sistemu</translation></message>
  <message><source>elevation_precision_warning</source><translation>Celice ležijo do %1 m od izhodišča modela površja, kjer se položaji hranijo le na %2 m natančno</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>raster ni georeferenciran: nima vezne točke in merila slikovne točke GeoTIFF niti datoteke world</translation></message>
  <message><source>raster_rotated_error</source><translation>raster je zasukan ali njegove slikovne točke niso kvadratne</translation></message>
  <message><source>folder_missing_error</source><translation>mapa ne obstaja</translation></message>
  <message><source>checksum_error</source><translation>del datoteke se ne ujema s kontrolno vsoto: datoteka je poškodovana</translation></message>
  <message><source>cut_short_error</source><translation>datoteka je krajša, kot navaja njena glava: bila je odrezana, na primer z nedokončanim kopiranjem ali prenosom</translation></message>
  <message><source>wave_packets_error</source><translation>njegove točke nosijo pakete polne valovne oblike, ki jih ni mogoče prebrati; pretvorite ga v obliko točk brez valovnih oblik</translation></message>
  <message><source>empty_file_note</source><translation>%1 je prazna: iz nje ni bilo prebrano nič</translation></message>
  <message><source>landxml_xml_error</source><translation>XML je napačno oblikovan v vrstici %1, stolpcu %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Datoteka %1 ne vsebuje besedil: %2 besedil ni zapisanih</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Datoteka %1 vsebuje le točke, izpuščeno: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>črte %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilinije %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>krožnice %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Atributi besedil, ki se ne ohranijo, izpuščeni: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Vrste črt, ki se ne ohranijo, narisane kot neprekinjene črte: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>faktor širine v %1 besedilih</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>kot nagiba v %1 besedilih</translation></message>
  <message><source>dxf_text_styles</source><translation>slog besedila v %1 besedilih</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>zrcaljenje v %1 besedilih</translation></message>
  <message><source>text_points_load_error</source><translation>besedilne datoteke točk bere uvoz ločenega besedila, ki vpraša, kaj vsebuje vsak stolpec</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Datoteka %1 vsebuje samo točke: %2 trikotnikov mreže ni zapisanih, samo njena oglišča</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Datoteka %1 ne vsebuje teksture: mreža je bila shranjena brez teksture (atlasi tekstur: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Mreža je bila po izbranih možnostih shranjena brez teksture (atlasi tekstur: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Datoteka %1 ne vsebuje barv: mreža je bila shranjena brez barv oglišč</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Mreža je bila po izbranih možnostih shranjena brez barv oglišč</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Datoteka %1 ne vsebuje normal: mreža je bila shranjena brez normal oglišč</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Mreža je bila po izbranih možnostih shranjena brez normal oglišč</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Datoteka %1 ne vsebuje barv: oblak je bil shranjen brez barv točk</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Oblak je bil po izbranih možnostih shranjen brez barv točk</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Datoteka %1 ne vsebuje normal: oblak je bil shranjen brez normal točk</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Oblak je bil po izbranih možnostih shranjen brez normal točk</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Datoteka %1 ne vsebuje razredov: oblak je bil shranjen brez razredov točk</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Datoteka %1 ne vsebuje intenzitet: oblak je bil shranjen brez intenzitet točk</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Datoteka %1 ne vsebuje odbojev: oblak je bil shranjen brez številk odbojev točk</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Datoteka %1 ne vsebuje časov GPS: oblak je bil shranjen brez časov GPS točk</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Oblak je bil po izbranih možnostih shranjen brez časov GPS točk</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Nalaganje ortofota</translation></message>
  <message><source>saving_dof</source><translation>Shranjevanje ortofota</translation></message>
</context>
</TS>
