<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>No se puede leer la respuesta del servicio de actualizaciones.</translation></message>
  <message><source>error_checksum</source><translation>El archivo descargado no coincide con su suma de comprobación y se ha eliminado.</translation></message>
  <message><source>error_no_answer</source><translation>El servidor no respondió a tiempo.</translation></message>
  <message><source>error_no_service</source><translation>No hay ningún servicio de actualizaciones configurado.</translation></message>
  <message><source>error_not_https</source><translation>Se rechazó la dirección porque no es una dirección https.</translation></message>
  <message><source>error_status</source><translation>La solicitud falló con el estado %1.</translation></message>
  <message><source>error_write</source><translation>No se pudo escribir el archivo descargado.</translation></message>
</context>
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>El inicio de sesión en el servicio en la nube</translation></message>
  <message><source>step_user</source><translation>La lectura del usuario del servicio en la nube</translation></message>
  <message><source>step_upload</source><translation>La creación de la subida</translation></message>
  <message><source>step_files</source><translation>La adición del archivo a la subida</translation></message>
  <message><source>step_send</source><translation>El envío del archivo</translation></message>
  <message><source>step_failed</source><translation>%1 falló: %2</translation></message>
  <message><source>not_authorised</source><translation>el servicio denegó el acceso</translation></message>
  <message><source>http_status</source><translation>el servicio respondió con el estado %1</translation></message>
  <message><source>no_json</source><translation>no se puede leer la respuesta del servicio</translation></message>
  <message><source>answer_lacks</source><translation>a la respuesta del servicio le falta «%1»</translation></message>
  <message><source>address_not_allowed</source><translation>el servicio indicó una dirección no permitida</translation></message>
  <message><source>impossible_offset</source><translation>el servicio informó de un desplazamiento imposible</translation></message>
  <message><source>acknowledged</source><translation>%1; el servicio confirmó %2 de %3 bytes</translation></message>
  <message><source>stopped</source><translation>detenido</translation></message>
  <message><source>no_address</source><translation>No hay ninguna dirección del servicio en la nube configurada.</translation></message>
  <message><source>https_required</source><translation>Al servicio en la nube debe accederse por https.</translation></message>
</context>
</TS>
