<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Impossible de lire le script : %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Exception non interceptée à la ligne %1 : %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Avertissement : le GPS des photographies place mal la scène : il s'en écarte de %1 m en planimétrie et de %2 m en altimétrie (EMQ). Utilisez des points d'appui pour le levé.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Avertissement : le GPS des photographies place mal la scène : il s'en écarte de %1 m en planimétrie et de %2 m en altimétrie (EMQ). Le plan des caméras est incliné de %3 degrés. Utilisez des points d'appui pour le levé.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Avertissement : la télémétrie et les points d'appui semblent incohérents. Vérifiez que toutes les données sont correctement importées.</translation></message>
</context>
</TS>
