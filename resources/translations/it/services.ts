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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>L&apos;accesso al servizio cloud</translation></message>
  <message><source>step_user</source><translation>La lettura dell&apos;utente del servizio cloud</translation></message>
  <message><source>step_upload</source><translation>La creazione del caricamento</translation></message>
  <message><source>step_files</source><translation>L&apos;aggiunta del file al caricamento</translation></message>
  <message><source>step_send</source><translation>L&apos;invio del file</translation></message>
  <message><source>step_failed</source><translation>%1 ha avuto esito negativo: %2</translation></message>
  <message><source>not_authorised</source><translation>il servizio ha negato l&apos;accesso</translation></message>
  <message><source>http_status</source><translation>il servizio ha risposto con lo stato %1</translation></message>
  <message><source>no_json</source><translation>la risposta del servizio non può essere letta</translation></message>
  <message><source>answer_lacks</source><translation>nella risposta del servizio manca «%1»</translation></message>
  <message><source>address_not_allowed</source><translation>il servizio ha indicato un indirizzo non consentito</translation></message>
  <message><source>impossible_offset</source><translation>il servizio ha segnalato uno scostamento impossibile</translation></message>
  <message><source>acknowledged</source><translation>%1; il servizio ha confermato %2 di %3 byte</translation></message>
  <message><source>stopped</source><translation>interrotto</translation></message>
  <message><source>no_address</source><translation>Nessun indirizzo del servizio cloud è impostato.</translation></message>
  <message><source>https_required</source><translation>Il servizio cloud deve essere raggiunto tramite https.</translation></message>
</context>
</TS>
