<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Axes</translation></message>
  <message><source>camera</source><translation>Caméra</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Focale compensée</translation></message>
  <message><source>camera_focal_nominal</source><translation>Focale nominale</translation></message>
  <message><source>camera_images</source><translation>Images</translation></message>
  <message><source>camera_positions</source><translation>Positions des caméras</translation></message>
  <message><source>camera_size</source><translation>Taille d'image</translation></message>
  <message><source>cameras</source><translation>Caméras</translation></message>
  <message><source>cell_size</source><translation>Taille de cellule</translation></message>
  <message><source>crs</source><translation>Système de coordonnées</translation></message>
  <message><source>crs_local</source><translation>Coordonnées locales</translation></message>
  <message><source>date</source><translation>Date</translation></message>
  <message><source>density</source><translation>Densité de points</translation></message>
  <message><source>dsm</source><translation>Modèle numérique de surface</translation></message>
  <message><source>extent</source><translation>Emprise</translation></message>
  <message><source>gcp_error_3d</source><translation>Erreur 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Erreur %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Erreur %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Erreur %1</translation></message>
  <message><source>gcp_kind</source><translation>Nature</translation></message>
  <message><source>gcp_name</source><translation>Point</translation></message>
  <message><source>grid_size</source><translation>Taille de grille</translation></message>
  <message><source>ground_control_point</source><translation>Point d'appui</translation></message>
  <message><source>ground_control_points</source><translation>Points d'appui</translation></message>
  <message><source>heatmap_caption</source><translation>Épaisseur de remblai et de déblai</translation></message>
  <message><source>height_range</source><translation>Hauteurs</translation></message>
  <message><source>image</source><translation>Image</translation></message>
  <message><source>images</source><translation>Images</translation></message>
  <message><source>images_enabled</source><translation>Images activées</translation></message>
  <message><source>images_oriented</source><translation>Images orientées</translation></message>
  <message><source>images_total</source><translation>Images</translation></message>
  <message><source>images_with_position</source><translation>Images avec position</translation></message>
  <message><source>legend_cut</source><translation>Déblai</translation></message>
  <message><source>legend_fill</source><translation>Remblai</translation></message>
  <message><source>measurements_file_suffix</source><translation>mesures</translation></message>
  <message><source>measurements_report</source><translation>Rapport de mesures</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>name</source><translation>Nom</translation></message>
  <message><source>no_dsm</source><translation>Aucun modèle numérique de surface n'a été choisi.</translation></message>
  <message><source>no_ground_control_points</source><translation>Le projet n'a pas de points d'appui.</translation></message>
  <message><source>no_images</source><translation>Le projet ne contient aucune image.</translation></message>
  <message><source>no_measurements</source><translation>Le rapport ne contient ni volume ni profil.</translation></message>
  <message><source>no_orthophoto</source><translation>Aucune orthophoto n'a été choisie.</translation></message>
  <message><source>no_point_cloud</source><translation>Aucun nuage de points n'a été choisi.</translation></message>
  <message><source>not_oriented</source><translation>Les images ne sont pas orientées.</translation></message>
  <message><source>not_triangulated</source><translation>Non triangulé</translation></message>
  <message><source>orientation</source><translation>Orientation</translation></message>
  <message><source>orthophoto</source><translation>Orthophoto</translation></message>
  <message><source>overlap</source><translation>Recouvrement des images</translation></message>
  <message><source>overlap_caption</source><translation>Nombre de caméras voyant chaque endroit</translation></message>
  <message><source>overview</source><translation>Vue d'ensemble</translation></message>
  <message><source>overview_caption</source><translation>Caméras orientées et points levés</translation></message>
  <message><source>pixel_size</source><translation>Taille de pixel</translation></message>
  <message><source>pixels</source><translation>Pixels</translation></message>
  <message><source>plan_caption</source><translation>Volumes et profils en plan</translation></message>
  <message><source>point_cloud</source><translation>Nuage de points</translation></message>
  <message><source>points</source><translation>Points</translation></message>
  <message><source>profile_caption</source><translation>Exagération verticale %1×</translation></message>
  <message><source>profile_kind</source><translation>Nature</translation></message>
  <message><source>profile_length</source><translation>Longueur</translation></message>
  <message><source>profile_longitudinal</source><translation>En long</translation></message>
  <message><source>profile_points</source><translation>Points échantillonnés</translation></message>
  <message><source>profile_transverse</source><translation>En travers</translation></message>
  <message><source>profile_without_points</source><translation>Le profil n'a aucun point échantillonné.</translation></message>
  <message><source>profiles</source><translation>Profils</translation></message>
  <message><source>project_report</source><translation>Rapport de projet</translation></message>
  <message><source>report_file_suffix</source><translation>rapport</translation></message>
  <message><source>reprojection_error_mean</source><translation>Erreur de reprojection moyenne</translation></message>
  <message><source>reprojection_error_rms</source><translation>EMQ de reprojection</translation></message>
  <message><source>telemetry_deviation</source><translation>Écart à la télémétrie</translation></message>
  <message><source>telemetry_deviation_height</source><translation>EMQ de l'écart à la télémétrie en altitude</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>EMQ de l'écart à la télémétrie en planimétrie</translation></message>
  <message><source>tie_points</source><translation>Points de liaison</translation></message>
  <message><source>triangles</source><translation>Triangles</translation></message>
  <message><source>validation_point</source><translation>Point de contrôle</translation></message>
  <message><source>volume_area_2d</source><translation>Surface 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Surface 3D</translation></message>
  <message><source>volume_cut</source><translation>Déblai</translation></message>
  <message><source>volume_fill</source><translation>Remblai</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>volume_sum</source><translation>Somme</translation></message>
  <message><source>volume_total</source><translation>Total</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
  <message><source>gcp_error_sign</source><translation>Chaque erreur est la position levée du point moins la position que mesurent les photos.</translation></message>
  <message><source>gcp_marks</source><translation>Marques des points sur les photos, les pires d'abord</translation></message>
  <message><source>mark_residual</source><translation>De la marque au point compensé</translation></message>
  <message><source>drawn_accuracy</source><translation>Précision tirée de l'ajustement pour les points dont la liste n'en donne aucune : %1</translation></message>
  <message><source>rms_plan</source><translation>EMQ en planimétrie</translation></message>
  <message><source>rms_height</source><translation>EMQ en altimétrie</translation></message>
  <message><source>rms_total</source><translation>EMQ au total</translation></message>
  <message><source>rms_gcps</source><translation>Points d'appui (%1)</translation></message>
  <message><source>rms_validation</source><translation>Points de contrôle (%1)</translation></message>
  <message><source>marked_once</source><translation>Marqué seulement sur %1 : un point a besoin de marques sur deux photos pour être utilisé</translation></message>
</context>
</TS>
