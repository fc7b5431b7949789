<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Eingabedatei existiert nicht</translation></message>
  <message><source>file_cannot_read</source><translation>Eingabedatei konnte nicht zum Lesen geöffnet werden</translation></message>
  <message><source>file_read_failed</source><translation>Lesen aus der Eingabedatei fehlgeschlagen</translation></message>
  <message><source>file_cannot_write</source><translation>Ausgabedatei konnte nicht zum Schreiben geöffnet werden</translation></message>
  <message><source>file_write_failed</source><translation>Schreiben in die Ausgabedatei fehlgeschlagen</translation></message>
  <message><source>file_corrupt</source><translation>Eingabedatei ist beschädigt</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Informationen zur Dateistruktur fehlen</translation></message>
  <message><source>data_decoding_failed</source><translation>Eingabedatei ist ungültig</translation></message>
  <message><source>data_encoding_failed</source><translation>Kodierung der Ausgabedatei wegen eines internen Problems fehlgeschlagen</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Bildformate sind nicht kompatibel</translation></message>
</context>
</TS>
