<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Dichte Rekonstruktion läuft</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Dichte Rekonstruktion wird vorbereitet</translation></message>
  <message><source>computing_depth_maps</source><translation>Tiefenkarten werden berechnet</translation></message>
  <message><source>saving_results</source><translation>Ergebnisse werden gespeichert</translation></message>
  <message><source>missing_directory</source><translation>Fehlender Ordner:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Nicht genug Speicher auf der Grafikkarte. Bitte geben Sie GPU-Speicher frei, indem Sie andere Anwendungen schließen, und versuchen Sie es erneut.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Die Punktwolkenberechnung ist fehlgeschlagen. Bitte aktualisieren Sie die Grafikkartentreiber und versuchen Sie es erneut. Tritt der Fehler wieder auf, deaktivieren Sie das Kontrollkästchen "Grafikkarte verwenden".</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Keine CUDA-fähige Grafikkarte</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Nicht genug Ressourcen auf der Grafikkarte. Bitte rüsten Sie Ihre Grafikkarte auf.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Unbekannter CUDA-Fehler bei der dichten Rekonstruktion (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Unbekannter Fehler bei der dichten Rekonstruktion</translation></message>
  <message><source>failed_undistorting_images</source><translation>Diese Bilder konnten nicht gelesen oder geschrieben werden: %1</translation></message>
  <message><source>unknown_level</source><translation>Die Rekonstruktionsstufe muss Extrem, Hoch, Mittel oder Niedrig sein</translation></message>
  <message><source>invalid_optimization_method</source><translation>Ungültiges Optimierungsverfahren</translation></message>
  <message><source>no_perspective_camera</source><translation>Das Foto %1 hat keine perspektivische Kamera, die die dichte Rekonstruktion benötigt</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Vollständiges 3D-Mesh wird berechnet</translation></message>
</context>
</TS>
