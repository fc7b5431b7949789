<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Puntos de control terrestre</translation></message>
</context>
</TS>
