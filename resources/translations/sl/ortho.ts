<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Prelivanje slik</translation></message>
  <message><source>compensating_exposure</source><translation>Izravnavanje osvetlitve</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Zaključevanje ortofota</translation></message>
  <message><source>merge_done</source><translation>Združevanje končano.</translation></message>
  <message><source>merging</source><translation>Združevanje:</translation></message>
  <message><source>preparing</source><translation>Pripravljanje...</translation></message>
  <message><source>processing</source><translation>Obdelava...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Izravnavanje barv</translation></message>
  <message><source>exception_bad_alloc</source><translation>Ni mogoče dodeliti dovolj pomnilnika. Poskusite znova z nižjo ločljivostjo ali večjo velikostjo celice mreže pravilnega rastra.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto končan.</translation></message>
  <message><source>preparing_matrices</source><translation>Pripravljanje matrik...</translation></message>
  <message><source>processing_image</source><translation>Obdelava slike </translation></message>
  <message><source>recalculating_dof</source><translation>Ponovni izračun ortofota</translation></message>
  <message><source>tile_data_damaged</source><translation>Ortofota „%1“ ni mogoče ponovno izračunati: računski podatki, shranjeni za njeno ploščico %2, se ne ujemajo s sliko ploščice, zato je projektna datoteka %3 poškodovana. Ortofoto izračunajte znova.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Izračun mreže pravilnega rastra</translation></message>
  <message><source>connecting_dsm</source><translation>Povezovanje mreže pravilnega rastra</translation></message>
  <message><source>dsm_finished</source><translation>Mreža pravilnega rastra končana.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Velikost celice je premajhna</translation></message>
  <message><source>exception_bad_alloc</source><translation>Ni mogoče dodeliti dovolj pomnilnika. Poskusite znova z večjo velikostjo celice mreže pravilnega rastra.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolacija luknje:</translation></message>
  <message><source>labeling_holes</source><translation>Označevanje lukenj</translation></message>
  <message><source>smoothing_surface</source><translation>Glajenje ploskve</translation></message>
  <message><source>error_dsm_no_points</source><translation>Oblak točk nima točk izbranih razredov, iz katerih bi nastala mreža pravilnega rastra</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Velikost celice je večja od oblaka točk: mreža pravilnega rastra ne bi imela celic</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Nobena celica nima višin v vseh vogalih: točke so za to velikost celice preveč narazen, luknje pa se ne zapolnijo</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Ni mogoče dodeliti dovolj pomnilnika.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Pri izračunu pravega ortofota je prišlo do napake. Na grafični kartici je morda premalo pomnilnika. Zaprite druge aplikacije in poskusite znova.</translation></message>
  <message><source>no_opengl_surface</source><translation>Pravi ortofoto se riše z OpenGL, ta zaslon pa ne nudi površine OpenGL za risanje</translation></message>
  <message><source>no_source</source><translation>Izberite mrežo ali oblak točk, iz katerega naj nastane ortofoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ortofoto ni bil izdelan: v kvadru ni ničesar iz vira. Postavite kvader na podatke in poskusite znova.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Slika bi imela %1 × %2 slikovnih pik, več, kot jih ta računalnik zmore: izberite večjo velikost slikovne pike.</translation></message>
</context>
</TS>
