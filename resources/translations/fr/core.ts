<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Processus arrêté par l'utilisateur</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 vaut %2 ; la valeur doit être comprise entre %3 et %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>erreur de fichier</translation></message>
  <message><source>parse_error</source><translation>erreur d'analyse</translation></message>
  <message><source>write_error</source><translation>échec de l'écriture</translation></message>
  <message><source>image_error</source><translation>impossible de créer l'image</translation></message>
  <message><source>version_error</source><translation>version non prise en charge</translation></message>
  <message><source>no_crs_error</source><translation>aucun système de coordonnées choisi par l'utilisateur</translation></message>
  <message><source>zipping_error</source><translation>échec de la compression</translation></message>
  <message><source>unknown_format</source><translation>format inconnu</translation></message>
  <message><source>unsupported_format</source><translation>Format non pris en charge</translation></message>
  <message><source>not_implemented</source><translation>Non implémenté</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>le fichier ou son dossier n'existe pas</translation></message>
  <message><source>permission_error</source><translation>permission refusée</translation></message>
  <message><source>disk_full_error</source><translation>le disque est plein</translation></message>
  <message><source>file_too_large_error</source><translation>le fichier est plus grand que ce que le disque ou le système permet</translation></message>
  <message><source>read_only_error</source><translation>le disque est en lecture seule</translation></message>
  <message><source>is_folder_error</source><translation>c'est un dossier, pas un fichier</translation></message>
  <message><source>not_folder_error</source><translation>une partie du chemin n'est pas un dossier</translation></message>
  <message><source>name_too_long_error</source><translation>le nom est trop long</translation></message>
  <message><source>device_error</source><translation>le périphérique a signalé une erreur de lecture ou d'écriture</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Français</translation></message>
</context>
</TS>
