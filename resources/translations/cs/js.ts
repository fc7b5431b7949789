<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skript nelze přečíst z cesty: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nezachycená výjimka na řádku %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozornění: GPS fotografií umisťuje scénu špatně: odchylka RMS %1 m polohově a %2 m výškově. Pro měření použijte vlícovací body.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozornění: GPS fotografií umisťuje scénu špatně: odchylka RMS %1 m polohově a %2 m výškově. Rovina proložená kamerami je skloněná o %3 stupňů. Pro měření použijte vlícovací body.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozornění: telemetrie a vlícovací data se zdají být vzájemně posunutá. Zkontrolujte, zda jsou všechna data správně importována.</translation></message>
</context>
</TS>
