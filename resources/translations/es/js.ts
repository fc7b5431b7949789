<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>No se puede leer el script de la ruta: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Excepción no capturada en la línea %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Advertencia: el GPS de las fotografías sitúa mal la escena: se desvía un RMS de %1 m en planta y %2 m en altura. Levante con puntos de control terrestre.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Advertencia: el GPS de las fotografías sitúa mal la escena: se desvía un RMS de %1 m en planta y %2 m en altura. El plano que pasa por las cámaras está inclinado %3 grados. Levante con puntos de control terrestre.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Advertencia: la telemetría y los datos de control terrestre parecen no estar alineados. Compruebe que todos los datos se han importado correctamente.</translation></message>
</context>
</TS>
