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
</TS>
