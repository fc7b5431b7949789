<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Achsen</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Ausgeglichene Brennweite</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominelle Brennweite</translation></message>
  <message><source>camera_images</source><translation>Bilder</translation></message>
  <message><source>camera_positions</source><translation>Kamerapositionen</translation></message>
  <message><source>camera_size</source><translation>Bildgröße</translation></message>
  <message><source>cameras</source><translation>Kameras</translation></message>
  <message><source>cell_size</source><translation>Zellengröße</translation></message>
  <message><source>crs</source><translation>Koordinatensystem</translation></message>
  <message><source>crs_local</source><translation>Lokale Koordinaten</translation></message>
  <message><source>date</source><translation>Datum</translation></message>
  <message><source>density</source><translation>Punktdichte</translation></message>
  <message><source>dsm</source><translation>Digitales Oberflächenmodell</translation></message>
  <message><source>extent</source><translation>Ausdehnung</translation></message>
  <message><source>gcp_error_3d</source><translation>3D-Fehler</translation></message>
  <message><source>gcp_error_axis1</source><translation>Fehler %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Fehler %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Fehler %1</translation></message>
  <message><source>gcp_kind</source><translation>Art</translation></message>
  <message><source>gcp_name</source><translation>Punkt</translation></message>
  <message><source>grid_size</source><translation>Rastergröße</translation></message>
  <message><source>ground_control_point</source><translation>Passpunkt</translation></message>
  <message><source>ground_control_points</source><translation>Passpunkte</translation></message>
  <message><source>heatmap_caption</source><translation>Mächtigkeit von Auftrag und Abtrag</translation></message>
  <message><source>height_range</source><translation>Höhen</translation></message>
  <message><source>image</source><translation>Bild</translation></message>
  <message><source>images</source><translation>Bilder</translation></message>
  <message><source>images_enabled</source><translation>Aktivierte Bilder</translation></message>
  <message><source>images_oriented</source><translation>Orientierte Bilder</translation></message>
  <message><source>images_total</source><translation>Bilder</translation></message>
  <message><source>images_with_position</source><translation>Bilder mit Position</translation></message>
  <message><source>legend_cut</source><translation>Abtrag</translation></message>
  <message><source>legend_fill</source><translation>Auftrag</translation></message>
  <message><source>measurements_file_suffix</source><translation>messungen</translation></message>
  <message><source>measurements_report</source><translation>Messbericht</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>name</source><translation>Name</translation></message>
  <message><source>no_dsm</source><translation>Es wurde kein digitales Oberflächenmodell gewählt.</translation></message>
  <message><source>no_ground_control_points</source><translation>Das Projekt hat keine Passpunkte.</translation></message>
  <message><source>no_images</source><translation>Das Projekt enthält keine Bilder.</translation></message>
  <message><source>no_measurements</source><translation>Der Bericht enthält keine Volumen und keine Profile.</translation></message>
  <message><source>no_orthophoto</source><translation>Es wurde kein Orthofoto gewählt.</translation></message>
  <message><source>no_point_cloud</source><translation>Es wurde keine Punktwolke gewählt.</translation></message>
  <message><source>not_oriented</source><translation>Die Bilder sind nicht orientiert.</translation></message>
  <message><source>not_triangulated</source><translation>Nicht trianguliert</translation></message>
  <message><source>orientation</source><translation>Orientierung</translation></message>
  <message><source>orthophoto</source><translation>Orthofoto</translation></message>
  <message><source>overlap</source><translation>Bildüberlappung</translation></message>
  <message><source>overlap_caption</source><translation>Anzahl der Kameras, die jede Stelle sehen</translation></message>
  <message><source>overview</source><translation>Übersicht</translation></message>
  <message><source>overview_caption</source><translation>Orientierte Kameras und gemessene Punkte</translation></message>
  <message><source>pixel_size</source><translation>Pixelgröße</translation></message>
  <message><source>pixels</source><translation>Pixel</translation></message>
  <message><source>plan_caption</source><translation>Volumen und Profile im Grundriss</translation></message>
  <message><source>point_cloud</source><translation>Punktwolke</translation></message>
  <message><source>points</source><translation>Punkte</translation></message>
  <message><source>profile_caption</source><translation>Überhöhung %1×</translation></message>
  <message><source>profile_kind</source><translation>Art</translation></message>
  <message><source>profile_length</source><translation>Länge</translation></message>
  <message><source>profile_longitudinal</source><translation>Längsprofil</translation></message>
  <message><source>profile_points</source><translation>Abgetastete Punkte</translation></message>
  <message><source>profile_transverse</source><translation>Querprofil</translation></message>
  <message><source>profile_without_points</source><translation>Das Profil hat keine abgetasteten Punkte.</translation></message>
  <message><source>profiles</source><translation>Profile</translation></message>
  <message><source>project_report</source><translation>Projektbericht</translation></message>
  <message><source>report_file_suffix</source><translation>bericht</translation></message>
  <message><source>reprojection_error_mean</source><translation>Mittlerer Rückprojektionsfehler</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS-Rückprojektionsfehler</translation></message>
  <message><source>telemetry_deviation</source><translation>Abweichung von der Telemetrie</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS-Abweichung von der Telemetrie in der Höhe</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS-Abweichung von der Telemetrie in der Lage</translation></message>
  <message><source>tie_points</source><translation>Verknüpfungspunkte</translation></message>
  <message><source>triangles</source><translation>Dreiecke</translation></message>
  <message><source>validation_point</source><translation>Kontrollpunkt</translation></message>
  <message><source>volume_area_2d</source><translation>2D-Fläche</translation></message>
  <message><source>volume_area_3d</source><translation>3D-Fläche</translation></message>
  <message><source>volume_cut</source><translation>Abtrag</translation></message>
  <message><source>volume_fill</source><translation>Auftrag</translation></message>
  <message><source>volume_name</source><translation>Volumen</translation></message>
  <message><source>volume_sum</source><translation>Summe</translation></message>
  <message><source>volume_total</source><translation>Gesamt</translation></message>
  <message><source>volumes</source><translation>Volumen</translation></message>
  <message><source>gcp_error_sign</source><translation>Jeder Fehler ist die vermessene Position des Punktes minus der Position, die die Fotos messen.</translation></message>
  <message><source>gcp_marks</source><translation>Markierungen der Punkte in den Fotos, die schlechtesten zuerst</translation></message>
  <message><source>mark_residual</source><translation>Von der Markierung zum ausgeglichenen Punkt</translation></message>
  <message><source>drawn_accuracy</source><translation>Aus der Anpassung gewonnene Genauigkeit für die Punkte, für die die Liste keine angibt: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS in der Lage</translation></message>
  <message><source>rms_height</source><translation>RMS in der Höhe</translation></message>
  <message><source>rms_total</source><translation>RMS insgesamt</translation></message>
  <message><source>rms_gcps</source><translation>Passpunkte (%1)</translation></message>
  <message><source>rms_validation</source><translation>Kontrollpunkte (%1)</translation></message>
  <message><source>marked_once</source><translation>Nur in %1 markiert: ein Punkt braucht Markierungen in zwei Fotos, um verwendet zu werden</translation></message>
</context>
</TS>
