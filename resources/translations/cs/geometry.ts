<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Velikosti matic pro interpolaci nesouhlasí</translation></message>
</context>
</TS>
