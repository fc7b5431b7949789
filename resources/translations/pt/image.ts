<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Pontos de controle</translation></message>
</context>
</TS>
