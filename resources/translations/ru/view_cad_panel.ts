<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Триангуляция снимков</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Триангуляция снимков</translation></message>
  <message><source>images_count</source><translation>Число снимков</translation></message>
  <message><source>column_count</source><translation>Число столбцов</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>В</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Слой выбран</translation></message>
  <message><source>layer_visible_name</source><translation>Д</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Слой видим</translation></message>
  <message><source>layer_locked_name</source><translation>Б</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Слой заблокирован</translation></message>
  <message><source>layer_name_name</source><translation>Имя</translation></message>
  <message><source>layer_name_tooltip</source><translation>Имя слоя</translation></message>
  <message><source>layer_color_name</source><translation>Ц</translation></message>
  <message><source>layer_color_tooltip</source><translation>Цвет слоя</translation></message>
  <message><source>line_weight_name</source><translation>Т</translation></message>
  <message><source>line_weight_tooltip</source><translation>Толщина линии</translation></message>
  <message><source>layer_is_selected</source><translation>Слой выбран</translation></message>
  <message><source>layer_not_selected</source><translation>Слой не выбран</translation></message>
  <message><source>layer_is_visible</source><translation>Слой видим</translation></message>
  <message><source>layer_not_visible</source><translation>Слой скрыт</translation></message>
  <message><source>layer_is_locked</source><translation>Слой заблокирован</translation></message>
  <message><source>layer_not_locked</source><translation>Слой не заблокирован</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Дважды щёлкните, чтобы переименовать слой</translation></message>
  <message><source>layer_color</source><translation>Цвет слоя</translation></message>
  <message><source>layer_line_weight</source><translation>Толщина линий слоя</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Новый слой</translation></message>
  <message><source>layer_deletion_message</source><translation>Удалить слой %1 и его содержимое?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Подтвердите удаление слоя</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Настройки инструмента:</translation></message>
  <message><source>element_properties</source><translation>Свойства элемента:</translation></message>
  <message><source>edit_tool</source><translation>Правка</translation></message>
  <message><source>selection_tool</source><translation>Выделение</translation></message>
  <message><source>measure_tool</source><translation>Измерение</translation></message>
  <message><source>measure_area_tool</source><translation>Измерение площади</translation></message>
  <message><source>draw_point_tool</source><translation>Точки</translation></message>
  <message><source>draw_line_tool</source><translation>Линии</translation></message>
  <message><source>draw_circle_tool</source><translation>Окружности</translation></message>
  <message><source>select_similar</source><translation>Выбрать подобные</translation></message>
  <message><source>select_similar_layer</source><translation>Выбрать подобные на том же слое</translation></message>
  <message><source>function_move</source><translation>Переместить</translation></message>
  <message><source>function_copy</source><translation>Копировать</translation></message>
  <message><source>function_trim</source><translation>Обрезать</translation></message>
  <message><source>function_extend</source><translation>Удлинить</translation></message>
  <message><source>function_intersect</source><translation>Пересечь</translation></message>
  <message><source>snapper_settings</source><translation>Настройки привязки:</translation></message>
  <message><source>plane_options</source><translation>Параметры плоскости:</translation></message>
  <message><source>list_of_layers</source><translation>Список слоёв:</translation></message>
  <message><source>snapper_point</source><translation>Привязка к точкам</translation></message>
  <message><source>snapper_interpolate</source><translation>Интерполировать точки</translation></message>
  <message><source>snap_mode_point</source><translation>Точка</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Конечная точка</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Середина</translation></message>
  <message><source>snap_mode_nearest</source><translation>Ближайшая</translation></message>
  <message><source>snap_mode_center</source><translation>Центр</translation></message>
  <message><source>snap_mode_triangle</source><translation>Треугольник</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Перпендикуляр</translation></message>
  <message><source>define_plane</source><translation>Задать плоскость</translation></message>
  <message><source>confirm_plane</source><translation>Подтвердить плоскость</translation></message>
  <message><source>reset_plane</source><translation>Сбросить</translation></message>
  <message><source>object_ucs</source><translation>ПСК объекта</translation></message>
  <message><source>add_layer</source><translation>Добавить слой</translation></message>
  <message><source>delete_layer</source><translation>Удалить слой</translation></message>
  <message><source>delete_all_layers</source><translation>Удалить все слои</translation></message>
  <message><source>delete_all_layers_text</source><translation>Удалить все слои и их содержимое?</translation></message>
  <message><source>delete_empty_layers</source><translation>Удалить пустые слои</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Удалить пустые слои?</translation></message>
  <message><source>plane_definition_points</source><translation>Добавление точек для задания плоскости</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Разные</translation></message>
  <message><source>parameter_closed</source><translation>Замкнута</translation></message>
  <message><source>parameter_azimuth</source><translation>Азимут</translation></message>
  <message><source>parameter_dist2d</source><translation>Расстояние 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Расстояние 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Площадь (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Площадь (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Уклон</translation></message>
  <message><source>parameter_angle2d</source><translation>Угол (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Общее расстояние 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Общее расстояние 3D</translation></message>
  <message><source>parameter_height</source><translation>Высота</translation></message>
  <message><source>parameter_point_name</source><translation>Имя</translation></message>
  <message><source>parameter_point_code</source><translation>Код</translation></message>
  <message><source>parameter_name_name</source><translation>Имя</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Имя параметра</translation></message>
  <message><source>parameter_value_name</source><translation>Значение</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Значение параметра</translation></message>
  <message><source>parameter_layer</source><translation>Слой</translation></message>
  <message><source>parameter_color</source><translation>Цвет</translation></message>
  <message><source>parameter_line_weight</source><translation>Толщина линии</translation></message>
  <message><source>parameter_vertex</source><translation>Вершина</translation></message>
  <message><source>parameter_font_size</source><translation>Размер шрифта</translation></message>
  <message><source>parameter_circle_radius</source><translation>Радиус</translation></message>
  <message><source>item_value_custom</source><translation>Свой</translation></message>
  <message><source>item_value_by_layer</source><translation>По слою</translation></message>
  <message><source>parameter_yes</source><translation>Да</translation></message>
  <message><source>parameter_no</source><translation>Нет</translation></message>
  <message><source>parameter_vertex_none</source><translation>Нет</translation></message>
  <message><source>parameter_circle_center</source><translation>Центр</translation></message>
  <message><source>parameter_point</source><translation>Точка</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>вершина не выбрана</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>окружность не выбрана</translation></message>
  <message><source>parameter_general</source><translation>Общие</translation></message>
  <message><source>parameter_type</source><translation>Тип</translation></message>
  <message><source>item_type_polyline</source><translation>Полилиния</translation></message>
  <message><source>item_type_circle</source><translation>Круг</translation></message>
  <message><source>item_type_point</source><translation>Точка</translation></message>
  <message><source>item_type_measurement</source><translation>Измерение</translation></message>
  <message><source>parameter_attributes</source><translation>Атрибуты</translation></message>
  <message><source>parameter_geometry</source><translation>Геометрия</translation></message>
  <message><source>parameter_circumference</source><translation>Длина окружности</translation></message>
  <message><source>parameter_length_2d</source><translation>Длина (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Длина (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Общая длина (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Общая длина (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Общая площадь (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Общая площадь (3D)</translation></message>
  <message><source>parameter_display</source><translation>Отображение</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>невозможно рассчитать 3D-площадь</translation></message>
  <message><source>parameter_line_not_closed</source><translation>линия не замкнута</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>измерение не замкнуто</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>нет замкнутых линий</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>нет замкнутых измерений</translation></message>
  <message><source>item_mixed</source><translation>Разные</translation></message>
  <message><source>item_yes</source><translation>Да</translation></message>
  <message><source>item_no</source><translation>Нет</translation></message>
  <message><source>item_vertex_none</source><translation>Нет</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Разные</translation></message>
  <message><source>item_color_by_layer</source><translation>По слою</translation></message>
  <message><source>item_color_custom</source><translation>Свой</translation></message>
  <message><source>item_color_select</source><translation>Выбрать цвет элемента</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>По слою/Свой</translation></message>
  <message><source>line_weight_mixed</source><translation>Разные</translation></message>
  <message><source>line_weight_custom</source><translation>Свой</translation></message>
  <message><source>line_weight_by_layer</source><translation>По слою</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Код точки</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Код точки</translation></message>
  <message><source>clear_all</source><translation>Очистить всё</translation></message>
  <message><source>import</source><translation>Импорт ...</translation></message>
  <message><source>load_point_codes</source><translation>Загрузить коды точек</translation></message>
  <message><source>point_codes</source><translation>Коды точек</translation></message>
  <message><source>loading_point_codes</source><translation>Загрузка кодов точек</translation></message>
  <message><source>import_error</source><translation>При импорте кодов точек произошла ошибка</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Информационное поле</translation></message>
  <message><source>display</source><translation>Отображение</translation></message>
  <message><source>attributes</source><translation>Атрибуты</translation></message>
  <message><source>display_name</source><translation>Имя</translation></message>
  <message><source>display_code</source><translation>Код</translation></message>
  <message><source>display_height</source><translation>Высота</translation></message>
  <message><source>font_size</source><translation>Размер текста</translation></message>
  <message><source>point_code</source><translation>Код точки</translation></message>
  <message><source>meas_2d_distance</source><translation>Расстояние 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Расстояние 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Общее расстояние 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Общее расстояние 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Площадь 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Площадь 3D</translation></message>
  <message><source>meas_slope</source><translation>Уклон</translation></message>
  <message><source>meas_height</source><translation>Высота</translation></message>
  <message><source>meas_azimuth</source><translation>Азимут</translation></message>
  <message><source>point_on_vertex</source><translation>Точка на вершине</translation></message>
</context>
</TS>
