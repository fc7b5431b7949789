<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Błąd zapisu na dysk. Prawdopodobnie brakuje miejsca na dysku. Zwolnij miejsce i spróbuj ponownie.</translation></message>
</context>
</TS>
