<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>A frissítési szolgáltatás válasza nem olvasható.</translation></message>
  <message><source>error_checksum</source><translation>A letöltött fájl nem egyezik az ellenőrzőösszegével, ezért törölve lett.</translation></message>
  <message><source>error_no_answer</source><translation>A kiszolgáló nem válaszolt időben.</translation></message>
  <message><source>error_no_service</source><translation>Nincs beállított frissítési szolgáltatás.</translation></message>
  <message><source>error_not_https</source><translation>A cím el lett utasítva, mert nem https-cím.</translation></message>
  <message><source>error_status</source><translation>A kérés %1 állapottal sikertelen volt.</translation></message>
  <message><source>error_write</source><translation>A letöltött fájl nem írható.</translation></message>
</context>
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>A bejelentkezés a felhőszolgáltatásba</translation></message>
  <message><source>step_user</source><translation>A felhőszolgáltatás felhasználójának lekérése</translation></message>
  <message><source>step_upload</source><translation>A feltöltés létrehozása</translation></message>
  <message><source>step_files</source><translation>A fájl hozzáadása a feltöltéshez</translation></message>
  <message><source>step_send</source><translation>A fájl küldése</translation></message>
  <message><source>step_failed</source><translation>%1 nem sikerült: %2</translation></message>
  <message><source>not_authorised</source><translation>a szolgáltatás megtagadta a hozzáférést</translation></message>
  <message><source>http_status</source><translation>a szolgáltatás %1 állapottal válaszolt</translation></message>
  <message><source>no_json</source><translation>a szolgáltatás válasza nem olvasható</translation></message>
  <message><source>answer_lacks</source><translation>a szolgáltatás válaszából hiányzik: „%1”</translation></message>
  <message><source>address_not_allowed</source><translation>a szolgáltatás nem engedélyezett címet adott meg</translation></message>
  <message><source>impossible_offset</source><translation>a szolgáltatás lehetetlen eltolást jelentett</translation></message>
  <message><source>acknowledged</source><translation>%1; a szolgáltatás %3 bájtból %2 bájtot igazolt vissza</translation></message>
  <message><source>stopped</source><translation>leállítva</translation></message>
  <message><source>no_address</source><translation>Nincs beállítva a felhőszolgáltatás címe.</translation></message>
  <message><source>https_required</source><translation>A felhőszolgáltatást https-en kell elérni.</translation></message>
</context>
</TS>
