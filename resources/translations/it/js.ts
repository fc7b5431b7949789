<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Impossibile leggere lo script dal percorso: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Eccezione non gestita alla riga %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Avviso: il GPS delle fotografie colloca male la scena: si discosta di RMS %1 m in planimetria e %2 m in altimetria. Per il rilievo usare punti di controllo a terra.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Avviso: il GPS delle fotografie colloca male la scena: si discosta di RMS %1 m in planimetria e %2 m in altimetria. Il piano delle fotocamere è inclinato di %3 gradi. Per il rilievo usare punti di controllo a terra.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Avviso: i dati di telemetria e di controllo a terra sembrano non allineati. Verificare che tutti i dati siano importati correttamente.</translation></message>
</context>
</TS>
