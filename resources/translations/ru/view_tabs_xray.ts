<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>При %1 на пиксель пришлось бы около одной точки.</translation></message>
  <message><source>nearly_empty_image</source><translation>«%1» показывает точку на %2 своих пикселей при %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>В его рамке %1 точек облака, на %2 пикселей: %3 точек на пиксель.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Из них нарисовано %1 (%2): остальные лежат на поверхностях, обращённых к виду, которые тускнеют.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Более крупные пиксели их не покажут.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>При %1 на пиксель пришлось бы около одной нарисованной точки.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Даже при %1, самом крупном пикселе, который принимает диалог, на пиксель пришлось бы около %2 нарисованных точек.</translation></message>
  <message><source>nearly_empty_title</source><translation>Почти ничего не отображено</translation></message>
  <message><source>tools</source><translation>Инструменты</translation></message>
  <message><source>views</source><translation>Виды</translation></message>
  <message><source>align_xray_tooltip</source><translation>Выровнять модель</translation></message>
  <message><source>layout_section_tooltip</source><translation>Построить новый план/разрез</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Точки</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Линии</translation></message>
  <message><source>snap_mode_point</source><translation>Точка</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Конечная точка</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Середина</translation></message>
  <message><source>snap_mode_nearest</source><translation>Ближайшая</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Перпендикуляр</translation></message>
  <message><source>object_ucs</source><translation>ПСК объекта</translation></message>
  <message><source>snapper_settings</source><translation>Настройки привязки:</translation></message>
  <message><source>ucs_settings</source><translation>Настройки ПСК:</translation></message>
  <message><source>select_all</source><translation>Выбрать все</translation></message>
  <message><source>deselect_all</source><translation>Снять выбор</translation></message>
  <message><source>recalculate</source><translation>Пересчитать</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Невозможно перестроить рентген-вид без исходного облака точек</translation></message>
  <message><source>detect_lines</source><translation>Найти линии</translation></message>
  <message><source>save_as</source><translation>Сохранить как...</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>confirm_delete</source><translation>Удалить %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Стандартный вид удалить нельзя</translation></message>
  <message><source>properties</source><translation>Свойства</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Перестроить этот рентген-вид невозможно: исходное облако точек удалено.</translation></message>
  <message><source>calculating_xray</source><translation>Построение 2D-видов</translation></message>
  <message><source>cloud_xray_process</source><translation>Обработка вида %1</translation></message>
  <message><source>layout</source><translation>План</translation></message>
  <message><source>section</source><translation>Разрез</translation></message>
  <message><source>detecting_lines</source><translation>Поиск линий</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Сверху</translation></message>
  <message><source>front</source><translation>Спереди</translation></message>
  <message><source>right</source><translation>Справа</translation></message>
  <message><source>views</source><translation>Виды</translation></message>
</context>
</TS>
