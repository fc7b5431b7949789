<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Izvođenje izdvajanja značajki</translation></message>
  <message><source>selecting_pairs</source><translation>Odabir parova za spajanje značajki</translation></message>
  <message><source>running_image_matching</source><translation>Izvođenje spajanja slika</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Izvođenje izjednačenja snopova</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Izvođenje orijentacije telemetrijom</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Izjednačenje snopova uspješno je dovršeno</translation></message>
  <message><source>need_more_images</source><translation>Za rekonstrukciju je potrebno više slika</translation></message>
  <message><source>no_overlapping_images</source><translation>Nije bilo moguće spojiti ni dvije slike. Slike moraju biti čitljive i međusobno se preklapati.</translation></message>
  <message><source>failed_writing_features</source><translation>Zapisivanje značajki u %1 nije uspjelo: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Globalni način nije mogao smjestiti slike: premalo ih je podudaranjima povezano u jedan dosljedan blok. Dodajte slike koje se više preklapaju ili odaberite inkrementalni način.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Slike koje je smjestio globalni način nije bilo moguće dopuniti u scenu: premalo je točaka vidljivo na dovoljno slika. Dodajte slike koje se više preklapaju ili odaberite inkrementalni način.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Inkrementalni način nije mogao orijentirati slike: nijedan par slika nije prikladan za početak ili premalo podudaranja povezuje ostale s njim. Dodajte slike koje se više preklapaju.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Izjednačenje snopova dovršeno: orijentirano %1 od %2 fotografija. Nisu orijentirane: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Na slikama je pronađeno premalo orijentacijskih točaka ili leže na jednom pravcu.</translation></message>
  <message><source>contradictory_gcps</source><translation>Orijentacijske točke proturječe slikama. Provjerite njihove koordinate i oznake.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Izjednačenje na orijentacijske točke nije pronašlo rješenje.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Izjednačenje scene prema orijentacijskim točkama</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Izjednačenje trga blok kako bi ih dosegnulo; bez točke %1, prema udaljenosti od privremenog izjednačenja, blok ostaje cijel. Pretvorite je u kontrolnu točku ili provjerite njezine koordinate i oznake.</translation></message>
  <message><source>torn_without_each</source><translation>Izjednačenje trga blok kako bi ih dosegnulo, a izostavljanje bilo koje jedne od %1, koje ga najjače vuku, ne čini ga cijelim: pogrešno ih može biti više, ili su im točnosti prestroge. Provjerite njihove koordinate, točnosti i oznake.</translation></message>
  <message><source>gross_gcps</source><translation>Ove točke jako odstupaju od ostalih, po udaljenosti od prilagodbe na koju ne utječu: %1. Pretvorite ih u kontrolne točke ili provjerite njihove koordinate i oznake.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Orijentacijske točke udaljenije od izjednačene scene nego što im je točnost: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Kontrolne točke udaljenije od izjednačene scene nego što im je točnost: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, točnost %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Žarišna duljina pomaknula se s %1 px, koliko navode oznake fotografija, na %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Oznake izostavljene iz izjednačenja jer leže daleko od svoje točke: %1. Ispravite ih na popisu oznaka ili ih uklonite.</translation></message>
  <message><source>gross_mark</source><translation>%1 na %2, %3 px dalje</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 na %2, %3 px dalje i %4 px od oznake %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dvije od njih bolje odgovaraju oznakama one druge nego svojima, kao da su im koordinate na popisu zamijenjene: %1 i %2, prema udaljenosti od privremenog prilagođavanja. Provjerite njihova imena i koordinate.</translation></message>
  <message><source>block_turned_over</source><translation>Kontrolne točke prevrnule bi blok: njegove kamere stajale bi ispod terena koji snimaju i gledale prema gore. Provjerite redoslijed osi na popisu (istok, sjever, visina; neki prijemnici prvo zapisuju sjever) i ponovno ga uvezite.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 na %2, %3 px od mjesta na koje pada njezina točka, izvan fotografije</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 na %2, %3 px od mjesta na koje pada njezina točka, izvan fotografije, i %4 px od oznake %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 na %2, čija kamera ima njezinu točku iza sebe</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 na %2, čija kamera ima njezinu točku iza sebe, i %3 px od oznake %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, izvan fotografije</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>točka iza kamere</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>točka označena samo na jednoj fotografiji</translation></message>
  <message><source>mark_residual_not_located</source><translation>točka nije određena</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nije korištena)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>isključeno, a točka ima manje od dvije oznake u upotrebi</translation></message>
  <message><source>one_mark_point</source><translation>%1 (na %2)</translation></message>
  <message><source>one_mark_points</source><translation>Točke označene samo na jednoj fotografiji, kojima za uporabu trebaju oznake na dvjema fotografijama: %1. Označite ih na drugoj fotografiji.</translation></message>
</context>
</TS>
