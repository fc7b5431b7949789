<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Ejecutando la extracción de puntos característicos</translation></message>
  <message><source>selecting_pairs</source><translation>Seleccionando pares para el emparejamiento de puntos</translation></message>
  <message><source>running_image_matching</source><translation>Ejecutando el emparejamiento de imágenes</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Ejecutando el ajuste de haces</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Ejecutando la orientación por telemetría</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>El ajuste de haces terminó correctamente</translation></message>
  <message><source>need_more_images</source><translation>Se necesitan más imágenes para la reconstrucción</translation></message>
  <message><source>no_overlapping_images</source><translation>No se pudo emparejar ningún par de imágenes. Las imágenes deben ser legibles y solaparse entre sí.</translation></message>
  <message><source>failed_writing_features</source><translation>No se pudieron escribir los puntos característicos en %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>El modo global no pudo situar las imágenes: muy pocas de ellas están unidas por correspondencias en un bloque coherente. Añada imágenes que se solapen más o elija el modo incremental.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Las imágenes situadas por el modo global no se pudieron completar en una escena: muy pocos puntos se ven en suficientes imágenes. Añada imágenes que se solapen más o elija el modo incremental.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>El modo incremental no pudo orientar las imágenes: ningún par de ellas sirve para empezar, o muy pocas correspondencias unen las demás a él. Añada imágenes que se solapen más.</translation></message>
  <message><source>photographs_not_oriented</source><translation>El ajuste de haces terminó: %1 de %2 fotografías orientadas. Sin orientar: %3</translation></message>
</context>
<context>
  <name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Hay demasiado pocos puntos de control terrestre localizados en las imágenes, o están en una línea.</translation></message>
  <message><source>contradictory_gcps</source><translation>Los puntos de control terrestre contradicen las imágenes. Compruebe sus coordenadas y sus marcas.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>El ajuste a los puntos de control terrestre no encontró solución.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Ajustando la escena a los puntos de control</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>El ajuste desgarra el bloque para alcanzarlos; sin %1, por su distancia a un ajuste provisional, el bloque queda entero. Conviértalo en punto de validación, o compruebe sus coordenadas y marcas.</translation></message>
  <message><source>torn_without_each</source><translation>El ajuste desgarra el bloque para alcanzarlos, y dejar fuera uno cualquiera de %1, los que más tiran de él, no lo deja entero: puede haber más de uno erróneo, o sus precisiones son demasiado estrictas. Compruebe sus coordenadas, precisiones y marcas.</translation></message>
  <message><source>gross_gcps</source><translation>Estos se alejan mucho de los demás, por su distancia a un ajuste en el que no influyen: %1. Conviértalos en puntos de validación, o compruebe sus coordenadas y marcas.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Puntos de control terrestre más lejos de la escena ajustada que su precisión: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Puntos de validación más lejos de la escena ajustada que su precisión: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, precisión %3)</translation></message>
  <message><source>focal_length_moved</source><translation>La distancia focal pasó de %1 px, según las etiquetas de las fotografías, a %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Marcas excluidas del ajuste, porque están lejos de su punto: %1. Corríjalas en la lista de marcas o elimínelas.</translation></message>
  <message><source>gross_mark</source><translation>%1 en %2, a %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 en %2, a %3 px y a %4 px de la marca de %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dos de ellos encajan mucho mejor con las marcas del otro que con las suyas, como si sus coordenadas estuvieran intercambiadas en la lista: %1 y %2, según su distancia a un ajuste provisional. Compruebe sus nombres y coordenadas.</translation></message>
  <message><source>block_turned_over</source><translation>Los puntos de control terrestre darían la vuelta al bloque: sus cámaras quedarían bajo el terreno que fotografían, mirando hacia arriba. Compruebe el orden de los ejes de la lista (este, norte, altura; algunos receptores escriben primero el norte) e impórtela de nuevo.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 en %2, a %3 px de donde cae su punto, fuera de la foto</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 en %2, a %3 px de donde cae su punto, fuera de la foto, y a %4 px de la marca de %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 en %2, cuya cámara tiene su punto detrás</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 en %2, cuya cámara tiene su punto detrás, y a %3 px de la marca de %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, fuera de la foto</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>punto detrás de la cámara</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>punto marcado en una sola foto</translation></message>
  <message><source>mark_residual_not_located</source><translation>punto no localizado</translation></message>
  <message><source>mark_not_used</source><translation>%1 (no usada)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>desactivada, y el punto tiene menos de dos marcas en uso</translation></message>
  <message><source>one_mark_point</source><translation>%1 (en %2)</translation></message>
  <message><source>one_mark_points</source><translation>Puntos marcados en una sola foto, que necesitan marcas en dos fotos para usarse: %1. Márquelos en una segunda foto.</translation></message>
</context>
</TS>
