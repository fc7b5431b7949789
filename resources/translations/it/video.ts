<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Errore di scrittura su disco. Probabilmente lo spazio su disco è esaurito. Liberare spazio e riprovare.</translation></message>
</context>
</TS>
