<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Az interpolációhoz használt mátrixok mérete nem egyezik</translation></message>
</context>
</TS>
