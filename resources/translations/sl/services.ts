<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Odgovora storitve za posodobitve ni mogoče prebrati.</translation></message>
  <message><source>error_checksum</source><translation>Prenesena datoteka se ne ujema s svojo kontrolno vsoto in je bila izbrisana.</translation></message>
  <message><source>error_no_answer</source><translation>Strežnik ni odgovoril pravočasno.</translation></message>
  <message><source>error_no_service</source><translation>Storitev za posodobitve ni nastavljena.</translation></message>
  <message><source>error_not_https</source><translation>Naslov je bil zavrnjen, ker ni naslov https.</translation></message>
  <message><source>error_status</source><translation>Zahteva ni uspela s stanjem %1.</translation></message>
  <message><source>error_write</source><translation>Prenesene datoteke ni bilo mogoče zapisati.</translation></message>
</context>
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Prijava v storitev v oblaku</translation></message>
  <message><source>step_user</source><translation>Branje uporabnika storitve v oblaku</translation></message>
  <message><source>step_upload</source><translation>Ustvarjanje nalaganja</translation></message>
  <message><source>step_files</source><translation>Dodajanje datoteke v nalaganje</translation></message>
  <message><source>step_send</source><translation>Pošiljanje datoteke</translation></message>
  <message><source>step_failed</source><translation>%1 – neuspeh: %2</translation></message>
  <message><source>not_authorised</source><translation>storitev je zavrnila dostop</translation></message>
  <message><source>http_status</source><translation>storitev je odgovorila s stanjem %1</translation></message>
  <message><source>no_json</source><translation>odgovora storitve ni mogoče prebrati</translation></message>
  <message><source>answer_lacks</source><translation>v odgovoru storitve manjka „%1“</translation></message>
  <message><source>address_not_allowed</source><translation>storitev je navedla naslov, ki ni dovoljen</translation></message>
  <message><source>impossible_offset</source><translation>storitev je sporočila nemogoč odmik</translation></message>
  <message><source>acknowledged</source><translation>%1; storitev je potrdila %2 od %3 bajtov</translation></message>
  <message><source>stopped</source><translation>ustavljeno</translation></message>
  <message><source>no_address</source><translation>Naslov storitve v oblaku ni nastavljen.</translation></message>
  <message><source>https_required</source><translation>Do storitve v oblaku je treba dostopati prek https.</translation></message>
</context>
</TS>
