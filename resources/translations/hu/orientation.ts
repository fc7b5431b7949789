<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Jellemzőpontok kinyerése</translation></message>
  <message><source>selecting_pairs</source><translation>Párok kiválasztása a jellemzőpont-illesztéshez</translation></message>
  <message><source>running_image_matching</source><translation>Képillesztés futtatása</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Kötegkiegyenlítés futtatása</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Telemetriás tájékozás futtatása</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>A kötegkiegyenlítés sikeresen befejeződött</translation></message>
  <message><source>need_more_images</source><translation>A rekonstrukcióhoz több kép szükséges</translation></message>
  <message><source>no_overlapping_images</source><translation>Egyetlen képpár sem illeszthető. A képeknek olvashatónak kell lenniük, és át kell fedniük egymást.</translation></message>
  <message><source>failed_writing_features</source><translation>A jellemzőpontok írása sikertelen ide: %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>A globális mód nem tudta elhelyezni a képeket: túl kevés közülük kapcsolódik egyezésekkel egy egységes blokkba. Adjon hozzá jobban átfedő képeket, vagy válassza az inkrementális módot.</translation></message>
  <message><source>sfm_growing_failed</source><translation>A globális mód által elhelyezett képeket nem lehetett jelenetté kiegészíteni: túl kevés pont látszik elég képen. Adjon hozzá jobban átfedő képeket, vagy válassza az inkrementális módot.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Az inkrementális mód nem tudta tájolni a képeket: egyetlen képpár sem alkalmas kezdésnek, vagy túl kevés egyezés kapcsolja hozzá a többit. Adjon hozzá jobban átfedő képeket.</translation></message>
  <message><source>photographs_not_oriented</source><translation>A kötegkiegyenlítés befejeződött: %2 fényképből %1 tájolva. Nincs tájolva: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Túl kevés illesztőpont található a képeken, vagy egy egyenesre esnek.</translation></message>
  <message><source>contradictory_gcps</source><translation>Az illesztőpontok ellentmondanak a képeknek. Ellenőrizze a koordinátáikat és a jelöléseiket.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Az illesztőpontokra történő kiegyenlítés nem talált megoldást.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>A jelenet kiegyenlítése az illesztőpontokhoz</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>A kiegyenlítés széttépi a blokkot, hogy elérje őket; %1 nélkül, egy előzetes illesztéstől mért távolsága szerint, a blokk egyben marad. Tegye ellenőrző ponttá, vagy ellenőrizze a koordinátáit és a jelöléseit.</translation></message>
  <message><source>torn_without_each</source><translation>A kiegyenlítés széttépi a blokkot, hogy elérje őket, és %1 közül bármelyik egynek az elhagyása, amelyek a legjobban húzzák, sem tartja egyben: több is hibás lehet, vagy a pontosságuk túl szigorú. Ellenőrizze a koordinátáikat, pontosságukat és jelöléseiket.</translation></message>
  <message><source>gross_gcps</source><translation>Ezek messze eltérnek a többitől, egy általuk nem befolyásolt illesztéstől mért távolságuk szerint: %1. Tegye őket ellenőrző pontokká, vagy ellenőrizze a koordinátáikat és jelöléseiket.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Illesztőpontok, amelyek messzebb vannak a kiegyenlített jelenettől, mint a pontosságuk: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Ellenőrző pontok, amelyek messzebb vannak a kiegyenlített jelenettől, mint a pontosságuk: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, pontosság %3)</translation></message>
  <message><source>focal_length_moved</source><translation>A fókusztávolság a fényképek címkéiben szereplő %1 px-ről %2 px-re változott (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>A kiegyenlítésből kihagyott jelölések, mert messze vannak a pontjuktól: %1. Javítsa őket a jelölések listájában, vagy törölje őket.</translation></message>
  <message><source>gross_mark</source><translation>%1 itt: %2, %3 px távolságra</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 itt: %2, %3 px távolságra és %4 px-re %5 jelölésétől</translation></message>
  <message><source>swapped_gcps</source><translation>Kettő közülük sokkal jobban illik a másik jelöléseihez, mint a sajátjaihoz, mintha a koordinátáik fel lennének cserélve a listában: %1 és %2, egy előzetes illesztéstől mért távolságuk szerint. Ellenőrizze a nevüket és koordinátáikat.</translation></message>
  <message><source>block_turned_over</source><translation>Az illesztőpontok megfordítanák a blokkot: a kamerák a fényképezett terep alatt állnának, felfelé nézve. Ellenőrizze a lista tengelysorrendjét (keleti, északi koordináta, magasság; egyes vevők az északit írják előre), és importálja újra.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 itt: %2, %3 px-re attól a helytől, ahová a pontja esik, a fényképen kívül</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 itt: %2, %3 px-re attól a helytől, ahová a pontja esik, a fényképen kívül, és %4 px-re %5 jelölésétől</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 itt: %2, amelynek kamerája mögött van a pontja</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 itt: %2, amelynek kamerája mögött van a pontja, és %3 px-re %4 jelölésétől</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, a fényképen kívül</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>a pont a kamera mögött</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>a pont csak egy fényképen jelölve</translation></message>
  <message><source>mark_residual_not_located</source><translation>a pont nincs meghatározva</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nem használt)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>kikapcsolva, és a pontnak kettőnél kevesebb használt jelölése van</translation></message>
  <message><source>one_mark_point</source><translation>%1 (itt: %2)</translation></message>
  <message><source>one_mark_points</source><translation>Csak egy fényképen jelölt pontok, amelyek használatához két fényképen kell jelölés: %1. Jelölje őket egy második fényképen.</translation></message>
</context>
</TS>
