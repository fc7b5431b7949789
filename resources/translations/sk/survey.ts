<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Výpočet optimálneho prahu</translation></message>
  <message><source>title</source><translation>Automatická detekcia línií</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Polygón neohraničuje žiadnu plochu</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Interval vrstevníc je záporný, príliš malý alebo nie je číslo</translation></message>
  <message><source>no_contour_levels</source><translation>Žiadna výška povrchu nie je násobkom ekvidištancie %1 m: nie je žiadna vrstevnica</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>vygenerované</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Obrys „%1“ leží mimo oblasti, ktorú pokrývajú oba povrchy: neobsahuje žiadny objem</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Výpočet pozdĺžneho profilu</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Výpočet priečneho profilu</translation></message>
  <message><source>invalid_line</source><translation>Definičná línia má neplatný bod</translation></message>
  <message><source>invalid_spacing</source><translation>Vzdialenosť profilu je záporná, príliš malá alebo nie je číslo</translation></message>
</context>
</TS>
