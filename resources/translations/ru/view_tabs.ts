<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Внешние снимки</translation></message>
  <message><source>other</source><translation>Другое</translation></message>
  <message><source>point_clouds</source><translation>Облака точек</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>clip</source><translation>Вырезать</translation></message>
  <message><source>clip_popup_notice</source><translation>Каждый слой в итоге станет отдельным объектом</translation></message>
  <message><source>clip_popup_title</source><translation>Вырезать объекты</translation></message>
  <message><source>save_as</source><translation>Сохранить как...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Автоматическая регистрация</translation></message>
  <message><source>automatic_registration</source><translation>Автоматическая регистрация</translation></message>
  <message><source>by_color</source><translation>По цвету</translation></message>
  <message><source>calculate_cloud_color</source><translation>Цвет облака точек</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>(Пере)рассчитать цвет облака точек?</translation></message>
  <message><source>calculate_colors</source><translation>Раскрасить</translation></message>
  <message><source>calculate_normals</source><translation>Рассчитать нормали</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Рассчитать нормали? История будет удалена.</translation></message>
  <message><source>calculate_profile</source><translation>Построить профиль</translation></message>
  <message><source>calculating_profiles</source><translation>Построение профилей</translation></message>
  <message><source>classify</source><translation>Классификация</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Раскраска облака точек</translation></message>
  <message><source>cloud_xray</source><translation>Рентген-вид</translation></message>
  <message><source>cloud_xray_process</source><translation>Построение рентген-вида</translation></message>
  <message><source>duplicate</source><translation>Дублировать</translation></message>
  <message><source>external_view_group_remove</source><translation>Удалить группу внешних снимков</translation></message>
  <message><source>external_view_remove</source><translation>Удалить внешний снимок</translation></message>
  <message><source>filtering_points</source><translation>Фильтрация точек</translation></message>
  <message><source>generate_points</source><translation>Создать точки CAD</translation></message>
  <message><source>generating_points</source><translation>Создание точек CAD</translation></message>
  <message><source>invert_normals</source><translation>Обратить нормали</translation></message>
  <message><source>list_of_point_clouds</source><translation>Список облаков точек:</translation></message>
  <message><source>max_points</source><translation>Макс. отображаемых точек:</translation></message>
  <message><source>merge</source><translation>Объединить</translation></message>
  <message><source>point_class_remove</source><translation>Удалить</translation></message>
  <message><source>point_render_size</source><translation>Размер точек:</translation></message>
  <message><source>points_count</source><translation>Всего точек: %1</translation></message>
  <message><source>points_to_class_process</source><translation>Присвоение классов точкам</translation></message>
  <message><source>polygon_selection</source><translation>Выделение полигоном:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Ни одна точка показанных облаков точек не лежит вдоль линии профиля: профиля нет</translation></message>
  <message><source>reduce_no_points</source><translation>В выбранных классах не осталось ни одной показанной точки, которую можно сохранить.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Проредить облако точек</translation></message>
  <message><source>remove_external_view</source><translation>Удалить внешний снимок</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Удалить внешний снимок?</translation></message>
  <message><source>remove_external_view_group</source><translation>Удалить группу внешних снимков</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Удалить группу внешних снимков?</translation></message>
  <message><source>remove_gps_time</source><translation>Удалить время сканирования</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Удалить время сканирования?</translation></message>
  <message><source>remove_intensity</source><translation>Удалить интенсивность</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Удалить интенсивность?</translation></message>
  <message><source>remove_normals</source><translation>Удалить нормали</translation></message>
  <message><source>remove_normals_confirm</source><translation>Удалить нормали?</translation></message>
  <message><source>remove_return_data</source><translation>Удалить данные отражений</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Удалить данные отражений?</translation></message>
  <message><source>render_color_custom</source><translation>Свой</translation></message>
  <message><source>render_color_default</source><translation>По умолчанию</translation></message>
  <message><source>render_color_dialog</source><translation>Выбрать свой цвет</translation></message>
  <message><source>render_color_point</source><translation>Цвет точек</translation></message>
  <message><source>selecting_points_by_color</source><translation>Выбор точек по цвету</translation></message>
  <message><source>set_class_to_points</source><translation>Присвоить класс выбранным точкам</translation></message>
  <message><source>set_this_class_to_points</source><translation>Присвоить этот класс выбранным точкам</translation></message>
  <message><source>tools</source><translation>Инструменты:</translation></message>
  <message><source>transform</source><translation>Преобразовать</translation></message>
  <message><source>unlimited</source><translation>без ограничений</translation></message>
  <message><source>view_options</source><translation>Параметры вида:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Средняя высота...</translation></message>
  <message><source>cad_selection_no_data</source><translation>В выбранных слоях CAD не найдено замкнутых линий.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Замкнутые линии выбранных слоёв будут использованы для выбора точек.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Выбор точек по CAD</translation></message>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>clear</source><translation>Очистить</translation></message>
  <message><source>clip_progress</source><translation>Вырезается объект по слою: %1</translation></message>
  <message><source>clip_title</source><translation>Вырезание объектов</translation></message>
  <message><source>confirm_delete</source><translation>Удалить %1?</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>delete_other</source><translation>Удалить остальные</translation></message>
  <message><source>delete_selected</source><translation>Удалить выбранные</translation></message>
  <message><source>deleting_objects</source><translation>Удаление объектов</translation></message>
  <message><source>deselect</source><translation>Снять выбор</translation></message>
  <message><source>from_cad</source><translation>Из CAD</translation></message>
  <message><source>height_dialog</source><translation>Высота [%1]:</translation></message>
  <message><source>heightmap</source><translation>Карта высот</translation></message>
  <message><source>heightmap_gps_time</source><translation>время сканирования</translation></message>
  <message><source>heightmap_height</source><translation>Высота</translation></message>
  <message><source>heightmap_intensity</source><translation>Интенсивность</translation></message>
  <message><source>heightmap_none</source><translation>Нет</translation></message>
  <message><source>heightmap_return_data</source><translation>Данные отражений</translation></message>
  <message><source>increase_height</source><translation>Увеличить высоту...</translation></message>
  <message><source>increase_height_dialog</source><translation>Увеличить высоту</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Увеличить высоту на [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Правка точек</translation></message>
  <message><source>manual_registration</source><translation>Ручная регистрация</translation></message>
  <message><source>measurement</source><translation>Измерение</translation></message>
  <message><source>move</source><translation>Переместить...</translation></message>
  <message><source>point_snapping</source><translation>Привязка к точкам</translation></message>
  <message><source>redo</source><translation>Повторить</translation></message>
  <message><source>select</source><translation>Выбрать</translation></message>
  <message><source>set_height</source><translation>Задать высоту ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Выровнять по</translation></message>
  <message><source>shading</source><translation>Затенение</translation></message>
  <message><source>undo</source><translation>Отменить</translation></message>
  <message><source>zoom_to</source><translation>Показать объект целиком</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Полные 3D-сетки</translation></message>
  <message><source>other</source><translation>Другое</translation></message>
  <message><source>regular_grid_meshes</source><translation>Регулярные сетки</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Удалить %1?</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>deleting_contours</source><translation>Удаление горизонталей</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Экспорт DXF</translation></message>
  <message><source>export_pdf</source><translation>Экспорт PDF</translation></message>
  <message><source>exporting</source><translation>Экспорт горизонталей</translation></message>
  <message><source>list_of_contours</source><translation>Список горизонталей:</translation></message>
  <message><source>no_contours_to_export</source><translation>Сначала отметьте горизонтали для экспорта.</translation></message>
  <message><source>save_contours_dxf</source><translation>Сохранить горизонтали в DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Сохранить горизонтали в PDF</translation></message>
  <message><source>sets_written</source><translation>Записано в %1: %2, каждый набор на слоях с его именем.</translation></message>
  <message><source>show_height</source><translation>Показывать высоту</translation></message>
  <message><source>simplify</source><translation>Упростить</translation></message>
  <message><source>simplify_contour_lines</source><translation>Упростить горизонтали</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Упростить горизонтали?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Рассчитать площадь</translation></message>
  <message><source>confirm_delete</source><translation>Удалить %1?</translation></message>
  <message><source>cut</source><translation>Обрезать</translation></message>
  <message><source>cutting</source><translation>Обрезка...</translation></message>
  <message><source>cutting_completed</source><translation>Обрезка завершена.</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>deleting_dofs</source><translation>Удаление ортофото</translation></message>
  <message><source>export_dof</source><translation>Экспорт</translation></message>
  <message><source>export_dof_as</source><translation>Экспорт ортофото в PDF, JPEG или TIFF. Откроется мастер с дополнительными параметрами.</translation></message>
  <message><source>export_image</source><translation>Экспорт в изображение</translation></message>
  <message><source>export_pdf</source><translation>Экспорт в PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Список ортофото:</translation></message>
  <message><source>merge</source><translation>Объединить</translation></message>
  <message><source>recalculate_dof</source><translation>Перестроить ортофото</translation></message>
  <message><source>recalculating_dof</source><translation>Перестроение ортофото</translation></message>
  <message><source>select</source><translation>Выбрать</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Проецирование элементов CAD на сетку</translation></message>
  <message><source>calculate_colors</source><translation>Раскрасить</translation></message>
  <message><source>calculate_contour_lines</source><translation>Построить горизонтали</translation></message>
  <message><source>calculate_mesh_color</source><translation>Цвет вершин сетки</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>(Пере)рассчитать цвет вершин сетки?</translation></message>
  <message><source>calculate_texture</source><translation>Рассчитать текстуру</translation></message>
  <message><source>calculate_volume</source><translation>Рассчитать объём</translation></message>
  <message><source>calculating_contours</source><translation>Построение горизонталей ...</translation></message>
  <message><source>calculating_texture</source><translation>Расчёт текстуры по ортофото</translation></message>
  <message><source>calculating_volumes</source><translation>Расчёт объёмов</translation></message>
  <message><source>convert_point_cloud</source><translation>Преобразовать в облако точек</translation></message>
  <message><source>disabled</source><translation>Отключено</translation></message>
  <message><source>drape_orthophoto</source><translation>Наложить ортофото</translation></message>
  <message><source>duplicate</source><translation>Дублировать</translation></message>
  <message><source>flatten</source><translation>Выровнять</translation></message>
  <message><source>illegal_vector_size</source><translation>Для объёма нужны ровно две поверхности</translation></message>
  <message><source>list_of_mesh</source><translation>Список сеток:</translation></message>
  <message><source>manual_registration</source><translation>Ручная регистрация</translation></message>
  <message><source>merge</source><translation>Объединить</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Раскраска вершин сетки</translation></message>
  <message><source>polygon_selection</source><translation>Выделение полигоном:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Проецировать CAD на сетку</translation></message>
  <message><source>remove_texture</source><translation>Удалить текстуру</translation></message>
  <message><source>render_color_custom</source><translation>Свой</translation></message>
  <message><source>render_color_default</source><translation>По умолчанию</translation></message>
  <message><source>render_color_dialog</source><translation>Выбрать свой цвет</translation></message>
  <message><source>render_color_surface</source><translation>Цвет поверхности</translation></message>
  <message><source>show_grid</source><translation>Показывать сетку</translation></message>
  <message><source>show_texture</source><translation>Показывать текстуру</translation></message>
  <message><source>simplify</source><translation>Упростить</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Упрощение горизонталей ...</translation></message>
  <message><source>texture</source><translation>Текстура</translation></message>
  <message><source>texture_compression_off</source><translation>Выкл.</translation></message>
  <message><source>texture_compression_on</source><translation>Вкл.</translation></message>
  <message><source>texture_compression_options</source><translation>Сжатие текстуры</translation></message>
  <message><source>tools</source><translation>Инструменты:</translation></message>
  <message><source>transform</source><translation>Преобразовать</translation></message>
  <message><source>triangles_count</source><translation>Всего треугольников: %1</translation></message>
  <message><source>view_options</source><translation>Параметры вида:</translation></message>
  <message><source>volumes_calculated</source><translation>Объёмы рассчитаны</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Не найдено подходящих выделений для расчёта объёмов</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Пустое выделение</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Объём измеряется там, где область, выделенная на начальной поверхности %1, перекрывает область, выделенную на конечной поверхности %2. Выделите участок кнопкой «Выбрать» на обеих поверхностях или рассчитайте по полигонам CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Объём измеряется над областью, выделенной на %1. Выделите участок кнопкой «Выбрать» на этой поверхности или рассчитайте по полигонам CAD.</translation></message>
  <message><source>wire_only</source><translation>Только каркас</translation></message>
  <message><source>wireframe_render_options</source><translation>Каркас</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Подпись точки:</translation></message>
  <message><source>confirm_delete</source><translation>Удалить %1?</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>deleting_profiles</source><translation>Удаление профилей</translation></message>
  <message><source>list_of_profiles</source><translation>Список профилей:</translation></message>
  <message><source>profile_title</source><translation>Заголовок профиля:</translation></message>
  <message><source>text_size</source><translation>Размер текста:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Вертикальное преувеличение</translation></message>
  <message><source>x_axis</source><translation>Ось X:</translation></message>
  <message><source>y_axis</source><translation>Ось Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Площадь 2D:</translation></message>
  <message><source>area_3d</source><translation>Площадь 3D:</translation></message>
  <message><source>confirm_delete</source><translation>Удалить %1?</translation></message>
  <message><source>cut</source><translation>Выемка:</translation></message>
  <message><source>delete</source><translation>Удалить</translation></message>
  <message><source>deleting_volumes</source><translation>Удаление объёмов</translation></message>
  <message><source>fill</source><translation>Насыпь:</translation></message>
  <message><source>heatmap</source><translation>Тепловая карта:</translation></message>
  <message><source>list_of_volumes</source><translation>Список объёмов</translation></message>
  <message><source>load</source><translation>Загрузить</translation></message>
  <message><source>total</source><translation>Всего:</translation></message>
  <message><source>total_results</source><translation>Итого:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Выбрать цвет линии</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>ВЫЕМКА</translation></message>
  <message><source>fill</source><translation>НАСЫПЬ</translation></message>
  <message><source>maximum</source><translation>Максимум:</translation></message>
  <message><source>minimum</source><translation>Минимум:</translation></message>
</context>
</TS>
