<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Izračun optimalnega praga</translation></message>
  <message><source>title</source><translation>Samodejno zaznavanje linij</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Mnogokotnik ne obkroža nobene površine</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Ekvidistanca je negativna, premajhna ali ni število</translation></message>
  <message><source>no_contour_levels</source><translation>Nobena višina površja ni večkratnik ekvidistance %1 m: ni plastnice</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>ustvarjeno</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Obris »%1« leži zunaj območja, ki ga pokrivata obe ploskvi: ne vsebuje prostornine</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Izračun vzdolžnega profila</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Izračun prečnega profila</translation></message>
  <message><source>invalid_line</source><translation>Definicijska linija ima neveljavno točko</translation></message>
  <message><source>invalid_spacing</source><translation>Razdalja profila je negativna, premajhna ali ni število</translation></message>
</context>
</TS>
