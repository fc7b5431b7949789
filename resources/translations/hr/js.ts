<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nije moguće pročitati skriptu s putanje: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Neuhvaćena iznimka u retku %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 se preskače: prije -- dolazi samo projekt (datoteka .qvx), a vlastiti argumenti skripte nakon toga</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Upozorenje: iz %1 nije uvezen nijedan poligon: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozorenje: GPS fotografija loše smješta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Za izmjeru upotrijebite orijentacijske točke.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozorenje: GPS fotografija loše smješta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Ravnina kroz kamere nagnuta je za %3 stupnjeva. Za izmjeru upotrijebite orijentacijske točke.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozorenje: čini se da telemetrija i orijentacijske točke nisu usklađene. Provjerite jesu li svi podaci ispravno uvezeni.</translation></message>
  <message><source>gcp_warning</source><translation>Upozorenje: %1</translation></message>
  <message><source>gcp_column_name</source><translation>naziv</translation></message>
  <message><source>gcp_column_east</source><translation>istok</translation></message>
  <message><source>gcp_column_north</source><translation>sjever</translation></message>
  <message><source>gcp_column_west</source><translation>zapad</translation></message>
  <message><source>gcp_column_south</source><translation>jug</translation></message>
  <message><source>gcp_column_height</source><translation>visina</translation></message>
  <message><source>gcp_column_accuracy</source><translation>točnost</translation></message>
  <message><source>gcp_column_unused</source><translation>neiskorišteno</translation></message>
  <message><source>gcp_list_missing_field</source><translation>nema polja %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>polje %1 (%2), „%3”, nije broj</translation></message>
  <message><source>gcp_list_empty_field</source><translation>polje %1 (%2) je prazno</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>polje %1 (%2), „%3”, ne može se preuzeti</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>koordinate su mu izvan koordinatnog sustava</translation></message>
  <message><source>gcp_list_unusable</source><translation>ne može se upotrijebiti</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>redak %1 datoteke %2 nije pročitan: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>i drugi nepročitani retci: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Pogreška pri čitanju datoteke orijentacijskih točaka „%1”</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Retci koji nisu UTF-8 tekst: %2. Pročitani su u kodnoj stranici %3, onoj jezika sučelja.</translation></message>
  <message><source>marks_field_count</source><translation>nema pet polja naziv;slika;x;y;aktivno: „%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>nijedna orijentacijska točka ne zove se %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>nijedna fotografija ne zove se %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>njegova oznaka točke %1 leži %2 od oznake točke %3 iz retka %4 na %5; obje su zadržane</translation></message>
  <message><source>marks_repeated</source><translation>ponovno označuje %1 na %2, umjesto retka %3</translation></message>
  <message><source>marks_bad_number</source><translation>koordinata u pikselima nije broj s decimalnom točkom</translation></message>
  <message><source>marks_line_doubtful</source><translation>redak %1 datoteke %2 je dvojben: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>redak %1 datoteke %2 nije upotrijebljen: %3</translation></message>
  <message><source>marks_more_lines</source><translation>i drugi neupotrijebljeni ili dvojbeni retci: %1</translation></message>
  <message><source>marks_load_error</source><translation>Položaji orijentacijskih točaka na slikama ne mogu se učitati iz datoteke</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Ostatna odstupanja orijentacijskih točaka, izmjereno minus izjednačeno, od najgoreg (točnost %1 gdje je popis ne daje):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Ostatna odstupanja orijentacijskih točaka, izmjereno minus izjednačeno, od najgoreg:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), točnost %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (kontrolna): %2 (%3), točnost %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: oznake ne određuju njezin položaj, nije upotrijebljena</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (kontrolna): oznake ne određuju njezin položaj</translation></message>
  <message><source>mark_residuals_heading</source><translation>Ostatna odstupanja oznaka, od svake do mjesta gdje njezina fotografija pokazuje izjednačenu točku, od najgoreg:</translation></message>
  <message><source>mark_residual</source><translation>%1 na %2: %3</translation></message>
</context>
</TS>
