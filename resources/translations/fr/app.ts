<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Système de coordonnées</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Une erreur est survenue</translation></message>
  <message><source>starting_app</source><translation>Démarrage de Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>La base des systèmes de coordonnées fournie avec le programme est illisible : réinstallez le programme</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 se trouve à %2 km des autres données du projet, peut-être dans un autre système de coordonnées. « %3 » montre la partie qui compte le plus d'objets ; « %4 » dans le menu de l'objet montre %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 se trouve à %2 km des autres données du projet, peut-être dans un autre système de coordonnées. La vue des orthophotos montre la partie qui compte le plus d'orthophotos ; masquez les autres pour voir %1.</translation></message>
  <message><source>report_written</source><translation>Rapport écrit dans %1</translation></message>
  <message><source>generate_report_tip</source><translation>Générer un rapport PDF du projet en cours.</translation></message>
  <message><source>load_external_images_tip</source><translation>Charger des images externes, comme des images sphériques à 360 degrés</translation></message>
  <message><source>show_images</source><translation>Photo</translation></message>
  <message><source>show_maps</source><translation>Carte</translation></message>
  <message><source>show_telemetry</source><translation>Télémétrie</translation></message>
  <message><source>show_sparse_cloud</source><translation>Caméras orientées et nuage épars</translation></message>
  <message><source>telemetry_select</source><translation>Sélectionner les images</translation></message>
  <message><source>telemetry_deselect</source><translation>Désélectionner les images</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Afficher les noms des images</translation></message>
  <message><source>sparse_cloud_select</source><translation>Sélectionner les caméras</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Désélectionner les caméras</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Convertir en nuage de points</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Afficher les noms des caméras</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Géoréférencer par la télémétrie</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Les photographies orientées n'ont pas de positions de télémétrie : la scène reste en coordonnées locales. Importez leurs positions avec Images &gt; Télémétrie, ou géoréférencez avec des points d'appui.</translation></message>
  <message><source>georeferencing_menu</source><translation>Géoréférencement</translation></message>
  <message><source>import_gcps</source><translation>Importer les points d'appui</translation></message>
  <message><source>orientate_with_gcp</source><translation>Géoréférencer par les points d'appui</translation></message>
  <message><source>about</source><translation>À propos</translation></message>
  <message><source>about_app</source><translation>À propos de %1</translation></message>
  <message><source>about_version</source><translation>Version</translation></message>
  <message><source>automatic_registration</source><translation>Recalage automatique...</translation></message>
  <message><source>axes</source><translation>Axes</translation></message>
  <message><source>cad_tab</source><translation>CAO</translation></message>
  <message><source>calculate_profile</source><translation>Calculer un profil...</translation></message>
  <message><source>calculate_xray</source><translation>Calculer la vue radiographique</translation></message>
  <message><source>command_line_not_opened</source><translation>Non ouvert : %1. Seul un projet Tollvik (*.qvx) est ouvert depuis la ligne de commande. Pour ajouter un nuage de points ou un autre fichier à un projet, faites-le glisser sur la fenêtre ou importez-le depuis les menus.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Calculer les vues radiographiques de dessus, de face et de droite d'un nuage de points</translation></message>
  <message><source>check_for_updates</source><translation>Rechercher des mises à jour...</translation></message>
  <message><source>checking_for_update</source><translation>Recherche de mises à jour ...</translation></message>
  <message><source>classify</source><translation>Classification...</translation></message>
  <message><source>cloud_xray</source><translation>Vue radiographique...</translation></message>
  <message><source>contour_lines_tab</source><translation>Courbes de niveau</translation></message>
  <message><source>create_new_project_tip</source><translation>Créer un nouveau projet</translation></message>
  <message><source>exit</source><translation>Quitter</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>export_cameras</source><translation>Exporter les paramètres de caméra</translation></message>
  <message><source>export_cameras_failed</source><translation>Les paramètres de caméra n'ont pas pu être écrits dans %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 n'est ni un tableau (.csv, .dsv) ni un fichier de scène (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Exporter le système de coordonnées en WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Exporter les images corrigées de la distorsion</translation></message>
  <message><source>exporting_cameras</source><translation>Export des paramètres de caméra</translation></message>
  <message><source>exporting_geom</source><translation>Export des données géométriques</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Export des images corrigées</translation></message>
  <message><source>files_not_loaded</source><translation>Fichiers non chargés, laissés de côté : %1 sur %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Générer le rapport de mesures ...</translation></message>
  <message><source>generate_points</source><translation>Générer des points CAO...</translation></message>
  <message><source>generate_report</source><translation>Générer le rapport ...</translation></message>
  <message><source>generating_general_report</source><translation>Génération du rapport</translation></message>
  <message><source>generating_measurements_report</source><translation>Génération du rapport de mesures</translation></message>
  <message><source>help</source><translation>Aide</translation></message>
  <message><source>import</source><translation>Importer</translation></message>
  <message><source>importing_geom</source><translation>Import des données géométriques</translation></message>
  <message><source>load_ardentis_project</source><translation>Charger un projet Tollvik</translation></message>
  <message><source>load_dof</source><translation>Charger une orthophoto</translation></message>
  <message><source>load_external_images</source><translation>Charger des images externes</translation></message>
  <message><source>load_geometry_data</source><translation>Charger un dessin CAO</translation></message>
  <message><source>load_mesh</source><translation>Charger un maillage</translation></message>
  <message><source>load_point_cloud</source><translation>Charger un nuage de points</translation></message>
  <message><source>load_volume</source><translation>Charger un volume</translation></message>
  <message><source>loading_ardentis_project</source><translation>Chargement du projet Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Chargement des fichiers d'orthophoto</translation></message>
  <message><source>loading_image_metadata</source><translation>Chargement des métadonnées des images</translation></message>
  <message><source>loading_images</source><translation>Chargement des images</translation></message>
  <message><source>loading_meshes</source><translation>Chargement des maillages</translation></message>
  <message><source>loading_point_clouds</source><translation>Chargement des nuages de points</translation></message>
  <message><source>loading_volume</source><translation>Chargement du volume</translation></message>
  <message><source>manual_registration</source><translation>Recalage manuel...</translation></message>
  <message><source>merge_point_clouds</source><translation>Fusionner les nuages de points affichés</translation></message>
  <message><source>meshes_tab</source><translation>Maillages</translation></message>
  <message><source>missing_images_select_folder</source><translation>Choisir un dossier</translation></message>
  <message><source>new_project</source><translation>Nouveau projet</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 ou supérieur est requis. Mettez à jour les pilotes de la carte graphique et redémarrez l'application.</translation></message>
  <message><source>no_version_update_message</source><translation>Félicitations. Vous avez la dernière version.</translation></message>
  <message><source>no_version_update_title</source><translation>Mise à jour de version</translation></message>
  <message><source>online_tutorials</source><translation>Tutoriels en ligne</translation></message>
  <message><source>open</source><translation>Ouvrir</translation></message>
  <message><source>open_existing_file_tip</source><translation>Ouvrir un fichier existant</translation></message>
  <message><source>options</source><translation>Options</translation></message>
  <message><source>orthophotos_tab</source><translation>Orthophotos</translation></message>
  <message><source>point_clouds_menu</source><translation>Nuages de points</translation></message>
  <message><source>point_clouds_tab</source><translation>Nuages de points</translation></message>
  <message><source>processing</source><translation>Traitement</translation></message>
  <message><source>profiles_tab</source><translation>Profils</translation></message>
  <message><source>project</source><translation>Projet</translation></message>
  <message><source>project_crs</source><translation>Système de coordonnées...</translation></message>
  <message><source>ready</source><translation>Prêt</translation></message>
  <message><source>recent_projects</source><translation>Projets récents</translation></message>
  <message><source>reduce_point_cloud</source><translation>Réduire le nuage de points...</translation></message>
  <message><source>save</source><translation>Enregistrer</translation></message>
  <message><source>save_as</source><translation>Enregistrer sous...</translation></message>
  <message><source>save_changes</source><translation>Voulez-vous enregistrer les modifications apportées à %1 ?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 a été remplacé par un autre programme ou une autre fenêtre depuis que cette fenêtre l'a ouvert ou enregistré, peut-être avec un travail que cette fenêtre ne contient pas. Le remplacer par le projet de cette fenêtre ? Non enregistre le projet de cette fenêtre sous un autre nom et garde les deux.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Ces fichiers ont été créés avant que le projet ait un dossier et se trouvent dans le dossier temporaire du programme, supprimé à sa fermeture : %1. Les conserver dans un dossier de votre choix ?</translation></message>
  <message><source>keep_results_folder</source><translation>Conserver les fichiers dans</translation></message>
  <message><source>results_not_kept</source><translation>Ces fichiers n'ont pas pu être déplacés dans %1 et se trouvent toujours dans le dossier temporaire du programme : %2</translation></message>
  <message><source>newer_autosave</source><translation>La sauvegarde automatique %1 (écrite le %2) est plus récente que le projet %3 (enregistré le %4) : elle peut contenir du travail non enregistré. Ouvrir la sauvegarde automatique à la place ? Aucun des deux fichiers n'est modifié avant que vous enregistriez.</translation></message>
  <message><source>save_dof_as</source><translation>Enregistrer l'orthophoto sous...</translation></message>
  <message><source>save_geom_as</source><translation>Enregistrer le dessin CAO sous...</translation></message>
  <message><source>save_mesh_as</source><translation>Enregistrer le maillage sous...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Enregistrer le nuage de points sous...</translation></message>
  <message><source>save_project_as</source><translation>Enregistrer le projet Tollvik sous...</translation></message>
  <message><source>save_project_as_tip</source><translation>Enregistrer le projet sous...</translation></message>
  <message><source>save_project_tip</source><translation>Enregistrer le projet</translation></message>
  <message><source>save_several_dofs</source><translation>Impossible d'enregistrer plusieurs orthophotos. N'affichez que celle à enregistrer.</translation></message>
  <message><source>save_several_meshes</source><translation>Impossible d’enregistrer plusieurs maillages. Mettez en surbrillance celui à enregistrer dans l’onglet des maillages, ou affichez-le seul.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Impossible d'enregistrer plusieurs nuages de points. N'affichez que celui à enregistrer.</translation></message>
  <message><source>save_several_volumes</source><translation>Impossible d'enregistrer plusieurs volumes. N'affichez que celui à enregistrer.</translation></message>
  <message><source>save_volume_as</source><translation>Enregistrer le volume sous...</translation></message>
  <message><source>saving_dof</source><translation>Enregistrement de l'orthophoto</translation></message>
  <message><source>saving_mesh</source><translation>Enregistrement du maillage</translation></message>
  <message><source>saving_point_cloud</source><translation>Enregistrement du nuage de points</translation></message>
  <message><source>saving_project</source><translation>Enregistrement du projet</translation></message>
  <message><source>saving_volume</source><translation>Enregistrement du volume</translation></message>
  <message><source>select_by_color</source><translation>Sélectionner les points par couleur...</translation></message>
  <message><source>settings</source><translation>Paramètres de l'application</translation></message>
  <message><source>triangulate_mesh</source><translation>Trianguler un maillage à partir des données CAO</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Les points des calques sélectionnés serviront de sommets à la triangulation.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulation du maillage</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Les images corrigées écraseraient les photos. Choisissez un autre dossier ou un préfixe.</translation></message>
  <message><source>uom</source><translation>Unité</translation></message>
  <message><source>upload_to_cloud</source><translation>Envoyer vers le cloud ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Envoi vers le cloud</translation></message>
  <message><source>user_manual</source><translation>Manuel d'utilisation</translation></message>
  <message><source>volumes_tab</source><translation>Volumes</translation></message>
  <message><source>xrays_tab</source><translation>Vues radiographiques</translation></message>
  <message><source>batch_process_orientation</source><translation>Orientation en cours</translation></message>
  <message><source>batch_processing</source><translation>Traitement par lots</translation></message>
  <message><source>batch_processing_tip</source><translation>Lancer un traitement par lots en plusieurs étapes</translation></message>
  <message><source>calculate_new_dof</source><translation>Calculer (vue de dessus)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Calculer (plan personnalisé)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Calculer un maillage en grille régulière (MNS)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Calculer des maillages en grille régulière à partir des nuages de points sélectionnés.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Calculer un maillage 3D complet</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Calculer des maillages 3D complets à partir des nuages de points sélectionnés.</translation></message>
  <message><source>calculating_dof</source><translation>Calcul de l'orthophoto</translation></message>
  <message><source>calculating_dsm</source><translation>Calcul du maillage en grille régulière</translation></message>
  <message><source>calculating_mesh</source><translation>Calcul du maillage 3D complet</translation></message>
  <message><source>dof</source><translation>Orthophoto</translation></message>
  <message><source>images</source><translation>Images</translation></message>
  <message><source>load_gcp_observations</source><translation>Charger les observations des points d'appui</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Aucune observation de point d'appui n'a pu être lue dans %1. Les observations restent inchangées.</translation></message>
  <message><source>telemetry</source><translation>Télémétrie</translation></message>
  <message><source>extract_images_from_video</source><translation>Extraire des images d'une vidéo</translation></message>
  <message><source>extracting_images</source><translation>Extraction des images de la vidéo</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Extraire des images d'une vidéo</translation></message>
  <message><source>reload_images_text</source><translation>Voulez-vous charger les images extraites ? Elles remplaceront les images actuelles.</translation></message>
  <message><source>load_gcps</source><translation>Charger les points d'appui</translation></message>
  <message><source>load_images</source><translation>Charger des images</translation></message>
  <message><source>load_images_tip</source><translation>Charger les photos à partir desquelles le nuage de points est calculé</translation></message>
  <message><source>mesh</source><translation>Maillage</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Aucune photo activée et orientée ne voit le modèle de surface</translation></message>
  <message><source>open_camera_parameters</source><translation>Paramètres de caméra</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Ouvrir la liste des paramètres de caméra</translation></message>
  <message><source>result_copy_failed</source><translation>« %1 » a été ajouté au projet, mais sa copie dans le dossier des résultats n'a pas pu être écrite</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Le maillage n'a pas de texture</translation></message>
  <message><source>orthoplane_box_missing</source><translation>L&apos;orthophoto n&apos;a pas été calculée : la boîte de son plan n&apos;est plus dans la vue 3D. Choisissez à nouveau « Calculer (plan personnalisé) ».</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Le fichier n'existe pas</translation></message>
  <message><source>new_project</source><translation>Nouveau projet</translation></message>
  <message><source>new_project_description</source><translation>Commencer un nouveau projet en chargeant des images</translation></message>
  <message><source>open_file_location</source><translation>Ouvrir l'emplacement du fichier</translation></message>
  <message><source>open_project</source><translation>Ouvrir un projet</translation></message>
  <message><source>open_project_description</source><translation>Recherchez un projet existant ou choisissez-le dans la liste ci-dessous</translation></message>
  <message><source>recent_projects</source><translation>Projets récents</translation></message>
  <message><source>remove_from_list</source><translation>Retirer de la liste</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Cercle</translation></message>
  <message><source>error</source><translation>Erreur</translation></message>
  <message><source>gcp</source><translation>Point d'appui</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projection</numerusform><numerusform>%n projections</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Point d'appui</translation></message>
  <message><source>other</source><translation>Manuel</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Damier</translation></message>
  <message><source>type</source><translation>Type de cible</translation></message>
  <message><source>validation_text</source><translation>Point de contrôle</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>error_tip</source><translation>Pour un point : sa position levée moins la position que mesurent les photos. Pour une marque : sa distance à l'endroit où sa photo montre le point levé, en pixels. Le résumé du géoréférencement mesure une marque jusqu'au point compensé.</translation></message>
  <message><source>mark_error_tip</source><translation>La distance de cette marque à l'endroit où sa photo montre le point levé, en pixels</translation></message>
  <message><source>needs_second_photograph</source><translation>Il faut une deuxième photo</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marqué seulement sur %1 : un point a besoin de marques sur deux photos pour être utilisé</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Erreur</translation></message>
  <message><source>error_3d</source><translation>Erreur 3D</translation></message>
  <message><source>error_angle</source><translation>Erreur angulaire</translation></message>
  <message><source>error_tooltip</source><translation>EMQ : %1</translation></message>
  <message><source>image_name</source><translation>Nom de l'image</translation></message>
  <message><source>motion</source><translation>Mouvement</translation></message>
  <message><source>projections</source><translation>Projections</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Reconstruction dense en cours</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Placé par le GPS de %1 photos ; écart en planimétrie RMS %2 (maximum %3), en altimétrie RMS %4 (maximum %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Aérotriangulation</translation></message>
  <message><source>cancel</source><translation>Annuler</translation></message>
  <message><source>continue</source><translation>Continuer</translation></message>
  <message><source>dense_reconstruction</source><translation>Reconstruction dense</translation></message>
  <message><source>disable_selected</source><translation>Désactiver la sélection</translation></message>
  <message><source>enable_selected</source><translation>Activer la sélection</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln image</numerusform><numerusform>%Ln images</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importer la télémétrie</translation></message>
  <message><source>list_of_gcps</source><translation>Liste des cibles d'appui :</translation></message>
  <message><source>list_of_images</source><translation>Liste des images :</translation></message>
  <message><source>load_images</source><translation>Charger des images</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>open_camera_parameters</source><translation>Paramètres de caméra</translation></message>
  <message><source>orientate</source><translation>Orienter</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orienter avec les points d'appui</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orienter avec la télémétrie</translation></message>
  <message><source>rebundle_warning_text</source><translation>Voulez-vous vraiment relancer l'aérotriangulation ? Cela peut prendre un certain temps.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Relancer l'aérotriangulation</translation></message>
  <message><source>reconstruction</source><translation>Reconstruction</translation></message>
  <message><source>registered</source><translation>Recalées :</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Erreur de reprojection :</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>EMQ : %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Réinitialiser l'orientation</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Aérotriangulation</translation></message>
  <message><source>running_reconstruction</source><translation>Reconstruction</translation></message>
  <message><source>selected</source><translation>Sélectionnées :</translation></message>
  <message><source>total</source><translation>Total :</translation></message>
  <message><source>poor_placement_title</source><translation>Scène mal placée</translation></message>
  <message><source>poor_placement_residuals</source><translation>Le GPS des photographies place mal la scène : il s'en écarte de %1 en planimétrie et de %2 en altimétrie (EMQ).</translation></message>
  <message><source>poor_placement_tilt</source><translation>Le plan des caméras est incliné de %1 degrés.</translation></message>
  <message><source>poor_placement_advice</source><translation>Les distances, hauteurs et volumes qui y sont mesurés peuvent être faux. Levez avec des points d'appui.</translation></message>
</context>
</TS>
