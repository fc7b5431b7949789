<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>OrientationData</name>
  <message><source>gcp</source><translation>Passpunkte</translation></message>
</context>
</TS>
