<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Ejecutando la reconstrucción densa</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Preparando la reconstrucción densa</translation></message>
  <message><source>computing_depth_maps</source><translation>Calculando mapas de profundidad</translation></message>
  <message><source>saving_results</source><translation>Guardando resultados</translation></message>
  <message><source>missing_directory</source><translation>Falta la carpeta:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>No hay memoria suficiente en la tarjeta gráfica. Libere memoria de la GPU cerrando otras aplicaciones e inténtelo de nuevo.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Falló el cálculo de la nube de puntos. Actualice los controladores de la tarjeta gráfica e inténtelo de nuevo. Si el error vuelve a aparecer, desmarque la casilla &quot;Usar tarjeta gráfica&quot;.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>No hay ninguna tarjeta gráfica compatible con CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>No hay recursos suficientes en la tarjeta gráfica. Actualice su tarjeta gráfica.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Error de CUDA desconocido en la reconstrucción densa (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Error desconocido en la reconstrucción densa</translation></message>
  <message><source>failed_undistorting_images</source><translation>No se pudieron leer o escribir estas imágenes: %1</translation></message>
  <message><source>unknown_level</source><translation>El nivel de reconstrucción debe ser Extremo, Alto, Medio o Bajo</translation></message>
  <message><source>invalid_optimization_method</source><translation>Método de optimización no válido</translation></message>
  <message><source>no_perspective_camera</source><translation>La fotografía %1 no tiene una cámara de perspectiva, que la reconstrucción densa necesita</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Calculando malla 3D completa</translation></message>
</context>
</TS>
