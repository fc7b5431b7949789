<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Rozmiary macierzy do interpolacji nie są zgodne</translation></message>
</context>
</TS>
