<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Veľkosti matíc na interpoláciu nesúhlasia</translation></message>
</context>
</TS>
