<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Kan het script niet lezen van pad: %1</translation></message>
</context>
</TS>
