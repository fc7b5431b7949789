<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Het antwoord van de updatedienst kan niet worden gelezen.</translation></message>
  <message><source>error_checksum</source><translation>Het gedownloade bestand komt niet overeen met zijn controlesom en is verwijderd.</translation></message>
  <message><source>error_no_answer</source><translation>De server heeft niet op tijd geantwoord.</translation></message>
  <message><source>error_no_service</source><translation>Er is geen updatedienst ingesteld.</translation></message>
  <message><source>error_not_https</source><translation>Het adres is geweigerd, omdat het geen https-adres is.</translation></message>
  <message><source>error_status</source><translation>Het verzoek is mislukt met status %1.</translation></message>
  <message><source>error_write</source><translation>Het gedownloade bestand kon niet worden geschreven.</translation></message>
</context>
</TS>
