<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Ошибка загрузки облака точек %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Ошибка загрузки сетки %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Ошибка загрузки ортофото %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Ошибка загрузки геометрических данных %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Ошибка загрузки объёма %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Ошибка загрузки внешних снимков %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Ошибка сохранения облака точек %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Ошибка сохранения сетки %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Ошибка сохранения ортофото %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Ошибка сохранения геометрических данных %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Ошибка сохранения объёма %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Ошибка сохранения профилей %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Ошибка загрузки %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Ошибка сохранения геометрических данных TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Ошибка загрузки геометрических данных TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Ошибка загрузки файла точек TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Внутренняя ошибка при создании преобразователя координат</translation></message>
  <message><source>nothing_read_error</source><translation>из файла ничего не удалось прочитать</translation></message>
  <message><source>unresolved_point_references</source><translation>Концы линий (%1) ссылаются на точки, которых нет в файле: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Не прочитанные объекты пространства листа (листы и их видовые экраны): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Не прочитанные объекты пространства модели других типов: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>чертёж в двоичном DXF; читается только текстовый DXF</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Чертёж указывает единицу %1 ($INSUNITS %2); его координаты взяты как есть, в единице проекта (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Не прочитанные участки: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Вне элементов плана и трасс не прочитано: линий %1, кривых %2</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Кривые элементов плана и трасс, не образующие полных окружностей, не прочитаны: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>в файле %1 точек, меньше, чем %2, указанные в его заголовке</translation></message>
  <message><source>las_points_not_counted_note</source><translation>В заголовке указано %1 точек, но в файле их %2: точки после первых %1 не прочитаны</translation></message>
  <message><source>las_record_length_error</source><translation>записи точек имеют длину %1 байт, а формату точек %2 нужно %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Облако содержит то, что LAS %1 не может вместить (классы выше 31, более 7 отражений или больше точек, чем он может учесть): оно записано как LAS 1.4 в формате точек %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Формат точек %1 вмещает только классы до 31 и не более 7 отражений: %2 точек записано с классом 0 или не более чем с 7 отражениями; LAS 1.4 вмещает их в форматах точек 6, 7 или 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Значения ближнего инфракрасного канала точек не сохраняются</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>%1 дополнительных байт каждой точки не сохраняются</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Эти поля точек не сохраняются: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Эти поля точек не читаются из их сжатых слоёв, и значения, которые они содержат, не сохраняются: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Эти поля точек не сохраняются: %1; эти не читаются из их сжатых слоёв, и значения, которые они содержат, тоже не сохраняются: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>флаги синтетических точек</translation></message>
  <message><source>las_key_point_flags</source><translation>флаги ключевых точек</translation></message>
  <message><source>las_withheld_flags</source><translation>флаги исключённых точек</translation></message>
  <message><source>las_overlap_flags</source><translation>флаги перекрытия</translation></message>
  <message><source>las_scanner_channels</source><translation>каналы сканера</translation></message>
  <message><source>las_scan_direction_flags</source><translation>флаги направления сканирования</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>флаги края полосы полёта</translation></message>
  <message><source>las_scan_angles</source><translation>углы сканирования</translation></message>
  <message><source>las_user_data</source><translation>пользовательские данные</translation></message>
  <message><source>las_point_source_ids</source><translation>идентификаторы источника точек</translation></message>
  <message><source>las_wave_packets</source><translation>пакеты формы волны</translation></message>
  <message><source>geographic_coordinates_error</source><translation>координаты файла географические — долготы и широты в градусах или другой угловой единице, а не длины: сначала перепроецируйте файл в систему координат в метрах или футах</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS — закрытый формат, его нельзя ни прочитать, ни записать; преобразуйте его в LAS или LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>в заголовке PLY есть непонятная строка</translation></message>
  <message><source>ply_element_line_error</source><translation>строка %1 (%2 номер %3) содержит %4 значений, а заголовок объявляет %5</translation></message>
  <message><source>obj_index_error</source><translation>строка %1: угол грани %2 ссылается на вершину, текстурную позицию или нормаль, которых нет в файле</translation></message>
  <message><source>obj_no_face_error</source><translation>файл содержит вершины, но ни одной грани; возможно, он обрезан</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Не удалось прочитать текстуру %1, указанную в файле материалов: грани её материала остались без текстуры</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Элементы файла OBJ, которых нет в сетке, не прочитаны, по ключевому слову: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Не удалось прочитать файл материалов %1, указанный в файле OBJ: сетка загружена без текстуры</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Не удалось прочитать файл материалов %1, указанный в файле OBJ: грани его материалов остались без текстуры</translation></message>
  <message><source>ply_no_faces</source><translation>Файл содержит %1 вершин, но ни одной грани, поэтому у сетки нет треугольников; загрузка облака точек прочитает вершины как точки</translation></message>
  <message><source>ply_face_colors_note</source><translation>Цвета граней переданы их вершинам: каждая вершина получила средний цвет окружающих её граней</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Цвета граней не использованы, так как у вершин есть собственные цвета</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Свойства вершин %1 из файла PLY не сохраняются</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Свойства граней %1 из файла PLY не сохраняются</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Интенсивности точек не сохранены, так как у %1 из %2 точек файла их нет</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Номера отражений точек не сохранены, так как у %1 из %2 точек файла их нет</translation></message>
  <message><source>stl_origin_note</source><translation>STL хранит положения с одинарной точностью: файл содержит смещения в метрах от начала сетки, x %1, y %2, z %3, которое указано в его начале</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>в заголовке указано %1 треугольников, в файле их %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>В заголовке указано %1 треугольников, но в файле их %2: треугольники после первых %1 не прочитаны</translation></message>
  <message><source>faces_left_out</source><translation>Пропущенные грани: %1 треугольников с повторяющейся вершиной, %2 граней менее чем с тремя углами</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Линии элементов плана и трасс без двух концов и без списка точек, не прочитаны: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>%1 поверхностей файла (%2) объединены в одну сетку</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Shapefile не хранит тексты: %1 текстов не записано</translation></message>
  <message><source>shapefile_values_cut</source><translation>Имена длиннее 254 байт поля shapefile, обрезаны: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Точки лежат до %1 м от начала облака, где положения хранятся лишь с шагом %2 м: точки, лежащие в файле ближе друг к другу, могут слиться</translation></message>
  <message><source>orthophoto_bands_error</source><translation>для ортофото нужны RGB или RGBA из целых чисел до 15 бит, один канал серого 8 или 16 бит либо палитра до 8 бит</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Неиспользованные каналы, которые файл не объявляет альфа-каналом: %1. Ортофото показывает каналы 1–3 как красный, зелёный и синий</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Отсчёты растра в %1 бит масштабированы из всего их диапазона в 8 бит ортофото</translation></message>
  <message><source>orthophoto_inks_error</source><translation>цвета изображения заданы четырьмя красками (CMYK), а для ортофото нужны RGB или оттенки серого</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Файл JPEG не содержит прозрачности: область за пределами ортофото сохранена белой</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Файл JPEG не содержит прозрачности: область за пределами ортофото сохранена цветом фона %1</translation></message>
  <message><source>elevation_bands_error</source><translation>растру высот нужен один канал вещественных или целых чисел</translation></message>
  <message><source>elevation_cells_error</source><translation>ячейки растра имеют ширину %1 м и высоту %2 м, а модели поверхности нужны квадратные ячейки</translation></message>
  <message><source>elevation_memory_error</source><translation>растру из %1 × %2 ячеек нужно %3 ГБ памяти, а свободно %4 ГБ</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>пропущено ячеек растра: %1; их высоты бесконечны или слишком велики для хранения</translation></message>
  <message><source>raster_other_system_note</source><translation>Координаты файла заданы в %1 и принимаются как есть в системе %2 проекта: они не пересчитываются</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Координаты файла заданы в %1 и принимаются как есть в локальных координатах проекта: они не пересчитываются</translation></message>
  <message><source>raster_unnamed_system</source><translation>собственной системе координат</translation></message>
  <message><source>elevation_precision_warning</source><translation>Ячейки лежат до %1 м от начала модели поверхности, где положения сохраняются лишь с точностью %2 м</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>растр не привязан: у него нет точки привязки и размера пикселя GeoTIFF и нет файла привязки</translation></message>
  <message><source>raster_rotated_error</source><translation>растр повёрнут, или его пиксели не квадратные</translation></message>
  <message><source>folder_missing_error</source><translation>папка не существует</translation></message>
  <message><source>checksum_error</source><translation>часть файла не совпадает с контрольной суммой: файл повреждён</translation></message>
  <message><source>cut_short_error</source><translation>файл короче, чем указано в его заголовке: он обрезан, например незавершённым копированием или загрузкой</translation></message>
  <message><source>wave_packets_error</source><translation>его точки несут пакеты полной формы волны, которые нельзя прочитать; преобразуйте его в формат точек без форм волны</translation></message>
  <message><source>empty_file_note</source><translation>Файл %1 пуст: из него ничего не прочитано</translation></message>
  <message><source>landxml_xml_error</source><translation>XML повреждён в строке %1, столбце %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Файл %1 не хранит тексты: %2 текстов не записано</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Файл %1 хранит только точки, пропущено: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>отрезки %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>полилинии %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>окружности %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Атрибуты текстов, которые не сохраняются, опущены: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Типы линий, которые не сохраняются, нарисованы сплошными линиями: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>коэффициент ширины в %1 текстах</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>угол наклона в %1 текстах</translation></message>
  <message><source>dxf_text_styles</source><translation>стиль текста в %1 текстах</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>зеркальное отражение в %1 текстах</translation></message>
  <message><source>text_points_load_error</source><translation>текстовые файлы точек читаются импортом текста с разделителями, который спрашивает, что содержит каждый столбец</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Файл %1 хранит только точки: %2 треугольников сетки не записано, только её вершины</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Файл %1 не хранит текстуру: сетка сохранена без текстуры (атласов текстуры: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Сетка сохранена без текстуры, как задано в параметрах (атласов текстуры: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Файл %1 не хранит цвета: сетка сохранена без цветов вершин</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Сетка сохранена без цветов вершин, как задано в параметрах</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Файл %1 не хранит нормали: сетка сохранена без нормалей вершин</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Сетка сохранена без нормалей вершин, как задано в параметрах</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Файл %1 не хранит цвета: облако сохранено без цветов точек</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Облако сохранено без цветов точек, как задано в параметрах</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Файл %1 не хранит нормали: облако сохранено без нормалей точек</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Облако сохранено без нормалей точек, как задано в параметрах</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Файл %1 не хранит классы: облако сохранено без классов точек</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Файл %1 не хранит интенсивности: облако сохранено без интенсивностей точек</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Файл %1 не хранит отражения: облако сохранено без номеров отражений точек</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Файл %1 не хранит время GPS: облако сохранено без времени GPS точек</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Облако сохранено без времени GPS точек, как задано в параметрах</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Загрузка ортофото</translation></message>
  <message><source>saving_dof</source><translation>Сохранение ортофото</translation></message>
</context>
</TS>
