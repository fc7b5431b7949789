<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Удалить это наблюдение</translation></message>
  <message><source>delete_other_observations</source><translation>Удалить остальные наблюдения этой точки</translation></message>
  <message><source>delete_all_observations</source><translation>Удалить все наблюдения этой точки</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Подтвердить положение и удалить все наблюдения этой точки</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Есть наблюдения на других снимках</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Точки профиля</translation></message>
  <message><source>profile_lines</source><translation>Линии профиля</translation></message>
  <message><source>anchor_points</source><translation>Опорные точки профиля</translation></message>
  <message><source>annotations</source><translation>Добавленные точки</translation></message>
  <message><source>annotation_adding</source><translation>Добавить точки</translation></message>
  <message><source>reset_view</source><translation>Сбросить вид</translation></message>
  <message><source>reconnect</source><translation>Переподключить</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>export_profile_dxf</source><translation>Экспорт DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Экспорт PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Экспорт в CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Сохранить профиль в DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Сохранить профиль в PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Сохранить в формате CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Экспорт профилей</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Сверху</translation></message>
  <message><source>front</source><translation>Спереди</translation></message>
  <message><source>right</source><translation>Справа</translation></message>
</context>
</TS>
