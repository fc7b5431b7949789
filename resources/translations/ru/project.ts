<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Файл повреждён</translation></message>
  <message><source>error_no_file</source><translation>Файл не существует</translation></message>
  <message><source>load_error_read</source><translation>Не удалось прочитать файл</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Никогда не классифицировались</translation></message>
  <message><source>unassigned</source><translation>Не назначено</translation></message>
  <message><source>ground</source><translation>Земля</translation></message>
  <message><source>low_vegetation</source><translation>Низкая растительность</translation></message>
  <message><source>medium_vegetation</source><translation>Средняя растительность</translation></message>
  <message><source>high_vegetation</source><translation>Высокая растительность</translation></message>
  <message><source>building</source><translation>Здание</translation></message>
  <message><source>low_point</source><translation>Низкая точка (шум)</translation></message>
  <message><source>water</source><translation>Вода</translation></message>
  <message><source>rail</source><translation>Рельс</translation></message>
  <message><source>road_surface</source><translation>Дорожное покрытие</translation></message>
  <message><source>wire_guard</source><translation>Провод - грозотрос</translation></message>
  <message><source>wire_conductor</source><translation>Провод - фаза</translation></message>
  <message><source>transmission_tower</source><translation>Опора ЛЭП</translation></message>
  <message><source>wire_structure_connector</source><translation>Провод - изолятор</translation></message>
  <message><source>bridge_deck</source><translation>Пролётное строение моста</translation></message>
  <message><source>high_noise</source><translation>Сильный шум</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Горизонтали</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>По умолчанию</translation></message>
  <message><source>move_select_origin</source><translation>Выберите начальную точку перемещения</translation></message>
  <message><source>move_select_target</source><translation>Выберите конечную точку перемещения</translation></message>
  <message><source>cad_data_name</source><translation>Данные CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Фотографии, размер которых не совпадает с указанным в тегах: %1. Первая, %2, имеет %3 × %4 пикселей, а теги указывают %5 × %6, как после изменения размера. Используется их собственный размер.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Проект указывает %1 фотографий вне своей папки фотографий %2. При открытии они не читаются, только при обработке:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Ни одной фотографии проекта нет в его папке фотографий %1, поэтому рабочая папка там не создаётся. Сначала укажите, где лежат фотографии.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Новый профиль</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>расстояние</translation></message>
  <message><source>volume_name</source><translation>Объём</translation></message>
  <message><source>new_project_name</source><translation>Новый проект</translation></message>
  <message><source>profile_name</source><translation>Профиль %1</translation></message>
  <message><source>not_project_file</source><translation>%1 не является файлом проекта: имя файла проекта оканчивается на .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Файл проекта %1 не существует</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Файл проекта %1 не существует. Прерванное сохранение оставило полный проект в файле %2: переименуйте этот файл в %1, чтобы открыть его</translation></message>
  <message><source>interrupted_save_kept</source><translation>Прерванное сохранение %2 оставило полный проект в файле %1. Он сохранён, так как может содержать работу, которой нет в %2: откройте его, чтобы посмотреть, и удалите, когда он станет не нужен</translation></message>
  <message><source>project_not_written</source><translation>Не удалось сохранить проект как %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Не удалось прочитать файл проекта %1: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Новый объём</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Сетка</translation></message>
  <message><source>orthophoto_name</source><translation>Ортофотоплан</translation></message>
  <message><source>point_cloud_name</source><translation>Облако точек</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Разреженное облако точек</translation></message>
  <message><source>surface_model_name</source><translation>Модель поверхности</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Триангуляционная сетка</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Не удалось сжать тайл ортофото размером %1 × %2 пикселей: возможно, закончилась память.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Вырезанная часть ортофото «%1» имела бы %2 × %3 пикселей — больше, чем вмещает ортофото: выберите меньшую область.</translation></message>
</context>
</TS>
