<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Fout bij het schrijven naar de schijf. Waarschijnlijk is de schijf vol. Maak ruimte vrij en probeer het opnieuw.</translation></message>
</context>
</TS>
