<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Point d'appui</translation></message>
  <message><source>elem_image_disabled</source><translation>Image (désactivée)</translation></message>
  <message><source>elem_image_enabled</source><translation>Image</translation></message>
  <message><source>elem_validation_point</source><translation>Point de contrôle</translation></message>
  <message><source>msg_data_error</source><translation>Canal de données non valide</translation></message>
  <message><source>msg_loading</source><translation>Chargement ...</translation></message>
  <message><source>msg_map_error</source><translation>Erreur d'initialisation de la carte</translation></message>
  <message><source>msg_no_content</source><translation>Aucun élément à afficher</translation></message>
</context>
</TS>
