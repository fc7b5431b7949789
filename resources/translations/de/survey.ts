<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Optimaler Schwellenwert wird berechnet</translation></message>
  <message><source>title</source><translation>Automatische Linienerkennung</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Das Polygon umschließt keine Fläche</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Die Äquidistanz ist negativ, zu klein oder keine Zahl</translation></message>
  <message><source>no_contour_levels</source><translation>Keine Höhe der Oberfläche ist ein Vielfaches der Äquidistanz von %1 m: es gibt keine Höhenlinie</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>erzeugt</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Der Umriss „%1“ liegt außerhalb der Fläche, die beide Oberflächen bedecken: er enthält kein Volumen</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Längsprofil wird berechnet</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Querprofil wird berechnet</translation></message>
  <message><source>invalid_line</source><translation>Die Definitionslinie hat einen ungültigen Punkt</translation></message>
  <message><source>invalid_spacing</source><translation>Ein Abstand des Profils ist negativ, zu klein oder keine Zahl</translation></message>
</context>
</TS>
