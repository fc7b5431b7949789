<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Os tamanhos das matrizes para interpolação não correspondem</translation></message>
</context>
</TS>
