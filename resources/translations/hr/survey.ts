<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Izračun optimalnog praga</translation></message>
  <message><source>title</source><translation>Automatska detekcija linija</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Poligon ne zatvara nikakvu površinu</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Ekvidistancija je negativna, premala ili nije broj</translation></message>
  <message><source>no_contour_levels</source><translation>Nijedna visina plohe nije višekratnik ekvidistancije od %1 m: nema slojnice</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>generirano</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Obris „%1” leži izvan područja koje pokrivaju obje plohe: ne sadrži volumen</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Izračun uzdužnog profila</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Izračun poprečnog profila</translation></message>
  <message><source>invalid_line</source><translation>Linija definicije ima nevažeću točku</translation></message>
  <message><source>invalid_spacing</source><translation>Neka udaljenost profila negativna je, premala ili nije broj</translation></message>
</context>
</TS>
