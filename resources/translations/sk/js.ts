<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skript nemožno prečítať z cesty: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nezachytená výnimka na riadku %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 je preskočený: pred -- patrí len projekt (súbor .qvx), vlastné argumenty skriptu až zaň</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Upozornenie: z %1 neboli importované žiadne polygóny: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozornenie: GPS fotografií umiestňuje scénu zle: odchýlka RMS %1 m polohovo a %2 m výškovo. Na meranie použite vlícovacie body.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozornenie: GPS fotografií umiestňuje scénu zle: odchýlka RMS %1 m polohovo a %2 m výškovo. Rovina preložená kamerami je sklonená o %3 stupňov. Na meranie použite vlícovacie body.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozornenie: telemetria a údaje vlícovacích bodov sa zdajú byť navzájom posunuté. Skontrolujte, či sú všetky údaje správne importované.</translation></message>
  <message><source>gcp_warning</source><translation>Upozornenie: %1</translation></message>
  <message><source>gcp_column_name</source><translation>názov</translation></message>
  <message><source>gcp_column_east</source><translation>východ</translation></message>
  <message><source>gcp_column_north</source><translation>sever</translation></message>
  <message><source>gcp_column_west</source><translation>západ</translation></message>
  <message><source>gcp_column_south</source><translation>juh</translation></message>
  <message><source>gcp_column_height</source><translation>výška</translation></message>
  <message><source>gcp_column_accuracy</source><translation>presnosť</translation></message>
  <message><source>gcp_column_unused</source><translation>nepoužité</translation></message>
  <message><source>gcp_list_missing_field</source><translation>chýba mu pole %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>pole %1 (%2), „%3“, nie je číslo</translation></message>
  <message><source>gcp_list_empty_field</source><translation>pole %1 (%2) je prázdne</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>pole %1 (%2), „%3“, nemožno použiť</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>jeho súradnice ležia mimo súradnicového systému</translation></message>
  <message><source>gcp_list_unusable</source><translation>nemožno ho použiť</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>riadok %1 súboru %2 nebol prečítaný: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>a ďalšie neprečítané riadky: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Chyba pri čítaní súboru vlícovacích bodov „%1“</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Riadky, ktoré nie sú textom UTF-8: %2. Boli prečítané v kódovej stránke %3 jazyka rozhrania.</translation></message>
  <message><source>marks_field_count</source><translation>nemá päť polí názov;fotografia;x;y;aktívny: „%1“</translation></message>
  <message><source>marks_unknown_gcp</source><translation>žiadny vlícovací bod sa nevolá %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>žiadna fotografia sa nevolá %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>jeho značka bodu %1 leží %2 od značky bodu %3 z riadku %4 v %5; obe sú ponechané</translation></message>
  <message><source>marks_repeated</source><translation>označuje %1 v %2 znova, namiesto riadku %3</translation></message>
  <message><source>marks_bad_number</source><translation>pixelová súradnica nie je číslo s desatinnou bodkou</translation></message>
  <message><source>marks_line_doubtful</source><translation>riadok %1 súboru %2 je pochybný: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>riadok %1 súboru %2 nebol použitý: %3</translation></message>
  <message><source>marks_more_lines</source><translation>a ďalšie nepoužité alebo pochybné riadky: %1</translation></message>
  <message><source>marks_load_error</source><translation>Polohy vlícovacích bodov na fotografiách sa nepodarilo načítať zo súboru</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Odchýlky vlícovacích bodov, zameraná poloha mínus vyrovnaná, od najhoršej (presnosť %1, kde ju zoznam neuvádza):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Odchýlky vlícovacích bodov, zameraná poloha mínus vyrovnaná, od najhoršej:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), presnosť %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (kontrolný): %2 (%3), presnosť %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: značky neurčujú jeho polohu, nepoužitý</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (kontrolný): značky neurčujú jeho polohu</translation></message>
  <message><source>mark_residuals_heading</source><translation>Odchýlky značiek, od každej k miestu, kde jej fotografia ukazuje vyrovnaný bod, od najhoršej:</translation></message>
  <message><source>mark_residual</source><translation>%1 v %2: %3</translation></message>
</context>
</TS>
