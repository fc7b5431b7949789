<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nije moguće pročitati skriptu sa putanje: %1</translation></message>
</context>
</TS>
