<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Can not read script from path: %1</translation></message>
</context>
</TS>
