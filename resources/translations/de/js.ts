<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Skript kann nicht gelesen werden aus: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Nicht abgefangene Ausnahme in Zeile %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 wird übergangen: vor -- steht nur das Projekt (eine .qvx-Datei), die eigenen Argumente des Skripts stehen danach</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Warnung: aus %1 wurden keine Polygone importiert: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Warnung: das GPS der Fotos platziert die Szene schlecht: es weicht um RMS %1 m in der Lage und %2 m in der Höhe ab. Vermessen Sie mit Passpunkten.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Warnung: das GPS der Fotos platziert die Szene schlecht: es weicht um RMS %1 m in der Lage und %2 m in der Höhe ab. Die Ebene durch die Kameras ist um %3 Grad geneigt. Vermessen Sie mit Passpunkten.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Warnung: Telemetrie und Passpunktdaten scheinen nicht zueinander zu passen. Bitte prüfen Sie, ob alle Daten richtig importiert sind.</translation></message>
  <message><source>gcp_warning</source><translation>Warnung: %1</translation></message>
  <message><source>gcp_column_name</source><translation>Name</translation></message>
  <message><source>gcp_column_east</source><translation>Ost</translation></message>
  <message><source>gcp_column_north</source><translation>Nord</translation></message>
  <message><source>gcp_column_west</source><translation>West</translation></message>
  <message><source>gcp_column_south</source><translation>Süd</translation></message>
  <message><source>gcp_column_height</source><translation>Höhe</translation></message>
  <message><source>gcp_column_accuracy</source><translation>Genauigkeit</translation></message>
  <message><source>gcp_column_unused</source><translation>nicht verwendet</translation></message>
  <message><source>gcp_list_missing_field</source><translation>sie hat kein Feld %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>Feld %1 (%2), „%3“, ist keine Zahl</translation></message>
  <message><source>gcp_list_empty_field</source><translation>Feld %1 (%2) ist leer</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>Feld %1 (%2), „%3“, kann nicht übernommen werden</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>ihre Koordinaten liegen außerhalb des Koordinatensystems</translation></message>
  <message><source>gcp_list_unusable</source><translation>sie kann nicht verwendet werden</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>Zeile %1 von %2 wurde nicht gelesen: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>weitere nicht gelesene Zeilen: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Fehler beim Lesen der Passpunktdatei „%1“</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Zeilen, die kein UTF-8-Text sind: %2. Sie wurden in der Codepage %3 der Sprache der Oberfläche gelesen.</translation></message>
  <message><source>marks_field_count</source><translation>sie hat nicht die fünf Felder Name;Bild;x;y;aktiv: „%1“</translation></message>
  <message><source>marks_unknown_gcp</source><translation>kein Passpunkt heißt %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>kein Foto heißt %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>ihre Markierung von %1 liegt %2 von der Markierung von %3 aus Zeile %4 in %5 entfernt; beide werden behalten</translation></message>
  <message><source>marks_repeated</source><translation>sie markiert %1 in %2 noch einmal, an Stelle von Zeile %3</translation></message>
  <message><source>marks_bad_number</source><translation>eine Pixelkoordinate ist keine Zahl mit Dezimalpunkt</translation></message>
  <message><source>marks_line_doubtful</source><translation>Zeile %1 von %2 ist zweifelhaft: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>Zeile %1 von %2 wurde nicht verwendet: %3</translation></message>
  <message><source>marks_more_lines</source><translation>weitere nicht verwendete oder zweifelhafte Zeilen: %1</translation></message>
  <message><source>marks_load_error</source><translation>Die Bildpositionen der Passpunkte konnten nicht aus der Datei geladen werden</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Restfehler der Passpunkte, vermessen minus ausgeglichen, der größte zuerst (Genauigkeit %1, wo die Liste keine angibt):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Restfehler der Passpunkte, vermessen minus ausgeglichen, der größte zuerst:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), Genauigkeit %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (Kontrollpunkt): %2 (%3), Genauigkeit %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: durch seine Markierungen nicht bestimmt, daher nicht verwendet</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (Kontrollpunkt): durch seine Markierungen nicht bestimmt</translation></message>
  <message><source>mark_residuals_heading</source><translation>Restfehler der Markierungen, von jeder bis dorthin, wo ihr Foto den ausgeglichenen Punkt zeigt, der größte zuerst:</translation></message>
  <message><source>mark_residual</source><translation>%1 in %2: %3</translation></message>
</context>
</TS>
