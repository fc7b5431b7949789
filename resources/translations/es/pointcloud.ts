<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>No se pudieron ajustar las nubes de puntos. Puede que sus normales estén dañadas.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Calculando las poses vecinas</translation></message>
  <message><source>iteration_round</source><translation>Iterando - ronda %1</translation></message>
  <message><source>load_clouds</source><translation>Cargando nubes</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Ninguna imagen activada, orientada y legible muestra la nube de puntos</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Calculando alturas medias</translation></message>
  <message><source>connecting_components</source><translation>Conectando componentes</translation></message>
  <message><source>creating_planes</source><translation>Creando planos</translation></message>
  <message><source>interpolating</source><translation>Interpolando</translation></message>
  <message><source>labeling_holes</source><translation>Etiquetando huecos</translation></message>
  <message><source>no_visible_points</source><translation>La nube de puntos no tiene puntos visibles</translation></message>
  <message><source>smoothing</source><translation>Suavizando</translation></message>
  <message><source>updating_labels</source><translation>Actualizando etiquetas</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>La separación de los puntos de la cuadrícula o el radio de interpolación es demasiado pequeño o no es un número</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>La nube de puntos no tiene puntos</translation></message>
  <message><source>no_extent</source><translation>La vista es solo una línea o un punto</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>No se pueden calcular las normales de la nube de puntos «%1»: tiene %2 puntos y cada normal se ajusta a %3.</translation></message>
  <message><source>no_plane_for_normals</source><translation>No se pueden calcular las normales de la nube de puntos «%1»: sus puntos están en una sola recta o algunos no tienen coordenadas finitas.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>No se pueden calcular las normales de la nube de puntos «%1»: algunos de sus puntos están demasiado alejados entre sí para calcular las distancias entre ellos.</translation></message>
</context>
</TS>
