<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Punti di controllo a terra</translation></message>
</context>
</TS>
