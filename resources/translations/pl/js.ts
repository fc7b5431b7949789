<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nie można odczytać skryptu ze ścieżki: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nieprzechwycony wyjątek w wierszu %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Ostrzeżenie: GPS zdjęć źle umieszcza scenę: odchyłka RMS wynosi %1 m sytuacyjnie i %2 m wysokościowo. Do pomiaru użyj fotopunktów.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Ostrzeżenie: GPS zdjęć źle umieszcza scenę: odchyłka RMS wynosi %1 m sytuacyjnie i %2 m wysokościowo. Płaszczyzna przez kamery jest nachylona o %3 stopni. Do pomiaru użyj fotopunktów.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Ostrzeżenie: dane telemetrii i fotopunktów wydają się niezgodne. Sprawdź, czy wszystkie dane zostały poprawnie zaimportowane.</translation></message>
</context>
</TS>
