<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Het gebied van de gegevens kon niet worden bepaald, omdat ze geen geldige coördinaten in het invoercoördinatenstelsel hebben.</translation></message>
  <message><source>invalid_operation</source><translation>Er is geen geldige coördinatentransformatie geselecteerd.</translation></message>
  <message><source>invalid_target_crs</source><translation>Het coördinatenstelsel van het project is niet geldig.</translation></message>
  <message><source>missing_grid_file</source><translation>Een grid- of geoïdebestand dat de coördinatentransformatie nodig heeft, ontbreekt.</translation></message>
  <message><source>missing_source_crs</source><translation>Er is geen invoercoördinatenstelsel geselecteerd.</translation></message>
  <message><source>missing_target_crs</source><translation>Er is geen coördinatenstelsel van het project geselecteerd.</translation></message>
  <message><source>no_operations_found</source><translation>Er is geen transformatie tussen de twee coördinatenstelsels gevonden voor het gebied van de gegevens.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Geen UTM-zone van de geselecteerde groep dekt de gegevens.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 foto's hebben geen positie in hun metadata en houden hun telemetrie: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 foto's hebben geen positie in hun metadata en geen telemetrie: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Het bestand telt %1 punten, en er zijn %2 gelezen</translation></message>
</context>
</TS>
