<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Soubor je poškozený</translation></message>
  <message><source>error_no_file</source><translation>Soubor neexistuje</translation></message>
  <message><source>load_error_read</source><translation>Soubor nelze přečíst</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nikdy neklasifikováno</translation></message>
  <message><source>unassigned</source><translation>Nepřiřazeno</translation></message>
  <message><source>ground</source><translation>Terén</translation></message>
  <message><source>low_vegetation</source><translation>Nízká vegetace</translation></message>
  <message><source>medium_vegetation</source><translation>Střední vegetace</translation></message>
  <message><source>high_vegetation</source><translation>Vysoká vegetace</translation></message>
  <message><source>building</source><translation>Budova</translation></message>
  <message><source>low_point</source><translation>Nízký bod</translation></message>
  <message><source>water</source><translation>Voda</translation></message>
  <message><source>rail</source><translation>Kolejnice</translation></message>
  <message><source>road_surface</source><translation>Povrch vozovky</translation></message>
  <message><source>wire_guard</source><translation>Vodič – zemnicí lano</translation></message>
  <message><source>wire_conductor</source><translation>Vodič – fázový</translation></message>
  <message><source>transmission_tower</source><translation>Stožár vedení</translation></message>
  <message><source>wire_structure_connector</source><translation>Vodič – spojka konstrukce</translation></message>
  <message><source>bridge_deck</source><translation>Mostovka</translation></message>
  <message><source>high_noise</source><translation>Vysoký šum</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Vrstevnice</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Výchozí</translation></message>
  <message><source>move_select_origin</source><translation>Vyberte výchozí bod posunu</translation></message>
  <message><source>move_select_target</source><translation>Vyberte cílový bod posunu</translation></message>
  <message><source>cad_data_name</source><translation>Data CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografie, jejichž velikost neodpovídá štítkům: %1. První, %2, má %3 × %4 pixelů, kde štítky uvádějí %5 × %6, jako po změně velikosti. Použije se jejich skutečná velikost.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Projekt uvádí %1 fotografií mimo svou složku fotografií %2. Při otevření se nečtou, až při zpracování:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Žádná fotografie projektu není v jeho složce fotografií %1, proto se tam pracovní složka nevytvoří. Nejprve fotografie vyhledejte.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nový profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>vzdálenost</translation></message>
  <message><source>volume_name</source><translation>Objem</translation></message>
  <message><source>new_project_name</source><translation>Nový projekt</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 není soubor projektu: název souboru projektu končí na .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Soubor projektu %1 neexistuje</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Soubor projektu %1 neexistuje. Přerušené uložení zanechalo celý projekt v souboru %2: přejmenujte tento soubor na %1 a otevřete jej</translation></message>
  <message><source>interrupted_save_kept</source><translation>Přerušené uložení souboru %2 zanechalo celý projekt v souboru %1. Ponechává se, protože může obsahovat práci, která v %2 chybí: otevřete jej a prohlédněte si ho, a až nebude potřeba, smažte jej</translation></message>
  <message><source>project_not_written</source><translation>Projekt nelze uložit jako %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Soubor projektu %1 nelze přečíst: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nový objem</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Síť</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Mračno bodů</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Řídké mračno bodů</translation></message>
  <message><source>surface_model_name</source><translation>Model povrchu</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Triangulovaná síť</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Dlaždici ortofota o %1 × %2 pixelech nelze komprimovat: možná došla paměť.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Výřez ortofota „%1“ by měl %2 × %3 pixelů, víc, než ortofoto pojme: zvolte menší oblast.</translation></message>
</context>
</TS>
