<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Länge:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Liste der Layer:</translation></message>
  <message><source>layer_is_locked</source><translation>Layer ist gesperrt</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Mehr anzeigen</translation></message>
  <message><source>show_less</source><translation>Weniger anzeigen</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Höhenkarte</translation></message>
  <message><source>intensity</source><translation>Intensität</translation></message>
  <message><source>gps_time</source><translation>Scanzeit</translation></message>
  <message><source>return_data</source><translation>Echodaten</translation></message>
  <message><source>confidence</source><translation>Konfidenz</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Bereich der Höhenkarte</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Klicken, um die Farbskala umzuschalten. Rechtsklick für die Auswahl im Menü.</translation></message>
  <message><source>color_scheme</source><translation>Farbschema</translation></message>
  <message><source>set_limits</source><translation>Bereich festlegen</translation></message>
  <message><source>reset</source><translation>Bereich zurücksetzen</translation></message>
  <message><source>rainbow</source><translation>Regenbogen</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>Graustufen</translation></message>
  <message><source>distinct</source><translation>unterscheidbar</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Mehr erfahren</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Vorgang läuft...</translation></message>
  <message><source>plese_wait</source><translation>Beschäftigt, bitte warten...</translation></message>
  <message><source>minimize</source><translation>Minimieren</translation></message>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>pause</source><translation>Pause</translation></message>
  <message><source>resume</source><translation>Fortsetzen</translation></message>
  <message><source>stop</source><translation>Stopp</translation></message>
  <message><source>paused</source><translation>Angehalten</translation></message>
  <message><source>finished</source><translation>Beendet</translation></message>
  <message><source>failed</source><translation>Fehlgeschlagen</translation></message>
  <message><source>stopping</source><translation>Wird gestoppt</translation></message>
  <message><source>stopping_dots</source><translation>Wird gestoppt... Es kann eine Weile dauern, bis die CPU vollständig anhält.</translation></message>
  <message><source>stopped</source><translation>Gestoppt</translation></message>
  <message><source>stopped_notice</source><translation>Die Arbeit wurde gestoppt.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Die Arbeit wurde gestoppt. Es wurde nichts geändert.</translation></message>
  <message><source>stopped_kept</source><translation>Die Arbeit wurde gestoppt. Was vor dem Stopp fertig war, wurde behalten: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Die Arbeit war beendet, bevor der Abbruch wirken konnte. Ihr Ergebnis wurde behalten.</translation></message>
  <message><source>stop_confirm</source><translation>Stopp bestätigen</translation></message>
  <message><source>stop_confirm_text</source><translation>Möchten Sie wirklich stoppen?</translation></message>
  <message><source>n_a</source><translation>unbekannt</translation></message>
  <message><source>elapsed</source><translation>Vergangen: %1</translation></message>
  <message><source>remaining</source><translation>Verbleibend: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Durchsuchen...</translation></message>
  <message><source>choose_path</source><translation>Pfad wählen</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Linienfarbe wählen</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Alle unterstützten Formate</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Tollvik-Projekt</translation></message>
  <message><source>avi_format</source><translation>AVI-Videoformat</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Tollvik-Kamerakalibrierungsformat</translation></message>
  <message><source>cam_sfm_format</source><translation>SfM-Szenenformat</translation></message>
  <message><source>cl3_format</source><translation>TOPCON-CL3-Format</translation></message>
  <message><source>collada_format</source><translation>Khronos-COLLADA-Format</translation></message>
  <message><source>dsv_format</source><translation>Format mit Trennzeichen (DSV)</translation></message>
  <message><source>dxf_format</source><translation>DXF-Zeichnungsaustauschformat</translation></message>
  <message><source>e57_format</source><translation>ASTM-E57-Format</translation></message>
  <message><source>gcp_generic_format</source><translation>Allgemeines Passpunktformat mit Trennzeichen</translation></message>
  <message><source>geotiff_format</source><translation>TIFF-Bildformat mit Georeferenzierung</translation></message>
  <message><source>jpeg_format</source><translation>JPEG-Bildformat</translation></message>
  <message><source>json_volume_format</source><translation>JSON-Volumenformat</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>KMZ-Archiv (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>KOO-ASCII-Format</translation></message>
  <message><source>landxml_format</source><translation>LandXML-Format</translation></message>
  <message><source>las_format</source><translation>LAS-Format (LASer/LiDAR)</translation></message>
  <message><source>mov_format</source><translation>MOV-Videoformat</translation></message>
  <message><source>mp4_format</source><translation>MPEG-4-Videoformat</translation></message>
  <message><source>obj_format</source><translation>Wavefront-OBJ-Format</translation></message>
  <message><source>path_ardentis_format</source><translation>Tollvik-Kamerapfad</translation></message>
  <message><source>pdf_format</source><translation>PDF-Format</translation></message>
  <message><source>ply_format</source><translation>Stanford-PLY-Polygonformat</translation></message>
  <message><source>png_format</source><translation>PNG-Bildformat</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Allgemeines Punktwolkenformat mit Trennzeichen</translation></message>
  <message><source>profile_caddy_format</source><translation>CADdy-Profilformat</translation></message>
  <message><source>proj_json_format</source><translation>PROJ-kompatibles JSON-Format</translation></message>
  <message><source>proj_string_format</source><translation>PROJ-String-Format</translation></message>
  <message><source>pts_format</source><translation>PTS-Format</translation></message>
  <message><source>shapefile_format</source><translation>ESRI-Shapefile-Format</translation></message>
  <message><source>stl_format</source><translation>STL-Stereolithografieformat</translation></message>
  <message><source>telemetry_generic_format</source><translation>Allgemeines Telemetrieformat mit Trennzeichen</translation></message>
  <message><source>tiff_format</source><translation>TIFF-Bildformat</translation></message>
  <message><source>txt_format</source><translation>TXT-ASCII-Format</translation></message>
  <message><source>volume3d_format</source><translation>Tollvik-Volumenformat</translation></message>
  <message><source>wkt_format</source><translation>Well-known-Text-Format (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Erweitertes LandXML-Format von KELMARA</translation></message>
  <message><source>xyz_format</source><translation>XYZ-ASCII-Format</translation></message>
  <message><source>zlas_format</source><translation>Von ESRI optimiertes LAS-Format (LASer/LiDAR)</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Bereich Bildtriangulation anzeigen</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>k. A.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Speichern</translation></message>
  <message><source>SaveAll</source><translation>Alle speichern</translation></message>
  <message><source>Open</source><translation>Öffnen</translation></message>
  <message><source>Yes</source><translation>Ja</translation></message>
  <message><source>YesToAll</source><translation>Ja, alle</translation></message>
  <message><source>No</source><translation>Nein</translation></message>
  <message><source>NoToAll</source><translation>Nein, keine</translation></message>
  <message><source>Abort</source><translation>Abbrechen</translation></message>
  <message><source>Retry</source><translation>Wiederholen</translation></message>
  <message><source>Ignore</source><translation>Ignorieren</translation></message>
  <message><source>Close</source><translation>Schließen</translation></message>
  <message><source>Cancel</source><translation>Abbrechen</translation></message>
  <message><source>Discard</source><translation>Verwerfen</translation></message>
  <message><source>Help</source><translation>Hilfe</translation></message>
  <message><source>Apply</source><translation>Anwenden</translation></message>
  <message><source>Reset</source><translation>Zurücksetzen</translation></message>
  <message><source>RestoreDefaults</source><translation>Standardwerte wiederherstellen</translation></message>
  <message><source>exception</source><translation>Ein Fehler ist aufgetreten: %1</translation></message>
  <message><source>exception_unknown</source><translation>Ein unbekannter Fehler ist aufgetreten</translation></message>
  <message><source>Busy, please wait...</source><translation>Beschäftigt, bitte warten...</translation></message>
  <message><source>file_name_with_quote</source><translation>Ein Dateiname darf das Zeichen " nicht enthalten. Geben Sie den Namen ohne es ein.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Der Ordner %1 existiert nicht. Wählen Sie einen vorhandenen Ordner oder legen Sie ihn zuerst an.</translation></message>
  <message><source>file_location</source><translation>Die Datei liegt hier: %1</translation></message>
  <message><source>folder_location</source><translation>Der Ordner liegt hier: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Fehler</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Oben</translation></message>
  <message><source>view_direction_front</source><translation>Vorne</translation></message>
  <message><source>view_direction_right</source><translation>Rechts</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Unbekannte Kameradaten für </translation></message>
  <message><source>unknown_camera_data</source><translation>Unbekannte Kameradaten</translation></message>
  <message><source>focal_length</source><translation>Brennweite</translation></message>
  <message><source>sensor_width</source><translation>Sensorbreite</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>Zoll</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Automatisch schätzen</translation></message>
  <message><source>continue</source><translation>Weiter</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Nicht übernommen: %1. Dieses Feld nimmt Zahlen von %2 bis %3 mit höchstens %4 Nachkommastellen.</translation></message>
  <message><source>refused_positive</source><translation>Nicht übernommen: %1. Dieses Feld nimmt Zahlen größer als 0 mit höchstens %2 Nachkommastellen.</translation></message>
  <message><source>refused_whole</source><translation>Nicht übernommen: %1. Dieses Feld nimmt ganze Zahlen von %2 bis %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Nicht übernommen: %1. Dieses Feld nimmt Zahlen mit höchstens %2 Nachkommastellen.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-vereinfacht</translation></message>
  <message><source>reduced_name</source><translation>%1-ausgedünnt</translation></message>
  <message><source>clip_name</source><translation>%1-Ausschnitt</translation></message>
  <message><source>clip_layer_name</source><translation>%1-Ausschnitt-%2</translation></message>
  <message><source>converted_name</source><translation>%1-umgewandelt</translation></message>
  <message><source>xray_name</source><translation>%1-Röntgen-Auflösung%2</translation></message>
  <message><source>top_view_name</source><translation>%1_oben</translation></message>
</context>
</TS>
