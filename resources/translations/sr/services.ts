<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Odgovor servisa za ažuriranje nije moguće pročitati.</translation></message>
  <message><source>error_checksum</source><translation>Preuzeta datoteka se ne poklapa sa kontrolnim zbirom i obrisana je.</translation></message>
  <message><source>error_no_answer</source><translation>Server nije odgovorio na vreme.</translation></message>
  <message><source>error_no_service</source><translation>Servis za ažuriranje nije podešen.</translation></message>
  <message><source>error_not_https</source><translation>Adresa je odbijena jer nije https adresa.</translation></message>
  <message><source>error_status</source><translation>Zahtev nije uspeo sa statusom %1.</translation></message>
  <message><source>error_write</source><translation>Preuzetu datoteku nije moguće zapisati.</translation></message>
</context>
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Prijava na servis u oblaku</translation></message>
  <message><source>step_user</source><translation>Čitanje korisnika servisa u oblaku</translation></message>
  <message><source>step_upload</source><translation>Stvaranje otpremanja</translation></message>
  <message><source>step_files</source><translation>Dodavanje datoteke u otpremanje</translation></message>
  <message><source>step_send</source><translation>Slanje datoteke</translation></message>
  <message><source>step_failed</source><translation>%1 – neuspeh: %2</translation></message>
  <message><source>not_authorised</source><translation>servis je odbio pristup</translation></message>
  <message><source>http_status</source><translation>servis je odgovorio statusom %1</translation></message>
  <message><source>no_json</source><translation>odgovor servisa nije moguće pročitati</translation></message>
  <message><source>answer_lacks</source><translation>u odgovoru servisa nedostaje „%1“</translation></message>
  <message><source>address_not_allowed</source><translation>servis je naveo adresu koja nije dozvoljena</translation></message>
  <message><source>impossible_offset</source><translation>servis je prijavio nemoguć pomak</translation></message>
  <message><source>acknowledged</source><translation>%1; servis je potvrdio %2 od %3 bajtova</translation></message>
  <message><source>stopped</source><translation>zaustavljeno</translation></message>
  <message><source>no_address</source><translation>Adresa servisa u oblaku nije podešena.</translation></message>
  <message><source>https_required</source><translation>Servisu u oblaku mora se pristupati preko https.</translation></message>
</context>
</TS>
