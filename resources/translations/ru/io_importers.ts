<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Не удалось определить область данных: в исходной системе координат у них нет допустимых координат.</translation></message>
  <message><source>invalid_operation</source><translation>Не выбрано допустимое преобразование координат.</translation></message>
  <message><source>invalid_target_crs</source><translation>Система координат проекта недопустима.</translation></message>
  <message><source>missing_grid_file</source><translation>Отсутствует файл сетки или геоида, нужный для преобразования координат.</translation></message>
  <message><source>missing_source_crs</source><translation>Исходная система координат не выбрана.</translation></message>
  <message><source>missing_target_crs</source><translation>Система координат проекта не выбрана.</translation></message>
  <message><source>no_operations_found</source><translation>Для области данных не найдено преобразование между двумя системами координат.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Ни одна зона UTM выбранной группы не покрывает данные.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>У %1 снимков нет координат в метаданных, их телеметрия не изменена: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>У %1 снимков нет ни координат в метаданных, ни телеметрии: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>В файле указано %1 точек, прочитано %2</translation></message>
</context>
</TS>
