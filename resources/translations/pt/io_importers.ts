<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>A área dos dados não pôde ser detectada, porque eles não têm coordenadas válidas no sistema de coordenadas de entrada.</translation></message>
  <message><source>invalid_operation</source><translation>Nenhuma transformação de coordenadas válida está selecionada.</translation></message>
  <message><source>invalid_target_crs</source><translation>O sistema de coordenadas do projeto não é válido.</translation></message>
  <message><source>missing_grid_file</source><translation>Falta um arquivo de grade ou de geoide necessário para a transformação de coordenadas.</translation></message>
  <message><source>missing_source_crs</source><translation>Nenhum sistema de coordenadas de entrada está selecionado.</translation></message>
  <message><source>missing_target_crs</source><translation>Nenhum sistema de coordenadas do projeto está selecionado.</translation></message>
  <message><source>no_operations_found</source><translation>Nenhuma transformação entre os dois sistemas de coordenadas foi encontrada para a área dos dados.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Nenhuma zona UTM do grupo selecionado cobre os dados.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 imagens não têm posição nos metadados e mantêm a sua telemetria: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 imagens não têm posição nos metadados nem telemetria: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>O arquivo conta %1 pontos, e foram lidos %2</translation></message>
</context>
</TS>
