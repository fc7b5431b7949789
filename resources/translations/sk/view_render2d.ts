<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Vymazať toto meranie</translation></message>
  <message><source>delete_other_observations</source><translation>Vymazať ostatné merania tohto bodu</translation></message>
  <message><source>delete_all_observations</source><translation>Vymazať všetky merania tohto bodu</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Potvrdiť polohu a vymazať všetky merania tohto bodu</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Má merania na iných snímkach</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Body profilu</translation></message>
  <message><source>profile_lines</source><translation>Línie profilu</translation></message>
  <message><source>anchor_points</source><translation>Kotevné body</translation></message>
  <message><source>annotations</source><translation>Pridané body</translation></message>
  <message><source>annotation_adding</source><translation>Pridať body</translation></message>
  <message><source>reset_view</source><translation>Obnoviť pohľad</translation></message>
  <message><source>reconnect</source><translation>Znova prepojiť</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>export</source><translation>Exportovať</translation></message>
  <message><source>export_profile_dxf</source><translation>Exportovať DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Exportovať PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Exportovať do CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Uložiť profil ako DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Uložiť profil ako PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Uložiť vo formáte CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Export profilov</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Zhora</translation></message>
  <message><source>front</source><translation>Spredu</translation></message>
  <message><source>right</source><translation>Sprava</translation></message>
</context>
</TS>
