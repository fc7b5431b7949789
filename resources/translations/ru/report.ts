<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Оси</translation></message>
  <message><source>camera</source><translation>Камера</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Уравненное фокусное расстояние</translation></message>
  <message><source>camera_focal_nominal</source><translation>Номинальное фокусное расстояние</translation></message>
  <message><source>camera_images</source><translation>Снимки</translation></message>
  <message><source>camera_positions</source><translation>Положения камер</translation></message>
  <message><source>camera_size</source><translation>Размер снимка</translation></message>
  <message><source>cameras</source><translation>Камеры</translation></message>
  <message><source>cell_size</source><translation>Размер ячейки</translation></message>
  <message><source>crs</source><translation>Система координат</translation></message>
  <message><source>crs_local</source><translation>Локальные координаты</translation></message>
  <message><source>date</source><translation>Дата</translation></message>
  <message><source>density</source><translation>Плотность точек</translation></message>
  <message><source>dsm</source><translation>Цифровая модель поверхности</translation></message>
  <message><source>extent</source><translation>Охват</translation></message>
  <message><source>gcp_error_3d</source><translation>Ошибка 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Ошибка %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Ошибка %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Ошибка %1</translation></message>
  <message><source>gcp_kind</source><translation>Вид</translation></message>
  <message><source>gcp_name</source><translation>Точка</translation></message>
  <message><source>grid_size</source><translation>Размер сетки</translation></message>
  <message><source>ground_control_point</source><translation>Опорная точка</translation></message>
  <message><source>ground_control_points</source><translation>Опорные точки</translation></message>
  <message><source>heatmap_caption</source><translation>Мощность насыпи и выемки</translation></message>
  <message><source>height_range</source><translation>Высоты</translation></message>
  <message><source>image</source><translation>Снимок</translation></message>
  <message><source>images</source><translation>Снимки</translation></message>
  <message><source>images_enabled</source><translation>Включённые снимки</translation></message>
  <message><source>images_oriented</source><translation>Ориентированные снимки</translation></message>
  <message><source>images_total</source><translation>Снимки</translation></message>
  <message><source>images_with_position</source><translation>Снимки с положением</translation></message>
  <message><source>legend_cut</source><translation>Выемка</translation></message>
  <message><source>legend_fill</source><translation>Насыпь</translation></message>
  <message><source>measurements_file_suffix</source><translation>измерения</translation></message>
  <message><source>measurements_report</source><translation>Отчёт об измерениях</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>name</source><translation>Имя</translation></message>
  <message><source>no_dsm</source><translation>Цифровая модель поверхности не выбрана.</translation></message>
  <message><source>no_ground_control_points</source><translation>В проекте нет опорных точек.</translation></message>
  <message><source>no_images</source><translation>В проекте нет снимков.</translation></message>
  <message><source>no_measurements</source><translation>В отчёте нет ни объёмов, ни профилей.</translation></message>
  <message><source>no_orthophoto</source><translation>Ортофото не выбрано.</translation></message>
  <message><source>no_point_cloud</source><translation>Облако точек не выбрано.</translation></message>
  <message><source>not_oriented</source><translation>Снимки не ориентированы.</translation></message>
  <message><source>not_triangulated</source><translation>Не триангулировано</translation></message>
  <message><source>orientation</source><translation>Ориентирование</translation></message>
  <message><source>orthophoto</source><translation>Ортофото</translation></message>
  <message><source>overlap</source><translation>Перекрытие снимков</translation></message>
  <message><source>overlap_caption</source><translation>Число камер, видящих каждое место</translation></message>
  <message><source>overview</source><translation>Обзор</translation></message>
  <message><source>overview_caption</source><translation>Ориентированные камеры и измеренные точки</translation></message>
  <message><source>pixel_size</source><translation>Размер пикселя</translation></message>
  <message><source>pixels</source><translation>Пиксели</translation></message>
  <message><source>plan_caption</source><translation>Объёмы и профили в плане</translation></message>
  <message><source>point_cloud</source><translation>Облако точек</translation></message>
  <message><source>points</source><translation>Точки</translation></message>
  <message><source>profile_caption</source><translation>Вертикальное преувеличение %1×</translation></message>
  <message><source>profile_kind</source><translation>Вид</translation></message>
  <message><source>profile_length</source><translation>Длина</translation></message>
  <message><source>profile_longitudinal</source><translation>Продольный</translation></message>
  <message><source>profile_points</source><translation>Точки выборки</translation></message>
  <message><source>profile_transverse</source><translation>Поперечный</translation></message>
  <message><source>profile_without_points</source><translation>В профиле нет точек выборки.</translation></message>
  <message><source>profiles</source><translation>Профили</translation></message>
  <message><source>project_report</source><translation>Отчёт по проекту</translation></message>
  <message><source>report_file_suffix</source><translation>отчёт</translation></message>
  <message><source>reprojection_error_mean</source><translation>Средняя ошибка репроекции</translation></message>
  <message><source>reprojection_error_rms</source><translation>СКО репроекции</translation></message>
  <message><source>telemetry_deviation</source><translation>Отклонение от телеметрии</translation></message>
  <message><source>telemetry_deviation_height</source><translation>СКО отклонения от телеметрии по высоте</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>СКО отклонения от телеметрии в плане</translation></message>
  <message><source>tie_points</source><translation>Связующие точки</translation></message>
  <message><source>triangles</source><translation>Треугольники</translation></message>
  <message><source>validation_point</source><translation>Контрольная точка</translation></message>
  <message><source>volume_area_2d</source><translation>Площадь 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Площадь 3D</translation></message>
  <message><source>volume_cut</source><translation>Выемка</translation></message>
  <message><source>volume_fill</source><translation>Насыпь</translation></message>
  <message><source>volume_name</source><translation>Объём</translation></message>
  <message><source>volume_sum</source><translation>Сумма</translation></message>
  <message><source>volume_total</source><translation>Всего</translation></message>
  <message><source>volumes</source><translation>Объёмы</translation></message>
  <message><source>gcp_error_sign</source><translation>Каждая ошибка — это измеренное положение точки минус положение, измеренное по снимкам.</translation></message>
  <message><source>gcp_marks</source><translation>Метки точек на снимках, худшие сначала</translation></message>
  <message><source>mark_residual</source><translation>От метки до уравненной точки</translation></message>
  <message><source>drawn_accuracy</source><translation>Точность, выведенная из подгонки для точек, для которых список её не даёт: %1</translation></message>
  <message><source>rms_plan</source><translation>СКО в плане</translation></message>
  <message><source>rms_height</source><translation>СКО по высоте</translation></message>
  <message><source>rms_total</source><translation>СКО всего</translation></message>
  <message><source>rms_gcps</source><translation>Опорные точки (%1)</translation></message>
  <message><source>rms_validation</source><translation>Контрольные точки (%1)</translation></message>
  <message><source>marked_once</source><translation>Отмечена только на %1: для использования точке нужны метки на двух снимках</translation></message>
</context>
</TS>
