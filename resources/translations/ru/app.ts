<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Система координат</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Произошла ошибка</translation></message>
  <message><source>starting_app</source><translation>Запуск Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Не удаётся прочитать базу систем координат, поставляемую с программой: переустановите программу</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 находится в %2 км от остальных данных проекта, возможно, в другой системе координат. «%3» показывает часть с наибольшим числом объектов; «%4» в меню объекта покажет %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 находится в %2 км от остальных данных проекта, возможно, в другой системе координат. Вид ортофотопланов показывает часть с наибольшим числом ортофотопланов; скройте остальные, чтобы увидеть %1.</translation></message>
  <message><source>report_written</source><translation>Отчёт записан в %1</translation></message>
  <message><source>generate_report_tip</source><translation>Создать отчёт PDF по текущему проекту.</translation></message>
  <message><source>load_external_images_tip</source><translation>Загрузить внешние снимки, например сферические панорамы 360°</translation></message>
  <message><source>show_images</source><translation>Снимок</translation></message>
  <message><source>show_maps</source><translation>Карта</translation></message>
  <message><source>show_telemetry</source><translation>Телеметрия</translation></message>
  <message><source>show_sparse_cloud</source><translation>Ориентированные камеры и разреженное облако</translation></message>
  <message><source>telemetry_select</source><translation>Выбрать снимки</translation></message>
  <message><source>telemetry_deselect</source><translation>Снять выбор снимков</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Показывать имена снимков</translation></message>
  <message><source>sparse_cloud_select</source><translation>Выбрать камеры</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Снять выбор камер</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Преобразовать в облако точек</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Показывать имена камер</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Геопривязка по телеметрии</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>У ориентированных снимков нет положений из телеметрии, поэтому сцена остаётся в локальных координатах. Импортируйте их положения через Снимки &gt; Телеметрия или выполните геопривязку по опорным точкам.</translation></message>
  <message><source>georeferencing_menu</source><translation>Геопривязка</translation></message>
  <message><source>import_gcps</source><translation>Импорт опорных точек</translation></message>
  <message><source>orientate_with_gcp</source><translation>Геопривязка по GCP</translation></message>
  <message><source>about</source><translation>О программе</translation></message>
  <message><source>about_app</source><translation>О программе %1</translation></message>
  <message><source>about_version</source><translation>Версия</translation></message>
  <message><source>automatic_registration</source><translation>Автоматическая регистрация...</translation></message>
  <message><source>axes</source><translation>Оси</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Построить профиль...</translation></message>
  <message><source>calculate_xray</source><translation>Построить рентген-вид</translation></message>
  <message><source>command_line_not_opened</source><translation>Не открыто: %1. Из командной строки открывается только проект Tollvik (*.qvx). Чтобы добавить в проект облако точек или другой файл, перетащите его в окно или импортируйте через меню.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Построить рентген-виды облака точек сверху, спереди и справа</translation></message>
  <message><source>check_for_updates</source><translation>Проверить обновления...</translation></message>
  <message><source>checking_for_update</source><translation>Поиск обновлений ...</translation></message>
  <message><source>classify</source><translation>Классификация...</translation></message>
  <message><source>cloud_xray</source><translation>Рентген-вид...</translation></message>
  <message><source>contour_lines_tab</source><translation>Горизонтали</translation></message>
  <message><source>create_new_project_tip</source><translation>Создать новый проект</translation></message>
  <message><source>exit</source><translation>Выход</translation></message>
  <message><source>export</source><translation>Экспорт</translation></message>
  <message><source>export_cameras</source><translation>Экспорт параметров камеры</translation></message>
  <message><source>export_cameras_failed</source><translation>Не удалось записать параметры камеры в %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 не является ни таблицей (.csv, .dsv), ни файлом сцены (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Экспорт системы координат в WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Экспорт исправленных снимков</translation></message>
  <message><source>exporting_cameras</source><translation>Экспорт параметров камеры</translation></message>
  <message><source>exporting_geom</source><translation>Экспорт геометрических данных</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Экспорт исправленных снимков</translation></message>
  <message><source>files_not_loaded</source><translation>Не загруженные и пропущенные файлы: %1 из %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Создать отчёт об измерениях ...</translation></message>
  <message><source>generate_points</source><translation>Создать точки CAD...</translation></message>
  <message><source>generate_report</source><translation>Создать отчёт ...</translation></message>
  <message><source>generating_general_report</source><translation>Создание отчёта</translation></message>
  <message><source>generating_measurements_report</source><translation>Создание отчёта об измерениях</translation></message>
  <message><source>help</source><translation>Справка</translation></message>
  <message><source>import</source><translation>Импорт</translation></message>
  <message><source>importing_geom</source><translation>Импорт геометрических данных</translation></message>
  <message><source>load_ardentis_project</source><translation>Загрузить проект Tollvik</translation></message>
  <message><source>load_dof</source><translation>Загрузить ортофото</translation></message>
  <message><source>load_external_images</source><translation>Загрузить внешние снимки</translation></message>
  <message><source>load_geometry_data</source><translation>Загрузить CAD</translation></message>
  <message><source>load_mesh</source><translation>Загрузить сетку</translation></message>
  <message><source>load_point_cloud</source><translation>Загрузить облако точек</translation></message>
  <message><source>load_volume</source><translation>Загрузить объём</translation></message>
  <message><source>loading_ardentis_project</source><translation>Загрузка проекта Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Загрузка файлов ортофото</translation></message>
  <message><source>loading_image_metadata</source><translation>Загрузка метаданных снимков</translation></message>
  <message><source>loading_images</source><translation>Загрузка снимков</translation></message>
  <message><source>loading_meshes</source><translation>Загрузка сеток</translation></message>
  <message><source>loading_point_clouds</source><translation>Загрузка облаков точек</translation></message>
  <message><source>loading_volume</source><translation>Загрузка объёма</translation></message>
  <message><source>manual_registration</source><translation>Ручная регистрация...</translation></message>
  <message><source>merge_point_clouds</source><translation>Объединить показанные облака точек</translation></message>
  <message><source>meshes_tab</source><translation>Сетки</translation></message>
  <message><source>missing_images_select_folder</source><translation>Выбрать папку</translation></message>
  <message><source>new_project</source><translation>Новый проект</translation></message>
  <message><source>no_open_gl</source><translation>Требуется OpenGL %1 или выше. Обновите драйверы видеокарты и перезапустите приложение.</translation></message>
  <message><source>no_version_update_message</source><translation>Поздравляем. У вас последняя версия.</translation></message>
  <message><source>no_version_update_title</source><translation>Обновление версии</translation></message>
  <message><source>online_tutorials</source><translation>Онлайн-уроки</translation></message>
  <message><source>open</source><translation>Открыть</translation></message>
  <message><source>open_existing_file_tip</source><translation>Открыть существующий файл</translation></message>
  <message><source>options</source><translation>Параметры</translation></message>
  <message><source>orthophotos_tab</source><translation>Ортофото</translation></message>
  <message><source>point_clouds_menu</source><translation>Облака точек</translation></message>
  <message><source>point_clouds_tab</source><translation>Облака точек</translation></message>
  <message><source>processing</source><translation>Обработка</translation></message>
  <message><source>profiles_tab</source><translation>Профили</translation></message>
  <message><source>project</source><translation>Проект</translation></message>
  <message><source>project_crs</source><translation>Система координат...</translation></message>
  <message><source>ready</source><translation>Готово</translation></message>
  <message><source>recent_projects</source><translation>Последние проекты</translation></message>
  <message><source>reduce_point_cloud</source><translation>Прореживание облака точек...</translation></message>
  <message><source>save</source><translation>Сохранить</translation></message>
  <message><source>save_as</source><translation>Сохранить как...</translation></message>
  <message><source>save_changes</source><translation>Сохранить изменения в проекте «%1»?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Файл %1 был заменён другой программой или другим окном после того, как это окно открыло или сохранило его, возможно, работой, которой нет в этом окне. Заменить его проектом этого окна? «Нет» сохраняет проект этого окна под другим именем и оставляет оба.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Эти файлы созданы до того, как у проекта появилась папка, и находятся во временной папке программы, которая удаляется при выходе: %1. Сохранить их в выбранной папке?</translation></message>
  <message><source>keep_results_folder</source><translation>Сохранить файлы в</translation></message>
  <message><source>results_not_kept</source><translation>Эти файлы не удалось переместить в %1, они всё ещё во временной папке программы: %2</translation></message>
  <message><source>newer_autosave</source><translation>Автосохранение %1 (записано %2) новее проекта %3 (сохранён %4): в нём может быть несохранённая работа. Открыть вместо проекта автосохранение? Ни один из файлов не изменится, пока вы не сохраните.</translation></message>
  <message><source>save_dof_as</source><translation>Сохранить ортофото как...</translation></message>
  <message><source>save_geom_as</source><translation>Сохранить CAD как...</translation></message>
  <message><source>save_mesh_as</source><translation>Сохранить сетку как...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Сохранить облако точек как...</translation></message>
  <message><source>save_project_as</source><translation>Сохранить проект Tollvik как...</translation></message>
  <message><source>save_project_as_tip</source><translation>Сохранить проект как...</translation></message>
  <message><source>save_project_tip</source><translation>Сохранить проект</translation></message>
  <message><source>save_several_dofs</source><translation>Нельзя сохранить несколько ортофото. Оставьте видимым только сохраняемое.</translation></message>
  <message><source>save_several_meshes</source><translation>Нельзя сохранить несколько сеток. Выделите сохраняемую на вкладке сеток или покажите только её.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Нельзя сохранить несколько облаков точек. Оставьте видимым только сохраняемое.</translation></message>
  <message><source>save_several_volumes</source><translation>Нельзя сохранить несколько объёмов. Оставьте видимым только сохраняемый.</translation></message>
  <message><source>save_volume_as</source><translation>Сохранить объём как...</translation></message>
  <message><source>saving_dof</source><translation>Сохранение ортофото</translation></message>
  <message><source>saving_mesh</source><translation>Сохранение сетки</translation></message>
  <message><source>saving_point_cloud</source><translation>Сохранение облака точек</translation></message>
  <message><source>saving_project</source><translation>Сохранение проекта</translation></message>
  <message><source>saving_volume</source><translation>Сохранение объёма</translation></message>
  <message><source>select_by_color</source><translation>Выбрать точки по цвету...</translation></message>
  <message><source>settings</source><translation>Настройки приложения</translation></message>
  <message><source>triangulate_mesh</source><translation>Триангулировать сетку по данным CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Точки выбранных слоёв будут использованы как вершины при триангуляции.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Триангуляция сетки</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Исправленные снимки перезаписали бы исходные. Выберите другую папку или префикс.</translation></message>
  <message><source>uom</source><translation>Единица</translation></message>
  <message><source>upload_to_cloud</source><translation>Загрузить в облако ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Загрузка в облако</translation></message>
  <message><source>user_manual</source><translation>Руководство пользователя</translation></message>
  <message><source>volumes_tab</source><translation>Объёмы</translation></message>
  <message><source>xrays_tab</source><translation>Рентген-виды</translation></message>
  <message><source>batch_process_orientation</source><translation>Выполняется ориентирование</translation></message>
  <message><source>batch_processing</source><translation>Пакетная обработка</translation></message>
  <message><source>batch_processing_tip</source><translation>Запустить многошаговую пакетную обработку</translation></message>
  <message><source>calculate_new_dof</source><translation>Построить новое (вид сверху)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Построить новое (своя плоскость)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Построить новую регулярную сетку (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Построить регулярные сетки по выбранным облакам точек.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Построить новую полную 3D-сетку</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Построить полные 3D-сетки по выбранным облакам точек.</translation></message>
  <message><source>calculating_dof</source><translation>Построение ортофото</translation></message>
  <message><source>calculating_dsm</source><translation>Построение регулярной сетки</translation></message>
  <message><source>calculating_mesh</source><translation>Построение полной 3D-сетки</translation></message>
  <message><source>dof</source><translation>Ортофото</translation></message>
  <message><source>images</source><translation>Снимки</translation></message>
  <message><source>load_gcp_observations</source><translation>Загрузить наблюдения опорных точек</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Из %1 не удалось прочитать ни одного наблюдения опорной точки. Наблюдения остались прежними.</translation></message>
  <message><source>telemetry</source><translation>Телеметрия</translation></message>
  <message><source>extract_images_from_video</source><translation>Извлечь кадры из видео</translation></message>
  <message><source>extracting_images</source><translation>Извлечение кадров из видео</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Извлечь кадры из видео</translation></message>
  <message><source>reload_images_text</source><translation>Загрузить извлечённые кадры? Текущие снимки будут заменены.</translation></message>
  <message><source>load_gcps</source><translation>Загрузить опорные точки</translation></message>
  <message><source>load_images</source><translation>Загрузить снимки</translation></message>
  <message><source>load_images_tip</source><translation>Загрузить снимки, по которым строится облако точек</translation></message>
  <message><source>mesh</source><translation>Сетка</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Ни один включённый ориентированный снимок не видит модель поверхности</translation></message>
  <message><source>open_camera_parameters</source><translation>Параметры камеры</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Открыть список параметров камер</translation></message>
  <message><source>result_copy_failed</source><translation>«%1» добавлен в проект, но его копию в папке результатов записать не удалось</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>У сетки нет текстуры</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ортофото не построено: параллелепипеда его плоскости больше нет в 3D-виде. Снова выберите «Построить новое (своя плоскость)».</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Файл не существует</translation></message>
  <message><source>new_project</source><translation>Новый проект</translation></message>
  <message><source>new_project_description</source><translation>Начать новый проект с загрузки снимков</translation></message>
  <message><source>open_file_location</source><translation>Открыть расположение файла</translation></message>
  <message><source>open_project</source><translation>Открыть проект</translation></message>
  <message><source>open_project_description</source><translation>Найдите существующий проект или выберите его из списка ниже</translation></message>
  <message><source>recent_projects</source><translation>Последние проекты</translation></message>
  <message><source>remove_from_list</source><translation>Удалить из списка</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Круг</translation></message>
  <message><source>error</source><translation>Ошибка</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n проекция</numerusform><numerusform>%n проекции</numerusform><numerusform>%n проекций</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Опорная точка</translation></message>
  <message><source>other</source><translation>Вручную</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Шахматная доска</translation></message>
  <message><source>type</source><translation>Тип марки</translation></message>
  <message><source>validation_text</source><translation>Контрольная точка</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>error_tip</source><translation>Для точки: её измеренное на местности положение минус положение, измеренное по снимкам. Для метки: насколько она удалена от места, где её снимок показывает измеренную точку, в пикселях. Сводка геопривязки измеряет метку до уравненной точки.</translation></message>
  <message><source>mark_error_tip</source><translation>Насколько эта метка удалена от места, где её снимок показывает измеренную точку, в пикселях</translation></message>
  <message><source>needs_second_photograph</source><translation>Нужен второй снимок</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Отмечена только на %1: для использования точке нужны метки на двух снимках</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Ошибка</translation></message>
  <message><source>error_3d</source><translation>Ошибка 3D</translation></message>
  <message><source>error_angle</source><translation>Угловая ошибка</translation></message>
  <message><source>error_tooltip</source><translation>СКО: %1</translation></message>
  <message><source>image_name</source><translation>Имя снимка</translation></message>
  <message><source>motion</source><translation>Движение</translation></message>
  <message><source>projections</source><translation>Проекции</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Выполняется плотная реконструкция</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Размещено по GPS %1 снимков; отклонение в плане СКО %2 (наибольшее %3), по высоте СКО %4 (наибольшее %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Уравнивание блока</translation></message>
  <message><source>cancel</source><translation>Отмена</translation></message>
  <message><source>continue</source><translation>Продолжить</translation></message>
  <message><source>dense_reconstruction</source><translation>Плотная реконструкция</translation></message>
  <message><source>disable_selected</source><translation>Отключить выбранные</translation></message>
  <message><source>enable_selected</source><translation>Включить выбранные</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln снимок</numerusform><numerusform>%Ln снимка</numerusform><numerusform>%Ln снимков</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Импорт телеметрии</translation></message>
  <message><source>list_of_gcps</source><translation>Список опорных марок:</translation></message>
  <message><source>list_of_images</source><translation>Список снимков:</translation></message>
  <message><source>load_images</source><translation>Загрузить снимки</translation></message>
  <message><source>n_a</source><translation>Н/Д</translation></message>
  <message><source>open_camera_parameters</source><translation>Параметры камеры</translation></message>
  <message><source>orientate</source><translation>Ориентировать</translation></message>
  <message><source>orientate_with_gcp</source><translation>Ориентировать по данным GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Ориентировать по телеметрии</translation></message>
  <message><source>rebundle_warning_text</source><translation>Повторить уравнивание блока? Это может занять некоторое время.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Повторить уравнивание блока</translation></message>
  <message><source>reconstruction</source><translation>Реконструкция</translation></message>
  <message><source>registered</source><translation>Зарегистрировано:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Ошибка репроекции:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>СКО: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Сбросить ориентирование</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Уравнивание блока</translation></message>
  <message><source>running_reconstruction</source><translation>Реконструкция</translation></message>
  <message><source>selected</source><translation>Выбрано:</translation></message>
  <message><source>total</source><translation>Всего:</translation></message>
  <message><source>poor_placement_title</source><translation>Сцена размещена плохо</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS фотографий плохо размещает сцену: СКО отклонения %1 в плане и %2 по высоте.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Плоскость через камеры наклонена на %1 градусов.</translation></message>
  <message><source>poor_placement_advice</source><translation>Измеренные в ней расстояния, высоты и объёмы могут быть неверны. Выполняйте съёмку с опорными точками.</translation></message>
</context>
</TS>
