<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Lunghezza:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Elenco dei layer:</translation></message>
  <message><source>layer_is_locked</source><translation>Il layer è bloccato</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Mostra di più</translation></message>
  <message><source>show_less</source><translation>Mostra di meno</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Mappa altimetrica</translation></message>
  <message><source>intensity</source><translation>Intensità</translation></message>
  <message><source>gps_time</source><translation>Tempo di scansione</translation></message>
  <message><source>return_data</source><translation>Dati di ritorno</translation></message>
  <message><source>confidence</source><translation>Affidabilità</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Intervallo della mappa altimetrica</translation></message>
  <message><source>max_value</source><translation>Max:</translation></message>
  <message><source>min_value</source><translation>Min:</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Clic per attivare/disattivare la scala di colori. Clic destro per scegliere dal menu.</translation></message>
  <message><source>color_scheme</source><translation>Schema di colori</translation></message>
  <message><source>set_limits</source><translation>Imposta intervallo</translation></message>
  <message><source>reset</source><translation>Reimposta intervallo</translation></message>
  <message><source>rainbow</source><translation>arcobaleno</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>scala di grigi</translation></message>
  <message><source>distinct</source><translation>distinti</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Scopri di più</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operazione in corso...</translation></message>
  <message><source>plese_wait</source><translation>Occupato, attendere...</translation></message>
  <message><source>minimize</source><translation>Riduci a icona</translation></message>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>pause</source><translation>Pausa</translation></message>
  <message><source>resume</source><translation>Riprendi</translation></message>
  <message><source>stop</source><translation>Interrompi</translation></message>
  <message><source>paused</source><translation>In pausa</translation></message>
  <message><source>finished</source><translation>Completato</translation></message>
  <message><source>failed</source><translation>Non riuscito</translation></message>
  <message><source>stopping</source><translation>Interruzione in corso</translation></message>
  <message><source>stopping_dots</source><translation>Interruzione in corso... La CPU potrebbe impiegare un po' di tempo per fermarsi del tutto.</translation></message>
  <message><source>stopped</source><translation>Interrotto</translation></message>
  <message><source>stopped_notice</source><translation>Il lavoro è stato interrotto.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Il lavoro è stato interrotto. Non è stato modificato nulla.</translation></message>
  <message><source>stopped_kept</source><translation>Il lavoro è stato interrotto. Ciò che era completo prima dell’interruzione è stato conservato: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Il lavoro era terminato prima che l'arresto avesse effetto. Il suo risultato è stato conservato.</translation></message>
  <message><source>stop_confirm</source><translation>Conferma interruzione</translation></message>
  <message><source>stop_confirm_text</source><translation>Interrompere davvero?</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>elapsed</source><translation>Trascorso: %1</translation></message>
  <message><source>remaining</source><translation>Rimanente: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Sfoglia...</translation></message>
  <message><source>choose_path</source><translation>Scegli un percorso</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Seleziona colore della linea</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Tutti i formati supportati</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Progetto Tollvik</translation></message>
  <message><source>avi_format</source><translation>Formato video AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Formato di calibrazione camera Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Formato scena SfM</translation></message>
  <message><source>cl3_format</source><translation>Formato TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Formato Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Formato a valori separati da delimitatore</translation></message>
  <message><source>dxf_format</source><translation>Formato di interscambio disegni DXF</translation></message>
  <message><source>e57_format</source><translation>Formato ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Formato GCP generico a valori separati da delimitatore</translation></message>
  <message><source>geotiff_format</source><translation>Formato immagine TIFF georeferenziato</translation></message>
  <message><source>jpeg_format</source><translation>Formato immagine JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Formato volume JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Archivio KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Formato ASCII KOO</translation></message>
  <message><source>landxml_format</source><translation>Formato del consorzio LandXML</translation></message>
  <message><source>las_format</source><translation>Formato LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Formato video MOV</translation></message>
  <message><source>mp4_format</source><translation>Formato video MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Formato Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Percorso camera Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Formato PDF</translation></message>
  <message><source>ply_format</source><translation>Formato Stanford PLY/poligoni</translation></message>
  <message><source>png_format</source><translation>Formato immagine PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Formato nuvola di punti generico a valori separati da delimitatore</translation></message>
  <message><source>profile_caddy_format</source><translation>Formato profilo CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Formato JSON compatibile PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Formato stringa PROJ</translation></message>
  <message><source>pts_format</source><translation>Formato PTS</translation></message>
  <message><source>shapefile_format</source><translation>Formato shapefile ESRI</translation></message>
  <message><source>stl_format</source><translation>Formato STL per stereolitografia</translation></message>
  <message><source>telemetry_generic_format</source><translation>Formato telemetria generico a valori separati da delimitatore</translation></message>
  <message><source>tiff_format</source><translation>Formato immagine TIFF</translation></message>
  <message><source>txt_format</source><translation>Formato ASCII TXT</translation></message>
  <message><source>volume3d_format</source><translation>Formato volume Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Formato Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Formato LandXML esteso KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Formato ASCII XYZ</translation></message>
  <message><source>zlas_format</source><translation>Formato LASer/LiDAR ottimizzato ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Mostra il pannello di triangolazione delle immagini</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/D</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Salva</translation></message>
  <message><source>SaveAll</source><translation>Salva tutto</translation></message>
  <message><source>Open</source><translation>Apri</translation></message>
  <message><source>Yes</source><translation>Sì</translation></message>
  <message><source>YesToAll</source><translation>Sì a tutto</translation></message>
  <message><source>No</source><translation>No</translation></message>
  <message><source>NoToAll</source><translation>No a tutto</translation></message>
  <message><source>Abort</source><translation>Interrompi</translation></message>
  <message><source>Retry</source><translation>Riprova</translation></message>
  <message><source>Ignore</source><translation>Ignora</translation></message>
  <message><source>Close</source><translation>Chiudi</translation></message>
  <message><source>Cancel</source><translation>Annulla</translation></message>
  <message><source>Discard</source><translation>Scarta</translation></message>
  <message><source>Help</source><translation>Aiuto</translation></message>
  <message><source>Apply</source><translation>Applica</translation></message>
  <message><source>Reset</source><translation>Reimposta</translation></message>
  <message><source>RestoreDefaults</source><translation>Ripristina predefiniti</translation></message>
  <message><source>exception</source><translation>Si è verificato un errore: %1</translation></message>
  <message><source>exception_unknown</source><translation>Si è verificato un errore sconosciuto</translation></message>
  <message><source>Busy, please wait...</source><translation>Occupato, attendere...</translation></message>
  <message><source>file_name_with_quote</source><translation>Un nome di file non può contenere il carattere ". Digitare il nome senza di esso.</translation></message>
  <message><source>folder_does_not_exist</source><translation>La cartella %1 non esiste. Scegliere una cartella esistente o crearla prima.</translation></message>
  <message><source>file_location</source><translation>Il file si trova in %1</translation></message>
  <message><source>folder_location</source><translation>La cartella è %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Errore</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Alto</translation></message>
  <message><source>view_direction_front</source><translation>Fronte</translation></message>
  <message><source>view_direction_right</source><translation>Destra</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Dati della camera sconosciuti per </translation></message>
  <message><source>unknown_camera_data</source><translation>Dati della camera sconosciuti</translation></message>
  <message><source>focal_length</source><translation>Lunghezza focale</translation></message>
  <message><source>sensor_width</source><translation>Larghezza del sensore</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>pollici</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Stima automaticamente</translation></message>
  <message><source>continue</source><translation>Continua</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Non accettato: %1. Questo campo accetta numeri da %2 a %3 con al massimo %4 decimali.</translation></message>
  <message><source>refused_positive</source><translation>Non accettato: %1. Questo campo accetta numeri maggiori di 0 con al massimo %2 decimali.</translation></message>
  <message><source>refused_whole</source><translation>Non accettato: %1. Questo campo accetta numeri interi da %2 a %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Non accettato: %1. Questo campo accetta numeri con al massimo %2 decimali.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-semplificato</translation></message>
  <message><source>reduced_name</source><translation>%1-ridotta</translation></message>
  <message><source>clip_name</source><translation>%1-ritaglio</translation></message>
  <message><source>clip_layer_name</source><translation>%1-ritaglio-%2</translation></message>
  <message><source>converted_name</source><translation>%1-convertita</translation></message>
  <message><source>xray_name</source><translation>%1-raggi-X-risoluzione%2</translation></message>
  <message><source>top_view_name</source><translation>%1_alto</translation></message>
</context>
</TS>
