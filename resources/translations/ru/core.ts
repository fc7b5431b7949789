<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Процесс остановлен пользователем</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 равно %2; значение должно быть от %3 до %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>ошибка файла</translation></message>
  <message><source>parse_error</source><translation>ошибка разбора</translation></message>
  <message><source>write_error</source><translation>ошибка записи</translation></message>
  <message><source>image_error</source><translation>не удалось создать изображение</translation></message>
  <message><source>version_error</source><translation>неподдерживаемая версия</translation></message>
  <message><source>no_crs_error</source><translation>система координат не выбрана пользователем</translation></message>
  <message><source>zipping_error</source><translation>ошибка архивации</translation></message>
  <message><source>unknown_format</source><translation>неизвестный формат</translation></message>
  <message><source>unsupported_format</source><translation>Неподдерживаемый формат</translation></message>
  <message><source>not_implemented</source><translation>Не реализовано</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>файл или его папка не существует</translation></message>
  <message><source>permission_error</source><translation>доступ запрещён</translation></message>
  <message><source>disk_full_error</source><translation>диск заполнен</translation></message>
  <message><source>file_too_large_error</source><translation>файл больше, чем допускает диск или система</translation></message>
  <message><source>read_only_error</source><translation>диск доступен только для чтения</translation></message>
  <message><source>is_folder_error</source><translation>это папка, а не файл</translation></message>
  <message><source>not_folder_error</source><translation>часть пути не является папкой</translation></message>
  <message><source>name_too_long_error</source><translation>имя слишком длинное</translation></message>
  <message><source>device_error</source><translation>устройство сообщило об ошибке чтения или записи</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Русский</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 находится там, где Tollvik хранит свои рабочие файлы, но это файл или ссылка на другое место, через которую Tollvik не работает. Переместите его и запустите снова.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 содержит файлы, которые туда поместил не Tollvik, поэтому Tollvik её не очищает. Переместите их или удалите папку и запустите снова.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Не удалось очистить рабочую папку %1.</translation></message>
  <message><source>working_folder_in_use</source><translation>В %1 работает другой запуск Tollvik: процесс %2 на %3 (%4), с %5. Дождитесь его завершения или работайте с копией фотографий.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Не удалось занять рабочую папку для этого запуска: %1: %2</translation></message>
  <message><source>write_failed</source><translation>Не удалось записать %1: %2</translation></message>
  <message><source>read_failed</source><translation>Не удалось прочитать %1: %2</translation></message>
  <message><source>disk_full</source><translation>Диск заполнен: не удалось записать %1. Освободите место и повторите попытку.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 ч %2 мин %3 с</translation></message>
  <message><source>duration_minutes</source><translation>%1 мин %2 с</translation></message>
  <message><source>duration_seconds</source><translation>%1 с</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Не удалось запустить программу %1: %2</translation></message>
</context>
</TS>
