<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>A fájl sérült</translation></message>
  <message><source>error_no_file</source><translation>A fájl nem létezik</translation></message>
  <message><source>load_error_read</source><translation>A fájl nem olvasható</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Soha nem osztályozott</translation></message>
  <message><source>unassigned</source><translation>Nem besorolt</translation></message>
  <message><source>ground</source><translation>Talaj</translation></message>
  <message><source>low_vegetation</source><translation>Alacsony növényzet</translation></message>
  <message><source>medium_vegetation</source><translation>Közepes növényzet</translation></message>
  <message><source>high_vegetation</source><translation>Magas növényzet</translation></message>
  <message><source>building</source><translation>Épület</translation></message>
  <message><source>low_point</source><translation>Alacsony pont</translation></message>
  <message><source>water</source><translation>Víz</translation></message>
  <message><source>rail</source><translation>Sín</translation></message>
  <message><source>road_surface</source><translation>Útburkolat</translation></message>
  <message><source>wire_guard</source><translation>Vezeték - védővezeték</translation></message>
  <message><source>wire_conductor</source><translation>Vezeték - fázisvezető</translation></message>
  <message><source>transmission_tower</source><translation>Távvezetékoszlop</translation></message>
  <message><source>wire_structure_connector</source><translation>Vezeték - szerkezeti csatlakozó</translation></message>
  <message><source>bridge_deck</source><translation>Hídpálya</translation></message>
  <message><source>high_noise</source><translation>Magas zaj</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Szintvonalak</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Alapértelmezett</translation></message>
  <message><source>move_select_origin</source><translation>Mozgatás kiindulópontjának kijelölése</translation></message>
  <message><source>move_select_target</source><translation>Mozgatás célpontjának kijelölése</translation></message>
  <message><source>cad_data_name</source><translation>CAD-adatok</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fényképek, amelyek mérete nem az, amit a címkéik mondanak: %1. Az első, %2, %3 × %4 képpontos, a címkéi szerint %5 × %6, mint átméretezés után. A saját méretük lesz használva.</translation></message>
  <message><source>photographs_outside_folder</source><translation>A projekt %1 fényképet nevez meg a fényképmappáján (%2) kívül. Ezeket megnyitáskor nem olvassa be, csak feldolgozáskor:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>A projekt egyetlen fényképe sincs a fényképmappájában (%1), ezért ott nem jön létre munkamappa. Előbb keresse meg a fényképeket.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Új szelvény</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>távolság</translation></message>
  <message><source>volume_name</source><translation>Térfogat</translation></message>
  <message><source>new_project_name</source><translation>Új projekt</translation></message>
  <message><source>profile_name</source><translation>Szelvény %1</translation></message>
  <message><source>not_project_file</source><translation>%1 nem projektfájl: a projektfájl neve .qvx végződésű</translation></message>
  <message><source>project_file_missing</source><translation>A(z) %1 projektfájl nem létezik</translation></message>
  <message><source>project_file_missing_save_left</source><translation>A(z) %1 projektfájl nem létezik. Egy megszakított mentés a teljes projektet a(z) %2 fájlban hagyta: a megnyitásához nevezze át ezt a fájlt erre: %1</translation></message>
  <message><source>interrupted_save_kept</source><translation>A(z) %2 megszakított mentése egy teljes projektet hagyott a(z) %1 fájlban. Megmarad, mert olyan munkát tartalmazhat, amely a(z) %2 fájlból hiányzik: nyissa meg, és törölje, ha már nincs rá szükség</translation></message>
  <message><source>project_not_written</source><translation>A projekt nem menthető %1 néven: %2</translation></message>
  <message><source>project_not_read</source><translation>A(z) %1 projektfájl nem olvasható: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Új térfogat</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Háló</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofotó</translation></message>
  <message><source>point_cloud_name</source><translation>Pontfelhő</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Ritka pontfelhő</translation></message>
  <message><source>surface_model_name</source><translation>Felületmodell</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Háromszögháló</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Egy %1 × %2 képpontos ortofotó-csempe nem tömöríthető: elfogyhatott a memória.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>A(z) „%1” ortofotó kivágása %2 × %3 képpontos lenne, több, mint amennyit egy ortofotó elbír: válasszon kisebb területet.</translation></message>
</context>
</TS>
