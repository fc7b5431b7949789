<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Antes</translation></message>
  <message><source>after</source><translation>Depois</translation></message>
  <message><source>fill</source><translation>Aterro</translation></message>
  <message><source>cut</source><translation>Corte</translation></message>
</context>
</TS>
