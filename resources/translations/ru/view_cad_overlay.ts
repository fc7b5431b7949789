<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>До</translation></message>
  <message><source>after</source><translation>После</translation></message>
  <message><source>fill</source><translation>Насыпь</translation></message>
  <message><source>cut</source><translation>Выемка</translation></message>
</context>
</TS>
