<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Prebieha hustá rekonštrukcia</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Príprava hustej rekonštrukcie</translation></message>
  <message><source>computing_depth_maps</source><translation>Výpočet hĺbkových máp</translation></message>
  <message><source>saving_results</source><translation>Ukladanie výsledkov</translation></message>
  <message><source>missing_directory</source><translation>Chýba priečinok:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Na grafickej karte nie je dosť pamäte. Uvoľnite pamäť GPU zatvorením ostatných aplikácií a skúste to znova.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Výpočet mračna bodov zlyhal. Aktualizujte ovládače grafickej karty a skúste to znova. Ak sa chyba objaví znova, zrušte začiarknutie políčka „Použiť grafickú kartu“.</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Žiadna grafická karta s podporou CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Na grafickej karte nie je dosť prostriedkov. Použite výkonnejšiu grafickú kartu.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Neznáma chyba CUDA pri hustej rekonštrukcii (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Neznáma chyba pri hustej rekonštrukcii</translation></message>
  <message><source>failed_undistorting_images</source><translation>Tieto snímky nemožno prečítať ani zapísať: %1</translation></message>
  <message><source>unknown_level</source><translation>Úroveň rekonštrukcie musí byť Extrémna, Vysoká, Stredná alebo Nízka</translation></message>
  <message><source>invalid_optimization_method</source><translation>Neplatná metóda optimalizácie</translation></message>
  <message><source>no_perspective_camera</source><translation>Fotografia %1 nemá perspektívnu kameru, ktorú hustá rekonštrukcia potrebuje</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Výpočet plnej 3D siete</translation></message>
</context>
</TS>
