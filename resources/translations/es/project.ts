<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Archivo dañado</translation></message>
  <message><source>error_no_file</source><translation>El archivo no existe</translation></message>
  <message><source>load_error_read</source><translation>No se pudo leer el archivo</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nunca clasificado</translation></message>
  <message><source>unassigned</source><translation>Sin asignar</translation></message>
  <message><source>ground</source><translation>Suelo</translation></message>
  <message><source>low_vegetation</source><translation>Vegetación baja</translation></message>
  <message><source>medium_vegetation</source><translation>Vegetación media</translation></message>
  <message><source>high_vegetation</source><translation>Vegetación alta</translation></message>
  <message><source>building</source><translation>Edificio</translation></message>
  <message><source>low_point</source><translation>Punto bajo</translation></message>
  <message><source>water</source><translation>Agua</translation></message>
  <message><source>rail</source><translation>Ferrocarril</translation></message>
  <message><source>road_surface</source><translation>Superficie de carretera</translation></message>
  <message><source>wire_guard</source><translation>Cable - Protección</translation></message>
  <message><source>wire_conductor</source><translation>Cable - Conductor</translation></message>
  <message><source>transmission_tower</source><translation>Torre de transmisión</translation></message>
  <message><source>wire_structure_connector</source><translation>Cable - Conector de estructura</translation></message>
  <message><source>bridge_deck</source><translation>Tablero de puente</translation></message>
  <message><source>high_noise</source><translation>Ruido alto</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Curvas de nivel</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Predeterminada</translation></message>
  <message><source>move_select_origin</source><translation>Seleccionar el origen del movimiento</translation></message>
  <message><source>move_select_target</source><translation>Seleccionar el destino del movimiento</translation></message>
  <message><source>cad_data_name</source><translation>Datos CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografías cuyo tamaño no es el que indican sus etiquetas: %1. La primera, %2, tiene %3 × %4 píxeles donde sus etiquetas indican %5 × %6, como tras un redimensionado. Se usa su propio tamaño.</translation></message>
  <message><source>photographs_outside_folder</source><translation>El proyecto nombra %1 fotografías fuera de su carpeta de fotografías %2. No se leen al abrir, solo al procesarlas:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Ninguna fotografía del proyecto está en su carpeta de fotografías %1, así que no se crea allí ninguna carpeta de trabajo. Localice primero las fotografías.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nuevo perfil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>distancia</translation></message>
  <message><source>volume_name</source><translation>Volumen</translation></message>
  <message><source>new_project_name</source><translation>Nuevo proyecto</translation></message>
  <message><source>profile_name</source><translation>Perfil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 no es un archivo de proyecto: el nombre de un archivo de proyecto termina en .qvx</translation></message>
  <message><source>project_file_missing</source><translation>El archivo de proyecto %1 no existe</translation></message>
  <message><source>project_file_missing_save_left</source><translation>El archivo de proyecto %1 no existe. Un guardado interrumpido dejó el proyecto completo en %2: cambie el nombre de ese archivo a %1 para abrirlo</translation></message>
  <message><source>interrupted_save_kept</source><translation>Un guardado interrumpido de %2 dejó un proyecto completo en %1. Se conserva, ya que puede contener trabajo que falta en %2: ábralo para verlo y elimínelo cuando ya no lo necesite</translation></message>
  <message><source>project_not_written</source><translation>No se pudo guardar el proyecto como %1: %2</translation></message>
  <message><source>project_not_read</source><translation>No se pudo leer el archivo de proyecto %1: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nuevo volumen</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Malla</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Nube de puntos</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Nube de puntos dispersa</translation></message>
  <message><source>surface_model_name</source><translation>Modelo de superficie</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Malla triangulada</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>No se pudo comprimir una tesela de ortofoto de %1 × %2 píxeles: puede que se haya agotado la memoria.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>El recorte de la ortofoto «%1» tendría %2 × %3 píxeles, más de lo que puede contener una ortofoto: elija una región más pequeña.</translation></message>
</context>
</TS>
