<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Impossibile leggere lo script dal percorso: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Eccezione non gestita alla riga %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 viene ignorato: prima di -- va solo il progetto (un file .qvx), e gli argomenti propri dello script dopo</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Avviso: nessun poligono è stato importato da %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Avviso: il GPS delle fotografie colloca male la scena: si discosta di RMS %1 m in planimetria e %2 m in altimetria. Per il rilievo usare punti di controllo a terra.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Avviso: il GPS delle fotografie colloca male la scena: si discosta di RMS %1 m in planimetria e %2 m in altimetria. Il piano delle fotocamere è inclinato di %3 gradi. Per il rilievo usare punti di controllo a terra.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Avviso: i dati di telemetria e di controllo a terra sembrano non allineati. Verificare che tutti i dati siano importati correttamente.</translation></message>
  <message><source>gcp_warning</source><translation>Avviso: %1</translation></message>
  <message><source>gcp_column_name</source><translation>nome</translation></message>
  <message><source>gcp_column_east</source><translation>est</translation></message>
  <message><source>gcp_column_north</source><translation>nord</translation></message>
  <message><source>gcp_column_west</source><translation>ovest</translation></message>
  <message><source>gcp_column_south</source><translation>sud</translation></message>
  <message><source>gcp_column_height</source><translation>quota</translation></message>
  <message><source>gcp_column_accuracy</source><translation>precisione</translation></message>
  <message><source>gcp_column_unused</source><translation>non usata</translation></message>
  <message><source>gcp_list_missing_field</source><translation>manca il campo %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>il campo %1 (%2), «%3», non è un numero</translation></message>
  <message><source>gcp_list_empty_field</source><translation>il campo %1 (%2) è vuoto</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>il campo %1 (%2), «%3», non può essere preso</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>le sue coordinate sono al di fuori del sistema di coordinate</translation></message>
  <message><source>gcp_list_unusable</source><translation>non può essere usata</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>la riga %1 di %2 non è stata letta: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>e altre righe non lette: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Errore nella lettura del file dei punti di controllo a terra «%1»</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Righe che non sono testo UTF-8: %2. Sono state lette nella codepage %3, quella della lingua dell'interfaccia.</translation></message>
  <message><source>marks_field_count</source><translation>non ha i cinque campi nome;immagine;x;y;attivo: «%1»</translation></message>
  <message><source>marks_unknown_gcp</source><translation>nessun punto di controllo a terra si chiama %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>nessuna foto si chiama %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>il suo segno di %1 è a %2 dal segno di %3 della riga %4 in %5; sono tenuti entrambi</translation></message>
  <message><source>marks_repeated</source><translation>segna di nuovo %1 in %2, al posto della riga %3</translation></message>
  <message><source>marks_bad_number</source><translation>una coordinata in pixel non è un numero con il punto decimale</translation></message>
  <message><source>marks_line_doubtful</source><translation>la riga %1 di %2 è dubbia: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>la riga %1 di %2 non è stata usata: %3</translation></message>
  <message><source>marks_more_lines</source><translation>e altre righe non usate o dubbie: %1</translation></message>
  <message><source>marks_load_error</source><translation>Impossibile caricare dal file le posizioni dei punti di controllo nelle immagini</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Residui dei punti di controllo a terra, rilevato meno compensato, dal peggiore (precisione %1 dove la lista non ne dà):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Residui dei punti di controllo a terra, rilevato meno compensato, dal peggiore:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), precisione %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (verifica): %2 (%3), precisione %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: i suoi segni non lo collocano, quindi non è usato</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (verifica): i suoi segni non lo collocano</translation></message>
  <message><source>mark_residuals_heading</source><translation>Residui dei segni, da ciascuno a dove la sua foto mostra il punto compensato, dal peggiore:</translation></message>
  <message><source>mark_residual</source><translation>%1 in %2: %3</translation></message>
</context>
</TS>
