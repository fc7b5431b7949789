<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Calcolo della soglia ottimale</translation></message>
  <message><source>title</source><translation>Rilevamento automatico delle linee</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Il poligono non racchiude alcuna area</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>L'equidistanza è negativa, troppo piccola o non è un numero</translation></message>
  <message><source>no_contour_levels</source><translation>Nessuna quota della superficie è multipla dell'equidistanza di %1 m: non c'è alcuna curva di livello</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>generato</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Il contorno «%1» si trova fuori dall'area coperta da entrambe le superfici: non contiene volume</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Calcolo del profilo longitudinale</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Calcolo del profilo trasversale</translation></message>
  <message><source>invalid_line</source><translation>La linea di definizione ha un punto non valido</translation></message>
  <message><source>invalid_spacing</source><translation>Una distanza del profilo è negativa, troppo piccola o non è un numero</translation></message>
</context>
</TS>
