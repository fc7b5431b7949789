<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>QvRenderArea</name>
  <message><source>bounding_box</source><translation>Boîte englobante</translation></message>
  <message><source>cameras</source><translation>Caméras</translation></message>
  <message><source>free_flight</source><translation>Vol libre</translation></message>
  <message><source>orbital_animation</source><translation>Rotation automatique</translation></message>
  <message><source>ortho_mode</source><translation>Mode orthogonal</translation></message>
  <message><source>point_clouds_dsm</source><translation>Nuages de points et maillages</translation></message>
  <message><source>recorder</source><translation>Enregistreur</translation></message>
  <message><source>reset_view</source><translation>Réinitialiser la vue</translation></message>
  <message><source>top_down</source><translation>Vue de dessus</translation></message>
</context>
</TS>
