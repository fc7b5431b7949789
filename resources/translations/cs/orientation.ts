<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Probíhá detekce význačných bodů</translation></message>
  <message><source>selecting_pairs</source><translation>Výběr dvojic pro párování význačných bodů</translation></message>
  <message><source>running_image_matching</source><translation>Probíhá párování snímků</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Probíhá vyrovnání svazku</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Probíhá orientace podle telemetrie</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Vyrovnání svazku úspěšně dokončeno</translation></message>
  <message><source>need_more_images</source><translation>Pro rekonstrukci je potřeba více snímků</translation></message>
  <message><source>no_overlapping_images</source><translation>Nepodařilo se spárovat žádné dva snímky. Snímky musí být čitelné a vzájemně se překrývat.</translation></message>
  <message><source>failed_writing_features</source><translation>Zápis význačných bodů do %1 selhal: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Globální režim nedokázal umístit snímky: příliš málo z nich je spojeno shodami do jednoho souvislého bloku. Přidejte snímky s větším překryvem nebo zvolte inkrementální režim.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Snímky umístěné globálním režimem nebylo možné doplnit na scénu: příliš málo bodů je vidět na dostatku snímků. Přidejte snímky s větším překryvem nebo zvolte inkrementální režim.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Inkrementální režim nedokázal orientovat snímky: žádná dvojice snímků není vhodná jako začátek, nebo k ní ostatní připojuje příliš málo shod. Přidejte snímky s větším překryvem.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Vyrovnání svazku dokončeno: orientováno %1 z %2 fotografií. Neorientované: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Na snímcích je umístěno příliš málo vlícovacích bodů, nebo leží na jedné přímce.</translation></message>
  <message><source>contradictory_gcps</source><translation>Vlícovací body si odporují se snímky. Zkontrolujte jejich souřadnice a značky.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Vyrovnání na vlícovací body nenašlo řešení.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Vyrovnání scény na vlícovací body</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Vyrovnání trhá blok, aby jim vyhovělo; bez bodu %1 (podle vzdálenosti od předběžného vyrovnání) zůstane blok celý. Udělejte z něj kontrolní bod, nebo zkontrolujte jeho souřadnice a značky.</translation></message>
  <message><source>torn_without_each</source><translation>Vyrovnání trhá blok, aby jim vyhovělo, a vynechání kteréhokoli jednoho z bodů %1, které za něj táhnou nejvíce, ho celý nezachová: chybných může být více, nebo je jejich přesnost příliš těsná. Zkontrolujte jejich souřadnice, přesnosti a značky.</translation></message>
  <message><source>gross_gcps</source><translation>Tyto body se výrazně vymykají ostatním (podle vzdálenosti od vyrovnání, které neovlivňují): %1. Udělejte z nich kontrolní body, nebo zkontrolujte jejich souřadnice a značky.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Vlícovací body dál od vyrovnané scény, než je jejich přesnost: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Kontrolní body dál od vyrovnané scény, než je jejich přesnost: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, přesnost %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Ohnisková vzdálenost se posunula z %1 px, jak ji uvádějí štítky fotografií, na %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Značky vynechané z vyrovnání, protože leží daleko od svého bodu: %1. Opravte je v seznamu značek nebo je odstraňte.</translation></message>
  <message><source>gross_mark</source><translation>%1 v %2, %3 px vedle</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 v %2, %3 px vedle a %4 px od značky %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dva z nich sedí na značky toho druhého mnohem lépe než na své, jako by jejich souřadnice byly v seznamu prohozeny: %1 a %2, podle vzdálenosti od předběžného proložení. Zkontrolujte jejich názvy a souřadnice.</translation></message>
  <message><source>block_turned_over</source><translation>Vlícovací body by blok převrátily: kamery by stály pod terénem, který fotografují, a dívaly se vzhůru. Zkontrolujte pořadí os v seznamu (východní souřadnice, severní souřadnice, výška; některé přijímače zapisují severní souřadnici jako první) a načtěte jej znovu.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 v %2, %3 px od místa, kam padá její bod, mimo fotografii</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 v %2, %3 px od místa, kam padá její bod, mimo fotografii, a %4 px od značky %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 v %2, jejíž kamera má bod za sebou</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 v %2, jejíž kamera má bod za sebou, a %3 px od značky %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, mimo fotografii</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>bod za kamerou</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>bod označený jen na jedné fotografii</translation></message>
  <message><source>mark_residual_not_located</source><translation>bod neurčen</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nepoužito)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>vypnuto a bod má v použití méně než dvě značky</translation></message>
  <message><source>one_mark_point</source><translation>%1 (na %2)</translation></message>
  <message><source>one_mark_points</source><translation>Body označené jen na jedné fotografii, které k použití potřebují značky na dvou fotografiích: %1. Označte je na druhé fotografii.</translation></message>
</context>
</TS>
