<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Fichier endommagé</translation></message>
  <message><source>error_no_file</source><translation>Le fichier n'existe pas</translation></message>
  <message><source>load_error_read</source><translation>Impossible de lire le fichier</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Jamais classé</translation></message>
  <message><source>unassigned</source><translation>Non attribué</translation></message>
  <message><source>ground</source><translation>Sol</translation></message>
  <message><source>low_vegetation</source><translation>Végétation basse</translation></message>
  <message><source>medium_vegetation</source><translation>Végétation moyenne</translation></message>
  <message><source>high_vegetation</source><translation>Végétation haute</translation></message>
  <message><source>building</source><translation>Bâtiment</translation></message>
  <message><source>low_point</source><translation>Point bas (bruit)</translation></message>
  <message><source>water</source><translation>Eau</translation></message>
  <message><source>rail</source><translation>Rail</translation></message>
  <message><source>road_surface</source><translation>Chaussée</translation></message>
  <message><source>wire_guard</source><translation>Câble - garde</translation></message>
  <message><source>wire_conductor</source><translation>Câble - conducteur</translation></message>
  <message><source>transmission_tower</source><translation>Pylône</translation></message>
  <message><source>wire_structure_connector</source><translation>Câble - isolateur</translation></message>
  <message><source>bridge_deck</source><translation>Tablier de pont</translation></message>
  <message><source>high_noise</source><translation>Bruit haut</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Courbes de niveau</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Par défaut</translation></message>
  <message><source>move_select_origin</source><translation>Choisir l'origine du déplacement</translation></message>
  <message><source>move_select_target</source><translation>Choisir la destination du déplacement</translation></message>
  <message><source>cad_data_name</source><translation>Données CAO</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Photographies dont la taille n’est pas celle qu’indiquent leurs balises : %1. La première, %2, a %3 × %4 pixels là où ses balises indiquent %5 × %6, comme après un redimensionnement. Leur propre taille est utilisée.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Le projet désigne %1 photographies hors de son dossier de photographies %2. Elles ne sont pas lues à l’ouverture, seulement lors du traitement :
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Aucune photographie du projet ne se trouve dans son dossier de photographies %1 ; aucun dossier de travail n’y est donc créé. Localisez d’abord les photographies.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nouveau profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>distance</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>new_project_name</source><translation>Nouveau projet</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 n&apos;est pas un fichier de projet : le nom d&apos;un fichier de projet se termine par .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Le fichier de projet %1 n&apos;existe pas</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Le fichier de projet %1 n&apos;existe pas. Un enregistrement interrompu a laissé le projet complet dans %2 : renommez ce fichier en %1 pour l&apos;ouvrir</translation></message>
  <message><source>interrupted_save_kept</source><translation>Un enregistrement interrompu de %2 a laissé un projet complet dans %1. Il est conservé, car il peut contenir un travail absent de %2 : ouvrez-le pour le voir, et supprimez-le lorsqu&apos;il n&apos;est plus utile</translation></message>
  <message><source>project_not_written</source><translation>Le projet n&apos;a pas pu être enregistré sous %1 : %2</translation></message>
  <message><source>project_not_read</source><translation>Le fichier de projet %1 n&apos;a pas pu être lu : %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nouveau volume</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Maillage</translation></message>
  <message><source>orthophoto_name</source><translation>Orthophoto</translation></message>
  <message><source>point_cloud_name</source><translation>Nuage de points</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Nuage de points épars</translation></message>
  <message><source>surface_model_name</source><translation>Modèle de surface</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Maillage triangulé</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Une tuile d&apos;orthophoto de %1 × %2 pixels n&apos;a pas pu être compressée : la mémoire est peut-être épuisée.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>La découpe de l&apos;orthophoto « %1 » ferait %2 × %3 pixels, plus qu&apos;une orthophoto ne peut contenir : choisissez une zone plus petite.</translation></message>
</context>
</TS>
