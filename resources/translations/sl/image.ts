<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Oslonilne točke</translation></message>
</context>
</TS>
