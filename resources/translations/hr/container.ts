<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Ulazna datoteka ne postoji</translation></message>
  <message><source>file_cannot_read</source><translation>Ulaznu datoteku nije bilo moguće otvoriti za čitanje</translation></message>
  <message><source>file_read_failed</source><translation>Čitanje iz ulazne datoteke nije uspjelo</translation></message>
  <message><source>file_cannot_write</source><translation>Izlaznu datoteku nije bilo moguće otvoriti za pisanje</translation></message>
  <message><source>file_write_failed</source><translation>Zapisivanje u izlaznu datoteku nije uspjelo</translation></message>
  <message><source>file_corrupt</source><translation>Ulazna datoteka je oštećena</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Nedostaju podaci o strukturi datoteke</translation></message>
  <message><source>data_decoding_failed</source><translation>Ulazna datoteka nije valjana</translation></message>
  <message><source>data_encoding_failed</source><translation>Kodiranje izlazne datoteke nije uspjelo zbog unutarnjih problema</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Formati slika nisu kompatibilni</translation></message>
</context>
</TS>
