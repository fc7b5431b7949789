<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Sistema di coordinate</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Si è verificato un errore</translation></message>
  <message><source>starting_app</source><translation>Avvio di Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Il database dei sistemi di coordinate fornito con il programma non è leggibile: reinstallare il programma</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 si trova a %2 km dagli altri dati del progetto, forse in un altro sistema di coordinate. «%3» mostra la parte con più oggetti; «%4» nel menu dell'oggetto mostra %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 si trova a %2 km dagli altri dati del progetto, forse in un altro sistema di coordinate. La vista delle ortofoto mostra la parte con più ortofoto; nascondi le altre per vedere %1.</translation></message>
  <message><source>report_written</source><translation>Rapporto scritto in %1</translation></message>
  <message><source>generate_report_tip</source><translation>Genera un report PDF del progetto corrente.</translation></message>
  <message><source>load_external_images_tip</source><translation>Carica immagini esterne, come immagini sferiche a 360 gradi</translation></message>
  <message><source>show_images</source><translation>Fotografia</translation></message>
  <message><source>show_maps</source><translation>Mappa</translation></message>
  <message><source>show_telemetry</source><translation>Telemetria</translation></message>
  <message><source>show_sparse_cloud</source><translation>Camere orientate e nuvola sparsa</translation></message>
  <message><source>telemetry_select</source><translation>Seleziona immagini</translation></message>
  <message><source>telemetry_deselect</source><translation>Deseleziona immagini</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Mostra i nomi delle immagini</translation></message>
  <message><source>sparse_cloud_select</source><translation>Seleziona camere</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Deseleziona camere</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Converti in nuvola di punti</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Mostra i nomi delle camere</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferenzia con la telemetria</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Le fotografie orientate non hanno posizioni dalla telemetria, quindi la scena resta in coordinate locali. Importa le loro posizioni con Immagini &gt; Telemetria, oppure georeferenzia con i punti di controllo.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferenziazione</translation></message>
  <message><source>import_gcps</source><translation>Importa punti di controllo a terra</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferenzia con i GCP</translation></message>
  <message><source>about</source><translation>Informazioni</translation></message>
  <message><source>about_app</source><translation>Informazioni su %1</translation></message>
  <message><source>about_version</source><translation>Versione</translation></message>
  <message><source>automatic_registration</source><translation>Registrazione automatica...</translation></message>
  <message><source>axes</source><translation>Assi</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Calcola profilo...</translation></message>
  <message><source>calculate_xray</source><translation>Calcola vista a raggi X</translation></message>
  <message><source>command_line_not_opened</source><translation>Non aperto: %1. Dalla riga di comando si apre solo un progetto Tollvik (*.qvx). Per aggiungere una nuvola di punti o un altro file a un progetto, trascinalo sulla finestra o importalo dai menu.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Calcola le viste a raggi X dall'alto, frontale e destra di una nuvola di punti</translation></message>
  <message><source>check_for_updates</source><translation>Verifica aggiornamenti...</translation></message>
  <message><source>checking_for_update</source><translation>Ricerca di aggiornamenti ...</translation></message>
  <message><source>classify</source><translation>Classificazione...</translation></message>
  <message><source>cloud_xray</source><translation>Raggi X...</translation></message>
  <message><source>contour_lines_tab</source><translation>Curve di livello</translation></message>
  <message><source>create_new_project_tip</source><translation>Crea un nuovo progetto</translation></message>
  <message><source>exit</source><translation>Esci</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>export_cameras</source><translation>Esporta i parametri delle camere</translation></message>
  <message><source>export_cameras_failed</source><translation>Impossibile scrivere i parametri delle camere in %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 non è né una tabella (.csv, .dsv) né un file di scena (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Esporta il sistema di coordinate come WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Esporta immagini senza distorsione</translation></message>
  <message><source>exporting_cameras</source><translation>Esportazione dei parametri delle camere</translation></message>
  <message><source>exporting_geom</source><translation>Esportazione dei dati geometrici</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Esportazione delle immagini senza distorsione</translation></message>
  <message><source>files_not_loaded</source><translation>File non caricati, tralasciati: %1 di %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Genera report delle misure ...</translation></message>
  <message><source>generate_points</source><translation>Genera punti CAD...</translation></message>
  <message><source>generate_report</source><translation>Genera report ...</translation></message>
  <message><source>generating_general_report</source><translation>Generazione del report</translation></message>
  <message><source>generating_measurements_report</source><translation>Generazione del report delle misure</translation></message>
  <message><source>help</source><translation>Aiuto</translation></message>
  <message><source>import</source><translation>Importa</translation></message>
  <message><source>importing_geom</source><translation>Importazione dei dati geometrici</translation></message>
  <message><source>load_ardentis_project</source><translation>Carica progetto Tollvik</translation></message>
  <message><source>load_dof</source><translation>Carica ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Carica immagini esterne</translation></message>
  <message><source>load_geometry_data</source><translation>Carica CAD</translation></message>
  <message><source>load_mesh</source><translation>Carica mesh</translation></message>
  <message><source>load_point_cloud</source><translation>Carica nuvola di punti</translation></message>
  <message><source>load_volume</source><translation>Carica volume</translation></message>
  <message><source>loading_ardentis_project</source><translation>Caricamento del progetto Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Caricamento dei file di ortofoto</translation></message>
  <message><source>loading_image_metadata</source><translation>Caricamento dei metadati dalle immagini</translation></message>
  <message><source>loading_images</source><translation>Caricamento delle immagini</translation></message>
  <message><source>loading_meshes</source><translation>Caricamento delle mesh</translation></message>
  <message><source>loading_point_clouds</source><translation>Caricamento delle nuvole di punti</translation></message>
  <message><source>loading_volume</source><translation>Caricamento del volume</translation></message>
  <message><source>manual_registration</source><translation>Registrazione manuale...</translation></message>
  <message><source>merge_point_clouds</source><translation>Unisci le nuvole di punti visibili</translation></message>
  <message><source>meshes_tab</source><translation>Mesh</translation></message>
  <message><source>missing_images_select_folder</source><translation>Seleziona cartella</translation></message>
  <message><source>new_project</source><translation>Nuovo progetto</translation></message>
  <message><source>no_open_gl</source><translation>È richiesto OpenGL %1 o superiore. Aggiornare i driver della scheda grafica e riavviare l'applicazione.</translation></message>
  <message><source>no_version_update_message</source><translation>Congratulazioni. Hai la versione più recente.</translation></message>
  <message><source>no_version_update_title</source><translation>Aggiornamento versione</translation></message>
  <message><source>online_tutorials</source><translation>Tutorial online</translation></message>
  <message><source>open</source><translation>Apri</translation></message>
  <message><source>open_existing_file_tip</source><translation>Apri un file esistente</translation></message>
  <message><source>options</source><translation>Opzioni</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofoto</translation></message>
  <message><source>point_clouds_menu</source><translation>Nuvole di punti</translation></message>
  <message><source>point_clouds_tab</source><translation>Nuvole di punti</translation></message>
  <message><source>processing</source><translation>Elaborazione</translation></message>
  <message><source>profiles_tab</source><translation>Profili</translation></message>
  <message><source>project</source><translation>Progetto</translation></message>
  <message><source>project_crs</source><translation>Sistema di coordinate...</translation></message>
  <message><source>ready</source><translation>Pronto</translation></message>
  <message><source>recent_projects</source><translation>Progetti recenti</translation></message>
  <message><source>reduce_point_cloud</source><translation>Riduci nuvola di punti...</translation></message>
  <message><source>save</source><translation>Salva</translation></message>
  <message><source>save_as</source><translation>Salva con nome...</translation></message>
  <message><source>save_changes</source><translation>Salvare le modifiche apportate a %1?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 è stato sostituito da un altro programma o da un'altra finestra dopo che questa finestra lo ha aperto o salvato, forse con lavoro che questa finestra non contiene. Sostituirlo con il progetto di questa finestra? No salva il progetto di questa finestra con un altro nome e li conserva entrambi.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Questi file sono stati creati prima che il progetto avesse una cartella e si trovano nella cartella temporanea del programma, che viene rimossa alla chiusura: %1. Conservarli in una cartella a scelta?</translation></message>
  <message><source>keep_results_folder</source><translation>Conserva i file in</translation></message>
  <message><source>results_not_kept</source><translation>Questi file non sono stati spostati in %1 e sono ancora nella cartella temporanea del programma: %2</translation></message>
  <message><source>newer_autosave</source><translation>Il salvataggio automatico %1 (scritto %2) è più recente del progetto %3 (salvato %4): può contenere lavoro non salvato. Aprire invece il salvataggio automatico? Nessuno dei due file cambia finché non si salva.</translation></message>
  <message><source>save_dof_as</source><translation>Salva ortofoto con nome...</translation></message>
  <message><source>save_geom_as</source><translation>Salva CAD con nome...</translation></message>
  <message><source>save_mesh_as</source><translation>Salva mesh con nome...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Salva nuvola di punti con nome...</translation></message>
  <message><source>save_project_as</source><translation>Salva progetto Tollvik con nome...</translation></message>
  <message><source>save_project_as_tip</source><translation>Salva progetto con nome...</translation></message>
  <message><source>save_project_tip</source><translation>Salva progetto</translation></message>
  <message><source>save_several_dofs</source><translation>Impossibile salvare più ortofoto. Mostrare solo quella da salvare.</translation></message>
  <message><source>save_several_meshes</source><translation>Impossibile salvare più mesh. Evidenziare quella da salvare nella scheda delle mesh, oppure mostrare solo quella.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Impossibile salvare più nuvole di punti. Mostrare solo quella da salvare.</translation></message>
  <message><source>save_several_volumes</source><translation>Impossibile salvare più volumi. Mostrare solo quello da salvare.</translation></message>
  <message><source>save_volume_as</source><translation>Salva volume con nome...</translation></message>
  <message><source>saving_dof</source><translation>Salvataggio dell'ortofoto</translation></message>
  <message><source>saving_mesh</source><translation>Salvataggio della mesh</translation></message>
  <message><source>saving_point_cloud</source><translation>Salvataggio della nuvola di punti</translation></message>
  <message><source>saving_project</source><translation>Salvataggio del progetto</translation></message>
  <message><source>saving_volume</source><translation>Salvataggio del volume</translation></message>
  <message><source>select_by_color</source><translation>Seleziona punti per colore...</translation></message>
  <message><source>settings</source><translation>Impostazioni dell'applicazione</translation></message>
  <message><source>triangulate_mesh</source><translation>Triangola mesh dai dati CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>I punti dei layer selezionati saranno usati come vertici nella triangolazione.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangolazione mesh</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Le immagini senza distorsione sovrascriverebbero le fotografie. Scegliere un'altra cartella o un prefisso.</translation></message>
  <message><source>uom</source><translation>Unità</translation></message>
  <message><source>upload_to_cloud</source><translation>Carica nel cloud ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Caricamento nel cloud</translation></message>
  <message><source>user_manual</source><translation>Manuale utente</translation></message>
  <message><source>volumes_tab</source><translation>Volumi</translation></message>
  <message><source>xrays_tab</source><translation>Raggi X</translation></message>
  <message><source>batch_process_orientation</source><translation>Orientamento in corso</translation></message>
  <message><source>batch_processing</source><translation>Elaborazione batch</translation></message>
  <message><source>batch_processing_tip</source><translation>Esegui una procedura di elaborazione batch in più passaggi</translation></message>
  <message><source>calculate_new_dof</source><translation>Calcola nuova (dall'alto)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Calcola nuova (piano personalizzato)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Calcola nuova mesh a griglia regolare (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Calcola nuove mesh a griglia regolare dalle nuvole di punti selezionate.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Calcola nuova mesh 3D completa</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Calcola nuove mesh 3D complete dalle nuvole di punti selezionate.</translation></message>
  <message><source>calculating_dof</source><translation>Calcolo dell'ortofoto</translation></message>
  <message><source>calculating_dsm</source><translation>Calcolo della mesh a griglia regolare</translation></message>
  <message><source>calculating_mesh</source><translation>Calcolo della mesh 3D completa</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Immagini</translation></message>
  <message><source>load_gcp_observations</source><translation>Carica le osservazioni dei punti di controllo a terra</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Nessuna osservazione di un punto di controllo a terra è stata letta da %1. Le osservazioni restano invariate.</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>extract_images_from_video</source><translation>Estrai immagini dal video</translation></message>
  <message><source>extracting_images</source><translation>Estrazione delle immagini dal video</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Estrai immagini dal video</translation></message>
  <message><source>reload_images_text</source><translation>Caricare le immagini estratte? Sostituiranno le immagini correnti.</translation></message>
  <message><source>load_gcps</source><translation>Carica punti di controllo a terra</translation></message>
  <message><source>load_images</source><translation>Carica immagini</translation></message>
  <message><source>load_images_tip</source><translation>Carica le foto da cui viene calcolata la nuvola di punti</translation></message>
  <message><source>mesh</source><translation>Mesh</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Nessuna fotografia attiva e orientata vede il modello di superficie</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri delle camere</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Apri l'elenco dei parametri delle camere</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' è stato aggiunto al progetto, ma non è stato possibile scrivere la sua copia nella cartella dei risultati</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Texture mancante sulla mesh</translation></message>
  <message><source>orthoplane_box_missing</source><translation>L&apos;ortofoto non è stata calcolata: il riquadro del suo piano non è più nella vista 3D. Scegliere di nuovo «Calcola nuova (piano personalizzato)».</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Il file non esiste</translation></message>
  <message><source>new_project</source><translation>Nuovo progetto</translation></message>
  <message><source>new_project_description</source><translation>Inizia un nuovo progetto caricando le immagini</translation></message>
  <message><source>open_file_location</source><translation>Apri percorso del file</translation></message>
  <message><source>open_project</source><translation>Apri progetto</translation></message>
  <message><source>open_project_description</source><translation>Cerca un progetto esistente o selezionalo dall'elenco qui sotto</translation></message>
  <message><source>recent_projects</source><translation>Progetti recenti</translation></message>
  <message><source>remove_from_list</source><translation>Rimuovi dall'elenco</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Cerchio</translation></message>
  <message><source>error</source><translation>Errore</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n proiezione</numerusform><numerusform>%n proiezioni</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Punto di controllo a terra</translation></message>
  <message><source>other</source><translation>Manuale</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Scacchiera</translation></message>
  <message><source>type</source><translation>Tipo di target</translation></message>
  <message><source>validation_text</source><translation>Punto di verifica</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>error_tip</source><translation>Per un punto: la sua posizione rilevata meno la posizione misurata dalle foto. Per un segno: quanto dista da dove la sua foto mostra il punto rilevato, in pixel. Il riepilogo della georeferenziazione misura invece un segno fino al punto compensato.</translation></message>
  <message><source>mark_error_tip</source><translation>Quanto dista questo segno da dove la sua foto mostra il punto rilevato, in pixel</translation></message>
  <message><source>needs_second_photograph</source><translation>Serve una seconda foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Segnato solo in %1: un punto ha bisogno di segni in due foto per essere usato</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Errore</translation></message>
  <message><source>error_3d</source><translation>Errore 3D</translation></message>
  <message><source>error_angle</source><translation>Errore angolare</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Nome immagine</translation></message>
  <message><source>motion</source><translation>Movimento</translation></message>
  <message><source>projections</source><translation>Proiezioni</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Ricostruzione densa in corso</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Posizionato con il GPS di %1 foto; scarto planimetrico RMS %2 (massimo %3), altimetrico RMS %4 (massimo %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Compensazione a fasci</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>continue</source><translation>Continua</translation></message>
  <message><source>dense_reconstruction</source><translation>Ricostruzione densa</translation></message>
  <message><source>disable_selected</source><translation>Disattiva selezionate</translation></message>
  <message><source>enable_selected</source><translation>Attiva selezionate</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln immagine</numerusform><numerusform>%Ln immagini</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importa telemetria</translation></message>
  <message><source>list_of_gcps</source><translation>Elenco dei target di controllo a terra:</translation></message>
  <message><source>list_of_images</source><translation>Elenco delle immagini:</translation></message>
  <message><source>load_images</source><translation>Carica immagini</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri delle camere</translation></message>
  <message><source>orientate</source><translation>Orienta</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orienta con i dati GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orienta con i dati di telemetria</translation></message>
  <message><source>rebundle_warning_text</source><translation>Rieseguire la compensazione a fasci? Potrebbe richiedere del tempo.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Riesegui la compensazione a fasci</translation></message>
  <message><source>reconstruction</source><translation>Ricostruzione</translation></message>
  <message><source>registered</source><translation>Registrate:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Errore di riproiezione:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Reimposta orientamento</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Compensazione a fasci</translation></message>
  <message><source>running_reconstruction</source><translation>Ricostruzione</translation></message>
  <message><source>selected</source><translation>Selezionate:</translation></message>
  <message><source>total</source><translation>Totale:</translation></message>
  <message><source>poor_placement_title</source><translation>Scena collocata male</translation></message>
  <message><source>poor_placement_residuals</source><translation>Il GPS delle fotografie colloca male la scena: si discosta di RMS %1 in planimetria e %2 in altimetria.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Il piano delle fotocamere è inclinato di %1 gradi.</translation></message>
  <message><source>poor_placement_advice</source><translation>Distanze, altezze e volumi misurati in essa possono essere errati. Rilevate con punti di controllo a terra.</translation></message>
</context>
</TS>
