<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Assi</translation></message>
  <message><source>camera</source><translation>Camera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Lunghezza focale compensata</translation></message>
  <message><source>camera_focal_nominal</source><translation>Lunghezza focale nominale</translation></message>
  <message><source>camera_images</source><translation>Immagini</translation></message>
  <message><source>camera_positions</source><translation>Posizioni delle camere</translation></message>
  <message><source>camera_size</source><translation>Dimensione dell'immagine</translation></message>
  <message><source>cameras</source><translation>Camere</translation></message>
  <message><source>cell_size</source><translation>Dimensione della cella</translation></message>
  <message><source>crs</source><translation>Sistema di coordinate</translation></message>
  <message><source>crs_local</source><translation>Coordinate locali</translation></message>
  <message><source>date</source><translation>Data</translation></message>
  <message><source>density</source><translation>Densità dei punti</translation></message>
  <message><source>dsm</source><translation>Modello digitale di superficie</translation></message>
  <message><source>extent</source><translation>Estensione</translation></message>
  <message><source>gcp_error_3d</source><translation>Errore 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Errore %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Errore %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Errore %1</translation></message>
  <message><source>gcp_kind</source><translation>Tipo</translation></message>
  <message><source>gcp_name</source><translation>Punto</translation></message>
  <message><source>grid_size</source><translation>Dimensione della griglia</translation></message>
  <message><source>ground_control_point</source><translation>Punto di controllo a terra</translation></message>
  <message><source>ground_control_points</source><translation>Punti di controllo a terra</translation></message>
  <message><source>heatmap_caption</source><translation>Spessore di riporto e sterro</translation></message>
  <message><source>height_range</source><translation>Quote</translation></message>
  <message><source>image</source><translation>Immagine</translation></message>
  <message><source>images</source><translation>Immagini</translation></message>
  <message><source>images_enabled</source><translation>Immagini attive</translation></message>
  <message><source>images_oriented</source><translation>Immagini orientate</translation></message>
  <message><source>images_total</source><translation>Immagini</translation></message>
  <message><source>images_with_position</source><translation>Immagini con posizione</translation></message>
  <message><source>legend_cut</source><translation>Sterro</translation></message>
  <message><source>legend_fill</source><translation>Riporto</translation></message>
  <message><source>measurements_file_suffix</source><translation>misure</translation></message>
  <message><source>measurements_report</source><translation>Report delle misure</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>name</source><translation>Nome</translation></message>
  <message><source>no_dsm</source><translation>Nessun modello digitale di superficie scelto.</translation></message>
  <message><source>no_ground_control_points</source><translation>Il progetto non ha punti di controllo a terra.</translation></message>
  <message><source>no_images</source><translation>Il progetto non contiene immagini.</translation></message>
  <message><source>no_measurements</source><translation>Il report non contiene volumi né profili.</translation></message>
  <message><source>no_orthophoto</source><translation>Nessuna ortofoto scelta.</translation></message>
  <message><source>no_point_cloud</source><translation>Nessuna nuvola di punti scelta.</translation></message>
  <message><source>not_oriented</source><translation>Le immagini non sono orientate.</translation></message>
  <message><source>not_triangulated</source><translation>Non triangolato</translation></message>
  <message><source>orientation</source><translation>Orientamento</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Sovrapposizione delle immagini</translation></message>
  <message><source>overlap_caption</source><translation>Numero di camere che vedono ciascun punto</translation></message>
  <message><source>overview</source><translation>Panoramica</translation></message>
  <message><source>overview_caption</source><translation>Camere orientate e punti rilevati</translation></message>
  <message><source>pixel_size</source><translation>Dimensione del pixel</translation></message>
  <message><source>pixels</source><translation>Pixel</translation></message>
  <message><source>plan_caption</source><translation>Volumi e profili in pianta</translation></message>
  <message><source>point_cloud</source><translation>Nuvola di punti</translation></message>
  <message><source>points</source><translation>Punti</translation></message>
  <message><source>profile_caption</source><translation>Esagerazione verticale %1×</translation></message>
  <message><source>profile_kind</source><translation>Tipo</translation></message>
  <message><source>profile_length</source><translation>Lunghezza</translation></message>
  <message><source>profile_longitudinal</source><translation>Longitudinale</translation></message>
  <message><source>profile_points</source><translation>Punti campionati</translation></message>
  <message><source>profile_transverse</source><translation>Trasversale</translation></message>
  <message><source>profile_without_points</source><translation>Il profilo non ha punti campionati.</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>project_report</source><translation>Report di progetto</translation></message>
  <message><source>report_file_suffix</source><translation>report</translation></message>
  <message><source>reprojection_error_mean</source><translation>Errore medio di riproiezione</translation></message>
  <message><source>reprojection_error_rms</source><translation>Errore RMS di riproiezione</translation></message>
  <message><source>telemetry_deviation</source><translation>Scostamento dalla telemetria</translation></message>
  <message><source>telemetry_deviation_height</source><translation>Scostamento RMS dalla telemetria in quota</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>Scostamento RMS dalla telemetria in planimetria</translation></message>
  <message><source>tie_points</source><translation>Punti di legame</translation></message>
  <message><source>triangles</source><translation>Triangoli</translation></message>
  <message><source>validation_point</source><translation>Punto di verifica</translation></message>
  <message><source>volume_area_2d</source><translation>Area 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Area 3D</translation></message>
  <message><source>volume_cut</source><translation>Sterro</translation></message>
  <message><source>volume_fill</source><translation>Riporto</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>volume_sum</source><translation>Somma</translation></message>
  <message><source>volume_total</source><translation>Totale</translation></message>
  <message><source>volumes</source><translation>Volumi</translation></message>
  <message><source>gcp_error_sign</source><translation>Ogni errore è la posizione rilevata del punto meno la posizione misurata dalle foto.</translation></message>
  <message><source>gcp_marks</source><translation>Segni dei punti nelle foto, i peggiori per primi</translation></message>
  <message><source>mark_residual</source><translation>Dal segno al punto compensato</translation></message>
  <message><source>drawn_accuracy</source><translation>Precisione ricavata dall'adattamento per i punti per cui l'elenco non ne dà: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS in planimetria</translation></message>
  <message><source>rms_height</source><translation>RMS in altimetria</translation></message>
  <message><source>rms_total</source><translation>RMS in totale</translation></message>
  <message><source>rms_gcps</source><translation>Punti di appoggio (%1)</translation></message>
  <message><source>rms_validation</source><translation>Punti di verifica (%1)</translation></message>
  <message><source>marked_once</source><translation>Segnato solo in %1: un punto ha bisogno di segni in due foto per essere usato</translation></message>
</context>
</TS>
