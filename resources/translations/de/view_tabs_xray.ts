<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Bei %1 käme etwa ein Punkt auf jedes Pixel.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1“ zeigt bei %3 auf %2 seiner Pixel einen Punkt.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Sein Quader enthält %1 Punkte der Punktwolke, auf %2 der Pixel: %3 Punkte je Pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>%1 davon sind gezeichnet (%2): Die übrigen liegen auf Flächen, die der Ansicht zugewandt sind und daher verblassen.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Gröbere Pixel würden sie nicht zeigen.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Bei %1 käme etwa ein gezeichneter Punkt auf jedes Pixel.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Selbst bei %1, dem gröbsten Pixel, das der Dialog annimmt, kämen etwa %2 gezeichnete Punkte auf jedes Pixel.</translation></message>
  <message><source>nearly_empty_title</source><translation>Fast nichts abgebildet</translation></message>
  <message><source>tools</source><translation>Werkzeuge</translation></message>
  <message><source>views</source><translation>Ansichten</translation></message>
  <message><source>align_xray_tooltip</source><translation>Modell ausrichten</translation></message>
  <message><source>layout_section_tooltip</source><translation>Neuen Grundriss/Schnitt berechnen</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Punkte zeichnen</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Linien zeichnen</translation></message>
  <message><source>snap_mode_point</source><translation>Punkt</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Endpunkt</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Mittelpunkt</translation></message>
  <message><source>snap_mode_nearest</source><translation>Nächster</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Lot</translation></message>
  <message><source>object_ucs</source><translation>Objekt-BKS</translation></message>
  <message><source>snapper_settings</source><translation>Fangeinstellungen:</translation></message>
  <message><source>ucs_settings</source><translation>BKS-Einstellungen:</translation></message>
  <message><source>select_all</source><translation>Alle auswählen</translation></message>
  <message><source>deselect_all</source><translation>Auswahl aufheben</translation></message>
  <message><source>recalculate</source><translation>Neu berechnen</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Röntgenansicht kann ohne Quell-Punktwolke nicht neu berechnet werden</translation></message>
  <message><source>detect_lines</source><translation>Linien erkennen</translation></message>
  <message><source>save_as</source><translation>Speichern unter...</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>confirm_delete</source><translation>Möchten Sie %1 löschen?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Standardansicht kann nicht gelöscht werden</translation></message>
  <message><source>properties</source><translation>Eigenschaften</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Diese Röntgenansicht kann nicht neu berechnet werden, da die Quell-Punktwolke gelöscht wurde.</translation></message>
  <message><source>calculating_xray</source><translation>2D-Ansichten werden berechnet</translation></message>
  <message><source>cloud_xray_process</source><translation>Ansicht %1 wird verarbeitet</translation></message>
  <message><source>layout</source><translation>Grundriss</translation></message>
  <message><source>section</source><translation>Schnitt</translation></message>
  <message><source>detecting_lines</source><translation>Linien werden erkannt</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Oben</translation></message>
  <message><source>front</source><translation>Vorne</translation></message>
  <message><source>right</source><translation>Rechts</translation></message>
  <message><source>views</source><translation>Ansichten</translation></message>
</context>
</TS>
