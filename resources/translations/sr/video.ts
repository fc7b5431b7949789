<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Greška pri pisanju na disk. Verovatno nemate dovoljno prostora na disku. Oslobodite prostor i pokušajte ponovo.</translation></message>
</context>
</TS>
