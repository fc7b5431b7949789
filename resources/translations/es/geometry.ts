<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Los tamaños de las matrices para la interpolación no coinciden</translation></message>
</context>
</TS>
