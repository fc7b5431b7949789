<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Nederlands</translation></message>
</context>
</TS>
