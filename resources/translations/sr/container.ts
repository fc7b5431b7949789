<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Ulazna datoteka ne postoji</translation></message>
  <message><source>file_cannot_read</source><translation>Ulaznu datoteku nije moguće otvoriti za čitanje</translation></message>
  <message><source>file_read_failed</source><translation>Čitanje iz ulazne datoteke nije uspelo</translation></message>
  <message><source>file_cannot_write</source><translation>Izlaznu datoteku nije moguće otvoriti za pisanje</translation></message>
  <message><source>file_write_failed</source><translation>Pisanje u izlaznu datoteku nije uspelo</translation></message>
  <message><source>file_corrupt</source><translation>Ulazna datoteka je oštećena</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Nedostaju podaci o strukturi datoteke</translation></message>
  <message><source>data_decoding_failed</source><translation>Ulazna datoteka nije ispravna</translation></message>
  <message><source>data_encoding_failed</source><translation>Kodiranje izlazne datoteke nije uspelo zbog interne greške</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Formati slika nisu kompatibilni</translation></message>
</context>
</TS>
