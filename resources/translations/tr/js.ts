<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Betik şu yoldan okunamıyor: %1</translation></message>
</context>
</TS>
