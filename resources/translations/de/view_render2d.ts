<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Diese Beobachtung löschen</translation></message>
  <message><source>delete_other_observations</source><translation>Andere Beobachtungen dieses Punkts löschen</translation></message>
  <message><source>delete_all_observations</source><translation>Alle Beobachtungen dieses Punkts löschen</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Position bestätigen und alle Beobachtungen dieses Punkts löschen</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Hat Beobachtungen in anderen Bildern</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Profilpunkte</translation></message>
  <message><source>profile_lines</source><translation>Profillinien</translation></message>
  <message><source>anchor_points</source><translation>Ankerpunkte</translation></message>
  <message><source>annotations</source><translation>Hinzugefügte Punkte</translation></message>
  <message><source>annotation_adding</source><translation>Punkte hinzufügen</translation></message>
  <message><source>reset_view</source><translation>Ansicht zurücksetzen</translation></message>
  <message><source>reconnect</source><translation>Neu verbinden</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>export_profile_dxf</source><translation>DXF exportieren</translation></message>
  <message><source>export_profile_pdf</source><translation>PDF exportieren</translation></message>
  <message><source>export_profile_caddy</source><translation>Nach CADdy exportieren</translation></message>
  <message><source>save_profile_dxf</source><translation>Profil als DXF speichern</translation></message>
  <message><source>save_profile_pdf</source><translation>Profil als PDF speichern</translation></message>
  <message><source>save_profile_caddy</source><translation>Im CADdy-Format speichern</translation></message>
  <message><source>exporting_profiles</source><translation>Profile werden exportiert</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Oben</translation></message>
  <message><source>front</source><translation>Vorne</translation></message>
  <message><source>right</source><translation>Rechts</translation></message>
</context>
</TS>
