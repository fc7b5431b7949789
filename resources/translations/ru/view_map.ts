<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Опорная точка</translation></message>
  <message><source>elem_image_disabled</source><translation>Снимок (отключён)</translation></message>
  <message><source>elem_image_enabled</source><translation>Снимок</translation></message>
  <message><source>elem_validation_point</source><translation>Контрольная точка</translation></message>
  <message><source>msg_data_error</source><translation>Недопустимый канал данных</translation></message>
  <message><source>msg_loading</source><translation>Загрузка ...</translation></message>
  <message><source>msg_map_error</source><translation>Ошибка инициализации карты</translation></message>
  <message><source>msg_no_content</source><translation>Нет элементов для отображения</translation></message>
</context>
</TS>
