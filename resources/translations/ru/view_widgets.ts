<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Длина:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Список слоёв:</translation></message>
  <message><source>layer_is_locked</source><translation>Слой заблокирован</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Показать больше</translation></message>
  <message><source>show_less</source><translation>Показать меньше</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Карта высот</translation></message>
  <message><source>intensity</source><translation>Интенсивность</translation></message>
  <message><source>gps_time</source><translation>Время сканирования</translation></message>
  <message><source>return_data</source><translation>Данные отражений</translation></message>
  <message><source>confidence</source><translation>Достоверность</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Диапазон карты высот</translation></message>
  <message><source>max_value</source><translation>Макс.:</translation></message>
  <message><source>min_value</source><translation>Мин.:</translation></message>
  <message><source>confirm</source><translation>Подтвердить</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Щёлкните, чтобы переключить цветовую шкалу. Правый щелчок — выбор из меню.</translation></message>
  <message><source>color_scheme</source><translation>Цветовая схема</translation></message>
  <message><source>set_limits</source><translation>Задать диапазон</translation></message>
  <message><source>reset</source><translation>Сбросить диапазон</translation></message>
  <message><source>rainbow</source><translation>радуга</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>оттенки серого</translation></message>
  <message><source>distinct</source><translation>контрастная</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Подробнее</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Выполняется операция...</translation></message>
  <message><source>plese_wait</source><translation>Занято, подождите...</translation></message>
  <message><source>minimize</source><translation>Свернуть</translation></message>
  <message><source>close</source><translation>Закрыть</translation></message>
  <message><source>pause</source><translation>Пауза</translation></message>
  <message><source>resume</source><translation>Продолжить</translation></message>
  <message><source>stop</source><translation>Стоп</translation></message>
  <message><source>paused</source><translation>Приостановлено</translation></message>
  <message><source>finished</source><translation>Завершено</translation></message>
  <message><source>failed</source><translation>Сбой</translation></message>
  <message><source>stopping</source><translation>Остановка</translation></message>
  <message><source>stopping_dots</source><translation>Остановка... Полная остановка CPU может занять некоторое время.</translation></message>
  <message><source>stopped</source><translation>Остановлено</translation></message>
  <message><source>stopped_notice</source><translation>Работа остановлена.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Работа остановлена. Ничего не изменено.</translation></message>
  <message><source>stopped_kept</source><translation>Работа остановлена. Сохранено то, что было готово до остановки: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Работа завершилась раньше, чем остановка успела подействовать. Её результат сохранён.</translation></message>
  <message><source>stop_confirm</source><translation>Подтвердите остановку</translation></message>
  <message><source>stop_confirm_text</source><translation>Действительно остановить?</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>elapsed</source><translation>Прошло: %1</translation></message>
  <message><source>remaining</source><translation>Осталось: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p %</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Обзор...</translation></message>
  <message><source>choose_path</source><translation>Выберите путь</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Выбрать цвет линии</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Все поддерживаемые форматы</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Проект Tollvik</translation></message>
  <message><source>avi_format</source><translation>Видеоформат AVI</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Формат калибровки камеры Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Формат сцены SfM</translation></message>
  <message><source>cl3_format</source><translation>Формат TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Формат Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Формат значений с разделителями</translation></message>
  <message><source>dxf_format</source><translation>Формат обмена чертежами DXF</translation></message>
  <message><source>e57_format</source><translation>Формат ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Общий формат GCP со значениями через разделитель</translation></message>
  <message><source>geotiff_format</source><translation>Формат изображений TIFF с геопривязкой</translation></message>
  <message><source>jpeg_format</source><translation>Формат изображений JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Формат объёмов JSON</translation></message>
  <message><source>kml_format</source><translation>KML (Keyhole Markup Language)</translation></message>
  <message><source>kmz_format</source><translation>Архив KMZ (Keyhole Markup Language)</translation></message>
  <message><source>koo_format</source><translation>Формат KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Формат LandXML</translation></message>
  <message><source>las_format</source><translation>Формат LAS (LASer/LiDAR)</translation></message>
  <message><source>mov_format</source><translation>Видеоформат MOV</translation></message>
  <message><source>mp4_format</source><translation>Видеоформат MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Формат Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Траектория камеры Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Формат PDF</translation></message>
  <message><source>ply_format</source><translation>Полигональный формат Stanford PLY</translation></message>
  <message><source>png_format</source><translation>Формат изображений PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Общий формат облака точек со значениями через разделитель</translation></message>
  <message><source>profile_caddy_format</source><translation>Формат профилей CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Формат JSON, совместимый с PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Формат строки PROJ</translation></message>
  <message><source>pts_format</source><translation>Формат PTS</translation></message>
  <message><source>shapefile_format</source><translation>Формат ESRI shapefile</translation></message>
  <message><source>stl_format</source><translation>Формат стереолитографии STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Общий формат телеметрии со значениями через разделитель</translation></message>
  <message><source>tiff_format</source><translation>Формат изображений TIFF</translation></message>
  <message><source>txt_format</source><translation>Формат TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Формат объёмов Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Формат Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Расширенный формат LandXML от KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Формат XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Формат LAS (LASer/LiDAR), оптимизированный ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Показать панель триангуляции снимков</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>Н/Д</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>ОК</translation></message>
  <message><source>Save</source><translation>Сохранить</translation></message>
  <message><source>SaveAll</source><translation>Сохранить все</translation></message>
  <message><source>Open</source><translation>Открыть</translation></message>
  <message><source>Yes</source><translation>Да</translation></message>
  <message><source>YesToAll</source><translation>Да для всех</translation></message>
  <message><source>No</source><translation>Нет</translation></message>
  <message><source>NoToAll</source><translation>Нет для всех</translation></message>
  <message><source>Abort</source><translation>Прервать</translation></message>
  <message><source>Retry</source><translation>Повторить</translation></message>
  <message><source>Ignore</source><translation>Пропустить</translation></message>
  <message><source>Close</source><translation>Закрыть</translation></message>
  <message><source>Cancel</source><translation>Отмена</translation></message>
  <message><source>Discard</source><translation>Не сохранять</translation></message>
  <message><source>Help</source><translation>Справка</translation></message>
  <message><source>Apply</source><translation>Применить</translation></message>
  <message><source>Reset</source><translation>Сбросить</translation></message>
  <message><source>RestoreDefaults</source><translation>Восстановить значения по умолчанию</translation></message>
  <message><source>exception</source><translation>Произошла ошибка: %1</translation></message>
  <message><source>exception_unknown</source><translation>Произошла неизвестная ошибка</translation></message>
  <message><source>Busy, please wait...</source><translation>Занято, подождите...</translation></message>
  <message><source>file_name_with_quote</source><translation>Имя файла не может содержать символ ". Введите имя без него.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Папка %1 не существует. Выберите существующую папку или сначала создайте её.</translation></message>
  <message><source>file_location</source><translation>Файл находится здесь: %1</translation></message>
  <message><source>folder_location</source><translation>Папка находится здесь: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Ошибка</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Сверху</translation></message>
  <message><source>view_direction_front</source><translation>Спереди</translation></message>
  <message><source>view_direction_right</source><translation>Справа</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Неизвестные данные камеры для </translation></message>
  <message><source>unknown_camera_data</source><translation>Неизвестные данные камеры</translation></message>
  <message><source>focal_length</source><translation>Фокусное расстояние</translation></message>
  <message><source>sensor_width</source><translation>Ширина матрицы</translation></message>
  <message><source>mm</source><translation>мм</translation></message>
  <message><source>inch</source><translation>дюйм</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Оценить автоматически</translation></message>
  <message><source>continue</source><translation>Продолжить</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Не принято: %1. Это поле принимает числа от %2 до %3 не более чем с %4 знаками после запятой.</translation></message>
  <message><source>refused_positive</source><translation>Не принято: %1. Это поле принимает числа больше 0 не более чем с %2 знаками после запятой.</translation></message>
  <message><source>refused_whole</source><translation>Не принято: %1. Это поле принимает целые числа от %2 до %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Не принято: %1. Это поле принимает числа не более чем с %2 знаками после запятой.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-упрощённые</translation></message>
  <message><source>reduced_name</source><translation>%1-прореженное</translation></message>
  <message><source>clip_name</source><translation>%1-вырез</translation></message>
  <message><source>clip_layer_name</source><translation>%1-вырез-%2</translation></message>
  <message><source>converted_name</source><translation>%1-преобразованное</translation></message>
  <message><source>xray_name</source><translation>%1-рентген-разрешение%2</translation></message>
  <message><source>top_view_name</source><translation>%1_сверху</translation></message>
</context>
</TS>
