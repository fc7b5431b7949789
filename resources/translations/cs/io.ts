<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Chyba při načítání mračna bodů %1 – %2</translation></message>
  <message><source>load_mesh_error</source><translation>Chyba při načítání sítě %1 – %2</translation></message>
  <message><source>load_dof_error</source><translation>Chyba při načítání ortofota %1 – %2</translation></message>
  <message><source>load_cad_error</source><translation>Chyba při načítání geometrických dat %1 – %2</translation></message>
  <message><source>load_volume_error</source><translation>Chyba při načítání objemu %1 – %2</translation></message>
  <message><source>load_external_images_error</source><translation>Chyba při načítání externích snímků %1 – %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Chyba při ukládání mračna bodů %1 – %2</translation></message>
  <message><source>save_mesh_error</source><translation>Chyba při ukládání sítě %1 – %2</translation></message>
  <message><source>save_dof_error</source><translation>Chyba při ukládání ortofota %1 – %2</translation></message>
  <message><source>save_cad_error</source><translation>Chyba při ukládání geometrických dat %1 – %2</translation></message>
  <message><source>save_volume_error</source><translation>Chyba při ukládání objemu %1 – %2</translation></message>
  <message><source>save_profiles_error</source><translation>Chyba při ukládání profilů %1 – %2</translation></message>
  <message><source>load_anything_error</source><translation>Chyba při načítání %1 – %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Chyba při ukládání geometrických dat TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Chyba při načítání geometrických dat TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Chyba při načítání souboru bodů TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Vnitřní chyba při vytváření převodníku souřadnicového systému</translation></message>
  <message><source>nothing_read_error</source><translation>ze souboru nelze nic přečíst</translation></message>
  <message><source>unresolved_point_references</source><translation>Řádek %1 končí názvy bodů, které soubor neobsahuje: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Nenačtené entity papírového prostoru (rozvržení a jejich výřezy): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Nenačtené entity modelového prostoru jiných typů: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>výkres je binární DXF; lze načíst jen textové DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Výkres uvádí jako jednotku %1 ($INSUNITS %2); jeho souřadnice byly převzaty beze změny, v jednotce projektu (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Nenačtené parcely: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Mimo plošné prvky a trasy nenačteno: %1 linií, %2 oblouků</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Oblouky plošných prvků a tras, které netvoří celou kružnici, nenačteny: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>soubor obsahuje %1 bodů, méně než %2, které uvádí jeho hlavička</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Hlavička uvádí %1 bodů, ale soubor jich obsahuje %2: body za prvními %1 nebyly načteny</translation></message>
  <message><source>las_record_length_error</source><translation>záznamy bodů mají délku %1 bajtů, ale formát bodů %2 potřebuje %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Mračno obsahuje, co LAS %1 nepojme (třídy nad 31, více než 7 odrazů nebo více bodů, než dokáže spočítat): bylo zapsáno jako LAS 1.4 ve formátu bodů %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Formát bodů %1 pojme jen třídy do 31 a nejvýše 7 odrazů: %2 bodů bylo zapsáno s třídou 0 nebo s nejvýše 7 odrazy; LAS 1.4 je pojme ve formátu bodů 6, 7 nebo 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Blízké infračervené hodnoty bodů se neuchovávají</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 dodatečných bajtů každého bodu se neuchovává</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Tato pole bodů se neuchovávají: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Tato pole bodů se nečtou z jejich komprimovaných vrstev a hodnoty, které obsahují, se neuchovávají: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Tato pole bodů se neuchovávají: %1; tato se nečtou z jejich komprimovaných vrstev a ani hodnoty, které obsahují, se neuchovávají: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>příznaky syntetických bodů</translation></message>
  <message><source>las_key_point_flags</source><translation>příznaky klíčových bodů</translation></message>
  <message><source>las_withheld_flags</source><translation>příznaky vyřazených bodů</translation></message>
  <message><source>las_overlap_flags</source><translation>příznaky překryvu</translation></message>
  <message><source>las_scanner_channels</source><translation>kanály skeneru</translation></message>
  <message><source>las_scan_direction_flags</source><translation>příznaky směru skenování</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>příznaky okraje letové linie</translation></message>
  <message><source>las_scan_angles</source><translation>úhly skenování</translation></message>
  <message><source>las_user_data</source><translation>uživatelská data</translation></message>
  <message><source>las_point_source_ids</source><translation>ID zdroje bodů</translation></message>
  <message><source>las_wave_packets</source><translation>vlnové pakety</translation></message>
  <message><source>geographic_coordinates_error</source><translation>souřadnice souboru jsou zeměpisné, zeměpisné délky a šířky ve stupních nebo jiné úhlové jednotce, ne délky: nejprve soubor převeďte do souřadnicového systému v metrech nebo stopách</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS je uzavřený formát, který nelze číst ani zapisovat; převeďte jej na LAS nebo LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>hlavička PLY obsahuje řádek, kterému nelze porozumět</translation></message>
  <message><source>ply_element_line_error</source><translation>řádek %1 (%2 číslo %3) obsahuje %4 hodnot, kde hlavička deklaruje %5</translation></message>
  <message><source>obj_index_error</source><translation>řádek %1: roh plochy %2 odkazuje na vrchol, texturovou pozici nebo normálu, kterou soubor nemá</translation></message>
  <message><source>obj_no_face_error</source><translation>soubor obsahuje vrcholy, ale žádnou plochu; mohl být zkrácen</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Texturu %1, kterou uvádí soubor materiálů, nelze přečíst: plochy jejího materiálu nemají texturu</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Prvky souboru OBJ, které síť neobsahuje, nenačteny, podle klíčového slova: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Soubor materiálů %1, který uvádí soubor OBJ, nelze přečíst: síť byla načtena bez textury</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Soubor materiálů %1, který uvádí soubor OBJ, nelze přečíst: plochy jeho materiálů nemají texturu</translation></message>
  <message><source>ply_no_faces</source><translation>Soubor obsahuje %1 vrcholů, ale žádnou plochu, takže síť nemá žádné trojúhelníky; načtení mračna bodů čte vrcholy jako body</translation></message>
  <message><source>ply_face_colors_note</source><translation>Barvy stěn byly předány jejich vrcholům: každý vrchol má průměrnou barvu stěn kolem sebe</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Barvy stěn nebyly použity, protože vrcholy mají vlastní barvy</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Vlastnosti vrcholů %1 ze souboru PLY se nezachovávají</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Vlastnosti stěn %1 ze souboru PLY se nezachovávají</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Intenzity bodů nebyly zachovány, protože %1 z %2 bodů souboru žádnou nemá</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Čísla odrazů bodů nebyla zachována, protože %1 z %2 bodů souboru žádné nemá</translation></message>
  <message><source>stl_origin_note</source><translation>STL ukládá polohy v jednoduché přesnosti: soubor obsahuje posuny v metrech od počátku sítě, x %1, y %2, z %3, který uvádí na svém začátku</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>hlavička uvádí %1 trojúhelníků, soubor jich obsahuje %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Hlavička uvádí %1 trojúhelníků, ale soubor jich obsahuje %2: trojúhelníky za prvními %1 nebyly načteny</translation></message>
  <message><source>faces_left_out</source><translation>Vynechané plochy: %1 trojúhelníků opakujících vrchol, %2 ploch s méně než třemi rohy</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Čáry plánových prvků a os, které nemají dva konce ani seznam bodů, nenačteny: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 povrchů souboru (%2) bylo spojeno do jedné sítě</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile neobsahuje texty: %1 textů nezapsáno</translation></message>
  <message><source>shapefile_values_cut</source><translation>Názvy delší než 254 bajtů pole shapefilu, zkráceny: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Body leží až %1 m od počátku mračna, kde se polohy uchovávají jen na %2 m: body, které v souboru leží blíže u sebe, mohou splynout</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto potřebuje RGB nebo RGBA z celých čísel o nejvýše 15 bitech, jeden šedý kanál o 8 nebo 16 bitech, nebo paletu o nejvýše 8 bitech</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nepoužité kanály, které soubor neoznačuje jako alfa: %1. Ortofoto zobrazuje kanály 1 až 3 jako červenou, zelenou a modrou</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Vzorky rastru o %1 bitech byly převedeny na 8 bitů ortofota z celého jejich rozsahu</translation></message>
  <message><source>orthophoto_inks_error</source><translation>barvy obrázku jsou ze čtyř inkoustů (CMYK) a ortofoto potřebuje RGB nebo šedou</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Soubor JPEG neobsahuje průhlednost: oblast mimo ortofoto byla uložena bíle</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Soubor JPEG neobsahuje průhlednost: oblast mimo ortofoto byla uložena v barvě pozadí %1</translation></message>
  <message><source>elevation_bands_error</source><translation>výškový rastr potřebuje jeden kanál reálných nebo celých čísel</translation></message>
  <message><source>elevation_cells_error</source><translation>buňky rastru jsou %1 m široké a %2 m vysoké a model povrchu potřebuje čtvercové buňky</translation></message>
  <message><source>elevation_memory_error</source><translation>rastr o %1 × %2 buňkách potřebuje %3 GB paměti a volných je %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 buněk rastru bylo vynecháno: jejich výšky jsou nekonečné nebo příliš velké na uložení</translation></message>
  <message><source>raster_other_system_note</source><translation>Souřadnice souboru jsou v %1 a jsou převzaty beze změny do systému %2 projektu: nejsou převedeny</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Souřadnice souboru jsou v %1 a jsou převzaty beze změny do místních souřadnic projektu: nejsou převedeny</translation></message>
  <message><source>raster_unnamed_system</source><translation>vlastním souřadnicovém systému</translation></message>
  <message><source>elevation_precision_warning</source><translation>Buňky leží až %1 m od počátku modelu povrchu, kde se polohy uchovávají jen na %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>rastr není georeferencovaný: nemá vazební bod a měřítko pixelu GeoTIFF ani soubor world</translation></message>
  <message><source>raster_rotated_error</source><translation>rastr je otočený nebo jeho pixely nejsou čtvercové</translation></message>
  <message><source>folder_missing_error</source><translation>složka neexistuje</translation></message>
  <message><source>checksum_error</source><translation>část souboru nesouhlasí s kontrolním součtem: soubor je poškozený</translation></message>
  <message><source>cut_short_error</source><translation>soubor je kratší, než uvádí jeho hlavička: byl zkrácen, například nedokončeným kopírováním nebo stahováním</translation></message>
  <message><source>wave_packets_error</source><translation>jeho body nesou vlnové pakety plného průběhu, které nelze načíst; převeďte jej na formát bodů bez průběhů</translation></message>
  <message><source>empty_file_note</source><translation>%1 je prázdný: nic z něj nebylo načteno</translation></message>
  <message><source>landxml_xml_error</source><translation>XML je chybné na řádku %1, ve sloupci %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Soubor %1 neobsahuje texty: %2 textů nezapsáno</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Soubor %1 obsahuje jen body, vynecháno: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>úsečky %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>křivky %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>kružnice %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Nezachované atributy textů, vynechány: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Nezachované typy čar, vykresleny jako plné čáry: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>šířkový faktor u %1 textů</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>úhel sklonu u %1 textů</translation></message>
  <message><source>dxf_text_styles</source><translation>styl textu u %1 textů</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>zrcadlení u %1 textů</translation></message>
  <message><source>text_points_load_error</source><translation>textové soubory bodů se načítají importem textu s oddělovači, který se ptá, co obsahuje každý sloupec</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Soubor %1 obsahuje jen body: %2 trojúhelníků sítě nebylo zapsáno, jen její vrcholy</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Soubor %1 neobsahuje texturu: síť byla uložena bez textury (atlasy textur: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Síť byla podle voleb uložena bez textury (atlasy textur: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Soubor %1 neobsahuje barvy: síť byla uložena bez barev vrcholů</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Síť byla podle voleb uložena bez barev vrcholů</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Soubor %1 neobsahuje normály: síť byla uložena bez normál vrcholů</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Síť byla podle voleb uložena bez normál vrcholů</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Soubor %1 neobsahuje barvy: mračno bylo uloženo bez barev bodů</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Mračno bylo podle voleb uloženo bez barev bodů</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Soubor %1 neobsahuje normály: mračno bylo uloženo bez normál bodů</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Mračno bylo podle voleb uloženo bez normál bodů</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Soubor %1 neobsahuje třídy: mračno bylo uloženo bez tříd bodů</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Soubor %1 neobsahuje intenzity: mračno bylo uloženo bez intenzit bodů</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Soubor %1 neobsahuje odrazy: mračno bylo uloženo bez čísel odrazů bodů</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Soubor %1 neobsahuje časy GPS: mračno bylo uloženo bez časů GPS bodů</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Mračno bylo podle voleb uloženo bez časů GPS bodů</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Načítání ortofota</translation></message>
  <message><source>saving_dof</source><translation>Ukládání ortofota</translation></message>
</context>
</TS>
