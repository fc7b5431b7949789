<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>AvroTrException</name>
  <message><source>file_non_existent</source><translation>Το αρχείο εισόδου δεν υπάρχει</translation></message>
  <message><source>file_cannot_read</source><translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου εισόδου για ανάγνωση</translation></message>
  <message><source>file_read_failed</source><translation>Η ανάγνωση από το αρχείο εισόδου απέτυχε</translation></message>
  <message><source>file_cannot_write</source><translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου εξόδου για εγγραφή</translation></message>
  <message><source>file_write_failed</source><translation>Η εγγραφή στο αρχείο εξόδου απέτυχε</translation></message>
  <message><source>file_corrupt</source><translation>Το αρχείο εισόδου είναι κατεστραμμένο</translation></message>
  <message><source>data_metadata_schema_missing</source><translation>Λείπουν οι πληροφορίες δομής του αρχείου</translation></message>
  <message><source>data_decoding_failed</source><translation>Το αρχείο εισόδου δεν είναι έγκυρο</translation></message>
  <message><source>data_encoding_failed</source><translation>Η κωδικοποίηση του αρχείου εξόδου απέτυχε λόγω εσωτερικού προβλήματος</translation></message>
  <message><source>data_incompatible_image_formats</source><translation>Οι μορφές εικόνων δεν είναι συμβατές</translation></message>
</context>
</TS>
