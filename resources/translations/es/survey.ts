<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Calculando el umbral óptimo</translation></message>
  <message><source>title</source><translation>Detección automática de líneas</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>El polígono no encierra ningún área</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>La equidistancia es negativa, demasiado pequeña o no es un número</translation></message>
  <message><source>no_contour_levels</source><translation>Ninguna altura de la superficie es múltiplo de la equidistancia de %1 m: no hay curva de nivel</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>generado</translation></message>
  <message><source>outline_outside_surfaces</source><translation>El contorno «%1» está fuera del área que cubren ambas superficies: no contiene volumen</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Calculando el perfil longitudinal</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Calculando el perfil transversal</translation></message>
  <message><source>invalid_line</source><translation>La línea de definición tiene un punto no válido</translation></message>
  <message><source>invalid_spacing</source><translation>Una distancia del perfil es negativa, demasiado pequeña o no es un número</translation></message>
</context>
</TS>
