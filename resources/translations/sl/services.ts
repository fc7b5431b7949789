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
</TS>
