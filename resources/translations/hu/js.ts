<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>A szkript nem olvasható erről az útvonalról: %1</translation></message>
</context>
</TS>
