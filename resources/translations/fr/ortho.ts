<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Fondu des images</translation></message>
  <message><source>compensating_exposure</source><translation>Égalisation de l'exposition</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Finalisation de l'orthophoto</translation></message>
  <message><source>merge_done</source><translation>Fusion terminée.</translation></message>
  <message><source>merging</source><translation>Fusion :</translation></message>
  <message><source>preparing</source><translation>Préparation...</translation></message>
  <message><source>processing</source><translation>Traitement...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Égalisation des couleurs</translation></message>
  <message><source>exception_bad_alloc</source><translation>Impossible d'allouer assez de mémoire. Réessayez avec une résolution plus faible ou une taille de cellule plus grande.</translation></message>
  <message><source>orthophoto_finished</source><translation>Orthophoto terminée.</translation></message>
  <message><source>preparing_matrices</source><translation>Préparation des matrices...</translation></message>
  <message><source>processing_image</source><translation>Traitement de l'image </translation></message>
  <message><source>recalculating_dof</source><translation>Recalcul de l'orthophoto</translation></message>
  <message><source>tile_data_damaged</source><translation>L&apos;orthophoto « %1 » ne peut pas être recalculée : les données de calcul enregistrées pour sa tuile %2 ne correspondent pas à l&apos;image de la tuile, le fichier de projet %3 est donc endommagé. Calculez l&apos;orthophoto à nouveau.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Calcul du maillage en grille régulière</translation></message>
  <message><source>connecting_dsm</source><translation>Raccordement du maillage en grille</translation></message>
  <message><source>dsm_finished</source><translation>Maillage en grille terminé.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Taille de cellule trop petite</translation></message>
  <message><source>exception_bad_alloc</source><translation>Impossible d'allouer assez de mémoire. Réessayez avec une taille de cellule plus grande.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolation du trou :</translation></message>
  <message><source>labeling_holes</source><translation>Repérage des trous</translation></message>
  <message><source>smoothing_surface</source><translation>Lissage de la surface</translation></message>
  <message><source>error_dsm_no_points</source><translation>Le nuage de points n'a aucun point des classes choisies pour calculer un maillage en grille régulière</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>La taille de cellule est plus grande que le nuage de points : le maillage en grille régulière n'aurait aucune cellule</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Aucune cellule n'a d'altitude à tous ses coins : les points sont trop espacés pour la taille de cellule, et les trous ne sont pas comblés</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Impossible d'allouer assez de mémoire.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Erreur lors du calcul de la true orthophoto. La mémoire de la carte graphique est peut-être insuffisante. Fermez d'autres applications et réessayez.</translation></message>
  <message><source>no_opengl_surface</source><translation>L'orthophoto vraie est dessinée avec OpenGL, et cet affichage ne fournit aucune surface OpenGL où dessiner</translation></message>
  <message><source>no_source</source><translation>Choisissez un maillage ou un nuage de points dont faire l'orthophoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Aucune orthophoto n'a été créée : rien de la source ne se trouve dans la boîte. Placez la boîte sur les données et réessayez.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>L&apos;image ferait %1 × %2 pixels, plus que cet ordinateur ne peut contenir : choisissez une taille de pixel plus grande.</translation></message>
</context>
</TS>
