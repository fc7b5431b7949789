<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Odgovor servisa za ažuriranje nije moguće pročitati.</translation></message>
  <message><source>error_checksum</source><translation>Preuzeta datoteka se ne poklapa sa kontrolnim zbirom i obrisana je.</translation></message>
  <message><source>error_no_answer</source><translation>Server nije odgovorio na vreme.</translation></message>
  <message><source>error_no_service</source><translation>Servis za ažuriranje nije podešen.</translation></message>
  <message><source>error_not_https</source><translation>Adresa je odbijena jer nije https adresa.</translation></message>
  <message><source>error_status</source><translation>Zahtev nije uspeo sa statusom %1.</translation></message>
  <message><source>error_write</source><translation>Preuzetu datoteku nije moguće zapisati.</translation></message>
</context>
</TS>
