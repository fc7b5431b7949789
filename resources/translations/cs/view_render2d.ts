<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Smazat toto měření</translation></message>
  <message><source>delete_other_observations</source><translation>Smazat ostatní měření tohoto bodu</translation></message>
  <message><source>delete_all_observations</source><translation>Smazat všechna měření tohoto bodu</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Potvrdit polohu a smazat všechna měření tohoto bodu</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Má měření na jiných snímcích</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Body profilu</translation></message>
  <message><source>profile_lines</source><translation>Linie profilu</translation></message>
  <message><source>anchor_points</source><translation>Kotevní body</translation></message>
  <message><source>annotations</source><translation>Přidané body</translation></message>
  <message><source>annotation_adding</source><translation>Přidat body</translation></message>
  <message><source>reset_view</source><translation>Obnovit pohled</translation></message>
  <message><source>reconnect</source><translation>Znovu propojit</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>export</source><translation>Exportovat</translation></message>
  <message><source>export_profile_dxf</source><translation>Exportovat DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Exportovat PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Exportovat do CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Uložit profil jako DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Uložit profil jako PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Uložit ve formátu CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Export profilů</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Shora</translation></message>
  <message><source>front</source><translation>Zepředu</translation></message>
  <message><source>right</source><translation>Zprava</translation></message>
</context>
</TS>
