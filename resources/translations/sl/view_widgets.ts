<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Dolžina:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Seznam slojev:</translation></message>
  <message><source>layer_is_locked</source><translation>Sloj je zaklenjen</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Prikaži več</translation></message>
  <message><source>show_less</source><translation>Prikaži manj</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Višinska karta</translation></message>
  <message><source>intensity</source><translation>Intenziteta</translation></message>
  <message><source>gps_time</source><translation>Čas skeniranja</translation></message>
  <message><source>return_data</source><translation>Podatki o odbojih</translation></message>
  <message><source>confidence</source><translation>Zanesljivost</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Razpon višinske karte</translation></message>
  <message><source>max_value</source><translation>Največ:</translation></message>
  <message><source>min_value</source><translation>Najmanj:</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kliknite za preklop barvne lestvice. Desni klik za izbiro iz menija.</translation></message>
  <message><source>color_scheme</source><translation>Barvna shema</translation></message>
  <message><source>set_limits</source><translation>Nastavi razpon</translation></message>
  <message><source>reset</source><translation>Ponastavi razpon</translation></message>
  <message><source>rainbow</source><translation>mavrica</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>sivine</translation></message>
  <message><source>distinct</source><translation>razločne</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Več o tem</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Postopek poteka...</translation></message>
  <message><source>plese_wait</source><translation>Zasedeno, počakajte...</translation></message>
  <message><source>minimize</source><translation>Pomanjšaj</translation></message>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>pause</source><translation>Premor</translation></message>
  <message><source>resume</source><translation>Nadaljuj</translation></message>
  <message><source>stop</source><translation>Ustavi</translation></message>
  <message><source>paused</source><translation>Začasno ustavljeno</translation></message>
  <message><source>finished</source><translation>Končano</translation></message>
  <message><source>failed</source><translation>Neuspešno</translation></message>
  <message><source>stopping</source><translation>Ustavljanje</translation></message>
  <message><source>stopping_dots</source><translation>Ustavljanje... Popolna zaustavitev CPU lahko traja nekaj časa.</translation></message>
  <message><source>stopped</source><translation>Ustavljeno</translation></message>
  <message><source>stopped_notice</source><translation>Delo je bilo ustavljeno.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Delo je bilo ustavljeno. Nič ni bilo spremenjeno.</translation></message>
  <message><source>stopped_kept</source><translation>Delo je bilo ustavljeno. Kar je bilo dokončano pred ustavitvijo, je ohranjeno: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Delo se je končalo, preden je ustavitev lahko učinkovala. Njegov rezultat je bil ohranjen.</translation></message>
  <message><source>stop_confirm</source><translation>Potrdi ustavitev</translation></message>
  <message><source>stop_confirm_text</source><translation>Ali res želite ustaviti?</translation></message>
  <message><source>n_a</source><translation>neznano</translation></message>
  <message><source>elapsed</source><translation>Pretečeni čas: %1</translation></message>
  <message><source>remaining</source><translation>Preostali čas: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Prebrskaj...</translation></message>
  <message><source>choose_path</source><translation>Izberite pot</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Izberite barvo linije</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Vsi podprti formati</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Projekt Tollvik</translation></message>
  <message><source>avi_format</source><translation>Video format AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Format kalibracije kamere Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Format scene SfM</translation></message>
  <message><source>cl3_format</source><translation>Format TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Format Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Format z ločenimi vrednostmi (DSV)</translation></message>
  <message><source>dxf_format</source><translation>Format za izmenjavo risb DXF</translation></message>
  <message><source>e57_format</source><translation>Format ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Splošni format GCP z ločenimi vrednostmi</translation></message>
  <message><source>geotiff_format</source><translation>Slikovni format TIFF z georeferenco</translation></message>
  <message><source>jpeg_format</source><translation>Slikovni format JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Format prostornine JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Arhiv KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Format KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Format konzorcija LandXML</translation></message>
  <message><source>las_format</source><translation>Format LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Video format MOV</translation></message>
  <message><source>mp4_format</source><translation>Video format MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Format Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Pot kamere Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Format PDF</translation></message>
  <message><source>ply_format</source><translation>Format Stanford PLY/polygon</translation></message>
  <message><source>png_format</source><translation>Slikovni format PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Splošni format oblaka točk z ločenimi vrednostmi</translation></message>
  <message><source>profile_caddy_format</source><translation>Format profilov CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Format JSON, združljiv s PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Format niza PROJ</translation></message>
  <message><source>pts_format</source><translation>Format PTS</translation></message>
  <message><source>shapefile_format</source><translation>Format ESRI shapefile</translation></message>
  <message><source>stl_format</source><translation>Format stereolitografije STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Splošni format telemetrije z ločenimi vrednostmi</translation></message>
  <message><source>tiff_format</source><translation>Slikovni format TIFF</translation></message>
  <message><source>txt_format</source><translation>Format TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Format prostornine Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Format Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Razširjeni format LandXML KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Format XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Optimizirani format LASer/LiDAR ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Prikaži ploščo triangulacije slik</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/P</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>V redu</translation></message>
  <message><source>Save</source><translation>Shrani</translation></message>
  <message><source>SaveAll</source><translation>Shrani vse</translation></message>
  <message><source>Open</source><translation>Odpri</translation></message>
  <message><source>Yes</source><translation>Da</translation></message>
  <message><source>YesToAll</source><translation>Da za vse</translation></message>
  <message><source>No</source><translation>Ne</translation></message>
  <message><source>NoToAll</source><translation>Ne za vse</translation></message>
  <message><source>Abort</source><translation>Prekini</translation></message>
  <message><source>Retry</source><translation>Poskusi znova</translation></message>
  <message><source>Ignore</source><translation>Prezri</translation></message>
  <message><source>Close</source><translation>Zapri</translation></message>
  <message><source>Cancel</source><translation>Prekliči</translation></message>
  <message><source>Discard</source><translation>Zavrzi</translation></message>
  <message><source>Help</source><translation>Pomoč</translation></message>
  <message><source>Apply</source><translation>Uporabi</translation></message>
  <message><source>Reset</source><translation>Ponastavi</translation></message>
  <message><source>RestoreDefaults</source><translation>Obnovi privzete</translation></message>
  <message><source>exception</source><translation>Prišlo je do napake: %1</translation></message>
  <message><source>exception_unknown</source><translation>Prišlo je do neznane napake</translation></message>
  <message><source>Busy, please wait...</source><translation>Zasedeno, počakajte...</translation></message>
  <message><source>file_name_with_quote</source><translation>Ime datoteke ne sme vsebovati znaka ". Vnesite ime brez njega.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Mapa %1 ne obstaja. Izberite obstoječo mapo ali jo najprej ustvarite.</translation></message>
  <message><source>file_location</source><translation>Datoteka je tukaj: %1</translation></message>
  <message><source>folder_location</source><translation>Mapa je tukaj: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Napaka</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Zgoraj</translation></message>
  <message><source>view_direction_front</source><translation>Spredaj</translation></message>
  <message><source>view_direction_right</source><translation>Desno</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Neznani podatki kamere za </translation></message>
  <message><source>unknown_camera_data</source><translation>Neznani podatki kamere</translation></message>
  <message><source>focal_length</source><translation>Goriščna razdalja</translation></message>
  <message><source>sensor_width</source><translation>Širina senzorja</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>palec</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Oceni samodejno</translation></message>
  <message><source>continue</source><translation>Nadaljuj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Ni sprejeto: %1. To polje sprejme števila od %2 do %3 z največ %4 decimalnimi mesti.</translation></message>
  <message><source>refused_positive</source><translation>Ni sprejeto: %1. To polje sprejme števila, večja od 0, z največ %2 decimalnimi mesti.</translation></message>
  <message><source>refused_whole</source><translation>Ni sprejeto: %1. To polje sprejme cela števila od %2 do %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Ni sprejeto: %1. To polje sprejme števila z največ %2 decimalnimi mesti.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-poenostavljeno</translation></message>
  <message><source>reduced_name</source><translation>%1-zmanjšano</translation></message>
  <message><source>clip_name</source><translation>%1-obrez</translation></message>
  <message><source>clip_layer_name</source><translation>%1-obrez-%2</translation></message>
  <message><source>converted_name</source><translation>%1-pretvorjeno</translation></message>
  <message><source>xray_name</source><translation>%1-rentgen-ločljivost%2</translation></message>
  <message><source>top_view_name</source><translation>%1_zgoraj</translation></message>
</context>
</TS>
