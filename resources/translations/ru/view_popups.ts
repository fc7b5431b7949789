<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Все</translation></message>
  <message><source>all_tooltip</source><translation>Все: сопоставлять все пары снимков</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>feature_detection</source><translation>Поиск особых точек</translation></message>
  <message><source>feature_extraction_mode</source><translation>Уровень поиска особых точек:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Максимальный</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Высокий</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Обычный</translation></message>
  <message><source>generic_pair</source><translation>Общий</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Общий: сопоставлять только похожие снимки</translation></message>
  <message><source>max_cpu_workers</source><translation>Макс. потоков CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Макс. число особых точек:</translation></message>
  <message><source>mode</source><translation>Режим</translation></message>
  <message><source>mode_global</source><translation>Глобальный</translation></message>
  <message><source>mode_global_note</source><translation>Быстрее - подходит для больших наборов данных</translation></message>
  <message><source>mode_hybrid</source><translation>Гибридный</translation></message>
  <message><source>mode_hybrid_note</source><translation>Глобальный + инкрементальный режим</translation></message>
  <message><source>mode_incremental</source><translation>Инкрементальный</translation></message>
  <message><source>mode_incremental_note</source><translation>Медленнее - подходит для небольших наборов данных</translation></message>
  <message><source>neighbours</source><translation>Соседи:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Число соседних по порядку снимков для сопоставления.</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Использовать телеметрию:</translation></message>
  <message><source>orientation</source><translation>Ориентирование</translation></message>
  <message><source>orientation_auto</source><translation>Авто</translation></message>
  <message><source>orientation_no</source><translation>Нет</translation></message>
  <message><source>orientation_yes</source><translation>Да</translation></message>
  <message><source>pair_selection</source><translation>Выбор пар</translation></message>
  <message><source>pair_selection_mode</source><translation>Режим:</translation></message>
  <message><source>sequential_pair</source><translation>Последовательный</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Последовательный: сопоставлять только соседние снимки</translation></message>
  <message><source>telemetry_pair</source><translation>Телеметрия</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Телеметрия: использовать телеметрию для сопоставления снимков</translation></message>
  <message><source>title</source><translation>Уравнивание блока</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Камера</translation></message>
  <message><source>cameras</source><translation>Камеры</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Фокусное расстояние</translation></message>
  <message><source>global_shutter</source><translation>Глобальный затвор</translation></message>
  <message><source>initial</source><translation>Начальное</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Объектив</translation></message>
  <message><source>load</source><translation>Загрузить параметры камеры</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Этот файл несовместим с текущей камерой. Совместимы только файлы с тем же производителем, моделью, фокусным расстоянием и объективом.</translation></message>
  <message><source>load_failed_message</source><translation>При загрузке параметров камеры произошла ошибка.</translation></message>
  <message><source>load_failed_title</source><translation>Ошибка загрузки параметров камеры</translation></message>
  <message><source>load_title</source><translation>Загрузить параметры камеры</translation></message>
  <message><source>locked</source><translation>Зафиксировано</translation></message>
  <message><source>no_data</source><translation>нет данных</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>optimized</source><translation>Оптимизированное</translation></message>
  <message><source>parameters</source><translation>Параметры</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Разрешение</translation></message>
  <message><source>rolling_shutter</source><translation>Скользящий затвор</translation></message>
  <message><source>save</source><translation>Сохранить параметры камеры</translation></message>
  <message><source>save_title</source><translation>Сохранить параметры камеры</translation></message>
  <message><source>shutter_type</source><translation>Тип затвора камеры</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Параметры камеры</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Число ближайших соседей:</translation></message>
  <message><source>simp_cloud_size</source><translation>Относительный размер упрощённого облака:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Рассчитать текстуру:</translation></message>
  <message><source>max_triangles</source><translation>Макс. треугольников:</translation></message>
  <message><source>simplification_factor</source><translation>Упростить сетку до:</translation></message>
  <message><source>texture_resolution</source><translation>Разрешение текстуры:</translation></message>
  <message><source>texture_resolution_full</source><translation>Полное</translation></message>
  <message><source>texture_resolution_half</source><translation>Половина</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Четверть</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Больше не показывать это сообщение</translation></message>
  <message><source>download_drivers</source><translation>Скачать драйверы</translation></message>
  <message><source>text</source><translation>Установленная версия графического драйвера не поддерживает требуемую приложением версию среды выполнения CUDA %1. Эта несовместимость может приводить к ошибкам при обработке данных. Чтобы скачать и установить новейшие драйверы, посетите сайт производителя видеокарты или обратитесь к его документации.</translation></message>
  <message><source>title</source><translation>Недостаточная версия графического драйвера</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>level_extreme</source><translation>Максимальный</translation></message>
  <message><source>level_high</source><translation>Высокий</translation></message>
  <message><source>level_low</source><translation>Низкий</translation></message>
  <message><source>level_medium</source><translation>Средний</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>reconstruction_level</source><translation>Уровень реконструкции:</translation></message>
  <message><source>title</source><translation>Плотная реконструкция</translation></message>
  <message><source>use_gpu</source><translation>Использовать видеокарту (только NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Все</translation></message>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>ячейка</numerusform><numerusform>ячейки</numerusform><numerusform>ячеек</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Построение регулярной сетки</translation></message>
  <message><source>grid_cell_size</source><translation>Размер ячейки сетки:</translation></message>
  <message><source>hole_filling_mode</source><translation>Заполнение пустот:</translation></message>
  <message><source>none</source><translation>Нет</translation></message>
  <message><source>optimized</source><translation>Оптимизированное</translation></message>
  <message><source>point_cloud</source><translation>Из облака точек:</translation></message>
  <message><source>point_cloud_classes</source><translation>Классы точек:</translation></message>
  <message><source>smoothing_size</source><translation>Размер сглаживания:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>невозможно рассчитать 2D-площадь</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Параметры файла</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>load_point_cloud</source><translation>Параметры облака точек</translation></message>
  <message><source>load_geometry_data</source><translation>Параметры CAD</translation></message>
  <message><source>save_dof</source><translation>Параметры ортофото</translation></message>
  <message><source>save_mesh</source><translation>Параметры сетки</translation></message>
  <message><source>save_point_cloud</source><translation>Параметры облака точек</translation></message>
  <message><source>save_geometry_data</source><translation>Параметры CAD</translation></message>
  <message><source>las_version</source><translation>Версия LAS</translation></message>
  <message><source>las_point_format</source><translation>Формат точек</translation></message>
  <message><source>las_point_format_automatic</source><translation>Автоматически (2, или 3 с временем GPS; 1.4 в формате 6 или 7 для классов выше 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Автоматически (2, или 3 с временем GPS; классы выше 31 записываются как 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: положение, интенсивность, класс</translation></message>
  <message><source>las_point_format_1</source><translation>1: как 0, с временем GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: как 0, с цветом</translation></message>
  <message><source>las_point_format_3</source><translation>3: как 0, с временем GPS и цветом</translation></message>
  <message><source>las_point_format_6</source><translation>6: расширенный, с временем GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: расширенный, с временем GPS и цветом</translation></message>
  <message><source>las_point_format_8</source><translation>8: расширенный, с временем GPS, цветом и ближним ИК</translation></message>
  <message><source>binary</source><translation>Двоичный</translation></message>
  <message><source>global_coordinates</source><translation>Полные координаты (double)</translation></message>
  <message><source>colors</source><translation>Цвета</translation></message>
  <message><source>normals</source><translation>Нормали</translation></message>
  <message><source>separator</source><translation>Разделитель</translation></message>
  <message><source>decimals</source><translation>Знаков после запятой</translation></message>
  <message><source>point_name</source><translation>Номера точек</translation></message>
  <message><source>texture</source><translation>Текстура</translation></message>
  <message><source>point_code</source><translation>Коды точек</translation></message>
  <message><source>tessellate</source><translation>Положить линии на рельеф</translation></message>
  <message><source>pixel_width</source><translation>Размер пикселя</translation></message>
  <message><source>split</source><translation>Разбить на части</translation></message>
  <message><source>max_tile_size</source><translation>Наибольшая часть [px]</translation></message>
  <message><source>companion</source><translation>Геопривязка</translation></message>
  <message><source>background</source><translation>Фон</translation></message>
  <message><source>layers</source><translation>Слои</translation></message>
  <message><source>separator_space</source><translation>Пробел</translation></message>
  <message><source>separator_comma</source><translation>Запятая [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Точка с запятой [;]</translation></message>
  <message><source>separator_tab</source><translation>Табуляция</translation></message>
  <message><source>companion_none</source><translation>Нет</translation></message>
  <message><source>companion_world_file</source><translation>World-файл</translation></message>
  <message><source>companion_dxf_frame</source><translation>Рамка DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Теги GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>calculation_level</source><translation>Уровень расчёта:</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>from_images</source><translation>По снимкам</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Сначала импортируйте снимки и выполните уравнивание блока</translation></message>
  <message><source>level_extreme</source><translation>Максимальный</translation></message>
  <message><source>level_high</source><translation>Высокий</translation></message>
  <message><source>level_low</source><translation>Низкий</translation></message>
  <message><source>level_medium</source><translation>Средний</translation></message>
  <message><source>mesh_calculation</source><translation>Построение сетки</translation></message>
  <message><source>normals_calculation</source><translation>Расчёт нормалей</translation></message>
  <message><source>point_cloud_classes</source><translation>Классы точек:</translation></message>
  <message><source>point_clouds</source><translation>Облака точек:</translation></message>
  <message><source>source</source><translation>Источник:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>max_triangles</source><translation>Макс. треугольников:</translation></message>
  <message><source>mesh</source><translation>Сетка:</translation></message>
  <message><source>simplify</source><translation>Упростить</translation></message>
  <message><source>title</source><translation>Упрощение сетки</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>mesh</source><translation>Сетка:</translation></message>
  <message><source>title</source><translation>Расчёт текстуры сетки</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>mesh</source><translation>Сетка:</translation></message>
  <message><source>points_density</source><translation>Плотность точек:</translation></message>
  <message><source>suffix</source><translation>точек/%1</translation></message>
  <message><source>title</source><translation>Преобразовать сетку в облако точек</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Опорные точки:</translation></message>
  <message><source>import_gcp_data</source><translation>Импорт данных GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>ПРИМЕЧАНИЕ: ориентирование по опорным точкам работает только с марками, совместимыми с Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Сведения об ориентировании:</translation></message>
  <message><source>telemetry_images</source><translation>Снимки с телеметрией:</translation></message>
  <message><source>validation_points</source><translation>Контрольные точки:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>desired_resolution</source><translation>Требуемое разрешение:</translation></message>
  <message><source>dof_calculation</source><translation>Построение цифрового ортофото</translation></message>
  <message><source>dof_size</source><translation>Размер ортофото:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Ошибка: невозможно построить ортофото. Постройте сетку или облако точек и повторите попытку.</translation></message>
  <message><source>error_no_texture</source><translation>Ошибка: невозможно построить истинное ортофото. У сетки нет текстуры.</translation></message>
  <message><source>error_not_oriented</source><translation>Ошибка: невозможно построить ортофото. Выполните ориентирование проекта и повторите попытку.</translation></message>
  <message><source>mesh</source><translation>Сетка:</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>point_cloud</source><translation>Облако точек:</translation></message>
  <message><source>source</source><translation>Источник:</translation></message>
  <message><source>traditional_orthophoto</source><translation>обычное ортофото</translation></message>
  <message><source>true_orthophoto</source><translation>истинное ортофото</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Введённое разрешение %1 не подходит для этого источника (от %2 до %3); теперь оно %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Уровень поиска особых точек:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Высокий</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Обычный</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ультра</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Макс. потоков CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Макс. число особых точек:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Уравнивание блока</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>general_autosave</source><translation>Разрешить автосохранение:</translation></message>
  <message><source>general_decimal_places</source><translation>Число знаков после запятой</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Язык:</translation></message>
  <message><source>general_tab</source><translation>Общие</translation></message>
  <message><source>general_units</source><translation>Единицы:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Международный фут</translation></message>
  <message><source>general_units_foot_other</source><translation>Другое</translation></message>
  <message><source>general_units_foot_us</source><translation>Геодезический фут США</translation></message>
  <message><source>general_units_imperial</source><translation>Имперские</translation></message>
  <message><source>general_units_meter</source><translation>Метр</translation></message>
  <message><source>general_units_metric</source><translation>Метрические</translation></message>
  <message><source>general_usage_reporting</source><translation>Разрешить отправку статистики:</translation></message>
  <message><source>gpu_available_devices</source><translation>Доступные устройства с CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Сведения</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Частота GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Частота памяти:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Объём памяти:</translation></message>
  <message><source>gpu_info_name</source><translation>Имя устройства:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Шина PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Устройство PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Домен PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Сведения об устройстве GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Устройство с поддержкой CUDA не найдено: вычисления выполняются на процессоре.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Макс. параллельных потоков:</translation></message>
  <message><source>reconstruction_tab</source><translation>Реконструкция</translation></message>
  <message><source>restart_required</source><translation>Некоторые изменения вступят в силу после перезапуска</translation></message>
  <message><source>title</source><translation>Настройки приложения</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(из предыдущего шага)</translation></message>
  <message><source>bundle_adjustment</source><translation>Уравнивание блока</translation></message>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>dense_reconstruction</source><translation>Плотная реконструкция</translation></message>
  <message><source>dsm_calculation</source><translation>Регулярная сетка (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Невозможно построить регулярную сетку по облаку точек шага плотной реконструкции, так как этот шаг не включён</translation></message>
  <message><source>mesh3d_calculation</source><translation>Полная 3D-сетка</translation></message>
  <message><source>mesh_calculation</source><translation>Построение сетки</translation></message>
  <message><source>mesh_previous_step</source><translation>Невозможно построить полную 3D-сетку по облаку точек шага плотной реконструкции, так как этот шаг не включён</translation></message>
  <message><source>no_steps_enabled</source><translation>Не включено ни одного шага обработки</translation></message>
  <message><source>options</source><translation>Параметры шага</translation></message>
  <message><source>orientation</source><translation>Ориентирование</translation></message>
  <message><source>orientation_bundle_local</source><translation>Ориентирование невозможно, если данные GCP заданы в локальной системе координат</translation></message>
  <message><source>orientation_previous_step</source><translation>Ориентирование невозможно, если шаг уравнивания блока не включён и блок проекта ещё не уравнен</translation></message>
  <message><source>orthophoto_calculation</source><translation>Построение ортофото</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Невозможно построить ортофото по сетке шага построения сетки, так как эта сетка будет без текстуры</translation></message>
  <message><source>orthophoto_options_error</source><translation>В шаге построения ортофото есть ошибка; подробности в параметрах построения ортофото</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Невозможно построить ортофото по сетке шага построения сетки, так как этот шаг не включён</translation></message>
  <message><source>recon_previous_step</source><translation>Плотная реконструкция невозможна, если шаг уравнивания блока не включён и блок проекта ещё не уравнен</translation></message>
  <message><source>run</source><translation>Запустить</translation></message>
  <message><source>steps</source><translation>Шаги обработки</translation></message>
  <message><source>title</source><translation>Пакетная обработка</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>continue</source><translation>Продолжить</translation></message>
  <message><source>interval</source><translation>Сечение рельефа:</translation></message>
  <message><source>mesh</source><translation>Сетка:</translation></message>
  <message><source>simplify</source><translation>Упростить:</translation></message>
  <message><source>title</source><translation>Построить горизонтали</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Площадь: </translation></message>
  <message><source>dof_area_result</source><translation>Площадь по ортофото</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>perimeter</source><translation>Периметр: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>dof_correction</source><translation>Исправление ортофото</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Экспорт исправленных снимков</translation></message>
  <message><source>normalize_principal_point</source><translation>Нормализовать главную точку (она будет перенесена в центр снимка)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Убрать движение камеры (устраняет искажения скользящего затвора)</translation></message>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>output_directory</source><translation>Папка вывода:</translation></message>
  <message><source>file_prefix</source><translation>Префикс файлов:</translation></message>
  <message><source>output_folder_missing</source><translation>Папка вывода не существует.</translation></message>
  <message><source>output_overwrites_images</source><translation>С этой папкой и префиксом были бы перезаписаны сами снимки.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Префикс файла является частью имени файла и не может содержать символ %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Снимки не найдены</translation></message>
  <message><source>folder_not_found</source><translation>Папка со снимками не найдена.</translation></message>
  <message><source>ignore</source><translation>Пропустить</translation></message>
  <message><source>images_not_found_list</source><translation>Не найдены следующие снимки проекта: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Отсутствующие снимки (%1/%2) будут отключены.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>mesh</source><translation>Сетка:</translation></message>
  <message><source>note_override_texture</source><translation>Примечание: текущая текстура будет заменена</translation></message>
  <message><source>orthophoto</source><translation>Ортофото:</translation></message>
  <message><source>title</source><translation>Расчёт текстуры по ортофото</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Установить обновление</translation></message>
  <message><source>new_version_available</source><translation>Доступна новая версия Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Обновить сейчас?</translation></message>
  <message><source>new_version_updated</source><translation>Доступна версия Tollvik %1 (у вас %2).</translation></message>
  <message><source>release_notes</source><translation>Примечания к выпуску:</translation></message>
  <message><source>remind_me_later</source><translation>Напомнить позже</translation></message>
  <message><source>skip_this_version</source><translation>Пропустить эту версию</translation></message>
  <message><source>title</source><translation>Обновление программы</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Загрузка обновления</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Обновление программы</translation></message>
  <message><source>update_ready_note</source><translation>Примечание: на время обновления Tollvik будет закрыт.</translation></message>
  <message><source>update_ready_title</source><translation>Обновление программы</translation></message>
  <message><source>update_ready_update_now</source><translation>Обновление готово к установке. Обновить сейчас?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D-сетка</translation></message>
  <message><source>desired_resolution</source><translation>Требуемое разрешение:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Примечание: видеокарта NVIDIA сейчас отключена в настройках программы. Для успешной реконструкции откройте &lt;b&gt;Параметры → Настройки приложения → GPU&lt;/b&gt; и включите видеокарту NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Примечание: на компьютере нет видеокарты NVIDIA. Для успешной реконструкции используйте компьютер с видеокартой NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Облако точек</translation></message>
  <message><source>title</source><translation>Реконструкция</translation></message>
  <message><source>true_orthophoto</source><translation>Истинное ортофото</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>continue</source><translation>Продолжить</translation></message>
  <message><source>select_language</source><translation>Выберите язык: </translation></message>
  <message><source>title</source><translation>Сведения при запуске</translation></message>
  <message><source>usage_reporting</source><translation>Разрешить отправку статистики: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Выбрано:</translation></message>
  <message><source>no_crs_chosen</source><translation>Система координат не выбрана</translation></message>
  <message><source>same_as_project</source><translation>Как в проекте</translation></message>
  <message><source>search_crs</source><translation>Поиск по коду, имени или области; Enter принимает любой текст СК</translation></message>
  <message><source>vertical_crs</source><translation>Система высот:</translation></message>
  <message><source>vertical_none</source><translation>Нет</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>точность неизвестна</translation></message>
  <message><source>coordinate_system</source><translation>Система координат</translation></message>
  <message><source>crs</source><translation>СК:</translation></message>
  <message><source>geolocated_cs</source><translation>Геопривязанные координаты</translation></message>
  <message><source>grid_files</source><translation>Файлы сеток…</translation></message>
  <message><source>local_cs</source><translation>Локальные координаты</translation></message>
  <message><source>local_cs_note</source><translation>Координаты принимаются как есть, в %1, без системы координат.</translation></message>
  <message><source>operation</source><translation>Преобразование:</translation></message>
  <message><source>operation_automatic</source><translation>Автоматически: лучшее для области данных</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — нет файла сетки</translation></message>
  <message><source>project_crs</source><translation>%1 (проекта)</translation></message>
  <message><source>source_crs</source><translation>Исходная СК:</translation></message>
  <message><source>target_crs</source><translation>СК проекта:</translation></message>
  <message><source>target_same_as_source</source><translation>Как исходная</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>convention</source><translation>Соглашение:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Систему координат невозможно записать в этом соглашении.</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>export_error</source><translation>Ошибка экспорта в WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Файл невозможно записать.</translation></message>
  <message><source>file_open_fail</source><translation>Файл невозможно открыть для записи.</translation></message>
  <message><source>save_title</source><translation>Сохранить WKT</translation></message>
  <message><source>title</source><translation>Экспорт системы координат в WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), упрощённый</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), упрощённый</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>download</source><translation>Скачать</translation></message>
  <message><source>grid_bad_name</source><translation>Имя сетки не является простым именем файла.</translation></message>
  <message><source>grid_download_failed</source><translation>Не удалось скачать %1: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 скачан.</translation></message>
  <message><source>grid_downloading</source><translation>Скачивание %1…</translation></message>
  <message><source>grid_folder</source><translation>Файлы сеток хранятся в %1</translation></message>
  <message><source>grid_manual_install</source><translation>Служба загрузки не задана. Скачайте недостающие файлы сами, поместите их в папку выше и повторите импорт.</translation></message>
  <message><source>grid_missing</source><translation>нет</translation></message>
  <message><source>grid_name</source><translation>Файл</translation></message>
  <message><source>grid_no_https</source><translation>Адрес службы должен начинаться с https.</translation></message>
  <message><source>grid_package</source><translation>Пакет</translation></message>
  <message><source>grid_present</source><translation>есть</translation></message>
  <message><source>grid_state</source><translation>Состояние</translation></message>
  <message><source>grid_write_failed</source><translation>Не удалось записать %1.</translation></message>
  <message><source>grids_needed</source><translation>Для преобразования координат нужны эти файлы сеток:</translation></message>
  <message><source>open_folder</source><translation>Открыть папку</translation></message>
  <message><source>title</source><translation>Файлы сеток</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Крышка [^]</translation></message>
  <message><source>Comma [,]</source><translation>Запятая [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Вертикальная черта [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Точка с запятой [;]</translation></message>
  <message><source>Space</source><translation>Пробел</translation></message>
  <message><source>Tab</source><translation>Табуляция</translation></message>
  <message><source>Tilde [~]</source><translation>Тильда [~]</translation></message>
  <message><source>Whitespace</source><translation>Пробельные символы</translation></message>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>column_altitude</source><translation>Высота</translation></message>
  <message><source>column_blue</source><translation>Синий</translation></message>
  <message><source>column_easting</source><translation>Восточное смещение</translation></message>
  <message><source>column_elevation</source><translation>Отметка</translation></message>
  <message><source>column_green</source><translation>Зелёный</translation></message>
  <message><source>column_latitude</source><translation>Широта</translation></message>
  <message><source>column_longitude</source><translation>Долгота</translation></message>
  <message><source>column_none</source><translation>НЕТ</translation></message>
  <message><source>column_northing</source><translation>Северное смещение</translation></message>
  <message><source>column_red</source><translation>Красный</translation></message>
  <message><source>column_southing</source><translation>Южное смещение</translation></message>
  <message><source>column_westing</source><translation>Западное смещение</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Разделитель:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Считать идущие подряд разделители одним</translation></message>
  <message><source>file_open_title</source><translation>Выбрать исходный файл</translation></message>
  <message><source>import</source><translation>Импорт</translation></message>
  <message><source>import_status_empty</source><translation>Нет данных для импорта</translation></message>
  <message><source>import_status_error</source><translation>При импорте телеметрии произошла ошибка</translation></message>
  <message><source>import_status_success</source><translation>Данные успешно импортированы</translation></message>
  <message><source>import_status_success_partial</source><translation>Данные импортированы частично</translation></message>
  <message><source>input_file</source><translation>Исходный файл:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Эти строки не удалось прочитать:</translation></message>
  <message><source>line_missing_field</source><translation>строка %1: нет столбца %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>строка %1: «%2» в столбце %3 (%4) — не число</translation></message>
  <message><source>line_empty_field</source><translation>строка %1: столбец %2 (%3) пуст</translation></message>
  <message><source>line_invalid_value</source><translation>строка %1: «%2» в столбце %3 (%4) нельзя использовать</translation></message>
  <message><source>line_out_of_range</source><translation>строка %1: координаты лежат вне любой системы координат</translation></message>
  <message><source>line_unusable</source><translation>строка %1: точку не удалось использовать</translation></message>
  <message><source>rejected_lines_and_more</source><translation>и ещё %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Строки не в UTF-8: %1. Они прочитаны в кодовой странице %2 языка интерфейса.</translation></message>
  <message><source>import_error_point_cloud</source><translation>При импорте облака точек произошла ошибка</translation></message>
  <message><source>import_error_cad_data</source><translation>При импорте данных CAD произошла ошибка</translation></message>
  <message><source>import_error_gcps</source><translation>При импорте опорных точек произошла ошибка</translation></message>
  <message><source>import_error_external_images</source><translation>При импорте внешних изображений произошла ошибка</translation></message>
  <message><source>import_blocked_no_records</source><translation>В файле нет ни одной читаемой строки.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Назначьте одному столбцу тип «Имя».</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Назначьте координатам столбцы: %1, %2 и %3; %4, %5 и %6; или %7, %8 и %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>В столбцах смешаны виды координат: используйте только один из: %1, %2 и %3; %4, %5 и %6; или %7, %8 и %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>«%1» и «%2», а также «%3» и «%4» нельзя использовать вместе.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Широту и долготу можно импортировать только в систему координат: выберите её для результата.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Для типов «%1», «%2» и «%3» файлу нужна географическая система координат.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Система координат файла географическая: назначьте столбцам типы «%1», «%2» и «%3» или выберите проекционную систему.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Неизвестно преобразование из системы координат файла в систему проекта.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Выберите систему координат файла в поле «%1» или выберите «%2».</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Крышка [^]</translation></message>
  <message><source>Comma [,]</source><translation>Запятая [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Вертикальная черта [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Точка с запятой [;]</translation></message>
  <message><source>Space</source><translation>Пробел</translation></message>
  <message><source>Tab</source><translation>Табуляция</translation></message>
  <message><source>Tilde [~]</source><translation>Тильда [~]</translation></message>
  <message><source>camera_direction</source><translation>Направление камеры:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Ось X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Ось Y</translation></message>
  <message><source>column_image_name</source><translation>Имя снимка</translation></message>
  <message><source>column_orientation_w</source><translation>Ориентация (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Ориентация (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Ориентация (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Ориентация (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Состояние импорта внешних снимков</translation></message>
  <message><source>external_images_loading</source><translation>Загрузка внешних снимков</translation></message>
  <message><source>title</source><translation>Импорт внешних снимков</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Крышка [^]</translation></message>
  <message><source>Comma [,]</source><translation>Запятая [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Вертикальная черта [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Точка с запятой [;]</translation></message>
  <message><source>Space</source><translation>Пробел</translation></message>
  <message><source>Tab</source><translation>Табуляция</translation></message>
  <message><source>Tilde [~]</source><translation>Тильда [~]</translation></message>
  <message><source>Whitespace</source><translation>Пробельные символы</translation></message>
  <message><source>column_diameter</source><translation>Диаметр</translation></message>
  <message><source>column_name</source><translation>Имя</translation></message>
  <message><source>column_validation</source><translation>Контроль</translation></message>
  <message><source>gcp_import_status</source><translation>Состояние импорта опорных точек</translation></message>
  <message><source>subtitle</source><translation>Импортировать опорные точки для набора данных?</translation></message>
  <message><source>title</source><translation>Импорт опорных точек</translation></message>
  <message><source>repeated_gcp_names</source><translation>Эти имена носят несколько точек: %1.</translation></message>
  <message><source>import_points_read</source><translation>Импортировать точки, которые удалось прочитать (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Вернуться к импорту</translation></message>
  <message><source>column_accuracy</source><translation>Точность</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Крышка [^]</translation></message>
  <message><source>Comma [,]</source><translation>Запятая [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Вертикальная черта [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Точка с запятой [;]</translation></message>
  <message><source>Space</source><translation>Пробел</translation></message>
  <message><source>Tab</source><translation>Табуляция</translation></message>
  <message><source>Tilde [~]</source><translation>Тильда [~]</translation></message>
  <message><source>Whitespace</source><translation>Пробельные символы</translation></message>
  <message><source>column_point_code</source><translation>Код точки</translation></message>
  <message><source>column_point_name</source><translation>Имя точки</translation></message>
  <message><source>geometry_data_title</source><translation>Импорт геометрических точек</translation></message>
  <message><source>loading_geometry_data</source><translation>Загрузка геометрических точек</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Крышка [^]</translation></message>
  <message><source>Comma [,]</source><translation>Запятая [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Вертикальная черта [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Точка с запятой [;]</translation></message>
  <message><source>Space</source><translation>Пробел</translation></message>
  <message><source>Tab</source><translation>Табуляция</translation></message>
  <message><source>Tilde [~]</source><translation>Тильда [~]</translation></message>
  <message><source>Whitespace</source><translation>Пробельные символы</translation></message>
  <message><source>column_intensity</source><translation>Интенсивность</translation></message>
  <message><source>column_normal_x</source><translation>Нормаль X</translation></message>
  <message><source>column_normal_y</source><translation>Нормаль Y</translation></message>
  <message><source>column_normal_z</source><translation>Нормаль Z</translation></message>
  <message><source>column_return_count</source><translation>Число отражений</translation></message>
  <message><source>column_return_index</source><translation>Номер отражения</translation></message>
  <message><source>column_scale</source><translation>Масштаб</translation></message>
  <message><source>loading_point_cloud</source><translation>Загрузка облака точек</translation></message>
  <message><source>point_cloud_title</source><translation>Импорт облака точек</translation></message>
  <message><source>intensities_shifted</source><translation>Интенсивности в файле знаковые, от %1 до %2, как их записывают сканеры. К каждой прибавлено %3, так что в облаке они лежат от 0 до %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Крышка [^]</translation></message>
  <message><source>Comma [,]</source><translation>Запятая [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Вертикальная черта [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Точка с запятой [;]</translation></message>
  <message><source>Space</source><translation>Пробел</translation></message>
  <message><source>Tab</source><translation>Табуляция</translation></message>
  <message><source>Tilde [~]</source><translation>Тильда [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Точность в плане</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID снимка (с 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID снимка (с 1)</translation></message>
  <message><source>column_image_name</source><translation>Имя снимка</translation></message>
  <message><source>column_kappa</source><translation>Каппа</translation></message>
  <message><source>column_omega</source><translation>Омега</translation></message>
  <message><source>column_phi</source><translation>Фи</translation></message>
  <message><source>column_pitch</source><translation>Тангаж</translation></message>
  <message><source>column_pitch_offset</source><translation>Тангаж (смещение)</translation></message>
  <message><source>column_relative_height</source><translation>Относительная высота</translation></message>
  <message><source>column_roll</source><translation>Крен</translation></message>
  <message><source>column_roll_offset</source><translation>Крен (смещение)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Время считывания матрицы</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Точность по высоте</translation></message>
  <message><source>column_x_accuracy</source><translation>Точность X</translation></message>
  <message><source>column_x_speed</source><translation>Скорость X</translation></message>
  <message><source>column_y_accuracy</source><translation>Точность Y</translation></message>
  <message><source>column_y_speed</source><translation>Скорость Y</translation></message>
  <message><source>column_yaw</source><translation>Рыскание</translation></message>
  <message><source>column_yaw_offset</source><translation>Рыскание (смещение)</translation></message>
  <message><source>column_z_accuracy</source><translation>Точность Z</translation></message>
  <message><source>file_open_title</source><translation>Выбрать файл телеметрии</translation></message>
  <message><source>metadata_from_file</source><translation>Метаданные из внешнего файла</translation></message>
  <message><source>metadata_from_images</source><translation>Метаданные из снимков</translation></message>
  <message><source>no_image_has_position</source><translation>Ни один из %1 снимков не содержит GPS-координат в тегах EXIF или XMP, поэтому импортировать из них нечего: проект остаётся в локальных координатах. Чтобы импортировать координаты из файла, выберите его кнопкой рядом с источником.</translation></message>
  <message><source>reimport</source><translation>Импортировать заново</translation></message>
  <message><source>skip</source><translation>Пропустить</translation></message>
  <message><source>telemetery_import_status</source><translation>Состояние импорта телеметрии</translation></message>
  <message><source>telemetry_loading</source><translation>Загрузка телеметрии</translation></message>
  <message><source>title</source><translation>Импорт телеметрии</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>current_crs</source><translation>Текущая: %1</translation></message>
  <message><source>local_cs</source><translation>Локальная система координат (нет)</translation></message>
  <message><source>no_reprojection_note</source><translation>Меняется только система координат проекта: данные не перемещаются.</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>title</source><translation>Система координат проекта</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Рентген-вид</translation></message>
  <message><source>object_name</source><translation>Имя объекта:</translation></message>
  <message><source>point_cloud</source><translation>Облако точек:</translation></message>
  <message><source>point_cloud_classes</source><translation>Классы точек:</translation></message>
  <message><source>target_resolution</source><translation>Целевое разрешение:</translation></message>
  <message><source>color_transparency</source><translation>Прозрачность цвета:</translation></message>
  <message><source>transparent_background</source><translation>Прозрачный фон:</translation></message>
  <message><source>generate</source><translation>Создать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Выровнять модель</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>help_text</source><translation>Чтобы выровнять модель, щёлкните на виде сверху, спереди или справа.</translation></message>
  <message><source>view</source><translation>Вид:</translation></message>
  <message><source>angle</source><translation>Угол:</translation></message>
  <message><source>view_top</source><translation>Сверху</translation></message>
  <message><source>view_front</source><translation>Спереди</translation></message>
  <message><source>view_right</source><translation>Справа</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Построить план/разрез</translation></message>
  <message><source>title_layout</source><translation>Построить план</translation></message>
  <message><source>title_section</source><translation>Построить разрез</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>help_text</source><translation>Чтобы построить новый план, щёлкните на виде спереди или справа.&lt;br&gt;Чтобы построить новый разрез, щёлкните на виде сверху.</translation></message>
  <message><source>object_name</source><translation>Имя объекта:</translation></message>
  <message><source>x_min</source><translation>X мин.:</translation></message>
  <message><source>x_max</source><translation>X макс.:</translation></message>
  <message><source>y_min</source><translation>Y мин.:</translation></message>
  <message><source>y_max</source><translation>Y макс.:</translation></message>
  <message><source>z_min</source><translation>Z мин.:</translation></message>
  <message><source>z_max</source><translation>Z макс.:</translation></message>
  <message><source>snapping_plane_height</source><translation>Высота плоскости привязки:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Смещение влево:</translation></message>
  <message><source>right_offset</source><translation>Смещение вправо:</translation></message>
  <message><source>create_as_new</source><translation>Создать новый:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Свойства</translation></message>
  <message><source>object_name</source><translation>Имя объекта</translation></message>
  <message><source>calculation_parameters</source><translation>Параметры расчёта</translation></message>
  <message><source>view_parameters</source><translation>Параметры вида</translation></message>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>transparent_background_yes</source><translation>Да</translation></message>
  <message><source>transparent_background_no</source><translation>Нет</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Расчёт нормалей облака</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>title</source><translation>Переместить</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Цвет:</translation></message>
  <message><source>live_preview</source><translation>Предпросмотр</translation></message>
  <message><source>title</source><translation>Выбрать по цвету</translation></message>
  <message><source>tolerance</source><translation>Допуск:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Слой CAD</translation></message>
  <message><source>cad_lines</source><translation>Создание точек в областях линий CAD</translation></message>
  <message><source>cad_no_lines</source><translation>В выбранных слоях CAD не найдено замкнутых линий</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>from_cad</source><translation>Из CAD</translation></message>
  <message><source>from_selection</source><translation>Из текущего выделения</translation></message>
  <message><source>grid_cell_size</source><translation>Шаг сетки точек:</translation></message>
  <message><source>interpolate_radius</source><translation>Радиус интерполяции:</translation></message>
  <message><source>layer_selection_notice</source><translation>Замкнутые линии выбранных слоёв задают область создания точек.</translation></message>
  <message><source>point_cloud</source><translation>Облако точек:</translation></message>
  <message><source>point_cloud_classes</source><translation>Классы точек:</translation></message>
  <message><source>select</source><translation>Выбрать</translation></message>
  <message><source>select_lowest</source><translation>Привязка к нижней точке:</translation></message>
  <message><source>select_option</source><translation>Выберите вариант:</translation></message>
  <message><source>title</source><translation>Создание сетки точек CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>code</source><translation>Код:</translation></message>
  <message><source>name</source><translation>Имя:</translation></message>
  <message><source>new_point_class</source><translation>Создать новый класс</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>title</source><translation>Класс точек</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>new_number_points</source><translation>Новое число точек:</translation></message>
  <message><source>point_cloud</source><translation>Облако точек:</translation></message>
  <message><source>point_cloud_classes</source><translation>Классы точек:</translation></message>
  <message><source>reduce</source><translation>Проредить</translation></message>
  <message><source>title</source><translation>Прореживание точек облака</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Круг</translation></message>
  <message><source>circle_parameter</source><translation>Диаметр:</translation></message>
  <message><source>control</source><translation>Контроль</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Общий параметр:</translation></message>
  <message><source>general_type</source><translation>Общий тип марки:</translation></message>
  <message><source>import</source><translation>Импорт</translation></message>
  <message><source>import_gcp_data</source><translation>Импорт данных GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Импорт положений GCP на снимках</translation></message>
  <message><source>import_label</source><translation>Импортируйте положения GCP на снимках, чтобы не отмечать их вручную. Этот шаг необязателен.</translation></message>
  <message><source>no_value</source><translation>нет значения</translation></message>
  <message><source>other</source><translation>Вручную</translation></message>
  <message><source>parameter</source><translation>Параметр</translation></message>
  <message><source>square</source><translation>Шахматная доска</translation></message>
  <message><source>square_parameter</source><translation>Размер:</translation></message>
  <message><source>type</source><translation>Тип марки</translation></message>
  <message><source>replace_gcps_title</source><translation>Заменить опорные точки</translation></message>
  <message><source>replace_gcps_text</source><translation>Этих точек нет в файле, и они будут удалены вместе с отметками (отметок: %2): %1. Точки с тем же именем сохраняют отметки, роли и марки.</translation></message>
  <message><source>replace_gcps</source><translation>Заменить</translation></message>
  <message><source>keep_gcps</source><translation>Оставить точки как есть</translation></message>
  <message><source>accuracy</source><translation>Точность</translation></message>
  <message><source>accuracy_from_fit</source><translation>По подгонке</translation></message>
  <message><source>accuracy_tip</source><translation>Насколько может ошибаться измеренное положение, как среднеквадратическое значение. «По подгонке» выводит его из того, насколько хорошо все точки согласуются друг с другом.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Из %1 не удалось прочитать ни одного положения GCP на снимке. Отметки остались прежними.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Импорт положений GCP на снимках</translation></message>
  <message><source>select_gcp_file</source><translation>Выбрать файл GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>finalizing</source><translation>Завершение ориентирования ...</translation></message>
  <message><source>finish</source><translation>Готово</translation></message>
  <message><source>next</source><translation>Далее</translation></message>
  <message><source>orientation</source><translation>Ориентирование</translation></message>
  <message><source>unsaved_marks_title</source><translation>Выйти из географической привязки</translation></message>
  <message><source>unsaved_marks_text</source><translation>Опорные точки или их отметки изменились. Сохранить их в проекте без географической привязки или отбросить?</translation></message>
  <message><source>keep_marks</source><translation>Сохранить</translation></message>
  <message><source>discard_marks</source><translation>Отбросить</translation></message>
  <message><source>go_on</source><translation>Продолжить привязку</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Удалить все отметки</translation></message>
  <message><source>clear_mark</source><translation>Удалить отметку</translation></message>
  <message><source>clear_unknown_marks</source><translation>Удалить неизвестные отметки</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Подтвердить неизвестные отметки</translation></message>
  <message><source>detect_targets</source><translation>Найти марки GCP</translation></message>
  <message><source>detecting_targets</source><translation>Поиск марок</translation></message>
  <message><source>estimated_errors</source><translation>Оценённые ошибки GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Опознавание марок</translation></message>
  <message><source>locate_gcps</source><translation>Отметить GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Выбранная GCP:</translation></message>
  <message><source>next_image</source><translation>Следующий снимок</translation></message>
  <message><source>previous_image</source><translation>Предыдущий снимок</translation></message>
  <message><source>mark_place_taken</source><translation>%1 уже отмечена в этом месте фотографии, поэтому %2 там не отмечается.</translation></message>
  <message><source>mark_photograph_off</source><translation>Этот снимок отключён, поэтому %1 на нём не отмечается: его отметки нигде не учитываются.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Этот снимок не ориентирован, поэтому %1 на нём не отмечается: его отметки нигде не учитываются.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Чтобы продолжить, отметьте не менее трёх опорных точек, не лежащих на одной прямой, каждую на двух снимках.</translation></message>
  <message><source>needs_second_photograph</source><translation>Нужен второй снимок</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Отмечена только на %1: для использования точке нужны метки на двух снимках</translation></message>
  <message><source>marks_disagree</source><translation>Метки не согласуются</translation></message>
  <message><source>marks_disagree_tip</source><translation>Его метки не сходятся в одной точке: проверьте, что каждая лежит на марке этой точки</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Уравнивание не завершилось. Проект остался прежним.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Уравнивание сильно изменило модели камер. Проверьте опорные точки и их отметки.</translation></message>
  <message><source>estimated_error</source><translation>Оценённая ошибка:</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>orientation_summary</source><translation>Итоги ориентирования</translation></message>
  <message><source>progress_title</source><translation>Ориентирование</translation></message>
  <message><source>total</source><translation>Всего</translation></message>
  <message><source>residual_sign</source><translation>Каждая ошибка — это измеренное на местности положение точки минус положение, измеренное по фотографиям.</translation></message>
  <message><source>rms_gcps</source><translation>СКО опорных точек (%1): %2 в плане, %3 по высоте, %4 всего</translation></message>
  <message><source>rms_validation</source><translation>СКО контрольных точек (%1): %2 в плане, %3 по высоте, %4 всего</translation></message>
  <message><source>accuracy</source><translation>Точность</translation></message>
  <message><source>mark_point</source><translation>Метка точки</translation></message>
  <message><source>mark_photograph</source><translation>Снимок</translation></message>
  <message><source>mark_residual</source><translation>До уравненной точки</translation></message>
  <message><source>mark_residual_tip</source><translation>Насколько каждая метка удалена от места, где её снимок показывает точку так, как её поместило уравнивание, в пикселях. Вкладка снимков измеряет метку до измеренной на местности точки.</translation></message>
  <message><source>marked_once</source><translation>Отмечена только на %1: для использования точке нужны метки на двух снимках</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Поиск марок</translation></message>
  <message><source>detection_overview</source><translation>Обзор обнаружения</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>export_failed</source><translation>Не удалось записать положения GCP на снимках в %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Экспорт положений GCP на снимках</translation></message>
  <message><source>export_label</source><translation>Экспортируйте положения GCP на снимках, чтобы при повторном ориентировании не отмечать их заново. Этот шаг необязателен.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Включить</translation></message>
  <message><source>set_unactive_button</source><translation>Отключить</translation></message>
  <message><source>zoom</source><translation>Масштаб</translation></message>
  <message><source>detection_not_done</source><translation>Поиск марок не завершён: вернитесь назад и снова перейдите на эту страницу.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Чтобы продолжить, не менее трёх опорных точек, не лежащих на одной прямой, должны иметь активные отметки на двух снимках каждая.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Из %1 не удалось прочитать ни одного положения GCP на снимке. Отметки остались прежними.</translation></message>
  <message><source>import</source><translation>Импорт</translation></message>
  <message><source>reimport</source><translation>Импортировать заново</translation></message>
  <message><source>title</source><translation>Выберите тип марки</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Ориентирование</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Ориентирование сильно изменило модели камер. Проверьте телеметрию.</translation></message>
  <message><source>estimated_error</source><translation>Оценённая ошибка:</translation></message>
  <message><source>label</source><translation>В таблице — ошибки положений камер, оценённых по данным GPS.</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>orientation</source><translation>Ориентирование</translation></message>
  <message><source>performing_orientation</source><translation>Выполняется ориентирование</translation></message>
  <message><source>title</source><translation>Итоги ориентирования</translation></message>
  <message><source>total</source><translation>Всего</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>contour_lines</source><translation>Горизонтали</translation></message>
  <message><source>empty_region</source><translation>Область пуста или слишком велика для этого размера пикселя.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 пикселей (%3 мегапикселей)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Изображение составило бы %1, но файл JPEG вмещает не более %2 пикселей по стороне. Выберите больший размер пикселя, меньшую область или TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Изображение составило бы %1 и потребовало бы %2 памяти, а доступно %3. Выберите больший размер пикселя или меньшую область.</translation></message>
  <message><source>image_large</source><translation>Изображение составит %1: ему нужно %2 памяти из доступных %3 и до %4 на диске, где свободно %5. Экспортировать?</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>export_image_title</source><translation>Экспорт ортофото в изображение</translation></message>
  <message><source>export_pdf_title</source><translation>Экспорт ортофото в PDF</translation></message>
  <message><source>exporting</source><translation>Экспорт ортофото</translation></message>
  <message><source>file</source><translation>Файл:</translation></message>
  <message><source>landscape</source><translation>Альбомная</translation></message>
  <message><source>nothing_to_export</source><translation>Сначала выберите файл и область.</translation></message>
  <message><source>orientation</source><translation>Ориентация:</translation></message>
  <message><source>overlays</source><translation>Рисовать поверх ортофото</translation></message>
  <message><source>paper_size</source><translation>Формат бумаги:</translation></message>
  <message><source>pdf_filter</source><translation>Формат PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Размер пикселя:</translation></message>
  <message><source>portrait</source><translation>Книжная</translation></message>
  <message><source>profiles</source><translation>Профили</translation></message>
  <message><source>scale</source><translation>Масштаб:</translation></message>
  <message><source>unsupported_format</source><translation>Экспорт в JPEG, TIFF или PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Экспорт ортофото - неподдерживаемый формат</translation></message>
  <message><source>volumes</source><translation>Объёмы</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Разность: </translation></message>
  <message><source>dof_cut</source><translation>Обрезать ортофото</translation></message>
  <message><source>max_coordinate</source><translation>Макс. координата: </translation></message>
  <message><source>min_coordinate</source><translation>Мин. координата: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>dof_cut</source><translation>Обрезать ортофото</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>finish</source><translation>Готово</translation></message>
  <message><source>next</source><translation>Далее</translation></message>
  <message><source>region_of_interest</source><translation>Задать область интереса</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Альфа: </translation></message>
  <message><source>blending_size</source><translation>Ширина смешивания:</translation></message>
  <message><source>failure_message</source><translation>Одно или несколько ортофото невозможно обрезать с требуемым разрешением. Выберите меньшую область или меньшее разрешение и повторите попытку.</translation></message>
  <message><source>failure_title</source><translation>Ошибка подготовки ортофото</translation></message>
  <message><source>merge_selection</source><translation>Объединить выделенное</translation></message>
  <message><source>merging</source><translation>Объединение ортофото</translation></message>
  <message><source>orthophoto_merge</source><translation>Объединить ортофото</translation></message>
  <message><source>paste_selected_dof</source><translation>Вставить выбранное ортофото</translation></message>
  <message><source>preparing</source><translation>Подготовка...</translation></message>
  <message><source>select_merge_area</source><translation>Выберите область объединения</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>finish</source><translation>Готово</translation></message>
  <message><source>merge_wizard</source><translation>Мастер объединения</translation></message>
  <message><source>next</source><translation>Далее</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>definition_line</source><translation>Определяющая линия</translation></message>
  <message><source>depth_size</source><translation>Глубина:</translation></message>
  <message><source>desired_resolution</source><translation>Требуемое разрешение:</translation></message>
  <message><source>dof_size</source><translation>Размер ортофото:</translation></message>
  <message><source>error_no_box</source><translation>Ошибка: невозможно построить ортофото. Плоскость ортофото не задана.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Ошибка: невозможно построить ортофото. Постройте сетку или облако точек и повторите попытку.</translation></message>
  <message><source>error_no_texture</source><translation>Ошибка: невозможно построить ортофото. У сетки нет текстуры.</translation></message>
  <message><source>flip_box</source><translation>Перевернуть параллелепипед</translation></message>
  <message><source>height_size</source><translation>Высота:</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>orthoplane_calculation</source><translation>Построение цифрового ортофото (своя плоскость)</translation></message>
  <message><source>pitch_rotation</source><translation>Тангаж:</translation></message>
  <message><source>position</source><translation>Положение</translation></message>
  <message><source>roll_rotation</source><translation>Крен:</translation></message>
  <message><source>rotation</source><translation>Поворот</translation></message>
  <message><source>size</source><translation>Размер</translation></message>
  <message><source>source</source><translation>Источник:</translation></message>
  <message><source>width_size</source><translation>Ширина:</translation></message>
  <message><source>yaw_rotation</source><translation>Рыскание:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Примерная длина отрезка:</translation></message>
  <message><source>cad_lines</source><translation>Построение профиля по линиям CAD</translation></message>
  <message><source>cad_no_lines</source><translation>В выбранных слоях CAD не найдено линий</translation></message>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Построить поперечные профили:</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>consider_points_within</source><translation>Учитывать точки на расстоянии до:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Шаг поперечных профилей:</translation></message>
  <message><source>from_cad</source><translation>Из CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Линии выбранных слоёв будут использованы для построения профиля.</translation></message>
  <message><source>length_transverse_profile</source><translation>Длина поперечного профиля в каждую сторону:</translation></message>
  <message><source>profile_calculation</source><translation>Построение профиля</translation></message>
  <message><source>profile_definition_line</source><translation>Выберите линию профиля</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Расчёт объёма по линиям CAD</translation></message>
  <message><source>cad_no_lines</source><translation>В выбранных слоях CAD не найдено замкнутых линий</translation></message>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>first_surface</source><translation>Исходная поверхность:</translation></message>
  <message><source>from_cad</source><translation>Из CAD</translation></message>
  <message><source>from_selection</source><translation>Из текущего выделения</translation></message>
  <message><source>interpolate_surface</source><translation>Интерполировать поверхность</translation></message>
  <message><source>layer_selection_notice</source><translation>Замкнутые линии выбранных слоёв будут выделением сетки при расчёте объёма.</translation></message>
  <message><source>no_interpolation</source><translation>Для полной 3D-сетки интерполяция недоступна. Выберите обе поверхности.</translation></message>
  <message><source>nothing_selected</source><translation>На %1 в 3D-виде ничего не выделено: выделите там область объёма или возьмите её из замкнутых линий CAD кнопкой Из CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Ничего не выделено</translation></message>
  <message><source>second_surface</source><translation>Конечная поверхность:</translation></message>
  <message><source>select_option</source><translation>Выберите вариант:</translation></message>
  <message><source>surfaces_same</source><translation>Выбраны одинаковые поверхности, выберите разные</translation></message>
  <message><source>title</source><translation>Расчёт объёма</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Все объёмы</translation></message>
  <message><source>area2d</source><translation>Площадь 2D:</translation></message>
  <message><source>area3d</source><translation>Площадь 3D:</translation></message>
  <message><source>cut</source><translation>Выемка:</translation></message>
  <message><source>fill</source><translation>Насыпь:</translation></message>
  <message><source>name</source><translation>Имя:</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>selected</source><translation>Выбранный объём</translation></message>
  <message><source>total</source><translation>Всего:</translation></message>
  <message><source>volume_results</source><translation>Результаты расчёта объёмов</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Слой CAD</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>detect</source><translation>Найти</translation></message>
  <message><source>threshold</source><translation>Порог</translation></message>
  <message><source>title</source><translation>Автоматический поиск линий</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>classification</source><translation>Классификация</translation></message>
  <message><source>default</source><translation>По умолчанию</translation></message>
  <message><source>finish</source><translation>Готово</translation></message>
  <message><source>next</source><translation>Далее</translation></message>
  <message><source>recalculate</source><translation>Пересчитать</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Размер ячейки регулярной сетки:</translation></message>
  <message><source>normal_angle</source><translation>Уклон рельефа:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Облако точек лазерного сканирования (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Отметка рельефа:</translation></message>
  <message><source>select_classify_cloud</source><translation>Классификация облака точек</translation></message>
  <message><source>select_cloud</source><translation>Выберите облако точек:</translation></message>
  <message><source>smoothing_factor</source><translation>Коэффициент сглаживания:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Макс. расстояние сглаживания:</translation></message>
  <message><source>terrain_distance</source><translation>Минимальная высота:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Подготовка данных к первому шагу классификации</translation></message>
  <message><source>select_classify_cloud</source><translation>Классификация, шаг 1</translation></message>
  <message><source>step1_subtitle</source><translation>Выделите несколько крупнейших участков рельефа во всех частях облака точек. Если результат устраивает, можно завершить.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Подготовка данных ко второму шагу классификации</translation></message>
  <message><source>select_classify_cloud</source><translation>Классификация, шаг 2</translation></message>
  <message><source>step2_subtitle</source><translation>Можно выделить недостающие участки рельефа или снять ошибочную классификацию и пересчитать. Если результат устраивает, можно завершить.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>project</source><translation>Проект</translation></message>
  <message><source>project_to</source><translation>Проецировать на:</translation></message>
  <message><source>project_to_highest</source><translation>Самая высокая точка</translation></message>
  <message><source>project_to_lowest</source><translation>Самая низкая точка</translation></message>
  <message><source>title</source><translation>Проецировать элементы CAD на сетку</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Войдите в облачную службу по адресу %1.</translation></message>
  <message><source>login_title</source><translation>Войти</translation></message>
  <message><source>password</source><translation>Пароль:</translation></message>
  <message><source>project_id</source><translation>Облачный проект:</translation></message>
  <message><source>target_text</source><translation>Файл проекта %1 загружается в этот проект облачной службы.</translation></message>
  <message><source>target_title</source><translation>Назначение</translation></message>
  <message><source>title</source><translation>Загрузить в облако</translation></message>
  <message><source>upload</source><translation>Загрузить</translation></message>
  <message><source>upload_name</source><translation>Имя при загрузке:</translation></message>
  <message><source>user</source><translation>Пользователь:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Обзор:</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>create</source><translation>Создать</translation></message>
  <message><source>digital_orthophoto</source><translation>Ортофото:</translation></message>
  <message><source>input_data</source><translation>Исходные данные</translation></message>
  <message><source>none</source><translation>нет</translation></message>
  <message><source>note</source><translation>ПРИМЕЧАНИЕ: для отчёта об измерениях нужны имя проекта, папка вывода и хотя бы один объём или профиль.</translation></message>
  <message><source>output_dir</source><translation>Папка вывода:</translation></message>
  <message><source>output_params</source><translation>Параметры вывода</translation></message>
  <message><source>profiles</source><translation>Профили:</translation></message>
  <message><source>project_name</source><translation>Имя проекта:</translation></message>
  <message><source>select_dir</source><translation>Выберите папку вывода</translation></message>
  <message><source>title</source><translation>Параметры отчёта об измерениях</translation></message>
  <message><source>volumes</source><translation>Объёмы:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>create</source><translation>Создать</translation></message>
  <message><source>input_data</source><translation>Исходные данные</translation></message>
  <message><source>input_data_dsm</source><translation>Регулярная сетка:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ортофото:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Облако точек:</translation></message>
  <message><source>note</source><translation>ПРИМЕЧАНИЕ: для общего отчёта нужны имя проекта, папка вывода, ориентированный набор снимков и хотя бы одно облако точек, одна регулярная сетка и одно ортофото.</translation></message>
  <message><source>output_dir</source><translation>Папка вывода:</translation></message>
  <message><source>output_params</source><translation>Параметры вывода</translation></message>
  <message><source>project_name</source><translation>Имя проекта:</translation></message>
  <message><source>select_dir</source><translation>Выберите папку вывода</translation></message>
  <message><source>title</source><translation>Параметры отчёта</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Камеры</translation></message>
  <message><source>file_open_fail</source><translation>Не удалось открыть файл</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Ошибка: разрешения кадров не совпадают</translation></message>
  <message><source>initialization_fail</source><translation>Ошибка инициализации</translation></message>
  <message><source>path_list_name</source><translation>Траектории</translation></message>
  <message><source>video_duration</source><translation>Длительность</translation></message>
  <message><source>video_run</source><translation>Запустить</translation></message>
  <message><source>video_run_completed</source><translation>Завершено</translation></message>
  <message><source>video_run_preview</source><translation>Просмотр</translation></message>
  <message><source>video_run_previewing</source><translation>Идёт просмотр</translation></message>
  <message><source>video_run_record</source><translation>Запись</translation></message>
  <message><source>video_run_recording</source><translation>Идёт запись</translation></message>
  <message><source>video_run_stop</source><translation>Стоп</translation></message>
  <message><source>video_run_stopped</source><translation>Остановлено</translation></message>
  <message><source>window_title</source><translation>Запись видео</translation></message>
  <message><source>write_fail</source><translation>Не удалось записать видео</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Добавить</translation></message>
  <message><source>camera_list_item</source><translation>Камера</translation></message>
  <message><source>camera_list_modify</source><translation>Изменить</translation></message>
  <message><source>camera_list_remove</source><translation>Удалить</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Новая траектория</translation></message>
  <message><source>path_create</source><translation>Создать</translation></message>
  <message><source>path_create_tooltip</source><translation>Создать траекторию</translation></message>
  <message><source>path_delete_msg</source><translation>Удалить траекторию</translation></message>
  <message><source>path_delete_title</source><translation>Удалить траекторию</translation></message>
  <message><source>path_delete_tooltip</source><translation>Удалить траекторию</translation></message>
  <message><source>path_edit_tooltip</source><translation>Выбрать и изменить траекторию</translation></message>
  <message><source>path_export_tooltip</source><translation>Экспорт траектории в файл</translation></message>
  <message><source>path_import</source><translation>Импорт</translation></message>
  <message><source>path_import_tooltip</source><translation>Импорт траектории из файла</translation></message>
  <message><source>path_load</source><translation>Загрузить траекторию</translation></message>
  <message><source>path_loading</source><translation>Загрузка траектории</translation></message>
  <message><source>path_name_tooltip</source><translation>Дважды щёлкните, чтобы переименовать</translation></message>
  <message><source>path_save</source><translation>Сохранить траекторию</translation></message>
  <message><source>path_saving</source><translation>Сохранение траектории</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Битрейт</translation></message>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>frame_rate</source><translation>Частота кадров</translation></message>
  <message><source>output_file</source><translation>Выходной файл</translation></message>
  <message><source>save_to</source><translation>Сохранить видео в</translation></message>
  <message><source>watermark</source><translation>Водяной знак</translation></message>
  <message><source>window_title</source><translation>Параметры экспорта видео</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Выберите ключевой кадр, чтобы перенести туда вид; «Изменить» заменяет его текущим видом, «Удалить» удаляет его.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Траектории сохраняются вместе с проектом, их можно экспортировать в файлы траекторий камеры и импортировать из них.</translation></message>
  <message><source>advanced_options_title</source><translation>Дополнительные параметры:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Создайте траекторию на вкладке «Траектории» или просто нажмите здесь «Добавить», чтобы начать новую.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Переведите 3D-вид в первую точку облёта и нажмите «Добавить».</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Переходите к каждой следующей точке и снова нажимайте «Добавить»; нужно не менее двух ключевых кадров.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Задайте длительность всего облёта в секундах.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Нажмите «Просмотр», чтобы увидеть облёт в реальном времени.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Нажмите «Запись», выберите видеофайл, частоту кадров и битрейт и подтвердите.</translation></message>
  <message><source>recording_instructions_title</source><translation>Порядок записи:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>flight_height</source><translation>Высота полёта:</translation></message>
  <message><source>mixed</source><translation>разные</translation></message>
  <message><source>title</source><translation>Задать высоту полёта</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>mixed</source><translation>Разные</translation></message>
  <message><source>title</source><translation>Изменить точность положения</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Оптимизированные параметры камеры сильно отличаются от начальных. Фокусное расстояние изменилось более чем на %1.</translation></message>
  <message><source>title</source><translation>Параметры камеры переоптимизированы</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Похоже, телеметрия и опорные данные не согласуются. Проверьте, правильно ли импортированы все данные.</translation></message>
  <message><source>title</source><translation>Несогласованные данные</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Телеметрия</translation></message>
  <message><source>projection</source><translation>Проекция</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>import</source><translation>Импорт</translation></message>
  <message><source>reimport</source><translation>Импортировать заново</translation></message>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>manually_set_precision</source><translation>Задать точность вручную</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Смещение GPS/INS относительно камеры</translation></message>
  <message><source>flight_height</source><translation>Высота полёта</translation></message>
  <message><source>header_image</source><translation>Снимок</translation></message>
  <message><source>header_lat</source><translation>Широта</translation></message>
  <message><source>header_lon</source><translation>Долгота</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Высота</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Высота над уровнем земли</translation></message>
  <message><source>header_precision</source><translation>Точность %1</translation></message>
  <message><source>header_yaw</source><translation>Рыскание</translation></message>
  <message><source>header_pitch</source><translation>Тангаж</translation></message>
  <message><source>header_roll</source><translation>Крен</translation></message>
  <message><source>header_speed</source><translation>Скорость %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Время считывания матрицы</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Изменить смещение камеры</translation></message>
  <message><source>forward</source><translation>Вперёд:</translation></message>
  <message><source>rightward</source><translation>Вправо:</translation></message>
  <message><source>downward</source><translation>Вниз:</translation></message>
  <message><source>yaw_relative</source><translation>Относительное рыскание:</translation></message>
  <message><source>pitch_relative</source><translation>Относительный тангаж:</translation></message>
  <message><source>roll_relative</source><translation>Относительный крен:</translation></message>
  <message><source>mixed</source><translation>разные</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Преобразование видео в кадры</translation></message>
  <message><source>input_file</source><translation>Исходный файл</translation></message>
  <message><source>output_folder</source><translation>Папка вывода</translation></message>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>mode_selection</source><translation>Режим</translation></message>
  <message><source>smart</source><translation>Автоматически</translation></message>
  <message><source>n_frame</source><translation>Каждый N-й кадр</translation></message>
  <message><source>fps</source><translation>Кадр/с</translation></message>
  <message><source>telemetry</source><translation>Телеметрия</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Каждый N-й кадр:</translation></message>
  <message><source>fps_spinbox</source><translation>Кадр/с:</translation></message>
  <message><source>total_expected_frames</source><translation>Ожидаемое число кадров:</translation></message>
  <message><source>ok</source><translation>ОК</translation></message>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>load_video</source><translation>Загрузить видео</translation></message>
  <message><source>video_invalid</source><translation>Недопустимое видео</translation></message>
  <message><source>video_invalid_meassage</source><translation>Не удалось загрузить видео. Возможно, видео повреждено</translation></message>
  <message><source>select_dir</source><translation>Выберите папку вывода</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>generate_report</source><translation>Создать отчёт:</translation></message>
  <message><source>match</source><translation>Сопоставить</translation></message>
  <message><source>matching_mode</source><translation>Режим:</translation></message>
  <message><source>mode_fast</source><translation>Быстрый</translation></message>
  <message><source>mode_normal</source><translation>Обычный</translation></message>
  <message><source>mode_precise</source><translation>Точный</translation></message>
  <message><source>reference_cloud</source><translation>Опорное облако:</translation></message>
  <message><source>register_error</source><translation>Некоторые облака точек не удалось зарегистрировать. Сначала зарегистрируйте их вручную, затем повторите автоматическую регистрацию.</translation></message>
  <message><source>report_path</source><translation>Путь к отчёту:</translation></message>
  <message><source>select_dir</source><translation>Выберите папку</translation></message>
  <message><source>source_clouds</source><translation>Исходные облака:</translation></message>
  <message><source>title</source><translation>Автоматическая многоракурсная регистрация</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Вычислить</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>error</source><translation>Ошибка</translation></message>
  <message><source>export_points</source><translation>Экспорт точек</translation></message>
  <message><source>title</source><translation>Вычисление трансформации</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Обзор</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>error</source><translation>Ошибка</translation></message>
  <message><source>fixed_scale</source><translation>Зафиксировать масштаб:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Зафиксировать ось Z:</translation></message>
  <message><source>generate_report</source><translation>Создать отчёт:</translation></message>
  <message><source>meshes</source><translation>Сетки:</translation></message>
  <message><source>none</source><translation>Нет</translation></message>
  <message><source>point_clouds</source><translation>Облако точек:</translation></message>
  <message><source>register</source><translation>Зарегистрировать</translation></message>
  <message><source>report_path</source><translation>Путь к отчёту:</translation></message>
  <message><source>select_dir</source><translation>Выберите папку</translation></message>
  <message><source>source_data</source><translation>Выберите объект:</translation></message>
  <message><source>title</source><translation>Ручная попарная регистрация</translation></message>
  <message><source>too_few_pairs</source><translation>Для регистрации нужно не меньше %1 точек с одинаковыми именами с обеих сторон; сейчас их %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Ошибка 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Точки из выбранных слоёв будут использованы при вычислении трансформации.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Выбор слоёв CAD</translation></message>
  <message><source>dummy_text</source><translation>Заполнитель</translation></message>
  <message><source>export_points</source><translation>Экспорт точек</translation></message>
  <message><source>from_points</source><translation>Исходные точки</translation></message>
  <message><source>import_points_cad</source><translation>Импорт точек из CAD</translation></message>
  <message><source>import_points_file</source><translation>Импорт точек из файла</translation></message>
  <message><source>select</source><translation>Выбрать</translation></message>
  <message><source>to_points</source><translation>Целевые точки</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Все выбранные файлы должны быть одного формата. Загружайте файлы разных форматов по отдельности.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Несколько форматов</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Применить трансформацию к проекту</translation></message>
  <message><source>apply_to_project_description</source><translation>положения камер, разреженное облако точек, данные CAD, облака точек и полные 3D-сетки</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Опорный объект «%1» остаётся на месте.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Модели поверхности, ортофото, горизонтали, объёмы, профили и рентгены остаются на месте.</translation></message>
  <message><source>calculate_parameters</source><translation>Вычислить параметры</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>center_of_transformation</source><translation>Центр трансформации:</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>factor</source><translation>Коэффициент:</translation></message>
  <message><source>kappa_rotation</source><translation>Каппа:</translation></message>
  <message><source>object_name</source><translation>Имя объекта</translation></message>
  <message><source>offset</source><translation>Смещение</translation></message>
  <message><source>omega_rotation</source><translation>Омега:</translation></message>
  <message><source>phi_rotation</source><translation>Фи:</translation></message>
  <message><source>rotation</source><translation>Поворот</translation></message>
  <message><source>scale</source><translation>Масштаб</translation></message>
  <message><source>transform_project</source><translation>Проект</translation></message>
  <message><source>transform_title</source><translation>Трансформировать объект</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Зарегистрированные облака (%1):</translation></message>
  <message><source>%1 correspondences found.</source><translation>Найдено соответствий: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Отчёт об автоматической регистрации</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Облако %1 предварительно зарегистрировано на облако %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Средняя ошибка регистрации %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Компоненты средней ошибки регистрации целей %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID точки, ошибка 3D, ошибка X, ошибка Y, ошибка Z</translation></message>
  <message><source>Point list registration report</source><translation>Отчёт о регистрации по списку точек</translation></message>
  <message><source>Project: %1</source><translation>Проект: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Последовательность регистрации в удобочитаемом виде:</translation></message>
  <message><source>Transformation matrices:</source><translation>Матрицы трансформации:</translation></message>
  <message><source>report_error</source><translation>Отчёт о регистрации</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Эти строки файла не использованы:</translation></message>
  <message><source>line_field_count</source><translation>строка %1: не пять полей, разделённых «;» (имя; фотография; x; y; активна): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>строка %1: нет опорной точки с именем %2</translation></message>
  <message><source>line_unknown_image</source><translation>строка %1: в проекте нет фотографии с именем %2, с расширением или без него (или их несколько, различающихся только регистром)</translation></message>
  <message><source>line_bad_number</source><translation>строка %1: координата пикселя не является числом</translation></message>
  <message><source>more_lines</source><translation>и ещё %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>строка %1: %2 лежит в %3 px от %4 (строка %5) на %6; одна из них, возможно, стоит на марке другой</translation></message>
  <message><source>line_repeated</source><translation>строка %1: %2 отмечена на %3 ещё раз, вместо строки %4</translation></message>
  <message><source>doubtful_lines</source><translation>Эти строки использованы; проверьте их:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Реконструкция поверхности</translation></message>
  <message><source>calculate</source><translation>Рассчитать</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>scene_min</source><translation>Минимум сцены:</translation></message>
  <message><source>scene_max</source><translation>Максимум сцены:</translation></message>
  <message><source>scene_range_note</source><translation>Примечание: диапазон сцены задаётся ограничивающим параллелепипедом.</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>filtered_spawning</source><translation>Фильтрованные карты глубины (создание):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Использовать для создания вокселей фильтрованные карты глубины вместо исходных.</translation></message>
  <message><source>filtered_voting</source><translation>Фильтрованные карты глубины (голосование):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Использовать для голосов по данным вокселей фильтрованные карты глубины вместо исходных.</translation></message>
  <message><source>iterations</source><translation>Итерации:</translation></message>
  <message><source>iterations_tip</source><translation>Число итераций оптимизации. Больше итераций повышает точность, но увеличивает время вычислений.</translation></message>
  <message><source>regularization</source><translation>Регуляризация:</translation></message>
  <message><source>regularization_tip</source><translation>Параметр регуляризации, задающий баланс между верностью данным и гладкостью. Большие значения точнее следуют входным данным, меньшие дают более гладкие поверхности.</translation></message>
  <message><source>tv_relaxation</source><translation>Релаксация TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Параметр релаксации: числовая величина, определяющая связь между уравнениями; должна быть малой.</translation></message>
  <message><source>tgv_theta</source><translation>Тета TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Параметр тета метода TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Альфа 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Параметр альфа 1 метода TGV (вес TGV первого порядка).</translation></message>
  <message><source>tgv_alpha0</source><translation>Альфа 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Параметр альфа 0 метода TGV (вес TGV второго порядка).</translation></message>
  <message><source>tgv_tolerance</source><translation>Допуск TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Допуск: наименьшее изменение функционала энергии, при котором оптимизация продолжается. Меньшие значения требуют больше итераций, но могут сойтись к лучшему решению.</translation></message>
  <message><source>level_offset</source><translation>Смещение уровня:</translation></message>
  <message><source>level_offset_tip</source><translation>Смещение уровня: положительное делает воксели крупнее, отрицательное — мельче. 0 — уровень, заданный картами глубины.</translation></message>
  <message><source>empty_space_weight</source><translation>Вес пустого пространства:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Весовой коэффициент, уменьшающий влияние ошибочных значений глубины за истинной поверхностью.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Макс. вокселей в памяти:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Наибольшее число вокселей (в миллионах), которое можно хранить в памяти. При превышении алгоритм использует диск. 0 — определить по доступной памяти.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Мин. выборок на воксель:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Удалять воксели, содержащие меньше заданного числа выборок. Часть вокселей может возникнуть из зашумлённых данных; увеличение значения сокращает их число и ускоряет вычисления.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Мин. голосов на воксель:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Удалять голоса вокселей, у которых меньше указанного числа голосов. При 1 сохраняются все голоса.</translation></message>
  <message><source>balancing_mode</source><translation>Режим балансировки:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Определяет способ балансировки октодерева. Балансировка требует, чтобы уровни соседних вокселей различались не более чем на 1. Этот режим определяет, какие воксели считаются «соседями».</translation></message>
  <message><source>use_gpu</source><translation>Использовать GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Вычислять на видеокарте. Требуется видеокарта с поддержкой CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Метод извлечения сетки:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Двойственное контурирование: меньше треугольников, аккуратные границы частей, но с интерполяцией&#10;Прямое контурирование: меньше треугольников&#10;Марширующие тетраэдры: очень много треугольников</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Число грубых уровней CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Сколько уровней грубее верхнего уровня дерева вычислять при переходе от грубого к точному (CTF). -1 — все, 0 — только последний уровень.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Коэфф. ширины у поверхности:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Это значение × радиус пикселя карты глубины = интервал у поверхности: длина в 3D-пространстве интервала голосования перед поверхностью (значения от +1 до 0) для каждого пикселя карты глубины.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Коэфф. ширины заслонения:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Это значение × интервал у поверхности = длина в 3D-пространстве интервала голосования за поверхностью (голоса от 0 до -1 и последующие голоса -1) для каждого пикселя карты глубины.</translation></message>
  <message><source>unvoted_to_full</source><translation>Воксели без голосов — заполненные:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Добавлять ли после интеграции один голос за заполненное пространство вокселям без голосов карт глубины.</translation></message>
  <message><source>use_tgv</source><translation>Использовать TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Использовать ли оптимизацию TGV вместо TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Использовать MIP-карты:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Создавать ли MIP-карты карт глубины и выполнять выборку по ним.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Коэфф. упрощения сетки:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Во сколько раз уменьшить число треугольников сетки. 1 даёт исходную неупрощённую сетку. Неупрощённая сетка всегда остаётся на диске.</translation></message>
  <message><source>cleanup_mesh</source><translation>Очистить сетку:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Очищать сетку автоматически (иначе её можно очистить через контекстное меню).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Выборка ближайшего соседа (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Выборка по ближайшему соседу; работает только на CPU и БЕЗ MIP-КАРТ.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Вес ядра (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Взвешивать число голосов по размеру вокселя, спроецированного на карту глубины (только CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Раскрасить сетку:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Раскрашивать треугольники (это НЕ вычисление текстуры).</translation></message>
  <message><source>balancing_face</source><translation>Грань</translation></message>
  <message><source>balancing_edge</source><translation>Ребро</translation></message>
  <message><source>balancing_corner</source><translation>Вершина</translation></message>
  <message><source>primal_contouring</source><translation>Прямое контурирование</translation></message>
  <message><source>dual_contouring</source><translation>Двойственное контурирование</translation></message>
  <message><source>marching_tetrahedra</source><translation>Марширующие тетраэдры</translation></message>
  <message><source>millions_suffix</source><translation> млн</translation></message>
</context>
</TS>
