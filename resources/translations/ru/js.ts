<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Не удалось прочитать сценарий: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Неперехваченное исключение в строке %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 пропущен: до -- указывается только проект (файл .qvx), а собственные аргументы скрипта после него</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Предупреждение: из %1 не импортировано ни одного полигона: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Предупреждение: GPS фотографий плохо размещает сцену: СКО отклонения %1 m в плане и %2 m по высоте. Для съёмки используйте опорные точки.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Предупреждение: GPS фотографий плохо размещает сцену: СКО отклонения %1 m в плане и %2 m по высоте. Плоскость через камеры наклонена на %3 градусов. Для съёмки используйте опорные точки.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Предупреждение: похоже, телеметрия и опорные данные не согласуются. Проверьте, правильно ли импортированы все данные.</translation></message>
  <message><source>gcp_warning</source><translation>Предупреждение: %1</translation></message>
  <message><source>gcp_column_name</source><translation>имя</translation></message>
  <message><source>gcp_column_east</source><translation>восток</translation></message>
  <message><source>gcp_column_north</source><translation>север</translation></message>
  <message><source>gcp_column_west</source><translation>запад</translation></message>
  <message><source>gcp_column_south</source><translation>юг</translation></message>
  <message><source>gcp_column_height</source><translation>высота</translation></message>
  <message><source>gcp_column_accuracy</source><translation>точность</translation></message>
  <message><source>gcp_column_unused</source><translation>не используется</translation></message>
  <message><source>gcp_list_missing_field</source><translation>в ней нет поля %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>поле %1 (%2), «%3», — не число</translation></message>
  <message><source>gcp_list_empty_field</source><translation>поле %1 (%2) пусто</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>поле %1 (%2), «%3», нельзя принять</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>её координаты лежат вне системы координат</translation></message>
  <message><source>gcp_list_unusable</source><translation>её нельзя использовать</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>строка %1 файла %2 не прочитана: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>и другие непрочитанные строки: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Ошибка чтения файла опорных точек «%1»</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Строки не в UTF-8: %2. Они прочитаны в кодовой странице %3 языка интерфейса.</translation></message>
  <message><source>marks_field_count</source><translation>в ней нет пяти полей имя;снимок;x;y;включено: «%1»</translation></message>
  <message><source>marks_unknown_gcp</source><translation>нет опорной точки с именем %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>нет снимка с именем %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>её метка точки %1 лежит в %2 от метки точки %3 из строки %4 на %5; обе сохранены</translation></message>
  <message><source>marks_repeated</source><translation>она снова отмечает %1 на %2, вместо строки %3</translation></message>
  <message><source>marks_bad_number</source><translation>пиксельная координата — не число с десятичной точкой</translation></message>
  <message><source>marks_line_doubtful</source><translation>строка %1 файла %2 сомнительна: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>строка %1 файла %2 не использована: %3</translation></message>
  <message><source>marks_more_lines</source><translation>и другие неиспользованные или сомнительные строки: %1</translation></message>
  <message><source>marks_load_error</source><translation>Не удалось загрузить из файла положения опорных точек на снимках</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Остаточные отклонения опорных точек, измеренное минус уравненное, от наихудшего (точность %1, где список её не даёт):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Остаточные отклонения опорных точек, измеренное минус уравненное, от наихудшего:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), точность %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (контрольная): %2 (%3), точность %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: метки не определяют её положение, не используется</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (контрольная): метки не определяют её положение</translation></message>
  <message><source>mark_residuals_heading</source><translation>Остаточные отклонения меток, от каждой до места, где её снимок показывает уравненную точку, от наихудшего:</translation></message>
  <message><source>mark_residual</source><translation>%1 на %2: %3</translation></message>
</context>
</TS>
