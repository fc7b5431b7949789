<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Przed</translation></message>
  <message><source>after</source><translation>Po</translation></message>
  <message><source>fill</source><translation>Nasyp</translation></message>
  <message><source>cut</source><translation>Wykop</translation></message>
</context>
</TS>
