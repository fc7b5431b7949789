<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Dichte reconstructie wordt uitgevoerd</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Dichte reconstructie wordt voorbereid</translation></message>
  <message><source>computing_depth_maps</source><translation>Dieptekaarten worden berekend</translation></message>
  <message><source>saving_results</source><translation>Resultaten worden opgeslagen</translation></message>
  <message><source>missing_directory</source><translation>Ontbrekende map:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Onvoldoende geheugen op de grafische kaart. Maak GPU-geheugen vrij door andere toepassingen te sluiten en probeer het opnieuw.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>De berekening van de puntenwolk is mislukt. Werk de drivers van uw grafische kaart bij en probeer het opnieuw. Als de fout opnieuw optreedt, schakel dan het selectievakje &quot;Grafische kaart gebruiken&quot; uit.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Geen grafische kaart met CUDA-ondersteuning</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Onvoldoende middelen op de grafische kaart. Rust uw computer uit met een betere grafische kaart.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Onbekende CUDA-fout bij de dichte reconstructie (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Onbekende fout bij de dichte reconstructie</translation></message>
  <message><source>failed_undistorting_images</source><translation>Deze beelden konden niet worden gelezen of geschreven: %1</translation></message>
  <message><source>unknown_level</source><translation>Het reconstructieniveau moet Extreem, Hoog, Middel of Laag zijn</translation></message>
  <message><source>invalid_optimization_method</source><translation>Ongeldige optimalisatiemethode</translation></message>
  <message><source>no_perspective_camera</source><translation>De foto %1 heeft geen perspectiefcamera, die de dichte reconstructie nodig heeft</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Volledige 3D-mesh wordt berekend</translation></message>
</context>
</TS>
