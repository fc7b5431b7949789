<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Veličine matrica za interpolaciju se ne poklapaju</translation></message>
</context>
</TS>
