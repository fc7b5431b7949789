<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>A szkript nem olvasható erről az útvonalról: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nem kezelt kivétel a(z) %1. sorban: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 kimarad: a -- elé csak a projekt (egy .qvx fájl) kerül, a szkript saját argumentumai utána</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Figyelmeztetés: %1 fájlból nem lett sokszög importálva: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Figyelmeztetés: a fényképek GPS-e rosszul helyezi el a jelenetet: RMS eltérése %1 m vízszintesen és %2 m magasságban. A felméréshez használjon illesztőpontokat.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Figyelmeztetés: a fényképek GPS-e rosszul helyezi el a jelenetet: RMS eltérése %1 m vízszintesen és %2 m magasságban. A kamerákon átmenő sík %3 fokkal dől. A felméréshez használjon illesztőpontokat.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Figyelmeztetés: úgy tűnik, a telemetria és az illesztőpontok nincsenek összhangban. Ellenőrizze, hogy minden adat helyesen lett-e importálva.</translation></message>
  <message><source>gcp_warning</source><translation>Figyelmeztetés: %1</translation></message>
  <message><source>gcp_column_name</source><translation>név</translation></message>
  <message><source>gcp_column_east</source><translation>keleti</translation></message>
  <message><source>gcp_column_north</source><translation>északi</translation></message>
  <message><source>gcp_column_west</source><translation>nyugati</translation></message>
  <message><source>gcp_column_south</source><translation>déli</translation></message>
  <message><source>gcp_column_height</source><translation>magasság</translation></message>
  <message><source>gcp_column_accuracy</source><translation>pontosság</translation></message>
  <message><source>gcp_column_unused</source><translation>nem használt</translation></message>
  <message><source>gcp_list_missing_field</source><translation>nincs %1. mezője (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>a(z) %1. mező (%2), „%3”, nem szám</translation></message>
  <message><source>gcp_list_empty_field</source><translation>a(z) %1. mező (%2) üres</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>a(z) %1. mező (%2), „%3”, nem használható</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>a koordinátái kívül esnek a koordináta-rendszeren</translation></message>
  <message><source>gcp_list_unusable</source><translation>nem használható</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>a(z) %2 fájl %1. sora nem lett beolvasva: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>további be nem olvasott sorok: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Hiba az illesztőpont-fájl olvasásakor: „%1”</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Nem UTF-8 szövegű sorok: %2. Ezek a felület nyelvének %3 kódlapjával lettek beolvasva.</translation></message>
  <message><source>marks_field_count</source><translation>nincs meg az öt mezője név;kép;x;y;aktív: „%1”</translation></message>
  <message><source>marks_unknown_gcp</source><translation>nincs %1 nevű illesztőpont</translation></message>
  <message><source>marks_unknown_photograph</source><translation>nincs %1 nevű fénykép</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>a(z) %1 pont jelölése %2 távolságra van a(z) %3 pont jelölésétől (%4. sor) a(z) %5 képen; mindkettő megmarad</translation></message>
  <message><source>marks_repeated</source><translation>újra jelöli a(z) %1 pontot a(z) %2 képen, a(z) %3. sor helyett</translation></message>
  <message><source>marks_bad_number</source><translation>egy képpont-koordináta nem tizedesponttal írt szám</translation></message>
  <message><source>marks_line_doubtful</source><translation>a(z) %2 fájl %1. sora kétes: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>a(z) %2 fájl %1. sora nem lett felhasználva: %3</translation></message>
  <message><source>marks_more_lines</source><translation>további nem használt vagy kétes sorok: %1</translation></message>
  <message><source>marks_load_error</source><translation>Az illesztőpontok képeken lévő helyzetét nem sikerült betölteni a fájlból</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Az illesztőpontok maradék eltérései, bemért mínusz kiegyenlített helyzet, a legrosszabbal kezdve (pontosság %1, ahol a lista nem ad meg):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Az illesztőpontok maradék eltérései, bemért mínusz kiegyenlített helyzet, a legrosszabbal kezdve:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), pontosság %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (ellenőrző): %2 (%3), pontosság %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: a jelölései nem határozzák meg a helyzetét, nem használt</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (ellenőrző): a jelölései nem határozzák meg a helyzetét</translation></message>
  <message><source>mark_residuals_heading</source><translation>A jelölések maradék eltérései, mindegyiktől odáig, ahol a fényképe a kiegyenlített pontot mutatja, a legrosszabbal kezdve:</translation></message>
  <message><source>mark_residual</source><translation>%1, %2: %3</translation></message>
</context>
</TS>
