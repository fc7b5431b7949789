<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Chyba při zápisu na disk. Pravděpodobně je plný disk. Uvolněte místo a zkuste to znovu.</translation></message>
</context>
</TS>
