<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nije moguće pročitati skriptu sa putanje: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Neuhvaćen izuzetak u redu %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozorenje: GPS fotografija loše smešta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Za premer koristite orijentacione tačke.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozorenje: GPS fotografija loše smešta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Ravan kroz kamere nagnuta je za %3 stepeni. Za premer koristite orijentacione tačke.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozorenje: izgleda da telemetrija i podaci orijentacionih tačaka nisu usklađeni. Proverite da li su svi podaci ispravno uvezeni.</translation></message>
</context>
</TS>
