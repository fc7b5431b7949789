<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Toutes</translation></message>
  <message><source>all_tooltip</source><translation>Toutes : apparier toutes les paires d'images</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>feature_detection</source><translation>Détection des points caractéristiques</translation></message>
  <message><source>feature_extraction_mode</source><translation>Niveau de détection des points caractéristiques :</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extrême</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Élevé</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normal</translation></message>
  <message><source>generic_pair</source><translation>Générique</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Générique : apparier seulement les images semblables</translation></message>
  <message><source>max_cpu_workers</source><translation>Fils d'exécution CPU maximum :</translation></message>
  <message><source>max_detected_features</source><translation>Points caractéristiques maximum :</translation></message>
  <message><source>mode</source><translation>Mode</translation></message>
  <message><source>mode_global</source><translation>Global</translation></message>
  <message><source>mode_global_note</source><translation>Plus rapide - adapté aux grands jeux de données</translation></message>
  <message><source>mode_hybrid</source><translation>Hybride</translation></message>
  <message><source>mode_hybrid_note</source><translation>Mode global + incrémental</translation></message>
  <message><source>mode_incremental</source><translation>Incrémental</translation></message>
  <message><source>mode_incremental_note</source><translation>Plus lent - adapté aux petits jeux de données</translation></message>
  <message><source>neighbours</source><translation>Voisines :</translation></message>
  <message><source>neighbours_tooltip</source><translation>Nombre d'images consécutives avec lesquelles apparier.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Utiliser la télémétrie :</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>orientation_auto</source><translation>Auto</translation></message>
  <message><source>orientation_no</source><translation>Non</translation></message>
  <message><source>orientation_yes</source><translation>Oui</translation></message>
  <message><source>pair_selection</source><translation>Sélection des paires</translation></message>
  <message><source>pair_selection_mode</source><translation>Mode :</translation></message>
  <message><source>sequential_pair</source><translation>Séquentiel</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Séquentiel : apparier seulement les images consécutives</translation></message>
  <message><source>telemetry_pair</source><translation>Télémétrie</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Télémétrie : utiliser la télémétrie pour l'appariement</translation></message>
  <message><source>title</source><translation>Aérotriangulation</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Caméra</translation></message>
  <message><source>cameras</source><translation>Caméras</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Focale</translation></message>
  <message><source>global_shutter</source><translation>Obturateur global</translation></message>
  <message><source>initial</source><translation>Initiale</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objectif</translation></message>
  <message><source>load</source><translation>Charger les paramètres de caméra</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Ce fichier est incompatible avec la caméra actuelle. Seuls les fichiers de même marque, modèle, focale et objectif sont compatibles.</translation></message>
  <message><source>load_failed_message</source><translation>Une erreur est survenue au chargement des paramètres de caméra.</translation></message>
  <message><source>load_failed_title</source><translation>Erreur de chargement des paramètres de caméra</translation></message>
  <message><source>load_title</source><translation>Charger les paramètres de caméra</translation></message>
  <message><source>locked</source><translation>Fixé</translation></message>
  <message><source>no_data</source><translation>aucune donnée</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Optimisé</translation></message>
  <message><source>parameters</source><translation>Paramètres</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Résolution</translation></message>
  <message><source>rolling_shutter</source><translation>Obturateur déroulant</translation></message>
  <message><source>save</source><translation>Enregistrer les paramètres de caméra</translation></message>
  <message><source>save_title</source><translation>Enregistrer les paramètres de caméra</translation></message>
  <message><source>shutter_type</source><translation>Type d'obturateur</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Paramètres de caméra</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Nombre de plus proches voisins :</translation></message>
  <message><source>simp_cloud_size</source><translation>Taille relative du nuage simplifié :</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Calculer la texture :</translation></message>
  <message><source>max_triangles</source><translation>Triangles max. :</translation></message>
  <message><source>simplification_factor</source><translation>Réduire le maillage à :</translation></message>
  <message><source>texture_resolution</source><translation>Résolution de texture :</translation></message>
  <message><source>texture_resolution_full</source><translation>Pleine</translation></message>
  <message><source>texture_resolution_half</source><translation>Moitié</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Quart</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Ne plus afficher ce message</translation></message>
  <message><source>download_drivers</source><translation>Télécharger les pilotes</translation></message>
  <message><source>text</source><translation>La version du pilote graphique installée ne prend pas en charge la version %1 de l'environnement d'exécution CUDA requise par l'application. Cette incompatibilité peut provoquer des erreurs de traitement. Pour télécharger et installer les derniers pilotes, consultez le site du fabricant de votre carte graphique ou sa documentation.</translation></message>
  <message><source>title</source><translation>Version du pilote graphique insuffisante</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>level_extreme</source><translation>Extrême</translation></message>
  <message><source>level_high</source><translation>Élevé</translation></message>
  <message><source>level_low</source><translation>Bas</translation></message>
  <message><source>level_medium</source><translation>Moyen</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Niveau de reconstruction :</translation></message>
  <message><source>title</source><translation>Reconstruction dense</translation></message>
  <message><source>use_gpu</source><translation>Utiliser la carte graphique (NVIDIA seulement)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Toutes</translation></message>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>cellule</numerusform><numerusform>cellules</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Calcul du maillage en grille régulière</translation></message>
  <message><source>grid_cell_size</source><translation>Taille de cellule :</translation></message>
  <message><source>hole_filling_mode</source><translation>Remplissage des trous :</translation></message>
  <message><source>none</source><translation>Aucun</translation></message>
  <message><source>optimized</source><translation>Optimisé</translation></message>
  <message><source>point_cloud</source><translation>Depuis le nuage de points :</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de points :</translation></message>
  <message><source>smoothing_size</source><translation>Taille de lissage :</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>surface 2D incalculable</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Options du fichier</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>load_point_cloud</source><translation>Options du nuage de points</translation></message>
  <message><source>load_geometry_data</source><translation>Options CAO</translation></message>
  <message><source>save_dof</source><translation>Options de l'orthophoto</translation></message>
  <message><source>save_mesh</source><translation>Options du maillage</translation></message>
  <message><source>save_point_cloud</source><translation>Options du nuage de points</translation></message>
  <message><source>save_geometry_data</source><translation>Options CAO</translation></message>
  <message><source>las_version</source><translation>Version LAS</translation></message>
  <message><source>las_point_format</source><translation>Format de point</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatique (2, ou 3 avec temps GPS ; 1.4 en 6 ou 7 pour des classes au-delà de 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatique (2, ou 3 avec temps GPS ; les classes au-delà de 31 sont écrites comme 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0 : position, intensité, classe</translation></message>
  <message><source>las_point_format_1</source><translation>1 : comme 0, avec temps GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2 : comme 0, avec couleur</translation></message>
  <message><source>las_point_format_3</source><translation>3 : comme 0, avec temps GPS et couleur</translation></message>
  <message><source>las_point_format_6</source><translation>6 : étendu, avec temps GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7 : étendu, avec temps GPS et couleur</translation></message>
  <message><source>las_point_format_8</source><translation>8 : étendu, avec temps GPS, couleur et proche infrarouge</translation></message>
  <message><source>binary</source><translation>Binaire</translation></message>
  <message><source>global_coordinates</source><translation>Coordonnées complètes (double)</translation></message>
  <message><source>colors</source><translation>Couleurs</translation></message>
  <message><source>normals</source><translation>Normales</translation></message>
  <message><source>separator</source><translation>Séparateur</translation></message>
  <message><source>decimals</source><translation>Décimales</translation></message>
  <message><source>point_name</source><translation>Numéros de points</translation></message>
  <message><source>texture</source><translation>Texture</translation></message>
  <message><source>point_code</source><translation>Codes de points</translation></message>
  <message><source>tessellate</source><translation>Draper les lignes sur le terrain</translation></message>
  <message><source>pixel_width</source><translation>Taille de pixel</translation></message>
  <message><source>split</source><translation>Découper en parties</translation></message>
  <message><source>max_tile_size</source><translation>Plus grande partie [px]</translation></message>
  <message><source>companion</source><translation>Géoréférencement</translation></message>
  <message><source>background</source><translation>Fond</translation></message>
  <message><source>layers</source><translation>Calques</translation></message>
  <message><source>separator_space</source><translation>Espace</translation></message>
  <message><source>separator_comma</source><translation>Virgule [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Point-virgule [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulation</translation></message>
  <message><source>companion_none</source><translation>Aucun</translation></message>
  <message><source>companion_world_file</source><translation>Fichier world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Cadre DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Balises GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>calculation_level</source><translation>Niveau de calcul :</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>from_images</source><translation>Depuis les images</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Importez d'abord les images et lancez l'aérotriangulation</translation></message>
  <message><source>level_extreme</source><translation>Extrême</translation></message>
  <message><source>level_high</source><translation>Élevé</translation></message>
  <message><source>level_low</source><translation>Bas</translation></message>
  <message><source>level_medium</source><translation>Moyen</translation></message>
  <message><source>mesh_calculation</source><translation>Calcul du maillage</translation></message>
  <message><source>normals_calculation</source><translation>Calcul des normales</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de points :</translation></message>
  <message><source>point_clouds</source><translation>Nuages de points :</translation></message>
  <message><source>source</source><translation>Source :</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>max_triangles</source><translation>Triangles max. :</translation></message>
  <message><source>mesh</source><translation>Maillage :</translation></message>
  <message><source>simplify</source><translation>Simplifier</translation></message>
  <message><source>title</source><translation>Simplification du maillage</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>mesh</source><translation>Maillage :</translation></message>
  <message><source>title</source><translation>Calcul de la texture du maillage</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>mesh</source><translation>Maillage :</translation></message>
  <message><source>points_density</source><translation>Densité de points :</translation></message>
  <message><source>suffix</source><translation>pts/%1</translation></message>
  <message><source>title</source><translation>Convertir le maillage en nuage de points</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Points d'appui :</translation></message>
  <message><source>import_gcp_data</source><translation>Importer les points d'appui</translation></message>
  <message><source>note_ardentis_targets</source><translation>REMARQUE : l'orientation par points d'appui ne fonctionne qu'avec des cibles compatibles Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Informations d'orientation :</translation></message>
  <message><source>telemetry_images</source><translation>Images avec télémétrie :</translation></message>
  <message><source>validation_points</source><translation>Points de contrôle :</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>desired_resolution</source><translation>Résolution souhaitée :</translation></message>
  <message><source>dof_calculation</source><translation>Calcul de l'orthophoto numérique</translation></message>
  <message><source>dof_size</source><translation>Taille de l'orthophoto :</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Erreur : impossible de calculer l'orthophoto. Calculez un maillage ou un nuage de points et réessayez.</translation></message>
  <message><source>error_no_texture</source><translation>Erreur : impossible de calculer la true orthophoto. Le maillage n'a pas de texture.</translation></message>
  <message><source>error_not_oriented</source><translation>Erreur : impossible de calculer l'orthophoto. Orientez le projet puis réessayez.</translation></message>
  <message><source>mesh</source><translation>Maillage :</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>point_cloud</source><translation>Nuage de points :</translation></message>
  <message><source>source</source><translation>Source :</translation></message>
  <message><source>traditional_orthophoto</source><translation>orthophoto classique</translation></message>
  <message><source>true_orthophoto</source><translation>orthophoto vraie</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>La résolution %1 saisie ne convient pas à cette source (%2 à %3) ; elle vaut maintenant %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Niveau de détection des points caractéristiques :</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Élevé</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Fils d'exécution CPU maximum :</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Points caractéristiques maximum :</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Aérotriangulation</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>general_autosave</source><translation>Autoriser l'enregistrement automatique :</translation></message>
  <message><source>general_decimal_places</source><translation>Nombre de décimales</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAO :</translation></message>
  <message><source>general_language</source><translation>Langue :</translation></message>
  <message><source>general_tab</source><translation>Général</translation></message>
  <message><source>general_units</source><translation>Unités :</translation></message>
  <message><source>general_units_foot_intl</source><translation>Pied international</translation></message>
  <message><source>general_units_foot_other</source><translation>Autre</translation></message>
  <message><source>general_units_foot_us</source><translation>Pied d'arpenteur US</translation></message>
  <message><source>general_units_imperial</source><translation>Impérial</translation></message>
  <message><source>general_units_meter</source><translation>Mètre</translation></message>
  <message><source>general_units_metric</source><translation>Métrique</translation></message>
  <message><source>general_usage_reporting</source><translation>Autoriser les statistiques d'utilisation :</translation></message>
  <message><source>gpu_available_devices</source><translation>Périphériques compatibles CUDA :</translation></message>
  <message><source>gpu_info_button</source><translation>Infos</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Fréquence GPU :</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Fréquence mémoire :</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Capacité mémoire :</translation></message>
  <message><source>gpu_info_name</source><translation>Nom du périphérique :</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Bus PCI :</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Périphérique PCI :</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Domaine PCI :</translation></message>
  <message><source>gpu_info_title</source><translation>Informations sur le GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Aucun périphérique compatible CUDA n'a été trouvé : les calculs s'exécutent sur le processeur.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Fils d'exécution parallèles maximum :</translation></message>
  <message><source>reconstruction_tab</source><translation>Reconstruction</translation></message>
  <message><source>restart_required</source><translation>Certaines modifications nécessitent un redémarrage de l'application</translation></message>
  <message><source>title</source><translation>Paramètres de l'application</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(de l'étape précédente)</translation></message>
  <message><source>bundle_adjustment</source><translation>Aérotriangulation</translation></message>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>dense_reconstruction</source><translation>Reconstruction dense</translation></message>
  <message><source>dsm_calculation</source><translation>Maillage en grille régulière (MNS)</translation></message>
  <message><source>dsm_previous_step</source><translation>Impossible de calculer le maillage en grille régulière à partir du nuage de la reconstruction dense, car cette étape n'est pas activée</translation></message>
  <message><source>mesh3d_calculation</source><translation>Maillage 3D complet</translation></message>
  <message><source>mesh_calculation</source><translation>Calcul du maillage</translation></message>
  <message><source>mesh_previous_step</source><translation>Impossible de calculer le maillage 3D complet à partir du nuage de la reconstruction dense, car cette étape n'est pas activée</translation></message>
  <message><source>no_steps_enabled</source><translation>Aucune étape de traitement activée</translation></message>
  <message><source>options</source><translation>Options de l'étape</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>orientation_bundle_local</source><translation>Impossible d'orienter si les points d'appui sont dans un système de coordonnées local</translation></message>
  <message><source>orientation_previous_step</source><translation>Impossible d'orienter si l'étape d'aérotriangulation n'est pas activée et que le projet n'est pas encore compensé</translation></message>
  <message><source>orthophoto_calculation</source><translation>Calcul de l'orthophoto</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Impossible de calculer l'orthophoto à partir du maillage de l'étape de maillage, car ce maillage sera sans texture</translation></message>
  <message><source>orthophoto_options_error</source><translation>L'étape de calcul de l'orthophoto contient une erreur ; voir ses options pour le détail</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Impossible de calculer l'orthophoto à partir du maillage de l'étape de maillage, car cette étape n'est pas activée</translation></message>
  <message><source>recon_previous_step</source><translation>Impossible de lancer la reconstruction dense si l'étape d'aérotriangulation n'est pas activée et que le projet n'est pas encore compensé</translation></message>
  <message><source>run</source><translation>Lancer</translation></message>
  <message><source>steps</source><translation>Étapes de traitement</translation></message>
  <message><source>title</source><translation>Traitement par lots</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>continue</source><translation>Continuer</translation></message>
  <message><source>interval</source><translation>Équidistance :</translation></message>
  <message><source>mesh</source><translation>Maillage :</translation></message>
  <message><source>simplify</source><translation>Simplifier :</translation></message>
  <message><source>title</source><translation>Calculer les courbes de niveau</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Surface : </translation></message>
  <message><source>dof_area_result</source><translation>Surface mesurée sur l'orthophoto</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Périmètre : </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>dof_correction</source><translation>Correction de l'orthophoto</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Exporter les images corrigées de la distorsion</translation></message>
  <message><source>normalize_principal_point</source><translation>Normaliser le point principal (il sera déplacé au centre de l'image)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Supprimer le mouvement de la caméra (supprime la distorsion de l'obturateur déroulant)</translation></message>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>output_directory</source><translation>Dossier de sortie :</translation></message>
  <message><source>file_prefix</source><translation>Préfixe des fichiers :</translation></message>
  <message><source>output_folder_missing</source><translation>Le dossier de sortie n'existe pas.</translation></message>
  <message><source>output_overwrites_images</source><translation>Avec ce dossier et ce préfixe, les photos elles-mêmes seraient écrasées.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Un préfixe de fichier fait partie d'un nom de fichier et ne peut pas contenir le caractère %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Images introuvables</translation></message>
  <message><source>folder_not_found</source><translation>Dossier des images introuvable.</translation></message>
  <message><source>ignore</source><translation>Ignorer</translation></message>
  <message><source>images_not_found_list</source><translation>Les images suivantes du projet sont introuvables : </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Les images manquantes (%1/%2) seront désactivées.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>mesh</source><translation>Maillage :</translation></message>
  <message><source>note_override_texture</source><translation>Remarque : cette action remplacera la texture actuelle</translation></message>
  <message><source>orthophoto</source><translation>Orthophoto :</translation></message>
  <message><source>title</source><translation>Calcul de la texture depuis l'orthophoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Installer la mise à jour</translation></message>
  <message><source>new_version_available</source><translation>Une nouvelle version de Tollvik est disponible !</translation></message>
  <message><source>new_version_eligible</source><translation>Voulez-vous mettre à jour maintenant ?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 est disponible (vous avez %2).</translation></message>
  <message><source>release_notes</source><translation>Notes de version :</translation></message>
  <message><source>remind_me_later</source><translation>Me le rappeler plus tard</translation></message>
  <message><source>skip_this_version</source><translation>Ignorer cette version</translation></message>
  <message><source>title</source><translation>Mise à jour du logiciel</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Téléchargement de la mise à jour</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Mise à jour du logiciel</translation></message>
  <message><source>update_ready_note</source><translation>Remarque : Tollvik se fermera pendant la mise à jour.</translation></message>
  <message><source>update_ready_title</source><translation>Mise à jour du logiciel</translation></message>
  <message><source>update_ready_update_now</source><translation>La mise à jour est prête à être installée. Voulez-vous mettre à jour maintenant ?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>Maillage 3D</translation></message>
  <message><source>desired_resolution</source><translation>Résolution souhaitée :</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Remarque : votre carte graphique NVIDIA est désactivée dans les paramètres. Pour réussir la reconstruction, ouvrez &lt;b&gt;Options → Paramètres de l'application → GPU&lt;/b&gt; et activez votre carte NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Remarque : votre ordinateur n'a pas de carte graphique NVIDIA. Pour réussir la reconstruction, utilisez un ordinateur équipé d'une carte NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Nuage de points</translation></message>
  <message><source>title</source><translation>Reconstruction</translation></message>
  <message><source>true_orthophoto</source><translation>Orthophoto vraie</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>continue</source><translation>Continuer</translation></message>
  <message><source>select_language</source><translation>Veuillez choisir votre langue : </translation></message>
  <message><source>title</source><translation>Informations de démarrage</translation></message>
  <message><source>usage_reporting</source><translation>Autoriser les statistiques d'utilisation : </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Choisi :</translation></message>
  <message><source>no_crs_chosen</source><translation>Aucun système de coordonnées choisi</translation></message>
  <message><source>same_as_project</source><translation>Comme le projet</translation></message>
  <message><source>search_crs</source><translation>Recherche par code, nom ou zone ; Entrée accepte tout texte de SCR</translation></message>
  <message><source>vertical_crs</source><translation>SCR vertical :</translation></message>
  <message><source>vertical_none</source><translation>Aucun</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>précision inconnue</translation></message>
  <message><source>coordinate_system</source><translation>Système de coordonnées</translation></message>
  <message><source>crs</source><translation>SCR :</translation></message>
  <message><source>geolocated_cs</source><translation>Coordonnées géolocalisées</translation></message>
  <message><source>grid_files</source><translation>Fichiers de grille…</translation></message>
  <message><source>local_cs</source><translation>Coordonnées locales</translation></message>
  <message><source>local_cs_note</source><translation>Les coordonnées sont reprises telles quelles, en %1, sans système de coordonnées.</translation></message>
  <message><source>operation</source><translation>Transformation :</translation></message>
  <message><source>operation_automatic</source><translation>Automatique : la meilleure pour la zone des données</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — fichier de grille manquant</translation></message>
  <message><source>project_crs</source><translation>%1 (celui du projet)</translation></message>
  <message><source>source_crs</source><translation>SCR d'entrée :</translation></message>
  <message><source>target_crs</source><translation>SCR du projet :</translation></message>
  <message><source>target_same_as_source</source><translation>Comme l'entrée</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>convention</source><translation>Convention :</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Le système de coordonnées ne peut pas être écrit dans cette convention.</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>export_error</source><translation>Erreur d'export en WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Le fichier ne peut pas être écrit.</translation></message>
  <message><source>file_open_fail</source><translation>Le fichier ne peut pas être ouvert en écriture.</translation></message>
  <message><source>save_title</source><translation>Enregistrer le WKT</translation></message>
  <message><source>title</source><translation>Exporter le système de coordonnées en WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), simplifié</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), simplifié</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>download</source><translation>Télécharger</translation></message>
  <message><source>grid_bad_name</source><translation>Le nom de la grille n'est pas un simple nom de fichier.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 n'a pas pu être téléchargé : %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 a été téléchargé.</translation></message>
  <message><source>grid_downloading</source><translation>Téléchargement de %1…</translation></message>
  <message><source>grid_folder</source><translation>Les fichiers de grille sont conservés dans %1</translation></message>
  <message><source>grid_manual_install</source><translation>Aucun service de téléchargement n'est défini. Téléchargez vous-même les fichiers manquants, placez-les dans le dossier ci-dessus, puis importez à nouveau.</translation></message>
  <message><source>grid_missing</source><translation>manquant</translation></message>
  <message><source>grid_name</source><translation>Fichier</translation></message>
  <message><source>grid_no_https</source><translation>L'adresse du service doit commencer par https.</translation></message>
  <message><source>grid_package</source><translation>Paquet</translation></message>
  <message><source>grid_present</source><translation>présent</translation></message>
  <message><source>grid_state</source><translation>État</translation></message>
  <message><source>grid_write_failed</source><translation>%1 n'a pas pu être écrit.</translation></message>
  <message><source>grids_needed</source><translation>La transformation de coordonnées nécessite ces fichiers de grille :</translation></message>
  <message><source>open_folder</source><translation>Ouvrir le dossier</translation></message>
  <message><source>title</source><translation>Fichiers de grille</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Accent circonflexe [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgule [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barre verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Point-virgule [;]</translation></message>
  <message><source>Space</source><translation>Espace</translation></message>
  <message><source>Tab</source><translation>Tabulation</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Blancs</translation></message>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>column_altitude</source><translation>Altitude</translation></message>
  <message><source>column_blue</source><translation>Bleu</translation></message>
  <message><source>column_easting</source><translation>Est</translation></message>
  <message><source>column_elevation</source><translation>Élévation</translation></message>
  <message><source>column_green</source><translation>Vert</translation></message>
  <message><source>column_latitude</source><translation>Latitude</translation></message>
  <message><source>column_longitude</source><translation>Longitude</translation></message>
  <message><source>column_none</source><translation>AUCUN</translation></message>
  <message><source>column_northing</source><translation>Nord</translation></message>
  <message><source>column_red</source><translation>Rouge</translation></message>
  <message><source>column_southing</source><translation>Sud</translation></message>
  <message><source>column_westing</source><translation>Ouest</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Délimiteur :</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Traiter les délimiteurs consécutifs comme un seul</translation></message>
  <message><source>file_open_title</source><translation>Choisir le fichier d'entrée</translation></message>
  <message><source>import</source><translation>Importer</translation></message>
  <message><source>import_status_empty</source><translation>Aucune donnée à importer</translation></message>
  <message><source>import_status_error</source><translation>Une erreur est survenue à l'import de la télémétrie</translation></message>
  <message><source>import_status_success</source><translation>Les données ont été importées</translation></message>
  <message><source>import_status_success_partial</source><translation>Les données ont été importées en partie</translation></message>
  <message><source>input_file</source><translation>Fichier d'entrée :</translation></message>
  <message><source>rejected_lines_heading</source><translation>Ces lignes n'ont pas pu être lues :</translation></message>
  <message><source>line_missing_field</source><translation>ligne %1 : il n'y a pas de colonne %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>ligne %1 : « %2 » dans la colonne %3 (%4) n'est pas un nombre</translation></message>
  <message><source>line_empty_field</source><translation>ligne %1 : la colonne %2 (%3) est vide</translation></message>
  <message><source>line_invalid_value</source><translation>ligne %1 : « %2 » dans la colonne %3 (%4) n'est pas utilisable</translation></message>
  <message><source>line_out_of_range</source><translation>ligne %1 : les coordonnées sont hors de tout système de coordonnées</translation></message>
  <message><source>line_unusable</source><translation>ligne %1 : le point n'a pas pu être utilisé</translation></message>
  <message><source>rejected_lines_and_more</source><translation>et %1 de plus</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Lignes qui ne sont pas du texte UTF-8 : %1. Elles ont été lues dans la page de codes %2, celle de la langue de l'interface.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Une erreur s'est produite lors de l'importation du nuage de points</translation></message>
  <message><source>import_error_cad_data</source><translation>Une erreur s'est produite lors de l'importation des données CAO</translation></message>
  <message><source>import_error_gcps</source><translation>Une erreur s'est produite lors de l'importation des points d'appui</translation></message>
  <message><source>import_error_external_images</source><translation>Une erreur s'est produite lors de l'importation des images externes</translation></message>
  <message><source>import_blocked_no_records</source><translation>Le fichier ne contient aucune ligne lisible.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Donnez à une colonne le type Nom.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Donnez aux coordonnées leurs colonnes : %1, %2 et %3 ; %4, %5 et %6 ; ou %7, %8 et %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Les colonnes mélangent des sortes de coordonnées : n'utilisez qu'une de %1, %2 et %3 ; %4, %5 et %6 ; ou %7, %8 et %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 et %2, ou %3 et %4, ne peuvent pas servir ensemble.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>La latitude et la longitude ne s'importent que dans un système de coordonnées : choisissez-en un pour le résultat.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 et %3 demandent un système de coordonnées géographiques pour le fichier.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Le système de coordonnées du fichier est géographique : donnez à ses colonnes les types %1, %2 et %3, ou choisissez un système projeté.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Aucune conversion du système de coordonnées du fichier vers celui du projet n'est connue.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Choisissez le système de coordonnées du fichier dans « %1 », ou choisissez « %2 ».</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Accent circonflexe [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgule [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barre verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Point-virgule [;]</translation></message>
  <message><source>Space</source><translation>Espace</translation></message>
  <message><source>Tab</source><translation>Tabulation</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Direction de la caméra :</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Axe X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Axe Y</translation></message>
  <message><source>column_image_name</source><translation>Nom de l'image</translation></message>
  <message><source>column_orientation_w</source><translation>Orientation (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientation (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientation (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientation (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>État de l'import des images externes</translation></message>
  <message><source>external_images_loading</source><translation>Chargement des images externes</translation></message>
  <message><source>title</source><translation>Import d'images externes</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Accent circonflexe [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgule [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barre verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Point-virgule [;]</translation></message>
  <message><source>Space</source><translation>Espace</translation></message>
  <message><source>Tab</source><translation>Tabulation</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Blancs</translation></message>
  <message><source>column_diameter</source><translation>Diamètre</translation></message>
  <message><source>column_name</source><translation>Nom</translation></message>
  <message><source>column_validation</source><translation>Contrôle</translation></message>
  <message><source>gcp_import_status</source><translation>État de l'import des points d'appui</translation></message>
  <message><source>subtitle</source><translation>Voulez-vous importer des points d'appui pour votre jeu de données ?</translation></message>
  <message><source>title</source><translation>Import de points d'appui</translation></message>
  <message><source>repeated_gcp_names</source><translation>Ces noms sont donnés à plus d'un point : %1.</translation></message>
  <message><source>import_points_read</source><translation>Importer les points qui ont pu être lus (%1) ?</translation></message>
  <message><source>back_to_importer</source><translation>Revenir à l'import</translation></message>
  <message><source>column_accuracy</source><translation>Précision</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Accent circonflexe [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgule [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barre verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Point-virgule [;]</translation></message>
  <message><source>Space</source><translation>Espace</translation></message>
  <message><source>Tab</source><translation>Tabulation</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Blancs</translation></message>
  <message><source>column_point_code</source><translation>Code du point</translation></message>
  <message><source>column_point_name</source><translation>Nom du point</translation></message>
  <message><source>geometry_data_title</source><translation>Import de points géométriques</translation></message>
  <message><source>loading_geometry_data</source><translation>Chargement des points géométriques</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Accent circonflexe [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgule [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barre verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Point-virgule [;]</translation></message>
  <message><source>Space</source><translation>Espace</translation></message>
  <message><source>Tab</source><translation>Tabulation</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Blancs</translation></message>
  <message><source>column_intensity</source><translation>Intensité</translation></message>
  <message><source>column_normal_x</source><translation>Normale X</translation></message>
  <message><source>column_normal_y</source><translation>Normale Y</translation></message>
  <message><source>column_normal_z</source><translation>Normale Z</translation></message>
  <message><source>column_return_count</source><translation>Nombre d'échos</translation></message>
  <message><source>column_return_index</source><translation>Numéro d'écho</translation></message>
  <message><source>column_scale</source><translation>Échelle</translation></message>
  <message><source>loading_point_cloud</source><translation>Chargement du nuage de points</translation></message>
  <message><source>point_cloud_title</source><translation>Import de nuage de points</translation></message>
  <message><source>intensities_shifted</source><translation>Les intensités du fichier sont signées, de %1 à %2, comme les écrivent les scanners. %3 a été ajouté à chacune, de sorte qu'elles vont de 0 à %4 dans le nuage.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Accent circonflexe [^]</translation></message>
  <message><source>Comma [,]</source><translation>Virgule [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barre verticale [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Point-virgule [;]</translation></message>
  <message><source>Space</source><translation>Espace</translation></message>
  <message><source>Tab</source><translation>Tabulation</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Précision planimétrique</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID d'image (depuis 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID d'image (depuis 1)</translation></message>
  <message><source>column_image_name</source><translation>Nom de l'image</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Oméga</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Tangage</translation></message>
  <message><source>column_pitch_offset</source><translation>Tangage (décalage)</translation></message>
  <message><source>column_relative_height</source><translation>Hauteur relative</translation></message>
  <message><source>column_roll</source><translation>Roulis</translation></message>
  <message><source>column_roll_offset</source><translation>Roulis (décalage)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Temps de lecture du capteur</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Précision altimétrique</translation></message>
  <message><source>column_x_accuracy</source><translation>Précision X</translation></message>
  <message><source>column_x_speed</source><translation>Vitesse X</translation></message>
  <message><source>column_y_accuracy</source><translation>Précision Y</translation></message>
  <message><source>column_y_speed</source><translation>Vitesse Y</translation></message>
  <message><source>column_yaw</source><translation>Lacet</translation></message>
  <message><source>column_yaw_offset</source><translation>Lacet (décalage)</translation></message>
  <message><source>column_z_accuracy</source><translation>Précision Z</translation></message>
  <message><source>file_open_title</source><translation>Choisir le fichier de télémétrie</translation></message>
  <message><source>metadata_from_file</source><translation>Métadonnées d'un fichier externe</translation></message>
  <message><source>metadata_from_images</source><translation>Métadonnées des images</translation></message>
  <message><source>no_image_has_position</source><translation>Aucune des %1 photographies ne porte de position GPS dans ses balises EXIF ou XMP : il n'y a rien à en importer, et le projet reste en coordonnées locales. Pour importer des positions depuis un fichier, choisissez-le avec le bouton à côté de la source.</translation></message>
  <message><source>reimport</source><translation>Réimporter</translation></message>
  <message><source>skip</source><translation>Passer</translation></message>
  <message><source>telemetery_import_status</source><translation>État de l'import de la télémétrie</translation></message>
  <message><source>telemetry_loading</source><translation>Chargement de la télémétrie</translation></message>
  <message><source>title</source><translation>Import de télémétrie</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>current_crs</source><translation>Actuel : %1</translation></message>
  <message><source>local_cs</source><translation>Système de coordonnées local (aucun)</translation></message>
  <message><source>no_reprojection_note</source><translation>Seul le système de coordonnées du projet change : aucune donnée n'est déplacée.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Système de coordonnées du projet</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Vue radiographique</translation></message>
  <message><source>object_name</source><translation>Nom de l'objet :</translation></message>
  <message><source>point_cloud</source><translation>Nuage de points :</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de points :</translation></message>
  <message><source>target_resolution</source><translation>Résolution cible :</translation></message>
  <message><source>color_transparency</source><translation>Transparence de la couleur :</translation></message>
  <message><source>transparent_background</source><translation>Fond transparent :</translation></message>
  <message><source>generate</source><translation>Générer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Aligner le modèle</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>help_text</source><translation>Pour aligner le modèle, cliquez dans la vue de dessus, de face ou de droite.</translation></message>
  <message><source>view</source><translation>Vue :</translation></message>
  <message><source>angle</source><translation>Angle :</translation></message>
  <message><source>view_top</source><translation>Dessus</translation></message>
  <message><source>view_front</source><translation>Face</translation></message>
  <message><source>view_right</source><translation>Droite</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Calculer plan/coupe</translation></message>
  <message><source>title_layout</source><translation>Calculer un plan</translation></message>
  <message><source>title_section</source><translation>Calculer une coupe</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>help_text</source><translation>Pour un nouveau plan, cliquez d'abord dans la vue de face ou de droite.&lt;br&gt;Pour une nouvelle coupe, cliquez d'abord dans la vue de dessus.</translation></message>
  <message><source>object_name</source><translation>Nom de l'objet :</translation></message>
  <message><source>x_min</source><translation>X min :</translation></message>
  <message><source>x_max</source><translation>X max :</translation></message>
  <message><source>y_min</source><translation>Y min :</translation></message>
  <message><source>y_max</source><translation>Y max :</translation></message>
  <message><source>z_min</source><translation>Z min :</translation></message>
  <message><source>z_max</source><translation>Z max :</translation></message>
  <message><source>snapping_plane_height</source><translation>Hauteur du plan d'accrochage :</translation></message>
  <message><source>line_x1</source><translation>X1 :</translation></message>
  <message><source>line_y1</source><translation>Y1 :</translation></message>
  <message><source>line_x2</source><translation>X2 :</translation></message>
  <message><source>line_y2</source><translation>Y2 :</translation></message>
  <message><source>left_offset</source><translation>Décalage à gauche :</translation></message>
  <message><source>right_offset</source><translation>Décalage à droite :</translation></message>
  <message><source>create_as_new</source><translation>Créer :</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Propriétés</translation></message>
  <message><source>object_name</source><translation>Nom de l'objet</translation></message>
  <message><source>calculation_parameters</source><translation>Paramètres de calcul</translation></message>
  <message><source>view_parameters</source><translation>Paramètres de vue</translation></message>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>transparent_background_yes</source><translation>Oui</translation></message>
  <message><source>transparent_background_no</source><translation>Non</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Calcul des normales du nuage</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>title</source><translation>Déplacer</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Couleur :</translation></message>
  <message><source>live_preview</source><translation>Aperçu en direct</translation></message>
  <message><source>title</source><translation>Sélectionner par couleur</translation></message>
  <message><source>tolerance</source><translation>Tolérance :</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Calque CAO</translation></message>
  <message><source>cad_lines</source><translation>Génération de points dans les zones de lignes CAO</translation></message>
  <message><source>cad_no_lines</source><translation>Aucune ligne fermée trouvée dans les calques CAO sélectionnés</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>from_cad</source><translation>Depuis la CAO</translation></message>
  <message><source>from_selection</source><translation>Depuis la sélection</translation></message>
  <message><source>grid_cell_size</source><translation>Pas de la grille de points :</translation></message>
  <message><source>interpolate_radius</source><translation>Rayon d'interpolation :</translation></message>
  <message><source>layer_selection_notice</source><translation>Les lignes fermées des calques sélectionnés délimitent la zone de génération des points.</translation></message>
  <message><source>point_cloud</source><translation>Nuage de points :</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de points :</translation></message>
  <message><source>select</source><translation>Sélectionner</translation></message>
  <message><source>select_lowest</source><translation>Accrocher au plus bas :</translation></message>
  <message><source>select_option</source><translation>Choisissez une option :</translation></message>
  <message><source>title</source><translation>Génération d'une grille de points CAO</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>code</source><translation>Code :</translation></message>
  <message><source>name</source><translation>Nom :</translation></message>
  <message><source>new_point_class</source><translation>Créer une classe</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Classe de points</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>new_number_points</source><translation>Nouveau nombre de points :</translation></message>
  <message><source>point_cloud</source><translation>Nuage de points :</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de points :</translation></message>
  <message><source>reduce</source><translation>Réduire</translation></message>
  <message><source>title</source><translation>Réduire les points du nuage</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Cercle</translation></message>
  <message><source>circle_parameter</source><translation>Diamètre :</translation></message>
  <message><source>control</source><translation>Contrôle</translation></message>
  <message><source>gcp</source><translation>Point d'appui</translation></message>
  <message><source>general_parameter</source><translation>Paramètre général :</translation></message>
  <message><source>general_type</source><translation>Type de cible général :</translation></message>
  <message><source>import</source><translation>Importer</translation></message>
  <message><source>import_gcp_data</source><translation>Importer les points d'appui</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import des positions des points d'appui dans les images</translation></message>
  <message><source>import_label</source><translation>Importez les positions des points d'appui dans les images pour éviter de les pointer à la main. Cette étape est facultative.</translation></message>
  <message><source>no_value</source><translation>aucune valeur</translation></message>
  <message><source>other</source><translation>Manuel</translation></message>
  <message><source>parameter</source><translation>Paramètre</translation></message>
  <message><source>square</source><translation>Damier</translation></message>
  <message><source>square_parameter</source><translation>Taille :</translation></message>
  <message><source>type</source><translation>Type de cible</translation></message>
  <message><source>replace_gcps_title</source><translation>Remplacer les points d'appui</translation></message>
  <message><source>replace_gcps_text</source><translation>Ces points ne sont pas dans le fichier et seraient supprimés avec leurs pointés (pointés : %2) : %1. Les points du même nom gardent leurs pointés, leurs rôles et leurs cibles.</translation></message>
  <message><source>replace_gcps</source><translation>Remplacer</translation></message>
  <message><source>keep_gcps</source><translation>Garder les points tels quels</translation></message>
  <message><source>accuracy</source><translation>Précision</translation></message>
  <message><source>accuracy_from_fit</source><translation>De l'ajustement</translation></message>
  <message><source>accuracy_tip</source><translation>De combien la position levée peut s'écarter, en moyenne quadratique. « De l'ajustement » la déduit de l'accord de tous les points entre eux.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Aucune position de point d'appui n'a pu être lue dans %1. Les pointés restent inchangés.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import des positions des points d'appui dans les images</translation></message>
  <message><source>select_gcp_file</source><translation>Choisir le fichier des points d'appui</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>finalizing</source><translation>Finalisation de l'orientation ...</translation></message>
  <message><source>finish</source><translation>Terminer</translation></message>
  <message><source>next</source><translation>Suivant</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>unsaved_marks_title</source><translation>Quitter le géoréférencement</translation></message>
  <message><source>unsaved_marks_text</source><translation>Les points d'appui ou leurs pointés ont changé. Les garder dans le projet sans le géoréférencer, ou les abandonner ?</translation></message>
  <message><source>keep_marks</source><translation>Garder</translation></message>
  <message><source>discard_marks</source><translation>Abandonner</translation></message>
  <message><source>go_on</source><translation>Continuer le géoréférencement</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Effacer tous les pointés</translation></message>
  <message><source>clear_mark</source><translation>Effacer le pointé</translation></message>
  <message><source>clear_unknown_marks</source><translation>Effacer les pointés inconnus</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Confirmer les pointés inconnus</translation></message>
  <message><source>detect_targets</source><translation>Détecter les cibles d'appui</translation></message>
  <message><source>detecting_targets</source><translation>Détection des cibles</translation></message>
  <message><source>estimated_errors</source><translation>Erreurs estimées des points d'appui :</translation></message>
  <message><source>identifying_targets</source><translation>Identification des cibles</translation></message>
  <message><source>locate_gcps</source><translation>Pointer les points d'appui</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Point d'appui sélectionné :</translation></message>
  <message><source>next_image</source><translation>Image suivante</translation></message>
  <message><source>previous_image</source><translation>Image précédente</translation></message>
  <message><source>mark_place_taken</source><translation>%1 est déjà pointé à cet endroit de la photographie : %2 n'y est donc pas pointé.</translation></message>
  <message><source>mark_photograph_off</source><translation>Cette photographie est désactivée : %1 n'y est donc pas pointé, ses pointés ne comptant nulle part.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Cette photographie n'est pas orientée : %1 n'y est donc pas pointé, ses pointés ne comptant nulle part.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Pour continuer, pointez au moins trois points d'appui non alignés, chacun dans deux photos.</translation></message>
  <message><source>needs_second_photograph</source><translation>Il faut une deuxième photo</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marqué seulement sur %1 : un point a besoin de marques sur deux photos pour être utilisé</translation></message>
  <message><source>marks_disagree</source><translation>Ses repères ne concordent pas</translation></message>
  <message><source>marks_disagree_tip</source><translation>Ses repères ne se rejoignent pas en un point : vérifiez que chacun se trouve sur la cible de ce point</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>La compensation n'a pas abouti. Le projet reste inchangé.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>La compensation a fortement modifié les modèles de caméra. Vérifiez les points d'appui et leurs pointés.</translation></message>
  <message><source>estimated_error</source><translation>Erreur estimée :</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation_summary</source><translation>Bilan de l'orientation</translation></message>
  <message><source>progress_title</source><translation>Orientation</translation></message>
  <message><source>total</source><translation>Total</translation></message>
  <message><source>residual_sign</source><translation>Chaque erreur est la position levée du point d'appui moins la position que mesurent les photographies.</translation></message>
  <message><source>rms_gcps</source><translation>EMQ des points d'appui (%1) : %2 en planimétrie, %3 en altimétrie, %4 au total</translation></message>
  <message><source>rms_validation</source><translation>EMQ des points de contrôle (%1) : %2 en planimétrie, %3 en altimétrie, %4 au total</translation></message>
  <message><source>accuracy</source><translation>Précision</translation></message>
  <message><source>mark_point</source><translation>Marque de</translation></message>
  <message><source>mark_photograph</source><translation>Photo</translation></message>
  <message><source>mark_residual</source><translation>Jusqu'au point compensé</translation></message>
  <message><source>mark_residual_tip</source><translation>La distance de chaque marque à l'endroit où sa photo montre le point tel que la compensation le place, en pixels. L'onglet des images mesure une marque jusqu'au point levé.</translation></message>
  <message><source>marked_once</source><translation>Marqué seulement sur %1 : un point a besoin de marques sur deux photos pour être utilisé</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Détection des cibles</translation></message>
  <message><source>detection_overview</source><translation>Aperçu de la détection</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>export_failed</source><translation>Les positions des points d'appui dans les images n'ont pas pu être écrites dans %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Export des positions des points d'appui dans les images</translation></message>
  <message><source>export_label</source><translation>Exportez les positions des points d'appui dans les images pour ne pas les pointer à nouveau si vous relancez l'orientation. Cette étape est facultative.</translation></message>
  <message><source>gcp</source><translation>Point d'appui : </translation></message>
  <message><source>set_active_button</source><translation>Activer</translation></message>
  <message><source>set_unactive_button</source><translation>Désactiver</translation></message>
  <message><source>zoom</source><translation>Zoom</translation></message>
  <message><source>detection_not_done</source><translation>La recherche des cibles n'est pas allée jusqu'au bout : revenez en arrière puis revenez sur cette page.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Pour continuer, au moins trois points d'appui non alignés doivent avoir des pointés actifs dans deux photos chacun.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Aucune position de point d'appui n'a pu être lue dans %1. Les pointés restent inchangés.</translation></message>
  <message><source>import</source><translation>Importer</translation></message>
  <message><source>reimport</source><translation>Réimporter</translation></message>
  <message><source>title</source><translation>Choisir le type de cible</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientation</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>L'orientation a fortement modifié les modèles de caméra. Vérifiez la télémétrie.</translation></message>
  <message><source>estimated_error</source><translation>Erreur estimée :</translation></message>
  <message><source>label</source><translation>Le tableau contient les erreurs des positions de caméra estimées à partir du GPS.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>performing_orientation</source><translation>Orientation en cours</translation></message>
  <message><source>title</source><translation>Bilan de l'orientation</translation></message>
  <message><source>total</source><translation>Total</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAO</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>contour_lines</source><translation>Courbes de niveau</translation></message>
  <message><source>empty_region</source><translation>La zone est vide ou trop grande pour la taille de pixel.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixels (%3 mégapixels)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>L'image ferait %1, mais un fichier JPEG contient au plus %2 pixels par côté. Choisissez une taille de pixel plus grande, une région plus petite ou TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>L'image ferait %1 et demanderait %2 de mémoire, mais %3 sont disponibles. Choisissez une taille de pixel plus grande ou une région plus petite.</translation></message>
  <message><source>image_large</source><translation>L'image fera %1 : elle demande %2 de mémoire, sur %3 disponibles, et jusqu'à %4 sur le disque, où %5 sont libres. L'exporter ?</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>export_image_title</source><translation>Exporter l'orthophoto en image</translation></message>
  <message><source>export_pdf_title</source><translation>Exporter l'orthophoto en PDF</translation></message>
  <message><source>exporting</source><translation>Export de l'orthophoto</translation></message>
  <message><source>file</source><translation>Fichier :</translation></message>
  <message><source>landscape</source><translation>Paysage</translation></message>
  <message><source>nothing_to_export</source><translation>Choisissez d'abord un fichier et une zone.</translation></message>
  <message><source>orientation</source><translation>Orientation :</translation></message>
  <message><source>overlays</source><translation>Dessiner sur l'orthophoto</translation></message>
  <message><source>paper_size</source><translation>Format du papier :</translation></message>
  <message><source>pdf_filter</source><translation>Format PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Taille de pixel :</translation></message>
  <message><source>portrait</source><translation>Portrait</translation></message>
  <message><source>profiles</source><translation>Profils</translation></message>
  <message><source>scale</source><translation>Échelle :</translation></message>
  <message><source>unsupported_format</source><translation>Exporter en JPEG, TIFF ou PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Export de l'orthophoto - format non pris en charge</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Différence : </translation></message>
  <message><source>dof_cut</source><translation>Découper l'orthophoto</translation></message>
  <message><source>max_coordinate</source><translation>Coordonnée max. : </translation></message>
  <message><source>min_coordinate</source><translation>Coordonnée min. : </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>dof_cut</source><translation>Découper l'orthophoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>finish</source><translation>Terminer</translation></message>
  <message><source>next</source><translation>Suivant</translation></message>
  <message><source>region_of_interest</source><translation>Définir la zone d'intérêt</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alpha : </translation></message>
  <message><source>blending_size</source><translation>Largeur de fondu :</translation></message>
  <message><source>failure_message</source><translation>Une ou plusieurs orthophotos ne peuvent pas être découpées à la résolution souhaitée. Choisissez une zone plus petite ou une résolution plus faible et réessayez.</translation></message>
  <message><source>failure_title</source><translation>Erreur de préparation des orthophotos</translation></message>
  <message><source>merge_selection</source><translation>Fusionner la sélection</translation></message>
  <message><source>merging</source><translation>Fusion des orthophotos</translation></message>
  <message><source>orthophoto_merge</source><translation>Fusionner l'orthophoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Coller l'orthophoto sélectionnée</translation></message>
  <message><source>preparing</source><translation>Préparation...</translation></message>
  <message><source>select_merge_area</source><translation>Choisir la zone de fusion</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>finish</source><translation>Terminer</translation></message>
  <message><source>merge_wizard</source><translation>Assistant de fusion</translation></message>
  <message><source>next</source><translation>Suivant</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>definition_line</source><translation>Ligne de définition</translation></message>
  <message><source>depth_size</source><translation>Profondeur :</translation></message>
  <message><source>desired_resolution</source><translation>Résolution souhaitée :</translation></message>
  <message><source>dof_size</source><translation>Taille de l'orthophoto :</translation></message>
  <message><source>error_no_box</source><translation>Erreur : impossible de calculer l'orthophoto. Aucun plan d'orthophoto n'est défini.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Erreur : impossible de calculer l'orthophoto. Calculez un maillage ou un nuage de points et réessayez.</translation></message>
  <message><source>error_no_texture</source><translation>Erreur : impossible de calculer l'orthophoto. Le maillage n'a pas de texture.</translation></message>
  <message><source>flip_box</source><translation>Retourner la boîte</translation></message>
  <message><source>height_size</source><translation>Hauteur :</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orthoplane_calculation</source><translation>Calcul de l'orthophoto numérique (plan personnalisé)</translation></message>
  <message><source>pitch_rotation</source><translation>Tangage :</translation></message>
  <message><source>position</source><translation>Position</translation></message>
  <message><source>roll_rotation</source><translation>Roulis :</translation></message>
  <message><source>rotation</source><translation>Rotation</translation></message>
  <message><source>size</source><translation>Taille</translation></message>
  <message><source>source</source><translation>Source :</translation></message>
  <message><source>width_size</source><translation>Largeur :</translation></message>
  <message><source>yaw_rotation</source><translation>Lacet :</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Longueur approximative de segment :</translation></message>
  <message><source>cad_lines</source><translation>Calcul de profil le long de lignes CAO</translation></message>
  <message><source>cad_no_lines</source><translation>Aucune ligne trouvée dans les calques CAO sélectionnés</translation></message>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Calculer les profils en travers :</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>consider_points_within</source><translation>Prendre les points jusqu'à la distance :</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Espacement des profils en travers :</translation></message>
  <message><source>from_cad</source><translation>Depuis la CAO</translation></message>
  <message><source>layer_selection_notice</source><translation>Les lignes des calques sélectionnés servent au calcul du profil.</translation></message>
  <message><source>length_transverse_profile</source><translation>Longueur du profil en travers de chaque côté :</translation></message>
  <message><source>profile_calculation</source><translation>Calcul de profil</translation></message>
  <message><source>profile_definition_line</source><translation>Choisir la ligne de définition du profil</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Calcul de volume par lignes CAO</translation></message>
  <message><source>cad_no_lines</source><translation>Aucune ligne fermée trouvée dans les calques CAO sélectionnés</translation></message>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>first_surface</source><translation>Surface initiale :</translation></message>
  <message><source>from_cad</source><translation>Depuis la CAO</translation></message>
  <message><source>from_selection</source><translation>Depuis la sélection</translation></message>
  <message><source>interpolate_surface</source><translation>Interpoler la surface</translation></message>
  <message><source>layer_selection_notice</source><translation>Les lignes fermées des calques sélectionnés délimitent le maillage dans le calcul de volume.</translation></message>
  <message><source>no_interpolation</source><translation>L'interpolation n'est pas disponible pour un maillage 3D complet. Choisissez les deux surfaces.</translation></message>
  <message><source>nothing_selected</source><translation>Rien n’est sélectionné sur %1 dans la vue 3D : sélectionnez-y la région du volume, ou prenez-la de lignes CAO fermées avec Depuis la CAO.</translation></message>
  <message><source>nothing_selected_title</source><translation>Rien n’est sélectionné</translation></message>
  <message><source>second_surface</source><translation>Surface finale :</translation></message>
  <message><source>select_option</source><translation>Choisissez une option :</translation></message>
  <message><source>surfaces_same</source><translation>Les surfaces choisies sont identiques, choisissez des surfaces différentes</translation></message>
  <message><source>title</source><translation>Calcul de volume</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Tous les volumes</translation></message>
  <message><source>area2d</source><translation>Surface 2D :</translation></message>
  <message><source>area3d</source><translation>Surface 3D :</translation></message>
  <message><source>cut</source><translation>Déblai :</translation></message>
  <message><source>fill</source><translation>Remblai :</translation></message>
  <message><source>name</source><translation>Nom :</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Volume sélectionné</translation></message>
  <message><source>total</source><translation>Total :</translation></message>
  <message><source>volume_results</source><translation>Résultats des volumes</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Calque CAO</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>detect</source><translation>Détecter</translation></message>
  <message><source>threshold</source><translation>Seuil</translation></message>
  <message><source>title</source><translation>Détection automatique des lignes</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>classification</source><translation>Classification</translation></message>
  <message><source>default</source><translation>Par défaut</translation></message>
  <message><source>finish</source><translation>Terminer</translation></message>
  <message><source>next</source><translation>Suivant</translation></message>
  <message><source>recalculate</source><translation>Recalculer</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Taille de cellule du maillage en grille :</translation></message>
  <message><source>normal_angle</source><translation>Pente du terrain :</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Nuage de points lasergrammétrique (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Altitude du terrain :</translation></message>
  <message><source>select_classify_cloud</source><translation>Classification du nuage de points</translation></message>
  <message><source>select_cloud</source><translation>Choisir le nuage de points :</translation></message>
  <message><source>smoothing_factor</source><translation>Facteur de lissage :</translation></message>
  <message><source>smoothing_max_distance</source><translation>Distance max. de lissage :</translation></message>
  <message><source>terrain_distance</source><translation>Hauteur minimale :</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Préparation des données pour la première étape de classification</translation></message>
  <message><source>select_classify_cloud</source><translation>Classification, étape 1</translation></message>
  <message><source>step1_subtitle</source><translation>Sélectionnez quelques-unes des plus grandes zones de terrain dans toutes les parties du nuage. Vous pouvez terminer si le résultat vous convient.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Préparation des données pour la deuxième étape de classification</translation></message>
  <message><source>select_classify_cloud</source><translation>Classification, étape 2</translation></message>
  <message><source>step2_subtitle</source><translation>Vous pouvez sélectionner les parties de terrain manquantes ou désélectionner les erreurs de classification, puis recalculer. Vous pouvez terminer si le résultat vous convient.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>project</source><translation>Projet</translation></message>
  <message><source>project_to</source><translation>Projeter sur :</translation></message>
  <message><source>project_to_highest</source><translation>Point le plus haut</translation></message>
  <message><source>project_to_lowest</source><translation>Point le plus bas</translation></message>
  <message><source>title</source><translation>Projeter les éléments CAO sur le maillage</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Connectez-vous au service cloud à l'adresse %1.</translation></message>
  <message><source>login_title</source><translation>Se connecter</translation></message>
  <message><source>password</source><translation>Mot de passe :</translation></message>
  <message><source>project_id</source><translation>Projet cloud :</translation></message>
  <message><source>target_text</source><translation>Le fichier de projet %1 est envoyé dans ce projet du service cloud.</translation></message>
  <message><source>target_title</source><translation>Destination</translation></message>
  <message><source>title</source><translation>Envoyer vers le cloud</translation></message>
  <message><source>upload</source><translation>Envoyer</translation></message>
  <message><source>upload_name</source><translation>Nom d'envoi :</translation></message>
  <message><source>user</source><translation>Utilisateur :</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Parcourir :</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>create</source><translation>Créer</translation></message>
  <message><source>digital_orthophoto</source><translation>Orthophoto :</translation></message>
  <message><source>input_data</source><translation>Données d'entrée</translation></message>
  <message><source>none</source><translation>aucun</translation></message>
  <message><source>note</source><translation>REMARQUE : le rapport de mesures nécessite un nom de projet, un dossier de sortie et au moins un volume ou un profil.</translation></message>
  <message><source>output_dir</source><translation>Dossier de sortie :</translation></message>
  <message><source>output_params</source><translation>Paramètres de sortie</translation></message>
  <message><source>profiles</source><translation>Profils :</translation></message>
  <message><source>project_name</source><translation>Nom du projet :</translation></message>
  <message><source>select_dir</source><translation>Choisir le dossier de sortie</translation></message>
  <message><source>title</source><translation>Options du rapport de mesures</translation></message>
  <message><source>volumes</source><translation>Volumes :</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>create</source><translation>Créer</translation></message>
  <message><source>input_data</source><translation>Données d'entrée</translation></message>
  <message><source>input_data_dsm</source><translation>Maillage en grille régulière :</translation></message>
  <message><source>input_data_orthophoto</source><translation>Orthophoto :</translation></message>
  <message><source>input_data_point_cloud</source><translation>Nuage de points :</translation></message>
  <message><source>note</source><translation>REMARQUE : le rapport général nécessite un nom de projet, un dossier de sortie, un jeu d'images orienté et au moins un nuage de points, un maillage en grille régulière et une orthophoto.</translation></message>
  <message><source>output_dir</source><translation>Dossier de sortie :</translation></message>
  <message><source>output_params</source><translation>Paramètres de sortie</translation></message>
  <message><source>project_name</source><translation>Nom du projet :</translation></message>
  <message><source>select_dir</source><translation>Choisir le dossier de sortie</translation></message>
  <message><source>title</source><translation>Options du rapport</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Caméras</translation></message>
  <message><source>file_open_fail</source><translation>Échec d'ouverture du fichier</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Erreur : résolutions d'images différentes</translation></message>
  <message><source>initialization_fail</source><translation>Échec de l'initialisation</translation></message>
  <message><source>path_list_name</source><translation>Trajectoires</translation></message>
  <message><source>video_duration</source><translation>Durée</translation></message>
  <message><source>video_run</source><translation>Lancer</translation></message>
  <message><source>video_run_completed</source><translation>Terminé</translation></message>
  <message><source>video_run_preview</source><translation>Aperçu</translation></message>
  <message><source>video_run_previewing</source><translation>Aperçu en cours</translation></message>
  <message><source>video_run_record</source><translation>Enregistrer</translation></message>
  <message><source>video_run_recording</source><translation>Enregistrement en cours</translation></message>
  <message><source>video_run_stop</source><translation>Arrêter</translation></message>
  <message><source>video_run_stopped</source><translation>Arrêté</translation></message>
  <message><source>window_title</source><translation>Enregistreur vidéo</translation></message>
  <message><source>write_fail</source><translation>L'écriture de la vidéo a échoué</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Ajouter</translation></message>
  <message><source>camera_list_item</source><translation>Caméra</translation></message>
  <message><source>camera_list_modify</source><translation>Modifier</translation></message>
  <message><source>camera_list_remove</source><translation>Supprimer</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nouvelle trajectoire</translation></message>
  <message><source>path_create</source><translation>Créer</translation></message>
  <message><source>path_create_tooltip</source><translation>Créer une trajectoire</translation></message>
  <message><source>path_delete_msg</source><translation>Voulez-vous supprimer la trajectoire</translation></message>
  <message><source>path_delete_title</source><translation>Supprimer la trajectoire</translation></message>
  <message><source>path_delete_tooltip</source><translation>Supprimer la trajectoire</translation></message>
  <message><source>path_edit_tooltip</source><translation>Choisir et modifier la trajectoire</translation></message>
  <message><source>path_export_tooltip</source><translation>Exporter la trajectoire dans un fichier</translation></message>
  <message><source>path_import</source><translation>Importer</translation></message>
  <message><source>path_import_tooltip</source><translation>Importer une trajectoire depuis un fichier</translation></message>
  <message><source>path_load</source><translation>Charger une trajectoire</translation></message>
  <message><source>path_loading</source><translation>Chargement de la trajectoire</translation></message>
  <message><source>path_name_tooltip</source><translation>Double-cliquez pour renommer</translation></message>
  <message><source>path_save</source><translation>Enregistrer la trajectoire</translation></message>
  <message><source>path_saving</source><translation>Enregistrement de la trajectoire</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Débit</translation></message>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>frame_rate</source><translation>Fréquence d'images</translation></message>
  <message><source>output_file</source><translation>Fichier de sortie</translation></message>
  <message><source>save_to</source><translation>Enregistrer la vidéo dans</translation></message>
  <message><source>watermark</source><translation>Filigrane</translation></message>
  <message><source>window_title</source><translation>Paramètres d'export vidéo</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Choisissez une image clé pour y amener la vue ; Modifier la remplace par la vue actuelle, Supprimer l'efface.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Les trajectoires sont enregistrées avec le projet et peuvent être exportées vers des fichiers de trajectoire de caméra ou importées depuis ceux-ci.</translation></message>
  <message><source>advanced_options_title</source><translation>Options avancées :</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Créez une trajectoire dans l'onglet Trajectoires, ou appuyez simplement sur Ajouter ici pour en commencer une.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Amenez la vue 3D au premier point de vue du vol et appuyez sur Ajouter.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Passez à chaque point de vue suivant et appuyez à nouveau sur Ajouter ; il faut au moins deux images clés.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Indiquez la durée du vol complet en secondes.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Appuyez sur Aperçu pour voir le vol en temps réel.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Appuyez sur Enregistrer, choisissez le fichier vidéo, la fréquence d'images et le débit, puis confirmez.</translation></message>
  <message><source>recording_instructions_title</source><translation>Instructions d'enregistrement :</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>flight_height</source><translation>Hauteur de vol :</translation></message>
  <message><source>mixed</source><translation>mixte</translation></message>
  <message><source>title</source><translation>Définir la hauteur de vol</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>mixed</source><translation>Mixte</translation></message>
  <message><source>title</source><translation>Modifier la précision de position</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Les paramètres de caméra optimisés s'écartent fortement des valeurs initiales. La focale a changé de plus de %1.</translation></message>
  <message><source>title</source><translation>Paramètres de caméra suroptimisés</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>La télémétrie et les points d'appui semblent incohérents. Vérifiez que toutes les données sont correctement importées.</translation></message>
  <message><source>title</source><translation>Données incohérentes</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Télémétrie</translation></message>
  <message><source>projection</source><translation>Projection</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>import</source><translation>Importer</translation></message>
  <message><source>reimport</source><translation>Réimporter</translation></message>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>manually_set_precision</source><translation>Définir la précision à la main</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Décalage GPS/INS – caméra</translation></message>
  <message><source>flight_height</source><translation>Hauteur de vol</translation></message>
  <message><source>header_image</source><translation>Image</translation></message>
  <message><source>header_lat</source><translation>Latitude</translation></message>
  <message><source>header_lon</source><translation>Longitude</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Altitude</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Hauteur au-dessus du sol</translation></message>
  <message><source>header_precision</source><translation>Précision %1</translation></message>
  <message><source>header_yaw</source><translation>Lacet</translation></message>
  <message><source>header_pitch</source><translation>Tangage</translation></message>
  <message><source>header_roll</source><translation>Roulis</translation></message>
  <message><source>header_speed</source><translation>Vitesse %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Temps de lecture du capteur</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Modifier le décalage de la caméra</translation></message>
  <message><source>forward</source><translation>Avant :</translation></message>
  <message><source>rightward</source><translation>Droite :</translation></message>
  <message><source>downward</source><translation>Bas :</translation></message>
  <message><source>yaw_relative</source><translation>Lacet relatif :</translation></message>
  <message><source>pitch_relative</source><translation>Tangage relatif :</translation></message>
  <message><source>roll_relative</source><translation>Roulis relatif :</translation></message>
  <message><source>mixed</source><translation>mixte</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Conversion de vidéo en images</translation></message>
  <message><source>input_file</source><translation>Fichier d'entrée</translation></message>
  <message><source>output_folder</source><translation>Dossier de sortie</translation></message>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>mode_selection</source><translation>Mode</translation></message>
  <message><source>smart</source><translation>Automatique</translation></message>
  <message><source>n_frame</source><translation>Une image sur N</translation></message>
  <message><source>fps</source><translation>Im./s</translation></message>
  <message><source>telemetry</source><translation>Télémétrie</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Une image sur N :</translation></message>
  <message><source>fps_spinbox</source><translation>Im./s :</translation></message>
  <message><source>total_expected_frames</source><translation>Nombre d'images attendu :</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Fermer</translation></message>
  <message><source>load_video</source><translation>Charger une vidéo</translation></message>
  <message><source>video_invalid</source><translation>Vidéo non valide</translation></message>
  <message><source>video_invalid_meassage</source><translation>Impossible de charger la vidéo. Elle est peut-être endommagée</translation></message>
  <message><source>select_dir</source><translation>Choisir le dossier de sortie</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>generate_report</source><translation>Générer le rapport :</translation></message>
  <message><source>match</source><translation>Apparier</translation></message>
  <message><source>matching_mode</source><translation>Mode :</translation></message>
  <message><source>mode_fast</source><translation>Rapide</translation></message>
  <message><source>mode_normal</source><translation>Normal</translation></message>
  <message><source>mode_precise</source><translation>Précis</translation></message>
  <message><source>reference_cloud</source><translation>Nuage de référence :</translation></message>
  <message><source>register_error</source><translation>Certains nuages de points n'ont pas pu être recalés. Recalez-les d'abord manuellement, puis relancez le recalage automatique.</translation></message>
  <message><source>report_path</source><translation>Chemin du rapport :</translation></message>
  <message><source>select_dir</source><translation>Choisir le dossier</translation></message>
  <message><source>source_clouds</source><translation>Nuages sources :</translation></message>
  <message><source>title</source><translation>Recalage automatique multivue</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>error</source><translation>Erreur</translation></message>
  <message><source>export_points</source><translation>Exporter les points</translation></message>
  <message><source>title</source><translation>Calculer la transformation</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Parcourir</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>error</source><translation>Erreur</translation></message>
  <message><source>fixed_scale</source><translation>Fixer l'échelle :</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fixer l'axe Z :</translation></message>
  <message><source>generate_report</source><translation>Générer le rapport :</translation></message>
  <message><source>meshes</source><translation>Maillages :</translation></message>
  <message><source>none</source><translation>Aucun</translation></message>
  <message><source>point_clouds</source><translation>Nuage de points :</translation></message>
  <message><source>register</source><translation>Recaler</translation></message>
  <message><source>report_path</source><translation>Chemin du rapport :</translation></message>
  <message><source>select_dir</source><translation>Choisir le dossier</translation></message>
  <message><source>source_data</source><translation>Choisir l'objet :</translation></message>
  <message><source>title</source><translation>Recalage manuel par paire</translation></message>
  <message><source>too_few_pairs</source><translation>Le recalage demande au moins %1 points de même nom des deux côtés ; il y en a %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Erreur 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Les points des calques sélectionnés serviront au calcul de la transformation.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Sélection des calques CAO</translation></message>
  <message><source>dummy_text</source><translation>Factice</translation></message>
  <message><source>export_points</source><translation>Exporter les points</translation></message>
  <message><source>from_points</source><translation>Points de départ</translation></message>
  <message><source>import_points_cad</source><translation>Importer des points depuis le dessin CAO</translation></message>
  <message><source>import_points_file</source><translation>Importer des points depuis un fichier</translation></message>
  <message><source>select</source><translation>Sélectionner</translation></message>
  <message><source>to_points</source><translation>Points d'arrivée</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Tous les fichiers choisis doivent être du même format. Chargez séparément les fichiers de formats différents.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Plusieurs formats</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Appliquer la transformation au projet</translation></message>
  <message><source>apply_to_project_description</source><translation>positions de caméra, nuage de points épars, données CAO, nuages de points et maillages 3D complets</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>La référence « %1 » reste en place.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Les modèles de surface, orthophotos, courbes de niveau, volumes, profils et radiographies restent en place.</translation></message>
  <message><source>calculate_parameters</source><translation>Calculer les paramètres</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>center_of_transformation</source><translation>Centre de la transformation :</translation></message>
  <message><source>confirm</source><translation>Confirmer</translation></message>
  <message><source>factor</source><translation>Facteur :</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa :</translation></message>
  <message><source>object_name</source><translation>Nom de l'objet</translation></message>
  <message><source>offset</source><translation>Translation</translation></message>
  <message><source>omega_rotation</source><translation>Oméga :</translation></message>
  <message><source>phi_rotation</source><translation>Phi :</translation></message>
  <message><source>rotation</source><translation>Rotation</translation></message>
  <message><source>scale</source><translation>Échelle</translation></message>
  <message><source>transform_project</source><translation>Projet</translation></message>
  <message><source>transform_title</source><translation>Transformer l'objet</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 nuages ont été recalés :</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 correspondances trouvées.</translation></message>
  <message><source>Automatic registration report</source><translation>Rapport de recalage automatique</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Le nuage %1 est pré-recalé sur le nuage %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Erreur moyenne de recalage %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Composantes de l'erreur moyenne de recalage des cibles %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID du point, erreur 3D, erreur X, erreur Y, erreur Z</translation></message>
  <message><source>Point list registration report</source><translation>Rapport de recalage par liste de points</translation></message>
  <message><source>Project: %1</source><translation>Projet : %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Séquence de recalage sous forme lisible :</translation></message>
  <message><source>Transformation matrices:</source><translation>Matrices de transformation :</translation></message>
  <message><source>report_error</source><translation>Rapport de recalage</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Ces lignes du fichier n'ont pas servi :</translation></message>
  <message><source>line_field_count</source><translation>ligne %1 : pas cinq champs séparés par « ; » (nom ; photo ; x ; y ; actif) : %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>ligne %1 : aucun point d'appui ne s'appelle %2</translation></message>
  <message><source>line_unknown_image</source><translation>ligne %1 : aucune photographie du projet ne s'appelle %2, avec ou sans son extension (ou plusieurs, à la casse près)</translation></message>
  <message><source>line_bad_number</source><translation>ligne %1 : une coordonnée en pixels n'est pas un nombre</translation></message>
  <message><source>more_lines</source><translation>et %1 de plus</translation></message>
  <message><source>line_close_to_other_mark</source><translation>ligne %1 : %2 est à %3 px de %4 (ligne %5) dans %6 ; l'un des deux est peut-être sur la cible de l'autre</translation></message>
  <message><source>line_repeated</source><translation>ligne %1 : %2 est pointé à nouveau dans %3, à la place de la ligne %4</translation></message>
  <message><source>doubtful_lines</source><translation>Ces lignes ont été utilisées ; vérifiez-les :</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Reconstruction de surface</translation></message>
  <message><source>calculate</source><translation>Calculer</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>scene_min</source><translation>Minimum de la scène :</translation></message>
  <message><source>scene_max</source><translation>Maximum de la scène :</translation></message>
  <message><source>scene_range_note</source><translation>Remarque : l'étendue de la scène peut être fixée en définissant une boîte englobante.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>filtered_spawning</source><translation>Cartes de profondeur filtrées (création) :</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Utiliser les cartes de profondeur filtrées plutôt que brutes pour créer les voxels.</translation></message>
  <message><source>filtered_voting</source><translation>Cartes de profondeur filtrées (vote) :</translation></message>
  <message><source>filtered_voting_tip</source><translation>Utiliser les cartes de profondeur filtrées plutôt que brutes pour les votes sur les données des voxels.</translation></message>
  <message><source>iterations</source><translation>Itérations :</translation></message>
  <message><source>iterations_tip</source><translation>Nombre d'itérations de l'optimisation. Plus d'itérations améliorent la précision mais allongent le calcul.</translation></message>
  <message><source>regularization</source><translation>Régularisation :</translation></message>
  <message><source>regularization_tip</source><translation>Paramètre de régularisation qui équilibre fidélité aux données et lissage. Des valeurs plus élevées suivent de plus près les données d'entrée, des valeurs plus faibles donnent des surfaces plus lisses.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaxation TV :</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Paramètre de relaxation : grandeur numérique qui détermine le couplage entre les équations ; elle doit rester faible.</translation></message>
  <message><source>tgv_theta</source><translation>Thêta TGV :</translation></message>
  <message><source>tgv_theta_tip</source><translation>Paramètre thêta de la TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alpha 1 TGV :</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Paramètre alpha 1 de la TGV (poids de la TGV du premier ordre).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alpha 0 TGV :</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Paramètre alpha 0 de la TGV (poids de la TGV du second ordre).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolérance TGV :</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolérance : plus petite variation de la fonctionnelle d'énergie pour laquelle l'optimisation continue. Des valeurs plus faibles demandent plus d'itérations mais peuvent converger vers une meilleure solution.</translation></message>
  <message><source>level_offset</source><translation>Décalage de niveau :</translation></message>
  <message><source>level_offset_tip</source><translation>Décalage du niveau : positif pour des voxels plus grands, négatif pour des plus petits. 0 est le niveau donné par les cartes de profondeur.</translation></message>
  <message><source>empty_space_weight</source><translation>Poids de l'espace vide :</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Facteur de pondération qui réduit l'influence des profondeurs erronées situées derrière la vraie surface.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Voxels max. en mémoire :</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Nombre maximal de voxels (en millions) pouvant être gardés en mémoire. Au-delà, l'algorithme utilise le disque. 0 signifie un choix selon la mémoire disponible.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Échantillons min. par voxel :</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Supprime les voxels qui contiennent moins d'échantillons que ce nombre. Certains voxels peuvent naître de données bruitées ; augmenter cette valeur les réduit et accélère le calcul.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Votes min. par voxel :</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Supprime les votes des voxels qui n'en ont pas au moins ce nombre. 1 garde toujours tous les votes.</translation></message>
  <message><source>balancing_mode</source><translation>Mode d'équilibrage :</translation></message>
  <message><source>balancing_mode_tip</source><translation>Définit comment l'octree est équilibré. L'équilibrage impose que les niveaux de voxels voisins diffèrent au plus de 1. Ce mode définit quels voxels sont considérés comme « voisins ».</translation></message>
  <message><source>use_gpu</source><translation>Utiliser le GPU :</translation></message>
  <message><source>use_gpu_tip</source><translation>Calculer sur la carte graphique. Nécessite une carte graphique compatible CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Méthode d'extraction du maillage :</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Contournage dual : moins de triangles, bords des parties nets, mais interpolés&#10;Contournage primal : moins de triangles&#10;Marching tetrahedra : beaucoup de triangles</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Nombre de niveaux CTF plus grossiers :</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Nombre de niveaux plus grossiers que celui des nœuds supérieurs de l'arbre à calculer lors du passage du grossier au fin (CTF). -1 les calcule tous, 0 seulement le niveau final.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Facteur de largeur près de la surface :</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Cette valeur × rayon d'un pixel de la carte de profondeur = intervalle près de la surface : longueur, dans l'espace 3D, de l'intervalle de vote devant la surface (valeurs de +1 à 0) pour chaque pixel de carte de profondeur.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Facteur de largeur d'occultation :</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Cette valeur × intervalle près de la surface = longueur, dans l'espace 3D, de l'intervalle de vote derrière la surface (votes de 0 à -1, puis votes -1) pour chaque pixel de carte de profondeur.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxels sans vote pleins :</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Ajouter ou non, après l'intégration, un vote d'espace plein aux voxels qui n'ont aucun vote des cartes de profondeur.</translation></message>
  <message><source>use_tgv</source><translation>Utiliser la TGV :</translation></message>
  <message><source>use_tgv_tip</source><translation>Utiliser l'optimisation TGV plutôt que TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Utiliser les mipmaps :</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Créer des mipmaps des cartes de profondeur et y échantillonner.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Facteur de simplification du maillage :</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Facteur de réduction du nombre de triangles du maillage. 1 donne le maillage d'origine non simplifié. Le maillage non simplifié reste toujours sur le disque.</translation></message>
  <message><source>cleanup_mesh</source><translation>Nettoyer le maillage :</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Nettoyer le maillage automatiquement (sinon, il peut être nettoyé par un clic droit).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Échantillonnage au plus proche voisin (CPU) :</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Échantillonnage au plus proche voisin ; ne fonctionne que sur le CPU et SANS MIPMAPS.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Pondération par noyau (CPU) :</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Pondérer le nombre de votes par la taille du voxel projeté sur la carte de profondeur (CPU uniquement).</translation></message>
  <message><source>colorize_mesh</source><translation>Colorer le maillage :</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Colorer les triangles (cela ne calcule PAS la texture).</translation></message>
  <message><source>balancing_face</source><translation>Face</translation></message>
  <message><source>balancing_edge</source><translation>Arête</translation></message>
  <message><source>balancing_corner</source><translation>Coin</translation></message>
  <message><source>primal_contouring</source><translation>Contournage primal</translation></message>
  <message><source>dual_contouring</source><translation>Contournage dual</translation></message>
  <message><source>marching_tetrahedra</source><translation>Marching tetrahedra</translation></message>
  <message><source>millions_suffix</source><translation> M</translation></message>
</context>
</TS>
