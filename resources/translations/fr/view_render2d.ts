<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Supprimer cette observation</translation></message>
  <message><source>delete_other_observations</source><translation>Supprimer les autres observations de ce point</translation></message>
  <message><source>delete_all_observations</source><translation>Supprimer toutes les observations de ce point</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Confirmer la position et supprimer toutes les observations de ce point</translation></message>
  <message><source>has_observations_elsewhere</source><translation>A des observations sur d'autres images</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Points du profil</translation></message>
  <message><source>profile_lines</source><translation>Lignes du profil</translation></message>
  <message><source>anchor_points</source><translation>Points d'ancrage</translation></message>
  <message><source>annotations</source><translation>Points ajoutés</translation></message>
  <message><source>annotation_adding</source><translation>Ajouter des points</translation></message>
  <message><source>reset_view</source><translation>Réinitialiser la vue</translation></message>
  <message><source>reconnect</source><translation>Reconnecter</translation></message>
  <message><source>delete</source><translation>Supprimer</translation></message>
  <message><source>export</source><translation>Exporter</translation></message>
  <message><source>export_profile_dxf</source><translation>Exporter en DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Exporter en PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Exporter vers CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Enregistrer le profil en DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Enregistrer le profil en PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Enregistrer au format CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Export des profils</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Dessus</translation></message>
  <message><source>front</source><translation>Face</translation></message>
  <message><source>right</source><translation>Droite</translation></message>
</context>
</TS>
