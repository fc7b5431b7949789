<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Pre</translation></message>
  <message><source>after</source><translation>Posle</translation></message>
  <message><source>fill</source><translation>Nasip</translation></message>
  <message><source>cut</source><translation>Iskop</translation></message>
</context>
</TS>
