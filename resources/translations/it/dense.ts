<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Ricostruzione densa in corso</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Preparazione della ricostruzione densa</translation></message>
  <message><source>computing_depth_maps</source><translation>Calcolo delle mappe di profondità</translation></message>
  <message><source>saving_results</source><translation>Salvataggio dei risultati</translation></message>
  <message><source>missing_directory</source><translation>Cartella mancante:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Memoria insufficiente sulla scheda grafica. Liberare memoria sulla GPU chiudendo altre applicazioni e riprovare.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Calcolo della nuvola di punti non riuscito. Aggiornare i driver della scheda grafica e riprovare. Se l'errore si ripresenta, deselezionare la casella &quot;Usa scheda grafica&quot;.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Nessuna scheda grafica con supporto CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Risorse insufficienti sulla scheda grafica. Aggiornare la scheda grafica.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Errore CUDA sconosciuto nella ricostruzione densa (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Errore sconosciuto nella ricostruzione densa</translation></message>
  <message><source>failed_undistorting_images</source><translation>Impossibile leggere o scrivere queste immagini: %1</translation></message>
  <message><source>unknown_level</source><translation>Il livello di ricostruzione deve essere Estremo, Alto, Medio o Basso</translation></message>
  <message><source>invalid_optimization_method</source><translation>Metodo di ottimizzazione non valido</translation></message>
  <message><source>no_perspective_camera</source><translation>La fotografia %1 non ha una fotocamera prospettica, necessaria alla ricostruzione densa</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Calcolo della mesh 3D completa</translation></message>
</context>
</TS>
