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
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 se trouve là où Tollvik range ses fichiers de travail, mais c’est un fichier, ou un lien vers un autre endroit, à travers lequel Tollvik ne travaille pas. Déplacez-le et relancez.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 contient des fichiers que Tollvik n’y a pas mis, Tollvik ne le vide donc pas. Déplacez-les, ou supprimez le dossier, et relancez.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Le dossier de travail %1 n’a pas pu être vidé.</translation></message>
  <message><source>working_folder_in_use</source><translation>Une autre exécution de Tollvik travaille dans %1 : processus %2 sur %3 (%4), depuis %5. Attendez qu’elle se termine, ou travaillez sur une copie des photographies.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Le dossier de travail n’a pas pu être pris pour cette exécution : %1 : %2</translation></message>
  <message><source>write_failed</source><translation>%1 n’a pas pu être écrit : %2</translation></message>
  <message><source>read_failed</source><translation>%1 n’a pas pu être lu : %2</translation></message>
  <message><source>disk_full</source><translation>Le disque est plein : %1 n’a pas pu être écrit. Libérez de l’espace et réessayez.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Le programme %1 n&apos;a pas pu être lancé : %2</translation></message>
</context>
</TS>
