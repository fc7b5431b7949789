<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Izbriši to opazovanje</translation></message>
  <message><source>delete_other_observations</source><translation>Izbriši druga opazovanja te točke</translation></message>
  <message><source>delete_all_observations</source><translation>Izbriši vsa opazovanja te točke</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Potrdi položaj in izbriši vsa opazovanja te točke</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Ima opazovanja na drugih slikah</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Točke profila</translation></message>
  <message><source>profile_lines</source><translation>Linije profila</translation></message>
  <message><source>anchor_points</source><translation>Sidrne točke</translation></message>
  <message><source>annotations</source><translation>Dodane točke</translation></message>
  <message><source>annotation_adding</source><translation>Dodaj točke</translation></message>
  <message><source>reset_view</source><translation>Ponastavi pogled</translation></message>
  <message><source>reconnect</source><translation>Ponovno poveži</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>export_profile_dxf</source><translation>Izvozi DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Izvozi PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Izvozi v CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Shrani profil kot DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Shrani profil kot PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Shrani v formatu CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Izvažanje profilov</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Zgoraj</translation></message>
  <message><source>front</source><translation>Spredaj</translation></message>
  <message><source>right</source><translation>Desno</translation></message>
</context>
</TS>
