<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Fotopunkty</translation></message>
</context>
</TS>
