<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Διαγραφή αυτής της παρατήρησης</translation></message>
  <message><source>delete_other_observations</source><translation>Διαγραφή των άλλων παρατηρήσεων αυτού του σημείου</translation></message>
  <message><source>delete_all_observations</source><translation>Διαγραφή όλων των παρατηρήσεων αυτού του σημείου</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Επιβεβαίωση θέσης και διαγραφή όλων των παρατηρήσεων αυτού του σημείου</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Έχει παρατηρήσεις σε άλλες εικόνες</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Σημεία προφίλ</translation></message>
  <message><source>profile_lines</source><translation>Γραμμές προφίλ</translation></message>
  <message><source>anchor_points</source><translation>Σημεία αγκύρωσης</translation></message>
  <message><source>annotations</source><translation>Προστιθέμενα σημεία</translation></message>
  <message><source>annotation_adding</source><translation>Προσθήκη σημείων</translation></message>
  <message><source>reset_view</source><translation>Επαναφορά προβολής</translation></message>
  <message><source>reconnect</source><translation>Επανασύνδεση</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>export_profile_dxf</source><translation>Εξαγωγή DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Εξαγωγή PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Εξαγωγή σε CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Αποθήκευση προφίλ ως DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Αποθήκευση προφίλ ως PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Αποθήκευση σε μορφή CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Εξαγωγή προφίλ</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Κάτοψη</translation></message>
  <message><source>front</source><translation>Πρόσοψη</translation></message>
  <message><source>right</source><translation>Δεξιά όψη</translation></message>
</context>
</TS>
