<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>ImageExtractor</name>
  <message><source>error_io</source><translation>Chyba pri zápise na disk. Disk je pravdepodobne plný. Uvoľnite miesto a skúste to znova.</translation></message>
</context>
</TS>
