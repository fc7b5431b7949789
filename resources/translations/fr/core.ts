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
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Français</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
</TS>
