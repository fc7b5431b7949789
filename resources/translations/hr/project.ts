<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Datoteka je oštećena</translation></message>
  <message><source>error_no_file</source><translation>Datoteka ne postoji</translation></message>
  <message><source>load_error_read</source><translation>Datoteku nije bilo moguće pročitati</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nikad klasificirano</translation></message>
  <message><source>unassigned</source><translation>Nedodijeljeno</translation></message>
  <message><source>ground</source><translation>Tlo</translation></message>
  <message><source>low_vegetation</source><translation>Niska vegetacija</translation></message>
  <message><source>medium_vegetation</source><translation>Srednja vegetacija</translation></message>
  <message><source>high_vegetation</source><translation>Visoka vegetacija</translation></message>
  <message><source>building</source><translation>Zgrada</translation></message>
  <message><source>low_point</source><translation>Niska točka</translation></message>
  <message><source>water</source><translation>Voda</translation></message>
  <message><source>rail</source><translation>Tračnica</translation></message>
  <message><source>road_surface</source><translation>Kolnik</translation></message>
  <message><source>wire_guard</source><translation>Vodič - zaštitni</translation></message>
  <message><source>wire_conductor</source><translation>Vodič - fazni</translation></message>
  <message><source>transmission_tower</source><translation>Dalekovodni stup</translation></message>
  <message><source>wire_structure_connector</source><translation>Vodič - spojnica konstrukcije</translation></message>
  <message><source>bridge_deck</source><translation>Kolnička ploča mosta</translation></message>
  <message><source>high_noise</source><translation>Visoki šum</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Izohipse</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Zadano</translation></message>
  <message><source>move_select_origin</source><translation>Odaberite ishodište pomaka</translation></message>
  <message><source>move_select_target</source><translation>Odaberite cilj pomaka</translation></message>
  <message><source>cad_data_name</source><translation>CAD podaci</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografije čija veličina nije ona koju navode oznake: %1. Prva, %2, ima %3 × %4 piksela gdje oznake navode %5 × %6, kao nakon promjene veličine. Koristi se njihova stvarna veličina.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Projekt navodi %1 fotografija izvan svoje mape fotografija %2. Ne čitaju se pri otvaranju, tek pri obradi:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Nijedna fotografija projekta nije u njegovoj mapi fotografija %1, pa se ondje ne stvara radna mapa. Najprije pronađite fotografije.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Novi profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>udaljenost</translation></message>
  <message><source>volume_name</source><translation>Volumen</translation></message>
  <message><source>new_project_name</source><translation>Novi projekt</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 nije datoteka projekta: naziv datoteke projekta završava s .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Datoteka projekta %1 ne postoji</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Datoteka projekta %1 ne postoji. Prekinuto spremanje ostavilo je cijeli projekt kao %2: preimenujte tu datoteku u %1 da biste ga otvorili</translation></message>
  <message><source>interrupted_save_kept</source><translation>Prekinuto spremanje datoteke %2 ostavilo je cijeli projekt u %1. Zadržava se jer može sadržavati rad koji nedostaje u %2: otvorite ga da biste ga pregledali i izbrišite ga kad više nije potreban</translation></message>
  <message><source>project_not_written</source><translation>Projekt nije moguće spremiti kao %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Datoteku projekta %1 nije moguće pročitati: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Novi volumen</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mreža</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Oblak točaka</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Rijetki oblak točaka</translation></message>
  <message><source>surface_model_name</source><translation>Model površine</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Triangulirana mreža</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Pločicu ortofota od %1 × %2 piksela nije moguće komprimirati: možda je ponestalo memorije.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Izrezani dio ortofota „%1” imao bi %2 × %3 piksela, više nego što ortofoto može primiti: odaberite manje područje.</translation></message>
</context>
</TS>
