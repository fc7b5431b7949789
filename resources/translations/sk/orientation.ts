<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Prebieha detekcia význačných bodov</translation></message>
  <message><source>selecting_pairs</source><translation>Výber dvojíc na párovanie význačných bodov</translation></message>
  <message><source>running_image_matching</source><translation>Prebieha párovanie snímok</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Prebieha vyrovnanie zväzku</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Prebieha orientácia podľa telemetrie</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Vyrovnanie zväzku úspešne dokončené</translation></message>
  <message><source>need_more_images</source><translation>Na rekonštrukciu je potrebných viac snímok</translation></message>
  <message><source>no_overlapping_images</source><translation>Nepodarilo sa spárovať žiadne dve snímky. Snímky musia byť čitateľné a navzájom sa prekrývať.</translation></message>
  <message><source>failed_writing_features</source><translation>Zápis význačných bodov do %1 zlyhal: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Globálny režim nedokázal umiestniť snímky: príliš málo z nich je spojených zhodami do jedného súvislého bloku. Pridajte snímky s väčším prekrytím alebo zvoľte inkrementálny režim.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Snímky umiestnené globálnym režimom sa nepodarilo doplniť na scénu: príliš málo bodov je vidieť na dostatku snímok. Pridajte snímky s väčším prekrytím alebo zvoľte inkrementálny režim.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Inkrementálny režim nedokázal orientovať snímky: žiadna dvojica snímok nie je vhodná na začiatok, alebo k nej ostatné pripája príliš málo zhôd. Pridajte snímky s väčším prekrytím.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Vyrovnanie zväzku dokončené: orientovaných %1 z %2 fotografií. Neorientované: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Na snímkach je umiestnených príliš málo vlícovacích bodov, alebo ležia na jednej priamke.</translation></message>
  <message><source>contradictory_gcps</source><translation>Vlícovacie body si protirečia so snímkami. Skontrolujte ich súradnice a značky.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Vyrovnanie na vlícovacie body nenašlo riešenie.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Vyrovnanie scény na vlícovacie body</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Vyrovnanie trhá blok, aby im vyhovelo; bez bodu %1 (podľa vzdialenosti od predbežného vyrovnania) zostane blok celý. Urobte z neho kontrolný bod alebo skontrolujte jeho súradnice a značky.</translation></message>
  <message><source>torn_without_each</source><translation>Vyrovnanie trhá blok, aby im vyhovelo, a vynechanie ktoréhokoľvek jedného z bodov %1, ktoré zaň ťahajú najviac, ho celý nezachová: chybných môže byť viac, alebo je ich presnosť príliš tesná. Skontrolujte ich súradnice, presnosti a značky.</translation></message>
  <message><source>gross_gcps</source><translation>Tieto body výrazne vybočujú z ostatných (podľa vzdialenosti od vyrovnania, ktoré neovplyvňujú): %1. Urobte z nich kontrolné body alebo skontrolujte ich súradnice a značky.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Vlícovacie body ďalej od vyrovnanej scény, než je ich presnosť: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Kontrolné body ďalej od vyrovnanej scény, než je ich presnosť: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, presnosť %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Ohnisková vzdialenosť sa posunula z %1 px, ako ju uvádzajú štítky fotografií, na %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Značky vynechané z vyrovnania, lebo ležia ďaleko od svojho bodu: %1. Opravte ich v zozname značiek alebo ich odstráňte.</translation></message>
  <message><source>gross_mark</source><translation>%1 v %2, %3 px vedľa</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 v %2, %3 px vedľa a %4 px od značky %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dva z nich sedia na značky toho druhého oveľa lepšie než na svoje, akoby ich súradnice boli v zozname vymenené: %1 a %2, podľa vzdialenosti od predbežného preloženia. Skontrolujte ich názvy a súradnice.</translation></message>
  <message><source>block_turned_over</source><translation>Vlícovacie body by blok prevrátili: kamery by stáli pod terénom, ktorý fotografujú, a pozerali by sa nahor. Skontrolujte poradie osí v zozname (východná súradnica, severná súradnica, výška; niektoré prijímače zapisujú severnú súradnicu ako prvú) a načítajte ho znova.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 v %2, %3 px od miesta, kam padá jej bod, mimo fotografie</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 v %2, %3 px od miesta, kam padá jej bod, mimo fotografie, a %4 px od značky %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 v %2, ktorej kamera má bod za sebou</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 v %2, ktorej kamera má bod za sebou, a %3 px od značky %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, mimo fotografie</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>bod za kamerou</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>bod označený len na jednej fotografii</translation></message>
  <message><source>mark_residual_not_located</source><translation>bod neurčený</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nepoužité)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>vypnutá a bod má v použití menej ako dve značky</translation></message>
  <message><source>one_mark_point</source><translation>%1 (na %2)</translation></message>
  <message><source>one_mark_points</source><translation>Body označené len na jednej fotografii, ktoré na použitie potrebujú značky na dvoch fotografiách: %1. Označte ich na druhej fotografii.</translation></message>
</context>
</TS>
