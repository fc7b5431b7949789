<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Ejes</translation></message>
  <message><source>camera</source><translation>Cámara</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Distancia focal ajustada</translation></message>
  <message><source>camera_focal_nominal</source><translation>Distancia focal nominal</translation></message>
  <message><source>camera_images</source><translation>Imágenes</translation></message>
  <message><source>camera_positions</source><translation>Posiciones de cámara</translation></message>
  <message><source>camera_size</source><translation>Tamaño de imagen</translation></message>
  <message><source>cameras</source><translation>Cámaras</translation></message>
  <message><source>cell_size</source><translation>Tamaño de celda</translation></message>
  <message><source>crs</source><translation>Sistema de coordenadas</translation></message>
  <message><source>crs_local</source><translation>Coordenadas locales</translation></message>
  <message><source>date</source><translation>Fecha</translation></message>
  <message><source>density</source><translation>Densidad de puntos</translation></message>
  <message><source>dsm</source><translation>Modelo digital de superficie</translation></message>
  <message><source>extent</source><translation>Extensión</translation></message>
  <message><source>gcp_error_3d</source><translation>Error 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Error %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Error %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Error %1</translation></message>
  <message><source>gcp_kind</source><translation>Tipo</translation></message>
  <message><source>gcp_name</source><translation>Punto</translation></message>
  <message><source>grid_size</source><translation>Tamaño de cuadrícula</translation></message>
  <message><source>ground_control_point</source><translation>Punto de control terrestre</translation></message>
  <message><source>ground_control_points</source><translation>Puntos de control terrestre</translation></message>
  <message><source>heatmap_caption</source><translation>Espesor de terraplén y desmonte</translation></message>
  <message><source>height_range</source><translation>Alturas</translation></message>
  <message><source>image</source><translation>Imagen</translation></message>
  <message><source>images</source><translation>Imágenes</translation></message>
  <message><source>images_enabled</source><translation>Imágenes activadas</translation></message>
  <message><source>images_oriented</source><translation>Imágenes orientadas</translation></message>
  <message><source>images_total</source><translation>Imágenes</translation></message>
  <message><source>images_with_position</source><translation>Imágenes con posición</translation></message>
  <message><source>legend_cut</source><translation>Desmonte</translation></message>
  <message><source>legend_fill</source><translation>Terraplén</translation></message>
  <message><source>measurements_file_suffix</source><translation>mediciones</translation></message>
  <message><source>measurements_report</source><translation>Informe de mediciones</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>name</source><translation>Nombre</translation></message>
  <message><source>no_dsm</source><translation>No se eligió ningún modelo digital de superficie.</translation></message>
  <message><source>no_ground_control_points</source><translation>El proyecto no tiene puntos de control terrestre.</translation></message>
  <message><source>no_images</source><translation>El proyecto no contiene imágenes.</translation></message>
  <message><source>no_measurements</source><translation>El informe no contiene volúmenes ni perfiles.</translation></message>
  <message><source>no_orthophoto</source><translation>No se eligió ninguna ortofoto.</translation></message>
  <message><source>no_point_cloud</source><translation>No se eligió ninguna nube de puntos.</translation></message>
  <message><source>not_oriented</source><translation>Las imágenes no están orientadas.</translation></message>
  <message><source>not_triangulated</source><translation>No triangulado</translation></message>
  <message><source>orientation</source><translation>Orientación</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Solape de imágenes</translation></message>
  <message><source>overlap_caption</source><translation>Número de cámaras que ven cada lugar</translation></message>
  <message><source>overview</source><translation>Vista general</translation></message>
  <message><source>overview_caption</source><translation>Cámaras orientadas y puntos levantados</translation></message>
  <message><source>pixel_size</source><translation>Tamaño de píxel</translation></message>
  <message><source>pixels</source><translation>Píxeles</translation></message>
  <message><source>plan_caption</source><translation>Volúmenes y perfiles en planta</translation></message>
  <message><source>point_cloud</source><translation>Nube de puntos</translation></message>
  <message><source>points</source><translation>Puntos</translation></message>
  <message><source>profile_caption</source><translation>Exageración vertical %1×</translation></message>
  <message><source>profile_kind</source><translation>Tipo</translation></message>
  <message><source>profile_length</source><translation>Longitud</translation></message>
  <message><source>profile_longitudinal</source><translation>Longitudinal</translation></message>
  <message><source>profile_points</source><translation>Puntos muestreados</translation></message>
  <message><source>profile_transverse</source><translation>Transversal</translation></message>
  <message><source>profile_without_points</source><translation>El perfil no tiene puntos muestreados.</translation></message>
  <message><source>profiles</source><translation>Perfiles</translation></message>
  <message><source>project_report</source><translation>Informe del proyecto</translation></message>
  <message><source>report_file_suffix</source><translation>informe</translation></message>
  <message><source>reprojection_error_mean</source><translation>Error medio de reproyección</translation></message>
  <message><source>reprojection_error_rms</source><translation>Error RMS de reproyección</translation></message>
  <message><source>telemetry_deviation</source><translation>Desviación respecto a la telemetría</translation></message>
  <message><source>telemetry_deviation_height</source><translation>Desviación RMS en altura respecto a la telemetría</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>Desviación RMS en planimetría respecto a la telemetría</translation></message>
  <message><source>tie_points</source><translation>Puntos de enlace</translation></message>
  <message><source>triangles</source><translation>Triángulos</translation></message>
  <message><source>validation_point</source><translation>Punto de validación</translation></message>
  <message><source>volume_area_2d</source><translation>Área 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Área 3D</translation></message>
  <message><source>volume_cut</source><translation>Desmonte</translation></message>
  <message><source>volume_fill</source><translation>Terraplén</translation></message>
  <message><source>volume_name</source><translation>Volumen</translation></message>
  <message><source>volume_sum</source><translation>Suma</translation></message>
  <message><source>volume_total</source><translation>Total</translation></message>
  <message><source>volumes</source><translation>Volúmenes</translation></message>
  <message><source>gcp_error_sign</source><translation>Cada error es la posición medida en campo del punto menos la posición que miden las fotos.</translation></message>
  <message><source>gcp_marks</source><translation>Marcas de los puntos en las fotos, las peores primero</translation></message>
  <message><source>mark_residual</source><translation>De la marca al punto ajustado</translation></message>
  <message><source>drawn_accuracy</source><translation>Precisión obtenida del ajuste para los puntos cuya lista no da ninguna: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS en planta</translation></message>
  <message><source>rms_height</source><translation>RMS en altura</translation></message>
  <message><source>rms_total</source><translation>RMS en total</translation></message>
  <message><source>rms_gcps</source><translation>Puntos de control terrestre (%1)</translation></message>
  <message><source>rms_validation</source><translation>Puntos de validación (%1)</translation></message>
  <message><source>marked_once</source><translation>Marcado solo en %1: un punto necesita marcas en dos fotos para usarse</translation></message>
</context>
</TS>
