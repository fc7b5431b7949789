<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Hossz:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Rétegek listája:</translation></message>
  <message><source>layer_is_locked</source><translation>A réteg zárolva van</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Több</translation></message>
  <message><source>show_less</source><translation>Kevesebb</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Magassági térkép</translation></message>
  <message><source>intensity</source><translation>Intenzitás</translation></message>
  <message><source>gps_time</source><translation>Szkennelési idő</translation></message>
  <message><source>return_data</source><translation>Visszaverődési adatok</translation></message>
  <message><source>confidence</source><translation>Megbízhatóság</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Magassági térkép tartománya</translation></message>
  <message><source>max_value</source><translation>Max.:</translation></message>
  <message><source>min_value</source><translation>Min.:</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kattintson a színskála váltásához. Jobb kattintással menüből választhat.</translation></message>
  <message><source>color_scheme</source><translation>Színséma</translation></message>
  <message><source>set_limits</source><translation>Tartomány beállítása</translation></message>
  <message><source>reset</source><translation>Tartomány visszaállítása</translation></message>
  <message><source>rainbow</source><translation>szivárvány</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>szürkeárnyalatos</translation></message>
  <message><source>distinct</source><translation>elkülönülő</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>További információ</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Művelet folyamatban...</translation></message>
  <message><source>plese_wait</source><translation>Foglalt, kérjük, várjon...</translation></message>
  <message><source>minimize</source><translation>Kis méret</translation></message>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>pause</source><translation>Szünet</translation></message>
  <message><source>resume</source><translation>Folytatás</translation></message>
  <message><source>stop</source><translation>Leállítás</translation></message>
  <message><source>paused</source><translation>Szüneteltetve</translation></message>
  <message><source>finished</source><translation>Kész</translation></message>
  <message><source>failed</source><translation>Sikertelen</translation></message>
  <message><source>stopping</source><translation>Leállítás</translation></message>
  <message><source>stopping_dots</source><translation>Leállítás... A CPU teljes leállása eltarthat egy ideig.</translation></message>
  <message><source>stopped</source><translation>Leállítva</translation></message>
  <message><source>stopped_notice</source><translation>A munka leállt.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>A munka leállt. Semmi sem változott.</translation></message>
  <message><source>stopped_kept</source><translation>A munka leállt. Ami a leállítás előtt elkészült, megmaradt: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>A munka befejeződött, mielőtt a leállítás érvényesülhetett volna. Az eredménye megmaradt.</translation></message>
  <message><source>stop_confirm</source><translation>Leállítás megerősítése</translation></message>
  <message><source>stop_confirm_text</source><translation>Biztosan le szeretné állítani?</translation></message>
  <message><source>n_a</source><translation>ismeretlen</translation></message>
  <message><source>elapsed</source><translation>Eltelt: %1</translation></message>
  <message><source>remaining</source><translation>Hátralévő: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Tallózás...</translation></message>
  <message><source>choose_path</source><translation>Útvonal kiválasztása</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Vonalszín kiválasztása</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Minden támogatott formátum</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik-projekt</translation></message>
  <message><source>avi_format</source><translation>Avi videóformátum</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik kamerakalibrációs formátum</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM jelenetformátum</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 formátum</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA formátum</translation></message>
  <message><source>dsv_format</source><translation>Elválasztóval tagolt értékek formátuma</translation></message>
  <message><source>dxf_format</source><translation>DXF rajzcsere-formátum</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 formátum</translation></message>
  <message><source>gcp_generic_format</source><translation>Általános GCP-formátum elválasztóval tagolt értékekkel</translation></message>
  <message><source>geotiff_format</source><translation>Georeferált TIFF képformátum</translation></message>
  <message><source>jpeg_format</source><translation>JPEG képformátum</translation></message>
  <message><source>json_volume_format</source><translation>JSON térfogatformátum</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>KMZ keyhole markup language archívum</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII formátum</translation></message>
  <message><source>landxml_format</source><translation>LandXML consortium formátum</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR formátum</translation></message>
  <message><source>mov_format</source><translation>Mov videóformátum</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 videóformátum</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ formátum</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik kameraútvonal</translation></message>
  <message><source>pdf_format</source><translation>PDF formátum</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon formátum</translation></message>
  <message><source>png_format</source><translation>PNG képformátum</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Általános pontfelhő-formátum elválasztóval tagolt értékekkel</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy szelvényformátum</translation></message>
  <message><source>proj_json_format</source><translation>PROJ-kompatibilis JSON formátum</translation></message>
  <message><source>proj_string_format</source><translation>PROJ karakterlánc-formátum</translation></message>
  <message><source>pts_format</source><translation>PTS formátum</translation></message>
  <message><source>shapefile_format</source><translation>ESRI shapefile formátum</translation></message>
  <message><source>stl_format</source><translation>STL sztereolitográfiai formátum</translation></message>
  <message><source>telemetry_generic_format</source><translation>Általános telemetriaformátum elválasztóval tagolt értékekkel</translation></message>
  <message><source>tiff_format</source><translation>TIFF képformátum</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII formátum</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik térfogatformátum</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) formátum</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA bővített LandXML formátum</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII formátum</translation></message>
  <message><source>zlas_format</source><translation>ESRI optimalizált LASer/LiDAR formátum</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Képháromszögelési panel megjelenítése</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>nincs adat</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Mentés</translation></message>
  <message><source>SaveAll</source><translation>Összes mentése</translation></message>
  <message><source>Open</source><translation>Megnyitás</translation></message>
  <message><source>Yes</source><translation>Igen</translation></message>
  <message><source>YesToAll</source><translation>Igen, mindre</translation></message>
  <message><source>No</source><translation>Nem</translation></message>
  <message><source>NoToAll</source><translation>Nem, mindre</translation></message>
  <message><source>Abort</source><translation>Megszakítás</translation></message>
  <message><source>Retry</source><translation>Újra</translation></message>
  <message><source>Ignore</source><translation>Kihagyás</translation></message>
  <message><source>Close</source><translation>Bezárás</translation></message>
  <message><source>Cancel</source><translation>Mégse</translation></message>
  <message><source>Discard</source><translation>Elvetés</translation></message>
  <message><source>Help</source><translation>Súgó</translation></message>
  <message><source>Apply</source><translation>Alkalmaz</translation></message>
  <message><source>Reset</source><translation>Visszaállítás</translation></message>
  <message><source>RestoreDefaults</source><translation>Alapértékek visszaállítása</translation></message>
  <message><source>exception</source><translation>Hiba történt: %1</translation></message>
  <message><source>exception_unknown</source><translation>Ismeretlen hiba történt</translation></message>
  <message><source>Busy, please wait...</source><translation>Foglalt, kérjük, várjon...</translation></message>
  <message><source>file_name_with_quote</source><translation>A fájlnév nem tartalmazhatja a " karaktert. Írja be a nevet nélküle.</translation></message>
  <message><source>folder_does_not_exist</source><translation>A(z) %1 mappa nem létezik. Válasszon létező mappát, vagy előbb hozza létre.</translation></message>
  <message><source>file_location</source><translation>A fájl helye: %1</translation></message>
  <message><source>folder_location</source><translation>A mappa helye: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Hiba</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Felül</translation></message>
  <message><source>view_direction_front</source><translation>Elöl</translation></message>
  <message><source>view_direction_right</source><translation>Jobbra</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Ismeretlen kameraadatok ehhez: </translation></message>
  <message><source>unknown_camera_data</source><translation>Ismeretlen kameraadatok</translation></message>
  <message><source>focal_length</source><translation>Fókusztávolság</translation></message>
  <message><source>sensor_width</source><translation>Érzékelő szélessége</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>hüvelyk</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Automatikus becslés</translation></message>
  <message><source>continue</source><translation>Folytatás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Nem elfogadva: %1. Ez a mező %2 és %3 közötti számokat fogad el, legfeljebb %4 tizedesjeggyel.</translation></message>
  <message><source>refused_positive</source><translation>Nem elfogadva: %1. Ez a mező 0-nál nagyobb, legfeljebb %2 tizedesjegyű számokat fogad el.</translation></message>
  <message><source>refused_whole</source><translation>Nem elfogadva: %1. Ez a mező %2 és %3 közötti egész számokat fogad el.</translation></message>
  <message><source>refused_unbounded</source><translation>Nem elfogadva: %1. Ez a mező legfeljebb %2 tizedesjegyű számokat fogad el.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-egyszerűsített</translation></message>
  <message><source>reduced_name</source><translation>%1-csökkentett</translation></message>
  <message><source>clip_name</source><translation>%1-kivágás</translation></message>
  <message><source>clip_layer_name</source><translation>%1-kivágás-%2</translation></message>
  <message><source>converted_name</source><translation>%1-átalakított</translation></message>
  <message><source>xray_name</source><translation>%1-röntgen-felbontás%2</translation></message>
  <message><source>top_view_name</source><translation>%1_felül</translation></message>
</context>
</TS>
