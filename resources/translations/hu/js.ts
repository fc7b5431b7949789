<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>A szkript nem olvasható erről az útvonalról: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nem kezelt kivétel a(z) %1. sorban: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Figyelmeztetés: a fényképek GPS-e rosszul helyezi el a jelenetet: RMS eltérése %1 m vízszintesen és %2 m magasságban. A felméréshez használjon illesztőpontokat.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Figyelmeztetés: a fényképek GPS-e rosszul helyezi el a jelenetet: RMS eltérése %1 m vízszintesen és %2 m magasságban. A kamerákon átmenő sík %3 fokkal dől. A felméréshez használjon illesztőpontokat.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Figyelmeztetés: úgy tűnik, a telemetria és az illesztőpontok nincsenek összhangban. Ellenőrizze, hogy minden adat helyesen lett-e importálva.</translation></message>
</context>
</TS>
