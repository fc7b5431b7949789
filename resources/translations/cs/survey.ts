<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Výpočet optimálního prahu</translation></message>
  <message><source>title</source><translation>Automatická detekce linií</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Polygon neuzavírá žádnou plochu</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Interval vrstevnic je záporný, příliš malý nebo není číslo</translation></message>
  <message><source>no_contour_levels</source><translation>Žádná výška povrchu není násobkem ekvidistance %1 m: není žádná vrstevnice</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>vygenerováno</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Obrys „%1“ leží mimo oblast, kterou pokrývají oba povrchy: neobsahuje žádný objem</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Výpočet podélného profilu</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Výpočet příčného profilu</translation></message>
  <message><source>invalid_line</source><translation>Definiční linie má neplatný bod</translation></message>
  <message><source>invalid_spacing</source><translation>Vzdálenost profilu je záporná, příliš malá nebo není číslo</translation></message>
</context>
</TS>
