<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Odpověď aktualizační služby nelze přečíst.</translation></message>
  <message><source>error_checksum</source><translation>Stažený soubor neodpovídá kontrolnímu součtu a byl smazán.</translation></message>
  <message><source>error_no_answer</source><translation>Server neodpověděl včas.</translation></message>
  <message><source>error_no_service</source><translation>Není nastavena žádná aktualizační služba.</translation></message>
  <message><source>error_not_https</source><translation>Adresa byla odmítnuta, protože není adresou https.</translation></message>
  <message><source>error_status</source><translation>Požadavek selhal se stavem %1.</translation></message>
  <message><source>error_write</source><translation>Stažený soubor nelze zapsat.</translation></message>
</context>
</TS>
