<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Pred</translation></message>
  <message><source>after</source><translation>Po</translation></message>
  <message><source>fill</source><translation>Nasip</translation></message>
  <message><source>cut</source><translation>Izkop</translation></message>
</context>
</TS>
