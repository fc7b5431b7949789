<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Impossible de lire le script : %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Exception non interceptée à la ligne %1 : %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 n'est pas pris en compte : seul le projet (un fichier .qvx) se place avant --, et les arguments propres au script après</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Avertissement : aucun polygone n'a été importé de %1 : %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Avertissement : le GPS des photographies place mal la scène : il s'en écarte de %1 m en planimétrie et de %2 m en altimétrie (EMQ). Utilisez des points d'appui pour le levé.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Avertissement : le GPS des photographies place mal la scène : il s'en écarte de %1 m en planimétrie et de %2 m en altimétrie (EMQ). Le plan des caméras est incliné de %3 degrés. Utilisez des points d'appui pour le levé.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Avertissement : la télémétrie et les points d'appui semblent incohérents. Vérifiez que toutes les données sont correctement importées.</translation></message>
  <message><source>gcp_warning</source><translation>Avertissement : %1</translation></message>
  <message><source>gcp_column_name</source><translation>nom</translation></message>
  <message><source>gcp_column_east</source><translation>est</translation></message>
  <message><source>gcp_column_north</source><translation>nord</translation></message>
  <message><source>gcp_column_west</source><translation>ouest</translation></message>
  <message><source>gcp_column_south</source><translation>sud</translation></message>
  <message><source>gcp_column_height</source><translation>hauteur</translation></message>
  <message><source>gcp_column_accuracy</source><translation>précision</translation></message>
  <message><source>gcp_column_unused</source><translation>inutilisée</translation></message>
  <message><source>gcp_list_missing_field</source><translation>elle n'a pas de champ %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>le champ %1 (%2), « %3 », n'est pas un nombre</translation></message>
  <message><source>gcp_list_empty_field</source><translation>le champ %1 (%2) est vide</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>le champ %1 (%2), « %3 », ne peut pas être pris</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>ses coordonnées sont hors du système de coordonnées</translation></message>
  <message><source>gcp_list_unusable</source><translation>elle ne peut pas être utilisée</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>la ligne %1 de %2 n'a pas été lue : %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>et d'autres lignes non lues : %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Erreur de lecture du fichier de points d'appui « %1 »</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1 : Lignes qui ne sont pas du texte UTF-8 : %2. Elles ont été lues dans la page de codes %3, celle de la langue de l'interface.</translation></message>
  <message><source>marks_field_count</source><translation>elle n'a pas les cinq champs nom;image;x;y;actif : « %1 »</translation></message>
  <message><source>marks_unknown_gcp</source><translation>aucun point d'appui ne s'appelle %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>aucune photo ne s'appelle %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>sa marque de %1 est à %2 de la marque de %3 de la ligne %4 sur %5 ; les deux sont gardées</translation></message>
  <message><source>marks_repeated</source><translation>elle marque à nouveau %1 sur %2, à la place de la ligne %3</translation></message>
  <message><source>marks_bad_number</source><translation>une coordonnée en pixels n'est pas un nombre avec un point décimal</translation></message>
  <message><source>marks_line_doubtful</source><translation>la ligne %1 de %2 est douteuse : %3</translation></message>
  <message><source>marks_line_not_used</source><translation>la ligne %1 de %2 n'a pas été utilisée : %3</translation></message>
  <message><source>marks_more_lines</source><translation>et d'autres lignes non utilisées ou douteuses : %1</translation></message>
  <message><source>marks_load_error</source><translation>Impossible de charger depuis le fichier les positions des points d'appui sur les images</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Résidus des points d'appui, levé moins compensé, du pire au meilleur (précision %1 là où la liste n'en donne pas) :</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Résidus des points d'appui, levé moins compensé, du pire au meilleur :</translation></message>
  <message><source>gcp_residual</source><translation>%1 : %2 (%3), précision %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (contrôle) : %2 (%3), précision %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1 : ses marques ne le situent pas, il n'est donc pas utilisé</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (contrôle) : ses marques ne le situent pas</translation></message>
  <message><source>mark_residuals_heading</source><translation>Résidus des marques, de chacune à l'endroit où sa photo montre le point compensé, de la pire à la meilleure :</translation></message>
  <message><source>mark_residual</source><translation>%1 sur %2 : %3</translation></message>
</context>
</TS>
