<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Исходный файл не существует</translation></message>
  <message><source>file_cannot_read</source><translation>Не удалось открыть исходный файл для чтения</translation></message>
  <message><source>file_read_failed</source><translation>Ошибка чтения исходного файла</translation></message>
  <message><source>file_cannot_write</source><translation>Не удалось открыть выходной файл для записи</translation></message>
  <message><source>file_write_failed</source><translation>Ошибка записи выходного файла</translation></message>
  <message><source>file_corrupt</source><translation>Исходный файл повреждён</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Нет сведений о структуре файла</translation></message>
  <message><source>data_decoding_failed</source><translation>Исходный файл недопустим</translation></message>
  <message><source>data_encoding_failed</source><translation>Не удалось закодировать выходной файл из-за внутренней ошибки</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Форматы изображений несовместимы</translation></message>
</context>
</TS>
