<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Longueur :</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Liste des calques :</translation></message>
  <message><source>layer_is_locked</source><translation>Le calque est verrouillé</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Afficher plus</translation></message>
  <message><source>show_less</source><translation>Afficher moins</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Carte des hauteurs</translation></message>
  <message><source>intensity</source><translation>Intensité</translation></message>
  <message><source>gps_time</source><translation>Temps de balayage</translation></message>
  <message><source>return_data</source><translation>Données d'écho</translation></message>
  <message><source>confidence</source><translation>Confiance</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Plage de la carte des hauteurs</translation></message>
  <message><source>max_value</source><translation>Max :</translation></message>
  <message><source>min_value</source><translation>Min :</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Cliquez pour changer d'échelle de couleurs. Clic droit pour choisir dans le menu.</translation></message>
  <message><source>color_scheme</source><translation>Jeu de couleurs</translation></message>
  <message><source>set_limits</source><translation>Définir la plage</translation></message>
  <message><source>reset</source><translation>Réinitialiser la plage</translation></message>
  <message><source>rainbow</source><translation>arc-en-ciel</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>niveaux de gris</translation></message>
  <message><source>distinct</source><translation>distinctes</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>En savoir plus</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Opération en cours...</translation></message>
  <message><source>plese_wait</source><translation>Occupé, veuillez patienter...</translation></message>
  <message><source>minimize</source><translation>Réduire</translation></message>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>pause</source><translation>Pause</translation></message>
  <message><source>resume</source><translation>Reprendre</translation></message>
  <message><source>stop</source><translation>Arrêter</translation></message>
  <message><source>paused</source><translation>En pause</translation></message>
  <message><source>finished</source><translation>Terminé</translation></message>
  <message><source>failed</source><translation>Échec</translation></message>
  <message><source>stopping</source><translation>Arrêt en cours</translation></message>
  <message><source>stopping_dots</source><translation>Arrêt en cours... L'arrêt complet du CPU peut prendre un moment.</translation></message>
  <message><source>stopped</source><translation>Arrêté</translation></message>
  <message><source>stopped_notice</source><translation>Le travail a été arrêté.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Le travail a été arrêté. Rien n’a été modifié.</translation></message>
  <message><source>stopped_kept</source><translation>Le travail a été arrêté. Ce qui était terminé avant l’arrêt a été conservé : %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Le travail était terminé avant que l'arrêt ne prenne effet. Son résultat a été conservé.</translation></message>
  <message><source>stop_confirm</source><translation>Confirmer l'arrêt</translation></message>
  <message><source>stop_confirm_text</source><translation>Voulez-vous vraiment arrêter ?</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>elapsed</source><translation>Écoulé : %1</translation></message>
  <message><source>remaining</source><translation>Restant : %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Parcourir...</translation></message>
  <message><source>choose_path</source><translation>Choisir un chemin</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Choisir la couleur de ligne</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Tous les formats pris en charge</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Projet Tollvik</translation></message>
  <message><source>avi_format</source><translation>Format vidéo AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Format d'étalonnage de caméra Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Format de scène SfM</translation></message>
  <message><source>cl3_format</source><translation>Format TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Format Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Format à valeurs délimitées</translation></message>
  <message><source>dxf_format</source><translation>Format d'échange de dessins DXF</translation></message>
  <message><source>e57_format</source><translation>Format ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Format générique de points d'appui à valeurs délimitées</translation></message>
  <message><source>geotiff_format</source><translation>Format d'image TIFF géoréférencé</translation></message>
  <message><source>jpeg_format</source><translation>Format d'image JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Format de volume JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Archive KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Format KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Format LandXML</translation></message>
  <message><source>las_format</source><translation>Format LAS (LASer/LiDAR)</translation></message>
  <message><source>mov_format</source><translation>Format vidéo MOV</translation></message>
  <message><source>mp4_format</source><translation>Format vidéo MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Format Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Trajectoire de caméra Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Format PDF</translation></message>
  <message><source>ply_format</source><translation>Format polygonal Stanford PLY</translation></message>
  <message><source>png_format</source><translation>Format d'image PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Format de nuage de points générique à valeurs délimitées</translation></message>
  <message><source>profile_caddy_format</source><translation>Format de profil CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Format JSON compatible PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Format de chaîne PROJ</translation></message>
  <message><source>pts_format</source><translation>Format PTS</translation></message>
  <message><source>shapefile_format</source><translation>Format ESRI shapefile</translation></message>
  <message><source>stl_format</source><translation>Format de stéréolithographie STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Format de télémétrie générique à valeurs délimitées</translation></message>
  <message><source>tiff_format</source><translation>Format d'image TIFF</translation></message>
  <message><source>txt_format</source><translation>Format TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Format de volume Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Format Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Format LandXML étendu de KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Format XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Format LAS (LASer/LiDAR) optimisé ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Afficher le panneau de triangulation des images</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/D</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Enregistrer</translation></message>
  <message><source>SaveAll</source><translation>Tout enregistrer</translation></message>
  <message><source>Open</source><translation>Ouvrir</translation></message>
  <message><source>Yes</source><translation>Oui</translation></message>
  <message><source>YesToAll</source><translation>Oui pour tout</translation></message>
  <message><source>No</source><translation>Non</translation></message>
  <message><source>NoToAll</source><translation>Non pour tout</translation></message>
  <message><source>Abort</source><translation>Abandonner</translation></message>
  <message><source>Retry</source><translation>Réessayer</translation></message>
  <message><source>Ignore</source><translation>Ignorer</translation></message>
  <message><source>Close</source><translation>Fermer</translation></message>
  <message><source>Cancel</source><translation>Annuler</translation></message>
  <message><source>Discard</source><translation>Ignorer</translation></message>
  <message><source>Help</source><translation>Aide</translation></message>
  <message><source>Apply</source><translation>Appliquer</translation></message>
  <message><source>Reset</source><translation>Réinitialiser</translation></message>
  <message><source>RestoreDefaults</source><translation>Rétablir les valeurs par défaut</translation></message>
  <message><source>exception</source><translation>Une erreur est survenue : %1</translation></message>
  <message><source>exception_unknown</source><translation>Une erreur inconnue est survenue</translation></message>
  <message><source>Busy, please wait...</source><translation>Occupé, veuillez patienter...</translation></message>
  <message><source>file_name_with_quote</source><translation>Un nom de fichier ne peut pas contenir le caractère ". Saisissez le nom sans lui.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Le dossier %1 n'existe pas. Choisissez un dossier existant, ou créez-le d'abord.</translation></message>
  <message><source>file_location</source><translation>Le fichier se trouve ici : %1</translation></message>
  <message><source>folder_location</source><translation>Le dossier se trouve ici : %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Erreur</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Dessus</translation></message>
  <message><source>view_direction_front</source><translation>Face</translation></message>
  <message><source>view_direction_right</source><translation>Droite</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Données de caméra inconnues pour </translation></message>
  <message><source>unknown_camera_data</source><translation>Données de caméra inconnues</translation></message>
  <message><source>focal_length</source><translation>Focale</translation></message>
  <message><source>sensor_width</source><translation>Largeur du capteur</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>pouce</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Estimer automatiquement</translation></message>
  <message><source>continue</source><translation>Continuer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Refusé : %1. Ce champ accepte les nombres de %2 à %3 avec au plus %4 décimales.</translation></message>
  <message><source>refused_positive</source><translation>Refusé : %1. Ce champ accepte les nombres supérieurs à 0 avec au plus %2 décimales.</translation></message>
  <message><source>refused_whole</source><translation>Refusé : %1. Ce champ accepte les nombres entiers de %2 à %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Refusé : %1. Ce champ accepte les nombres avec au plus %2 décimales.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-simplifié</translation></message>
  <message><source>reduced_name</source><translation>%1-réduit</translation></message>
  <message><source>clip_name</source><translation>%1-découpe</translation></message>
  <message><source>clip_layer_name</source><translation>%1-découpe-%2</translation></message>
  <message><source>converted_name</source><translation>%1-converti</translation></message>
  <message><source>xray_name</source><translation>%1-radiographie-résolution%2</translation></message>
  <message><source>top_view_name</source><translation>%1_dessus</translation></message>
</context>
</TS>
