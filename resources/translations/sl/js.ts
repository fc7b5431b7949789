<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skripte ni mogoče prebrati s poti: %1</translation></message>
</context>
</TS>
