<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>QvApplicationSettings</name>
  <message><source>restart_required</source><translation>Algunos cambios requieren reiniciar la aplicación</translation></message>
</context>
</TS>
