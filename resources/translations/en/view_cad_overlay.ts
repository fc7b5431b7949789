<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>VolumeInfoRenderer</name>
  <message><source>before</source><translation>Before</translation></message>
  <message><source>after</source><translation>After</translation></message>
  <message><source>fill</source><translation>Fill</translation></message>
  <message><source>cut</source><translation>Cut</translation></message>
</context>
</TS>
