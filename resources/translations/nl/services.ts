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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Het aanmelden bij de clouddienst</translation></message>
  <message><source>step_user</source><translation>Het lezen van de gebruiker van de clouddienst</translation></message>
  <message><source>step_upload</source><translation>Het aanmaken van de upload</translation></message>
  <message><source>step_files</source><translation>Het toevoegen van het bestand aan de upload</translation></message>
  <message><source>step_send</source><translation>Het verzenden van het bestand</translation></message>
  <message><source>step_failed</source><translation>%1 is mislukt: %2</translation></message>
  <message><source>not_authorised</source><translation>de dienst heeft de toegang geweigerd</translation></message>
  <message><source>http_status</source><translation>de dienst antwoordde met status %1</translation></message>
  <message><source>no_json</source><translation>het antwoord van de dienst kan niet worden gelezen</translation></message>
  <message><source>answer_lacks</source><translation>in het antwoord van de dienst ontbreekt ‘%1’</translation></message>
  <message><source>address_not_allowed</source><translation>de dienst noemde een adres dat niet is toegestaan</translation></message>
  <message><source>impossible_offset</source><translation>de dienst meldde een onmogelijke positie</translation></message>
  <message><source>acknowledged</source><translation>%1; de dienst bevestigde %2 van %3 bytes</translation></message>
  <message><source>stopped</source><translation>gestopt</translation></message>
  <message><source>no_address</source><translation>Er is geen adres van de clouddienst ingesteld.</translation></message>
  <message><source>https_required</source><translation>De clouddienst moet via https worden bereikt.</translation></message>
</context>
</TS>
