<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Datoteka je poškodovana</translation></message>
  <message><source>error_no_file</source><translation>Datoteka ne obstaja</translation></message>
  <message><source>load_error_read</source><translation>Datoteke ni bilo mogoče prebrati</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nikoli klasificirano</translation></message>
  <message><source>unassigned</source><translation>Nedodeljeno</translation></message>
  <message><source>ground</source><translation>Tla</translation></message>
  <message><source>low_vegetation</source><translation>Nizka vegetacija</translation></message>
  <message><source>medium_vegetation</source><translation>Srednja vegetacija</translation></message>
  <message><source>high_vegetation</source><translation>Visoka vegetacija</translation></message>
  <message><source>building</source><translation>Stavba</translation></message>
  <message><source>low_point</source><translation>Nizka točka</translation></message>
  <message><source>water</source><translation>Voda</translation></message>
  <message><source>rail</source><translation>Železnica</translation></message>
  <message><source>road_surface</source><translation>Vozišče</translation></message>
  <message><source>wire_guard</source><translation>Vodnik - zaščitni</translation></message>
  <message><source>wire_conductor</source><translation>Vodnik - fazni</translation></message>
  <message><source>transmission_tower</source><translation>Daljnovodni steber</translation></message>
  <message><source>wire_structure_connector</source><translation>Vodnik - povezava s konstrukcijo</translation></message>
  <message><source>bridge_deck</source><translation>Mostna plošča</translation></message>
  <message><source>high_noise</source><translation>Visok šum</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Plastnice</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Privzeto</translation></message>
  <message><source>move_select_origin</source><translation>Izberite izhodišče premika</translation></message>
  <message><source>move_select_target</source><translation>Izberite cilj premika</translation></message>
  <message><source>cad_data_name</source><translation>Podatki CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografije, katerih velikost ni takšna, kot pravijo oznake: %1. Prva, %2, ima %3 × %4 slikovnih pik, kjer oznake pravijo %5 × %6, kot po spremembi velikosti. Uporabi se njihova dejanska velikost.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Projekt navaja %1 fotografij zunaj svoje mape fotografij %2. Ob odpiranju se ne berejo, šele ob obdelavi:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Nobena fotografija projekta ni v njegovi mapi fotografij %1, zato se tam ne ustvari delovna mapa. Najprej poiščite fotografije.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nov profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>razdalja</translation></message>
  <message><source>volume_name</source><translation>Prostornina</translation></message>
  <message><source>new_project_name</source><translation>Nov projekt</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 ni projektna datoteka: ime projektne datoteke se konča s .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Projektna datoteka %1 ne obstaja</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Projektna datoteka %1 ne obstaja. Prekinjeno shranjevanje je pustilo celoten projekt kot %2: preimenujte to datoteko v %1, da jo odprete</translation></message>
  <message><source>interrupted_save_kept</source><translation>Prekinjeno shranjevanje datoteke %2 je pustilo celoten projekt v %1. Ohranjen je, saj lahko vsebuje delo, ki ga v %2 ni: odprite ga, da ga pregledate, in ga izbrišite, ko ni več potreben</translation></message>
  <message><source>project_not_written</source><translation>Projekta ni bilo mogoče shraniti kot %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Projektne datoteke %1 ni bilo mogoče prebrati: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nova prostornina</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mreža</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Oblak točk</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Redki oblak točk</translation></message>
  <message><source>surface_model_name</source><translation>Model površja</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Triangulirana mreža</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Ploščice ortofota velikosti %1 × %2 slikovnih pik ni bilo mogoče stisniti: morda je zmanjkalo pomnilnika.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Izrez ortofota „%1“ bi imel %2 × %3 slikovnih pik, več, kot jih ortofoto zmore: izberite manjše območje.</translation></message>
</context>
</TS>
