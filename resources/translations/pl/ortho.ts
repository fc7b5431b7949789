<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Mieszanie zdjęć</translation></message>
  <message><source>compensating_exposure</source><translation>Wyrównywanie ekspozycji</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Finalizowanie ortofotomapy</translation></message>
  <message><source>merge_done</source><translation>Scalanie zakończone.</translation></message>
  <message><source>merging</source><translation>Scalanie:</translation></message>
  <message><source>preparing</source><translation>Przygotowywanie...</translation></message>
  <message><source>processing</source><translation>Przetwarzanie...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Wyrównywanie kolorów</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nie można przydzielić wystarczającej ilości pamięci. Spróbuj ponownie z niższą rozdzielczością lub większym rozmiarem komórki siatki regularnej.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofotomapa ukończona.</translation></message>
  <message><source>preparing_matrices</source><translation>Przygotowywanie macierzy...</translation></message>
  <message><source>processing_image</source><translation>Przetwarzanie zdjęcia </translation></message>
  <message><source>recalculating_dof</source><translation>Przeliczanie ortofotomapy</translation></message>
  <message><source>tile_data_damaged</source><translation>Nie można przeliczyć ortofotomapy „%1”: dane obliczeniowe zapisane dla jej kafla %2 nie pasują do obrazu kafla, więc plik projektu %3 jest uszkodzony. Oblicz ortofotomapę od nowa.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Obliczanie siatki regularnej</translation></message>
  <message><source>connecting_dsm</source><translation>Łączenie siatki regularnej</translation></message>
  <message><source>dsm_finished</source><translation>Siatka regularna ukończona.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Rozmiar komórki jest za mały</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nie można przydzielić wystarczającej ilości pamięci. Spróbuj ponownie z większym rozmiarem komórki siatki regularnej.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolacja dziury:</translation></message>
  <message><source>labeling_holes</source><translation>Etykietowanie dziur</translation></message>
  <message><source>smoothing_surface</source><translation>Wygładzanie powierzchni</translation></message>
  <message><source>error_dsm_no_points</source><translation>Chmura punktów nie ma punktów wybranych klas, z których można utworzyć siatkę regularną</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Rozmiar komórki jest większy niż chmura punktów: siatka regularna nie miałaby komórek</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Żadna komórka nie ma wysokości we wszystkich narożnikach: punkty leżą zbyt daleko od siebie jak na rozmiar komórki, a luki nie są wypełniane</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Nie można przydzielić wystarczającej ilości pamięci.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Wystąpił błąd podczas obliczania prawdziwej ortofotomapy. Na karcie graficznej może brakować pamięci. Zamknij inne aplikacje i spróbuj ponownie.</translation></message>
  <message><source>no_opengl_surface</source><translation>Prawdziwa ortofotomapa jest rysowana za pomocą OpenGL, a ten ekran nie udostępnia powierzchni OpenGL</translation></message>
  <message><source>no_source</source><translation>Wybierz siatkę lub chmurę punktów, z której ma powstać ortofotomapa</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Nie utworzono ortofotomapy: w prostopadłościanie nie ma nic ze źródła. Umieść go na danych i spróbuj ponownie.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Obraz miałby %1 × %2 pikseli, więcej niż ten komputer może pomieścić: wybierz większy rozmiar piksela.</translation></message>
</context>
</TS>
