<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Wykonywanie ekstrakcji punktów charakterystycznych</translation></message>
  <message><source>selecting_pairs</source><translation>Wybór par do dopasowania punktów charakterystycznych</translation></message>
  <message><source>running_image_matching</source><translation>Wykonywanie dopasowania zdjęć</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Wykonywanie wyrównania wiązki</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Wykonywanie orientacji z telemetrii</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Wyrównanie wiązki zakończone pomyślnie</translation></message>
  <message><source>need_more_images</source><translation>Do rekonstrukcji potrzeba więcej zdjęć</translation></message>
  <message><source>no_overlapping_images</source><translation>Nie udało się dopasować żadnych dwóch zdjęć. Zdjęcia muszą być czytelne i wzajemnie się pokrywać.</translation></message>
  <message><source>failed_writing_features</source><translation>Nie udało się zapisać punktów charakterystycznych do %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Tryb globalny nie mógł rozmieścić zdjęć: zbyt mało z nich jest połączonych dopasowaniami w jeden spójny blok. Dodaj zdjęcia o większym pokryciu lub wybierz tryb przyrostowy.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Zdjęć rozmieszczonych przez tryb globalny nie udało się uzupełnić do sceny: zbyt mało punktów widać na wystarczającej liczbie zdjęć. Dodaj zdjęcia o większym pokryciu lub wybierz tryb przyrostowy.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Tryb przyrostowy nie mógł zorientować zdjęć: żadna para zdjęć nie nadaje się na początek albo zbyt mało dopasowań łączy z nią pozostałe. Dodaj zdjęcia o większym pokryciu.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Wyrównanie wiązki zakończone: zorientowano %1 z %2 zdjęć. Niezorientowane: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Na zdjęciach wskazano za mało fotopunktów lub leżą one na jednej linii.</translation></message>
  <message><source>contradictory_gcps</source><translation>Fotopunkty są sprzeczne ze zdjęciami. Sprawdź ich współrzędne i pomiary na zdjęciach.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Wyrównanie na fotopunktach nie znalazło rozwiązania.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Wyrównanie sceny do fotopunktów</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Wyrównanie rozrywa blok, by do nich dopasować; bez %1, według odległości od wstępnego dopasowania, blok pozostaje cały. Zmień go na punkt kontrolny albo sprawdź jego współrzędne i pomiary.</translation></message>
  <message><source>torn_without_each</source><translation>Wyrównanie rozrywa blok, by do nich dopasować, a pominięcie dowolnego jednego z %1, które ciągną go najmocniej, nie czyni go całym: błędnych może być więcej niż jeden albo ich dokładności są zbyt ścisłe. Sprawdź ich współrzędne, dokładności i pomiary.</translation></message>
  <message><source>gross_gcps</source><translation>Te punkty wyraźnie odstają od pozostałych, według odległości od dopasowania, na które nie wpływają: %1. Ustaw je jako punkty kontrolne albo sprawdź ich współrzędne i znaczniki.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Fotopunkty dalej od wyrównanej sceny niż ich dokładność: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Punkty kontrolne dalej od wyrównanej sceny niż ich dokładność: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, dokładność %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Ogniskowa zmieniła się z %1 px, podanych w metadanych zdjęć, na %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Znaczniki pominięte w wyrównaniu, bo leżą daleko od swojego punktu: %1. Popraw je na liście znaczników lub usuń.</translation></message>
  <message><source>gross_mark</source><translation>%1 na %2, %3 px obok</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 na %2, %3 px obok i %4 px od znacznika %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dwa z nich pasują do znaczników drugiego dużo lepiej niż do własnych, jakby ich współrzędne zamieniono na liście: %1 i %2, według odległości od wstępnego dopasowania. Sprawdź ich nazwy i współrzędne.</translation></message>
  <message><source>block_turned_over</source><translation>Fotopunkty odwróciłyby blok: kamery znalazłyby się pod terenem, który fotografują, patrząc w górę. Sprawdź kolejność osi na liście (współrzędna wschodnia, północna, wysokość; niektóre odbiorniki zapisują najpierw współrzędną północną) i zaimportuj ją ponownie.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 na %2, %3 px od miejsca, w które pada jego punkt, poza zdjęciem</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 na %2, %3 px od miejsca, w które pada jego punkt, poza zdjęciem, i %4 px od znacznika %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 na %2, którego kamera ma jego punkt za sobą</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 na %2, którego kamera ma jego punkt za sobą, i %3 px od znacznika %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, poza zdjęciem</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>punkt za kamerą</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>punkt oznaczony tylko na jednym zdjęciu</translation></message>
  <message><source>mark_residual_not_located</source><translation>punkt nie wyznaczony</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nie użyty)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>wyłączony, a punkt ma mniej niż dwa używane znaczniki</translation></message>
  <message><source>one_mark_point</source><translation>%1 (na %2)</translation></message>
  <message><source>one_mark_points</source><translation>Punkty oznaczone tylko na jednym zdjęciu, które do użycia potrzebują znaczników na dwóch zdjęciach: %1. Oznacz je na drugim zdjęciu.</translation></message>
</context>
</TS>
