<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Die Matrixgrößen für die Interpolation passen nicht zusammen</translation></message>
</context>
</TS>
