<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Hay demasiado pocos puntos en las capas seleccionadas para crear una malla</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Calculando malla</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Falló el cálculo de la malla. Inténtelo de nuevo con un nivel más bajo.</translation></message>
  <message><source>cloud_without_normals</source><translation>La nube de puntos «%1» no tiene normales, a partir de las cuales se calcula la malla: calcule primero sus normales.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>La imagen %1 no se puede leer, no es un archivo JPEG o no tiene el tamaño de su cámara.</translation></message>
  <message><source>no_usable_photograph</source><translation>No se pudo leer ninguna de las imágenes orientadas. Deben ser archivos JPEG de la carpeta de imágenes del proyecto.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Simplificando la malla</translation></message>
  <message><source>no_triangles_wanted</source><translation>Una malla no se puede simplificar a cero triángulos: indique al menos uno</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Calculando la textura de la malla</translation></message>
</context>
</TS>
