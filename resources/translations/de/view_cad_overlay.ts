<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Vorher</translation></message>
  <message><source>after</source><translation>Nachher</translation></message>
  <message><source>fill</source><translation>Auftrag</translation></message>
  <message><source>cut</source><translation>Abtrag</translation></message>
</context>
</TS>
