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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Prihlásenie do cloudovej služby</translation></message>
  <message><source>step_user</source><translation>Načítanie používateľa cloudovej služby</translation></message>
  <message><source>step_upload</source><translation>Vytvorenie nahrávania</translation></message>
  <message><source>step_files</source><translation>Pridanie súboru k nahrávaniu</translation></message>
  <message><source>step_send</source><translation>Odoslanie súboru</translation></message>
  <message><source>step_failed</source><translation>%1 zlyhalo: %2</translation></message>
  <message><source>not_authorised</source><translation>služba odmietla prístup</translation></message>
  <message><source>http_status</source><translation>služba odpovedala stavom %1</translation></message>
  <message><source>no_json</source><translation>odpoveď služby nemožno prečítať</translation></message>
  <message><source>answer_lacks</source><translation>v odpovedi služby chýba „%1“</translation></message>
  <message><source>address_not_allowed</source><translation>služba uviedla adresu, ktorá nie je povolená</translation></message>
  <message><source>impossible_offset</source><translation>služba ohlásila nemožný posun</translation></message>
  <message><source>acknowledged</source><translation>%1; služba potvrdila %2 z %3 bajtov</translation></message>
  <message><source>stopped</source><translation>zastavené</translation></message>
  <message><source>no_address</source><translation>Nie je nastavená adresa cloudovej služby.</translation></message>
  <message><source>https_required</source><translation>Cloudová služba musí byť dostupná cez https.</translation></message>
</context>
</TS>
