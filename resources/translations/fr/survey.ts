<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Calcul du seuil optimal</translation></message>
  <message><source>title</source><translation>Détection automatique des lignes</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Le polygone n'enclôt aucune surface</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>L'équidistance est négative, trop petite ou n'est pas un nombre</translation></message>
  <message><source>no_contour_levels</source><translation>Aucune hauteur de la surface n'est un multiple de l'équidistance de %1 m : il n'y a pas de courbe de niveau</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>généré</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Le contour « %1 » se trouve hors de la zone couverte par les deux surfaces : il ne contient aucun volume</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Calcul du profil en long</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Calcul du profil en travers</translation></message>
  <message><source>invalid_line</source><translation>La ligne de définition a un point non valide</translation></message>
  <message><source>invalid_spacing</source><translation>Une distance du profil est négative, trop petite ou n'est pas un nombre</translation></message>
</context>
</TS>
