<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Izvajanje izločanja značilk</translation></message>
  <message><source>selecting_pairs</source><translation>Izbiranje parov za ujemanje značilk</translation></message>
  <message><source>running_image_matching</source><translation>Izvajanje ujemanja slik</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Izvajanje izravnave snopov</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Izvajanje orientacije s telemetrijo</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Izravnava snopov se je uspešno končala</translation></message>
  <message><source>need_more_images</source><translation>Za rekonstrukcijo je potrebnih več slik</translation></message>
  <message><source>no_overlapping_images</source><translation>Nobenih dveh slik ni bilo mogoče ujemati. Slike morajo biti berljive in se morajo med seboj prekrivati.</translation></message>
  <message><source>failed_writing_features</source><translation>Zapisovanje značilk v %1 ni uspelo: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Globalni način ni mogel postaviti slik: premalo jih je z ujemanji povezanih v en skladen blok. Dodajte slike, ki se bolj prekrivajo, ali izberite inkrementalni način.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Slik, ki jih je postavil globalni način, ni bilo mogoče dopolniti v sceno: premalo točk je vidnih na dovolj slikah. Dodajte slike, ki se bolj prekrivajo, ali izberite inkrementalni način.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Inkrementalni način ni mogel orientirati slik: noben par slik ni primeren za začetek ali pa premalo ujemanj povezuje druge z njim. Dodajte slike, ki se bolj prekrivajo.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Izravnava snopov končana: orientiranih %1 od %2 fotografij. Niso orientirane: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Na slikah je najdenih premalo oslonilnih točk ali pa ležijo na eni premici.</translation></message>
  <message><source>contradictory_gcps</source><translation>Oslonilne točke so v nasprotju s slikami. Preverite njihove koordinate in oznake.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Izravnava na oslonilne točke ni našla rešitve.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Izravnava scene na oslonilne točke</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Izravnava trga blok, da bi jih dosegla; brez točke %1, po oddaljenosti od začasne prilagoditve, blok ostane cel. Naredite jo za kontrolno točko ali preverite njene koordinate in oznake.</translation></message>
  <message><source>torn_without_each</source><translation>Izravnava trga blok, da bi jih dosegla, in izpustitev katere koli ene od %1, ki ga najmočneje vlečejo, ga ne naredi celega: napačnih je lahko več, ali pa so njihove natančnosti prestroge. Preverite njihove koordinate, natančnosti in oznake.</translation></message>
  <message><source>gross_gcps</source><translation>Te točke močno odstopajo od drugih, po oddaljenosti od prileganja, na katero ne vplivajo: %1. Spremenite jih v kontrolne točke ali preverite njihove koordinate in oznake.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Oslonilne točke, ki so od izravnane scene bolj oddaljene od svoje natančnosti: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Kontrolne točke, ki so od izravnane scene bolj oddaljene od svoje natančnosti: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, natančnost %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Goriščnica se je premaknila s %1 px, kot jo navajajo oznake fotografij, na %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Oznake, izpuščene iz izravnave, ker ležijo daleč od svoje točke: %1. Popravite jih na seznamu oznak ali jih odstranite.</translation></message>
  <message><source>gross_mark</source><translation>%1 na %2, %3 px stran</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 na %2, %3 px stran in %4 px od oznake %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dve od njih se veliko bolje ujemata z oznakami druge kot s svojimi, kot da bi bili njuni koordinati na seznamu zamenjani: %1 in %2, po oddaljenosti od začasnega prileganja. Preverite njuni imeni in koordinate.</translation></message>
  <message><source>block_turned_over</source><translation>Oslonilne točke bi blok obrnile: njegove kamere bi stale pod terenom, ki ga fotografirajo, in gledale navzgor. Preverite vrstni red osi na seznamu (vzhod, sever, višina; nekateri sprejemniki najprej zapišejo sever) in ga znova uvozite.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 na %2, %3 px od mesta, kamor pade njena točka, zunaj fotografije</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 na %2, %3 px od mesta, kamor pade njena točka, zunaj fotografije, in %4 px od oznake %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 na %2, katere kamera ima njeno točko za seboj</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 na %2, katere kamera ima njeno točko za seboj, in %3 px od oznake %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, zunaj fotografije</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>točka za kamero</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>točka, označena le na eni fotografiji</translation></message>
  <message><source>mark_residual_not_located</source><translation>točka ni določena</translation></message>
  <message><source>mark_not_used</source><translation>%1 (ni uporabljena)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>izklopljena, točka pa ima v uporabi manj kot dve oznaki</translation></message>
  <message><source>one_mark_point</source><translation>%1 (na %2)</translation></message>
  <message><source>one_mark_points</source><translation>Točke, označene le na eni fotografiji, ki za uporabo potrebujejo oznake na dveh fotografijah: %1. Označite jih na drugi fotografiji.</translation></message>
</context>
</TS>
