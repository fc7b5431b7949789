<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Não é possível ler o script no caminho: %1</translation></message>
</context>
</TS>
