<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Odpoveď aktualizačnej služby nemožno prečítať.</translation></message>
  <message><source>error_checksum</source><translation>Stiahnutý súbor nezodpovedá kontrolnému súčtu a bol vymazaný.</translation></message>
  <message><source>error_no_answer</source><translation>Server neodpovedal včas.</translation></message>
  <message><source>error_no_service</source><translation>Nie je nastavená žiadna aktualizačná služba.</translation></message>
  <message><source>error_not_https</source><translation>Adresa bola odmietnutá, pretože nie je adresou https.</translation></message>
  <message><source>error_status</source><translation>Požiadavka zlyhala so stavom %1.</translation></message>
  <message><source>error_write</source><translation>Stiahnutý súbor nemožno zapísať.</translation></message>
</context>
</TS>
