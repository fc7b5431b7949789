<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Die Antwort des Update-Dienstes kann nicht gelesen werden.</translation></message>
  <message><source>error_checksum</source><translation>Die heruntergeladene Datei passt nicht zu ihrer Prüfsumme und wurde gelöscht.</translation></message>
  <message><source>error_no_answer</source><translation>Der Server hat nicht rechtzeitig geantwortet.</translation></message>
  <message><source>error_no_service</source><translation>Kein Update-Dienst eingestellt.</translation></message>
  <message><source>error_not_https</source><translation>Die Adresse wurde abgelehnt, da sie keine https-Adresse ist.</translation></message>
  <message><source>error_status</source><translation>Die Anfrage ist mit Status %1 fehlgeschlagen.</translation></message>
  <message><source>error_write</source><translation>Die heruntergeladene Datei konnte nicht geschrieben werden.</translation></message>
</context>
</TS>
