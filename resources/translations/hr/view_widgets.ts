<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Duljina:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Popis slojeva:</translation></message>
  <message><source>layer_is_locked</source><translation>Sloj je zaključan</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Prikaži više</translation></message>
  <message><source>show_less</source><translation>Prikaži manje</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Visinska karta</translation></message>
  <message><source>intensity</source><translation>Intenzitet</translation></message>
  <message><source>gps_time</source><translation>Vrijeme skeniranja</translation></message>
  <message><source>return_data</source><translation>Podaci o odrazima</translation></message>
  <message><source>confidence</source><translation>Pouzdanost</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Raspon visinske karte</translation></message>
  <message><source>max_value</source><translation>Maks:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kliknite za promjenu palete boja. Desni klik za odabir iz izbornika.</translation></message>
  <message><source>color_scheme</source><translation>Shema boja</translation></message>
  <message><source>set_limits</source><translation>Postavi raspon</translation></message>
  <message><source>reset</source><translation>Vrati raspon</translation></message>
  <message><source>rainbow</source><translation>duga</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>nijanse sive</translation></message>
  <message><source>distinct</source><translation>razlučive</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Saznajte više</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operacija u tijeku...</translation></message>
  <message><source>plese_wait</source><translation>Zauzeto, pričekajte...</translation></message>
  <message><source>minimize</source><translation>Smanji</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>pause</source><translation>Pauziraj</translation></message>
  <message><source>resume</source><translation>Nastavi</translation></message>
  <message><source>stop</source><translation>Zaustavi</translation></message>
  <message><source>paused</source><translation>Pauzirano</translation></message>
  <message><source>finished</source><translation>Dovršeno</translation></message>
  <message><source>failed</source><translation>Neuspjelo</translation></message>
  <message><source>stopping</source><translation>Zaustavljanje</translation></message>
  <message><source>stopping_dots</source><translation>Zaustavljanje... Potpuno zaustavljanje CPU-a može potrajati.</translation></message>
  <message><source>stopped</source><translation>Zaustavljeno</translation></message>
  <message><source>stopped_notice</source><translation>Rad je zaustavljen.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Rad je zaustavljen. Ništa nije promijenjeno.</translation></message>
  <message><source>stopped_kept</source><translation>Rad je zaustavljen. Ono što je bilo gotovo prije zaustavljanja zadržano je: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Posao je završio prije nego što je zaustavljanje moglo djelovati. Njegov rezultat je zadržan.</translation></message>
  <message><source>stop_confirm</source><translation>Potvrdi zaustavljanje</translation></message>
  <message><source>stop_confirm_text</source><translation>Želite li doista zaustaviti?</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>elapsed</source><translation>Proteklo: %1</translation></message>
  <message><source>remaining</source><translation>Preostalo: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Pregledaj...</translation></message>
  <message><source>choose_path</source><translation>Odaberite putanju</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Odaberite boju linije</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Svi podržani formati</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik projekt</translation></message>
  <message><source>avi_format</source><translation>Avi video format</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik format kalibracije kamere</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM format scene</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 format</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA format</translation></message>
  <message><source>dsv_format</source><translation>Format vrijednosti odvojenih razdjelnikom</translation></message>
  <message><source>dxf_format</source><translation>DXF format za razmjenu crteža</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 format</translation></message>
  <message><source>gcp_generic_format</source><translation>Općeniti GCP format vrijednosti odvojenih razdjelnikom</translation></message>
  <message><source>geotiff_format</source><translation>TIFF format slike s georeferenciranjem</translation></message>
  <message><source>jpeg_format</source><translation>JPEG format slike</translation></message>
  <message><source>json_volume_format</source><translation>JSON format volumena</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>KMZ arhiva keyhole markup language</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII format</translation></message>
  <message><source>landxml_format</source><translation>LandXML consortium format</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR format</translation></message>
  <message><source>mov_format</source><translation>Mov video format</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 video format</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ format</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik putanja kamere</translation></message>
  <message><source>pdf_format</source><translation>PDF format</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon format</translation></message>
  <message><source>png_format</source><translation>PNG format slike</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Općeniti format oblaka točaka s vrijednostima odvojenim razdjelnikom</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy format profila</translation></message>
  <message><source>proj_json_format</source><translation>JSON format kompatibilan s PROJ</translation></message>
  <message><source>proj_string_format</source><translation>PROJ format niza</translation></message>
  <message><source>pts_format</source><translation>PTS format</translation></message>
  <message><source>shapefile_format</source><translation>ESRI shapefile format</translation></message>
  <message><source>stl_format</source><translation>STL format stereolitografije</translation></message>
  <message><source>telemetry_generic_format</source><translation>Općeniti format telemetrije s vrijednostima odvojenim razdjelnikom</translation></message>
  <message><source>tiff_format</source><translation>TIFF format slike</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII format</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik format volumena</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) format</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA prošireni LandXML format</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII format</translation></message>
  <message><source>zlas_format</source><translation>ESRI optimizirani LASer/LiDAR format</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Prikaži ploču triangulacije slika</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/P</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>U redu</translation></message>
  <message><source>Save</source><translation>Spremi</translation></message>
  <message><source>SaveAll</source><translation>Spremi sve</translation></message>
  <message><source>Open</source><translation>Otvori</translation></message>
  <message><source>Yes</source><translation>Da</translation></message>
  <message><source>YesToAll</source><translation>Da za sve</translation></message>
  <message><source>No</source><translation>Ne</translation></message>
  <message><source>NoToAll</source><translation>Ne za sve</translation></message>
  <message><source>Abort</source><translation>Prekini</translation></message>
  <message><source>Retry</source><translation>Pokušaj ponovno</translation></message>
  <message><source>Ignore</source><translation>Zanemari</translation></message>
  <message><source>Close</source><translation>Zatvori</translation></message>
  <message><source>Cancel</source><translation>Odustani</translation></message>
  <message><source>Discard</source><translation>Odbaci</translation></message>
  <message><source>Help</source><translation>Pomoć</translation></message>
  <message><source>Apply</source><translation>Primijeni</translation></message>
  <message><source>Reset</source><translation>Vrati</translation></message>
  <message><source>RestoreDefaults</source><translation>Vrati zadano</translation></message>
  <message><source>exception</source><translation>Došlo je do pogreške: %1</translation></message>
  <message><source>exception_unknown</source><translation>Došlo je do nepoznate pogreške</translation></message>
  <message><source>Busy, please wait...</source><translation>Zauzeto, pričekajte...</translation></message>
  <message><source>file_name_with_quote</source><translation>Naziv datoteke ne smije sadržavati znak ". Upišite naziv bez njega.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Mapa %1 ne postoji. Odaberite postojeću mapu ili je najprije izradite.</translation></message>
  <message><source>file_location</source><translation>Datoteka je ovdje: %1</translation></message>
  <message><source>folder_location</source><translation>Mapa je ovdje: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Pogreška</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Odozgo</translation></message>
  <message><source>view_direction_front</source><translation>Sprijeda</translation></message>
  <message><source>view_direction_right</source><translation>Zdesna</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Nepoznati podaci kamere za </translation></message>
  <message><source>unknown_camera_data</source><translation>Nepoznati podaci kamere</translation></message>
  <message><source>focal_length</source><translation>Žarišna duljina</translation></message>
  <message><source>sensor_width</source><translation>Širina senzora</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>inč</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Procijeni automatski</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Nije prihvaćeno: %1. Ovo polje prima brojeve od %2 do %3 s najviše %4 decimala.</translation></message>
  <message><source>refused_positive</source><translation>Nije prihvaćeno: %1. Ovo polje prima brojeve veće od 0 s najviše %2 decimala.</translation></message>
  <message><source>refused_whole</source><translation>Nije prihvaćeno: %1. Ovo polje prima cijele brojeve od %2 do %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Nije prihvaćeno: %1. Ovo polje prima brojeve s najviše %2 decimala.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-pojednostavljeno</translation></message>
  <message><source>reduced_name</source><translation>%1-smanjeno</translation></message>
  <message><source>clip_name</source><translation>%1-izrez</translation></message>
  <message><source>clip_layer_name</source><translation>%1-izrez-%2</translation></message>
  <message><source>converted_name</source><translation>%1-pretvoreno</translation></message>
  <message><source>xray_name</source><translation>%1-rendgen-rezolucija%2</translation></message>
  <message><source>top_view_name</source><translation>%1_odozgo</translation></message>
</context>
</TS>
