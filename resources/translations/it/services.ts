<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Impossibile leggere la risposta del servizio di aggiornamento.</translation></message>
  <message><source>error_checksum</source><translation>Il file scaricato non corrisponde al suo checksum ed è stato eliminato.</translation></message>
  <message><source>error_no_answer</source><translation>Il server non ha risposto in tempo.</translation></message>
  <message><source>error_no_service</source><translation>Nessun servizio di aggiornamento impostato.</translation></message>
  <message><source>error_not_https</source><translation>L'indirizzo è stato rifiutato perché non è un indirizzo https.</translation></message>
  <message><source>error_status</source><translation>La richiesta non è riuscita con lo stato %1.</translation></message>
  <message><source>error_write</source><translation>Impossibile scrivere il file scaricato.</translation></message>
</context>
</TS>
