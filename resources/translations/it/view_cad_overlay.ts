<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Prima</translation></message>
  <message><source>after</source><translation>Dopo</translation></message>
  <message><source>fill</source><translation>Riporto</translation></message>
  <message><source>cut</source><translation>Sterro</translation></message>
</context>
</TS>
