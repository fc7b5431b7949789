<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Longitud:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Lista de capas:</translation></message>
  <message><source>layer_is_locked</source><translation>La capa está bloqueada</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Mostrar más</translation></message>
  <message><source>show_less</source><translation>Mostrar menos</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Mapa de alturas</translation></message>
  <message><source>intensity</source><translation>Intensidad</translation></message>
  <message><source>gps_time</source><translation>Tiempo de escaneo</translation></message>
  <message><source>return_data</source><translation>Datos de retorno</translation></message>
  <message><source>confidence</source><translation>Confianza</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Rango del mapa de alturas</translation></message>
  <message><source>max_value</source><translation>Máx.:</translation></message>
  <message><source>min_value</source><translation>Mín.:</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Haga clic para cambiar la escala de colores. Clic derecho para elegir en el menú.</translation></message>
  <message><source>color_scheme</source><translation>Escala de colores</translation></message>
  <message><source>set_limits</source><translation>Definir rango</translation></message>
  <message><source>reset</source><translation>Restablecer rango</translation></message>
  <message><source>rainbow</source><translation>arcoíris</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>escala de grises</translation></message>
  <message><source>distinct</source><translation>diferenciados</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Más información</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operación en curso...</translation></message>
  <message><source>plese_wait</source><translation>Ocupado, espere...</translation></message>
  <message><source>minimize</source><translation>Minimizar</translation></message>
  <message><source>close</source><translation>Cerrar</translation></message>
  <message><source>pause</source><translation>Pausa</translation></message>
  <message><source>resume</source><translation>Reanudar</translation></message>
  <message><source>stop</source><translation>Detener</translation></message>
  <message><source>paused</source><translation>En pausa</translation></message>
  <message><source>finished</source><translation>Terminado</translation></message>
  <message><source>failed</source><translation>Error</translation></message>
  <message><source>stopping</source><translation>Deteniendo</translation></message>
  <message><source>stopping_dots</source><translation>Deteniendo... La CPU puede tardar un rato en detenerse por completo.</translation></message>
  <message><source>stopped</source><translation>Detenido</translation></message>
  <message><source>stopped_notice</source><translation>El trabajo se ha detenido.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>El trabajo se ha detenido. No se ha cambiado nada.</translation></message>
  <message><source>stopped_kept</source><translation>El trabajo se ha detenido. Se ha conservado lo que estaba terminado antes de detenerlo: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>El trabajo ya había terminado antes de que la detención surtiera efecto. Se conservó lo que hizo.</translation></message>
  <message><source>stop_confirm</source><translation>Confirmar la detención</translation></message>
  <message><source>stop_confirm_text</source><translation>¿Seguro que desea detener?</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>elapsed</source><translation>Transcurrido: %1</translation></message>
  <message><source>remaining</source><translation>Restante: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Examinar...</translation></message>
  <message><source>choose_path</source><translation>Elegir una ruta</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Seleccionar color de línea</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Todos los formatos admitidos</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Proyecto de Tollvik</translation></message>
  <message><source>avi_format</source><translation>Formato de vídeo AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Formato de calibración de cámara de Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Formato de escena SfM</translation></message>
  <message><source>cl3_format</source><translation>Formato TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Formato Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Formato de valores separados por delimitadores</translation></message>
  <message><source>dxf_format</source><translation>Formato de intercambio de dibujos DXF</translation></message>
  <message><source>e57_format</source><translation>Formato ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Formato genérico de GCP con valores separados por delimitadores</translation></message>
  <message><source>geotiff_format</source><translation>Formato de imagen TIFF con georreferenciación</translation></message>
  <message><source>jpeg_format</source><translation>Formato de imagen JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Formato de volumen JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Archivo comprimido KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Formato KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Formato del consorcio LandXML</translation></message>
  <message><source>las_format</source><translation>Formato LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Formato de vídeo MOV</translation></message>
  <message><source>mp4_format</source><translation>Formato de vídeo MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Formato Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Trayectoria de cámara de Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Formato PDF</translation></message>
  <message><source>ply_format</source><translation>Formato Stanford PLY/polígonos</translation></message>
  <message><source>png_format</source><translation>Formato de imagen PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Formato genérico de nube de puntos con valores separados por delimitadores</translation></message>
  <message><source>profile_caddy_format</source><translation>Formato de perfil CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Formato JSON compatible con PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Formato de cadena PROJ</translation></message>
  <message><source>pts_format</source><translation>Formato PTS</translation></message>
  <message><source>shapefile_format</source><translation>Formato shapefile de ESRI</translation></message>
  <message><source>stl_format</source><translation>Formato de estereolitografía STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Formato genérico de telemetría con valores separados por delimitadores</translation></message>
  <message><source>tiff_format</source><translation>Formato de imagen TIFF</translation></message>
  <message><source>txt_format</source><translation>Formato TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Formato de volumen de Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Formato Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Formato LandXML ampliado de KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Formato XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Formato LASer/LiDAR optimizado de ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Mostrar el panel de triangulación en imágenes</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/D</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>Aceptar</translation></message>
  <message><source>Save</source><translation>Guardar</translation></message>
  <message><source>SaveAll</source><translation>Guardar todo</translation></message>
  <message><source>Open</source><translation>Abrir</translation></message>
  <message><source>Yes</source><translation>Sí</translation></message>
  <message><source>YesToAll</source><translation>Sí a todo</translation></message>
  <message><source>No</source><translation>No</translation></message>
  <message><source>NoToAll</source><translation>No a todo</translation></message>
  <message><source>Abort</source><translation>Anular</translation></message>
  <message><source>Retry</source><translation>Reintentar</translation></message>
  <message><source>Ignore</source><translation>Ignorar</translation></message>
  <message><source>Close</source><translation>Cerrar</translation></message>
  <message><source>Cancel</source><translation>Cancelar</translation></message>
  <message><source>Discard</source><translation>Descartar</translation></message>
  <message><source>Help</source><translation>Ayuda</translation></message>
  <message><source>Apply</source><translation>Aplicar</translation></message>
  <message><source>Reset</source><translation>Restablecer</translation></message>
  <message><source>RestoreDefaults</source><translation>Restaurar valores predeterminados</translation></message>
  <message><source>exception</source><translation>Se ha producido un error: %1</translation></message>
  <message><source>exception_unknown</source><translation>Se ha producido un error desconocido</translation></message>
  <message><source>Busy, please wait...</source><translation>Ocupado, espere...</translation></message>
  <message><source>file_name_with_quote</source><translation>Un nombre de archivo no puede contener el carácter ". Escriba el nombre sin él.</translation></message>
  <message><source>folder_does_not_exist</source><translation>La carpeta %1 no existe. Elija una carpeta que exista o créela primero.</translation></message>
  <message><source>file_location</source><translation>El archivo está en %1</translation></message>
  <message><source>folder_location</source><translation>La carpeta está en %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Error</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Superior</translation></message>
  <message><source>view_direction_front</source><translation>Frontal</translation></message>
  <message><source>view_direction_right</source><translation>Derecha</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Datos de cámara desconocidos para </translation></message>
  <message><source>unknown_camera_data</source><translation>Datos de cámara desconocidos</translation></message>
  <message><source>focal_length</source><translation>Distancia focal</translation></message>
  <message><source>sensor_width</source><translation>Ancho del sensor</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>pulgadas</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Estimar automáticamente</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>No aceptado: %1. Este campo admite números de %2 a %3 con %4 decimales como máximo.</translation></message>
  <message><source>refused_positive</source><translation>No aceptado: %1. Este campo admite números mayores que 0 con %2 decimales como máximo.</translation></message>
  <message><source>refused_whole</source><translation>No aceptado: %1. Este campo admite números enteros de %2 a %3.</translation></message>
  <message><source>refused_unbounded</source><translation>No aceptado: %1. Este campo admite números con %2 decimales como máximo.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-simplificado</translation></message>
  <message><source>reduced_name</source><translation>%1-reducida</translation></message>
  <message><source>clip_name</source><translation>%1-recorte</translation></message>
  <message><source>clip_layer_name</source><translation>%1-recorte-%2</translation></message>
  <message><source>converted_name</source><translation>%1-convertida</translation></message>
  <message><source>xray_name</source><translation>%1-rayos-X-resolución%2</translation></message>
  <message><source>top_view_name</source><translation>%1_superior</translation></message>
</context>
</TS>
