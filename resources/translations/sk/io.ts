<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Chyba pri načítaní mračna bodov %1 – %2</translation></message>
  <message><source>load_mesh_error</source><translation>Chyba pri načítaní siete %1 – %2</translation></message>
  <message><source>load_dof_error</source><translation>Chyba pri načítaní ortofota %1 – %2</translation></message>
  <message><source>load_cad_error</source><translation>Chyba pri načítaní geometrických údajov %1 – %2</translation></message>
  <message><source>load_volume_error</source><translation>Chyba pri načítaní objemu %1 – %2</translation></message>
  <message><source>load_external_images_error</source><translation>Chyba pri načítaní externých snímok %1 – %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Chyba pri ukladaní mračna bodov %1 – %2</translation></message>
  <message><source>save_mesh_error</source><translation>Chyba pri ukladaní siete %1 – %2</translation></message>
  <message><source>save_dof_error</source><translation>Chyba pri ukladaní ortofota %1 – %2</translation></message>
  <message><source>save_cad_error</source><translation>Chyba pri ukladaní geometrických údajov %1 – %2</translation></message>
  <message><source>save_volume_error</source><translation>Chyba pri ukladaní objemu %1 – %2</translation></message>
  <message><source>save_profiles_error</source><translation>Chyba pri ukladaní profilov %1 – %2</translation></message>
  <message><source>load_anything_error</source><translation>Chyba pri načítaní %1 – %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Chyba pri ukladaní geometrických údajov TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Chyba pri načítaní geometrických údajov TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Chyba pri načítaní súboru bodov TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Vnútorná chyba pri vytváraní prevodníka súradnicového systému</translation></message>
  <message><source>nothing_read_error</source><translation>zo súboru nemožno nič prečítať</translation></message>
  <message><source>unresolved_point_references</source><translation>Koncové body línií (%1) odkazujú na body, ktoré súbor neobsahuje: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Nenačítané entity papierového priestoru (rozloženia a ich výrezy): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Nenačítané entity modelového priestoru iných typov: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>výkres je binárne DXF; načítať sa dá len textové DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Výkres uvádza ako jednotku %1 ($INSUNITS %2); jeho súradnice boli prevzaté bez zmeny, v jednotke projektu (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Nenačítané parcely: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Mimo plošných prvkov a trás nenačítané: %1 čiar, %2 oblúkov</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Oblúky plošných prvkov a trás, ktoré netvoria celú kružnicu, nenačítané: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>súbor obsahuje %1 bodov, menej ako %2, ktoré uvádza jeho hlavička</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Hlavička uvádza %1 bodov, ale súbor ich obsahuje %2: body za prvými %1 neboli načítané</translation></message>
  <message><source>las_record_length_error</source><translation>záznamy bodov majú dĺžku %1 bajtov, ale formát bodov %2 potrebuje %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Mračno obsahuje, čo LAS %1 nepojme (triedy nad 31, viac ako 7 odrazov alebo viac bodov, než dokáže spočítať): bolo zapísané ako LAS 1.4 vo formáte bodov %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Formát bodov %1 pojme len triedy do 31 a najviac 7 odrazov: %2 bodov bolo zapísaných s triedou 0 alebo s najviac 7 odrazmi; LAS 1.4 ich pojme vo formáte bodov 6, 7 alebo 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Blízke infračervené hodnoty bodov sa neuchovávajú</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 dodatočných bajtov každého bodu sa neuchováva</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Tieto polia bodov sa neuchovávajú: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Tieto polia bodov sa nečítajú z ich komprimovaných vrstiev a hodnoty, ktoré obsahujú, sa neuchovávajú: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Tieto polia bodov sa neuchovávajú: %1; tieto sa nečítajú z ich komprimovaných vrstiev a ani hodnoty, ktoré obsahujú, sa neuchovávajú: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>príznaky syntetických bodov</translation></message>
  <message><source>las_key_point_flags</source><translation>príznaky kľúčových bodov</translation></message>
  <message><source>las_withheld_flags</source><translation>príznaky vyradených bodov</translation></message>
  <message><source>las_overlap_flags</source><translation>príznaky prekrytia</translation></message>
  <message><source>las_scanner_channels</source><translation>kanály skenera</translation></message>
  <message><source>las_scan_direction_flags</source><translation>príznaky smeru skenovania</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>príznaky okraja letovej línie</translation></message>
  <message><source>las_scan_angles</source><translation>uhly skenovania</translation></message>
  <message><source>las_user_data</source><translation>používateľské údaje</translation></message>
  <message><source>las_point_source_ids</source><translation>ID zdroja bodov</translation></message>
  <message><source>las_wave_packets</source><translation>vlnové pakety</translation></message>
  <message><source>geographic_coordinates_error</source><translation>súradnice súboru sú zemepisné, zemepisné dĺžky a šírky v stupňoch alebo inej uhlovej jednotke, nie dĺžky: najprv súbor prepočítajte do súradnicového systému v metroch alebo stopách</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS je uzavretý formát, ktorý sa nedá čítať ani zapisovať; preveďte ho na LAS alebo LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>hlavička PLY obsahuje riadok, ktorému nerozumieme</translation></message>
  <message><source>ply_element_line_error</source><translation>riadok %1 (%2 číslo %3) obsahuje %4 hodnôt, kde hlavička deklaruje %5</translation></message>
  <message><source>obj_index_error</source><translation>riadok %1: roh plochy %2 odkazuje na vrchol, pozíciu textúry alebo normálu, ktorú súbor nemá</translation></message>
  <message><source>obj_no_face_error</source><translation>súbor obsahuje vrcholy, ale žiadnu plochu; mohol byť skrátený</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Textúru %1, ktorú uvádza súbor materiálov, nebolo možné prečítať: plochy jej materiálu nemajú textúru</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Prvky súboru OBJ, ktoré sieť neobsahuje, nenačítané, podľa kľúčového slova: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Súbor materiálov %1, ktorý uvádza súbor OBJ, nebolo možné prečítať: sieť bola načítaná bez textúry</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Súbor materiálov %1, ktorý uvádza súbor OBJ, nebolo možné prečítať: plochy jeho materiálov nemajú textúru</translation></message>
  <message><source>ply_no_faces</source><translation>Súbor obsahuje %1 vrcholov, ale žiadnu plochu, takže sieť nemá žiadne trojuholníky; načítanie mračna bodov prečíta vrcholy ako body</translation></message>
  <message><source>ply_face_colors_note</source><translation>Farby stien boli odovzdané ich vrcholom: každý vrchol má priemernú farbu stien okolo seba</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Farby stien neboli použité, pretože vrcholy majú vlastné farby</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Vlastnosti vrcholov %1 zo súboru PLY sa nezachovávajú</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Vlastnosti stien %1 zo súboru PLY sa nezachovávajú</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Intenzity bodov neboli zachované, pretože %1 z %2 bodov súboru žiadnu nemá</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Čísla odrazov bodov neboli zachované, pretože %1 z %2 bodov súboru žiadne nemá</translation></message>
  <message><source>stl_origin_note</source><translation>STL ukladá polohy v jednoduchej presnosti: súbor obsahuje posuny v metroch od začiatku siete, x %1, y %2, z %3, ktorý uvádza na svojom začiatku</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>hlavička uvádza %1 trojuholníkov, súbor ich obsahuje %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Hlavička uvádza %1 trojuholníkov, ale súbor ich obsahuje %2: trojuholníky za prvými %1 neboli načítané</translation></message>
  <message><source>faces_left_out</source><translation>Vynechané plochy: %1 trojuholníkov opakujúcich vrchol, %2 plôch s menej ako tromi rohmi</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Čiary plánových prvkov a osí bez dvoch koncov a bez zoznamu bodov, nenačítané: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 povrchov súboru (%2) bolo spojených do jednej siete</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile neobsahuje texty: %1 textov nezapísaných</translation></message>
  <message><source>shapefile_values_cut</source><translation>Názvy dlhšie ako 254 bajtov poľa shapefilu, skrátené: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Body ležia až %1 m od počiatku mračna, kde sa polohy uchovávajú len na %2 m: body, ktoré v súbore ležia bližšie pri sebe, môžu splynúť</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto potrebuje RGB alebo RGBA z celých čísel s najviac 15 bitmi, jeden sivý kanál s 8 alebo 16 bitmi, alebo paletu s najviac 8 bitmi</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nepoužité kanály, ktoré súbor neoznačuje ako alfa: %1. Ortofoto zobrazuje kanály 1 až 3 ako červenú, zelenú a modrú</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Vzorky rastra s %1 bitmi boli prevedené na 8 bitov ortofota z celého ich rozsahu</translation></message>
  <message><source>orthophoto_inks_error</source><translation>farby obrázka sú zo štyroch atramentov (CMYK) a ortofoto potrebuje RGB alebo sivú</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Súbor JPEG neobsahuje priehľadnosť: oblasť mimo ortofota bola uložená bielou</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Súbor JPEG neobsahuje priehľadnosť: oblasť mimo ortofota bola uložená vo farbe pozadia %1</translation></message>
  <message><source>elevation_bands_error</source><translation>výškový raster potrebuje jeden kanál reálnych alebo celých čísel</translation></message>
  <message><source>elevation_cells_error</source><translation>bunky rastra sú %1 m široké a %2 m vysoké a model povrchu potrebuje štvorcové bunky</translation></message>
  <message><source>elevation_memory_error</source><translation>raster s %1 × %2 bunkami potrebuje %3 GB pamäte a voľných je %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 buniek rastra bolo vynechaných: ich výšky sú nekonečné alebo príliš veľké na uchovanie</translation></message>
  <message><source>raster_other_system_note</source><translation>Súradnice súboru sú v %1 a sú prevzaté bez zmeny do systému %2 projektu: nie sú prevedené</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Súradnice súboru sú v %1 a sú prevzaté bez zmeny do miestnych súradníc projektu: nie sú prevedené</translation></message>
  <message><source>raster_unnamed_system</source><translation>vlastnom súradnicovom systéme</translation></message>
  <message><source>elevation_precision_warning</source><translation>Bunky ležia až %1 m od počiatku modelu povrchu, kde sa polohy uchovávajú len na %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>raster nie je georeferencovaný: nemá väzobný bod a mierku pixela GeoTIFF ani súbor world</translation></message>
  <message><source>raster_rotated_error</source><translation>raster je otočený alebo jeho pixely nie sú štvorcové</translation></message>
  <message><source>folder_missing_error</source><translation>priečinok neexistuje</translation></message>
  <message><source>checksum_error</source><translation>časť súboru nesúhlasí s kontrolným súčtom: súbor je poškodený</translation></message>
  <message><source>cut_short_error</source><translation>súbor je kratší, ako uvádza jeho hlavička: bol skrátený, napríklad nedokončeným kopírovaním alebo sťahovaním</translation></message>
  <message><source>wave_packets_error</source><translation>jeho body nesú vlnové pakety plného priebehu, ktoré nemožno načítať; preveďte ho na formát bodov bez priebehov</translation></message>
  <message><source>empty_file_note</source><translation>%1 je prázdny: nič sa z neho nenačítalo</translation></message>
  <message><source>landxml_xml_error</source><translation>XML je chybné na riadku %1, v stĺpci %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Súbor %1 neobsahuje texty: %2 textov nezapísaných</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Súbor %1 obsahuje iba body, vynechané: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>úsečky %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>krivky %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>kružnice %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Nezachované atribúty textov, vynechané: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Nezachované typy čiar, vykreslené ako plné čiary: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>šírkový faktor pri %1 textoch</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>uhol sklonu pri %1 textoch</translation></message>
  <message><source>dxf_text_styles</source><translation>štýl textu pri %1 textoch</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>zrkadlenie pri %1 textoch</translation></message>
  <message><source>text_points_load_error</source><translation>textové súbory bodov sa načítavajú importom textu s oddeľovačmi, ktorý sa pýta, čo obsahuje každý stĺpec</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Súbor %1 obsahuje len body: %2 trojuholníkov siete nebolo zapísaných, len jej vrcholy</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Súbor %1 neobsahuje textúru: sieť bola uložená bez textúry (atlasy textúr: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Sieť bola podľa volieb uložená bez textúry (atlasy textúr: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Súbor %1 neobsahuje farby: sieť bola uložená bez farieb vrcholov</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Sieť bola podľa volieb uložená bez farieb vrcholov</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Súbor %1 neobsahuje normály: sieť bola uložená bez normál vrcholov</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Sieť bola podľa volieb uložená bez normál vrcholov</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Súbor %1 neobsahuje farby: mračno bolo uložené bez farieb bodov</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Mračno bolo podľa volieb uložené bez farieb bodov</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Súbor %1 neobsahuje normály: mračno bolo uložené bez normál bodov</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Mračno bolo podľa volieb uložené bez normál bodov</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Súbor %1 neobsahuje triedy: mračno bolo uložené bez tried bodov</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Súbor %1 neobsahuje intenzity: mračno bolo uložené bez intenzít bodov</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Súbor %1 neobsahuje odrazy: mračno bolo uložené bez čísel odrazov bodov</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Súbor %1 neobsahuje časy GPS: mračno bolo uložené bez časov GPS bodov</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Mračno bolo podľa volieb uložené bez časov GPS bodov</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Načítanie ortofota</translation></message>
  <message><source>saving_dof</source><translation>Ukladanie ortofota</translation></message>
</context>
</TS>
