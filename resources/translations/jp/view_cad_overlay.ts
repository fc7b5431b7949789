<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>変更前</translation></message>
  <message><source>after</source><translation>変更後</translation></message>
  <message><source>fill</source><translation>盛土</translation></message>
  <message><source>cut</source><translation>切土</translation></message>
</context>
</TS>
