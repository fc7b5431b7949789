<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Fusionando imágenes</translation></message>
  <message><source>compensating_exposure</source><translation>Compensando la exposición</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Finalizando la ortofoto</translation></message>
  <message><source>merge_done</source><translation>Unión completada.</translation></message>
  <message><source>merging</source><translation>Uniendo:</translation></message>
  <message><source>preparing</source><translation>Preparando...</translation></message>
  <message><source>processing</source><translation>Procesando...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Compensando los colores</translation></message>
  <message><source>exception_bad_alloc</source><translation>No se puede reservar suficiente memoria. Inténtelo de nuevo con una resolución menor o un tamaño de celda de la malla de cuadrícula regular mayor.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto terminada.</translation></message>
  <message><source>preparing_matrices</source><translation>Preparando matrices...</translation></message>
  <message><source>processing_image</source><translation>Procesando imagen </translation></message>
  <message><source>recalculating_dof</source><translation>Recalculando ortofoto</translation></message>
  <message><source>tile_data_damaged</source><translation>No se puede recalcular la ortofoto «%1»: los datos de cálculo guardados para su tesela %2 no coinciden con la imagen de la tesela, por lo que el archivo de proyecto %3 está dañado. Calcule la ortofoto de nuevo.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Calculando malla de cuadrícula regular</translation></message>
  <message><source>connecting_dsm</source><translation>Conectando la malla de cuadrícula regular</translation></message>
  <message><source>dsm_finished</source><translation>Malla de cuadrícula regular terminada.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Tamaño de celda demasiado pequeño</translation></message>
  <message><source>exception_bad_alloc</source><translation>No se puede reservar suficiente memoria. Inténtelo de nuevo con un tamaño de celda de la malla de cuadrícula regular mayor.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolando hueco:</translation></message>
  <message><source>labeling_holes</source><translation>Etiquetando huecos</translation></message>
  <message><source>smoothing_surface</source><translation>Suavizando la superficie</translation></message>
  <message><source>error_dsm_no_points</source><translation>La nube de puntos no tiene puntos de las clases elegidas con los que crear una malla de cuadrícula regular</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>El tamaño de celda es mayor que la nube de puntos: la malla de cuadrícula regular no tendría celdas</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Ninguna celda tiene alturas en todas sus esquinas: los puntos están demasiado separados para el tamaño de celda y sus huecos no se rellenan</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>No se puede reservar suficiente memoria.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Se produjo un error al calcular la ortofoto verdadera. Puede que no haya memoria suficiente en la tarjeta gráfica. Cierre otras aplicaciones e inténtelo de nuevo.</translation></message>
  <message><source>no_opengl_surface</source><translation>La ortofoto verdadera se dibuja con OpenGL, y esta pantalla no ofrece ninguna superficie OpenGL en la que dibujar</translation></message>
  <message><source>no_source</source><translation>Elija una malla o una nube de puntos de la que hacer la ortofoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>No se creó ninguna ortofoto: nada de la fuente está dentro de la caja. Coloque la caja sobre los datos e inténtelo de nuevo.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>La imagen tendría %1 × %2 píxeles, más de lo que este equipo puede contener: elija un tamaño de píxel mayor.</translation></message>
</context>
</TS>
