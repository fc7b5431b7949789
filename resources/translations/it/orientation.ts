<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Estrazione delle feature in corso</translation></message>
  <message><source>selecting_pairs</source><translation>Selezione delle coppie per il matching delle feature</translation></message>
  <message><source>running_image_matching</source><translation>Matching delle immagini in corso</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Compensazione a fasci in corso</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Orientamento da telemetria in corso</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Compensazione a fasci completata con successo</translation></message>
  <message><source>need_more_images</source><translation>Servono più immagini per la ricostruzione</translation></message>
  <message><source>no_overlapping_images</source><translation>Nessuna coppia di immagini può essere abbinata. Le immagini devono essere leggibili e sovrapporsi tra loro.</translation></message>
  <message><source>failed_writing_features</source><translation>Scrittura delle feature in %1 non riuscita: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>La modalità globale non ha potuto collocare le immagini: troppo poche sono collegate da corrispondenze in un blocco coerente. Aggiungere immagini più sovrapposte o scegliere la modalità incrementale.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Le immagini collocate dalla modalità globale non hanno potuto essere completate in una scena: troppo pochi punti sono visti in abbastanza immagini. Aggiungere immagini più sovrapposte o scegliere la modalità incrementale.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>La modalità incrementale non ha potuto orientare le immagini: nessuna coppia è adatta per iniziare, o troppo poche corrispondenze vi collegano le altre. Aggiungere immagini più sovrapposte.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Compensazione a fasci completata: %1 fotografie orientate su %2. Non orientate: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Troppo pochi punti di controllo a terra sono individuati nelle immagini, oppure giacciono su una linea.</translation></message>
  <message><source>contradictory_gcps</source><translation>I punti di controllo a terra contraddicono le immagini. Verificarne le coordinate e le collimazioni.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>La compensazione sui punti di controllo a terra non ha trovato soluzione.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Compensazione della scena sui punti di controllo</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>La compensazione strappa il blocco per raggiungerli; senza %1, per la distanza da un adattamento provvisorio, il blocco resta intero. Rendetelo punto di verifica, oppure controllatene le coordinate e le collimazioni.</translation></message>
  <message><source>torn_without_each</source><translation>La compensazione strappa il blocco per raggiungerli, e tralasciare uno qualsiasi di %1, quelli che lo tirano di più, non lo rende intero: potrebbero essere errati più di uno, o le loro precisioni troppo strette. Controllatene le coordinate, le precisioni e le collimazioni.</translation></message>
  <message><source>gross_gcps</source><translation>Questi si discostano molto dagli altri, per la distanza da un adattamento che non influenzano: %1. Rendeteli punti di controllo, o verificate le coordinate e le marcature.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Punti di appoggio più lontani dalla scena compensata della loro precisione: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Punti di controllo più lontani dalla scena compensata della loro precisione: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, precisione %3)</translation></message>
  <message><source>focal_length_moved</source><translation>La lunghezza focale è passata da %1 px, come la danno i tag delle foto, a %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Segni esclusi dalla compensazione, perché lontani dal loro punto: %1. Correggeteli nell'elenco dei segni o rimuoveteli.</translation></message>
  <message><source>gross_mark</source><translation>%1 in %2, a %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 in %2, a %3 px e a %4 px dal segno di %5</translation></message>
  <message><source>swapped_gcps</source><translation>Due di essi si adattano molto meglio ai segni dell'altro che ai propri, come se le loro coordinate fossero scambiate nell'elenco: %1 e %2, secondo la distanza da un adattamento provvisorio. Controllate nomi e coordinate.</translation></message>
  <message><source>block_turned_over</source><translation>I punti di controllo capovolgerebbero il blocco: le sue fotocamere starebbero sotto il terreno che fotografano, rivolte verso l'alto. Controllate l'ordine degli assi dell'elenco (est, nord, quota; alcuni ricevitori scrivono prima il nord) e importatelo di nuovo.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 in %2, a %3 px da dove cade il suo punto, fuori dalla foto</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 in %2, a %3 px da dove cade il suo punto, fuori dalla foto, e a %4 px dal segno di %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 in %2, la cui camera ha il suo punto alle spalle</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 in %2, la cui camera ha il suo punto alle spalle, e a %3 px dal segno di %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, fuori dalla foto</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>punto dietro la camera</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>punto segnato in una sola foto</translation></message>
  <message><source>mark_residual_not_located</source><translation>punto non localizzato</translation></message>
  <message><source>mark_not_used</source><translation>%1 (non usato)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>disattivato, e il punto ha meno di due segni in uso</translation></message>
  <message><source>one_mark_point</source><translation>%1 (in %2)</translation></message>
  <message><source>one_mark_points</source><translation>Punti segnati in una sola foto, che hanno bisogno di segni in due foto per essere usati: %1. Segnateli in una seconda foto.</translation></message>
</context>
</TS>
