<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Plik uszkodzony</translation></message>
  <message><source>error_no_file</source><translation>Plik nie istnieje</translation></message>
  <message><source>load_error_read</source><translation>Nie można odczytać pliku</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nigdy nie klasyfikowano</translation></message>
  <message><source>unassigned</source><translation>Nieprzypisane</translation></message>
  <message><source>ground</source><translation>Grunt</translation></message>
  <message><source>low_vegetation</source><translation>Niska roślinność</translation></message>
  <message><source>medium_vegetation</source><translation>Średnia roślinność</translation></message>
  <message><source>high_vegetation</source><translation>Wysoka roślinność</translation></message>
  <message><source>building</source><translation>Budynek</translation></message>
  <message><source>low_point</source><translation>Punkt niski</translation></message>
  <message><source>water</source><translation>Woda</translation></message>
  <message><source>rail</source><translation>Tory kolejowe</translation></message>
  <message><source>road_surface</source><translation>Nawierzchnia drogi</translation></message>
  <message><source>wire_guard</source><translation>Przewód - odgromowy</translation></message>
  <message><source>wire_conductor</source><translation>Przewód - roboczy</translation></message>
  <message><source>transmission_tower</source><translation>Słup energetyczny</translation></message>
  <message><source>wire_structure_connector</source><translation>Przewód - łącznik konstrukcji</translation></message>
  <message><source>bridge_deck</source><translation>Pomost mostu</translation></message>
  <message><source>high_noise</source><translation>Wysoki szum</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Warstwice</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Domyślna</translation></message>
  <message><source>move_select_origin</source><translation>Wybierz punkt początkowy przesunięcia</translation></message>
  <message><source>move_select_target</source><translation>Wybierz punkt docelowy przesunięcia</translation></message>
  <message><source>cad_data_name</source><translation>Dane CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Zdjęcia, których rozmiar nie odpowiada znacznikom: %1. Pierwsze, %2, ma %3 × %4 pikseli, a znaczniki podają %5 × %6, jak po zmianie rozmiaru. Używany jest ich rzeczywisty rozmiar.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Projekt wskazuje %1 zdjęć poza swoim folderem zdjęć %2. Nie są odczytywane przy otwieraniu, dopiero podczas przetwarzania:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Żadne zdjęcie projektu nie znajduje się w jego folderze zdjęć %1, więc nie powstaje tam folder roboczy. Najpierw wskaż zdjęcia.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nowy profil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>odległość</translation></message>
  <message><source>volume_name</source><translation>Objętość</translation></message>
  <message><source>new_project_name</source><translation>Nowy projekt</translation></message>
  <message><source>profile_name</source><translation>Profil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 nie jest plikiem projektu: nazwa pliku projektu kończy się na .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Plik projektu %1 nie istnieje</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Plik projektu %1 nie istnieje. Przerwany zapis pozostawił cały projekt jako %2: zmień nazwę tego pliku na %1, aby go otworzyć</translation></message>
  <message><source>interrupted_save_kept</source><translation>Przerwany zapis pliku %2 pozostawił cały projekt w pliku %1. Zostaje zachowany, ponieważ może zawierać pracę, której brakuje w %2: otwórz go, aby sprawdzić, i usuń, gdy nie będzie potrzebny</translation></message>
  <message><source>project_not_written</source><translation>Nie można zapisać projektu jako %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Nie można odczytać pliku projektu %1: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nowa objętość</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Siatka</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofotomapa</translation></message>
  <message><source>point_cloud_name</source><translation>Chmura punktów</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Rzadka chmura punktów</translation></message>
  <message><source>surface_model_name</source><translation>Model pokrycia terenu</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Siatka trójkątów</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Nie można skompresować kafla ortofotomapy o wymiarach %1 × %2 pikseli: mogło zabraknąć pamięci.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Wycinek ortofotomapy „%1” miałby %2 × %3 pikseli, więcej niż może pomieścić ortofotomapa: wybierz mniejszy obszar.</translation></message>
</context>
</TS>
