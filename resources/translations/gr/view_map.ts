<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Φωτοσταθερό σημείο</translation></message>
  <message><source>elem_image_disabled</source><translation>Εικόνα (ανενεργή)</translation></message>
  <message><source>elem_image_enabled</source><translation>Εικόνα</translation></message>
  <message><source>elem_validation_point</source><translation>Σημείο ελέγχου</translation></message>
  <message><source>msg_data_error</source><translation>Μη έγκυρο κανάλι δεδομένων</translation></message>
  <message><source>msg_loading</source><translation>Φόρτωση ...</translation></message>
  <message><source>msg_map_error</source><translation>Σφάλμα αρχικοποίησης χάρτη</translation></message>
  <message><source>msg_no_content</source><translation>Δεν υπάρχουν στοιχεία για εμφάνιση</translation></message>
</context>
</TS>
