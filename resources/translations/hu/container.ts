<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>A bemeneti fájl nem létezik</translation></message>
  <message><source>file_cannot_read</source><translation>A bemeneti fájl nem nyitható meg olvasásra</translation></message>
  <message><source>file_read_failed</source><translation>A bemeneti fájl olvasása sikertelen</translation></message>
  <message><source>file_cannot_write</source><translation>A kimeneti fájl nem nyitható meg írásra</translation></message>
  <message><source>file_write_failed</source><translation>A kimeneti fájl írása sikertelen</translation></message>
  <message><source>file_corrupt</source><translation>A bemeneti fájl sérült</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Hiányzik a fájlszerkezet leírása</translation></message>
  <message><source>data_decoding_failed</source><translation>A bemeneti fájl érvénytelen</translation></message>
  <message><source>data_encoding_failed</source><translation>A kimeneti fájl kódolása belső hiba miatt sikertelen</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>A képformátumok nem kompatibilisek</translation></message>
</context>
</TS>
