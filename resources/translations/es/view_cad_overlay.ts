<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Antes</translation></message>
  <message><source>after</source><translation>Después</translation></message>
  <message><source>fill</source><translation>Terraplén</translation></message>
  <message><source>cut</source><translation>Desmonte</translation></message>
</context>
</TS>
