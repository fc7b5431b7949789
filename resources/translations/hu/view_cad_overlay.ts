<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Előtte</translation></message>
  <message><source>after</source><translation>Utána</translation></message>
  <message><source>fill</source><translation>Töltés</translation></message>
  <message><source>cut</source><translation>Bevágás</translation></message>
</context>
</TS>
