<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Proračun optimalnog praga</translation></message>
  <message><source>title</source><translation>Automatska detekcija linija</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Poligon ne obuhvata nikakvu površinu</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Ekvidistancija je negativna, premala ili nije broj</translation></message>
  <message><source>no_contour_levels</source><translation>Nijedna visina površi nije umnožak ekvidistance od %1 m: nema izohipse</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>generisano</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Obris „%1“ leži izvan oblasti koju pokrivaju obe površi: ne sadrži zapreminu</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Proračun podužnog profila</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Proračun poprečnog profila</translation></message>
  <message><source>invalid_line</source><translation>Definiciona linija ima neispravnu tačku</translation></message>
  <message><source>invalid_spacing</source><translation>Rastojanje profila je negativno, premalo ili nije broj</translation></message>
</context>
</TS>
