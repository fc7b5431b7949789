<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Vlícovacie body</translation></message>
</context>
</TS>
