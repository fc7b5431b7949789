<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Sistema de coordenadas</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Se ha producido un error</translation></message>
  <message><source>starting_app</source><translation>Iniciando Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>No se puede leer la base de datos de sistemas de coordenadas que trae el programa: instale el programa de nuevo</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 está a %2 km de los demás datos del proyecto, quizá en otro sistema de coordenadas. «%3» muestra la parte con más objetos; «%4» en el menú del objeto muestra %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 está a %2 km de los demás datos del proyecto, quizá en otro sistema de coordenadas. La vista de ortofotos muestra la parte con más ortofotos; oculte las demás para ver %1.</translation></message>
  <message><source>report_written</source><translation>Informe escrito en %1</translation></message>
  <message><source>generate_report_tip</source><translation>Generar un informe PDF del proyecto actual.</translation></message>
  <message><source>load_external_images_tip</source><translation>Cargar imágenes externas, como imágenes esféricas de 360 grados</translation></message>
  <message><source>show_images</source><translation>Fotografía</translation></message>
  <message><source>show_maps</source><translation>Mapa</translation></message>
  <message><source>show_telemetry</source><translation>Telemetría</translation></message>
  <message><source>show_sparse_cloud</source><translation>Cámaras orientadas y nube dispersa</translation></message>
  <message><source>telemetry_select</source><translation>Seleccionar imágenes</translation></message>
  <message><source>telemetry_deselect</source><translation>Deseleccionar imágenes</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Mostrar nombres de imágenes</translation></message>
  <message><source>sparse_cloud_select</source><translation>Seleccionar cámaras</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Deseleccionar cámaras</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Convertir en nube de puntos</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Mostrar nombres de cámaras</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georreferenciar con telemetría</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Las fotografías orientadas no tienen posiciones de telemetría, por lo que la escena queda en coordenadas locales. Importe sus posiciones con Imágenes &gt; Telemetría o georreferencie con puntos de control.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georreferenciación</translation></message>
  <message><source>import_gcps</source><translation>Importar puntos de control terrestre</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georreferenciar con GCP</translation></message>
  <message><source>about</source><translation>Acerca de</translation></message>
  <message><source>about_app</source><translation>Acerca de %1</translation></message>
  <message><source>about_version</source><translation>Versión</translation></message>
  <message><source>automatic_registration</source><translation>Registro automático...</translation></message>
  <message><source>axes</source><translation>Ejes</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Calcular perfil...</translation></message>
  <message><source>calculate_xray</source><translation>Calcular rayos X</translation></message>
  <message><source>command_line_not_opened</source><translation>No abierto: %1. Desde la línea de comandos solo se abre un proyecto de Tollvik (*.qvx). Para añadir una nube de puntos u otro archivo a un proyecto, arrástrelo a la ventana o impórtelo desde los menús.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Calcula las vistas de rayos X superior, frontal y derecha de una nube de puntos</translation></message>
  <message><source>check_for_updates</source><translation>Buscar actualizaciones...</translation></message>
  <message><source>checking_for_update</source><translation>Buscando actualizaciones ...</translation></message>
  <message><source>classify</source><translation>Clasificación...</translation></message>
  <message><source>cloud_xray</source><translation>Rayos X...</translation></message>
  <message><source>contour_lines_tab</source><translation>Curvas de nivel</translation></message>
  <message><source>create_new_project_tip</source><translation>Crear un proyecto nuevo</translation></message>
  <message><source>exit</source><translation>Salir</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_cameras</source><translation>Exportar parámetros de cámara</translation></message>
  <message><source>export_cameras_failed</source><translation>No se pudieron escribir los parámetros de cámara en %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 no es ni una tabla (.csv, .dsv) ni un archivo de escena (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Exportar sistema de coordenadas como WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Exportar imágenes sin distorsión</translation></message>
  <message><source>exporting_cameras</source><translation>Exportando parámetros de cámara</translation></message>
  <message><source>exporting_geom</source><translation>Exportando datos geométricos</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Exportando imágenes sin distorsión</translation></message>
  <message><source>files_not_loaded</source><translation>Archivos no cargados, dejados fuera: %1 de %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Generar informe de mediciones ...</translation></message>
  <message><source>generate_points</source><translation>Generar puntos CAD...</translation></message>
  <message><source>generate_report</source><translation>Generar informe ...</translation></message>
  <message><source>generating_general_report</source><translation>Generando el informe</translation></message>
  <message><source>generating_measurements_report</source><translation>Generando el informe de mediciones</translation></message>
  <message><source>help</source><translation>Ayuda</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>importing_geom</source><translation>Importando datos geométricos</translation></message>
  <message><source>load_ardentis_project</source><translation>Cargar proyecto de Tollvik</translation></message>
  <message><source>load_dof</source><translation>Cargar ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Cargar imágenes externas</translation></message>
  <message><source>load_geometry_data</source><translation>Cargar CAD</translation></message>
  <message><source>load_mesh</source><translation>Cargar malla</translation></message>
  <message><source>load_point_cloud</source><translation>Cargar nube de puntos</translation></message>
  <message><source>load_volume</source><translation>Cargar volumen</translation></message>
  <message><source>loading_ardentis_project</source><translation>Cargando proyecto de Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Cargando archivos de ortofoto</translation></message>
  <message><source>loading_image_metadata</source><translation>Cargando metadatos de las imágenes</translation></message>
  <message><source>loading_images</source><translation>Cargando imágenes</translation></message>
  <message><source>loading_meshes</source><translation>Cargando mallas</translation></message>
  <message><source>loading_point_clouds</source><translation>Cargando nubes de puntos</translation></message>
  <message><source>loading_volume</source><translation>Cargando volumen</translation></message>
  <message><source>manual_registration</source><translation>Registro manual...</translation></message>
  <message><source>merge_point_clouds</source><translation>Unir las nubes de puntos visibles</translation></message>
  <message><source>meshes_tab</source><translation>Mallas</translation></message>
  <message><source>missing_images_select_folder</source><translation>Seleccionar carpeta</translation></message>
  <message><source>new_project</source><translation>Nuevo proyecto</translation></message>
  <message><source>no_open_gl</source><translation>Se requiere OpenGL %1 o superior. Actualice los controladores de la tarjeta gráfica y reinicie la aplicación.</translation></message>
  <message><source>no_version_update_message</source><translation>Enhorabuena. Tiene la versión más reciente.</translation></message>
  <message><source>no_version_update_title</source><translation>Actualización de versión</translation></message>
  <message><source>online_tutorials</source><translation>Tutoriales en línea</translation></message>
  <message><source>open</source><translation>Abrir</translation></message>
  <message><source>open_existing_file_tip</source><translation>Abrir un archivo existente</translation></message>
  <message><source>options</source><translation>Opciones</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofotos</translation></message>
  <message><source>point_clouds_menu</source><translation>Nubes de puntos</translation></message>
  <message><source>point_clouds_tab</source><translation>Nubes de puntos</translation></message>
  <message><source>processing</source><translation>Procesamiento</translation></message>
  <message><source>profiles_tab</source><translation>Perfiles</translation></message>
  <message><source>project</source><translation>Proyecto</translation></message>
  <message><source>project_crs</source><translation>Sistema de coordenadas...</translation></message>
  <message><source>ready</source><translation>Listo</translation></message>
  <message><source>recent_projects</source><translation>Proyectos recientes</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reducir nube de puntos...</translation></message>
  <message><source>save</source><translation>Guardar</translation></message>
  <message><source>save_as</source><translation>Guardar como...</translation></message>
  <message><source>save_changes</source><translation>¿Desea guardar los cambios realizados en %1?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 ha sido reemplazado por otro programa u otra ventana desde que esta ventana lo abrió o lo guardó, quizá con trabajo que esta ventana no contiene. ¿Reemplazarlo por el proyecto de esta ventana? No guarda el proyecto de esta ventana con otro nombre y conserva ambos.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Estos archivos se crearon antes de que el proyecto tuviera una carpeta y están en la carpeta temporal del programa, que se elimina al salir: %1. ¿Desea conservarlos en una carpeta de su elección?</translation></message>
  <message><source>keep_results_folder</source><translation>Conservar los archivos en</translation></message>
  <message><source>results_not_kept</source><translation>Estos archivos no se pudieron mover a %1 y siguen en la carpeta temporal del programa: %2</translation></message>
  <message><source>newer_autosave</source><translation>El guardado automático %1 (escrito %2) es más reciente que el proyecto %3 (guardado %4): puede contener trabajo sin guardar. ¿Abrir el guardado automático en su lugar? Ninguno de los dos archivos cambia hasta que guarde.</translation></message>
  <message><source>save_dof_as</source><translation>Guardar ortofoto como...</translation></message>
  <message><source>save_geom_as</source><translation>Guardar CAD como...</translation></message>
  <message><source>save_mesh_as</source><translation>Guardar malla como...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Guardar nube de puntos como...</translation></message>
  <message><source>save_project_as</source><translation>Guardar proyecto de Tollvik como...</translation></message>
  <message><source>save_project_as_tip</source><translation>Guardar proyecto como...</translation></message>
  <message><source>save_project_tip</source><translation>Guardar proyecto</translation></message>
  <message><source>save_several_dofs</source><translation>No se pueden guardar varias ortofotos. Muestre solo la que desea guardar.</translation></message>
  <message><source>save_several_meshes</source><translation>No se pueden guardar varias mallas. Resalte la que desea guardar en la pestaña de mallas, o muestre solo esa.</translation></message>
  <message><source>save_several_point_clouds</source><translation>No se pueden guardar varias nubes de puntos. Muestre solo la que desea guardar.</translation></message>
  <message><source>save_several_volumes</source><translation>No se pueden guardar varios volúmenes. Muestre solo el que desea guardar.</translation></message>
  <message><source>save_volume_as</source><translation>Guardar volumen como...</translation></message>
  <message><source>saving_dof</source><translation>Guardando ortofoto</translation></message>
  <message><source>saving_mesh</source><translation>Guardando malla</translation></message>
  <message><source>saving_point_cloud</source><translation>Guardando nube de puntos</translation></message>
  <message><source>saving_project</source><translation>Guardando proyecto</translation></message>
  <message><source>saving_volume</source><translation>Guardando volumen</translation></message>
  <message><source>select_by_color</source><translation>Seleccionar puntos por color...</translation></message>
  <message><source>settings</source><translation>Configuración de la aplicación</translation></message>
  <message><source>triangulate_mesh</source><translation>Triangular malla a partir de datos CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Los puntos de las capas seleccionadas se usarán como vértices en la triangulación.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulación de malla</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Las imágenes sin distorsión sobrescribirían las fotografías. Elija otra carpeta o un prefijo.</translation></message>
  <message><source>uom</source><translation>Unidad</translation></message>
  <message><source>upload_to_cloud</source><translation>Subir a la nube ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Subiendo a la nube</translation></message>
  <message><source>user_manual</source><translation>Manual de usuario</translation></message>
  <message><source>volumes_tab</source><translation>Volúmenes</translation></message>
  <message><source>xrays_tab</source><translation>Rayos X</translation></message>
  <message><source>batch_process_orientation</source><translation>Ejecutando la orientación</translation></message>
  <message><source>batch_processing</source><translation>Procesamiento por lotes</translation></message>
  <message><source>batch_processing_tip</source><translation>Ejecutar una rutina de procesamiento por lotes de varios pasos</translation></message>
  <message><source>calculate_new_dof</source><translation>Calcular nueva (cenital)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Calcular nueva (plano personalizado)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Calcular nueva malla de cuadrícula regular (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Calcula nuevas mallas de cuadrícula regular a partir de las nubes de puntos seleccionadas.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Calcular nueva malla 3D completa</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Calcula nuevas mallas 3D completas a partir de las nubes de puntos seleccionadas.</translation></message>
  <message><source>calculating_dof</source><translation>Calculando ortofoto</translation></message>
  <message><source>calculating_dsm</source><translation>Calculando malla de cuadrícula regular</translation></message>
  <message><source>calculating_mesh</source><translation>Calculando malla 3D completa</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Imágenes</translation></message>
  <message><source>load_gcp_observations</source><translation>Cargar observaciones de puntos de control terrestre</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>No se pudo leer ninguna observación de punto de control terrestre de %1. Las observaciones se quedan como estaban.</translation></message>
  <message><source>telemetry</source><translation>Telemetría</translation></message>
  <message><source>extract_images_from_video</source><translation>Extraer imágenes de un vídeo</translation></message>
  <message><source>extracting_images</source><translation>Extrayendo imágenes del vídeo</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Extraer imágenes de un vídeo</translation></message>
  <message><source>reload_images_text</source><translation>¿Desea cargar las imágenes extraídas? Sustituirán a las imágenes actuales.</translation></message>
  <message><source>load_gcps</source><translation>Cargar puntos de control terrestre</translation></message>
  <message><source>load_images</source><translation>Cargar imágenes</translation></message>
  <message><source>load_images_tip</source><translation>Cargar las fotos a partir de las que se calcula la nube de puntos</translation></message>
  <message><source>mesh</source><translation>Malla</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Ninguna fotografía activada y orientada ve el modelo de superficie</translation></message>
  <message><source>open_camera_parameters</source><translation>Parámetros de cámara</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Abrir la lista de parámetros de cámara</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' se añadió al proyecto, pero no se pudo escribir su copia en la carpeta de resultados</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Falta la textura en la malla</translation></message>
  <message><source>orthoplane_box_missing</source><translation>No se calculó la ortofoto: la caja de su plano ya no está en la vista 3D. Elija de nuevo «Calcular nueva (plano personalizado)».</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>El archivo no existe</translation></message>
  <message><source>new_project</source><translation>Nuevo proyecto</translation></message>
  <message><source>new_project_description</source><translation>Empiece un proyecto nuevo cargando imágenes</translation></message>
  <message><source>open_file_location</source><translation>Abrir la ubicación del archivo</translation></message>
  <message><source>open_project</source><translation>Abrir proyecto</translation></message>
  <message><source>open_project_description</source><translation>Busque un proyecto existente o selecciónelo en la lista siguiente</translation></message>
  <message><source>recent_projects</source><translation>Proyectos recientes</translation></message>
  <message><source>remove_from_list</source><translation>Quitar de la lista</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Círculo</translation></message>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n proyección</numerusform><numerusform>%n proyecciones</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Punto de control terrestre</translation></message>
  <message><source>other</source><translation>Manual</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Tablero de ajedrez</translation></message>
  <message><source>type</source><translation>Tipo de diana</translation></message>
  <message><source>validation_text</source><translation>Punto de validación</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>error_tip</source><translation>Para un punto: su posición medida en campo menos la posición que miden las fotos. Para una marca: lo lejos que está de donde su foto muestra el punto medido en campo, en píxeles. El resumen de la georreferenciación mide una marca hasta el punto ajustado.</translation></message>
  <message><source>mark_error_tip</source><translation>Lo lejos que está esta marca de donde su foto muestra el punto medido en campo, en píxeles</translation></message>
  <message><source>needs_second_photograph</source><translation>Necesita una segunda foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marcado solo en %1: un punto necesita marcas en dos fotos para usarse</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Error</translation></message>
  <message><source>error_3d</source><translation>Error 3D</translation></message>
  <message><source>error_angle</source><translation>Error angular</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Nombre de imagen</translation></message>
  <message><source>motion</source><translation>Movimiento</translation></message>
  <message><source>projections</source><translation>Proyecciones</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Ejecutando la reconstrucción densa</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Situado con el GPS de %1 fotos; desviación en planta RMS %2 (máximo %3), en altura RMS %4 (máximo %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Ajuste de haces</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>dense_reconstruction</source><translation>Reconstrucción densa</translation></message>
  <message><source>disable_selected</source><translation>Desactivar las seleccionadas</translation></message>
  <message><source>enable_selected</source><translation>Activar las seleccionadas</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln imagen</numerusform><numerusform>%Ln imágenes</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importar telemetría</translation></message>
  <message><source>list_of_gcps</source><translation>Lista de dianas de control terrestre:</translation></message>
  <message><source>list_of_images</source><translation>Lista de imágenes:</translation></message>
  <message><source>load_images</source><translation>Cargar imágenes</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>open_camera_parameters</source><translation>Parámetros de cámara</translation></message>
  <message><source>orientate</source><translation>Orientar</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientar con datos GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientar con datos de telemetría</translation></message>
  <message><source>rebundle_warning_text</source><translation>¿Seguro que desea volver a ejecutar el ajuste de haces? Puede tardar un rato.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Volver a ejecutar el ajuste de haces</translation></message>
  <message><source>reconstruction</source><translation>Reconstrucción</translation></message>
  <message><source>registered</source><translation>Registradas:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Error de reproyección:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Restablecer la orientación</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Ajuste de haces</translation></message>
  <message><source>running_reconstruction</source><translation>Reconstrucción</translation></message>
  <message><source>selected</source><translation>Seleccionadas:</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>poor_placement_title</source><translation>Escena mal situada</translation></message>
  <message><source>poor_placement_residuals</source><translation>El GPS de las fotografías sitúa mal la escena: se desvía un RMS de %1 en planta y %2 en altura.</translation></message>
  <message><source>poor_placement_tilt</source><translation>El plano que pasa por las cámaras está inclinado %1 grados.</translation></message>
  <message><source>poor_placement_advice</source><translation>Las distancias, alturas y volúmenes medidos en ella pueden ser erróneos. Levante con puntos de control terrestre.</translation></message>
</context>
</TS>
