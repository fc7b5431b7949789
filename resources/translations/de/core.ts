<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Deutsch</translation></message>
</context>
</TS>
