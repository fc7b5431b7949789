<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Dužina:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Lista slojeva:</translation></message>
  <message><source>layer_is_locked</source><translation>Sloj je zaključan</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Prikaži više</translation></message>
  <message><source>show_less</source><translation>Prikaži manje</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Visinska karta</translation></message>
  <message><source>intensity</source><translation>Intenzitet</translation></message>
  <message><source>gps_time</source><translation>Vreme skeniranja</translation></message>
  <message><source>return_data</source><translation>Podaci o odzivima</translation></message>
  <message><source>confidence</source><translation>Pouzdanost</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Opseg visinske karte</translation></message>
  <message><source>max_value</source><translation>Maks:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Kliknite da biste uključili ili isključili mapu boja. Desni klik za izbor iz menija.</translation></message>
  <message><source>color_scheme</source><translation>Šema boja</translation></message>
  <message><source>set_limits</source><translation>Podesi opseg</translation></message>
  <message><source>reset</source><translation>Poništi opseg</translation></message>
  <message><source>rainbow</source><translation>duga</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>sivi tonovi</translation></message>
  <message><source>distinct</source><translation>jasno različite</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Saznajte više</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operacija je u toku...</translation></message>
  <message><source>plese_wait</source><translation>Zauzeto, sačekajte...</translation></message>
  <message><source>minimize</source><translation>Umanji</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>pause</source><translation>Pauziraj</translation></message>
  <message><source>resume</source><translation>Nastavi</translation></message>
  <message><source>stop</source><translation>Zaustavi</translation></message>
  <message><source>paused</source><translation>Pauzirano</translation></message>
  <message><source>finished</source><translation>Završeno</translation></message>
  <message><source>failed</source><translation>Neuspešno</translation></message>
  <message><source>stopping</source><translation>Zaustavljanje</translation></message>
  <message><source>stopping_dots</source><translation>Zaustavljanje... Potpuno zaustavljanje CPU obrade može potrajati.</translation></message>
  <message><source>stopped</source><translation>Zaustavljeno</translation></message>
  <message><source>stopped_notice</source><translation>Rad je zaustavljen.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Rad je zaustavljen. Ništa nije promenjeno.</translation></message>
  <message><source>stopped_kept</source><translation>Rad je zaustavljen. Ono što je bilo gotovo pre zaustavljanja je zadržano: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Posao je završen pre nego što je zaustavljanje moglo da deluje. Njegov rezultat je zadržan.</translation></message>
  <message><source>stop_confirm</source><translation>Potvrda zaustavljanja</translation></message>
  <message><source>stop_confirm_text</source><translation>Da li zaista želite da zaustavite?</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>elapsed</source><translation>Proteklo: %1</translation></message>
  <message><source>remaining</source><translation>Preostalo: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Pregledaj...</translation></message>
  <message><source>choose_path</source><translation>Izaberite putanju</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Izaberite boju linije</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Svi podržani formati</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik projekat</translation></message>
  <message><source>avi_format</source><translation>Avi video format</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik format kalibracije kamere</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM format scene</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3 format</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA format</translation></message>
  <message><source>dsv_format</source><translation>Format vrednosti razdvojenih graničnikom</translation></message>
  <message><source>dxf_format</source><translation>DXF format za razmenu crteža</translation></message>
  <message><source>e57_format</source><translation>ASTM E57 format</translation></message>
  <message><source>gcp_generic_format</source><translation>Opšti GCP format vrednosti razdvojenih graničnikom</translation></message>
  <message><source>geotiff_format</source><translation>TIFF format slike sa georeferenciranjem</translation></message>
  <message><source>jpeg_format</source><translation>JPEG format slike</translation></message>
  <message><source>json_volume_format</source><translation>JSON format zapremine</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>KMZ arhiva (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII format</translation></message>
  <message><source>landxml_format</source><translation>Format konzorcijuma LandXML</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR format</translation></message>
  <message><source>mov_format</source><translation>Mov video format</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4 video format</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ format</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik putanja kamere</translation></message>
  <message><source>pdf_format</source><translation>PDF format</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon format</translation></message>
  <message><source>png_format</source><translation>PNG format slike</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Opšti format oblaka tačaka sa vrednostima razdvojenim graničnikom</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy format profila</translation></message>
  <message><source>proj_json_format</source><translation>JSON format kompatibilan sa PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Format PROJ niske</translation></message>
  <message><source>pts_format</source><translation>PTS format</translation></message>
  <message><source>shapefile_format</source><translation>ESRI shapefile format</translation></message>
  <message><source>stl_format</source><translation>STL format za stereolitografiju</translation></message>
  <message><source>telemetry_generic_format</source><translation>Opšti format telemetrije sa vrednostima razdvojenim graničnikom</translation></message>
  <message><source>tiff_format</source><translation>TIFF format slike</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII format</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik format zapremine</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT) format</translation></message>
  <message><source>xqvx_format</source><translation>KELMARA prošireni LandXML format</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII format</translation></message>
  <message><source>zlas_format</source><translation>LASer/LiDAR format optimizovan od ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Prikaži panel triangulacije slika</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/D</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>U redu</translation></message>
  <message><source>Save</source><translation>Sačuvaj</translation></message>
  <message><source>SaveAll</source><translation>Sačuvaj sve</translation></message>
  <message><source>Open</source><translation>Otvori</translation></message>
  <message><source>Yes</source><translation>Da</translation></message>
  <message><source>YesToAll</source><translation>Da za sve</translation></message>
  <message><source>No</source><translation>Ne</translation></message>
  <message><source>NoToAll</source><translation>Ne za sve</translation></message>
  <message><source>Abort</source><translation>Prekini</translation></message>
  <message><source>Retry</source><translation>Pokušaj ponovo</translation></message>
  <message><source>Ignore</source><translation>Zanemari</translation></message>
  <message><source>Close</source><translation>Zatvori</translation></message>
  <message><source>Cancel</source><translation>Otkaži</translation></message>
  <message><source>Discard</source><translation>Odbaci</translation></message>
  <message><source>Help</source><translation>Pomoć</translation></message>
  <message><source>Apply</source><translation>Primeni</translation></message>
  <message><source>Reset</source><translation>Poništi</translation></message>
  <message><source>RestoreDefaults</source><translation>Vrati podrazumevano</translation></message>
  <message><source>exception</source><translation>Došlo je do greške: %1</translation></message>
  <message><source>exception_unknown</source><translation>Došlo je do nepoznate greške</translation></message>
  <message><source>Busy, please wait...</source><translation>Zauzeto, sačekajte...</translation></message>
  <message><source>file_name_with_quote</source><translation>Naziv datoteke ne sme da sadrži znak ". Unesite naziv bez njega.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Fascikla %1 ne postoji. Izaberite postojeću fasciklu ili je prvo napravite.</translation></message>
  <message><source>file_location</source><translation>Datoteka je ovde: %1</translation></message>
  <message><source>folder_location</source><translation>Fascikla je ovde: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Greška</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Odozgo</translation></message>
  <message><source>view_direction_front</source><translation>Spreda</translation></message>
  <message><source>view_direction_right</source><translation>Zdesna</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Nepoznati podaci kamere za </translation></message>
  <message><source>unknown_camera_data</source><translation>Nepoznati podaci kamere</translation></message>
  <message><source>focal_length</source><translation>Žižna daljina</translation></message>
  <message><source>sensor_width</source><translation>Širina senzora</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>inč</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Proceni automatski</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Nije prihvaćeno: %1. Ovo polje prima brojeve od %2 do %3 sa najviše %4 decimala.</translation></message>
  <message><source>refused_positive</source><translation>Nije prihvaćeno: %1. Ovo polje prima brojeve veće od 0 sa najviše %2 decimala.</translation></message>
  <message><source>refused_whole</source><translation>Nije prihvaćeno: %1. Ovo polje prima cele brojeve od %2 do %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Nije prihvaćeno: %1. Ovo polje prima brojeve sa najviše %2 decimala.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-pojednostavljeno</translation></message>
  <message><source>reduced_name</source><translation>%1-smanjeno</translation></message>
  <message><source>clip_name</source><translation>%1-isečak</translation></message>
  <message><source>clip_layer_name</source><translation>%1-isečak-%2</translation></message>
  <message><source>converted_name</source><translation>%1-pretvoreno</translation></message>
  <message><source>xray_name</source><translation>%1-rendgen-rezolucija%2</translation></message>
  <message><source>top_view_name</source><translation>%1_odozgo</translation></message>
</context>
</TS>
