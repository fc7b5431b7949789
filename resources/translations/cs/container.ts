<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Vstupní soubor neexistuje</translation></message>
  <message><source>file_cannot_read</source><translation>Vstupní soubor nelze otevřít pro čtení</translation></message>
  <message><source>file_read_failed</source><translation>Čtení ze vstupního souboru selhalo</translation></message>
  <message><source>file_cannot_write</source><translation>Výstupní soubor nelze otevřít pro zápis</translation></message>
  <message><source>file_write_failed</source><translation>Zápis do výstupního souboru selhal</translation></message>
  <message><source>file_corrupt</source><translation>Vstupní soubor je poškozený</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Chybí informace o struktuře souboru</translation></message>
  <message><source>data_decoding_failed</source><translation>Vstupní soubor je neplatný</translation></message>
  <message><source>data_encoding_failed</source><translation>Kódování výstupního souboru selhalo kvůli vnitřní chybě</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Formáty obrázků nejsou kompatibilní</translation></message>
</context>
</TS>
