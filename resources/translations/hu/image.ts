<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Illesztőpontok</translation></message>
</context>
</TS>
