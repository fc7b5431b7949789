<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Yer kontrol noktaları</translation></message>
</context>
</TS>
