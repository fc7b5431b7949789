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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Вход в облачную службу</translation></message>
  <message><source>step_user</source><translation>Чтение пользователя облачной службы</translation></message>
  <message><source>step_upload</source><translation>Создание загрузки</translation></message>
  <message><source>step_files</source><translation>Добавление файла в загрузку</translation></message>
  <message><source>step_send</source><translation>Отправка файла</translation></message>
  <message><source>step_failed</source><translation>%1: ошибка: %2</translation></message>
  <message><source>not_authorised</source><translation>служба отказала в доступе</translation></message>
  <message><source>http_status</source><translation>служба ответила с состоянием %1</translation></message>
  <message><source>no_json</source><translation>не удалось прочитать ответ службы</translation></message>
  <message><source>answer_lacks</source><translation>в ответе службы нет «%1»</translation></message>
  <message><source>address_not_allowed</source><translation>служба указала недопустимый адрес</translation></message>
  <message><source>impossible_offset</source><translation>служба сообщила невозможное смещение</translation></message>
  <message><source>acknowledged</source><translation>%1; служба подтвердила %2 из %3 байт</translation></message>
  <message><source>stopped</source><translation>остановлено</translation></message>
  <message><source>no_address</source><translation>Адрес облачной службы не задан.</translation></message>
  <message><source>https_required</source><translation>К облачной службе нужно обращаться по https.</translation></message>
</context>
</TS>
