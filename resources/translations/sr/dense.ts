<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Izvođenje guste rekonstrukcije</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Priprema guste rekonstrukcije</translation></message>
  <message><source>computing_depth_maps</source><translation>Izračunavanje mapa dubine</translation></message>
  <message><source>saving_results</source><translation>Čuvanje rezultata</translation></message>
  <message><source>missing_directory</source><translation>Nedostaje direktorijum:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Nema dovoljno memorije na grafičkoj kartici. Oslobodite deo memorije GPU zatvaranjem drugih aplikacija i pokušajte ponovo.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Proračun oblaka tačaka nije uspeo. Ažurirajte drajvere grafičke kartice i pokušajte ponovo. Ako se greška ponovi, isključite opciju "Koristi grafičku karticu".</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Nema grafičke kartice sa podrškom za CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Nema dovoljno resursa na grafičkoj kartici. Nadogradite grafičku karticu.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Nepoznata CUDA greška pri gustoj rekonstrukciji (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Nepoznata greška pri gustoj rekonstrukciji</translation></message>
  <message><source>failed_undistorting_images</source><translation>Ove slike nije bilo moguće pročitati ili zapisati: %1</translation></message>
  <message><source>unknown_level</source><translation>Nivo rekonstrukcije mora biti Ekstremni, Visok, Srednji ili Nizak</translation></message>
  <message><source>invalid_optimization_method</source><translation>Neispravna metoda optimizacije</translation></message>
  <message><source>no_perspective_camera</source><translation>Fotografija %1 nema perspektivnu kameru, koja je potrebna gustoj rekonstrukciji</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Proračun potpune 3D mreže</translation></message>
</context>
</TS>
