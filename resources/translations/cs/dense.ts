<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Probíhá hustá rekonstrukce</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Příprava husté rekonstrukce</translation></message>
  <message><source>computing_depth_maps</source><translation>Výpočet hloubkových map</translation></message>
  <message><source>saving_results</source><translation>Ukládání výsledků</translation></message>
  <message><source>missing_directory</source><translation>Chybí složka:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Na grafické kartě není dost paměti. Uvolněte paměť GPU zavřením ostatních aplikací a zkuste to znovu.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Výpočet mračna bodů selhal. Aktualizujte ovladače grafické karty a zkuste to znovu. Pokud se chyba objeví znovu, zrušte zaškrtnutí políčka „Použít grafickou kartu“.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Žádná grafická karta s podporou CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Na grafické kartě není dost prostředků. Použijte výkonnější grafickou kartu.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Neznámá chyba CUDA při husté rekonstrukci (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Neznámá chyba při husté rekonstrukci</translation></message>
  <message><source>failed_undistorting_images</source><translation>Tyto snímky nelze přečíst nebo zapsat: %1</translation></message>
  <message><source>unknown_level</source><translation>Úroveň rekonstrukce musí být Extrémní, Vysoká, Střední nebo Nízká</translation></message>
  <message><source>invalid_optimization_method</source><translation>Neplatná metoda optimalizace</translation></message>
  <message><source>no_perspective_camera</source><translation>Fotografie %1 nemá perspektivní kameru, kterou hustá rekonstrukce potřebuje</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Výpočet plné 3D sítě</translation></message>
</context>
</TS>
