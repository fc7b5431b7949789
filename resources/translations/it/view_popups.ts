<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Tutte</translation></message>
  <message><source>all_tooltip</source><translation>Tutte: abbina tutte le coppie di immagini</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>feature_detection</source><translation>Rilevamento delle feature</translation></message>
  <message><source>feature_extraction_mode</source><translation>Livello di rilevamento delle feature:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Estremo</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Alto</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normale</translation></message>
  <message><source>generic_pair</source><translation>Generica</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Generica: abbina solo immagini simili</translation></message>
  <message><source>max_cpu_workers</source><translation>Numero massimo di processi CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Numero massimo di feature rilevate:</translation></message>
  <message><source>mode</source><translation>Modalità</translation></message>
  <message><source>mode_global</source><translation>Globale</translation></message>
  <message><source>mode_global_note</source><translation>Più veloce - adatta a dataset più grandi</translation></message>
  <message><source>mode_hybrid</source><translation>Ibrida</translation></message>
  <message><source>mode_hybrid_note</source><translation>Modalità globale + incrementale</translation></message>
  <message><source>mode_incremental</source><translation>Incrementale</translation></message>
  <message><source>mode_incremental_note</source><translation>Più lenta - adatta a dataset più piccoli</translation></message>
  <message><source>neighbours</source><translation>Vicine:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Numero di immagini consecutive con cui abbinare.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Usa i dati di telemetria:</translation></message>
  <message><source>orientation</source><translation>Orientamento</translation></message>
  <message><source>orientation_auto</source><translation>Automatico</translation></message>
  <message><source>orientation_no</source><translation>No</translation></message>
  <message><source>orientation_yes</source><translation>Sì</translation></message>
  <message><source>pair_selection</source><translation>Selezione delle coppie</translation></message>
  <message><source>pair_selection_mode</source><translation>Modalità:</translation></message>
  <message><source>sequential_pair</source><translation>Sequenziale</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sequenziale: abbina solo immagini consecutive</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetria</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetria: usa la telemetria per il matching delle immagini</translation></message>
  <message><source>title</source><translation>Compensazione a fasci</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Camera</translation></message>
  <message><source>cameras</source><translation>Camere</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Lunghezza focale</translation></message>
  <message><source>global_shutter</source><translation>Otturatore globale</translation></message>
  <message><source>initial</source><translation>Iniziale</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Obiettivo</translation></message>
  <message><source>load</source><translation>Carica parametri della camera</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Questo file non è compatibile con la camera corrente. Sono compatibili solo i file con stessi marca, modello, lunghezza focale e obiettivo.</translation></message>
  <message><source>load_failed_message</source><translation>Si è verificato un errore nel caricamento dei parametri della camera.</translation></message>
  <message><source>load_failed_title</source><translation>Errore nel caricamento dei parametri della camera</translation></message>
  <message><source>load_title</source><translation>Carica parametri della camera</translation></message>
  <message><source>locked</source><translation>Bloccati</translation></message>
  <message><source>no_data</source><translation>nessun dato</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Ottimizzati</translation></message>
  <message><source>parameters</source><translation>Parametri</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Risoluzione</translation></message>
  <message><source>rolling_shutter</source><translation>Otturatore a scorrimento (rolling shutter)</translation></message>
  <message><source>save</source><translation>Salva parametri della camera</translation></message>
  <message><source>save_title</source><translation>Salva parametri della camera</translation></message>
  <message><source>shutter_type</source><translation>Tipo di otturatore della camera</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametri della camera</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Numero di vicini più prossimi:</translation></message>
  <message><source>simp_cloud_size</source><translation>Dimensione relativa della nuvola semplificata:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Calcola texture:</translation></message>
  <message><source>max_triangles</source><translation>Triangoli massimi:</translation></message>
  <message><source>simplification_factor</source><translation>Riduci la mesh a:</translation></message>
  <message><source>texture_resolution</source><translation>Risoluzione della texture:</translation></message>
  <message><source>texture_resolution_full</source><translation>Piena</translation></message>
  <message><source>texture_resolution_half</source><translation>Metà</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Un quarto</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Non mostrare più questo messaggio</translation></message>
  <message><source>download_drivers</source><translation>Scarica i driver</translation></message>
  <message><source>text</source><translation>La versione del driver grafico installata nel sistema non supporta la versione %1 del runtime CUDA richiesta dall'applicazione. Questa incompatibilità può causare errori durante l'elaborazione dei dati. Per scaricare e installare i driver più recenti, visitare il sito web del produttore della scheda grafica o consultarne la documentazione di supporto.</translation></message>
  <message><source>title</source><translation>Versione del driver grafico insufficiente</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>level_extreme</source><translation>Estremo</translation></message>
  <message><source>level_high</source><translation>Alto</translation></message>
  <message><source>level_low</source><translation>Basso</translation></message>
  <message><source>level_medium</source><translation>Medio</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Livello di ricostruzione:</translation></message>
  <message><source>title</source><translation>Ricostruzione densa</translation></message>
  <message><source>use_gpu</source><translation>Usa scheda grafica (solo NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Tutte</translation></message>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>cella</numerusform><numerusform>celle</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Calcolo della mesh a griglia regolare</translation></message>
  <message><source>grid_cell_size</source><translation>Dimensione della cella della griglia:</translation></message>
  <message><source>hole_filling_mode</source><translation>Modalità di riempimento dei fori:</translation></message>
  <message><source>none</source><translation>Nessuna</translation></message>
  <message><source>optimized</source><translation>Ottimizzata</translation></message>
  <message><source>point_cloud</source><translation>Dalla nuvola di punti:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classi di punti:</translation></message>
  <message><source>smoothing_size</source><translation>Ampiezza di levigatura:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>impossibile calcolare l'area 2D</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Opzioni del file</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>load_point_cloud</source><translation>Opzioni della nuvola di punti</translation></message>
  <message><source>load_geometry_data</source><translation>Opzioni CAD</translation></message>
  <message><source>save_dof</source><translation>Opzioni dell'ortofoto</translation></message>
  <message><source>save_mesh</source><translation>Opzioni della mesh</translation></message>
  <message><source>save_point_cloud</source><translation>Opzioni della nuvola di punti</translation></message>
  <message><source>save_geometry_data</source><translation>Opzioni CAD</translation></message>
  <message><source>las_version</source><translation>Versione LAS</translation></message>
  <message><source>las_point_format</source><translation>Formato dei punti</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatico (2, o 3 con tempi GPS; 1.4 in 6 o 7 per classi oltre 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatico (2, o 3 con tempi GPS; le classi oltre 31 sono scritte come 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: posizione, intensità, classe</translation></message>
  <message><source>las_point_format_1</source><translation>1: come 0, con tempo GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: come 0, con colore</translation></message>
  <message><source>las_point_format_3</source><translation>3: come 0, con tempo GPS e colore</translation></message>
  <message><source>las_point_format_6</source><translation>6: esteso, con tempo GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: esteso, con tempo GPS e colore</translation></message>
  <message><source>las_point_format_8</source><translation>8: esteso, con tempo GPS, colore e infrarosso vicino</translation></message>
  <message><source>binary</source><translation>Binario</translation></message>
  <message><source>global_coordinates</source><translation>Coordinate complete (double)</translation></message>
  <message><source>colors</source><translation>Colori</translation></message>
  <message><source>normals</source><translation>Normali</translation></message>
  <message><source>separator</source><translation>Separatore</translation></message>
  <message><source>decimals</source><translation>Decimali</translation></message>
  <message><source>point_name</source><translation>Numeri dei punti</translation></message>
  <message><source>texture</source><translation>Texture</translation></message>
  <message><source>point_code</source><translation>Codici dei punti</translation></message>
  <message><source>tessellate</source><translation>Drappeggia le linee sul terreno</translation></message>
  <message><source>pixel_width</source><translation>Dimensione del pixel</translation></message>
  <message><source>split</source><translation>Suddividi in parti</translation></message>
  <message><source>max_tile_size</source><translation>Parte più grande [px]</translation></message>
  <message><source>companion</source><translation>Georeferenziazione</translation></message>
  <message><source>background</source><translation>Sfondo</translation></message>
  <message><source>layers</source><translation>Layer</translation></message>
  <message><source>separator_space</source><translation>Spazio</translation></message>
  <message><source>separator_comma</source><translation>Virgola [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Punto e virgola [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulazione</translation></message>
  <message><source>companion_none</source><translation>Nessuna</translation></message>
  <message><source>companion_world_file</source><translation>File world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Cornice DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Tag GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>calculation_level</source><translation>Livello di calcolo:</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>from_images</source><translation>Dalle immagini</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Importare prima le immagini ed eseguire la compensazione a fasci</translation></message>
  <message><source>level_extreme</source><translation>Estremo</translation></message>
  <message><source>level_high</source><translation>Alto</translation></message>
  <message><source>level_low</source><translation>Basso</translation></message>
  <message><source>level_medium</source><translation>Medio</translation></message>
  <message><source>mesh_calculation</source><translation>Calcolo della mesh</translation></message>
  <message><source>normals_calculation</source><translation>Calcolo delle normali</translation></message>
  <message><source>point_cloud_classes</source><translation>Classi di punti:</translation></message>
  <message><source>point_clouds</source><translation>Nuvole di punti:</translation></message>
  <message><source>source</source><translation>Origine:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>max_triangles</source><translation>Triangoli massimi:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Semplifica</translation></message>
  <message><source>title</source><translation>Semplificazione della mesh</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>title</source><translation>Calcolo della texture della mesh</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>points_density</source><translation>Densità dei punti:</translation></message>
  <message><source>suffix</source><translation>pti/%1</translation></message>
  <message><source>title</source><translation>Converti la mesh in nuvola di punti</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Punti di controllo a terra:</translation></message>
  <message><source>import_gcp_data</source><translation>Importa dati GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>NOTA: l'orientamento con i punti di controllo a terra funziona solo con target compatibili con Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Informazioni sull'orientamento:</translation></message>
  <message><source>telemetry_images</source><translation>Immagini con telemetria:</translation></message>
  <message><source>validation_points</source><translation>Punti di verifica:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>desired_resolution</source><translation>Risoluzione desiderata:</translation></message>
  <message><source>dof_calculation</source><translation>Calcolo dell'ortofoto digitale</translation></message>
  <message><source>dof_size</source><translation>Dimensione dell'ortofoto:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Errore: impossibile calcolare l'ortofoto. Calcolare una mesh o una nuvola di punti e riprovare.</translation></message>
  <message><source>error_no_texture</source><translation>Errore: impossibile calcolare la true ortofoto. La mesh non ha texture.</translation></message>
  <message><source>error_not_oriented</source><translation>Errore: impossibile calcolare l'ortofoto. Orientare il progetto e riprovare.</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>point_cloud</source><translation>Nuvola di punti:</translation></message>
  <message><source>source</source><translation>Origine:</translation></message>
  <message><source>traditional_orthophoto</source><translation>ortofoto tradizionale</translation></message>
  <message><source>true_orthophoto</source><translation>true ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>La risoluzione %1 digitata non è adatta a questa sorgente (da %2 a %3); ora è %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Livello di rilevamento delle feature:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Alto</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normale</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Numero massimo di processi CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Numero massimo di feature rilevate:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Compensazione a fasci</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>general_autosave</source><translation>Consenti salvataggio automatico:</translation></message>
  <message><source>general_decimal_places</source><translation>Numero di cifre decimali</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Lingua:</translation></message>
  <message><source>general_tab</source><translation>Generale</translation></message>
  <message><source>general_units</source><translation>Unità:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Piede internazionale</translation></message>
  <message><source>general_units_foot_other</source><translation>Altro</translation></message>
  <message><source>general_units_foot_us</source><translation>Piede topografico US</translation></message>
  <message><source>general_units_imperial</source><translation>Imperiale</translation></message>
  <message><source>general_units_meter</source><translation>Metro</translation></message>
  <message><source>general_units_metric</source><translation>Metrico</translation></message>
  <message><source>general_usage_reporting</source><translation>Consenti l'invio di dati di utilizzo:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dispositivi con supporto CUDA disponibili:</translation></message>
  <message><source>gpu_info_button</source><translation>Info</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frequenza della GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frequenza della memoria:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Capacità della memoria:</translation></message>
  <message><source>gpu_info_name</source><translation>Nome del dispositivo:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Bus PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Dispositivo PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Dominio PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Informazioni sul dispositivo GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Nessun dispositivo con supporto CUDA trovato: i calcoli vengono eseguiti sul processore.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Numero massimo di thread paralleli:</translation></message>
  <message><source>reconstruction_tab</source><translation>Ricostruzione</translation></message>
  <message><source>restart_required</source><translation>Alcune modifiche richiedono il riavvio dell'applicazione</translation></message>
  <message><source>title</source><translation>Impostazioni dell'applicazione</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(dal passaggio precedente)</translation></message>
  <message><source>bundle_adjustment</source><translation>Compensazione a fasci</translation></message>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>dense_reconstruction</source><translation>Ricostruzione densa</translation></message>
  <message><source>dsm_calculation</source><translation>Mesh a griglia regolare (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Impossibile calcolare la mesh a griglia regolare da una nuvola di punti del passaggio di ricostruzione densa, perché non è attivo</translation></message>
  <message><source>mesh3d_calculation</source><translation>Mesh 3D completa</translation></message>
  <message><source>mesh_calculation</source><translation>Calcolo della mesh</translation></message>
  <message><source>mesh_previous_step</source><translation>Impossibile calcolare la mesh 3D completa da una nuvola di punti del passaggio di ricostruzione densa, perché non è attivo</translation></message>
  <message><source>no_steps_enabled</source><translation>Nessun passaggio di elaborazione attivo</translation></message>
  <message><source>options</source><translation>Opzioni del passaggio</translation></message>
  <message><source>orientation</source><translation>Orientamento</translation></message>
  <message><source>orientation_bundle_local</source><translation>Impossibile eseguire l'orientamento se i dati GCP sono in un sistema di coordinate locale</translation></message>
  <message><source>orientation_previous_step</source><translation>Impossibile eseguire l'orientamento se il passaggio di compensazione a fasci non è attivo o il blocco del progetto non è già compensato</translation></message>
  <message><source>orthophoto_calculation</source><translation>Calcolo dell'ortofoto</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Impossibile calcolare l'ortofoto da una mesh del passaggio di calcolo della mesh, perché produrrà una mesh senza texture</translation></message>
  <message><source>orthophoto_options_error</source><translation>Il passaggio di calcolo dell'ortofoto contiene un errore; per i dettagli controllare le opzioni di calcolo dell'ortofoto</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Impossibile calcolare l'ortofoto da una mesh del passaggio di calcolo della mesh, perché non è attivo</translation></message>
  <message><source>recon_previous_step</source><translation>Impossibile eseguire la ricostruzione densa se il passaggio di compensazione a fasci non è attivo o il blocco del progetto non è già compensato</translation></message>
  <message><source>run</source><translation>Esegui</translation></message>
  <message><source>steps</source><translation>Passaggi di elaborazione</translation></message>
  <message><source>title</source><translation>Elaborazione batch</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>continue</source><translation>Continua</translation></message>
  <message><source>interval</source><translation>Equidistanza:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Semplifica:</translation></message>
  <message><source>title</source><translation>Calcola curve di livello</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Area: </translation></message>
  <message><source>dof_area_result</source><translation>Risultato dell'area sull'ortofoto</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Perimetro: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>dof_correction</source><translation>Correzione dell'ortofoto</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Esporta immagini senza distorsione</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizza il punto principale (verrà spostato al centro dell'immagine)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Rimuovi il movimento della camera (rimuoverà la distorsione da rolling shutter)</translation></message>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>output_directory</source><translation>Cartella di output:</translation></message>
  <message><source>file_prefix</source><translation>Prefisso del file:</translation></message>
  <message><source>output_folder_missing</source><translation>La cartella di output non esiste.</translation></message>
  <message><source>output_overwrites_images</source><translation>Con questa cartella e questo prefisso verrebbero sovrascritte le fotografie stesse.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Un prefisso di file fa parte di un nome di file e non può contenere il carattere %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Impossibile trovare le immagini</translation></message>
  <message><source>folder_not_found</source><translation>Cartella delle immagini non trovata.</translation></message>
  <message><source>ignore</source><translation>Ignora</translation></message>
  <message><source>images_not_found_list</source><translation>Le seguenti immagini del progetto non sono state trovate: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Le immagini mancanti (%1/%2) verranno disattivate.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>note_override_texture</source><translation>Nota: questa azione sovrascriverà la texture corrente</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Calcolo della texture dall'ortofoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Installa aggiornamento</translation></message>
  <message><source>new_version_available</source><translation>È disponibile una nuova versione di Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Aggiornare ora?</translation></message>
  <message><source>new_version_updated</source><translation>È disponibile Tollvik %1 (la versione installata è %2).</translation></message>
  <message><source>release_notes</source><translation>Note di rilascio:</translation></message>
  <message><source>remind_me_later</source><translation>Ricordamelo più tardi</translation></message>
  <message><source>skip_this_version</source><translation>Salta questa versione</translation></message>
  <message><source>title</source><translation>Aggiornamento del software</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Download dell'aggiornamento</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Aggiornamento del software</translation></message>
  <message><source>update_ready_note</source><translation>Nota: Tollvik verrà chiuso durante l'aggiornamento.</translation></message>
  <message><source>update_ready_title</source><translation>Aggiornamento del software</translation></message>
  <message><source>update_ready_update_now</source><translation>L'aggiornamento del software è pronto per l'installazione. Aggiornare ora?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>Mesh 3D</translation></message>
  <message><source>desired_resolution</source><translation>Risoluzione desiderata:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Nota: la scheda grafica NVIDIA è attualmente disattivata nelle impostazioni del software. Per una ricostruzione corretta, andare in &lt;b&gt;Opzioni → Impostazioni dell'applicazione → GPU&lt;/b&gt; e attivare la scheda grafica NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Nota: il computer non dispone di una scheda grafica NVIDIA. Per una ricostruzione corretta, usare un computer dotato di scheda grafica NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Nuvola di punti</translation></message>
  <message><source>title</source><translation>Ricostruzione</translation></message>
  <message><source>true_orthophoto</source><translation>True ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>continue</source><translation>Continua</translation></message>
  <message><source>select_language</source><translation>Selezionare la lingua: </translation></message>
  <message><source>title</source><translation>Informazioni di avvio</translation></message>
  <message><source>usage_reporting</source><translation>Consenti l'invio di dati di utilizzo: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Scelto:</translation></message>
  <message><source>no_crs_chosen</source><translation>Nessun sistema di coordinate scelto</translation></message>
  <message><source>same_as_project</source><translation>Uguale al progetto</translation></message>
  <message><source>search_crs</source><translation>Cerca per codice, nome o area; Invio accetta qualsiasi testo CRS</translation></message>
  <message><source>vertical_crs</source><translation>CRS verticale:</translation></message>
  <message><source>vertical_none</source><translation>Nessuno</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>accuratezza sconosciuta</translation></message>
  <message><source>coordinate_system</source><translation>Sistema di coordinate</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Coordinate georeferenziate</translation></message>
  <message><source>grid_files</source><translation>File di griglia…</translation></message>
  <message><source>local_cs</source><translation>Coordinate locali</translation></message>
  <message><source>local_cs_note</source><translation>Le coordinate sono prese così come sono, in %1, senza sistema di coordinate.</translation></message>
  <message><source>operation</source><translation>Trasformazione:</translation></message>
  <message><source>operation_automatic</source><translation>Automatica: la migliore per l'area dei dati</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — file di griglia mancante</translation></message>
  <message><source>project_crs</source><translation>%1 (del progetto)</translation></message>
  <message><source>source_crs</source><translation>CRS di input:</translation></message>
  <message><source>target_crs</source><translation>CRS del progetto:</translation></message>
  <message><source>target_same_as_source</source><translation>Uguale all'input</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>convention</source><translation>Convenzione:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Il sistema di coordinate non può essere scritto in questa convenzione.</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>export_error</source><translation>Errore nell'esportazione dell'oggetto in WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Impossibile scrivere il file.</translation></message>
  <message><source>file_open_fail</source><translation>Impossibile aprire il file in scrittura.</translation></message>
  <message><source>save_title</source><translation>Salva WKT</translation></message>
  <message><source>title</source><translation>Esporta il sistema di coordinate come WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), semplificato</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), semplificato</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>download</source><translation>Scarica</translation></message>
  <message><source>grid_bad_name</source><translation>Il nome della griglia non è un semplice nome di file.</translation></message>
  <message><source>grid_download_failed</source><translation>Impossibile scaricare %1: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 è stato scaricato.</translation></message>
  <message><source>grid_downloading</source><translation>Download di %1…</translation></message>
  <message><source>grid_folder</source><translation>I file di griglia sono conservati in %1</translation></message>
  <message><source>grid_manual_install</source><translation>Nessun servizio di download impostato. Scaricare i file mancanti manualmente, copiarli nella cartella indicata sopra e ripetere l'importazione.</translation></message>
  <message><source>grid_missing</source><translation>mancante</translation></message>
  <message><source>grid_name</source><translation>File</translation></message>
  <message><source>grid_no_https</source><translation>L'indirizzo del servizio deve iniziare con https.</translation></message>
  <message><source>grid_package</source><translation>Pacchetto</translation></message>
  <message><source>grid_present</source><translation>presente</translation></message>
  <message><source>grid_state</source><translation>Stato</translation></message>
  <message><source>grid_write_failed</source><translation>Impossibile scrivere %1.</translation></message>
  <message><source>grids_needed</source><translation>La trasformazione di coordinate richiede questi file di griglia:</translation></message>
  <message><source>open_folder</source><translation>Apri cartella</translation></message>
  <message><source>title</source><translation>File di griglia</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Accento circonflesso [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgola [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto e virgola [;]</translation></message>
  <message><source>Space</source><translation>Spazio</translation></message>
  <message><source>Tab</source><translation>Tabulazione</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Spazi vuoti</translation></message>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>column_altitude</source><translation>Altitudine</translation></message>
  <message><source>column_blue</source><translation>Blu</translation></message>
  <message><source>column_easting</source><translation>Est</translation></message>
  <message><source>column_elevation</source><translation>Quota</translation></message>
  <message><source>column_green</source><translation>Verde</translation></message>
  <message><source>column_latitude</source><translation>Latitudine</translation></message>
  <message><source>column_longitude</source><translation>Longitudine</translation></message>
  <message><source>column_none</source><translation>NESSUNA</translation></message>
  <message><source>column_northing</source><translation>Nord</translation></message>
  <message><source>column_red</source><translation>Rosso</translation></message>
  <message><source>column_southing</source><translation>Sud</translation></message>
  <message><source>column_westing</source><translation>Ovest</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Delimitatore:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Considera delimitatori consecutivi come uno solo</translation></message>
  <message><source>file_open_title</source><translation>Seleziona il file di input</translation></message>
  <message><source>import</source><translation>Importa</translation></message>
  <message><source>import_status_empty</source><translation>Non c'erano dati da importare</translation></message>
  <message><source>import_status_error</source><translation>Si è verificato un errore durante l'importazione della telemetria</translation></message>
  <message><source>import_status_success</source><translation>Dati importati correttamente</translation></message>
  <message><source>import_status_success_partial</source><translation>Dati importati parzialmente</translation></message>
  <message><source>input_file</source><translation>File di input:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Queste righe non sono state lette:</translation></message>
  <message><source>line_missing_field</source><translation>riga %1: manca la colonna %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>riga %1: «%2» nella colonna %3 (%4) non è un numero</translation></message>
  <message><source>line_empty_field</source><translation>riga %1: la colonna %2 (%3) è vuota</translation></message>
  <message><source>line_invalid_value</source><translation>riga %1: «%2» nella colonna %3 (%4) non è utilizzabile</translation></message>
  <message><source>line_out_of_range</source><translation>riga %1: le coordinate sono al di fuori di ogni sistema di coordinate</translation></message>
  <message><source>line_unusable</source><translation>riga %1: non è stato possibile usare il punto</translation></message>
  <message><source>rejected_lines_and_more</source><translation>e altre %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Righe che non sono testo UTF-8: %1. Sono state lette nella codepage %2, quella della lingua dell'interfaccia.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Si è verificato un errore durante l'importazione della nuvola di punti</translation></message>
  <message><source>import_error_cad_data</source><translation>Si è verificato un errore durante l'importazione dei dati CAD</translation></message>
  <message><source>import_error_gcps</source><translation>Si è verificato un errore durante l'importazione dei punti di controllo</translation></message>
  <message><source>import_error_external_images</source><translation>Si è verificato un errore durante l'importazione delle immagini esterne</translation></message>
  <message><source>import_blocked_no_records</source><translation>Il file non contiene righe leggibili.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Assegnate a una colonna il tipo Nome.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Assegnate alle coordinate le loro colonne: %1, %2 e %3; %4, %5 e %6; oppure %7, %8 e %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Le colonne mescolano tipi di coordinate: usatene solo uno fra %1, %2 e %3; %4, %5 e %6; oppure %7, %8 e %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 e %2, o %3 e %4, non possono essere usati insieme.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Latitudine e longitudine si importano solo in un sistema di coordinate: sceglietene uno per il risultato.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 e %3 richiedono un sistema di coordinate geografiche per il file.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Il sistema di coordinate del file è geografico: assegnate alle colonne i tipi %1, %2 e %3, oppure scegliete un sistema proiettato.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Non è nota alcuna conversione dal sistema di coordinate del file a quello del progetto.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Scegliete il sistema di coordinate del file in «%1», oppure scegliete «%2».</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Accento circonflesso [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgola [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto e virgola [;]</translation></message>
  <message><source>Space</source><translation>Spazio</translation></message>
  <message><source>Tab</source><translation>Tabulazione</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Direzione della camera:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Asse X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Asse Y</translation></message>
  <message><source>column_image_name</source><translation>Nome immagine</translation></message>
  <message><source>column_orientation_w</source><translation>Orientamento (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientamento (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientamento (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientamento (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Stato dell'importazione delle immagini esterne</translation></message>
  <message><source>external_images_loading</source><translation>Caricamento delle immagini esterne</translation></message>
  <message><source>title</source><translation>Importazione di immagini esterne</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Accento circonflesso [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgola [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto e virgola [;]</translation></message>
  <message><source>Space</source><translation>Spazio</translation></message>
  <message><source>Tab</source><translation>Tabulazione</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Spazi vuoti</translation></message>
  <message><source>column_diameter</source><translation>Diametro</translation></message>
  <message><source>column_name</source><translation>Nome</translation></message>
  <message><source>column_validation</source><translation>Verifica</translation></message>
  <message><source>gcp_import_status</source><translation>Stato dell'importazione dei punti di controllo a terra</translation></message>
  <message><source>subtitle</source><translation>Importare i punti di controllo a terra per il dataset?</translation></message>
  <message><source>title</source><translation>Importazione dei punti di controllo a terra</translation></message>
  <message><source>repeated_gcp_names</source><translation>Questi nomi sono dati a più di un punto: %1.</translation></message>
  <message><source>import_points_read</source><translation>Importare i punti che è stato possibile leggere (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Torna all'importazione</translation></message>
  <message><source>column_accuracy</source><translation>Precisione</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Accento circonflesso [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgola [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto e virgola [;]</translation></message>
  <message><source>Space</source><translation>Spazio</translation></message>
  <message><source>Tab</source><translation>Tabulazione</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Spazi vuoti</translation></message>
  <message><source>column_point_code</source><translation>Codice punto</translation></message>
  <message><source>column_point_name</source><translation>Nome punto</translation></message>
  <message><source>geometry_data_title</source><translation>Importazione di punti dei dati geometrici</translation></message>
  <message><source>loading_geometry_data</source><translation>Caricamento dei punti dei dati geometrici</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Accento circonflesso [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgola [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto e virgola [;]</translation></message>
  <message><source>Space</source><translation>Spazio</translation></message>
  <message><source>Tab</source><translation>Tabulazione</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Spazi vuoti</translation></message>
  <message><source>column_intensity</source><translation>Intensità</translation></message>
  <message><source>column_normal_x</source><translation>Normale X</translation></message>
  <message><source>column_normal_y</source><translation>Normale Y</translation></message>
  <message><source>column_normal_z</source><translation>Normale Z</translation></message>
  <message><source>column_return_count</source><translation>Numero di ritorni</translation></message>
  <message><source>column_return_index</source><translation>Indice del ritorno</translation></message>
  <message><source>column_scale</source><translation>Scala</translation></message>
  <message><source>loading_point_cloud</source><translation>Caricamento della nuvola di punti</translation></message>
  <message><source>point_cloud_title</source><translation>Importazione di nuvole di punti</translation></message>
  <message><source>intensities_shifted</source><translation>Le intensità del file hanno segno, da %1 a %2, come le scrivono gli scanner. A ciascuna è stato aggiunto %3, così che nella nuvola vadano da 0 a %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Accento circonflesso [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgola [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto e virgola [;]</translation></message>
  <message><source>Space</source><translation>Spazio</translation></message>
  <message><source>Tab</source><translation>Tabulazione</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Accuratezza orizzontale</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID immagine (da 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID immagine (da 1)</translation></message>
  <message><source>column_image_name</source><translation>Nome immagine</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Beccheggio</translation></message>
  <message><source>column_pitch_offset</source><translation>Beccheggio (offset)</translation></message>
  <message><source>column_relative_height</source><translation>Quota relativa</translation></message>
  <message><source>column_roll</source><translation>Rollio</translation></message>
  <message><source>column_roll_offset</source><translation>Rollio (offset)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Tempo di lettura del sensore</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Accuratezza verticale</translation></message>
  <message><source>column_x_accuracy</source><translation>Accuratezza X</translation></message>
  <message><source>column_x_speed</source><translation>Velocità X</translation></message>
  <message><source>column_y_accuracy</source><translation>Accuratezza Y</translation></message>
  <message><source>column_y_speed</source><translation>Velocità Y</translation></message>
  <message><source>column_yaw</source><translation>Imbardata</translation></message>
  <message><source>column_yaw_offset</source><translation>Imbardata (offset)</translation></message>
  <message><source>column_z_accuracy</source><translation>Accuratezza Z</translation></message>
  <message><source>file_open_title</source><translation>Seleziona il file di telemetria</translation></message>
  <message><source>metadata_from_file</source><translation>Metadati da file esterno</translation></message>
  <message><source>metadata_from_images</source><translation>Metadati dalle immagini</translation></message>
  <message><source>no_image_has_position</source><translation>Nessuna delle %1 fotografie ha una posizione GPS nei tag EXIF o XMP, quindi non c'è nulla da importare: il progetto resta in coordinate locali. Per importare le posizioni da un file, sceglierlo con il pulsante accanto alla sorgente.</translation></message>
  <message><source>reimport</source><translation>Reimporta</translation></message>
  <message><source>skip</source><translation>Salta</translation></message>
  <message><source>telemetery_import_status</source><translation>Stato dell'importazione della telemetria</translation></message>
  <message><source>telemetry_loading</source><translation>Caricamento della telemetria</translation></message>
  <message><source>title</source><translation>Importazione della telemetria</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>current_crs</source><translation>Attuale: %1</translation></message>
  <message><source>local_cs</source><translation>Sistema di coordinate locale (nessuno)</translation></message>
  <message><source>no_reprojection_note</source><translation>Cambia solo il sistema di coordinate del progetto: nessun dato viene spostato.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Sistema di coordinate del progetto</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Raggi X</translation></message>
  <message><source>object_name</source><translation>Nome dell'oggetto:</translation></message>
  <message><source>point_cloud</source><translation>Nuvola di punti:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classi di punti:</translation></message>
  <message><source>target_resolution</source><translation>Risoluzione di destinazione:</translation></message>
  <message><source>color_transparency</source><translation>Trasparenza del colore:</translation></message>
  <message><source>transparent_background</source><translation>Sfondo trasparente:</translation></message>
  <message><source>generate</source><translation>Genera</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Allinea modello</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>help_text</source><translation>Iniziare l'allineamento del modello facendo clic sulla vista dall'alto, frontale o destra.</translation></message>
  <message><source>view</source><translation>Vista:</translation></message>
  <message><source>angle</source><translation>Angolo:</translation></message>
  <message><source>view_top</source><translation>Alto</translation></message>
  <message><source>view_front</source><translation>Fronte</translation></message>
  <message><source>view_right</source><translation>Destra</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Calcola planimetria/sezione</translation></message>
  <message><source>title_layout</source><translation>Calcola planimetria</translation></message>
  <message><source>title_section</source><translation>Calcola sezione</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>help_text</source><translation>Per calcolare una nuova planimetria, iniziare facendo clic su una vista frontale o destra.&lt;br&gt;Per calcolare una nuova sezione, iniziare facendo clic su una vista dall'alto.</translation></message>
  <message><source>object_name</source><translation>Nome dell'oggetto:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Quota del piano di aggancio:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Offset a sinistra:</translation></message>
  <message><source>right_offset</source><translation>Offset a destra:</translation></message>
  <message><source>create_as_new</source><translation>Crea nuovo:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Proprietà</translation></message>
  <message><source>object_name</source><translation>Nome dell'oggetto</translation></message>
  <message><source>calculation_parameters</source><translation>Parametri di calcolo</translation></message>
  <message><source>view_parameters</source><translation>Parametri della vista</translation></message>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>transparent_background_yes</source><translation>Sì</translation></message>
  <message><source>transparent_background_no</source><translation>No</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Calcolo delle normali della nuvola</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>title</source><translation>Sposta</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Colore:</translation></message>
  <message><source>live_preview</source><translation>Anteprima dal vivo</translation></message>
  <message><source>title</source><translation>Seleziona per colore</translation></message>
  <message><source>tolerance</source><translation>Tolleranza:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Layer CAD</translation></message>
  <message><source>cad_lines</source><translation>Generazione di punti nell'area delle linee CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nessuna linea chiusa trovata nei layer CAD selezionati</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>from_cad</source><translation>Da CAD</translation></message>
  <message><source>from_selection</source><translation>Dalla selezione corrente</translation></message>
  <message><source>grid_cell_size</source><translation>Spaziatura della griglia di punti:</translation></message>
  <message><source>interpolate_radius</source><translation>Raggio di interpolazione:</translation></message>
  <message><source>layer_selection_notice</source><translation>Le linee chiuse dei layer selezionati verranno usate come area di generazione dei punti.</translation></message>
  <message><source>point_cloud</source><translation>Nuvola di punti:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classi di punti:</translation></message>
  <message><source>select</source><translation>Seleziona</translation></message>
  <message><source>select_lowest</source><translation>Aggancia al più basso:</translation></message>
  <message><source>select_option</source><translation>Selezionare un'opzione:</translation></message>
  <message><source>title</source><translation>Generatore di griglia di punti CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>code</source><translation>Codice:</translation></message>
  <message><source>name</source><translation>Nome:</translation></message>
  <message><source>new_point_class</source><translation>Crea nuova classe</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Classe di punti</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>new_number_points</source><translation>Nuovo numero di punti:</translation></message>
  <message><source>point_cloud</source><translation>Nuvola di punti:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classi di punti:</translation></message>
  <message><source>reduce</source><translation>Riduci</translation></message>
  <message><source>title</source><translation>Riduci i punti della nuvola</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Cerchio</translation></message>
  <message><source>circle_parameter</source><translation>Diametro:</translation></message>
  <message><source>control</source><translation>Verifica</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Parametro generale:</translation></message>
  <message><source>general_type</source><translation>Tipo di target generale:</translation></message>
  <message><source>import</source><translation>Importa</translation></message>
  <message><source>import_gcp_data</source><translation>Importa dati GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importazione delle posizioni GCP nelle immagini</translation></message>
  <message><source>import_label</source><translation>Importa le posizioni dei GCP nelle immagini e salta la collimazione manuale dei GCP. Questo passaggio è facoltativo.</translation></message>
  <message><source>no_value</source><translation>nessun valore</translation></message>
  <message><source>other</source><translation>Manuale</translation></message>
  <message><source>parameter</source><translation>Parametro</translation></message>
  <message><source>square</source><translation>Scacchiera</translation></message>
  <message><source>square_parameter</source><translation>Dimensione:</translation></message>
  <message><source>type</source><translation>Tipo di target</translation></message>
  <message><source>replace_gcps_title</source><translation>Sostituire i punti di controllo a terra</translation></message>
  <message><source>replace_gcps_text</source><translation>Questi punti non sono nel file e verrebbero rimossi con le loro collimazioni (collimazioni: %2): %1. I punti con lo stesso nome conservano collimazioni, ruoli e target.</translation></message>
  <message><source>replace_gcps</source><translation>Sostituisci</translation></message>
  <message><source>keep_gcps</source><translation>Lasciare i punti come sono</translation></message>
  <message><source>accuracy</source><translation>Precisione</translation></message>
  <message><source>accuracy_from_fit</source><translation>Dall'adattamento</translation></message>
  <message><source>accuracy_tip</source><translation>Di quanto può discostarsi la posizione rilevata, come scarto quadratico medio. «Dall'adattamento» la ricava da quanto bene tutti i punti si accordano tra loro.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Nessuna posizione GCP nelle immagini è stata letta da %1. Le collimazioni restano invariate.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importazione delle posizioni GCP nelle immagini</translation></message>
  <message><source>select_gcp_file</source><translation>Seleziona il file GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>finalizing</source><translation>Finalizzazione dell'orientamento ...</translation></message>
  <message><source>finish</source><translation>Fine</translation></message>
  <message><source>next</source><translation>Avanti</translation></message>
  <message><source>orientation</source><translation>Orientamento</translation></message>
  <message><source>unsaved_marks_title</source><translation>Uscire dalla georeferenziazione</translation></message>
  <message><source>unsaved_marks_text</source><translation>I punti di controllo a terra o le loro collimazioni sono cambiati. Conservarli nel progetto senza georeferenziarlo, o scartarli?</translation></message>
  <message><source>keep_marks</source><translation>Conserva</translation></message>
  <message><source>discard_marks</source><translation>Scarta</translation></message>
  <message><source>go_on</source><translation>Continua la georeferenziazione</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Cancella tutte le collimazioni</translation></message>
  <message><source>clear_mark</source><translation>Cancella collimazione</translation></message>
  <message><source>clear_unknown_marks</source><translation>Cancella le collimazioni sconosciute</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Conferma le collimazioni sconosciute</translation></message>
  <message><source>detect_targets</source><translation>Rileva i target GCP</translation></message>
  <message><source>detecting_targets</source><translation>Rilevamento dei target</translation></message>
  <message><source>estimated_errors</source><translation>Errori GCP stimati:</translation></message>
  <message><source>identifying_targets</source><translation>Identificazione dei target</translation></message>
  <message><source>locate_gcps</source><translation>Collima i GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>GCP selezionato:</translation></message>
  <message><source>next_image</source><translation>Immagine successiva</translation></message>
  <message><source>previous_image</source><translation>Immagine precedente</translation></message>
  <message><source>mark_place_taken</source><translation>%1 è già collimato lì in questa fotografia, quindi %2 non vi viene collimato.</translation></message>
  <message><source>mark_photograph_off</source><translation>Questa fotografia è disattivata, quindi %1 non vi viene collimato: le sue collimazioni non contano da nessuna parte.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Questa fotografia non è orientata, quindi %1 non vi viene collimato: le sue collimazioni non contano da nessuna parte.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Per proseguire, marcate almeno tre punti di appoggio non allineati, ciascuno in due foto.</translation></message>
  <message><source>needs_second_photograph</source><translation>Serve una seconda foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Segnato solo in %1: un punto ha bisogno di segni in due foto per essere usato</translation></message>
  <message><source>marks_disagree</source><translation>I suoi segni non concordano</translation></message>
  <message><source>marks_disagree_tip</source><translation>I suoi segni non si incontrano in un punto: verifica che ognuno sia sul bersaglio di questo punto</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>La compensazione non è terminata. Il progetto resta invariato.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>La compensazione ha modificato molto i modelli delle camere. Verificare i punti di controllo a terra e le loro collimazioni.</translation></message>
  <message><source>estimated_error</source><translation>Errore stimato:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation_summary</source><translation>Riepilogo dell'orientamento</translation></message>
  <message><source>progress_title</source><translation>Orientamento</translation></message>
  <message><source>total</source><translation>Totale</translation></message>
  <message><source>residual_sign</source><translation>Ogni errore è la posizione rilevata del punto meno la posizione misurata dalle fotografie.</translation></message>
  <message><source>rms_gcps</source><translation>RMS dei punti di controllo (%1): %2 in planimetria, %3 in altimetria, %4 in totale</translation></message>
  <message><source>rms_validation</source><translation>RMS dei punti di verifica (%1): %2 in planimetria, %3 in altimetria, %4 in totale</translation></message>
  <message><source>accuracy</source><translation>Precisione</translation></message>
  <message><source>mark_point</source><translation>Segno di</translation></message>
  <message><source>mark_photograph</source><translation>Foto</translation></message>
  <message><source>mark_residual</source><translation>Fino al punto compensato</translation></message>
  <message><source>mark_residual_tip</source><translation>Quanto dista ogni segno da dove la sua foto mostra il punto come lo colloca la compensazione, in pixel. La scheda delle immagini misura invece un segno fino al punto rilevato.</translation></message>
  <message><source>marked_once</source><translation>Segnato solo in %1: un punto ha bisogno di segni in due foto per essere usato</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Rilevamento dei target</translation></message>
  <message><source>detection_overview</source><translation>Panoramica del rilevamento</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>export_failed</source><translation>Impossibile scrivere le posizioni GCP nelle immagini in %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Esportazione delle posizioni GCP nelle immagini</translation></message>
  <message><source>export_label</source><translation>Esporta le posizioni dei GCP nelle immagini. Consente di saltare la collimazione dei GCP nelle immagini se occorre rieseguire l'orientamento. Questo passaggio è facoltativo.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Attiva</translation></message>
  <message><source>set_unactive_button</source><translation>Disattiva</translation></message>
  <message><source>zoom</source><translation>Zoom</translation></message>
  <message><source>detection_not_done</source><translation>La ricerca dei bersagli non è arrivata alla fine: tornate indietro e venite di nuovo a questa pagina.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Per proseguire, almeno tre punti di appoggio non allineati devono avere marcature attive in due foto ciascuno.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Nessuna posizione GCP nelle immagini è stata letta da %1. Le collimazioni restano invariate.</translation></message>
  <message><source>import</source><translation>Importa</translation></message>
  <message><source>reimport</source><translation>Reimporta</translation></message>
  <message><source>title</source><translation>Seleziona il tipo di target</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientamento</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>L'orientamento ha modificato molto i modelli delle camere. Verificare la telemetria.</translation></message>
  <message><source>estimated_error</source><translation>Errore stimato:</translation></message>
  <message><source>label</source><translation>La tabella contiene gli errori delle posizioni stimate delle camere basate sui dati GPS.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation</source><translation>Orientamento</translation></message>
  <message><source>performing_orientation</source><translation>Orientamento in corso</translation></message>
  <message><source>title</source><translation>Riepilogo dell'orientamento</translation></message>
  <message><source>total</source><translation>Totale</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>contour_lines</source><translation>Curve di livello</translation></message>
  <message><source>empty_region</source><translation>La regione è vuota o troppo grande per la dimensione del pixel.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixel (%3 megapixel)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>L'immagine sarebbe di %1, ma un file JPEG contiene al massimo %2 pixel per lato. Scegliere una dimensione del pixel maggiore, una regione più piccola o TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>L'immagine sarebbe di %1 e richiederebbe %2 di memoria, ma ne sono disponibili %3. Scegliere una dimensione del pixel maggiore o una regione più piccola.</translation></message>
  <message><source>image_large</source><translation>L'immagine sarà di %1: richiede %2 di memoria, su %3 disponibili, e fino a %4 su disco, dove sono liberi %5. Esportarla?</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>export_image_title</source><translation>Esporta l'ortofoto come immagine</translation></message>
  <message><source>export_pdf_title</source><translation>Esporta l'ortofoto come PDF</translation></message>
  <message><source>exporting</source><translation>Esportazione dell'ortofoto</translation></message>
  <message><source>file</source><translation>File:</translation></message>
  <message><source>landscape</source><translation>Orizzontale</translation></message>
  <message><source>nothing_to_export</source><translation>Scegliere prima un file e una regione.</translation></message>
  <message><source>orientation</source><translation>Orientamento:</translation></message>
  <message><source>overlays</source><translation>Disegna sopra l'ortofoto</translation></message>
  <message><source>paper_size</source><translation>Formato carta:</translation></message>
  <message><source>pdf_filter</source><translation>Formato PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Dimensione del pixel:</translation></message>
  <message><source>portrait</source><translation>Verticale</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>scale</source><translation>Scala:</translation></message>
  <message><source>unsupported_format</source><translation>Esportare in JPEG, TIFF o PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Esportazione ortofoto - Formato non supportato</translation></message>
  <message><source>volumes</source><translation>Volumi</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Differenza: </translation></message>
  <message><source>dof_cut</source><translation>Taglia ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Coordinata massima: </translation></message>
  <message><source>min_coordinate</source><translation>Coordinata minima: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>dof_cut</source><translation>Taglia ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>finish</source><translation>Fine</translation></message>
  <message><source>next</source><translation>Avanti</translation></message>
  <message><source>region_of_interest</source><translation>Imposta la regione di interesse</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Ampiezza di fusione:</translation></message>
  <message><source>failure_message</source><translation>Una o più ortofoto non possono essere tagliate alla risoluzione desiderata. Selezionare un'area più piccola o una risoluzione inferiore e riprovare.</translation></message>
  <message><source>failure_title</source><translation>Errore nella preparazione delle ortofoto</translation></message>
  <message><source>merge_selection</source><translation>Unisci selezione</translation></message>
  <message><source>merging</source><translation>Unione delle ortofoto</translation></message>
  <message><source>orthophoto_merge</source><translation>Unisci ortofoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Incolla l'ortofoto selezionata</translation></message>
  <message><source>preparing</source><translation>Preparazione...</translation></message>
  <message><source>select_merge_area</source><translation>Seleziona l'area di unione</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>finish</source><translation>Fine</translation></message>
  <message><source>merge_wizard</source><translation>Procedura guidata di unione</translation></message>
  <message><source>next</source><translation>Avanti</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>definition_line</source><translation>Linea di definizione</translation></message>
  <message><source>depth_size</source><translation>Profondità:</translation></message>
  <message><source>desired_resolution</source><translation>Risoluzione desiderata:</translation></message>
  <message><source>dof_size</source><translation>Dimensione dell'ortofoto:</translation></message>
  <message><source>error_no_box</source><translation>Errore: impossibile calcolare l'ortofoto. Il piano dell'ortofoto non è definito.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Errore: impossibile calcolare l'ortofoto. Calcolare una mesh o una nuvola di punti e riprovare.</translation></message>
  <message><source>error_no_texture</source><translation>Errore: impossibile calcolare l'ortofoto. La mesh non ha texture.</translation></message>
  <message><source>flip_box</source><translation>Capovolgi il riquadro</translation></message>
  <message><source>height_size</source><translation>Altezza:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orthoplane_calculation</source><translation>Calcolo dell'ortofoto digitale (piano personalizzato)</translation></message>
  <message><source>pitch_rotation</source><translation>Beccheggio:</translation></message>
  <message><source>position</source><translation>Posizione</translation></message>
  <message><source>roll_rotation</source><translation>Rollio:</translation></message>
  <message><source>rotation</source><translation>Rotazione</translation></message>
  <message><source>size</source><translation>Dimensione</translation></message>
  <message><source>source</source><translation>Origine:</translation></message>
  <message><source>width_size</source><translation>Larghezza:</translation></message>
  <message><source>yaw_rotation</source><translation>Imbardata:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Lunghezza approssimativa del segmento:</translation></message>
  <message><source>cad_lines</source><translation>Calcolo del profilo dalle linee CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nessuna linea trovata nei layer CAD selezionati</translation></message>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Calcola profili trasversali:</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>consider_points_within</source><translation>Considera i punti entro la distanza:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Distanza tra i profili trasversali:</translation></message>
  <message><source>from_cad</source><translation>Da CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Le linee dei layer selezionati verranno usate per il calcolo del profilo.</translation></message>
  <message><source>length_transverse_profile</source><translation>Lunghezza del profilo trasversale su ciascun lato:</translation></message>
  <message><source>profile_calculation</source><translation>Calcolo del profilo</translation></message>
  <message><source>profile_definition_line</source><translation>Seleziona la linea di definizione del profilo</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Calcolo del volume dalle linee CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nessuna linea chiusa trovata nei layer CAD selezionati</translation></message>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>first_surface</source><translation>Superficie iniziale:</translation></message>
  <message><source>from_cad</source><translation>Da CAD</translation></message>
  <message><source>from_selection</source><translation>Dalla selezione corrente</translation></message>
  <message><source>interpolate_surface</source><translation>Interpola superficie</translation></message>
  <message><source>layer_selection_notice</source><translation>Le linee chiuse dei layer selezionati verranno usate come selezione della mesh nel calcolo del volume.</translation></message>
  <message><source>no_interpolation</source><translation>L'interpolazione non è disponibile per una mesh 3D completa. Selezionare entrambe le superfici.</translation></message>
  <message><source>nothing_selected</source><translation>Su %1 nella vista 3D non è selezionato nulla: selezionate lì la regione del volume, oppure prendetela da linee CAD chiuse con Da CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nessuna selezione</translation></message>
  <message><source>second_surface</source><translation>Superficie finale:</translation></message>
  <message><source>select_option</source><translation>Selezionare un'opzione:</translation></message>
  <message><source>surfaces_same</source><translation>Le superfici selezionate sono uguali, selezionare superfici diverse</translation></message>
  <message><source>title</source><translation>Calcolo del volume</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Tutti i volumi</translation></message>
  <message><source>area2d</source><translation>Area 2D:</translation></message>
  <message><source>area3d</source><translation>Area 3D:</translation></message>
  <message><source>cut</source><translation>Sterro:</translation></message>
  <message><source>fill</source><translation>Riporto:</translation></message>
  <message><source>name</source><translation>Nome:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Volume selezionato</translation></message>
  <message><source>total</source><translation>Totale:</translation></message>
  <message><source>volume_results</source><translation>Risultati del volume</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Layer CAD</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>detect</source><translation>Rileva</translation></message>
  <message><source>threshold</source><translation>Soglia</translation></message>
  <message><source>title</source><translation>Rilevamento automatico delle linee</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>classification</source><translation>Classificazione</translation></message>
  <message><source>default</source><translation>Predefinito</translation></message>
  <message><source>finish</source><translation>Fine</translation></message>
  <message><source>next</source><translation>Avanti</translation></message>
  <message><source>recalculate</source><translation>Ricalcola</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Dimensione della cella della mesh a griglia regolare:</translation></message>
  <message><source>normal_angle</source><translation>Pendenza del terreno:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Nuvola di punti da scansione laser (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Elevazione del terreno:</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificazione della nuvola di punti</translation></message>
  <message><source>select_cloud</source><translation>Seleziona la nuvola di punti:</translation></message>
  <message><source>smoothing_factor</source><translation>Fattore di levigatura:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Distanza massima di levigatura:</translation></message>
  <message><source>terrain_distance</source><translation>Altezza minima:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Preparazione dei dati per il primo passaggio della classificazione</translation></message>
  <message><source>select_classify_cloud</source><translation>Passaggio 1 della classificazione</translation></message>
  <message><source>step1_subtitle</source><translation>Selezionare alcune delle regioni di terreno più grandi in tutte le parti della nuvola di punti. Se il risultato è soddisfacente, è possibile terminare.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Preparazione dei dati per il secondo passaggio della classificazione</translation></message>
  <message><source>select_classify_cloud</source><translation>Passaggio 2 della classificazione</translation></message>
  <message><source>step2_subtitle</source><translation>È possibile selezionare le parti di terreno mancanti o deselezionare le classificazioni errate e ricalcolare. Se il risultato è soddisfacente, è possibile terminare.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>project</source><translation>Proietta</translation></message>
  <message><source>project_to</source><translation>Proietta su:</translation></message>
  <message><source>project_to_highest</source><translation>Punto più alto</translation></message>
  <message><source>project_to_lowest</source><translation>Punto più basso</translation></message>
  <message><source>title</source><translation>Proietta gli elementi CAD sulla mesh</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Accedi al servizio cloud su %1.</translation></message>
  <message><source>login_title</source><translation>Accesso</translation></message>
  <message><source>password</source><translation>Password:</translation></message>
  <message><source>project_id</source><translation>Progetto cloud:</translation></message>
  <message><source>target_text</source><translation>Il file di progetto %1 viene caricato in questo progetto del servizio cloud.</translation></message>
  <message><source>target_title</source><translation>Destinazione</translation></message>
  <message><source>title</source><translation>Carica nel cloud</translation></message>
  <message><source>upload</source><translation>Carica</translation></message>
  <message><source>upload_name</source><translation>Nome del caricamento:</translation></message>
  <message><source>user</source><translation>Utente:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Sfoglia:</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>create</source><translation>Crea</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Dati di input</translation></message>
  <message><source>none</source><translation>nessuno</translation></message>
  <message><source>note</source><translation>NOTA: per generare il report delle misure sono necessari il nome del progetto, la cartella di output e almeno un volume o un profilo.</translation></message>
  <message><source>output_dir</source><translation>Cartella di output:</translation></message>
  <message><source>output_params</source><translation>Parametri di output</translation></message>
  <message><source>profiles</source><translation>Profili:</translation></message>
  <message><source>project_name</source><translation>Nome del progetto:</translation></message>
  <message><source>select_dir</source><translation>Seleziona la cartella di output</translation></message>
  <message><source>title</source><translation>Opzioni del report delle misure</translation></message>
  <message><source>volumes</source><translation>Volumi:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>create</source><translation>Crea</translation></message>
  <message><source>input_data</source><translation>Dati di input</translation></message>
  <message><source>input_data_dsm</source><translation>Mesh a griglia regolare:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Nuvola di punti:</translation></message>
  <message><source>note</source><translation>NOTA: per generare il report generale sono necessari il nome del progetto, la cartella di output, un insieme di immagini orientate e almeno una nuvola di punti, una mesh a griglia regolare e un'ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Cartella di output:</translation></message>
  <message><source>output_params</source><translation>Parametri di output</translation></message>
  <message><source>project_name</source><translation>Nome del progetto:</translation></message>
  <message><source>select_dir</source><translation>Seleziona la cartella di output</translation></message>
  <message><source>title</source><translation>Opzioni del report</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Camere</translation></message>
  <message><source>file_open_fail</source><translation>Apertura del file non riuscita</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Errore: risoluzione dei fotogrammi non corrispondente</translation></message>
  <message><source>initialization_fail</source><translation>Inizializzazione non riuscita</translation></message>
  <message><source>path_list_name</source><translation>Percorsi</translation></message>
  <message><source>video_duration</source><translation>Durata</translation></message>
  <message><source>video_run</source><translation>Esegui</translation></message>
  <message><source>video_run_completed</source><translation>Completato</translation></message>
  <message><source>video_run_preview</source><translation>Anteprima</translation></message>
  <message><source>video_run_previewing</source><translation>Anteprima in corso</translation></message>
  <message><source>video_run_record</source><translation>Registra</translation></message>
  <message><source>video_run_recording</source><translation>Registrazione in corso</translation></message>
  <message><source>video_run_stop</source><translation>Interrompi</translation></message>
  <message><source>video_run_stopped</source><translation>Interrotto</translation></message>
  <message><source>window_title</source><translation>Registratore video</translation></message>
  <message><source>write_fail</source><translation>Scrittura del video non riuscita</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Aggiungi</translation></message>
  <message><source>camera_list_item</source><translation>Camera</translation></message>
  <message><source>camera_list_modify</source><translation>Modifica</translation></message>
  <message><source>camera_list_remove</source><translation>Rimuovi</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nuovo percorso</translation></message>
  <message><source>path_create</source><translation>Crea</translation></message>
  <message><source>path_create_tooltip</source><translation>Crea un nuovo percorso</translation></message>
  <message><source>path_delete_msg</source><translation>Eliminare il percorso</translation></message>
  <message><source>path_delete_title</source><translation>Elimina percorso</translation></message>
  <message><source>path_delete_tooltip</source><translation>Elimina percorso</translation></message>
  <message><source>path_edit_tooltip</source><translation>Seleziona e modifica il percorso</translation></message>
  <message><source>path_export_tooltip</source><translation>Esporta il percorso su file</translation></message>
  <message><source>path_import</source><translation>Importa</translation></message>
  <message><source>path_import_tooltip</source><translation>Importa il percorso da file</translation></message>
  <message><source>path_load</source><translation>Carica percorso</translation></message>
  <message><source>path_loading</source><translation>Caricamento del percorso</translation></message>
  <message><source>path_name_tooltip</source><translation>Doppio clic per cambiare il nome</translation></message>
  <message><source>path_save</source><translation>Salva percorso</translation></message>
  <message><source>path_saving</source><translation>Salvataggio del percorso</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bitrate</translation></message>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>frame_rate</source><translation>Frequenza dei fotogrammi</translation></message>
  <message><source>output_file</source><translation>File di output</translation></message>
  <message><source>save_to</source><translation>Salva il video in</translation></message>
  <message><source>watermark</source><translation>Filigrana</translation></message>
  <message><source>window_title</source><translation>Impostazioni di esportazione video</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Selezionare un fotogramma chiave per portarvi la vista; Modifica lo sostituisce con la vista corrente, Rimuovi lo elimina.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>I percorsi vengono salvati con il progetto e possono essere esportati e importati da file di percorso camera.</translation></message>
  <message><source>advanced_options_title</source><translation>Opzioni avanzate:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Creare un percorso nella scheda Percorsi, oppure premere semplicemente Aggiungi qui per iniziarne uno nuovo.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Portare la vista 3D sul primo punto di vista del volo e premere Aggiungi.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Passare a ciascun punto di vista successivo e premere di nuovo Aggiungi; servono almeno due fotogrammi chiave.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Impostare la durata dell'intero volo in secondi.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Premere Anteprima per vedere il volo nella vista in tempo reale.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Premere Registra, scegliere il file video, la frequenza dei fotogrammi e il bitrate, e confermare.</translation></message>
  <message><source>recording_instructions_title</source><translation>Istruzioni per la registrazione:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>flight_height</source><translation>Quota di volo:</translation></message>
  <message><source>mixed</source><translation>misto</translation></message>
  <message><source>title</source><translation>Imposta la quota di volo</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>mixed</source><translation>Misto</translation></message>
  <message><source>title</source><translation>Aggiorna l'accuratezza della posizione</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>I parametri ottimizzati della camera differiscono notevolmente dai valori iniziali. La lunghezza focale è cambiata di oltre il %1.</translation></message>
  <message><source>title</source><translation>Parametri della camera sovraottimizzati</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>I dati di telemetria e di controllo a terra sembrano non allineati. Verificare che tutti i dati siano importati correttamente.</translation></message>
  <message><source>title</source><translation>Dati non allineati</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetria</translation></message>
  <message><source>projection</source><translation>Proiezione</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>import</source><translation>Importa</translation></message>
  <message><source>reimport</source><translation>Reimporta</translation></message>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>manually_set_precision</source><translation>Imposta manualmente la precisione</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Offset GPS/INS-camera</translation></message>
  <message><source>flight_height</source><translation>Quota di volo</translation></message>
  <message><source>header_image</source><translation>Immagine</translation></message>
  <message><source>header_lat</source><translation>Latitudine</translation></message>
  <message><source>header_lon</source><translation>Longitudine</translation></message>
  <message><source>header_degree</source><translation>gradi</translation></message>
  <message><source>header_alt</source><translation>Altitudine</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Altezza dal suolo</translation></message>
  <message><source>header_precision</source><translation>Precisione %1</translation></message>
  <message><source>header_yaw</source><translation>Imbardata</translation></message>
  <message><source>header_pitch</source><translation>Beccheggio</translation></message>
  <message><source>header_roll</source><translation>Rollio</translation></message>
  <message><source>header_speed</source><translation>Velocità %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Tempo di lettura del sensore</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Aggiorna l'offset della camera</translation></message>
  <message><source>forward</source><translation>In avanti:</translation></message>
  <message><source>rightward</source><translation>Verso destra:</translation></message>
  <message><source>downward</source><translation>Verso il basso:</translation></message>
  <message><source>yaw_relative</source><translation>Imbardata relativa:</translation></message>
  <message><source>pitch_relative</source><translation>Beccheggio relativo:</translation></message>
  <message><source>roll_relative</source><translation>Rollio relativo:</translation></message>
  <message><source>mixed</source><translation>misto</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Convertitore da video a immagini</translation></message>
  <message><source>input_file</source><translation>File di input</translation></message>
  <message><source>output_folder</source><translation>Cartella di output</translation></message>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>mode_selection</source><translation>Modalità</translation></message>
  <message><source>smart</source><translation>Automatica</translation></message>
  <message><source>n_frame</source><translation>Un fotogramma ogni N</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Un fotogramma ogni:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Numero di fotogrammi previsti:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Chiudi</translation></message>
  <message><source>load_video</source><translation>Carica video</translation></message>
  <message><source>video_invalid</source><translation>Video non valido</translation></message>
  <message><source>video_invalid_meassage</source><translation>Impossibile caricare il video. Il video potrebbe essere danneggiato</translation></message>
  <message><source>select_dir</source><translation>Seleziona la cartella di output</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>generate_report</source><translation>Genera report:</translation></message>
  <message><source>match</source><translation>Abbina</translation></message>
  <message><source>matching_mode</source><translation>Modalità:</translation></message>
  <message><source>mode_fast</source><translation>Veloce</translation></message>
  <message><source>mode_normal</source><translation>Normale</translation></message>
  <message><source>mode_precise</source><translation>Precisa</translation></message>
  <message><source>reference_cloud</source><translation>Nuvola di riferimento:</translation></message>
  <message><source>register_error</source><translation>Alcune nuvole di punti non possono essere registrate. Registrarle prima manualmente, poi ripetere la registrazione automatica.</translation></message>
  <message><source>report_path</source><translation>Percorso del report:</translation></message>
  <message><source>select_dir</source><translation>Seleziona la cartella</translation></message>
  <message><source>source_clouds</source><translation>Nuvole di origine:</translation></message>
  <message><source>title</source><translation>Registrazione automatica multivista</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>error</source><translation>Errore</translation></message>
  <message><source>export_points</source><translation>Esporta punti</translation></message>
  <message><source>title</source><translation>Calcola trasformazione</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Sfoglia</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>error</source><translation>Errore</translation></message>
  <message><source>fixed_scale</source><translation>Fissa la scala:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fissa l'asse Z:</translation></message>
  <message><source>generate_report</source><translation>Genera report:</translation></message>
  <message><source>meshes</source><translation>Mesh:</translation></message>
  <message><source>none</source><translation>Nessuno</translation></message>
  <message><source>point_clouds</source><translation>Nuvola di punti:</translation></message>
  <message><source>register</source><translation>Registra</translation></message>
  <message><source>report_path</source><translation>Percorso del report:</translation></message>
  <message><source>select_dir</source><translation>Seleziona la cartella</translation></message>
  <message><source>source_data</source><translation>Seleziona l'oggetto:</translation></message>
  <message><source>title</source><translation>Registrazione manuale a coppie</translation></message>
  <message><source>too_few_pairs</source><translation>La registrazione richiede almeno %1 punti con lo stesso nome su entrambi i lati; ce ne sono %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Errore 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>I punti dei layer selezionati verranno usati nel calcolo della trasformazione.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Selezione del layer CAD</translation></message>
  <message><source>dummy_text</source><translation>Segnaposto</translation></message>
  <message><source>export_points</source><translation>Esporta punti</translation></message>
  <message><source>from_points</source><translation>Punti di partenza</translation></message>
  <message><source>import_points_cad</source><translation>Importa punti da CAD</translation></message>
  <message><source>import_points_file</source><translation>Importa punti da file</translation></message>
  <message><source>select</source><translation>Seleziona</translation></message>
  <message><source>to_points</source><translation>Punti di arrivo</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Tutti i file scelti devono essere di un unico formato. Caricare separatamente i file di formati diversi.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Formati diversi</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Applica la trasformazione al progetto</translation></message>
  <message><source>apply_to_project_description</source><translation>posizioni delle camere, nuvola di punti sparsa, dati CAD, nuvole di punti e mesh 3D complete</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Il riferimento «%1» resta dov'è.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modelli di superficie, ortofoto, curve di livello, volumi, profili e raggi X restano dove sono.</translation></message>
  <message><source>calculate_parameters</source><translation>Calcola parametri</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>center_of_transformation</source><translation>Centro della trasformazione:</translation></message>
  <message><source>confirm</source><translation>Conferma</translation></message>
  <message><source>factor</source><translation>Fattore:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Nome dell'oggetto</translation></message>
  <message><source>offset</source><translation>Offset</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotazione</translation></message>
  <message><source>scale</source><translation>Scala</translation></message>
  <message><source>transform_project</source><translation>Progetto</translation></message>
  <message><source>transform_title</source><translation>Trasforma oggetto</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Sono state registrate %1 nuvole:</translation></message>
  <message><source>%1 correspondences found.</source><translation>Trovate %1 corrispondenze.</translation></message>
  <message><source>Automatic registration report</source><translation>Report della registrazione automatica</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>La nuvola %1 è preregistrata sulla nuvola %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Errore medio di registrazione %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Componenti dell'errore medio di registrazione dei target %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID punto, errore 3D, errore X, errore Y, errore Z</translation></message>
  <message><source>Point list registration report</source><translation>Report della registrazione da elenco di punti</translation></message>
  <message><source>Project: %1</source><translation>Progetto: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Sequenza di registrazione in forma leggibile:</translation></message>
  <message><source>Transformation matrices:</source><translation>Matrici di trasformazione:</translation></message>
  <message><source>report_error</source><translation>Report della registrazione</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Queste righe del file non sono state usate:</translation></message>
  <message><source>line_field_count</source><translation>riga %1: non sono cinque campi separati da «;» (nome; fotografia; x; y; attivo): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>riga %1: nessun punto di controllo a terra si chiama %2</translation></message>
  <message><source>line_unknown_image</source><translation>riga %1: nessuna fotografia del progetto si chiama %2, con o senza estensione (o più d'una, a meno delle maiuscole)</translation></message>
  <message><source>line_bad_number</source><translation>riga %1: una coordinata in pixel non è un numero</translation></message>
  <message><source>more_lines</source><translation>e altre %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>riga %1: %2 dista %3 px da %4 (riga %5) in %6; uno dei due potrebbe essere sul bersaglio dell'altro</translation></message>
  <message><source>line_repeated</source><translation>riga %1: %2 è marcato di nuovo in %3, al posto della riga %4</translation></message>
  <message><source>doubtful_lines</source><translation>Queste righe sono state usate; controllatele:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Ricostruzione della superficie</translation></message>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>cancel</source><translation>Annulla</translation></message>
  <message><source>scene_min</source><translation>Minimo della scena:</translation></message>
  <message><source>scene_max</source><translation>Massimo della scena:</translation></message>
  <message><source>scene_range_note</source><translation>Nota: l'estensione della scena si imposta definendo un riquadro di delimitazione.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>filtered_spawning</source><translation>Mappe di profondità filtrate (generazione):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Usa mappe di profondità filtrate invece di quelle grezze per generare i voxel.</translation></message>
  <message><source>filtered_voting</source><translation>Mappe di profondità filtrate (voto):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Usa mappe di profondità filtrate invece di quelle grezze per i voti sui dati dei voxel.</translation></message>
  <message><source>iterations</source><translation>Iterazioni:</translation></message>
  <message><source>iterations_tip</source><translation>Numero di iterazioni dell'ottimizzazione. Più iterazioni migliorano la precisione ma allungano il calcolo.</translation></message>
  <message><source>regularization</source><translation>Regolarizzazione:</translation></message>
  <message><source>regularization_tip</source><translation>Parametro di regolarizzazione che bilancia fedeltà ai dati e levigatezza. Valori più alti seguono più da vicino i dati in ingresso, valori più bassi danno superfici più lisce.</translation></message>
  <message><source>tv_relaxation</source><translation>Rilassamento TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parametro di rilassamento: grandezza numerica che determina l'accoppiamento tra le equazioni; deve essere bassa.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parametro theta della TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parametro alfa 1 della TGV (peso della TGV del primo ordine).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parametro alfa 0 della TGV (peso della TGV del secondo ordine).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolleranza TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolleranza: la minima variazione del funzionale di energia per cui l'ottimizzazione continua. Valori più bassi richiedono più iterazioni ma possono convergere a una soluzione migliore.</translation></message>
  <message><source>level_offset</source><translation>Scostamento di livello:</translation></message>
  <message><source>level_offset_tip</source><translation>Scostamento del livello: positivo per voxel più grandi, negativo per più piccoli. 0 è il livello dato dalle mappe di profondità.</translation></message>
  <message><source>empty_space_weight</source><translation>Peso dello spazio vuoto:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Fattore di ponderazione che riduce l'influenza di profondità errate dietro la superficie reale.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Voxel max in memoria:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Numero massimo di voxel (in milioni) che si possono tenere in memoria. Oltre, l'algoritmo usa il disco. 0 significa decidere in base alla memoria disponibile.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Campioni min per voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Rimuove i voxel che contengono meno campioni di questo numero. Alcuni voxel possono nascere da dati rumorosi; aumentare questo valore li riduce e accelera il calcolo.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Voti min per voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Rimuove i voti dei voxel che non ne hanno almeno questo numero. 1 mantiene sempre tutti i voti.</translation></message>
  <message><source>balancing_mode</source><translation>Modalità di bilanciamento:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Definisce come viene bilanciato l'octree. Il bilanciamento impone che i livelli di voxel vicini differiscano al massimo di 1. Questa modalità definisce quali voxel sono considerati «vicini».</translation></message>
  <message><source>use_gpu</source><translation>Usa GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Calcola sulla scheda grafica. Richiede una scheda grafica compatibile CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Metodo di estrazione della mesh:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Contouring duale: meno triangoli, bordi delle parti puliti, ma interpolati&#10;Contouring primale: meno triangoli&#10;Marching tetrahedra: moltissimi triangoli</translation></message>
  <message><source>coarser_ctf_levels</source><translation>N. di livelli CTF più grossolani:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Quanti livelli più grossolani del livello superiore dell'albero calcolare nel procedimento da grossolano a fine (CTF). -1 li calcola tutti, 0 solo il livello finale.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Fattore di ampiezza vicino alla superficie:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Questo valore × raggio del pixel della mappa di profondità = intervallo vicino alla superficie: lunghezza, nello spazio 3D, dell'intervallo di voto davanti alla superficie (valori da +1 a 0) per ogni pixel della mappa di profondità.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Fattore di ampiezza dell'occlusione:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Questo valore × intervallo vicino alla superficie = lunghezza, nello spazio 3D, dell'intervallo di voto dietro la superficie (voti da 0 a -1 e voti -1 successivi) per ogni pixel della mappa di profondità.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxel senza voti come pieni:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Se aggiungere, dopo l'integrazione, un voto di spazio pieno ai voxel senza voti delle mappe di profondità.</translation></message>
  <message><source>use_tgv</source><translation>Usa TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Se usare l'ottimizzazione TGV invece della TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Usa mipmap:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Se generare le mipmap delle mappe di profondità e campionare da esse.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Fattore di semplificazione della mesh:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Fattore di riduzione del numero di triangoli della mesh. 1 dà la mesh originale non semplificata. La mesh non semplificata resta sempre su disco.</translation></message>
  <message><source>cleanup_mesh</source><translation>Pulisci la mesh:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Pulisce la mesh automaticamente (altrimenti si può pulire con il clic destro).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Campionamento al vicino più prossimo (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Campionamento al vicino più prossimo; funziona solo sulla CPU e SENZA MIPMAP.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Ponderazione del kernel (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Pondera il numero di voti con la dimensione del voxel proiettato sulla mappa di profondità (solo CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Colora la mesh:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Colora i triangoli (NON significa calcolare la texture).</translation></message>
  <message><source>balancing_face</source><translation>Faccia</translation></message>
  <message><source>balancing_edge</source><translation>Spigolo</translation></message>
  <message><source>balancing_corner</source><translation>Vertice</translation></message>
  <message><source>primal_contouring</source><translation>Contouring primale</translation></message>
  <message><source>dual_contouring</source><translation>Contouring duale</translation></message>
  <message><source>marching_tetrahedra</source><translation>Marching tetrahedra</translation></message>
  <message><source>millions_suffix</source><translation> mln</translation></message>
</context>
</TS>
