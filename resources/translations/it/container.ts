<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Il file di input non esiste</translation></message>
  <message><source>file_cannot_read</source><translation>Impossibile aprire il file di input in lettura</translation></message>
  <message><source>file_read_failed</source><translation>Lettura dal file di input non riuscita</translation></message>
  <message><source>file_cannot_write</source><translation>Impossibile aprire il file di output in scrittura</translation></message>
  <message><source>file_write_failed</source><translation>Scrittura nel file di output non riuscita</translation></message>
  <message><source>file_corrupt</source><translation>Il file di input è danneggiato</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Informazioni sulla struttura del file mancanti</translation></message>
  <message><source>data_decoding_failed</source><translation>Il file di input non è valido</translation></message>
  <message><source>data_encoding_failed</source><translation>Codifica del file di output non riuscita a causa di problemi interni</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>I formati delle immagini non sono compatibili</translation></message>
</context>
</TS>
