<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Erro ao gravar no disco. Provavelmente não há espaço livre em disco. Libere espaço e tente novamente.</translation></message>
</context>
</TS>
