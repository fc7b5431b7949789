<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Fusione delle immagini</translation></message>
  <message><source>compensating_exposure</source><translation>Compensazione dell'esposizione</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Finalizzazione dell'ortofoto</translation></message>
  <message><source>merge_done</source><translation>Unione completata.</translation></message>
  <message><source>merging</source><translation>Unione:</translation></message>
  <message><source>preparing</source><translation>Preparazione...</translation></message>
  <message><source>processing</source><translation>Elaborazione...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Compensazione dei colori</translation></message>
  <message><source>exception_bad_alloc</source><translation>Impossibile allocare memoria sufficiente. Riprovare con una risoluzione inferiore o una cella più grande della mesh a griglia regolare.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto completata.</translation></message>
  <message><source>preparing_matrices</source><translation>Preparazione delle matrici...</translation></message>
  <message><source>processing_image</source><translation>Elaborazione dell'immagine </translation></message>
  <message><source>recalculating_dof</source><translation>Ricalcolo dell'ortofoto</translation></message>
  <message><source>tile_data_damaged</source><translation>Impossibile ricalcolare l&apos;ortofoto «%1»: i dati di calcolo salvati per la sua tessera %2 non corrispondono all&apos;immagine della tessera, quindi il file di progetto %3 è danneggiato. Calcolare di nuovo l&apos;ortofoto.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Calcolo della mesh a griglia regolare</translation></message>
  <message><source>connecting_dsm</source><translation>Collegamento della mesh a griglia regolare</translation></message>
  <message><source>dsm_finished</source><translation>Mesh a griglia regolare completata.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Dimensione della cella troppo piccola</translation></message>
  <message><source>exception_bad_alloc</source><translation>Impossibile allocare memoria sufficiente. Riprovare con una cella più grande della mesh a griglia regolare.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolazione del foro:</translation></message>
  <message><source>labeling_holes</source><translation>Etichettatura dei fori</translation></message>
  <message><source>smoothing_surface</source><translation>Levigatura della superficie</translation></message>
  <message><source>error_dsm_no_points</source><translation>La nuvola di punti non ha punti delle classi scelte con cui creare una mesh a griglia regolare</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>La dimensione della cella è maggiore della nuvola di punti: la mesh a griglia regolare non avrebbe celle</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Nessuna cella ha quote in tutti i suoi vertici: i punti sono troppo distanti per la dimensione della cella e i buchi non vengono riempiti</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Impossibile allocare memoria sufficiente.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Si è verificato un errore nel calcolo della true ortofoto. La memoria della scheda grafica potrebbe essere insufficiente. Chiudere altre applicazioni e riprovare.</translation></message>
  <message><source>no_opengl_surface</source><translation>L'ortofoto vera si disegna con OpenGL, e questo schermo non fornisce alcuna superficie OpenGL su cui disegnare</translation></message>
  <message><source>no_source</source><translation>Scegliere una mesh o una nuvola di punti da cui fare l'ortofoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Nessuna ortofoto creata: nulla della sorgente si trova nel riquadro. Posizionare il riquadro sui dati e riprovare.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>L&apos;immagine sarebbe di %1 × %2 pixel, più di quanto questo computer possa contenere: scegliere una dimensione del pixel maggiore.</translation></message>
</context>
</TS>
