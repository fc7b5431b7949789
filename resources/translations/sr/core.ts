<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Srpski</translation></message>
</context>
</TS>
