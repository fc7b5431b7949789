<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Dĺžka:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Zoznam vrstiev:</translation></message>
  <message><source>layer_is_locked</source><translation>Vrstva je uzamknutá</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Zobraziť viac</translation></message>
  <message><source>show_less</source><translation>Zobraziť menej</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Výšková mapa</translation></message>
  <message><source>intensity</source><translation>Intenzita</translation></message>
  <message><source>gps_time</source><translation>Čas skenovania</translation></message>
  <message><source>return_data</source><translation>Údaje o odrazoch</translation></message>
  <message><source>confidence</source><translation>Spoľahlivosť</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Rozsah výškovej mapy</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kliknutím prepnete farebnú škálu. Kliknutím pravým tlačidlom vyberiete z ponuky.</translation></message>
  <message><source>color_scheme</source><translation>Farebná schéma</translation></message>
  <message><source>set_limits</source><translation>Nastaviť rozsah</translation></message>
  <message><source>reset</source><translation>Obnoviť rozsah</translation></message>
  <message><source>rainbow</source><translation>dúha</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>odtiene sivej</translation></message>
  <message><source>distinct</source><translation>odlišné</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Zistiť viac</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Prebieha operácia...</translation></message>
  <message><source>plese_wait</source><translation>Zaneprázdnené, čakajte, prosím...</translation></message>
  <message><source>minimize</source><translation>Minimalizovať</translation></message>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>pause</source><translation>Pozastaviť</translation></message>
  <message><source>resume</source><translation>Pokračovať</translation></message>
  <message><source>stop</source><translation>Zastaviť</translation></message>
  <message><source>paused</source><translation>Pozastavené</translation></message>
  <message><source>finished</source><translation>Dokončené</translation></message>
  <message><source>failed</source><translation>Zlyhalo</translation></message>
  <message><source>stopping</source><translation>Zastavovanie</translation></message>
  <message><source>stopping_dots</source><translation>Zastavovanie... Úplné zastavenie CPU môže chvíľu trvať.</translation></message>
  <message><source>stopped</source><translation>Zastavené</translation></message>
  <message><source>stopped_notice</source><translation>Práca bola zastavená.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Práca bola zastavená. Nič sa nezmenilo.</translation></message>
  <message><source>stopped_kept</source><translation>Práca bola zastavená. Čo bolo hotové pred zastavením, sa zachovalo: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Práca skončila skôr, než sa zastavenie mohlo prejaviť. Jej výsledok bol zachovaný.</translation></message>
  <message><source>stop_confirm</source><translation>Potvrdiť zastavenie</translation></message>
  <message><source>stop_confirm_text</source><translation>Naozaj chcete zastaviť?</translation></message>
  <message><source>n_a</source><translation>neznáme</translation></message>
  <message><source>elapsed</source><translation>Uplynulo: %1</translation></message>
  <message><source>remaining</source><translation>Zostáva: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Prehľadávať...</translation></message>
  <message><source>choose_path</source><translation>Zvoľte cestu</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Vyberte farbu línie</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Všetky podporované formáty</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Projekt Tollvik</translation></message>
  <message><source>avi_format</source><translation>Formát videa AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Formát kalibrácie kamery Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Formát scény SfM</translation></message>
  <message><source>cl3_format</source><translation>Formát TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Formát Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Formát hodnôt oddelených oddeľovačom</translation></message>
  <message><source>dxf_format</source><translation>Výmenný formát výkresov DXF</translation></message>
  <message><source>e57_format</source><translation>Formát ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Všeobecný formát GCP s hodnotami oddelenými oddeľovačom</translation></message>
  <message><source>geotiff_format</source><translation>Obrazový formát TIFF s georeferenciou</translation></message>
  <message><source>jpeg_format</source><translation>Obrazový formát JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Formát objemu JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Archív KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Formát KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Formát konzorcia LandXML</translation></message>
  <message><source>las_format</source><translation>Formát LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Formát videa MOV</translation></message>
  <message><source>mp4_format</source><translation>Formát videa MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Formát Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Trasa kamery Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Formát PDF</translation></message>
  <message><source>ply_format</source><translation>Formát Stanford PLY/polygon</translation></message>
  <message><source>png_format</source><translation>Obrazový formát PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Všeobecný formát mračna bodov s hodnotami oddelenými oddeľovačom</translation></message>
  <message><source>profile_caddy_format</source><translation>Formát profilu CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Formát JSON kompatibilný s PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Formát reťazca PROJ</translation></message>
  <message><source>pts_format</source><translation>Formát PTS</translation></message>
  <message><source>shapefile_format</source><translation>Formát ESRI shapefile</translation></message>
  <message><source>stl_format</source><translation>Formát stereolitografie STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Všeobecný formát telemetrie s hodnotami oddelenými oddeľovačom</translation></message>
  <message><source>tiff_format</source><translation>Obrazový formát TIFF</translation></message>
  <message><source>txt_format</source><translation>Formát TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Formát objemu Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Formát Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Rozšírený formát LandXML KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Formát XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Formát LASer/LiDAR optimalizovaný ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Zobraziť panel triangulácie snímok</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>nedostupné</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Uložiť</translation></message>
  <message><source>SaveAll</source><translation>Uložiť všetko</translation></message>
  <message><source>Open</source><translation>Otvoriť</translation></message>
  <message><source>Yes</source><translation>Áno</translation></message>
  <message><source>YesToAll</source><translation>Áno pre všetko</translation></message>
  <message><source>No</source><translation>Nie</translation></message>
  <message><source>NoToAll</source><translation>Nie pre všetko</translation></message>
  <message><source>Abort</source><translation>Prerušiť</translation></message>
  <message><source>Retry</source><translation>Opakovať</translation></message>
  <message><source>Ignore</source><translation>Ignorovať</translation></message>
  <message><source>Close</source><translation>Zavrieť</translation></message>
  <message><source>Cancel</source><translation>Zrušiť</translation></message>
  <message><source>Discard</source><translation>Zahodiť</translation></message>
  <message><source>Help</source><translation>Pomocník</translation></message>
  <message><source>Apply</source><translation>Použiť</translation></message>
  <message><source>Reset</source><translation>Obnoviť</translation></message>
  <message><source>RestoreDefaults</source><translation>Obnoviť predvolené</translation></message>
  <message><source>exception</source><translation>Nastala chyba: %1</translation></message>
  <message><source>exception_unknown</source><translation>Nastala neznáma chyba</translation></message>
  <message><source>Busy, please wait...</source><translation>Zaneprázdnené, čakajte, prosím...</translation></message>
  <message><source>file_name_with_quote</source><translation>Názov súboru nesmie obsahovať znak ". Zadajte názov bez neho.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Priečinok %1 neexistuje. Vyberte existujúci priečinok alebo ho najprv vytvorte.</translation></message>
  <message><source>file_location</source><translation>Súbor je tu: %1</translation></message>
  <message><source>folder_location</source><translation>Priečinok je tu: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Chyba</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Zhora</translation></message>
  <message><source>view_direction_front</source><translation>Spredu</translation></message>
  <message><source>view_direction_right</source><translation>Sprava</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Neznáme údaje kamery pre </translation></message>
  <message><source>unknown_camera_data</source><translation>Neznáme údaje kamery</translation></message>
  <message><source>focal_length</source><translation>Ohnisková vzdialenosť</translation></message>
  <message><source>sensor_width</source><translation>Šírka snímača</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>palec</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Odhadnúť automaticky</translation></message>
  <message><source>continue</source><translation>Pokračovať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Neprijaté: %1. Toto pole prijíma čísla od %2 do %3 s najviac %4 desatinnými miestami.</translation></message>
  <message><source>refused_positive</source><translation>Neprijaté: %1. Toto pole prijíma čísla väčšie ako 0 s najviac %2 desatinnými miestami.</translation></message>
  <message><source>refused_whole</source><translation>Neprijaté: %1. Toto pole prijíma celé čísla od %2 do %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Neprijaté: %1. Toto pole prijíma čísla s najviac %2 desatinnými miestami.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-zjednodušené</translation></message>
  <message><source>reduced_name</source><translation>%1-zredukované</translation></message>
  <message><source>clip_name</source><translation>%1-orez</translation></message>
  <message><source>clip_layer_name</source><translation>%1-orez-%2</translation></message>
  <message><source>converted_name</source><translation>%1-prevedené</translation></message>
  <message><source>xray_name</source><translation>%1-röntgen-rozlíšenie%2</translation></message>
  <message><source>top_view_name</source><translation>%1_zhora</translation></message>
</context>
</TS>
