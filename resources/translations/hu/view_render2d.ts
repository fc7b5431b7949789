<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Ennek a mérésnek a törlése</translation></message>
  <message><source>delete_other_observations</source><translation>A pont többi mérésének törlése</translation></message>
  <message><source>delete_all_observations</source><translation>A pont összes mérésének törlése</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Pozíció megerősítése és a pont összes mérésének törlése</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Más képeken is van mérése</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Szelvénypontok</translation></message>
  <message><source>profile_lines</source><translation>Szelvényvonalak</translation></message>
  <message><source>anchor_points</source><translation>Horgonypontok</translation></message>
  <message><source>annotations</source><translation>Hozzáadott pontok</translation></message>
  <message><source>annotation_adding</source><translation>Pontok hozzáadása</translation></message>
  <message><source>reset_view</source><translation>Nézet visszaállítása</translation></message>
  <message><source>reconnect</source><translation>Újrakapcsolás</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>export_profile_dxf</source><translation>DXF exportálása</translation></message>
  <message><source>export_profile_pdf</source><translation>PDF exportálása</translation></message>
  <message><source>export_profile_caddy</source><translation>Exportálás CADdy-be</translation></message>
  <message><source>save_profile_dxf</source><translation>Szelvény mentése DXF-ként</translation></message>
  <message><source>save_profile_pdf</source><translation>Szelvény mentése PDF-ként</translation></message>
  <message><source>save_profile_caddy</source><translation>Mentés CADdy formátumban</translation></message>
  <message><source>exporting_profiles</source><translation>Szelvények exportálása</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Felül</translation></message>
  <message><source>front</source><translation>Elöl</translation></message>
  <message><source>right</source><translation>Jobbra</translation></message>
</context>
</TS>
