<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Önce</translation></message>
  <message><source>after</source><translation>Sonra</translation></message>
  <message><source>fill</source><translation>Dolgu</translation></message>
  <message><source>cut</source><translation>Yarma</translation></message>
</context>
</TS>
