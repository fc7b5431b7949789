<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>No se puede leer el script de la ruta: %1</translation></message>
</context>
</TS>
