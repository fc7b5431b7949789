<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Usuń tę obserwację</translation></message>
  <message><source>delete_other_observations</source><translation>Usuń pozostałe obserwacje tego punktu</translation></message>
  <message><source>delete_all_observations</source><translation>Usuń wszystkie obserwacje tego punktu</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Potwierdź położenie i usuń wszystkie obserwacje tego punktu</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Ma obserwacje na innych zdjęciach</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Punkty profilu</translation></message>
  <message><source>profile_lines</source><translation>Linie profilu</translation></message>
  <message><source>anchor_points</source><translation>Punkty zakotwiczenia</translation></message>
  <message><source>annotations</source><translation>Dodane punkty</translation></message>
  <message><source>annotation_adding</source><translation>Dodaj punkty</translation></message>
  <message><source>reset_view</source><translation>Resetuj widok</translation></message>
  <message><source>reconnect</source><translation>Połącz ponownie</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>export_profile_dxf</source><translation>Eksportuj DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Eksportuj PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Eksportuj do CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Zapisz profil jako DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Zapisz profil jako PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Zapisz w formacie CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Eksportowanie profili</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Góra</translation></message>
  <message><source>front</source><translation>Przód</translation></message>
  <message><source>right</source><translation>Prawo</translation></message>
</context>
</TS>
