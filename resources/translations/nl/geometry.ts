<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>De matrixgrootten voor interpolatie komen niet overeen</translation></message>
</context>
</TS>
