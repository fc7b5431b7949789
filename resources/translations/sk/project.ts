<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Súbor je poškodený</translation></message>
  <message><source>error_no_file</source><translation>Súbor neexistuje</translation></message>
  <message><source>load_error_read</source><translation>Súbor nemožno prečítať</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nikdy neklasifikované</translation></message>
  <message><source>unassigned</source><translation>Nepriradené</translation></message>
  <message><source>ground</source><translation>Terén</translation></message>
  <message><source>low_vegetation</source><translation>Nízka vegetácia</translation></message>
  <message><source>medium_vegetation</source><translation>Stredná vegetácia</translation></message>
  <message><source>high_vegetation</source><translation>Vysoká vegetácia</translation></message>
  <message><source>building</source><translation>Budova</translation></message>
  <message><source>low_point</source><translation>Nízky bod</translation></message>
  <message><source>water</source><translation>Voda</translation></message>
  <message><source>rail</source><translation>Koľajnica</translation></message>
  <message><source>road_surface</source><translation>Povrch vozovky</translation></message>
  <message><source>wire_guard</source><translation>Vodič – zemniace lano</translation></message>
  <message><source>wire_conductor</source><translation>Vodič – fázový</translation></message>
  <message><source>transmission_tower</source><translation>Stožiar vedenia</translation></message>
  <message><source>wire_structure_connector</source><translation>Vodič – spojka konštrukcie</translation></message>
  <message><source>bridge_deck</source><translation>Mostovka</translation></message>
  <message><source>high_noise</source><translation>Vysoký šum</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Vrstevnice</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Predvolená</translation></message>
  <message><source>move_select_origin</source><translation>Vyberte východiskový bod posunu</translation></message>
  <message><source>move_select_target</source><translation>Vyberte cieľový bod posunu</translation></message>
  <message><source>cad_data_name</source><translation>Údaje CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografie, ktorých veľkosť nezodpovedá štítkom: %1. Prvá, %2, má %3 × %4 pixelov, kde štítky uvádzajú %5 × %6, ako po zmene veľkosti. Použije sa ich skutočná veľkosť.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Projekt uvádza %1 fotografií mimo svojho priečinka fotografií %2. Pri otvorení sa nečítajú, až pri spracovaní:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Žiadna fotografia projektu nie je v jeho priečinku fotografií %1, preto sa tam pracovný priečinok nevytvorí. Najprv fotografie vyhľadajte.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nový profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>vzdialenosť</translation></message>
  <message><source>volume_name</source><translation>Objem</translation></message>
  <message><source>new_project_name</source><translation>Nový projekt</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 nie je súbor projektu: názov súboru projektu končí na .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Súbor projektu %1 neexistuje</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Súbor projektu %1 neexistuje. Prerušené uloženie zanechalo celý projekt v súbore %2: premenujte tento súbor na %1 a otvorte ho</translation></message>
  <message><source>interrupted_save_kept</source><translation>Prerušené uloženie súboru %2 zanechalo celý projekt v súbore %1. Ponecháva sa, pretože môže obsahovať prácu, ktorá v %2 chýba: otvorte ho a pozrite si ho, a keď už nebude potrebný, odstráňte ho</translation></message>
  <message><source>project_not_written</source><translation>Projekt nemožno uložiť ako %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Súbor projektu %1 nemožno prečítať: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nový objem</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Sieť</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Mračno bodov</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Riedke mračno bodov</translation></message>
  <message><source>surface_model_name</source><translation>Model povrchu</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Triangulovaná sieť</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Dlaždicu ortofota s %1 × %2 pixelmi nemožno komprimovať: možno došla pamäť.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Výrez ortofota „%1“ by mal %2 × %3 pixelov, viac, než ortofoto pojme: zvoľte menšiu oblasť.</translation></message>
</context>
</TS>
