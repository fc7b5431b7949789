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
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>el archivo o su carpeta no existe</translation></message>
  <message><source>permission_error</source><translation>permiso denegado</translation></message>
  <message><source>disk_full_error</source><translation>el disco está lleno</translation></message>
  <message><source>file_too_large_error</source><translation>el archivo es más grande de lo que el disco o el sistema permiten</translation></message>
  <message><source>read_only_error</source><translation>el disco es de solo lectura</translation></message>
  <message><source>is_folder_error</source><translation>es una carpeta, no un archivo</translation></message>
  <message><source>not_folder_error</source><translation>una parte de la ruta no es una carpeta</translation></message>
  <message><source>name_too_long_error</source><translation>el nombre es demasiado largo</translation></message>
  <message><source>device_error</source><translation>el dispositivo notificó un error de lectura o escritura</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Español</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>%1 está donde Tollvik guarda sus archivos de trabajo, pero es un archivo o un enlace a otro lugar, a través del cual Tollvik no trabaja. Muévalo y ejecute de nuevo.</translation></message>
  <message><source>working_folder_not_own</source><translation>%1 contiene archivos que Tollvik no puso allí, por lo que Tollvik no lo vacía. Muévalos o elimine la carpeta, y ejecute de nuevo.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>No se pudo vaciar la carpeta de trabajo %1.</translation></message>
  <message><source>working_folder_in_use</source><translation>Otra ejecución de Tollvik está trabajando en %1: proceso %2 en %3 (%4), desde %5. Espere a que termine o trabaje con una copia de las fotografías.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>No se pudo tomar la carpeta de trabajo para esta ejecución: %1: %2</translation></message>
  <message><source>write_failed</source><translation>No se pudo escribir %1: %2</translation></message>
  <message><source>read_failed</source><translation>No se pudo leer %1: %2</translation></message>
  <message><source>disk_full</source><translation>El disco está lleno: no se pudo escribir %1. Libere espacio e inténtelo de nuevo.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 h %2 min %3 s</translation></message>
  <message><source>duration_minutes</source><translation>%1 min %2 s</translation></message>
  <message><source>duration_seconds</source><translation>%1 s</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>No se pudo iniciar el programa %1: %2</translation></message>
</context>
</TS>
