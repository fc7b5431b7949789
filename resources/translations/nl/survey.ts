<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Optimale drempel wordt berekend</translation></message>
  <message><source>title</source><translation>Automatische lijndetectie</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>De polygoon omsluit geen oppervlakte</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>De equidistantie is negatief, te klein of geen getal</translation></message>
  <message><source>no_contour_levels</source><translation>Geen hoogte van het oppervlak is een veelvoud van de equidistantie van %1 m: er is geen hoogtelijn</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>gegenereerd</translation></message>
  <message><source>outline_outside_surfaces</source><translation>De omtrek ‘%1’ ligt buiten het gebied dat beide oppervlakken bedekken: er is geen volume binnen</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Lengteprofiel wordt berekend</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Dwarsprofiel wordt berekend</translation></message>
  <message><source>invalid_line</source><translation>De definitielijn heeft een ongeldig punt</translation></message>
  <message><source>invalid_spacing</source><translation>Een afstand van het profiel is negatief, te klein of geen getal</translation></message>
</context>
</TS>
