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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Die Anmeldung beim Cloud-Dienst</translation></message>
  <message><source>step_user</source><translation>Das Lesen des Benutzers beim Cloud-Dienst</translation></message>
  <message><source>step_upload</source><translation>Das Anlegen des Uploads</translation></message>
  <message><source>step_files</source><translation>Das Hinzufügen der Datei zum Upload</translation></message>
  <message><source>step_send</source><translation>Das Senden der Datei</translation></message>
  <message><source>step_failed</source><translation>%1 ist fehlgeschlagen: %2</translation></message>
  <message><source>not_authorised</source><translation>der Dienst hat den Zugriff verweigert</translation></message>
  <message><source>http_status</source><translation>der Dienst antwortete mit Status %1</translation></message>
  <message><source>no_json</source><translation>die Antwort des Dienstes kann nicht gelesen werden</translation></message>
  <message><source>answer_lacks</source><translation>in der Antwort des Dienstes fehlt „%1“</translation></message>
  <message><source>address_not_allowed</source><translation>der Dienst nannte eine Adresse, die nicht erlaubt ist</translation></message>
  <message><source>impossible_offset</source><translation>der Dienst meldete einen unmöglichen Versatz</translation></message>
  <message><source>acknowledged</source><translation>%1; der Dienst bestätigte %2 von %3 Bytes</translation></message>
  <message><source>stopped</source><translation>angehalten</translation></message>
  <message><source>no_address</source><translation>Es ist keine Adresse des Cloud-Dienstes eingestellt.</translation></message>
  <message><source>https_required</source><translation>Der Cloud-Dienst muss über https erreicht werden.</translation></message>
</context>
</TS>
