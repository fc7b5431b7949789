<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Datoteka je oštećena</translation></message>
  <message><source>error_no_file</source><translation>Datoteka ne postoji</translation></message>
  <message><source>load_error_read</source><translation>Datoteku nije moguće pročitati</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nikad klasifikovano</translation></message>
  <message><source>unassigned</source><translation>Nedodeljeno</translation></message>
  <message><source>ground</source><translation>Tlo</translation></message>
  <message><source>low_vegetation</source><translation>Niska vegetacija</translation></message>
  <message><source>medium_vegetation</source><translation>Srednja vegetacija</translation></message>
  <message><source>high_vegetation</source><translation>Visoka vegetacija</translation></message>
  <message><source>building</source><translation>Zgrada</translation></message>
  <message><source>low_point</source><translation>Niska tačka</translation></message>
  <message><source>water</source><translation>Voda</translation></message>
  <message><source>rail</source><translation>Pruga</translation></message>
  <message><source>road_surface</source><translation>Površina puta</translation></message>
  <message><source>wire_guard</source><translation>Vod - zaštitno uže</translation></message>
  <message><source>wire_conductor</source><translation>Vod - provodnik</translation></message>
  <message><source>transmission_tower</source><translation>Dalekovodni stub</translation></message>
  <message><source>wire_structure_connector</source><translation>Vod - spojnica konstrukcije</translation></message>
  <message><source>bridge_deck</source><translation>Kolovozna ploča mosta</translation></message>
  <message><source>high_noise</source><translation>Visok šum</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Izohipse</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Podrazumevani</translation></message>
  <message><source>move_select_origin</source><translation>Izaberite polaznu tačku pomeranja</translation></message>
  <message><source>move_select_target</source><translation>Izaberite ciljnu tačku pomeranja</translation></message>
  <message><source>cad_data_name</source><translation>CAD podaci</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografije čija veličina nije ona koju navode oznake: %1. Prva, %2, ima %3 × %4 piksela gde oznake navode %5 × %6, kao posle promene veličine. Koristi se njihova stvarna veličina.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Projekat navodi %1 fotografija van svoje fascikle fotografija %2. Ne čitaju se pri otvaranju, tek pri obradi:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Nijedna fotografija projekta nije u njegovoj fascikli fotografija %1, pa se tamo ne pravi radna fascikla. Najpre pronađite fotografije.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Novi profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>rastojanje</translation></message>
  <message><source>volume_name</source><translation>Zapremina</translation></message>
  <message><source>new_project_name</source><translation>Novi projekat</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 nije datoteka projekta: naziv datoteke projekta završava se na .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Datoteka projekta %1 ne postoji</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Datoteka projekta %1 ne postoji. Prekinuto čuvanje ostavilo je ceo projekat kao %2: preimenujte tu datoteku u %1 da biste ga otvorili</translation></message>
  <message><source>interrupted_save_kept</source><translation>Prekinuto čuvanje datoteke %2 ostavilo je ceo projekat u %1. Zadržava se jer može sadržati rad koji nedostaje u %2: otvorite ga da biste ga pregledali i izbrišite ga kada više nije potreban</translation></message>
  <message><source>project_not_written</source><translation>Projekat nije moguće sačuvati kao %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Datoteku projekta %1 nije moguće pročitati: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nova zapremina</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mreža</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Oblak tačaka</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Retki oblak tačaka</translation></message>
  <message><source>surface_model_name</source><translation>Model površi</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Triangulisana mreža</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Pločicu ortofota od %1 × %2 piksela nije moguće komprimovati: možda je ponestalo memorije.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Isečeni deo ortofota „%1“ imao bi %2 × %3 piksela, više nego što ortofoto može da primi: izaberite manju oblast.</translation></message>
</context>
</TS>
