<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skript nelze přečíst z cesty: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nezachycená výjimka na řádku %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 je přeskočen: před -- patří jen projekt (soubor .qvx), vlastní argumenty skriptu až za ně</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Varování: z %1 nebyly importovány žádné polygony: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozornění: GPS fotografií umisťuje scénu špatně: odchylka RMS %1 m polohově a %2 m výškově. Pro měření použijte vlícovací body.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozornění: GPS fotografií umisťuje scénu špatně: odchylka RMS %1 m polohově a %2 m výškově. Rovina proložená kamerami je skloněná o %3 stupňů. Pro měření použijte vlícovací body.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozornění: telemetrie a vlícovací data se zdají být vzájemně posunutá. Zkontrolujte, zda jsou všechna data správně importována.</translation></message>
  <message><source>gcp_warning</source><translation>Upozornění: %1</translation></message>
  <message><source>gcp_column_name</source><translation>název</translation></message>
  <message><source>gcp_column_east</source><translation>východ</translation></message>
  <message><source>gcp_column_north</source><translation>sever</translation></message>
  <message><source>gcp_column_west</source><translation>západ</translation></message>
  <message><source>gcp_column_south</source><translation>jih</translation></message>
  <message><source>gcp_column_height</source><translation>výška</translation></message>
  <message><source>gcp_column_accuracy</source><translation>přesnost</translation></message>
  <message><source>gcp_column_unused</source><translation>nepoužito</translation></message>
  <message><source>gcp_list_missing_field</source><translation>chybí mu pole %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>pole %1 (%2), „%3“, není číslo</translation></message>
  <message><source>gcp_list_empty_field</source><translation>pole %1 (%2) je prázdné</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>pole %1 (%2), „%3“, nelze použít</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>jeho souřadnice leží mimo souřadnicový systém</translation></message>
  <message><source>gcp_list_unusable</source><translation>nelze jej použít</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>řádek %1 souboru %2 nebyl přečten: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>a další nepřečtené řádky: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Chyba při čtení souboru vlícovacích bodů „%1“</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Řádky, které nejsou textem UTF-8: %2. Byly přečteny v kódové stránce %3 jazyka rozhraní.</translation></message>
  <message><source>marks_field_count</source><translation>nemá pět polí název;fotografie;x;y;aktivní: „%1“</translation></message>
  <message><source>marks_unknown_gcp</source><translation>žádný vlícovací bod se nejmenuje %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>žádná fotografie se nejmenuje %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>jeho značka bodu %1 leží %2 od značky bodu %3 z řádku %4 v %5; obě jsou ponechány</translation></message>
  <message><source>marks_repeated</source><translation>označuje %1 v %2 znovu, místo řádku %3</translation></message>
  <message><source>marks_bad_number</source><translation>pixelová souřadnice není číslo s desetinnou tečkou</translation></message>
  <message><source>marks_line_doubtful</source><translation>řádek %1 souboru %2 je pochybný: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>řádek %1 souboru %2 nebyl použit: %3</translation></message>
  <message><source>marks_more_lines</source><translation>a další nepoužité nebo pochybné řádky: %1</translation></message>
  <message><source>marks_load_error</source><translation>Polohy vlícovacích bodů na fotografiích se nepodařilo načíst ze souboru</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Odchylky vlícovacích bodů, zaměřená poloha minus vyrovnaná, od nejhorší (přesnost %1, kde ji seznam neuvádí):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Odchylky vlícovacích bodů, zaměřená poloha minus vyrovnaná, od nejhorší:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), přesnost %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (kontrolní): %2 (%3), přesnost %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: značky neurčují jeho polohu, nepoužit</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (kontrolní): značky neurčují jeho polohu</translation></message>
  <message><source>mark_residuals_heading</source><translation>Odchylky značek, od každé k místu, kde její fotografie ukazuje vyrovnaný bod, od nejhorší:</translation></message>
  <message><source>mark_residual</source><translation>%1 v %2: %3</translation></message>
</context>
</TS>
