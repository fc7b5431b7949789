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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Přihlášení ke cloudové službě</translation></message>
  <message><source>step_user</source><translation>Načtení uživatele cloudové služby</translation></message>
  <message><source>step_upload</source><translation>Vytvoření nahrávání</translation></message>
  <message><source>step_files</source><translation>Přidání souboru k nahrávání</translation></message>
  <message><source>step_send</source><translation>Odeslání souboru</translation></message>
  <message><source>step_failed</source><translation>%1 se nezdařilo: %2</translation></message>
  <message><source>not_authorised</source><translation>služba odepřela přístup</translation></message>
  <message><source>http_status</source><translation>služba odpověděla stavem %1</translation></message>
  <message><source>no_json</source><translation>odpověď služby nelze přečíst</translation></message>
  <message><source>answer_lacks</source><translation>v odpovědi služby chybí „%1“</translation></message>
  <message><source>address_not_allowed</source><translation>služba uvedla adresu, která není povolena</translation></message>
  <message><source>impossible_offset</source><translation>služba ohlásila nemožný posun</translation></message>
  <message><source>acknowledged</source><translation>%1; služba potvrdila %2 z %3 bajtů</translation></message>
  <message><source>stopped</source><translation>zastaveno</translation></message>
  <message><source>no_address</source><translation>Není nastavena adresa cloudové služby.</translation></message>
  <message><source>https_required</source><translation>Cloudová služba musí být dostupná přes https.</translation></message>
</context>
</TS>
