<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Invoerbestand bestaat niet</translation></message>
  <message><source>file_cannot_read</source><translation>Kan het invoerbestand niet openen om te lezen</translation></message>
  <message><source>file_read_failed</source><translation>Lezen uit het invoerbestand is mislukt</translation></message>
  <message><source>file_cannot_write</source><translation>Kan het uitvoerbestand niet openen om te schrijven</translation></message>
  <message><source>file_write_failed</source><translation>Schrijven naar het uitvoerbestand is mislukt</translation></message>
  <message><source>file_corrupt</source><translation>Invoerbestand is beschadigd</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Informatie over de bestandsstructuur ontbreekt</translation></message>
  <message><source>data_decoding_failed</source><translation>Invoerbestand is ongeldig</translation></message>
  <message><source>data_encoding_failed</source><translation>Codering van het uitvoerbestand is mislukt door interne problemen</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Beeldformaten zijn niet compatibel</translation></message>
</context>
</TS>
