<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Ответ службы обновлений не читается.</translation></message>
  <message><source>error_checksum</source><translation>Скачанный файл не совпадает с контрольной суммой и удалён.</translation></message>
  <message><source>error_no_answer</source><translation>Сервер не ответил вовремя.</translation></message>
  <message><source>error_no_service</source><translation>Служба обновлений не задана.</translation></message>
  <message><source>error_not_https</source><translation>Адрес отклонён, так как это не адрес https.</translation></message>
  <message><source>error_status</source><translation>Запрос завершился с ошибкой, состояние %1.</translation></message>
  <message><source>error_write</source><translation>Не удалось записать скачанный файл.</translation></message>
</context>
</TS>
