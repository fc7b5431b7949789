<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skript nemožno prečítať z cesty: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nezachytená výnimka na riadku %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozornenie: GPS fotografií umiestňuje scénu zle: odchýlka RMS %1 m polohovo a %2 m výškovo. Na meranie použite vlícovacie body.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozornenie: GPS fotografií umiestňuje scénu zle: odchýlka RMS %1 m polohovo a %2 m výškovo. Rovina preložená kamerami je sklonená o %3 stupňov. Na meranie použite vlícovacie body.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozornenie: telemetria a údaje vlícovacích bodov sa zdajú byť navzájom posunuté. Skontrolujte, či sú všetky údaje správne importované.</translation></message>
</context>
</TS>
