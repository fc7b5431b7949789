<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Długość:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Lista warstw:</translation></message>
  <message><source>layer_is_locked</source><translation>Warstwa jest zablokowana</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Pokaż więcej</translation></message>
  <message><source>show_less</source><translation>Pokaż mniej</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Mapa wysokości</translation></message>
  <message><source>intensity</source><translation>Intensywność</translation></message>
  <message><source>gps_time</source><translation>Czas skanowania</translation></message>
  <message><source>return_data</source><translation>Dane odbić</translation></message>
  <message><source>confidence</source><translation>Wiarygodność</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Zakres mapy wysokości</translation></message>
  <message><source>max_value</source><translation>Maks.:</translation></message>
  <message><source>min_value</source><translation>Min.:</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kliknij, aby przełączyć skalę barw. Kliknij prawym przyciskiem, aby wybrać z menu.</translation></message>
  <message><source>color_scheme</source><translation>Schemat kolorów</translation></message>
  <message><source>set_limits</source><translation>Ustaw zakres</translation></message>
  <message><source>reset</source><translation>Resetuj zakres</translation></message>
  <message><source>rainbow</source><translation>tęcza</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>skala szarości</translation></message>
  <message><source>distinct</source><translation>odrębne</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Dowiedz się więcej</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operacja w toku...</translation></message>
  <message><source>plese_wait</source><translation>Zajęty, proszę czekać...</translation></message>
  <message><source>minimize</source><translation>Minimalizuj</translation></message>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>pause</source><translation>Wstrzymaj</translation></message>
  <message><source>resume</source><translation>Wznów</translation></message>
  <message><source>stop</source><translation>Zatrzymaj</translation></message>
  <message><source>paused</source><translation>Wstrzymano</translation></message>
  <message><source>finished</source><translation>Zakończono</translation></message>
  <message><source>failed</source><translation>Niepowodzenie</translation></message>
  <message><source>stopping</source><translation>Zatrzymywanie</translation></message>
  <message><source>stopping_dots</source><translation>Zatrzymywanie... Pełne zatrzymanie CPU może chwilę potrwać.</translation></message>
  <message><source>stopped</source><translation>Zatrzymano</translation></message>
  <message><source>stopped_notice</source><translation>Praca została zatrzymana.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Praca została zatrzymana. Nic nie zostało zmienione.</translation></message>
  <message><source>stopped_kept</source><translation>Praca została zatrzymana. To, co było gotowe przed zatrzymaniem, zostało zachowane: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Praca zakończyła się, zanim zatrzymanie zdążyło zadziałać. Jej wynik został zachowany.</translation></message>
  <message><source>stop_confirm</source><translation>Potwierdź zatrzymanie</translation></message>
  <message><source>stop_confirm_text</source><translation>Czy na pewno chcesz zatrzymać?</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>elapsed</source><translation>Upłynęło: %1</translation></message>
  <message><source>remaining</source><translation>Pozostało: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Przeglądaj...</translation></message>
  <message><source>choose_path</source><translation>Wybierz ścieżkę</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Wybierz kolor linii</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Wszystkie obsługiwane formaty</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Projekt Tollvik</translation></message>
  <message><source>avi_format</source><translation>Format wideo AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Format kalibracji kamery Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Format sceny SfM</translation></message>
  <message><source>cl3_format</source><translation>Format TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Format Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Format wartości rozdzielanych separatorem</translation></message>
  <message><source>dxf_format</source><translation>Format wymiany rysunków DXF</translation></message>
  <message><source>e57_format</source><translation>Format ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Ogólny format fotopunktów z wartościami rozdzielanymi separatorem</translation></message>
  <message><source>geotiff_format</source><translation>Format obrazu TIFF z georeferencją</translation></message>
  <message><source>jpeg_format</source><translation>Format obrazu JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Format objętości JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Archiwum KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Format ASCII KOO</translation></message>
  <message><source>landxml_format</source><translation>Format konsorcjum LandXML</translation></message>
  <message><source>las_format</source><translation>Format LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Format wideo MOV</translation></message>
  <message><source>mp4_format</source><translation>Format wideo MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Format Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Ścieżka kamery Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Format PDF</translation></message>
  <message><source>ply_format</source><translation>Format Stanford PLY/polygon</translation></message>
  <message><source>png_format</source><translation>Format obrazu PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Ogólny format chmury punktów z wartościami rozdzielanymi separatorem</translation></message>
  <message><source>profile_caddy_format</source><translation>Format profilu CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Format JSON zgodny z PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Format ciągu PROJ</translation></message>
  <message><source>pts_format</source><translation>Format PTS</translation></message>
  <message><source>shapefile_format</source><translation>Format shapefile ESRI</translation></message>
  <message><source>stl_format</source><translation>Format stereolitografii STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Ogólny format telemetrii z wartościami rozdzielanymi separatorem</translation></message>
  <message><source>tiff_format</source><translation>Format obrazu TIFF</translation></message>
  <message><source>txt_format</source><translation>Format ASCII TXT</translation></message>
  <message><source>volume3d_format</source><translation>Format objętości Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Format Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Rozszerzony format LandXML KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Format ASCII XYZ</translation></message>
  <message><source>zlas_format</source><translation>Zoptymalizowany format LASer/LiDAR ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Pokaż panel triangulacji ze zdjęć</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>b.d.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Zapisz</translation></message>
  <message><source>SaveAll</source><translation>Zapisz wszystko</translation></message>
  <message><source>Open</source><translation>Otwórz</translation></message>
  <message><source>Yes</source><translation>Tak</translation></message>
  <message><source>YesToAll</source><translation>Tak dla wszystkich</translation></message>
  <message><source>No</source><translation>Nie</translation></message>
  <message><source>NoToAll</source><translation>Nie dla wszystkich</translation></message>
  <message><source>Abort</source><translation>Przerwij</translation></message>
  <message><source>Retry</source><translation>Ponów</translation></message>
  <message><source>Ignore</source><translation>Ignoruj</translation></message>
  <message><source>Close</source><translation>Zamknij</translation></message>
  <message><source>Cancel</source><translation>Anuluj</translation></message>
  <message><source>Discard</source><translation>Odrzuć</translation></message>
  <message><source>Help</source><translation>Pomoc</translation></message>
  <message><source>Apply</source><translation>Zastosuj</translation></message>
  <message><source>Reset</source><translation>Resetuj</translation></message>
  <message><source>RestoreDefaults</source><translation>Przywróć domyślne</translation></message>
  <message><source>exception</source><translation>Wystąpił błąd: %1</translation></message>
  <message><source>exception_unknown</source><translation>Wystąpił nieznany błąd</translation></message>
  <message><source>Busy, please wait...</source><translation>Zajęty, proszę czekać...</translation></message>
  <message><source>file_name_with_quote</source><translation>Nazwa pliku nie może zawierać znaku ". Wpisz nazwę bez niego.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Folder %1 nie istnieje. Wybierz istniejący folder albo najpierw go utwórz.</translation></message>
  <message><source>file_location</source><translation>Plik znajduje się tutaj: %1</translation></message>
  <message><source>folder_location</source><translation>Folder znajduje się tutaj: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Błąd</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Góra</translation></message>
  <message><source>view_direction_front</source><translation>Przód</translation></message>
  <message><source>view_direction_right</source><translation>Prawo</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Nieznane dane kamery dla </translation></message>
  <message><source>unknown_camera_data</source><translation>Nieznane dane kamery</translation></message>
  <message><source>focal_length</source><translation>Ogniskowa</translation></message>
  <message><source>sensor_width</source><translation>Szerokość matrycy</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>cal</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Oszacuj automatycznie</translation></message>
  <message><source>continue</source><translation>Dalej</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Nie przyjęto: %1. To pole przyjmuje liczby od %2 do %3 z co najwyżej %4 miejscami po przecinku.</translation></message>
  <message><source>refused_positive</source><translation>Nie przyjęto: %1. To pole przyjmuje liczby większe od 0 z co najwyżej %2 miejscami po przecinku.</translation></message>
  <message><source>refused_whole</source><translation>Nie przyjęto: %1. To pole przyjmuje liczby całkowite od %2 do %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Nie przyjęto: %1. To pole przyjmuje liczby z co najwyżej %2 miejscami po przecinku.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-uproszczone</translation></message>
  <message><source>reduced_name</source><translation>%1-zredukowana</translation></message>
  <message><source>clip_name</source><translation>%1-przycięcie</translation></message>
  <message><source>clip_layer_name</source><translation>%1-przycięcie-%2</translation></message>
  <message><source>converted_name</source><translation>%1-skonwertowana</translation></message>
  <message><source>xray_name</source><translation>%1-prześwietlenie-rozdzielczość%2</translation></message>
  <message><source>top_view_name</source><translation>%1_góra</translation></message>
</context>
</TS>
