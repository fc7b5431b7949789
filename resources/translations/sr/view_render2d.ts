<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Obriši ovo opažanje</translation></message>
  <message><source>delete_other_observations</source><translation>Obriši ostala opažanja ove tačke</translation></message>
  <message><source>delete_all_observations</source><translation>Obriši sva opažanja ove tačke</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Potvrdi položaj i obriši sva opažanja ove tačke</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Ima opažanja na drugim slikama</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Tačke profila</translation></message>
  <message><source>profile_lines</source><translation>Linije profila</translation></message>
  <message><source>anchor_points</source><translation>Tačke sidrenja</translation></message>
  <message><source>annotations</source><translation>Dodate tačke</translation></message>
  <message><source>annotation_adding</source><translation>Dodaj tačke</translation></message>
  <message><source>reset_view</source><translation>Poništi pogled</translation></message>
  <message><source>reconnect</source><translation>Ponovo poveži</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_profile_dxf</source><translation>Izvezi DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Izvezi PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Izvezi u CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Sačuvaj profil kao DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Sačuvaj profil kao PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Sačuvaj u CADdy formatu</translation></message>
  <message><source>exporting_profiles</source><translation>Izvoz profila</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Odozgo</translation></message>
  <message><source>front</source><translation>Spreda</translation></message>
  <message><source>right</source><translation>Zdesna</translation></message>
</context>
</TS>
