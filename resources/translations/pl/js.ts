<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nie można odczytać skryptu ze ścieżki: %1</translation></message>
</context>
</TS>
