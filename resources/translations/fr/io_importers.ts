<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>La zone des données n'a pas pu être déterminée, car elles n'ont pas de coordonnées valides dans le système de coordonnées d'entrée.</translation></message>
  <message><source>invalid_operation</source><translation>Aucune transformation de coordonnées valide n'est choisie.</translation></message>
  <message><source>invalid_target_crs</source><translation>Le système de coordonnées du projet n'est pas valide.</translation></message>
  <message><source>missing_grid_file</source><translation>Un fichier de grille ou de géoïde nécessaire à la transformation de coordonnées est manquant.</translation></message>
  <message><source>missing_source_crs</source><translation>Aucun système de coordonnées d'entrée n'est choisi.</translation></message>
  <message><source>missing_target_crs</source><translation>Aucun système de coordonnées du projet n'est choisi.</translation></message>
  <message><source>no_operations_found</source><translation>Aucune transformation entre les deux systèmes de coordonnées n'a été trouvée pour la zone des données.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Aucun fuseau UTM du groupe choisi ne couvre les données.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 images n'ont pas de position dans leurs métadonnées et gardent leur télémétrie : %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 images n'ont ni position dans leurs métadonnées ni télémétrie : %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Le fichier compte %1 points, et %2 ont été lus</translation></message>
</context>
</TS>
