<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Kan het script niet lezen van pad: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Niet-afgevangen uitzondering op regel %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Waarschuwing: de GPS van de foto's plaatst de scène slecht: die wijkt RMS %1 m af in ligging en %2 m in hoogte. Meet in met paspunten.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Waarschuwing: de GPS van de foto's plaatst de scène slecht: die wijkt RMS %1 m af in ligging en %2 m in hoogte. Het vlak door de camera's helt %3 graden. Meet in met paspunten.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Waarschuwing: telemetrie en paspuntgegevens lijken niet op elkaar aan te sluiten. Controleer of alle gegevens correct zijn geïmporteerd.</translation></message>
</context>
</TS>
