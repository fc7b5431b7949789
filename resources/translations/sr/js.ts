<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Nije moguće pročitati skriptu sa putanje: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Neuhvaćen izuzetak u redu %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 se preskače: pre -- dolazi samo projekat (datoteka .qvx), a sopstveni argumenti skripte posle toga</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Upozorenje: iz %1 nije uvezen nijedan poligon: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Upozorenje: GPS fotografija loše smešta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Za premer koristite orijentacione tačke.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Upozorenje: GPS fotografija loše smešta scenu: odstupa za RMS %1 m položajno i %2 m visinski. Ravan kroz kamere nagnuta je za %3 stepeni. Za premer koristite orijentacione tačke.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Upozorenje: izgleda da telemetrija i podaci orijentacionih tačaka nisu usklađeni. Proverite da li su svi podaci ispravno uvezeni.</translation></message>
  <message><source>gcp_warning</source><translation>Upozorenje: %1</translation></message>
  <message><source>gcp_column_name</source><translation>naziv</translation></message>
  <message><source>gcp_column_east</source><translation>istok</translation></message>
  <message><source>gcp_column_north</source><translation>sever</translation></message>
  <message><source>gcp_column_west</source><translation>zapad</translation></message>
  <message><source>gcp_column_south</source><translation>jug</translation></message>
  <message><source>gcp_column_height</source><translation>visina</translation></message>
  <message><source>gcp_column_accuracy</source><translation>tačnost</translation></message>
  <message><source>gcp_column_unused</source><translation>neiskorišćeno</translation></message>
  <message><source>gcp_list_missing_field</source><translation>nema polja %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>polje %1 (%2), „%3”, nije broj</translation></message>
  <message><source>gcp_list_empty_field</source><translation>polje %1 (%2) je prazno</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>polje %1 (%2), „%3”, ne može da se preuzme</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>koordinate su mu van koordinatnog sistema</translation></message>
  <message><source>gcp_list_unusable</source><translation>ne može da se upotrebi</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>red %1 datoteke %2 nije pročitan: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>i drugi nepročitani redovi: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Greška pri čitanju datoteke orijentacionih tačaka „%1”</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Redovi koji nisu UTF-8 tekst: %2. Pročitani su u kodnoj strani %3, onoj jezika interfejsa.</translation></message>
  <message><source>marks_field_count</source><translation>nema pet polja naziv;slika;x;y;aktivno: „%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>nijedna orijentaciona tačka se ne zove %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>nijedna fotografija se ne zove %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>njegova oznaka tačke %1 leži %2 od oznake tačke %3 iz reda %4 na %5; obe su zadržane</translation></message>
  <message><source>marks_repeated</source><translation>ponovo označava %1 na %2, umesto reda %3</translation></message>
  <message><source>marks_bad_number</source><translation>koordinata u pikselima nije broj sa decimalnom tačkom</translation></message>
  <message><source>marks_line_doubtful</source><translation>red %1 datoteke %2 je sumnjiv: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>red %1 datoteke %2 nije upotrebljen: %3</translation></message>
  <message><source>marks_more_lines</source><translation>i drugi neupotrebljeni ili sumnjivi redovi: %1</translation></message>
  <message><source>marks_load_error</source><translation>Položaji orijentacionih tačaka na slikama ne mogu da se učitaju iz datoteke</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Zaostala odstupanja orijentacionih tačaka, izmereno minus izravnato, od najgoreg (tačnost %1 gde je spisak ne daje):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Zaostala odstupanja orijentacionih tačaka, izmereno minus izravnato, od najgoreg:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), tačnost %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (kontrolna): %2 (%3), tačnost %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: oznake ne određuju njen položaj, nije upotrebljena</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (kontrolna): oznake ne određuju njen položaj</translation></message>
  <message><source>mark_residuals_heading</source><translation>Zaostala odstupanja oznaka, od svake do mesta gde njena fotografija pokazuje izravnatu tačku, od najgoreg:</translation></message>
  <message><source>mark_residual</source><translation>%1 na %2: %3</translation></message>
</context>
</TS>
