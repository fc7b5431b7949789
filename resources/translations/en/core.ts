<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>QObject</name>
  <message><source>stopped</source><translation>Stopped</translation></message>
</context>
</TS>
