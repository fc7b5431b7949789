<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Fehler beim Schreiben auf den Datenträger. Vermutlich ist kein Speicherplatz mehr frei. Geben Sie Platz frei und versuchen Sie es erneut.</translation></message>
</context>
</TS>
