<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Le fichier d'entrée n'existe pas</translation></message>
  <message><source>file_cannot_read</source><translation>Impossible d'ouvrir le fichier d'entrée en lecture</translation></message>
  <message><source>file_read_failed</source><translation>La lecture du fichier d'entrée a échoué</translation></message>
  <message><source>file_cannot_write</source><translation>Impossible d'ouvrir le fichier de sortie en écriture</translation></message>
  <message><source>file_write_failed</source><translation>L'écriture du fichier de sortie a échoué</translation></message>
  <message><source>file_corrupt</source><translation>Le fichier d'entrée est endommagé</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Informations de structure du fichier manquantes</translation></message>
  <message><source>data_decoding_failed</source><translation>Le fichier d'entrée n'est pas valide</translation></message>
  <message><source>data_encoding_failed</source><translation>L'encodage du fichier de sortie a échoué (erreur interne)</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Les formats d'image sont incompatibles</translation></message>
</context>
</TS>
