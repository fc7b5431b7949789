<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Φωτοσταθερά σημεία</translation></message>
</context>
</TS>
