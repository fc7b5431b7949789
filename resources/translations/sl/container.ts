<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Vhodna datoteka ne obstaja</translation></message>
  <message><source>file_cannot_read</source><translation>Vhodne datoteke ni bilo mogoče odpreti za branje</translation></message>
  <message><source>file_read_failed</source><translation>Branje iz vhodne datoteke ni uspelo</translation></message>
  <message><source>file_cannot_write</source><translation>Izhodne datoteke ni bilo mogoče odpreti za pisanje</translation></message>
  <message><source>file_write_failed</source><translation>Pisanje v izhodno datoteko ni uspelo</translation></message>
  <message><source>file_corrupt</source><translation>Vhodna datoteka je poškodovana</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Manjkajo podatki o strukturi datoteke</translation></message>
  <message><source>data_decoding_failed</source><translation>Vhodna datoteka ni veljavna</translation></message>
  <message><source>data_encoding_failed</source><translation>Kodiranje izhodne datoteke ni uspelo zaradi notranjih težav</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Formati slik niso združljivi</translation></message>
</context>
</TS>
