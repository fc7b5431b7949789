<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>이전</translation></message>
  <message><source>after</source><translation>이후</translation></message>
  <message><source>fill</source><translation>성토</translation></message>
  <message><source>cut</source><translation>절토</translation></message>
</context>
</TS>
