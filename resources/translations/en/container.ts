<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Input file does not exist</translation></message>
  <message><source>file_cannot_read</source><translation>Could not open input file for reading</translation></message>
  <message><source>file_read_failed</source><translation>Reading from input file failed</translation></message>
  <message><source>file_cannot_write</source><translation>Could not open output file for writing</translation></message>
  <message><source>file_write_failed</source><translation>Writing to output file failed</translation></message>
  <message><source>file_corrupt</source><translation>Input file is corrupted</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Missing file structure information</translation></message>
  <message><source>data_decoding_failed</source><translation>Input file is invalid</translation></message>
  <message><source>data_encoding_failed</source><translation>Output file encoding failed due to internal issues</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Image formats are incompatible</translation></message>
</context>
</TS>
