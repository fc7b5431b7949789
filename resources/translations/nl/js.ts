<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Kan het script niet lezen van pad: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Niet-afgevangen uitzondering op regel %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 wordt overgeslagen: vóór -- staat alleen het project (een .qvx-bestand), de eigen argumenten van het script erna</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Waarschuwing: er zijn geen polygonen geïmporteerd uit %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Waarschuwing: de GPS van de foto's plaatst de scène slecht: die wijkt RMS %1 m af in ligging en %2 m in hoogte. Meet in met paspunten.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Waarschuwing: de GPS van de foto's plaatst de scène slecht: die wijkt RMS %1 m af in ligging en %2 m in hoogte. Het vlak door de camera's helt %3 graden. Meet in met paspunten.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Waarschuwing: telemetrie en paspuntgegevens lijken niet op elkaar aan te sluiten. Controleer of alle gegevens correct zijn geïmporteerd.</translation></message>
  <message><source>gcp_warning</source><translation>Waarschuwing: %1</translation></message>
  <message><source>gcp_column_name</source><translation>naam</translation></message>
  <message><source>gcp_column_east</source><translation>oost</translation></message>
  <message><source>gcp_column_north</source><translation>noord</translation></message>
  <message><source>gcp_column_west</source><translation>west</translation></message>
  <message><source>gcp_column_south</source><translation>zuid</translation></message>
  <message><source>gcp_column_height</source><translation>hoogte</translation></message>
  <message><source>gcp_column_accuracy</source><translation>nauwkeurigheid</translation></message>
  <message><source>gcp_column_unused</source><translation>ongebruikt</translation></message>
  <message><source>gcp_list_missing_field</source><translation>veld %1 (%2) ontbreekt</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>veld %1 (%2), ‘%3’, is geen getal</translation></message>
  <message><source>gcp_list_empty_field</source><translation>veld %1 (%2) is leeg</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>veld %1 (%2), ‘%3’, kan niet worden overgenomen</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>de coördinaten liggen buiten het coördinatenstelsel</translation></message>
  <message><source>gcp_list_unusable</source><translation>het punt kan niet worden gebruikt</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>regel %1 van %2 is niet gelezen: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>en andere niet gelezen regels: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Fout bij het lezen van het paspuntenbestand ‘%1’</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Regels die geen UTF-8-tekst zijn: %2. Ze zijn gelezen in codetabel %3, die van de taal van de interface.</translation></message>
  <message><source>marks_field_count</source><translation>de regel heeft niet de vijf velden naam;beeld;x;y;actief: ‘%1’</translation></message>
  <message><source>marks_unknown_gcp</source><translation>geen paspunt heet %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>geen foto heet %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>de markering van %1 ligt %2 van de markering van %3 uit regel %4 in %5; beide blijven behouden</translation></message>
  <message><source>marks_repeated</source><translation>de regel markeert %1 in %2 opnieuw, in plaats van regel %3</translation></message>
  <message><source>marks_bad_number</source><translation>een pixelcoördinaat is geen getal met een decimale punt</translation></message>
  <message><source>marks_line_doubtful</source><translation>regel %1 van %2 is twijfelachtig: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>regel %1 van %2 is niet gebruikt: %3</translation></message>
  <message><source>marks_more_lines</source><translation>en andere ongebruikte of twijfelachtige regels: %1</translation></message>
  <message><source>marks_load_error</source><translation>De beeldposities van de paspunten konden niet uit het bestand worden geladen</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Residuen van de paspunten, ingemeten min vereffend, slechtste eerst (nauwkeurigheid %1 waar de lijst er geen geeft):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Residuen van de paspunten, ingemeten min vereffend, slechtste eerst:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), nauwkeurigheid %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (controlepunt): %2 (%3), nauwkeurigheid %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: niet bepaald door zijn markeringen, dus niet gebruikt</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (controlepunt): niet bepaald door zijn markeringen</translation></message>
  <message><source>mark_residuals_heading</source><translation>Residuen van de markeringen, van elke markering tot waar haar foto het vereffende punt toont, slechtste eerst:</translation></message>
  <message><source>mark_residual</source><translation>%1 in %2: %3</translation></message>
</context>
</TS>
