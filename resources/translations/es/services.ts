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
</TS>
