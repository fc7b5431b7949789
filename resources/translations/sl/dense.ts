<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Izvajanje goste rekonstrukcije</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Priprava goste rekonstrukcije</translation></message>
  <message><source>computing_depth_maps</source><translation>Izračun globinskih kart</translation></message>
  <message><source>saving_results</source><translation>Shranjevanje rezultatov</translation></message>
  <message><source>missing_directory</source><translation>Manjkajoča mapa:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Na grafični kartici ni dovolj pomnilnika. Sprostite nekaj pomnilnika GPU tako, da zaprete druge aplikacije, in poskusite znova.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Izračun oblaka točk ni uspel. Posodobite gonilnike grafične kartice in poskusite znova. Če se napaka ponovi, počistite potrditveno polje "Uporabi grafično kartico".</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Ni grafične kartice s podporo CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Na grafični kartici ni dovolj virov. Nadgradite grafično kartico.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Neznana napaka CUDA pri gosti rekonstrukciji (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Neznana napaka pri gosti rekonstrukciji</translation></message>
  <message><source>failed_undistorting_images</source><translation>Teh slik ni bilo mogoče prebrati ali zapisati: %1</translation></message>
  <message><source>unknown_level</source><translation>Raven rekonstrukcije mora biti Izjemna, Visoka, Srednja ali Nizka</translation></message>
  <message><source>invalid_optimization_method</source><translation>Neveljavna metoda optimizacije</translation></message>
  <message><source>no_perspective_camera</source><translation>Fotografija %1 nima perspektivne kamere, ki jo gosta rekonstrukcija potrebuje</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Izračun polne 3D mreže</translation></message>
</context>
</TS>
