<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Pogreška pri zapisivanju na disk. Vjerojatno nema dovoljno prostora na disku. Oslobodite prostor i pokušajte ponovno.</translation></message>
</context>
</TS>
