<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Extraction des points caractéristiques</translation></message>
  <message><source>selecting_pairs</source><translation>Sélection des paires à apparier</translation></message>
  <message><source>running_image_matching</source><translation>Appariement des images</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Aérotriangulation en cours</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Orientation par télémétrie en cours</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Aérotriangulation terminée avec succès</translation></message>
  <message><source>need_more_images</source><translation>La reconstruction nécessite plus d'images</translation></message>
  <message><source>no_overlapping_images</source><translation>Aucune paire d'images n'a pu être appariée. Les images doivent être lisibles et se recouvrir.</translation></message>
  <message><source>failed_writing_features</source><translation>Impossible d'écrire les points caractéristiques dans %1 : %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Le mode global n'a pas pu placer les images : trop peu d'entre elles sont reliées par des appariements en un bloc cohérent. Ajoutez des images qui se recouvrent davantage, ou choisissez le mode incrémental.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Les images placées par le mode global n'ont pas pu être complétées en une scène : trop peu de points sont vus dans assez d'images. Ajoutez des images qui se recouvrent davantage, ou choisissez le mode incrémental.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Le mode incrémental n'a pas pu orienter les images : aucune paire d'images ne permet de commencer, ou trop peu d'appariements y relient les autres. Ajoutez des images qui se recouvrent davantage.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Aérotriangulation terminée : %1 photographies orientées sur %2. Non orientées : %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Trop peu de points d'appui sont pointés dans les images, ou ils sont alignés.</translation></message>
  <message><source>contradictory_gcps</source><translation>Les points d'appui contredisent les images. Vérifiez leurs coordonnées et leurs pointés.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>La compensation sur les points d'appui n'a trouvé aucune solution.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Ajustement de la scène aux points d'appui</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>La compensation déchire le bloc pour les rejoindre ; sans %1, par son écart à un ajustement provisoire, le bloc reste entier. Faites-en un point de contrôle, ou vérifiez ses coordonnées et ses pointés.</translation></message>
  <message><source>torn_without_each</source><translation>La compensation déchire le bloc pour les rejoindre, et laisser de côté l'un quelconque de %1, ceux qui tirent le plus sur lui, ne le rend pas entier : plus d'un peut être faux, ou leurs précisions trop serrées. Vérifiez leurs coordonnées, leurs précisions et leurs pointés.</translation></message>
  <message><source>gross_gcps</source><translation>Ceux-ci s'écartent nettement des autres, par leur écart à un ajustement qu'ils n'influencent pas : %1. Faites-en des points de contrôle, ou vérifiez leurs coordonnées et leurs pointés.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Points d'appui plus éloignés de la scène compensée que leur précision : %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Points de contrôle plus éloignés de la scène compensée que leur précision : %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, précision %3)</translation></message>
  <message><source>focal_length_moved</source><translation>La focale est passée de %1 px, selon les métadonnées des photos, à %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Marques laissées hors de la compensation, car elles sont loin de leur point : %1. Corrigez-les dans la liste des marques, ou supprimez-les.</translation></message>
  <message><source>gross_mark</source><translation>%1 sur %2, à %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 sur %2, à %3 px et à %4 px de la marque de %5</translation></message>
  <message><source>swapped_gcps</source><translation>Deux d'entre eux correspondent bien mieux aux marques l'un de l'autre qu'aux leurs, comme si leurs coordonnées étaient échangées dans la liste : %1 et %2, selon leur distance à un ajustement provisoire. Vérifiez leurs noms et leurs coordonnées.</translation></message>
  <message><source>block_turned_over</source><translation>Les points d'appui retourneraient le bloc : ses caméras se trouveraient sous le terrain qu'elles photographient, tournées vers le haut. Vérifiez l'ordre des axes de la liste (est, nord, hauteur ; certains récepteurs écrivent le nord en premier) et importez-la à nouveau.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 sur %2, à %3 px de l'endroit où tombe son point, hors de la photo</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 sur %2, à %3 px de l'endroit où tombe son point, hors de la photo, et à %4 px de la marque de %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 sur %2, dont la caméra a son point derrière elle</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 sur %2, dont la caméra a son point derrière elle, et à %3 px de la marque de %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, hors de la photo</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>point derrière la caméra</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>point marqué sur une seule photo</translation></message>
  <message><source>mark_residual_not_located</source><translation>point non localisé</translation></message>
  <message><source>mark_not_used</source><translation>%1 (non utilisée)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>désactivée, et le point a moins de deux marques utilisées</translation></message>
  <message><source>one_mark_point</source><translation>%1 (sur %2)</translation></message>
  <message><source>one_mark_points</source><translation>Points marqués sur une seule photo, qui ont besoin de marques sur deux photos pour être utilisés : %1. Marquez-les sur une deuxième photo.</translation></message>
</context>
</TS>
