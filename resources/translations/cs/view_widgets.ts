<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Délka:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Seznam vrstev:</translation></message>
  <message><source>layer_is_locked</source><translation>Vrstva je zamčená</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Zobrazit více</translation></message>
  <message><source>show_less</source><translation>Zobrazit méně</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Výšková mapa</translation></message>
  <message><source>intensity</source><translation>Intenzita</translation></message>
  <message><source>gps_time</source><translation>Čas skenování</translation></message>
  <message><source>return_data</source><translation>Data odrazů</translation></message>
  <message><source>confidence</source><translation>Spolehlivost</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Rozsah výškové mapy</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kliknutím přepnete barevnou škálu. Kliknutím pravým tlačítkem vyberete z nabídky.</translation></message>
  <message><source>color_scheme</source><translation>Barevné schéma</translation></message>
  <message><source>set_limits</source><translation>Nastavit rozsah</translation></message>
  <message><source>reset</source><translation>Obnovit rozsah</translation></message>
  <message><source>rainbow</source><translation>duha</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>odstíny šedi</translation></message>
  <message><source>distinct</source><translation>odlišné</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Zjistit více</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Probíhá operace...</translation></message>
  <message><source>plese_wait</source><translation>Zaneprázdněno, čekejte prosím...</translation></message>
  <message><source>minimize</source><translation>Minimalizovat</translation></message>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>pause</source><translation>Pozastavit</translation></message>
  <message><source>resume</source><translation>Pokračovat</translation></message>
  <message><source>stop</source><translation>Zastavit</translation></message>
  <message><source>paused</source><translation>Pozastaveno</translation></message>
  <message><source>finished</source><translation>Dokončeno</translation></message>
  <message><source>failed</source><translation>Selhalo</translation></message>
  <message><source>stopping</source><translation>Zastavování</translation></message>
  <message><source>stopping_dots</source><translation>Zastavování... Úplné zastavení CPU může chvíli trvat.</translation></message>
  <message><source>stopped</source><translation>Zastaveno</translation></message>
  <message><source>stopped_notice</source><translation>Práce byla zastavena.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Práce byla zastavena. Nic nebylo změněno.</translation></message>
  <message><source>stopped_kept</source><translation>Práce byla zastavena. Co bylo hotové před zastavením, bylo zachováno: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Práce skončila dříve, než se zastavení mohlo projevit. Její výsledek byl zachován.</translation></message>
  <message><source>stop_confirm</source><translation>Potvrdit zastavení</translation></message>
  <message><source>stop_confirm_text</source><translation>Opravdu chcete zastavit?</translation></message>
  <message><source>n_a</source><translation>neznámé</translation></message>
  <message><source>elapsed</source><translation>Uplynulo: %1</translation></message>
  <message><source>remaining</source><translation>Zbývá: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Procházet...</translation></message>
  <message><source>choose_path</source><translation>Zvolte cestu</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Vyberte barvu linie</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Všechny podporované formáty</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Projekt Tollvik</translation></message>
  <message><source>avi_format</source><translation>Formát videa AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Formát kalibrace kamery Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Formát scény SfM</translation></message>
  <message><source>cl3_format</source><translation>Formát TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Formát Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Formát hodnot oddělených oddělovačem</translation></message>
  <message><source>dxf_format</source><translation>Výměnný formát výkresů DXF</translation></message>
  <message><source>e57_format</source><translation>Formát ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Obecný formát GCP s hodnotami oddělenými oddělovačem</translation></message>
  <message><source>geotiff_format</source><translation>Obrazový formát TIFF s georeferencí</translation></message>
  <message><source>jpeg_format</source><translation>Obrazový formát JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Formát objemu JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Archiv KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Formát KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Formát konsorcia LandXML</translation></message>
  <message><source>las_format</source><translation>Formát LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Formát videa MOV</translation></message>
  <message><source>mp4_format</source><translation>Formát videa MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Formát Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Trasa kamery Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Formát PDF</translation></message>
  <message><source>ply_format</source><translation>Formát Stanford PLY/polygon</translation></message>
  <message><source>png_format</source><translation>Obrazový formát PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Obecný formát mračna bodů s hodnotami oddělenými oddělovačem</translation></message>
  <message><source>profile_caddy_format</source><translation>Formát profilu CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Formát JSON kompatibilní s PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Formát řetězce PROJ</translation></message>
  <message><source>pts_format</source><translation>Formát PTS</translation></message>
  <message><source>shapefile_format</source><translation>Formát ESRI shapefile</translation></message>
  <message><source>stl_format</source><translation>Formát stereolitografie STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Obecný formát telemetrie s hodnotami oddělenými oddělovačem</translation></message>
  <message><source>tiff_format</source><translation>Obrazový formát TIFF</translation></message>
  <message><source>txt_format</source><translation>Formát TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Formát objemu Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Formát Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Rozšířený formát LandXML KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Formát XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Formát LASer/LiDAR optimalizovaný ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Zobrazit panel triangulace snímků</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>nedostupné</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Uložit</translation></message>
  <message><source>SaveAll</source><translation>Uložit vše</translation></message>
  <message><source>Open</source><translation>Otevřít</translation></message>
  <message><source>Yes</source><translation>Ano</translation></message>
  <message><source>YesToAll</source><translation>Ano pro vše</translation></message>
  <message><source>No</source><translation>Ne</translation></message>
  <message><source>NoToAll</source><translation>Ne pro vše</translation></message>
  <message><source>Abort</source><translation>Přerušit</translation></message>
  <message><source>Retry</source><translation>Opakovat</translation></message>
  <message><source>Ignore</source><translation>Ignorovat</translation></message>
  <message><source>Close</source><translation>Zavřít</translation></message>
  <message><source>Cancel</source><translation>Zrušit</translation></message>
  <message><source>Discard</source><translation>Zahodit</translation></message>
  <message><source>Help</source><translation>Nápověda</translation></message>
  <message><source>Apply</source><translation>Použít</translation></message>
  <message><source>Reset</source><translation>Obnovit</translation></message>
  <message><source>RestoreDefaults</source><translation>Obnovit výchozí</translation></message>
  <message><source>exception</source><translation>Došlo k chybě: %1</translation></message>
  <message><source>exception_unknown</source><translation>Došlo k neznámé chybě</translation></message>
  <message><source>Busy, please wait...</source><translation>Zaneprázdněno, čekejte prosím...</translation></message>
  <message><source>file_name_with_quote</source><translation>Název souboru nesmí obsahovat znak ". Zadejte název bez něj.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Složka %1 neexistuje. Vyberte existující složku, nebo ji nejprve vytvořte.</translation></message>
  <message><source>file_location</source><translation>Soubor je zde: %1</translation></message>
  <message><source>folder_location</source><translation>Složka je zde: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Chyba</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Shora</translation></message>
  <message><source>view_direction_front</source><translation>Zepředu</translation></message>
  <message><source>view_direction_right</source><translation>Zprava</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Neznámá data kamery pro </translation></message>
  <message><source>unknown_camera_data</source><translation>Neznámá data kamery</translation></message>
  <message><source>focal_length</source><translation>Ohnisková vzdálenost</translation></message>
  <message><source>sensor_width</source><translation>Šířka snímače</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>palec</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Odhadnout automaticky</translation></message>
  <message><source>continue</source><translation>Pokračovat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Nepřijato: %1. Toto pole přijímá čísla od %2 do %3 s nejvýše %4 desetinnými místy.</translation></message>
  <message><source>refused_positive</source><translation>Nepřijato: %1. Toto pole přijímá čísla větší než 0 s nejvýše %2 desetinnými místy.</translation></message>
  <message><source>refused_whole</source><translation>Nepřijato: %1. Toto pole přijímá celá čísla od %2 do %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Nepřijato: %1. Toto pole přijímá čísla s nejvýše %2 desetinnými místy.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-zjednodušené</translation></message>
  <message><source>reduced_name</source><translation>%1-zredukované</translation></message>
  <message><source>clip_name</source><translation>%1-ořez</translation></message>
  <message><source>clip_layer_name</source><translation>%1-ořez-%2</translation></message>
  <message><source>converted_name</source><translation>%1-převedené</translation></message>
  <message><source>xray_name</source><translation>%1-rentgen-rozlišení%2</translation></message>
  <message><source>top_view_name</source><translation>%1_shora</translation></message>
</context>
</TS>
