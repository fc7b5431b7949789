<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Błąd wczytywania chmury punktów %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Błąd wczytywania siatki %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Błąd wczytywania ortofotomapy %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Błąd wczytywania danych geometrycznych %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Błąd wczytywania objętości %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Błąd wczytywania zdjęć zewnętrznych %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Błąd zapisu chmury punktów %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Błąd zapisu siatki %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Błąd zapisu ortofotomapy %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Błąd zapisu danych geometrycznych %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Błąd zapisu objętości %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Błąd zapisu profili %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Błąd wczytywania %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Błąd zapisu danych geometrycznych TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Błąd wczytywania danych geometrycznych TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Błąd wczytywania pliku punktów TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Błąd wewnętrzny podczas tworzenia konwertera układu współrzędnych</translation></message>
  <message><source>nothing_read_error</source><translation>nie udało się odczytać niczego z pliku</translation></message>
  <message><source>unresolved_point_references</source><translation>Końce linii (%1) wskazują punkty, których nie ma w pliku: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Niewczytane obiekty obszaru papieru (arkusze i ich rzutnie): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Niewczytane obiekty obszaru modelu innych typów: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>rysunek jest binarnym DXF; wczytać można tylko tekstowy DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Rysunek deklaruje jednostkę %1 ($INSUNITS %2); jego współrzędne przyjęto bez zmian, w jednostce projektu (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Niewczytane działki: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Poza elementami planu i osiami nie wczytano: %1 linii, %2 łuków</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Łuki elementów planu i osi, które nie są pełnymi okręgami, niewczytane: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>plik zawiera %1 punktów, mniej niż %2 podane w jego nagłówku</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Nagłówek podaje %1 punktów, ale plik zawiera %2: punkty po pierwszych %1 nie zostały wczytane</translation></message>
  <message><source>las_record_length_error</source><translation>rekordy punktów mają %1 bajtów, a format punktów %2 wymaga %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Chmura zawiera to, czego LAS %1 nie pomieści (klasy powyżej 31, więcej niż 7 odbić lub więcej punktów, niż zlicza): zapisano ją jako LAS 1.4 w formacie punktów %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Format punktów %1 mieści tylko klasy do 31 i najwyżej 7 odbić: %2 punktów zapisano z klasą 0 lub z najwyżej 7 odbiciami; LAS 1.4 mieści je w formacie punktów 6, 7 lub 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Wartości bliskiej podczerwieni punktów nie są zachowywane</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 dodatkowych bajtów każdego punktu nie jest zachowywanych</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Te pola punktów nie są zachowywane: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Te pola punktów nie są odczytywane z ich skompresowanych warstw, a wartości, które zawierają, nie są zachowywane: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Te pola punktów nie są zachowywane: %1; te nie są odczytywane z ich skompresowanych warstw, a wartości, które zawierają, również nie są zachowywane: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>flagi punktów syntetycznych</translation></message>
  <message><source>las_key_point_flags</source><translation>flagi punktów kluczowych</translation></message>
  <message><source>las_withheld_flags</source><translation>flagi punktów wstrzymanych</translation></message>
  <message><source>las_overlap_flags</source><translation>flagi nakładania</translation></message>
  <message><source>las_scanner_channels</source><translation>kanały skanera</translation></message>
  <message><source>las_scan_direction_flags</source><translation>flagi kierunku skanowania</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>flagi krawędzi linii lotu</translation></message>
  <message><source>las_scan_angles</source><translation>kąty skanowania</translation></message>
  <message><source>las_user_data</source><translation>dane użytkownika</translation></message>
  <message><source>las_point_source_ids</source><translation>identyfikatory źródła punktów</translation></message>
  <message><source>las_wave_packets</source><translation>pakiety fali</translation></message>
  <message><source>geographic_coordinates_error</source><translation>współrzędne pliku są geograficzne, to długości i szerokości geograficzne w stopniach lub innej jednostce kąta, a nie długości: najpierw przekształć plik do układu współrzędnych w metrach lub stopach</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS to format zamknięty, którego nie można ani wczytać, ani zapisać; przekonwertuj go do LAS lub LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>nagłówek PLY ma wiersz, którego nie rozumiemy</translation></message>
  <message><source>ply_element_line_error</source><translation>wiersz %1 (%2 numer %3) zawiera %4 wartości, a nagłówek deklaruje %5</translation></message>
  <message><source>obj_index_error</source><translation>wiersz %1: narożnik ściany %2 wskazuje wierzchołek, pozycję tekstury lub normalną, której plik nie zawiera</translation></message>
  <message><source>obj_no_face_error</source><translation>plik zawiera wierzchołki, ale żadnej ściany; mógł zostać obcięty</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Nie można odczytać tekstury %1 wskazanej w pliku materiałów: ściany jej materiału nie mają tekstury</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementy pliku OBJ, których siatka nie przechowuje, nie wczytane, według słowa kluczowego: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Nie można odczytać pliku materiałów %1 wskazanego w pliku OBJ: siatkę wczytano bez tekstury</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Nie można odczytać pliku materiałów %1 wskazanego w pliku OBJ: ściany jego materiałów nie mają tekstury</translation></message>
  <message><source>ply_no_faces</source><translation>Plik zawiera %1 wierzchołków, ale żadnej ściany, więc siatka nie ma trójkątów; wczytanie chmury punktów odczyta wierzchołki jako punkty</translation></message>
  <message><source>ply_face_colors_note</source><translation>Kolory ścian nadano ich wierzchołkom: każdy wierzchołek ma średni kolor otaczających go ścian</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Nie użyto kolorów ścian, ponieważ wierzchołki mają własne kolory</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Właściwości wierzchołków %1 z pliku PLY nie są zachowywane</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Właściwości ścian %1 z pliku PLY nie są zachowywane</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Intensywności punktów nie zostały zachowane, ponieważ %1 z %2 punktów pliku ich nie ma</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Numery odbić punktów nie zostały zachowane, ponieważ %1 z %2 punktów pliku ich nie ma</translation></message>
  <message><source>stl_origin_note</source><translation>STL przechowuje położenia w pojedynczej precyzji: plik zawiera przesunięcia w metrach od początku układu siatki, x %1, y %2, z %3, który podaje na swoim początku</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>nagłówek podaje %1 trójkątów, plik zawiera %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Nagłówek podaje %1 trójkątów, ale plik zawiera %2: trójkąty po pierwszych %1 nie zostały wczytane</translation></message>
  <message><source>faces_left_out</source><translation>Pominięte ściany: %1 trójkątów powtarzających wierzchołek, %2 ścian o mniej niż trzech narożnikach</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Linie elementów planu i osi bez dwóch końców i bez listy punktów, nieodczytane: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 powierzchni pliku (%2) połączono w jedną siatkę</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile nie przechowuje tekstów: %1 tekstów nie zapisano</translation></message>
  <message><source>shapefile_values_cut</source><translation>Nazwy dłuższe niż 254 bajty pola shapefile, obcięte: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Punkty leżą do %1 m od początku chmury, gdzie położenia są zachowane tylko z dokładnością %2 m: punkty leżące w pliku bliżej siebie mogą się połączyć</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofotomapa wymaga RGB lub RGBA z liczb całkowitych o najwyżej 15 bitach, jednego kanału szarości 8- lub 16-bitowego albo palety o najwyżej 8 bitach</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nieużyte kanały, których plik nie deklaruje jako alfa: %1. Ortofotomapa pokazuje kanały od 1 do 3 jako czerwony, zielony i niebieski</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Próbki rastra o %1 bitach przeskalowano z całego ich zakresu do 8 bitów ortofotomapy</translation></message>
  <message><source>orthophoto_inks_error</source><translation>kolory obrazu są z czterech farb (CMYK), a ortofotomapa wymaga RGB lub szarości</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Plik JPEG nie zawiera przezroczystości: obszar poza ortofotomapą zapisano na biało</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Plik JPEG nie zawiera przezroczystości: obszar poza ortofotomapą zapisano w kolorze tła %1</translation></message>
  <message><source>elevation_bands_error</source><translation>raster wysokości wymaga jednego kanału liczb rzeczywistych lub całkowitych</translation></message>
  <message><source>elevation_cells_error</source><translation>komórki rastra mają %1 m szerokości i %2 m wysokości, a model powierzchni wymaga komórek kwadratowych</translation></message>
  <message><source>elevation_memory_error</source><translation>raster o %1 × %2 komórkach potrzebuje %3 GB pamięci, a wolne jest %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>pominięto %1 komórek rastra: ich wysokości są nieskończone lub zbyt duże, by je zachować</translation></message>
  <message><source>raster_other_system_note</source><translation>Współrzędne pliku są w %1 i zostają przyjęte bez zmian w układzie %2 projektu: nie są przeliczane</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Współrzędne pliku są w %1 i zostają przyjęte bez zmian we współrzędnych lokalnych projektu: nie są przeliczane</translation></message>
  <message><source>raster_unnamed_system</source><translation>własnym układzie współrzędnych</translation></message>
  <message><source>elevation_precision_warning</source><translation>Komórki leżą do %1 m od początku modelu powierzchni, gdzie położenia są zachowywane tylko z dokładnością %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>raster nie jest georeferencjonowany: nie ma punktu wiążącego i skali piksela GeoTIFF ani pliku world</translation></message>
  <message><source>raster_rotated_error</source><translation>raster jest obrócony lub jego piksele nie są kwadratowe</translation></message>
  <message><source>folder_missing_error</source><translation>folder nie istnieje</translation></message>
  <message><source>checksum_error</source><translation>część pliku ma niezgodną sumę kontrolną: plik jest uszkodzony</translation></message>
  <message><source>cut_short_error</source><translation>plik jest krótszy, niż podaje jego nagłówek: został obcięty, np. przez niedokończone kopiowanie lub pobieranie</translation></message>
  <message><source>wave_packets_error</source><translation>jego punkty zawierają pakiety pełnego przebiegu fali, których nie można odczytać; przekonwertuj go na format punktów bez przebiegów</translation></message>
  <message><source>empty_file_note</source><translation>Plik %1 jest pusty: nic z niego nie wczytano</translation></message>
  <message><source>landxml_xml_error</source><translation>XML jest błędny w wierszu %1, kolumnie %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Plik %1 nie przechowuje tekstów: %2 tekstów nie zapisano</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Plik %1 przechowuje tylko punkty, pominięto: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>linie %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilinie %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>okręgi %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Atrybuty tekstów, które nie są zachowywane, pominięte: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Rodzaje linii, które nie są zachowywane, narysowane jako linie ciągłe: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>współczynnik szerokości w %1 tekstach</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>kąt pochylenia w %1 tekstach</translation></message>
  <message><source>dxf_text_styles</source><translation>styl tekstu w %1 tekstach</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>odbicie lustrzane w %1 tekstach</translation></message>
  <message><source>text_points_load_error</source><translation>pliki tekstowe z punktami wczytuje import tekstu rozdzielanego, który pyta, co zawiera każda kolumna</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Plik %1 przechowuje tylko punkty: nie zapisano %2 trójkątów siatki, tylko jej wierzchołki</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Plik %1 nie przechowuje tekstury: siatkę zapisano bez tekstury (atlasy tekstur: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Siatkę zapisano bez tekstury, zgodnie z opcjami (atlasy tekstur: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Plik %1 nie przechowuje kolorów: siatkę zapisano bez kolorów wierzchołków</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Siatkę zapisano bez kolorów wierzchołków, zgodnie z opcjami</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Plik %1 nie przechowuje normalnych: siatkę zapisano bez normalnych wierzchołków</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Siatkę zapisano bez normalnych wierzchołków, zgodnie z opcjami</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Plik %1 nie przechowuje kolorów: chmurę zapisano bez kolorów punktów</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Chmurę zapisano bez kolorów punktów, zgodnie z opcjami</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Plik %1 nie przechowuje normalnych: chmurę zapisano bez normalnych punktów</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Chmurę zapisano bez normalnych punktów, zgodnie z opcjami</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Plik %1 nie przechowuje klas: chmurę zapisano bez klas punktów</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Plik %1 nie przechowuje intensywności: chmurę zapisano bez intensywności punktów</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Plik %1 nie przechowuje odbić: chmurę zapisano bez numerów odbić punktów</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Plik %1 nie przechowuje czasów GPS: chmurę zapisano bez czasów GPS punktów</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Chmurę zapisano bez czasów GPS punktów, zgodnie z opcjami</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Wczytywanie ortofotomapy</translation></message>
  <message><source>saving_dof</source><translation>Zapisywanie ortofotomapy</translation></message>
</context>
</TS>
