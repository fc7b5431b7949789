<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Vstupný súbor neexistuje</translation></message>
  <message><source>file_cannot_read</source><translation>Vstupný súbor nemožno otvoriť na čítanie</translation></message>
  <message><source>file_read_failed</source><translation>Čítanie zo vstupného súboru zlyhalo</translation></message>
  <message><source>file_cannot_write</source><translation>Výstupný súbor nemožno otvoriť na zápis</translation></message>
  <message><source>file_write_failed</source><translation>Zápis do výstupného súboru zlyhal</translation></message>
  <message><source>file_corrupt</source><translation>Vstupný súbor je poškodený</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Chýbajú informácie o štruktúre súboru</translation></message>
  <message><source>data_decoding_failed</source><translation>Vstupný súbor je neplatný</translation></message>
  <message><source>data_encoding_failed</source><translation>Kódovanie výstupného súboru zlyhalo pre vnútornú chybu</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Formáty obrázkov nie sú kompatibilné</translation></message>
</context>
</TS>
