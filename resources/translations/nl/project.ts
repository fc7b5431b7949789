<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Bestand beschadigd</translation></message>
  <message><source>error_no_file</source><translation>Bestand bestaat niet</translation></message>
  <message><source>load_error_read</source><translation>Kan het bestand niet lezen</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nooit geclassificeerd</translation></message>
  <message><source>unassigned</source><translation>Niet toegewezen</translation></message>
  <message><source>ground</source><translation>Maaiveld</translation></message>
  <message><source>low_vegetation</source><translation>Lage vegetatie</translation></message>
  <message><source>medium_vegetation</source><translation>Middelhoge vegetatie</translation></message>
  <message><source>high_vegetation</source><translation>Hoge vegetatie</translation></message>
  <message><source>building</source><translation>Gebouw</translation></message>
  <message><source>low_point</source><translation>Laag punt</translation></message>
  <message><source>water</source><translation>Water</translation></message>
  <message><source>rail</source><translation>Spoor</translation></message>
  <message><source>road_surface</source><translation>Wegdek</translation></message>
  <message><source>wire_guard</source><translation>Draad - bliksemdraad</translation></message>
  <message><source>wire_conductor</source><translation>Draad - geleider</translation></message>
  <message><source>transmission_tower</source><translation>Hoogspanningsmast</translation></message>
  <message><source>wire_structure_connector</source><translation>Draad - structuurverbinding</translation></message>
  <message><source>bridge_deck</source><translation>Brugdek</translation></message>
  <message><source>high_noise</source><translation>Hoge ruis</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Hoogtelijnen</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Standaard</translation></message>
  <message><source>move_select_origin</source><translation>Oorsprong van de verplaatsing selecteren</translation></message>
  <message><source>move_select_target</source><translation>Doel van de verplaatsing selecteren</translation></message>
  <message><source>cad_data_name</source><translation>CAD-gegevens</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Foto's waarvan de grootte niet is wat hun tags zeggen: %1. De eerste, %2, heeft %3 × %4 pixels waar de tags %5 × %6 zeggen, zoals na een verkleining. Hun eigen grootte wordt gebruikt.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Het project noemt %1 foto's buiten zijn fotomap %2. Ze worden bij het openen niet gelezen, pas wanneer u ze verwerkt:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Geen enkele foto van het project staat in zijn fotomap %1, dus daar wordt geen werkmap gemaakt. Zoek eerst de foto's.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nieuw profiel</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>afstand</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>new_project_name</source><translation>Nieuw project</translation></message>
  <message><source>profile_name</source><translation>Profiel %1</translation></message>
  <message><source>not_project_file</source><translation>%1 is geen projectbestand: de naam van een projectbestand eindigt op .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Het projectbestand %1 bestaat niet</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Het projectbestand %1 bestaat niet. Het onderbroken opslaan ervan heeft het volledige project achtergelaten als %2: hernoem dat bestand naar %1 om het te openen</translation></message>
  <message><source>interrupted_save_kept</source><translation>Het onderbroken opslaan van %2 heeft een volledig project achtergelaten in %1. Het wordt bewaard, omdat het werk kan bevatten dat in %2 ontbreekt: open het om het te bekijken en verwijder het als het niet meer nodig is</translation></message>
  <message><source>project_not_written</source><translation>Het project kon niet worden opgeslagen als %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Het projectbestand %1 kon niet worden gelezen: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nieuw volume</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mesh</translation></message>
  <message><source>orthophoto_name</source><translation>Orthofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Puntenwolk</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>IJle puntenwolk</translation></message>
  <message><source>surface_model_name</source><translation>Oppervlaktemodel</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Driehoeksmesh</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Een orthofototegel van %1 × %2 pixels kon niet worden gecomprimeerd: het geheugen is mogelijk op.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>De uitsnede van de orthofoto ‘%1’ zou %2 × %3 pixels zijn, meer dan een orthofoto kan bevatten: kies een kleiner gebied.</translation></message>
</context>
</TS>
