<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Plik wejściowy nie istnieje</translation></message>
  <message><source>file_cannot_read</source><translation>Nie można otworzyć pliku wejściowego do odczytu</translation></message>
  <message><source>file_read_failed</source><translation>Odczyt z pliku wejściowego nie powiódł się</translation></message>
  <message><source>file_cannot_write</source><translation>Nie można otworzyć pliku wyjściowego do zapisu</translation></message>
  <message><source>file_write_failed</source><translation>Zapis do pliku wyjściowego nie powiódł się</translation></message>
  <message><source>file_corrupt</source><translation>Plik wejściowy jest uszkodzony</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Brak informacji o strukturze pliku</translation></message>
  <message><source>data_decoding_failed</source><translation>Plik wejściowy jest nieprawidłowy</translation></message>
  <message><source>data_encoding_failed</source><translation>Kodowanie pliku wyjściowego nie powiodło się z powodu błędu wewnętrznego</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Formaty obrazów są niezgodne</translation></message>
</context>
</TS>
