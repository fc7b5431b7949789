<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Proceso detenido por el usuario</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>%1 es %2; debe estar entre %3 y %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>error de archivo</translation></message>
  <message><source>parse_error</source><translation>error de análisis</translation></message>
  <message><source>write_error</source><translation>falló la escritura</translation></message>
  <message><source>image_error</source><translation>no se pudo construir la imagen</translation></message>
  <message><source>version_error</source><translation>versión no admitida</translation></message>
  <message><source>no_crs_error</source><translation>el usuario no seleccionó ningún sistema de coordenadas</translation></message>
  <message><source>zipping_error</source><translation>falló la compresión</translation></message>
  <message><source>unknown_format</source><translation>formato desconocido</translation></message>
  <message><source>unsupported_format</source><translation>Formato no admitido</translation></message>
  <message><source>not_implemented</source><translation>No implementado</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Español</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
</TS>
