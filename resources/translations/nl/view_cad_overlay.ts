<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Voor</translation></message>
  <message><source>after</source><translation>Na</translation></message>
  <message><source>fill</source><translation>Ophoging</translation></message>
  <message><source>cut</source><translation>Ontgraving</translation></message>
</context>
</TS>
