<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Lengte:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Lijst van lagen:</translation></message>
  <message><source>layer_is_locked</source><translation>Laag is vergrendeld</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Meer tonen</translation></message>
  <message><source>show_less</source><translation>Minder tonen</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Hoogtekaart</translation></message>
  <message><source>intensity</source><translation>Intensiteit</translation></message>
  <message><source>gps_time</source><translation>Scantijd</translation></message>
  <message><source>return_data</source><translation>Returngegevens</translation></message>
  <message><source>confidence</source><translation>Betrouwbaarheid</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Bereik van de hoogtekaart</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Klik om de kleurenschaal te wisselen. Klik met de rechtermuisknop om uit het menu te kiezen.</translation></message>
  <message><source>color_scheme</source><translation>Kleurenschema</translation></message>
  <message><source>set_limits</source><translation>Bereik instellen</translation></message>
  <message><source>reset</source><translation>Bereik herstellen</translation></message>
  <message><source>rainbow</source><translation>rainbow</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>grijstinten</translation></message>
  <message><source>distinct</source><translation>onderscheidend</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Meer informatie</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Bewerking bezig...</translation></message>
  <message><source>plese_wait</source><translation>Bezig, even geduld...</translation></message>
  <message><source>minimize</source><translation>Minimaliseren</translation></message>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>pause</source><translation>Pauzeren</translation></message>
  <message><source>resume</source><translation>Hervatten</translation></message>
  <message><source>stop</source><translation>Stoppen</translation></message>
  <message><source>paused</source><translation>Gepauzeerd</translation></message>
  <message><source>finished</source><translation>Voltooid</translation></message>
  <message><source>failed</source><translation>Mislukt</translation></message>
  <message><source>stopping</source><translation>Bezig met stoppen</translation></message>
  <message><source>stopping_dots</source><translation>Bezig met stoppen... Het kan even duren voordat de CPU volledig stopt.</translation></message>
  <message><source>stopped</source><translation>Gestopt</translation></message>
  <message><source>stopped_notice</source><translation>Het werk is gestopt.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Het werk is gestopt. Er is niets veranderd.</translation></message>
  <message><source>stopped_kept</source><translation>Het werk is gestopt. Wat vóór het stoppen klaar was, is bewaard: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Het werk was klaar voordat het stoppen effect had. Het resultaat is behouden.</translation></message>
  <message><source>stop_confirm</source><translation>Stoppen bevestigen</translation></message>
  <message><source>stop_confirm_text</source><translation>Wilt u echt stoppen?</translation></message>
  <message><source>n_a</source><translation>onbekend</translation></message>
  <message><source>elapsed</source><translation>Verstreken: %1</translation></message>
  <message><source>remaining</source><translation>Resterend: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Bladeren...</translation></message>
  <message><source>choose_path</source><translation>Kies een pad</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Lijnkleur selecteren</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Alle ondersteunde formaten</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik-project</translation></message>
  <message><source>avi_format</source><translation>Avi-videoformaat</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik-cameracalibratieformaat</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM-scèneformaat</translation></message>
  <message><source>cl3_format</source><translation>TOPCON CL3-formaat</translation></message>
  <message><source>collada_format</source><translation>Khronos COLLADA-formaat</translation></message>
  <message><source>dsv_format</source><translation>Formaat met scheidingstekens</translation></message>
  <message><source>dxf_format</source><translation>DXF-tekeningsuitwisselingsformaat</translation></message>
  <message><source>e57_format</source><translation>ASTM E57-formaat</translation></message>
  <message><source>gcp_generic_format</source><translation>Algemeen GCP-formaat met scheidingstekens</translation></message>
  <message><source>geotiff_format</source><translation>TIFF-afbeeldingsformaat met georeferentie</translation></message>
  <message><source>jpeg_format</source><translation>JPEG-afbeeldingsformaat</translation></message>
  <message><source>json_volume_format</source><translation>JSON-volumeformaat</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>KMZ keyhole markup language-archief</translation></message>
  <message><source>koo_format</source><translation>KOO ASCII-formaat</translation></message>
  <message><source>landxml_format</source><translation>LandXML-consortiumformaat</translation></message>
  <message><source>las_format</source><translation>LASer/LiDAR-formaat</translation></message>
  <message><source>mov_format</source><translation>Mov-videoformaat</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4-videoformaat</translation></message>
  <message><source>obj_format</source><translation>Wavefront OBJ-formaat</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik-camerapad</translation></message>
  <message><source>pdf_format</source><translation>PDF-formaat</translation></message>
  <message><source>ply_format</source><translation>Stanford PLY/polygon-formaat</translation></message>
  <message><source>png_format</source><translation>PNG-afbeeldingsformaat</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Algemeen puntenwolkformaat met scheidingstekens</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy-profielformaat</translation></message>
  <message><source>proj_json_format</source><translation>PROJ-compatibel JSON-formaat</translation></message>
  <message><source>proj_string_format</source><translation>PROJ-stringformaat</translation></message>
  <message><source>pts_format</source><translation>PTS-formaat</translation></message>
  <message><source>shapefile_format</source><translation>ESRI-shapefileformaat</translation></message>
  <message><source>stl_format</source><translation>STL-stereolithografieformaat</translation></message>
  <message><source>telemetry_generic_format</source><translation>Algemeen telemetrieformaat met scheidingstekens</translation></message>
  <message><source>tiff_format</source><translation>TIFF-afbeeldingsformaat</translation></message>
  <message><source>txt_format</source><translation>TXT ASCII-formaat</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik-volumeformaat</translation></message>
  <message><source>wkt_format</source><translation>Well-known text (WKT)-formaat</translation></message>
  <message><source>xqvx_format</source><translation>Uitgebreid LandXML-formaat van KELMARA</translation></message>
  <message><source>xyz_format</source><translation>XYZ ASCII-formaat</translation></message>
  <message><source>zlas_format</source><translation>Voor ESRI geoptimaliseerd LASer/LiDAR-formaat</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Paneel voor beeldtriangulatie tonen</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Opslaan</translation></message>
  <message><source>SaveAll</source><translation>Alles opslaan</translation></message>
  <message><source>Open</source><translation>Openen</translation></message>
  <message><source>Yes</source><translation>Ja</translation></message>
  <message><source>YesToAll</source><translation>Ja op alles</translation></message>
  <message><source>No</source><translation>Nee</translation></message>
  <message><source>NoToAll</source><translation>Nee op alles</translation></message>
  <message><source>Abort</source><translation>Afbreken</translation></message>
  <message><source>Retry</source><translation>Opnieuw proberen</translation></message>
  <message><source>Ignore</source><translation>Negeren</translation></message>
  <message><source>Close</source><translation>Sluiten</translation></message>
  <message><source>Cancel</source><translation>Annuleren</translation></message>
  <message><source>Discard</source><translation>Verwerpen</translation></message>
  <message><source>Help</source><translation>Help</translation></message>
  <message><source>Apply</source><translation>Toepassen</translation></message>
  <message><source>Reset</source><translation>Herstellen</translation></message>
  <message><source>RestoreDefaults</source><translation>Standaardwaarden herstellen</translation></message>
  <message><source>exception</source><translation>Er is een fout opgetreden: %1</translation></message>
  <message><source>exception_unknown</source><translation>Er is een onbekende fout opgetreden</translation></message>
  <message><source>Busy, please wait...</source><translation>Bezig, even geduld...</translation></message>
  <message><source>file_name_with_quote</source><translation>Een bestandsnaam mag het teken " niet bevatten. Typ de naam zonder dit teken.</translation></message>
  <message><source>folder_does_not_exist</source><translation>De map %1 bestaat niet. Kies een bestaande map of maak deze eerst aan.</translation></message>
  <message><source>file_location</source><translation>Het bestand staat in %1</translation></message>
  <message><source>folder_location</source><translation>De map is %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Fout</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Boven</translation></message>
  <message><source>view_direction_front</source><translation>Voor</translation></message>
  <message><source>view_direction_right</source><translation>Rechts</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Onbekende cameragegevens voor </translation></message>
  <message><source>unknown_camera_data</source><translation>Onbekende cameragegevens</translation></message>
  <message><source>focal_length</source><translation>Brandpuntsafstand</translation></message>
  <message><source>sensor_width</source><translation>Sensorbreedte</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>inch</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Automatisch schatten</translation></message>
  <message><source>continue</source><translation>Doorgaan</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Niet overgenomen: %1. Dit veld neemt getallen van %2 tot %3 met ten hoogste %4 decimalen.</translation></message>
  <message><source>refused_positive</source><translation>Niet overgenomen: %1. Dit veld neemt getallen groter dan 0 met ten hoogste %2 decimalen.</translation></message>
  <message><source>refused_whole</source><translation>Niet overgenomen: %1. Dit veld neemt gehele getallen van %2 tot %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Niet overgenomen: %1. Dit veld neemt getallen met ten hoogste %2 decimalen.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-vereenvoudigd</translation></message>
  <message><source>reduced_name</source><translation>%1-gereduceerd</translation></message>
  <message><source>clip_name</source><translation>%1-uitsnede</translation></message>
  <message><source>clip_layer_name</source><translation>%1-uitsnede-%2</translation></message>
  <message><source>converted_name</source><translation>%1-omgezet</translation></message>
  <message><source>xray_name</source><translation>%1-röntgen-resolutie%2</translation></message>
  <message><source>top_view_name</source><translation>%1_boven</translation></message>
</context>
</TS>
