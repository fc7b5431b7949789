<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Wykonywanie gęstej rekonstrukcji</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Przygotowanie gęstej rekonstrukcji</translation></message>
  <message><source>computing_depth_maps</source><translation>Obliczanie map głębi</translation></message>
  <message><source>saving_results</source><translation>Zapisywanie wyników</translation></message>
  <message><source>missing_directory</source><translation>Brak folderu:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Za mało pamięci na karcie graficznej. Zwolnij pamięć GPU, zamykając inne aplikacje, i spróbuj ponownie.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Obliczanie chmury punktów nie powiodło się. Zaktualizuj sterowniki karty graficznej i spróbuj ponownie. Jeśli błąd się powtórzy, odznacz pole &quot;Użyj karty graficznej&quot;.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Brak karty graficznej obsługującej CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Za mało zasobów na karcie graficznej. Wymień kartę graficzną na wydajniejszą.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Nieznany błąd CUDA podczas gęstej rekonstrukcji (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Nieznany błąd podczas gęstej rekonstrukcji</translation></message>
  <message><source>failed_undistorting_images</source><translation>Nie można odczytać lub zapisać tych zdjęć: %1</translation></message>
  <message><source>unknown_level</source><translation>Poziom rekonstrukcji musi być Ekstremalny, Wysoki, Średni lub Niski</translation></message>
  <message><source>invalid_optimization_method</source><translation>Nieprawidłowa metoda optymalizacji</translation></message>
  <message><source>no_perspective_camera</source><translation>Zdjęcie %1 nie ma kamery perspektywicznej, której wymaga gęsta rekonstrukcja</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Obliczanie pełnej siatki 3D</translation></message>
</context>
</TS>
