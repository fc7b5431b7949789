<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Le dimensioni delle matrici per l'interpolazione non corrispondono</translation></message>
</context>
</TS>
