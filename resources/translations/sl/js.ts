<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skripte ni mogoče prebrati s poti: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Neujeta izjema v vrstici %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Opozorilo: GPS fotografij slabo umesti sceno: odstopa za RMS %1 m po legi in %2 m po višini. Za izmero uporabite oslonilne točke.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Opozorilo: GPS fotografij slabo umesti sceno: odstopa za RMS %1 m po legi in %2 m po višini. Ravnina skozi kamere je nagnjena za %3 stopinj. Za izmero uporabite oslonilne točke.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Opozorilo: telemetrija in podatki oslonilnih točk se zdijo neporavnani. Preverite, ali so vsi podatki pravilno uvoženi.</translation></message>
</context>
</TS>
