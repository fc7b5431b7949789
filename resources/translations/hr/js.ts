<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nije moguće pročitati skriptu s putanje: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Neuhvaćena iznimka u retku %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozorenje: GPS fotografija loše smješta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Za izmjeru upotrijebite orijentacijske točke.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozorenje: GPS fotografija loše smješta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Ravnina kroz kamere nagnuta je za %3 stupnjeva. Za izmjeru upotrijebite orijentacijske točke.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozorenje: čini se da telemetrija i orijentacijske točke nisu usklađene. Provjerite jesu li svi podaci ispravno uvezeni.</translation></message>
</context>
</TS>
