<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Odgovor usluge ažuriranja nije moguće pročitati.</translation></message>
  <message><source>error_checksum</source><translation>Preuzeta datoteka ne odgovara svom kontrolnom zbroju i izbrisana je.</translation></message>
  <message><source>error_no_answer</source><translation>Poslužitelj nije odgovorio na vrijeme.</translation></message>
  <message><source>error_no_service</source><translation>Nije postavljena usluga ažuriranja.</translation></message>
  <message><source>error_not_https</source><translation>Adresa je odbijena jer nije https adresa.</translation></message>
  <message><source>error_status</source><translation>Zahtjev nije uspio sa stanjem %1.</translation></message>
  <message><source>error_write</source><translation>Preuzetu datoteku nije bilo moguće zapisati.</translation></message>
</context>
</TS>
