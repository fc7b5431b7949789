<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>之前</translation></message>
  <message><source>after</source><translation>之后</translation></message>
  <message><source>fill</source><translation>填方</translation></message>
  <message><source>cut</source><translation>挖方</translation></message>
</context>
</TS>
