<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skripte ni mogoče prebrati s poti: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Neujeta izjema v vrstici %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 je izpuščen: pred -- je le projekt (datoteka .qvx), lastni argumenti skripta pa za tem</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Opozorilo: iz %1 ni bil uvožen noben mnogokotnik: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Opozorilo: GPS fotografij slabo umesti sceno: odstopa za RMS %1 m po legi in %2 m po višini. Za izmero uporabite oslonilne točke.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Opozorilo: GPS fotografij slabo umesti sceno: odstopa za RMS %1 m po legi in %2 m po višini. Ravnina skozi kamere je nagnjena za %3 stopinj. Za izmero uporabite oslonilne točke.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Opozorilo: telemetrija in podatki oslonilnih točk se zdijo neporavnani. Preverite, ali so vsi podatki pravilno uvoženi.</translation></message>
  <message><source>gcp_warning</source><translation>Opozorilo: %1</translation></message>
  <message><source>gcp_column_name</source><translation>ime</translation></message>
  <message><source>gcp_column_east</source><translation>vzhod</translation></message>
  <message><source>gcp_column_north</source><translation>sever</translation></message>
  <message><source>gcp_column_west</source><translation>zahod</translation></message>
  <message><source>gcp_column_south</source><translation>jug</translation></message>
  <message><source>gcp_column_height</source><translation>višina</translation></message>
  <message><source>gcp_column_accuracy</source><translation>natančnost</translation></message>
  <message><source>gcp_column_unused</source><translation>neuporabljeno</translation></message>
  <message><source>gcp_list_missing_field</source><translation>nima polja %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>polje %1 (%2), »%3«, ni število</translation></message>
  <message><source>gcp_list_empty_field</source><translation>polje %1 (%2) je prazno</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>polja %1 (%2), »%3«, ni mogoče prevzeti</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>njene koordinate so zunaj koordinatnega sistema</translation></message>
  <message><source>gcp_list_unusable</source><translation>ni je mogoče uporabiti</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>vrstica %1 datoteke %2 ni bila prebrana: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>in druge neprebrane vrstice: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Napaka pri branju datoteke oslonilnih točk »%1«</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Vrstice, ki niso besedilo UTF-8: %2. Prebrane so bile v kodni strani %3, tisti jezika vmesnika.</translation></message>
  <message><source>marks_field_count</source><translation>nima petih polj ime;slika;x;y;vključeno: »%1«</translation></message>
  <message><source>marks_unknown_gcp</source><translation>nobena oslonilna točka se ne imenuje %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>nobena fotografija se ne imenuje %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>njena oznaka točke %1 leži %2 od oznake točke %3 iz vrstice %4 na %5; obe sta ohranjeni</translation></message>
  <message><source>marks_repeated</source><translation>znova označi %1 na %2, namesto vrstice %3</translation></message>
  <message><source>marks_bad_number</source><translation>koordinata v slikovnih pikah ni število z decimalno piko</translation></message>
  <message><source>marks_line_doubtful</source><translation>vrstica %1 datoteke %2 je dvomljiva: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>vrstica %1 datoteke %2 ni bila uporabljena: %3</translation></message>
  <message><source>marks_more_lines</source><translation>in druge neuporabljene ali dvomljive vrstice: %1</translation></message>
  <message><source>marks_load_error</source><translation>Položajev oslonilnih točk na slikah ni bilo mogoče naložiti iz datoteke</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Ostanki oslonilnih točk, izmerjeno minus izravnano, od najslabšega (natančnost %1, kjer je seznam ne navaja):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Ostanki oslonilnih točk, izmerjeno minus izravnano, od najslabšega:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), natančnost %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (kontrolna): %2 (%3), natančnost %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: oznake ne določajo njenega položaja, ni uporabljena</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (kontrolna): oznake ne določajo njenega položaja</translation></message>
  <message><source>mark_residuals_heading</source><translation>Ostanki oznak, od vsake do mesta, kjer njena fotografija kaže izravnano točko, od najslabšega:</translation></message>
  <message><source>mark_residual</source><translation>%1 na %2: %3</translation></message>
</context>
</TS>
