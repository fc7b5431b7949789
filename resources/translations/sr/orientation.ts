<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Izdvajanje karakterističnih tačaka</translation></message>
  <message><source>selecting_pairs</source><translation>Izbor parova za uparivanje karakterističnih tačaka</translation></message>
  <message><source>running_image_matching</source><translation>Uparivanje slika</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Izravnanje snopova</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Orijentacija pomoću telemetrije</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Izravnanje snopova je uspešno završeno</translation></message>
  <message><source>need_more_images</source><translation>Za rekonstrukciju je potrebno više slika</translation></message>
  <message><source>no_overlapping_images</source><translation>Nijedne dve slike nije bilo moguće upariti. Slike moraju biti čitljive i međusobno se preklapati.</translation></message>
  <message><source>failed_writing_features</source><translation>Zapisivanje karakterističnih tačaka u %1 nije uspelo: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Globalni režim nije mogao da smesti slike: premalo ih je podudaranjima povezano u jedan dosledan blok. Dodajte slike koje se više preklapaju ili izaberite inkrementalni režim.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Slike koje je smestio globalni režim nije bilo moguće dopuniti u scenu: premalo tačaka je vidljivo na dovoljno slika. Dodajte slike koje se više preklapaju ili izaberite inkrementalni režim.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Inkrementalni režim nije mogao da orijentiše slike: nijedan par slika nije pogodan za početak ili premalo podudaranja povezuje ostale s njim. Dodajte slike koje se više preklapaju.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Izravnanje snopova završeno: orijentisano %1 od %2 fotografija. Nisu orijentisane: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Na slikama je locirano premalo orijentacionih tačaka ili one leže na jednoj liniji.</translation></message>
  <message><source>contradictory_gcps</source><translation>Orijentacione tačke su u suprotnosti sa slikama. Proverite njihove koordinate i oznake.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Izravnanje na orijentacione tačke nije dalo rešenje.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Izravnanje scene prema orijentacionim tačkama</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Izravnanje cepa blok da bi ih dostiglo; bez tačke %1, prema udaljenosti od privremenog izravnanja, blok ostaje ceo. Pretvorite je u kontrolnu tačku ili proverite njene koordinate i oznake.</translation></message>
  <message><source>torn_without_each</source><translation>Izravnanje cepa blok da bi ih dostiglo, a izostavljanje bilo koje jedne od %1, koje ga najjače vuku, ne čini ga celim: pogrešnih može biti više, ili su im tačnosti prestroge. Proverite njihove koordinate, tačnosti i oznake.</translation></message>
  <message><source>gross_gcps</source><translation>Ove tačke znatno odstupaju od ostalih, po udaljenosti od prilagođavanja na koje ne utiču: %1. Pretvorite ih u kontrolne tačke ili proverite njihove koordinate i oznake.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Orijentacione tačke udaljenije od izravnate scene nego što im je tačnost: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Kontrolne tačke udaljenije od izravnate scene nego što im je tačnost: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, tačnost %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Žižna daljina pomerila se sa %1 px, koliko navode oznake fotografija, na %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Oznake izostavljene iz izravnanja jer leže daleko od svoje tačke: %1. Ispravite ih na spisku oznaka ili ih uklonite.</translation></message>
  <message><source>gross_mark</source><translation>%1 na %2, %3 px dalje</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 na %2, %3 px dalje i %4 px od oznake %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dve od njih bolje odgovaraju oznakama one druge nego svojim, kao da su im koordinate na spisku zamenjene: %1 i %2, prema udaljenosti od privremenog prilagođavanja. Proverite njihova imena i koordinate.</translation></message>
  <message><source>block_turned_over</source><translation>Kontrolne tačke bi prevrnule blok: njegove kamere bi stajale ispod terena koji snimaju i gledale naviše. Proverite redosled osa u spisku (istok, sever, visina; neki prijemnici prvo zapisuju sever) i ponovo ga uvezite.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 na %2, %3 px od mesta na koje pada njena tačka, van fotografije</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 na %2, %3 px od mesta na koje pada njena tačka, van fotografije, i %4 px od oznake %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 na %2, čija kamera ima njenu tačku iza sebe</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 na %2, čija kamera ima njenu tačku iza sebe, i %3 px od oznake %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, van fotografije</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>tačka iza kamere</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>tačka označena samo na jednoj fotografiji</translation></message>
  <message><source>mark_residual_not_located</source><translation>tačka nije određena</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nije korišćena)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>isključena, a tačka ima manje od dve oznake u upotrebi</translation></message>
  <message><source>one_mark_point</source><translation>%1 (na %2)</translation></message>
  <message><source>one_mark_points</source><translation>Tačke označene samo na jednoj fotografiji, kojima za upotrebu trebaju oznake na dve fotografije: %1. Označite ih na drugoj fotografiji.</translation></message>
</context>
</TS>
