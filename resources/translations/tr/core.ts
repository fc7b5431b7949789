<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Türkçe</translation></message>
</context>
</TS>
