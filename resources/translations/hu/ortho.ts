<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Képek összemosása</translation></message>
  <message><source>compensating_exposure</source><translation>Expozíció kiegyenlítése</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Ortofotó véglegesítése</translation></message>
  <message><source>merge_done</source><translation>Az egyesítés kész.</translation></message>
  <message><source>merging</source><translation>Egyesítés:</translation></message>
  <message><source>preparing</source><translation>Előkészítés...</translation></message>
  <message><source>processing</source><translation>Feldolgozás...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Színek kiegyenlítése</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nem foglalható le elég memória. Próbálja újra kisebb felbontással vagy nagyobb rácscellamérettel.</translation></message>
  <message><source>orthophoto_finished</source><translation>Az ortofotó elkészült.</translation></message>
  <message><source>preparing_matrices</source><translation>Mátrixok előkészítése...</translation></message>
  <message><source>processing_image</source><translation>Kép feldolgozása </translation></message>
  <message><source>recalculating_dof</source><translation>Ortofotó újraszámítása</translation></message>
  <message><source>tile_data_damaged</source><translation>A(z) „%1” ortofotó nem számítható újra: a(z) %2. csempéjéhez tárolt számítási adatok nem illenek a csempe képéhez, így a(z) %3 projektfájl sérült. Számítsa ki újra az ortofotót.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Szabályos rácsú háló számítása</translation></message>
  <message><source>connecting_dsm</source><translation>Szabályos rácsú háló összekapcsolása</translation></message>
  <message><source>dsm_finished</source><translation>A szabályos rácsú háló elkészült.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Túl kicsi a cellaméret</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nem foglalható le elég memória. Próbálja újra nagyobb rácscellamérettel.</translation></message>
  <message><source>interpolating_hole</source><translation>Lyuk interpolálása:</translation></message>
  <message><source>labeling_holes</source><translation>Lyukak megjelölése</translation></message>
  <message><source>smoothing_surface</source><translation>Felület simítása</translation></message>
  <message><source>error_dsm_no_points</source><translation>A pontfelhőben nincs a választott osztályokba tartozó pont, amelyből szabályos rácsú háló készülhetne</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>A cellaméret nagyobb a pontfelhőnél: a szabályos rácsú hálónak nem lenne cellája</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Egyik cellának sincs magassága minden sarkában: a pontok a cellamérethez képest túl messze vannak egymástól, és a lyukak nincsenek kitöltve</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Nem foglalható le elég memória.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Hiba történt a valódi ortofotó számításakor. Lehet, hogy nincs elég memória a grafikus kártyán. Zárjon be más alkalmazásokat, és próbálja újra.</translation></message>
  <message><source>no_opengl_surface</source><translation>A valódi ortofotó OpenGL-lel készül, és ez a kijelző nem ad OpenGL rajzfelületet</translation></message>
  <message><source>no_source</source><translation>Válasszon hálót vagy pontfelhőt, amelyből az ortofotó készül</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Nem készült ortofotó: a forrásból semmi sincs a dobozban. Helyezze a dobozt az adatokra, és próbálja újra.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>A kép %1 × %2 képpontos lenne, több, mint amennyit ez a számítógép elbír: válasszon nagyobb képpontméretet.</translation></message>
</context>
</TS>
