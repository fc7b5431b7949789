<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>Interpolation</name>
  <message><source>matrices_not_match</source><translation>Τα μεγέθη των πινάκων για την παρεμβολή δεν ταιριάζουν</translation></message>
</context>
</TS>
