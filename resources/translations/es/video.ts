<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Error al escribir en el disco. Probablemente no queda espacio en disco. Libere espacio e inténtelo de nuevo.</translation></message>
</context>
</TS>
