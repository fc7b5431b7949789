<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>El archivo de entrada no existe</translation></message>
  <message><source>file_cannot_read</source><translation>No se pudo abrir el archivo de entrada para leer</translation></message>
  <message><source>file_read_failed</source><translation>Falló la lectura del archivo de entrada</translation></message>
  <message><source>file_cannot_write</source><translation>No se pudo abrir el archivo de salida para escribir</translation></message>
  <message><source>file_write_failed</source><translation>Falló la escritura en el archivo de salida</translation></message>
  <message><source>file_corrupt</source><translation>El archivo de entrada está dañado</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Falta la información de la estructura del archivo</translation></message>
  <message><source>data_decoding_failed</source><translation>El archivo de entrada no es válido</translation></message>
  <message><source>data_encoding_failed</source><translation>Falló la codificación del archivo de salida por problemas internos</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Los formatos de imagen son incompatibles</translation></message>
</context>
</TS>
