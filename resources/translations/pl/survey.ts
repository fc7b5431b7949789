<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Obliczanie optymalnego progu</translation></message>
  <message><source>title</source><translation>Automatyczne wykrywanie linii</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Wielobok nie obejmuje żadnego obszaru</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Cięcie warstwicowe jest ujemne, za małe lub nie jest liczbą</translation></message>
  <message><source>no_contour_levels</source><translation>Żadna wysokość powierzchni nie jest wielokrotnością cięcia warstwicowego %1 m: nie ma warstwicy</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>wygenerowano</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Obrys „%1” leży poza obszarem pokrytym przez obie powierzchnie: nie zawiera objętości</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Obliczanie profilu podłużnego</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Obliczanie przekroju poprzecznego</translation></message>
  <message><source>invalid_line</source><translation>Linia definiująca ma nieprawidłowy punkt</translation></message>
  <message><source>invalid_spacing</source><translation>Odległość profilu jest ujemna, za mała lub nie jest liczbą</translation></message>
</context>
</TS>
