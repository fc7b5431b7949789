<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>No se pudo detectar la zona de los datos porque no tienen coordenadas válidas en el sistema de coordenadas de entrada.</translation></message>
  <message><source>invalid_operation</source><translation>No hay ninguna transformación de coordenadas válida seleccionada.</translation></message>
  <message><source>invalid_target_crs</source><translation>El sistema de coordenadas del proyecto no es válido.</translation></message>
  <message><source>missing_grid_file</source><translation>Falta un archivo de rejilla o de geoide que necesita la transformación de coordenadas.</translation></message>
  <message><source>missing_source_crs</source><translation>No hay ningún sistema de coordenadas de entrada seleccionado.</translation></message>
  <message><source>missing_target_crs</source><translation>No hay ningún sistema de coordenadas del proyecto seleccionado.</translation></message>
  <message><source>no_operations_found</source><translation>No se encontró ninguna transformación entre los dos sistemas de coordenadas para la zona de los datos.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Ningún huso UTM del grupo seleccionado cubre los datos.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 imágenes no tienen posición en sus metadatos y conservan su telemetría: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 imágenes no tienen posición en sus metadatos ni telemetría: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>El archivo cuenta %1 puntos, y se leyeron %2</translation></message>
</context>
</TS>
