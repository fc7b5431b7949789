<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skript kann nicht gelesen werden aus: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nicht abgefangene Ausnahme in Zeile %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Warnung: das GPS der Fotos platziert die Szene schlecht: es weicht um RMS %1 m in der Lage und %2 m in der Höhe ab. Vermessen Sie mit Passpunkten.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Warnung: das GPS der Fotos platziert die Szene schlecht: es weicht um RMS %1 m in der Lage und %2 m in der Höhe ab. Die Ebene durch die Kameras ist um %3 Grad geneigt. Vermessen Sie mit Passpunkten.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Warnung: Telemetrie und Passpunktdaten scheinen nicht zueinander zu passen. Bitte prüfen Sie, ob alle Daten richtig importiert sind.</translation></message>
</context>
</TS>
