<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Velikosti matrik za interpolacijo se ne ujemajo</translation></message>
</context>
</TS>
