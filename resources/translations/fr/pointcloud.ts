<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Les nuages de points n'ont pas pu être recalés. Leurs normales sont peut-être endommagées.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Calcul des poses voisines</translation></message>
  <message><source>iteration_round</source><translation>Itération - passe %1</translation></message>
  <message><source>load_clouds</source><translation>Chargement des nuages</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Aucune image activée, orientée et lisible ne montre le nuage de points</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Calcul des hauteurs moyennes</translation></message>
  <message><source>connecting_components</source><translation>Raccordement des composantes</translation></message>
  <message><source>creating_planes</source><translation>Création des plans</translation></message>
  <message><source>interpolating</source><translation>Interpolation</translation></message>
  <message><source>labeling_holes</source><translation>Repérage des trous</translation></message>
  <message><source>no_visible_points</source><translation>Le nuage de points n'a aucun point visible</translation></message>
  <message><source>smoothing</source><translation>Lissage</translation></message>
  <message><source>updating_labels</source><translation>Mise à jour des étiquettes</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Le pas de la grille ou le rayon d'interpolation est trop petit ou n'est pas un nombre</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Le nuage de points est vide</translation></message>
  <message><source>no_extent</source><translation>La vue se réduit à une ligne ou un point</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Impossible de calculer les normales du nuage de points « %1 » : il compte %2 points, et une normale est ajustée sur %3.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Impossible de calculer les normales du nuage de points « %1 » : ses points sont sur une même droite, ou certains n&apos;ont pas de coordonnées finies.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Impossible de calculer les normales du nuage de points « %1 » : certains de ses points sont trop éloignés les uns des autres pour que leurs distances puissent être calculées.</translation></message>
</context>
</TS>
