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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Prijava u uslugu u oblaku</translation></message>
  <message><source>step_user</source><translation>Čitanje korisnika usluge u oblaku</translation></message>
  <message><source>step_upload</source><translation>Stvaranje prijenosa</translation></message>
  <message><source>step_files</source><translation>Dodavanje datoteke u prijenos</translation></message>
  <message><source>step_send</source><translation>Slanje datoteke</translation></message>
  <message><source>step_failed</source><translation>%1 – neuspjeh: %2</translation></message>
  <message><source>not_authorised</source><translation>usluga je odbila pristup</translation></message>
  <message><source>http_status</source><translation>usluga je odgovorila statusom %1</translation></message>
  <message><source>no_json</source><translation>odgovor usluge nije moguće pročitati</translation></message>
  <message><source>answer_lacks</source><translation>u odgovoru usluge nedostaje „%1”</translation></message>
  <message><source>address_not_allowed</source><translation>usluga je navela adresu koja nije dopuštena</translation></message>
  <message><source>impossible_offset</source><translation>usluga je prijavila nemoguć pomak</translation></message>
  <message><source>acknowledged</source><translation>%1; usluga je potvrdila %2 od %3 bajtova</translation></message>
  <message><source>stopped</source><translation>zaustavljeno</translation></message>
  <message><source>no_address</source><translation>Adresa usluge u oblaku nije postavljena.</translation></message>
  <message><source>https_required</source><translation>Usluzi u oblaku mora se pristupati putem https.</translation></message>
</context>
</TS>
