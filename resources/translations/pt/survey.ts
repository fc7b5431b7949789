<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Calculando o limiar ótimo</translation></message>
  <message><source>title</source><translation>Detecção automática de linhas</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>O polígono não delimita nenhuma área</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>A equidistância é negativa, pequena demais ou não é um número</translation></message>
  <message><source>no_contour_levels</source><translation>Nenhuma altura da superfície é múltipla da equidistância de %1 m: não há curva de nível</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>gerado</translation></message>
  <message><source>outline_outside_surfaces</source><translation>O contorno “%1” está fora da área coberta pelas duas superfícies: não contém volume</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Calculando o perfil longitudinal</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Calculando o perfil transversal</translation></message>
  <message><source>invalid_line</source><translation>A linha de definição tem um ponto inválido</translation></message>
  <message><source>invalid_spacing</source><translation>Uma distância do perfil é negativa, pequena demais ou não é um número</translation></message>
</context>
</TS>
