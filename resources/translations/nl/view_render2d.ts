<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Deze waarneming verwijderen</translation></message>
  <message><source>delete_other_observations</source><translation>Overige waarnemingen van dit punt verwijderen</translation></message>
  <message><source>delete_all_observations</source><translation>Alle waarnemingen van dit punt verwijderen</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Positie bevestigen en alle waarnemingen van dit punt verwijderen</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Heeft waarnemingen in andere beelden</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Profielpunten</translation></message>
  <message><source>profile_lines</source><translation>Profiellijnen</translation></message>
  <message><source>anchor_points</source><translation>Ankerpunten</translation></message>
  <message><source>annotations</source><translation>Toegevoegde punten</translation></message>
  <message><source>annotation_adding</source><translation>Punten toevoegen</translation></message>
  <message><source>reset_view</source><translation>Aanzicht herstellen</translation></message>
  <message><source>reconnect</source><translation>Opnieuw verbinden</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>export_profile_dxf</source><translation>DXF exporteren</translation></message>
  <message><source>export_profile_pdf</source><translation>PDF exporteren</translation></message>
  <message><source>export_profile_caddy</source><translation>Exporteren naar CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Profiel opslaan als DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Profiel opslaan als PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Opslaan in CADdy-formaat</translation></message>
  <message><source>exporting_profiles</source><translation>Profielen worden geëxporteerd</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Boven</translation></message>
  <message><source>front</source><translation>Voor</translation></message>
  <message><source>right</source><translation>Rechts</translation></message>
</context>
</TS>
