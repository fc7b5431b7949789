<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nie można odczytać skryptu ze ścieżki: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nieprzechwycony wyjątek w wierszu %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 zostaje pominięty: przed -- podaje się tylko projekt (plik .qvx), a własne argumenty skryptu po nim</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Ostrzeżenie: z %1 nie zaimportowano żadnych wielokątów: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Ostrzeżenie: GPS zdjęć źle umieszcza scenę: odchyłka RMS wynosi %1 m sytuacyjnie i %2 m wysokościowo. Do pomiaru użyj fotopunktów.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Ostrzeżenie: GPS zdjęć źle umieszcza scenę: odchyłka RMS wynosi %1 m sytuacyjnie i %2 m wysokościowo. Płaszczyzna przez kamery jest nachylona o %3 stopni. Do pomiaru użyj fotopunktów.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Ostrzeżenie: dane telemetrii i fotopunktów wydają się niezgodne. Sprawdź, czy wszystkie dane zostały poprawnie zaimportowane.</translation></message>
  <message><source>gcp_warning</source><translation>Ostrzeżenie: %1</translation></message>
  <message><source>gcp_column_name</source><translation>nazwa</translation></message>
  <message><source>gcp_column_east</source><translation>wschód</translation></message>
  <message><source>gcp_column_north</source><translation>północ</translation></message>
  <message><source>gcp_column_west</source><translation>zachód</translation></message>
  <message><source>gcp_column_south</source><translation>południe</translation></message>
  <message><source>gcp_column_height</source><translation>wysokość</translation></message>
  <message><source>gcp_column_accuracy</source><translation>dokładność</translation></message>
  <message><source>gcp_column_unused</source><translation>nieużywane</translation></message>
  <message><source>gcp_list_missing_field</source><translation>brak pola %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>pole %1 (%2), „%3”, nie jest liczbą</translation></message>
  <message><source>gcp_list_empty_field</source><translation>pole %1 (%2) jest puste</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>pola %1 (%2), „%3”, nie można przyjąć</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>jego współrzędne leżą poza układem współrzędnych</translation></message>
  <message><source>gcp_list_unusable</source><translation>nie można go użyć</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>wiersz %1 pliku %2 nie został wczytany: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>i inne niewczytane wiersze: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Błąd odczytu pliku fotopunktów „%1”</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Wiersze, które nie są tekstem UTF-8: %2. Odczytano je w stronie kodowej %3 języka interfejsu.</translation></message>
  <message><source>marks_field_count</source><translation>nie ma pięciu pól nazwa;obraz;x;y;aktywny: „%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>żaden fotopunkt nie nazywa się %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>żadne zdjęcie nie nazywa się %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>jego znacznik punktu %1 leży %2 od znacznika punktu %3 z wiersza %4 na %5; oba zostają zachowane</translation></message>
  <message><source>marks_repeated</source><translation>oznacza %1 na %2 ponownie, zamiast wiersza %3</translation></message>
  <message><source>marks_bad_number</source><translation>współrzędna pikselowa nie jest liczbą z kropką dziesiętną</translation></message>
  <message><source>marks_line_doubtful</source><translation>wiersz %1 pliku %2 jest wątpliwy: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>wiersz %1 pliku %2 nie został użyty: %3</translation></message>
  <message><source>marks_more_lines</source><translation>i inne nieużyte lub wątpliwe wiersze: %1</translation></message>
  <message><source>marks_load_error</source><translation>Nie udało się wczytać z pliku położeń fotopunktów na zdjęciach</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Odchyłki fotopunktów, pomierzone minus wyrównane, od najgorszej (dokładność %1 tam, gdzie lista jej nie podaje):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Odchyłki fotopunktów, pomierzone minus wyrównane, od najgorszej:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), dokładność %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (kontrolny): %2 (%3), dokładność %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: jego znaczniki nie wyznaczają położenia, nieużyty</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (kontrolny): jego znaczniki nie wyznaczają położenia</translation></message>
  <message><source>mark_residuals_heading</source><translation>Odchyłki znaczników, od każdego do miejsca, w którym jego zdjęcie pokazuje wyrównany punkt, od najgorszej:</translation></message>
  <message><source>mark_residual</source><translation>%1 na %2: %3</translation></message>
</context>
</TS>
