<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Elimina questa osservazione</translation></message>
  <message><source>delete_other_observations</source><translation>Elimina le altre osservazioni di questo punto</translation></message>
  <message><source>delete_all_observations</source><translation>Elimina tutte le osservazioni di questo punto</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Conferma la posizione ed elimina tutte le osservazioni di questo punto</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Ha osservazioni su altre immagini</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Punti del profilo</translation></message>
  <message><source>profile_lines</source><translation>Linee del profilo</translation></message>
  <message><source>anchor_points</source><translation>Punti di ancoraggio</translation></message>
  <message><source>annotations</source><translation>Punti aggiunti</translation></message>
  <message><source>annotation_adding</source><translation>Aggiungi punti</translation></message>
  <message><source>reset_view</source><translation>Reimposta vista</translation></message>
  <message><source>reconnect</source><translation>Ricollega</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>export_profile_dxf</source><translation>Esporta DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Esporta PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Esporta in CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Salva profilo come DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Salva profilo come PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Salva in formato CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Esportazione dei profili</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Alto</translation></message>
  <message><source>front</source><translation>Fronte</translation></message>
  <message><source>right</source><translation>Destra</translation></message>
</context>
</TS>
