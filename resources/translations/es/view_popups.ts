<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Todas</translation></message>
  <message><source>all_tooltip</source><translation>Todas: emparejar todos los pares de imágenes</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>feature_detection</source><translation>Detección de puntos característicos</translation></message>
  <message><source>feature_extraction_mode</source><translation>Nivel de detección de puntos característicos:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extremo</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Alto</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normal</translation></message>
  <message><source>generic_pair</source><translation>Genérico</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Genérico: emparejar solo imágenes similares</translation></message>
  <message><source>max_cpu_workers</source><translation>Máximo de procesos de CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Máximo de puntos detectados:</translation></message>
  <message><source>mode</source><translation>Modo</translation></message>
  <message><source>mode_global</source><translation>Global</translation></message>
  <message><source>mode_global_note</source><translation>Más rápido - adecuado para conjuntos de datos grandes</translation></message>
  <message><source>mode_hybrid</source><translation>Híbrido</translation></message>
  <message><source>mode_hybrid_note</source><translation>Modo global + incremental</translation></message>
  <message><source>mode_incremental</source><translation>Incremental</translation></message>
  <message><source>mode_incremental_note</source><translation>Más lento - adecuado para conjuntos de datos pequeños</translation></message>
  <message><source>neighbours</source><translation>Vecinas:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Número de imágenes consecutivas con las que emparejar.</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Usar datos de telemetría:</translation></message>
  <message><source>orientation</source><translation>Orientación</translation></message>
  <message><source>orientation_auto</source><translation>Automática</translation></message>
  <message><source>orientation_no</source><translation>No</translation></message>
  <message><source>orientation_yes</source><translation>Sí</translation></message>
  <message><source>pair_selection</source><translation>Selección de pares</translation></message>
  <message><source>pair_selection_mode</source><translation>Modo:</translation></message>
  <message><source>sequential_pair</source><translation>Secuencial</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Secuencial: emparejar solo imágenes consecutivas</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetría</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetría: usar la telemetría para emparejar imágenes</translation></message>
  <message><source>title</source><translation>Ajuste de haces</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Cámara</translation></message>
  <message><source>cameras</source><translation>Cámaras</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Distancia focal</translation></message>
  <message><source>global_shutter</source><translation>Obturador global</translation></message>
  <message><source>initial</source><translation>Inicial</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objetivo</translation></message>
  <message><source>load</source><translation>Cargar parámetros de cámara</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Este archivo no es compatible con la cámara actual. Solo son compatibles los archivos con la misma marca, modelo, distancia focal y objetivo.</translation></message>
  <message><source>load_failed_message</source><translation>Se produjo un error al cargar los parámetros de cámara.</translation></message>
  <message><source>load_failed_title</source><translation>Error al cargar los parámetros de cámara</translation></message>
  <message><source>load_title</source><translation>Cargar parámetros de cámara</translation></message>
  <message><source>locked</source><translation>Bloqueado</translation></message>
  <message><source>no_data</source><translation>sin datos</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>optimized</source><translation>Optimizado</translation></message>
  <message><source>parameters</source><translation>Parámetros</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Resolución</translation></message>
  <message><source>rolling_shutter</source><translation>Obturador rodante</translation></message>
  <message><source>save</source><translation>Guardar parámetros de cámara</translation></message>
  <message><source>save_title</source><translation>Guardar parámetros de cámara</translation></message>
  <message><source>shutter_type</source><translation>Tipo de obturador de la cámara</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parámetros de cámara</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Número de vecinos más cercanos:</translation></message>
  <message><source>simp_cloud_size</source><translation>Tamaño relativo de la nube simplificada:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Calcular textura:</translation></message>
  <message><source>max_triangles</source><translation>Máximo de triángulos:</translation></message>
  <message><source>simplification_factor</source><translation>Reducir la malla a:</translation></message>
  <message><source>texture_resolution</source><translation>Resolución de textura:</translation></message>
  <message><source>texture_resolution_full</source><translation>Completa</translation></message>
  <message><source>texture_resolution_half</source><translation>Mitad</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Cuarto</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>No volver a mostrar este mensaje</translation></message>
  <message><source>download_drivers</source><translation>Descargar controladores</translation></message>
  <message><source>text</source><translation>La versión del controlador gráfico instalada en el sistema no admite la versión %1 del entorno de ejecución CUDA que requiere la aplicación. Esta incompatibilidad puede provocar errores al procesar los datos. Para descargar e instalar los controladores más recientes, visite el sitio web del fabricante de su tarjeta gráfica o consulte su documentación de soporte.</translation></message>
  <message><source>title</source><translation>Versión del controlador gráfico insuficiente</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>level_extreme</source><translation>Extremo</translation></message>
  <message><source>level_high</source><translation>Alto</translation></message>
  <message><source>level_low</source><translation>Bajo</translation></message>
  <message><source>level_medium</source><translation>Medio</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>reconstruction_level</source><translation>Nivel de reconstrucción:</translation></message>
  <message><source>title</source><translation>Reconstrucción densa</translation></message>
  <message><source>use_gpu</source><translation>Usar tarjeta gráfica (solo NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Todas</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>celda</numerusform><numerusform>celdas</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Cálculo de malla de cuadrícula regular</translation></message>
  <message><source>grid_cell_size</source><translation>Tamaño de celda de la cuadrícula:</translation></message>
  <message><source>hole_filling_mode</source><translation>Modo de relleno de huecos:</translation></message>
  <message><source>none</source><translation>Ninguno</translation></message>
  <message><source>optimized</source><translation>Optimizado</translation></message>
  <message><source>point_cloud</source><translation>Desde la nube de puntos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Clases de puntos:</translation></message>
  <message><source>smoothing_size</source><translation>Tamaño de suavizado:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>no se puede calcular el área 2D</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Opciones de archivo</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>load_point_cloud</source><translation>Opciones de nube de puntos</translation></message>
  <message><source>load_geometry_data</source><translation>Opciones de CAD</translation></message>
  <message><source>save_dof</source><translation>Opciones de ortofoto</translation></message>
  <message><source>save_mesh</source><translation>Opciones de malla</translation></message>
  <message><source>save_point_cloud</source><translation>Opciones de nube de puntos</translation></message>
  <message><source>save_geometry_data</source><translation>Opciones de CAD</translation></message>
  <message><source>las_version</source><translation>Versión de LAS</translation></message>
  <message><source>las_point_format</source><translation>Formato de punto</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automático (2, o 3 con tiempos GPS; 1.4 en 6 o 7 para clases por encima de 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automático (2, o 3 con tiempos GPS; las clases por encima de 31 se escriben como 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: posición, intensidad, clase</translation></message>
  <message><source>las_point_format_1</source><translation>1: como 0, con tiempo GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: como 0, con color</translation></message>
  <message><source>las_point_format_3</source><translation>3: como 0, con tiempo GPS y color</translation></message>
  <message><source>las_point_format_6</source><translation>6: extendido, con tiempo GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: extendido, con tiempo GPS y color</translation></message>
  <message><source>las_point_format_8</source><translation>8: extendido, con tiempo GPS, color e infrarrojo cercano</translation></message>
  <message><source>binary</source><translation>Binario</translation></message>
  <message><source>global_coordinates</source><translation>Coordenadas completas (doble precisión)</translation></message>
  <message><source>colors</source><translation>Colores</translation></message>
  <message><source>normals</source><translation>Normales</translation></message>
  <message><source>separator</source><translation>Separador</translation></message>
  <message><source>decimals</source><translation>Decimales</translation></message>
  <message><source>point_name</source><translation>Números de punto</translation></message>
  <message><source>texture</source><translation>Textura</translation></message>
  <message><source>point_code</source><translation>Códigos de punto</translation></message>
  <message><source>tessellate</source><translation>Ajustar las líneas al terreno</translation></message>
  <message><source>pixel_width</source><translation>Tamaño de píxel</translation></message>
  <message><source>split</source><translation>Dividir en partes</translation></message>
  <message><source>max_tile_size</source><translation>Parte más grande [px]</translation></message>
  <message><source>companion</source><translation>Georreferenciación</translation></message>
  <message><source>background</source><translation>Fondo</translation></message>
  <message><source>layers</source><translation>Capas</translation></message>
  <message><source>separator_space</source><translation>Espacio</translation></message>
  <message><source>separator_comma</source><translation>Coma [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Punto y coma [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulador</translation></message>
  <message><source>companion_none</source><translation>Ninguna</translation></message>
  <message><source>companion_world_file</source><translation>Archivo world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Marco DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Etiquetas GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>calculation_level</source><translation>Nivel de cálculo:</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>from_images</source><translation>Desde imágenes</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Importe las imágenes y ejecute primero el ajuste de haces</translation></message>
  <message><source>level_extreme</source><translation>Extremo</translation></message>
  <message><source>level_high</source><translation>Alto</translation></message>
  <message><source>level_low</source><translation>Bajo</translation></message>
  <message><source>level_medium</source><translation>Medio</translation></message>
  <message><source>mesh_calculation</source><translation>Cálculo de malla</translation></message>
  <message><source>normals_calculation</source><translation>Cálculo de normales</translation></message>
  <message><source>point_cloud_classes</source><translation>Clases de puntos:</translation></message>
  <message><source>point_clouds</source><translation>Nubes de puntos:</translation></message>
  <message><source>source</source><translation>Origen:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>max_triangles</source><translation>Máximo de triángulos:</translation></message>
  <message><source>mesh</source><translation>Malla:</translation></message>
  <message><source>simplify</source><translation>Simplificar</translation></message>
  <message><source>title</source><translation>Simplificación de malla</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>mesh</source><translation>Malla:</translation></message>
  <message><source>title</source><translation>Cálculo de textura de malla</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>mesh</source><translation>Malla:</translation></message>
  <message><source>points_density</source><translation>Densidad de puntos:</translation></message>
  <message><source>suffix</source><translation>ptos/%1</translation></message>
  <message><source>title</source><translation>Convertir malla en nube de puntos</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Puntos de control terrestre:</translation></message>
  <message><source>import_gcp_data</source><translation>Importar datos GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>NOTA: la orientación con puntos de control terrestre solo funciona con dianas compatibles con Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Información de orientación:</translation></message>
  <message><source>telemetry_images</source><translation>Imágenes con telemetría:</translation></message>
  <message><source>validation_points</source><translation>Puntos de validación:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>desired_resolution</source><translation>Resolución deseada:</translation></message>
  <message><source>dof_calculation</source><translation>Cálculo de ortofoto digital</translation></message>
  <message><source>dof_size</source><translation>Tamaño de la ortofoto:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Error: no se puede calcular la ortofoto. Calcule una malla o una nube de puntos e inténtelo de nuevo.</translation></message>
  <message><source>error_no_texture</source><translation>Error: no se puede calcular la ortofoto verdadera. La malla no tiene textura.</translation></message>
  <message><source>error_not_oriented</source><translation>Error: no se puede calcular la ortofoto. Oriente el proyecto e inténtelo de nuevo.</translation></message>
  <message><source>mesh</source><translation>Malla:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>point_cloud</source><translation>Nube de puntos:</translation></message>
  <message><source>source</source><translation>Origen:</translation></message>
  <message><source>traditional_orthophoto</source><translation>ortofoto tradicional</translation></message>
  <message><source>true_orthophoto</source><translation>ortofoto verdadera</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>La resolución %1 que escribió no es válida para esta fuente (%2 a %3); ahora es %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Nivel de detección de puntos característicos:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Alto</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Máximo de procesos de CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Máximo de puntos detectados:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Ajuste de haces</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>general_autosave</source><translation>Permitir guardado automático:</translation></message>
  <message><source>general_decimal_places</source><translation>Número de decimales</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Idioma:</translation></message>
  <message><source>general_tab</source><translation>General</translation></message>
  <message><source>general_units</source><translation>Unidades:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Pie internacional</translation></message>
  <message><source>general_units_foot_other</source><translation>Otro</translation></message>
  <message><source>general_units_foot_us</source><translation>Pie topográfico de EE. UU.</translation></message>
  <message><source>general_units_imperial</source><translation>Imperial</translation></message>
  <message><source>general_units_meter</source><translation>Metro</translation></message>
  <message><source>general_units_metric</source><translation>Métrico</translation></message>
  <message><source>general_usage_reporting</source><translation>Permitir informes de uso:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dispositivos compatibles con CUDA disponibles:</translation></message>
  <message><source>gpu_info_button</source><translation>Información</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frecuencia de la GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frecuencia de la memoria:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Capacidad de memoria:</translation></message>
  <message><source>gpu_info_name</source><translation>Nombre del dispositivo:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Bus PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Dispositivo PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Dominio PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Información del dispositivo GPU</translation></message>
  <message><source>gpu_no_device</source><translation>No se encontró ningún dispositivo compatible con CUDA: los cálculos se ejecutan en el procesador.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Máximo de hilos en paralelo:</translation></message>
  <message><source>reconstruction_tab</source><translation>Reconstrucción</translation></message>
  <message><source>restart_required</source><translation>Algunos cambios requieren reiniciar la aplicación</translation></message>
  <message><source>title</source><translation>Configuración de la aplicación</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(del paso anterior)</translation></message>
  <message><source>bundle_adjustment</source><translation>Ajuste de haces</translation></message>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>dense_reconstruction</source><translation>Reconstrucción densa</translation></message>
  <message><source>dsm_calculation</source><translation>Malla de cuadrícula regular (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>No se puede calcular la malla de cuadrícula regular a partir de la nube de puntos del paso de reconstrucción densa porque ese paso no está activado</translation></message>
  <message><source>mesh3d_calculation</source><translation>Malla 3D completa</translation></message>
  <message><source>mesh_calculation</source><translation>Cálculo de malla</translation></message>
  <message><source>mesh_previous_step</source><translation>No se puede calcular la malla 3D completa a partir de la nube de puntos del paso de reconstrucción densa porque ese paso no está activado</translation></message>
  <message><source>no_steps_enabled</source><translation>No hay pasos de procesamiento activados</translation></message>
  <message><source>options</source><translation>Opciones del paso</translation></message>
  <message><source>orientation</source><translation>Orientación</translation></message>
  <message><source>orientation_bundle_local</source><translation>No se puede ejecutar la orientación si los datos GCP están en un sistema de coordenadas local</translation></message>
  <message><source>orientation_previous_step</source><translation>No se puede ejecutar la orientación si el paso de ajuste de haces no está activado o el proyecto aún no está ajustado</translation></message>
  <message><source>orthophoto_calculation</source><translation>Cálculo de ortofoto</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>No se puede calcular la ortofoto a partir de la malla del paso de cálculo de malla porque se generará una malla sin textura</translation></message>
  <message><source>orthophoto_options_error</source><translation>El paso de cálculo de ortofoto tiene un error; consulte los detalles en las opciones de cálculo de ortofoto</translation></message>
  <message><source>orthophoto_previous_step</source><translation>No se puede calcular la ortofoto a partir de la malla del paso de cálculo de malla porque ese paso no está activado</translation></message>
  <message><source>recon_previous_step</source><translation>No se puede ejecutar la reconstrucción densa si el paso de ajuste de haces no está activado o el proyecto aún no está ajustado</translation></message>
  <message><source>run</source><translation>Ejecutar</translation></message>
  <message><source>steps</source><translation>Pasos de procesamiento</translation></message>
  <message><source>title</source><translation>Procesamiento por lotes</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>interval</source><translation>Equidistancia:</translation></message>
  <message><source>mesh</source><translation>Malla:</translation></message>
  <message><source>simplify</source><translation>Simplificar:</translation></message>
  <message><source>title</source><translation>Calcular curvas de nivel</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Área: </translation></message>
  <message><source>dof_area_result</source><translation>Resultado del área de la ortofoto</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>perimeter</source><translation>Perímetro: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>dof_correction</source><translation>Corrección de la ortofoto</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Exportar imágenes sin distorsión</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizar el punto principal (se moverá al centro de la imagen)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Eliminar el movimiento de la cámara (eliminará la distorsión del obturador rodante)</translation></message>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>output_directory</source><translation>Carpeta de salida:</translation></message>
  <message><source>file_prefix</source><translation>Prefijo de archivo:</translation></message>
  <message><source>output_folder_missing</source><translation>La carpeta de salida no existe.</translation></message>
  <message><source>output_overwrites_images</source><translation>Con esta carpeta y este prefijo se sobrescribirían las propias fotografías.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Un prefijo de archivo forma parte de un nombre de archivo y no puede contener el carácter %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>cannot_find_images_popup</source><translation>No se encuentran las imágenes</translation></message>
  <message><source>folder_not_found</source><translation>No se ha encontrado la carpeta con las imágenes.</translation></message>
  <message><source>ignore</source><translation>Ignorar</translation></message>
  <message><source>images_not_found_list</source><translation>No se encuentran las siguientes imágenes del proyecto: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Las imágenes que faltan (%1/%2) se desactivarán.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>mesh</source><translation>Malla:</translation></message>
  <message><source>note_override_texture</source><translation>Nota: esta acción sobrescribirá la textura actual</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Cálculo de textura a partir de ortofoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Instalar actualización</translation></message>
  <message><source>new_version_available</source><translation>¡Hay una nueva versión de Tollvik disponible!</translation></message>
  <message><source>new_version_eligible</source><translation>¿Desea actualizar ahora?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 ya está disponible (usted tiene la %2).</translation></message>
  <message><source>release_notes</source><translation>Notas de la versión:</translation></message>
  <message><source>remind_me_later</source><translation>Recordármelo más tarde</translation></message>
  <message><source>skip_this_version</source><translation>Omitir esta versión</translation></message>
  <message><source>title</source><translation>Actualización de software</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Descargando actualización</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Actualización de software</translation></message>
  <message><source>update_ready_note</source><translation>Nota: Tollvik se cerrará mientras se realiza la actualización.</translation></message>
  <message><source>update_ready_title</source><translation>Actualización de software</translation></message>
  <message><source>update_ready_update_now</source><translation>La actualización de software está lista para instalarse. ¿Desea actualizar ahora?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>Malla 3D</translation></message>
  <message><source>desired_resolution</source><translation>Resolución deseada:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Nota: su tarjeta gráfica NVIDIA está desactivada en la configuración del programa. Para que la reconstrucción funcione, vaya a &lt;b&gt;Opciones → Configuración de la aplicación → GPU&lt;/b&gt; y active su tarjeta gráfica NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Nota: su equipo no tiene una tarjeta gráfica NVIDIA. Para que la reconstrucción funcione, utilice un equipo con una tarjeta gráfica NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Nube de puntos</translation></message>
  <message><source>title</source><translation>Reconstrucción</translation></message>
  <message><source>true_orthophoto</source><translation>Ortofoto verdadera</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>select_language</source><translation>Seleccione su idioma: </translation></message>
  <message><source>title</source><translation>Información de inicio</translation></message>
  <message><source>usage_reporting</source><translation>Permitir informes de uso: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Elegido:</translation></message>
  <message><source>no_crs_chosen</source><translation>No se ha elegido ningún sistema de coordenadas</translation></message>
  <message><source>same_as_project</source><translation>El mismo que el proyecto</translation></message>
  <message><source>search_crs</source><translation>Buscar por código, nombre o zona; Intro acepta cualquier texto de CRS</translation></message>
  <message><source>vertical_crs</source><translation>CRS vertical:</translation></message>
  <message><source>vertical_none</source><translation>Ninguno</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>precisión desconocida</translation></message>
  <message><source>coordinate_system</source><translation>Sistema de coordenadas</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Coordenadas georreferenciadas</translation></message>
  <message><source>grid_files</source><translation>Archivos de rejilla…</translation></message>
  <message><source>local_cs</source><translation>Coordenadas locales</translation></message>
  <message><source>local_cs_note</source><translation>Las coordenadas se toman tal cual, en %1, sin sistema de coordenadas.</translation></message>
  <message><source>operation</source><translation>Transformación:</translation></message>
  <message><source>operation_automatic</source><translation>Automática: la mejor para la zona de los datos</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — falta el archivo de rejilla</translation></message>
  <message><source>project_crs</source><translation>%1 (el del proyecto)</translation></message>
  <message><source>source_crs</source><translation>CRS de entrada:</translation></message>
  <message><source>target_crs</source><translation>CRS del proyecto:</translation></message>
  <message><source>target_same_as_source</source><translation>El mismo que la entrada</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>convention</source><translation>Convención:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>No se puede escribir el sistema de coordenadas con esta convención.</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_error</source><translation>Error al exportar el objeto a WKT</translation></message>
  <message><source>file_cannot_write</source><translation>No se puede escribir el archivo.</translation></message>
  <message><source>file_open_fail</source><translation>No se puede abrir el archivo para escribir.</translation></message>
  <message><source>save_title</source><translation>Guardar WKT</translation></message>
  <message><source>title</source><translation>Exportar sistema de coordenadas como WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), simplificado</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), simplificado</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>download</source><translation>Descargar</translation></message>
  <message><source>grid_bad_name</source><translation>El nombre de la rejilla no es un nombre de archivo simple.</translation></message>
  <message><source>grid_download_failed</source><translation>No se pudo descargar %1: %2</translation></message>
  <message><source>grid_downloaded</source><translation>Se ha descargado %1.</translation></message>
  <message><source>grid_downloading</source><translation>Descargando %1…</translation></message>
  <message><source>grid_folder</source><translation>Los archivos de rejilla se guardan en %1</translation></message>
  <message><source>grid_manual_install</source><translation>No hay ningún servicio de descarga configurado. Descargue usted mismo los archivos que faltan, colóquelos en la carpeta anterior y vuelva a importar.</translation></message>
  <message><source>grid_missing</source><translation>falta</translation></message>
  <message><source>grid_name</source><translation>Archivo</translation></message>
  <message><source>grid_no_https</source><translation>La dirección del servicio debe empezar por https.</translation></message>
  <message><source>grid_package</source><translation>Paquete</translation></message>
  <message><source>grid_present</source><translation>presente</translation></message>
  <message><source>grid_state</source><translation>Estado</translation></message>
  <message><source>grid_write_failed</source><translation>No se pudo escribir %1.</translation></message>
  <message><source>grids_needed</source><translation>La transformación de coordenadas necesita estos archivos de rejilla:</translation></message>
  <message><source>open_folder</source><translation>Abrir carpeta</translation></message>
  <message><source>title</source><translation>Archivos de rejilla</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Circunflejos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Coma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto y coma [;]</translation></message>
  <message><source>Space</source><translation>Espacio</translation></message>
  <message><source>Tab</source><translation>Tabulador</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Espacio en blanco</translation></message>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>column_altitude</source><translation>Altitud</translation></message>
  <message><source>column_blue</source><translation>Azul</translation></message>
  <message><source>column_easting</source><translation>Este</translation></message>
  <message><source>column_elevation</source><translation>Elevación</translation></message>
  <message><source>column_green</source><translation>Verde</translation></message>
  <message><source>column_latitude</source><translation>Latitud</translation></message>
  <message><source>column_longitude</source><translation>Longitud</translation></message>
  <message><source>column_none</source><translation>Ninguna</translation></message>
  <message><source>column_northing</source><translation>Norte</translation></message>
  <message><source>column_red</source><translation>Rojo</translation></message>
  <message><source>column_southing</source><translation>Sur</translation></message>
  <message><source>column_westing</source><translation>Oeste</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Delimitador:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Tratar los delimitadores consecutivos como uno solo</translation></message>
  <message><source>file_open_title</source><translation>Seleccionar archivo de entrada</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>import_status_empty</source><translation>No había datos que importar</translation></message>
  <message><source>import_status_error</source><translation>Se produjo un error al importar la telemetría</translation></message>
  <message><source>import_status_success</source><translation>Los datos se importaron correctamente</translation></message>
  <message><source>import_status_success_partial</source><translation>Los datos se importaron parcialmente</translation></message>
  <message><source>input_file</source><translation>Archivo de entrada:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Estas líneas no se pudieron leer:</translation></message>
  <message><source>line_missing_field</source><translation>línea %1: no hay columna %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>línea %1: «%2» en la columna %3 (%4) no es un número</translation></message>
  <message><source>line_empty_field</source><translation>línea %1: la columna %2 (%3) está vacía</translation></message>
  <message><source>line_invalid_value</source><translation>línea %1: «%2» en la columna %3 (%4) no se puede usar</translation></message>
  <message><source>line_out_of_range</source><translation>línea %1: las coordenadas quedan fuera de todo sistema de coordenadas</translation></message>
  <message><source>line_unusable</source><translation>línea %1: el punto no se pudo usar</translation></message>
  <message><source>rejected_lines_and_more</source><translation>y %1 más</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Líneas que no son texto UTF-8: %1. Se leyeron en la página de códigos %2, la del idioma de la interfaz.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Se produjo un error al importar la nube de puntos</translation></message>
  <message><source>import_error_cad_data</source><translation>Se produjo un error al importar los datos CAD</translation></message>
  <message><source>import_error_gcps</source><translation>Se produjo un error al importar los puntos de control</translation></message>
  <message><source>import_error_external_images</source><translation>Se produjo un error al importar las imágenes externas</translation></message>
  <message><source>import_blocked_no_records</source><translation>El archivo no contiene ninguna línea legible.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Asigne a una columna el tipo Nombre.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Asigne a las coordenadas sus columnas: %1, %2 y %3; %4, %5 y %6; o %7, %8 y %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Las columnas mezclan tipos de coordenadas: use solo uno de %1, %2 y %3; %4, %5 y %6; o %7, %8 y %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 y %2, o %3 y %4, no pueden usarse juntos.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>La latitud y la longitud solo pueden importarse a un sistema de coordenadas: elija uno para el resultado.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 y %3 necesitan un sistema de coordenadas geográfico para el archivo.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>El sistema de coordenadas del archivo es geográfico: asigne a sus columnas los tipos %1, %2 y %3, o elija un sistema proyectado.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>No se conoce ninguna conversión del sistema de coordenadas del archivo al del proyecto.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Elija el sistema de coordenadas del archivo en «%1», o elija «%2».</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Circunflejos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Coma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto y coma [;]</translation></message>
  <message><source>Space</source><translation>Espacio</translation></message>
  <message><source>Tab</source><translation>Tabulador</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Dirección de la cámara:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Eje X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Eje Y</translation></message>
  <message><source>column_image_name</source><translation>Nombre de imagen</translation></message>
  <message><source>column_orientation_w</source><translation>Orientación (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientación (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientación (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientación (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Estado de la importación de imágenes externas</translation></message>
  <message><source>external_images_loading</source><translation>Cargando imágenes externas</translation></message>
  <message><source>title</source><translation>Importador de imágenes externas</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Circunflejos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Coma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto y coma [;]</translation></message>
  <message><source>Space</source><translation>Espacio</translation></message>
  <message><source>Tab</source><translation>Tabulador</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Espacio en blanco</translation></message>
  <message><source>column_diameter</source><translation>Diámetro</translation></message>
  <message><source>column_name</source><translation>Nombre</translation></message>
  <message><source>column_validation</source><translation>Validación</translation></message>
  <message><source>gcp_import_status</source><translation>Estado de la importación de puntos de control terrestre</translation></message>
  <message><source>subtitle</source><translation>¿Desea importar puntos de control terrestre para su conjunto de datos?</translation></message>
  <message><source>title</source><translation>Importador de puntos de control terrestre</translation></message>
  <message><source>repeated_gcp_names</source><translation>Estos nombres se dan a más de un punto: %1.</translation></message>
  <message><source>import_points_read</source><translation>¿Importar los puntos que se pudieron leer (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Volver al importador</translation></message>
  <message><source>column_accuracy</source><translation>Precisión</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Circunflejos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Coma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto y coma [;]</translation></message>
  <message><source>Space</source><translation>Espacio</translation></message>
  <message><source>Tab</source><translation>Tabulador</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Espacio en blanco</translation></message>
  <message><source>column_point_code</source><translation>Código de punto</translation></message>
  <message><source>column_point_name</source><translation>Nombre de punto</translation></message>
  <message><source>geometry_data_title</source><translation>Importador de puntos de datos geométricos</translation></message>
  <message><source>loading_geometry_data</source><translation>Cargando puntos de datos geométricos</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Circunflejos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Coma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto y coma [;]</translation></message>
  <message><source>Space</source><translation>Espacio</translation></message>
  <message><source>Tab</source><translation>Tabulador</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Espacio en blanco</translation></message>
  <message><source>column_intensity</source><translation>Intensidad</translation></message>
  <message><source>column_normal_x</source><translation>Normal X</translation></message>
  <message><source>column_normal_y</source><translation>Normal Y</translation></message>
  <message><source>column_normal_z</source><translation>Normal Z</translation></message>
  <message><source>column_return_count</source><translation>Número de retornos</translation></message>
  <message><source>column_return_index</source><translation>Número de retorno</translation></message>
  <message><source>column_scale</source><translation>Escala</translation></message>
  <message><source>loading_point_cloud</source><translation>Cargando nube de puntos</translation></message>
  <message><source>point_cloud_title</source><translation>Importador de nubes de puntos</translation></message>
  <message><source>intensities_shifted</source><translation>Las intensidades del archivo tienen signo, de %1 a %2, como las escriben los escáneres. Se sumó %3 a cada una, de modo que en la nube van de 0 a %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Circunflejos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Coma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Punto y coma [;]</translation></message>
  <message><source>Space</source><translation>Espacio</translation></message>
  <message><source>Tab</source><translation>Tabulador</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Precisión horizontal</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID de imagen (desde 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID de imagen (desde 1)</translation></message>
  <message><source>column_image_name</source><translation>Nombre de imagen</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Cabeceo</translation></message>
  <message><source>column_pitch_offset</source><translation>Cabeceo (desfase)</translation></message>
  <message><source>column_relative_height</source><translation>Altura relativa</translation></message>
  <message><source>column_roll</source><translation>Alabeo</translation></message>
  <message><source>column_roll_offset</source><translation>Alabeo (desfase)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Tiempo de lectura del sensor</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Precisión vertical</translation></message>
  <message><source>column_x_accuracy</source><translation>Precisión X</translation></message>
  <message><source>column_x_speed</source><translation>Velocidad X</translation></message>
  <message><source>column_y_accuracy</source><translation>Precisión Y</translation></message>
  <message><source>column_y_speed</source><translation>Velocidad Y</translation></message>
  <message><source>column_yaw</source><translation>Guiñada</translation></message>
  <message><source>column_yaw_offset</source><translation>Guiñada (desfase)</translation></message>
  <message><source>column_z_accuracy</source><translation>Precisión Z</translation></message>
  <message><source>file_open_title</source><translation>Seleccionar archivo de telemetría</translation></message>
  <message><source>metadata_from_file</source><translation>Metadatos de un archivo externo</translation></message>
  <message><source>metadata_from_images</source><translation>Metadatos de las imágenes</translation></message>
  <message><source>no_image_has_position</source><translation>Ninguna de las %1 fotografías lleva una posición GPS en sus etiquetas EXIF o XMP, así que no hay nada que importar de ellas: el proyecto sigue en coordenadas locales. Para importar posiciones de un archivo, elíjalo con el botón junto al origen.</translation></message>
  <message><source>reimport</source><translation>Volver a importar</translation></message>
  <message><source>skip</source><translation>Omitir</translation></message>
  <message><source>telemetery_import_status</source><translation>Estado de la importación de telemetría</translation></message>
  <message><source>telemetry_loading</source><translation>Cargando telemetría</translation></message>
  <message><source>title</source><translation>Importador de telemetría</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>current_crs</source><translation>Actual: %1</translation></message>
  <message><source>local_cs</source><translation>Sistema de coordenadas local (ninguno)</translation></message>
  <message><source>no_reprojection_note</source><translation>Solo cambia el sistema de coordenadas del proyecto: no se mueve ningún dato.</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>title</source><translation>Sistema de coordenadas del proyecto</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Rayos X</translation></message>
  <message><source>object_name</source><translation>Nombre del objeto:</translation></message>
  <message><source>point_cloud</source><translation>Nube de puntos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Clases de puntos:</translation></message>
  <message><source>target_resolution</source><translation>Resolución objetivo:</translation></message>
  <message><source>color_transparency</source><translation>Transparencia del color:</translation></message>
  <message><source>transparent_background</source><translation>Fondo transparente:</translation></message>
  <message><source>generate</source><translation>Generar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Alinear modelo</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>help_text</source><translation>Empiece a alinear el modelo haciendo clic en la vista superior, frontal o derecha.</translation></message>
  <message><source>view</source><translation>Vista:</translation></message>
  <message><source>angle</source><translation>Ángulo:</translation></message>
  <message><source>view_top</source><translation>Superior</translation></message>
  <message><source>view_front</source><translation>Frontal</translation></message>
  <message><source>view_right</source><translation>Derecha</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Calcular planta/sección</translation></message>
  <message><source>title_layout</source><translation>Calcular planta</translation></message>
  <message><source>title_section</source><translation>Calcular sección</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>help_text</source><translation>Para calcular una nueva planta, empiece haciendo clic en una vista frontal o derecha.&lt;br&gt;Para calcular una nueva sección, empiece haciendo clic en una vista superior.</translation></message>
  <message><source>object_name</source><translation>Nombre del objeto:</translation></message>
  <message><source>x_min</source><translation>X mín.:</translation></message>
  <message><source>x_max</source><translation>X máx.:</translation></message>
  <message><source>y_min</source><translation>Y mín.:</translation></message>
  <message><source>y_max</source><translation>Y máx.:</translation></message>
  <message><source>z_min</source><translation>Z mín.:</translation></message>
  <message><source>z_max</source><translation>Z máx.:</translation></message>
  <message><source>snapping_plane_height</source><translation>Altura del plano de referencia:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Desfase izquierdo:</translation></message>
  <message><source>right_offset</source><translation>Desfase derecho:</translation></message>
  <message><source>create_as_new</source><translation>Crear nuevo:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Propiedades</translation></message>
  <message><source>object_name</source><translation>Nombre del objeto</translation></message>
  <message><source>calculation_parameters</source><translation>Parámetros de cálculo</translation></message>
  <message><source>view_parameters</source><translation>Parámetros de vista</translation></message>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>transparent_background_yes</source><translation>Sí</translation></message>
  <message><source>transparent_background_no</source><translation>No</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Cálculo de normales de la nube</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>title</source><translation>Mover</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Color:</translation></message>
  <message><source>live_preview</source><translation>Vista previa en directo</translation></message>
  <message><source>title</source><translation>Seleccionar por color</translation></message>
  <message><source>tolerance</source><translation>Tolerancia:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Capa CAD</translation></message>
  <message><source>cad_lines</source><translation>Generación de puntos en el área de líneas CAD</translation></message>
  <message><source>cad_no_lines</source><translation>No se encontraron líneas cerradas en las capas CAD seleccionadas</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>from_cad</source><translation>Desde CAD</translation></message>
  <message><source>from_selection</source><translation>Desde la selección actual</translation></message>
  <message><source>grid_cell_size</source><translation>Separación de los puntos de la cuadrícula:</translation></message>
  <message><source>interpolate_radius</source><translation>Radio de interpolación:</translation></message>
  <message><source>layer_selection_notice</source><translation>Las líneas cerradas de las capas seleccionadas se usarán como área de generación de puntos.</translation></message>
  <message><source>point_cloud</source><translation>Nube de puntos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Clases de puntos:</translation></message>
  <message><source>select</source><translation>Seleccionar</translation></message>
  <message><source>select_lowest</source><translation>Ajustar al más bajo:</translation></message>
  <message><source>select_option</source><translation>Seleccione una opción:</translation></message>
  <message><source>title</source><translation>Generador de cuadrícula de puntos CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>code</source><translation>Código:</translation></message>
  <message><source>name</source><translation>Nombre:</translation></message>
  <message><source>new_point_class</source><translation>Crear nueva clase</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>title</source><translation>Clase de punto</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>new_number_points</source><translation>Nuevo número de puntos:</translation></message>
  <message><source>point_cloud</source><translation>Nube de puntos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Clases de puntos:</translation></message>
  <message><source>reduce</source><translation>Reducir</translation></message>
  <message><source>title</source><translation>Reducir los puntos de la nube</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Círculo</translation></message>
  <message><source>circle_parameter</source><translation>Diámetro:</translation></message>
  <message><source>control</source><translation>Validación</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Parámetro general:</translation></message>
  <message><source>general_type</source><translation>Tipo de diana general:</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>import_gcp_data</source><translation>Importar datos GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importando posiciones de GCP en las imágenes</translation></message>
  <message><source>import_label</source><translation>Importe las posiciones de los GCP en las imágenes y omita su localización manual. Este paso es opcional.</translation></message>
  <message><source>no_value</source><translation>sin valor</translation></message>
  <message><source>other</source><translation>Manual</translation></message>
  <message><source>parameter</source><translation>Parámetro</translation></message>
  <message><source>square</source><translation>Tablero de ajedrez</translation></message>
  <message><source>square_parameter</source><translation>Tamaño:</translation></message>
  <message><source>type</source><translation>Tipo de diana</translation></message>
  <message><source>replace_gcps_title</source><translation>Reemplazar los puntos de control terrestre</translation></message>
  <message><source>replace_gcps_text</source><translation>Estos puntos no están en el archivo y se quitarían con sus marcas (marcas: %2): %1. Los puntos del mismo nombre conservan sus marcas, funciones y dianas.</translation></message>
  <message><source>replace_gcps</source><translation>Reemplazar</translation></message>
  <message><source>keep_gcps</source><translation>Dejar los puntos como están</translation></message>
  <message><source>accuracy</source><translation>Precisión</translation></message>
  <message><source>accuracy_from_fit</source><translation>Del ajuste</translation></message>
  <message><source>accuracy_tip</source><translation>Cuánto puede desviarse la posición medida, como media cuadrática. «Del ajuste» la obtiene de lo bien que encajan todos los puntos entre sí.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>No se pudo leer ninguna posición de GCP en imagen de %1. Las marcas se quedan como estaban.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importando posiciones de GCP en las imágenes</translation></message>
  <message><source>select_gcp_file</source><translation>Seleccionar archivo GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>finalizing</source><translation>Finalizando la orientación ...</translation></message>
  <message><source>finish</source><translation>Finalizar</translation></message>
  <message><source>next</source><translation>Siguiente</translation></message>
  <message><source>orientation</source><translation>Orientación</translation></message>
  <message><source>unsaved_marks_title</source><translation>Salir de la georreferenciación</translation></message>
  <message><source>unsaved_marks_text</source><translation>Los puntos de control terrestre o sus marcas han cambiado. ¿Conservarlos en el proyecto sin georreferenciarlo, o descartarlos?</translation></message>
  <message><source>keep_marks</source><translation>Conservar</translation></message>
  <message><source>discard_marks</source><translation>Descartar</translation></message>
  <message><source>go_on</source><translation>Seguir georreferenciando</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Borrar todas las marcas</translation></message>
  <message><source>clear_mark</source><translation>Borrar marca</translation></message>
  <message><source>clear_unknown_marks</source><translation>Borrar marcas desconocidas</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Confirmar marcas desconocidas</translation></message>
  <message><source>detect_targets</source><translation>Detectar dianas GCP</translation></message>
  <message><source>detecting_targets</source><translation>Detectando dianas</translation></message>
  <message><source>estimated_errors</source><translation>Errores estimados de los GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Identificando las dianas</translation></message>
  <message><source>locate_gcps</source><translation>Localizar GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>GCP seleccionado:</translation></message>
  <message><source>next_image</source><translation>Imagen siguiente</translation></message>
  <message><source>previous_image</source><translation>Imagen anterior</translation></message>
  <message><source>mark_place_taken</source><translation>%1 ya está marcado ahí en esta fotografía, así que %2 no se marca ahí.</translation></message>
  <message><source>mark_photograph_off</source><translation>Esta fotografía está desactivada, así que %1 no se marca en ella: sus marcas no cuentan en ningún sitio.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Esta fotografía no está orientada, así que %1 no se marca en ella: sus marcas no cuentan en ningún sitio.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Para seguir, marque al menos tres puntos de control terrestre que no estén en una línea, cada uno en dos fotografías.</translation></message>
  <message><source>needs_second_photograph</source><translation>Necesita una segunda foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marcado solo en %1: un punto necesita marcas en dos fotos para usarse</translation></message>
  <message><source>marks_disagree</source><translation>Sus marcas no coinciden</translation></message>
  <message><source>marks_disagree_tip</source><translation>Sus marcas no se cruzan en un punto: compruebe que cada una esté sobre la diana de este punto</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>El ajuste no terminó. El proyecto se queda como estaba.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>El ajuste cambió mucho los modelos de cámara. Compruebe los puntos de control terrestre y sus marcas.</translation></message>
  <message><source>estimated_error</source><translation>Error estimado:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation_summary</source><translation>Resumen de la orientación</translation></message>
  <message><source>progress_title</source><translation>Orientación</translation></message>
  <message><source>total</source><translation>Total</translation></message>
  <message><source>residual_sign</source><translation>Cada error es la posición medida en campo del punto menos la posición que miden las fotografías.</translation></message>
  <message><source>rms_gcps</source><translation>RMS de los puntos de control (%1): %2 en planta, %3 en altura, %4 en total</translation></message>
  <message><source>rms_validation</source><translation>RMS de los puntos de validación (%1): %2 en planta, %3 en altura, %4 en total</translation></message>
  <message><source>accuracy</source><translation>Precisión</translation></message>
  <message><source>mark_point</source><translation>Marca de</translation></message>
  <message><source>mark_photograph</source><translation>Foto</translation></message>
  <message><source>mark_residual</source><translation>Hasta el punto ajustado</translation></message>
  <message><source>mark_residual_tip</source><translation>Lo lejos que está cada marca de donde su foto muestra el punto tal como lo coloca el ajuste, en píxeles. La pestaña de imágenes mide una marca hasta el punto medido en campo.</translation></message>
  <message><source>marked_once</source><translation>Marcado solo en %1: un punto necesita marcas en dos fotos para usarse</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detectando dianas</translation></message>
  <message><source>detection_overview</source><translation>Resumen de la detección</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_failed</source><translation>No se pudieron escribir las posiciones de GCP en imagen en %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Exportando posiciones de GCP en las imágenes</translation></message>
  <message><source>export_label</source><translation>Exporte las posiciones de los GCP en las imágenes. Así podrá omitir su localización si necesita volver a ejecutar la orientación. Este paso es opcional.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Activar</translation></message>
  <message><source>set_unactive_button</source><translation>Desactivar</translation></message>
  <message><source>zoom</source><translation>Zoom</translation></message>
  <message><source>detection_not_done</source><translation>La búsqueda de dianas no llegó al final: vuelva atrás y venga de nuevo a esta página.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Para seguir, al menos tres puntos de control terrestre que no estén en una línea necesitan marcas activas en dos fotografías cada uno.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>No se pudo leer ninguna posición de GCP en imagen de %1. Las marcas se quedan como estaban.</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>reimport</source><translation>Volver a importar</translation></message>
  <message><source>title</source><translation>Seleccionar tipo de diana</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientación</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>La orientación cambió mucho los modelos de cámara. Compruebe la telemetría.</translation></message>
  <message><source>estimated_error</source><translation>Error estimado:</translation></message>
  <message><source>label</source><translation>La tabla contiene los errores de las posiciones de cámara estimadas a partir de los datos GPS.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation</source><translation>Orientación</translation></message>
  <message><source>performing_orientation</source><translation>Realizando la orientación</translation></message>
  <message><source>title</source><translation>Resumen de la orientación</translation></message>
  <message><source>total</source><translation>Total</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>contour_lines</source><translation>Curvas de nivel</translation></message>
  <message><source>empty_region</source><translation>La región está vacía o es demasiado grande para el tamaño de píxel.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 píxeles (%3 megapíxeles)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>La imagen tendría %1, pero un archivo JPEG admite como máximo %2 píxeles por lado. Elija un tamaño de píxel mayor, una región menor o TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>La imagen tendría %1 y necesitaría %2 de memoria, pero hay %3 disponibles. Elija un tamaño de píxel mayor o una región menor.</translation></message>
  <message><source>image_large</source><translation>La imagen tendrá %1: necesita %2 de memoria, de %3 disponibles, y hasta %4 en disco, donde quedan %5 libres. ¿Exportarla?</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_image_title</source><translation>Exportar ortofoto como imagen</translation></message>
  <message><source>export_pdf_title</source><translation>Exportar ortofoto como PDF</translation></message>
  <message><source>exporting</source><translation>Exportando ortofoto</translation></message>
  <message><source>file</source><translation>Archivo:</translation></message>
  <message><source>landscape</source><translation>Horizontal</translation></message>
  <message><source>nothing_to_export</source><translation>Elija primero un archivo y una región.</translation></message>
  <message><source>orientation</source><translation>Orientación:</translation></message>
  <message><source>overlays</source><translation>Dibujar sobre la ortofoto</translation></message>
  <message><source>paper_size</source><translation>Tamaño del papel:</translation></message>
  <message><source>pdf_filter</source><translation>Formato PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Tamaño de píxel:</translation></message>
  <message><source>portrait</source><translation>Vertical</translation></message>
  <message><source>profiles</source><translation>Perfiles</translation></message>
  <message><source>scale</source><translation>Escala:</translation></message>
  <message><source>unsupported_format</source><translation>Exporte a JPEG, TIFF o PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Exportación de ortofoto - Formato no admitido</translation></message>
  <message><source>volumes</source><translation>Volúmenes</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Diferencia: </translation></message>
  <message><source>dof_cut</source><translation>Recortar ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Coordenada máxima: </translation></message>
  <message><source>min_coordinate</source><translation>Coordenada mínima: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>dof_cut</source><translation>Recortar ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>finish</source><translation>Finalizar</translation></message>
  <message><source>next</source><translation>Siguiente</translation></message>
  <message><source>region_of_interest</source><translation>Definir la región de interés</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Ancho de fusión:</translation></message>
  <message><source>failure_message</source><translation>Una o más ortofotos no se pueden recortar a la resolución deseada. Seleccione un área más pequeña o una resolución menor e inténtelo de nuevo.</translation></message>
  <message><source>failure_title</source><translation>Error al preparar las ortofotos</translation></message>
  <message><source>merge_selection</source><translation>Unir la selección</translation></message>
  <message><source>merging</source><translation>Uniendo ortofotos</translation></message>
  <message><source>orthophoto_merge</source><translation>Unir ortofotos</translation></message>
  <message><source>paste_selected_dof</source><translation>Pegar la ortofoto seleccionada</translation></message>
  <message><source>preparing</source><translation>Preparando...</translation></message>
  <message><source>select_merge_area</source><translation>Seleccionar el área de unión</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>finish</source><translation>Finalizar</translation></message>
  <message><source>merge_wizard</source><translation>Asistente de unión</translation></message>
  <message><source>next</source><translation>Siguiente</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>definition_line</source><translation>Línea de definición</translation></message>
  <message><source>depth_size</source><translation>Profundidad:</translation></message>
  <message><source>desired_resolution</source><translation>Resolución deseada:</translation></message>
  <message><source>dof_size</source><translation>Tamaño de la ortofoto:</translation></message>
  <message><source>error_no_box</source><translation>Error: no se puede calcular la ortofoto. No hay ningún ortoplano definido.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Error: no se puede calcular la ortofoto. Calcule una malla o una nube de puntos e inténtelo de nuevo.</translation></message>
  <message><source>error_no_texture</source><translation>Error: no se puede calcular la ortofoto. La malla no tiene textura.</translation></message>
  <message><source>flip_box</source><translation>Invertir caja</translation></message>
  <message><source>height_size</source><translation>Altura:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orthoplane_calculation</source><translation>Cálculo de ortofoto digital (plano personalizado)</translation></message>
  <message><source>pitch_rotation</source><translation>Cabeceo:</translation></message>
  <message><source>position</source><translation>Posición</translation></message>
  <message><source>roll_rotation</source><translation>Alabeo:</translation></message>
  <message><source>rotation</source><translation>Rotación</translation></message>
  <message><source>size</source><translation>Tamaño</translation></message>
  <message><source>source</source><translation>Origen:</translation></message>
  <message><source>width_size</source><translation>Anchura:</translation></message>
  <message><source>yaw_rotation</source><translation>Guiñada:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Longitud aproximada del segmento:</translation></message>
  <message><source>cad_lines</source><translation>Cálculo de perfiles a partir de líneas CAD</translation></message>
  <message><source>cad_no_lines</source><translation>No se encontraron líneas en las capas CAD seleccionadas</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Calcular perfiles transversales:</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>consider_points_within</source><translation>Considerar los puntos a una distancia de:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Distancia entre perfiles transversales:</translation></message>
  <message><source>from_cad</source><translation>Desde CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Las líneas de las capas seleccionadas se usarán para el cálculo de perfiles.</translation></message>
  <message><source>length_transverse_profile</source><translation>Longitud del perfil transversal a cada lado:</translation></message>
  <message><source>profile_calculation</source><translation>Cálculo de perfiles</translation></message>
  <message><source>profile_definition_line</source><translation>Seleccionar la línea de definición del perfil</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Cálculo de volumen a partir de líneas CAD</translation></message>
  <message><source>cad_no_lines</source><translation>No se encontraron líneas cerradas en las capas CAD seleccionadas</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>first_surface</source><translation>Superficie inicial:</translation></message>
  <message><source>from_cad</source><translation>Desde CAD</translation></message>
  <message><source>from_selection</source><translation>Desde la selección actual</translation></message>
  <message><source>interpolate_surface</source><translation>Interpolar superficie</translation></message>
  <message><source>layer_selection_notice</source><translation>Las líneas cerradas de las capas seleccionadas se usarán como selección de malla en el cálculo de volumen.</translation></message>
  <message><source>no_interpolation</source><translation>La interpolación no está disponible para mallas 3D completas. Seleccione ambas superficies.</translation></message>
  <message><source>nothing_selected</source><translation>No hay nada seleccionado en %1 en la vista 3D: seleccione allí la región del volumen o tómela de líneas CAD cerradas con Desde CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nada seleccionado</translation></message>
  <message><source>second_surface</source><translation>Superficie final:</translation></message>
  <message><source>select_option</source><translation>Seleccione una opción:</translation></message>
  <message><source>surfaces_same</source><translation>Las superficies seleccionadas son iguales; seleccione superficies distintas</translation></message>
  <message><source>title</source><translation>Cálculo de volumen</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Todos los volúmenes</translation></message>
  <message><source>area2d</source><translation>Área 2D:</translation></message>
  <message><source>area3d</source><translation>Área 3D:</translation></message>
  <message><source>cut</source><translation>Desmonte:</translation></message>
  <message><source>fill</source><translation>Terraplén:</translation></message>
  <message><source>name</source><translation>Nombre:</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>selected</source><translation>Volumen seleccionado</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>volume_results</source><translation>Resultados de volumen</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Capa CAD</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>detect</source><translation>Detectar</translation></message>
  <message><source>threshold</source><translation>Umbral</translation></message>
  <message><source>title</source><translation>Detección automática de líneas</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>classification</source><translation>Clasificación</translation></message>
  <message><source>default</source><translation>Predeterminado</translation></message>
  <message><source>finish</source><translation>Finalizar</translation></message>
  <message><source>next</source><translation>Siguiente</translation></message>
  <message><source>recalculate</source><translation>Recalcular</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Tamaño de celda de la malla de cuadrícula regular:</translation></message>
  <message><source>normal_angle</source><translation>Pendiente del terreno:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Nube de puntos de escaneo láser (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Elevación del terreno:</translation></message>
  <message><source>select_classify_cloud</source><translation>Clasificación de la nube de puntos</translation></message>
  <message><source>select_cloud</source><translation>Seleccionar nube de puntos:</translation></message>
  <message><source>smoothing_factor</source><translation>Factor de suavizado:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Distancia máxima de suavizado:</translation></message>
  <message><source>terrain_distance</source><translation>Altura mínima:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Preparando los datos para el primer paso de la clasificación</translation></message>
  <message><source>select_classify_cloud</source><translation>Paso 1 de la clasificación</translation></message>
  <message><source>step1_subtitle</source><translation>Seleccione algunas de las mayores regiones de terreno en todas las partes de la nube de puntos. Puede finalizar si está satisfecho con el resultado.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Preparando los datos para el segundo paso de la clasificación</translation></message>
  <message><source>select_classify_cloud</source><translation>Paso 2 de la clasificación</translation></message>
  <message><source>step2_subtitle</source><translation>Puede seleccionar las partes del terreno que faltan o deseleccionar clasificaciones erróneas y recalcular. Puede finalizar si está satisfecho con el resultado.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>project</source><translation>Proyectar</translation></message>
  <message><source>project_to</source><translation>Proyectar sobre:</translation></message>
  <message><source>project_to_highest</source><translation>Punto más alto</translation></message>
  <message><source>project_to_lowest</source><translation>Punto más bajo</translation></message>
  <message><source>title</source><translation>Proyectar elementos CAD sobre la malla</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Inicie sesión en el servicio en la nube de %1.</translation></message>
  <message><source>login_title</source><translation>Iniciar sesión</translation></message>
  <message><source>password</source><translation>Contraseña:</translation></message>
  <message><source>project_id</source><translation>Proyecto en la nube:</translation></message>
  <message><source>target_text</source><translation>El archivo de proyecto %1 se sube a este proyecto del servicio en la nube.</translation></message>
  <message><source>target_title</source><translation>Destino</translation></message>
  <message><source>title</source><translation>Subir a la nube</translation></message>
  <message><source>upload</source><translation>Subir</translation></message>
  <message><source>upload_name</source><translation>Nombre de la subida:</translation></message>
  <message><source>user</source><translation>Usuario:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Examinar:</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>create</source><translation>Crear</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Datos de entrada</translation></message>
  <message><source>none</source><translation>ninguna</translation></message>
  <message><source>note</source><translation>NOTA: para generar el informe de mediciones se necesitan el nombre del proyecto, la carpeta de salida y al menos un volumen o un perfil.</translation></message>
  <message><source>output_dir</source><translation>Carpeta de salida:</translation></message>
  <message><source>output_params</source><translation>Parámetros de salida</translation></message>
  <message><source>profiles</source><translation>Perfiles:</translation></message>
  <message><source>project_name</source><translation>Nombre del proyecto:</translation></message>
  <message><source>select_dir</source><translation>Seleccionar carpeta de salida</translation></message>
  <message><source>title</source><translation>Opciones del informe de mediciones</translation></message>
  <message><source>volumes</source><translation>Volúmenes:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>create</source><translation>Crear</translation></message>
  <message><source>input_data</source><translation>Datos de entrada</translation></message>
  <message><source>input_data_dsm</source><translation>Malla de cuadrícula regular:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Nube de puntos:</translation></message>
  <message><source>note</source><translation>NOTA: para generar el informe general se necesitan el nombre del proyecto, la carpeta de salida, un conjunto de imágenes orientado y al menos una nube de puntos, una malla de cuadrícula regular y una ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Carpeta de salida:</translation></message>
  <message><source>output_params</source><translation>Parámetros de salida</translation></message>
  <message><source>project_name</source><translation>Nombre del proyecto:</translation></message>
  <message><source>select_dir</source><translation>Seleccionar carpeta de salida</translation></message>
  <message><source>title</source><translation>Opciones del informe</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Cámaras</translation></message>
  <message><source>file_open_fail</source><translation>Error al abrir el archivo</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Error: la resolución de los fotogramas no coincide</translation></message>
  <message><source>initialization_fail</source><translation>Error de inicialización</translation></message>
  <message><source>path_list_name</source><translation>Trayectorias</translation></message>
  <message><source>video_duration</source><translation>Duración</translation></message>
  <message><source>video_run</source><translation>Ejecutar</translation></message>
  <message><source>video_run_completed</source><translation>Completado</translation></message>
  <message><source>video_run_preview</source><translation>Vista previa</translation></message>
  <message><source>video_run_previewing</source><translation>Reproduciendo vista previa</translation></message>
  <message><source>video_run_record</source><translation>Grabar</translation></message>
  <message><source>video_run_recording</source><translation>Grabando</translation></message>
  <message><source>video_run_stop</source><translation>Detener</translation></message>
  <message><source>video_run_stopped</source><translation>Detenido</translation></message>
  <message><source>window_title</source><translation>Grabador de vídeo</translation></message>
  <message><source>write_fail</source><translation>Error al escribir el vídeo</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Añadir</translation></message>
  <message><source>camera_list_item</source><translation>Cámara</translation></message>
  <message><source>camera_list_modify</source><translation>Modificar</translation></message>
  <message><source>camera_list_remove</source><translation>Quitar</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nueva trayectoria</translation></message>
  <message><source>path_create</source><translation>Crear</translation></message>
  <message><source>path_create_tooltip</source><translation>Crear una nueva trayectoria</translation></message>
  <message><source>path_delete_msg</source><translation>¿Desea eliminar la trayectoria</translation></message>
  <message><source>path_delete_title</source><translation>Eliminar trayectoria</translation></message>
  <message><source>path_delete_tooltip</source><translation>Eliminar trayectoria</translation></message>
  <message><source>path_edit_tooltip</source><translation>Seleccionar y editar la trayectoria</translation></message>
  <message><source>path_export_tooltip</source><translation>Exportar la trayectoria a un archivo</translation></message>
  <message><source>path_import</source><translation>Importar</translation></message>
  <message><source>path_import_tooltip</source><translation>Importar una trayectoria desde un archivo</translation></message>
  <message><source>path_load</source><translation>Cargar trayectoria</translation></message>
  <message><source>path_loading</source><translation>Cargando trayectoria</translation></message>
  <message><source>path_name_tooltip</source><translation>Doble clic para cambiar el nombre</translation></message>
  <message><source>path_save</source><translation>Guardar trayectoria</translation></message>
  <message><source>path_saving</source><translation>Guardando trayectoria</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Tasa de bits</translation></message>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>frame_rate</source><translation>Fotogramas por segundo</translation></message>
  <message><source>output_file</source><translation>Archivo de salida</translation></message>
  <message><source>save_to</source><translation>Guardar el vídeo en</translation></message>
  <message><source>watermark</source><translation>Marca de agua</translation></message>
  <message><source>window_title</source><translation>Configuración de exportación de vídeo</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Seleccione un fotograma clave para llevar la vista hasta él; Modificar lo sustituye por la vista actual y Quitar lo elimina.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Las trayectorias se guardan con el proyecto y se pueden exportar a archivos de trayectoria de cámara e importar desde ellos.</translation></message>
  <message><source>advanced_options_title</source><translation>Opciones avanzadas:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Cree una trayectoria en la pestaña Trayectorias, o simplemente pulse Añadir aquí para empezar una nueva.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Lleve la vista 3D al primer punto de vista del vuelo y pulse Añadir.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Pase a cada punto de vista siguiente y vuelva a pulsar Añadir; se necesitan al menos dos fotogramas clave.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Defina la duración de todo el vuelo en segundos.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Pulse Vista previa para ver el vuelo en la vista en tiempo real.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Pulse Grabar, elija el archivo de vídeo, los fotogramas por segundo y la tasa de bits, y confirme.</translation></message>
  <message><source>recording_instructions_title</source><translation>Instrucciones de grabación:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>flight_height</source><translation>Altura de vuelo:</translation></message>
  <message><source>mixed</source><translation>mixta</translation></message>
  <message><source>title</source><translation>Definir la altura de vuelo</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>mixed</source><translation>Mixta</translation></message>
  <message><source>title</source><translation>Actualizar la precisión de la posición</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Los parámetros de cámara optimizados difieren mucho de los valores iniciales. La distancia focal cambió más de un %1.</translation></message>
  <message><source>title</source><translation>Parámetros de cámara sobreoptimizados</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>La telemetría y los datos de control terrestre parecen no estar alineados. Compruebe que todos los datos se han importado correctamente.</translation></message>
  <message><source>title</source><translation>Datos desalineados</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetría</translation></message>
  <message><source>projection</source><translation>Proyección</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>reimport</source><translation>Volver a importar</translation></message>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>manually_set_precision</source><translation>Definir la precisión manualmente</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Desfase entre GPS/INS y cámara</translation></message>
  <message><source>flight_height</source><translation>Altura de vuelo</translation></message>
  <message><source>header_image</source><translation>Imagen</translation></message>
  <message><source>header_lat</source><translation>Latitud</translation></message>
  <message><source>header_lon</source><translation>Longitud</translation></message>
  <message><source>header_degree</source><translation>grados</translation></message>
  <message><source>header_alt</source><translation>Altitud</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Altura sobre el nivel del terreno</translation></message>
  <message><source>header_precision</source><translation>Precisión %1</translation></message>
  <message><source>header_yaw</source><translation>Guiñada</translation></message>
  <message><source>header_pitch</source><translation>Cabeceo</translation></message>
  <message><source>header_roll</source><translation>Alabeo</translation></message>
  <message><source>header_speed</source><translation>Velocidad %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Tiempo de lectura del sensor</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Actualizar el desfase de la cámara</translation></message>
  <message><source>forward</source><translation>Hacia delante:</translation></message>
  <message><source>rightward</source><translation>Hacia la derecha:</translation></message>
  <message><source>downward</source><translation>Hacia abajo:</translation></message>
  <message><source>yaw_relative</source><translation>Guiñada relativa:</translation></message>
  <message><source>pitch_relative</source><translation>Cabeceo relativo:</translation></message>
  <message><source>roll_relative</source><translation>Alabeo relativo:</translation></message>
  <message><source>mixed</source><translation>mixto</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Conversor de vídeo a imágenes</translation></message>
  <message><source>input_file</source><translation>Archivo de entrada</translation></message>
  <message><source>output_folder</source><translation>Carpeta de salida</translation></message>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>mode_selection</source><translation>Modo</translation></message>
  <message><source>smart</source><translation>Automático</translation></message>
  <message><source>n_frame</source><translation>Cada N fotogramas</translation></message>
  <message><source>fps</source><translation>fps</translation></message>
  <message><source>telemetry</source><translation>Telemetría</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Cada N fotogramas:</translation></message>
  <message><source>fps_spinbox</source><translation>fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Número de fotogramas previsto:</translation></message>
  <message><source>ok</source><translation>Aceptar</translation></message>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>load_video</source><translation>Cargar vídeo</translation></message>
  <message><source>video_invalid</source><translation>Vídeo no válido</translation></message>
  <message><source>video_invalid_meassage</source><translation>No se puede cargar el vídeo. Puede que esté dañado</translation></message>
  <message><source>select_dir</source><translation>Seleccionar carpeta de salida</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>generate_report</source><translation>Generar informe:</translation></message>
  <message><source>match</source><translation>Emparejar</translation></message>
  <message><source>matching_mode</source><translation>Modo:</translation></message>
  <message><source>mode_fast</source><translation>Rápido</translation></message>
  <message><source>mode_normal</source><translation>Normal</translation></message>
  <message><source>mode_precise</source><translation>Preciso</translation></message>
  <message><source>reference_cloud</source><translation>Nube de referencia:</translation></message>
  <message><source>register_error</source><translation>Algunas nubes de puntos no se pudieron registrar. Regístrelas primero manualmente y luego repita el registro automático.</translation></message>
  <message><source>report_path</source><translation>Ruta del informe:</translation></message>
  <message><source>select_dir</source><translation>Seleccionar carpeta</translation></message>
  <message><source>source_clouds</source><translation>Nubes de origen:</translation></message>
  <message><source>title</source><translation>Registro automático multivista</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>export_points</source><translation>Exportar puntos</translation></message>
  <message><source>title</source><translation>Calcular transformación</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Examinar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>fixed_scale</source><translation>Fijar escala:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fijar eje Z:</translation></message>
  <message><source>generate_report</source><translation>Generar informe:</translation></message>
  <message><source>meshes</source><translation>Mallas:</translation></message>
  <message><source>none</source><translation>Ninguno</translation></message>
  <message><source>point_clouds</source><translation>Nube de puntos:</translation></message>
  <message><source>register</source><translation>Registrar</translation></message>
  <message><source>report_path</source><translation>Ruta del informe:</translation></message>
  <message><source>select_dir</source><translation>Seleccionar carpeta</translation></message>
  <message><source>source_data</source><translation>Seleccionar objeto:</translation></message>
  <message><source>title</source><translation>Registro manual por pares</translation></message>
  <message><source>too_few_pairs</source><translation>Para registrar se necesitan al menos %1 puntos con el mismo nombre en ambos lados; hay %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Error 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Los puntos de las capas seleccionadas se usarán en el cálculo de la transformación.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Selección de capas CAD</translation></message>
  <message><source>dummy_text</source><translation>Ficticio</translation></message>
  <message><source>export_points</source><translation>Exportar puntos</translation></message>
  <message><source>from_points</source><translation>Puntos de origen</translation></message>
  <message><source>import_points_cad</source><translation>Importar puntos desde CAD</translation></message>
  <message><source>import_points_file</source><translation>Importar puntos desde archivo</translation></message>
  <message><source>select</source><translation>Seleccionar</translation></message>
  <message><source>to_points</source><translation>Puntos de destino</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Todos los archivos elegidos deben tener el mismo formato. Cargue por separado los archivos de formatos distintos.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Varios formatos</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Aplicar la transformación al proyecto</translation></message>
  <message><source>apply_to_project_description</source><translation>posiciones de cámara, nube de puntos dispersa, datos CAD, nubes de puntos y mallas 3D completas</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>La referencia «%1» se queda donde está.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Los modelos de superficie, ortofotos, curvas de nivel, volúmenes, perfiles y rayos X se quedan donde están.</translation></message>
  <message><source>calculate_parameters</source><translation>Calcular parámetros</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>center_of_transformation</source><translation>Centro de la transformación:</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>factor</source><translation>Factor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Nombre del objeto</translation></message>
  <message><source>offset</source><translation>Desplazamiento</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotación</translation></message>
  <message><source>scale</source><translation>Escala</translation></message>
  <message><source>transform_project</source><translation>Proyecto</translation></message>
  <message><source>transform_title</source><translation>Transformar objeto</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Se han registrado %1 nubes:</translation></message>
  <message><source>%1 correspondences found.</source><translation>Se encontraron %1 correspondencias.</translation></message>
  <message><source>Automatic registration report</source><translation>Informe de registro automático</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>La nube %1 está prerregistrada sobre la nube %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Error medio de registro %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Componentes del error medio de registro de objetivos %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID del punto, error 3D, error X, error Y, error Z</translation></message>
  <message><source>Point list registration report</source><translation>Informe de registro por lista de puntos</translation></message>
  <message><source>Project: %1</source><translation>Proyecto: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Secuencia de registro en forma legible:</translation></message>
  <message><source>Transformation matrices:</source><translation>Matrices de transformación:</translation></message>
  <message><source>report_error</source><translation>Informe de registro</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Estas líneas del archivo no se usaron:</translation></message>
  <message><source>line_field_count</source><translation>línea %1: no son cinco campos separados por «;» (nombre; fotografía; x; y; activo): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>línea %1: ningún punto de control terrestre se llama %2</translation></message>
  <message><source>line_unknown_image</source><translation>línea %1: ninguna fotografía del proyecto se llama %2, con o sin su extensión (o varias, salvo mayúsculas y minúsculas)</translation></message>
  <message><source>line_bad_number</source><translation>línea %1: una coordenada de píxel no es un número</translation></message>
  <message><source>more_lines</source><translation>y %1 más</translation></message>
  <message><source>line_close_to_other_mark</source><translation>línea %1: %2 está a %3 px de %4 (línea %5) en %6; uno de ellos puede estar sobre la diana del otro</translation></message>
  <message><source>line_repeated</source><translation>línea %1: %2 se marca de nuevo en %3, en lugar de la línea %4</translation></message>
  <message><source>doubtful_lines</source><translation>Estas líneas se usaron; revíselas:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Reconstrucción de superficie</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>scene_min</source><translation>Mínimo de la escena:</translation></message>
  <message><source>scene_max</source><translation>Máximo de la escena:</translation></message>
  <message><source>scene_range_note</source><translation>Nota: el rango de la escena se puede fijar definiendo un cuadro delimitador.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>filtered_spawning</source><translation>Mapas de profundidad filtrados (generación):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Usar mapas de profundidad filtrados en lugar de los originales para generar los vóxeles.</translation></message>
  <message><source>filtered_voting</source><translation>Mapas de profundidad filtrados (votación):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Usar mapas de profundidad filtrados en lugar de los originales para los votos sobre los datos de los vóxeles.</translation></message>
  <message><source>iterations</source><translation>Iteraciones:</translation></message>
  <message><source>iterations_tip</source><translation>Número de iteraciones de la optimización. Más iteraciones mejoran la precisión, pero alargan el cálculo.</translation></message>
  <message><source>regularization</source><translation>Regularización:</translation></message>
  <message><source>regularization_tip</source><translation>Parámetro de regularización que equilibra la fidelidad a los datos y la suavidad. Los valores altos se ajustan más a los datos de entrada; los bajos dan superficies más suaves.</translation></message>
  <message><source>tv_relaxation</source><translation>Relajación TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parámetro de relajación: magnitud numérica que determina el acoplamiento entre las ecuaciones; debe ser baja.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parámetro theta de la TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parámetro alfa 1 de la TGV (peso de la TGV de primer orden).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parámetro alfa 0 de la TGV (peso de la TGV de segundo orden).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerancia TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerancia: el menor cambio del funcional de energía con el que la optimización continúa. Los valores bajos requieren más iteraciones, pero pueden converger a una solución mejor.</translation></message>
  <message><source>level_offset</source><translation>Desplazamiento de nivel:</translation></message>
  <message><source>level_offset_tip</source><translation>Desplazamiento del nivel: positivo para vóxeles más grandes, negativo para más pequeños. 0 es el nivel que dan los mapas de profundidad.</translation></message>
  <message><source>empty_space_weight</source><translation>Peso del espacio vacío:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Factor de ponderación que reduce la influencia de profundidades erróneas situadas detrás de la superficie real.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Máx. vóxeles en memoria:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Número máximo de vóxeles (en millones) que pueden guardarse en memoria. Si se supera, el algoritmo usa el disco. 0 significa decidirlo según la memoria disponible.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Mín. muestras por vóxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Elimina los vóxeles que contienen menos muestras que este número. Algunos vóxeles pueden surgir de datos con ruido; aumentar este valor los reduce y acelera el cálculo.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Mín. votos por vóxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Elimina los votos de los vóxeles que no tienen al menos este número de votos. 1 conserva siempre todos los votos.</translation></message>
  <message><source>balancing_mode</source><translation>Modo de equilibrado:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Define cómo se equilibra el octree. El equilibrado obliga a que los niveles de vóxeles vecinos difieran como mucho en 1. Este modo define qué vóxeles se consideran «vecinos».</translation></message>
  <message><source>use_gpu</source><translation>Usar GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Calcular en la tarjeta gráfica. Requiere una tarjeta gráfica compatible con CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Método de extracción de la malla:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Contorneado dual: menos triángulos, bordes de las partes limpios, pero interpolados&#10;Contorneado primal: menos triángulos&#10;Tetraedros marchantes: muchísimos triángulos</translation></message>
  <message><source>coarser_ctf_levels</source><translation>N.º de niveles CTF más gruesos:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Cuántos niveles más gruesos que el nivel superior del árbol se calculan en el proceso de grueso a fino (CTF). -1 los calcula todos; 0, solo el nivel final.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Factor de anchura junto a la superficie:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Este valor × radio de píxel del mapa de profundidad = intervalo junto a la superficie: longitud, en el espacio 3D, del intervalo de votación delante de la superficie (valores de +1 a 0) para cada píxel del mapa de profundidad.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Factor de anchura de oclusión:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Este valor × intervalo junto a la superficie = longitud, en el espacio 3D, del intervalo de votación detrás de la superficie (votos de 0 a -1 y votos -1 posteriores) para cada píxel del mapa de profundidad.</translation></message>
  <message><source>unvoted_to_full</source><translation>Vóxeles sin votos como llenos:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Si se añade, tras la integración, un voto de espacio lleno a los vóxeles sin votos de los mapas de profundidad.</translation></message>
  <message><source>use_tgv</source><translation>Usar TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Si se usa la optimización TGV en lugar de la TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Usar mipmaps:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Si se generan mipmaps de los mapas de profundidad y se muestrea en ellos.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Factor de simplificación de la malla:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Factor por el que se reduce el número de triángulos de la malla. 1 da la malla original sin simplificar. La malla sin simplificar queda siempre en el disco.</translation></message>
  <message><source>cleanup_mesh</source><translation>Limpiar la malla:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Limpiar la malla automáticamente (si no, puede limpiarse con el botón derecho).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Muestreo por vecino más cercano (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Muestreo por vecino más cercano; solo funciona en la CPU y SIN MIPMAPS.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Ponderación por núcleo (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Pondera el número de votos por el tamaño del vóxel proyectado sobre el mapa de profundidad (solo CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Colorear la malla:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Colorea los triángulos (NO significa calcular la textura).</translation></message>
  <message><source>balancing_face</source><translation>Cara</translation></message>
  <message><source>balancing_edge</source><translation>Arista</translation></message>
  <message><source>balancing_corner</source><translation>Esquina</translation></message>
  <message><source>primal_contouring</source><translation>Contorneado primal</translation></message>
  <message><source>dual_contouring</source><translation>Contorneado dual</translation></message>
  <message><source>marching_tetrahedra</source><translation>Tetraedros marchantes</translation></message>
  <message><source>millions_suffix</source><translation> M</translation></message>
</context>
</TS>
