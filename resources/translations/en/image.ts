<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Ground control points</translation></message>
</context>
</TS>
