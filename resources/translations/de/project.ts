<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Datei beschädigt</translation></message>
  <message><source>error_no_file</source><translation>Datei existiert nicht</translation></message>
  <message><source>load_error_read</source><translation>Datei konnte nicht gelesen werden</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nie klassifiziert</translation></message>
  <message><source>unassigned</source><translation>Nicht zugeordnet</translation></message>
  <message><source>ground</source><translation>Boden</translation></message>
  <message><source>low_vegetation</source><translation>Niedrige Vegetation</translation></message>
  <message><source>medium_vegetation</source><translation>Mittlere Vegetation</translation></message>
  <message><source>high_vegetation</source><translation>Hohe Vegetation</translation></message>
  <message><source>building</source><translation>Gebäude</translation></message>
  <message><source>low_point</source><translation>Tiefpunkt (Rauschen)</translation></message>
  <message><source>water</source><translation>Wasser</translation></message>
  <message><source>rail</source><translation>Schiene</translation></message>
  <message><source>road_surface</source><translation>Straßenoberfläche</translation></message>
  <message><source>wire_guard</source><translation>Leitung - Erdseil</translation></message>
  <message><source>wire_conductor</source><translation>Leitung - Leiterseil</translation></message>
  <message><source>transmission_tower</source><translation>Freileitungsmast</translation></message>
  <message><source>wire_structure_connector</source><translation>Leitung - Isolator</translation></message>
  <message><source>bridge_deck</source><translation>Brückendeck</translation></message>
  <message><source>high_noise</source><translation>Hohes Rauschen</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Höhenlinien</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Standard</translation></message>
  <message><source>move_select_origin</source><translation>Ausgangspunkt der Verschiebung wählen</translation></message>
  <message><source>move_select_target</source><translation>Zielpunkt der Verschiebung wählen</translation></message>
  <message><source>cad_data_name</source><translation>CAD-Daten</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotos, deren Größe nicht der in ihren Tags angegebenen entspricht: %1. Das erste, %2, hat %3 × %4 Pixel, wo seine Tags %5 × %6 angeben, wie nach einer Größenänderung. Ihre eigene Größe wird verwendet.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Das Projekt nennt %1 Fotos außerhalb seines Fotoordners %2. Sie werden beim Öffnen nicht gelesen, erst bei der Verarbeitung:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Kein Foto des Projekts liegt in seinem Fotoordner %1, daher wird dort kein Arbeitsordner angelegt. Suchen Sie zuerst die Fotos.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Neues Profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>Abstand</translation></message>
  <message><source>volume_name</source><translation>Volumen</translation></message>
  <message><source>new_project_name</source><translation>Neues Projekt</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 ist keine Projektdatei: Der Name einer Projektdatei endet auf .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Die Projektdatei %1 existiert nicht</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Die Projektdatei %1 existiert nicht. Ein unterbrochenes Speichern hat das vollständige Projekt als %2 hinterlassen: Benennen Sie diese Datei in %1 um, um es zu öffnen</translation></message>
  <message><source>interrupted_save_kept</source><translation>Ein unterbrochenes Speichern von %2 hat ein vollständiges Projekt in %1 hinterlassen. Es bleibt erhalten, da es Arbeit enthalten kann, die %2 fehlt: Öffnen Sie es zur Ansicht und löschen Sie es, wenn es nicht mehr benötigt wird</translation></message>
  <message><source>project_not_written</source><translation>Das Projekt konnte nicht als %1 gespeichert werden: %2</translation></message>
  <message><source>project_not_read</source><translation>Die Projektdatei %1 konnte nicht gelesen werden: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Neues Volumen</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mesh</translation></message>
  <message><source>orthophoto_name</source><translation>Orthofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Punktwolke</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Dünne Punktwolke</translation></message>
  <message><source>surface_model_name</source><translation>Oberflächenmodell</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Dreiecksmesh</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Eine Orthofoto-Kachel von %1 × %2 Pixeln konnte nicht komprimiert werden: Der Speicher ist womöglich erschöpft.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Der Zuschnitt des Orthofotos „%1“ hätte %2 × %3 Pixel, mehr als ein Orthofoto fassen kann: Wählen Sie einen kleineren Bereich.</translation></message>
</context>
</TS>
