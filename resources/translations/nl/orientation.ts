<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Kenmerkextractie wordt uitgevoerd</translation></message>
  <message><source>selecting_pairs</source><translation>Paren worden geselecteerd voor kenmerkmatching</translation></message>
  <message><source>running_image_matching</source><translation>Beeldmatching wordt uitgevoerd</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Bundelblokvereffening wordt uitgevoerd</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Telemetrie-oriëntatie wordt uitgevoerd</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Bundelblokvereffening met succes voltooid</translation></message>
  <message><source>need_more_images</source><translation>Er zijn meer beelden nodig voor de reconstructie</translation></message>
  <message><source>no_overlapping_images</source><translation>Er konden geen twee beelden worden gematcht. De beelden moeten leesbaar zijn en elkaar overlappen.</translation></message>
  <message><source>failed_writing_features</source><translation>Schrijven van kenmerken naar %1 mislukt: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>De globale modus kon de beelden niet plaatsen: te weinig ervan zijn door overeenkomsten tot één samenhangend blok verbonden. Voeg beelden toe die meer overlappen, of kies de incrementele modus.</translation></message>
  <message><source>sfm_growing_failed</source><translation>De door de globale modus geplaatste beelden konden niet tot een scène worden aangevuld: te weinig punten zijn in genoeg beelden te zien. Voeg beelden toe die meer overlappen, of kies de incrementele modus.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>De incrementele modus kon de beelden niet oriënteren: geen enkel beeldpaar is geschikt om mee te beginnen, of te weinig overeenkomsten verbinden de andere ermee. Voeg beelden toe die meer overlappen.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Bundelblokvereffening voltooid: %1 van %2 foto's georiënteerd. Niet georiënteerd: %3</translation></message>
</context>
<context>
  <name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Er zijn te weinig paspunten in de beelden gelokaliseerd, of ze liggen op één lijn.</translation></message>
  <message><source>contradictory_gcps</source><translation>De paspunten zijn in tegenspraak met de beelden. Controleer hun coördinaten en hun markeringen.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>De vereffening op de paspunten heeft geen oplossing gevonden.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>De scène wordt vereffend op de paspunten</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>De vereffening scheurt het blok om ze te halen; zonder %1, naar zijn afstand tot een voorlopige passing, blijft het blok heel. Maak er een controlepunt van, of controleer zijn coördinaten en markeringen.</translation></message>
  <message><source>torn_without_each</source><translation>De vereffening scheurt het blok om ze te halen, en het weglaten van een willekeurig punt van %1, die er het hardst aan trekken, maakt het niet heel: er kan meer dan één fout zijn, of hun nauwkeurigheden zijn te krap. Controleer hun coördinaten, nauwkeurigheden en markeringen.</translation></message>
  <message><source>gross_gcps</source><translation>Deze wijken ver af van de andere, naar hun afstand tot een passing die zij niet beïnvloeden: %1. Maak er controlepunten van, of controleer hun coördinaten en markeringen.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Grondcontrolepunten die verder van de vereffende scène liggen dan hun nauwkeurigheid: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Controlepunten die verder van de vereffende scène liggen dan hun nauwkeurigheid: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, nauwkeurigheid %3)</translation></message>
  <message><source>focal_length_moved</source><translation>De brandpuntsafstand verschoof van %1 px, zoals de tags van de foto's die geven, naar %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Markeringen buiten de vereffening gelaten, omdat ze ver van hun punt liggen: %1. Corrigeer ze in de lijst met markeringen of verwijder ze.</translation></message>
  <message><source>gross_mark</source><translation>%1 in %2, %3 px ernaast</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 in %2, %3 px ernaast en %4 px van de markering van %5</translation></message>
  <message><source>swapped_gcps</source><translation>Twee ervan passen veel beter bij elkaars markeringen dan bij hun eigen, alsof hun coördinaten in de lijst verwisseld zijn: %1 en %2, naar hun afstand tot een voorlopige aanpassing. Controleer hun namen en coördinaten.</translation></message>
  <message><source>block_turned_over</source><translation>De grondcontrolepunten zouden het blok omkeren: de camera's zouden onder het terrein staan dat ze fotograferen en omhoog kijken. Controleer de asvolgorde van de lijst (oost, noord, hoogte; sommige ontvangers schrijven noord eerst) en importeer haar opnieuw.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 in %2, %3 px van waar het punt valt, buiten de foto</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 in %2, %3 px van waar het punt valt, buiten de foto, en %4 px van de markering van %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 in %2, waarvan de camera het punt achter zich heeft</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 in %2, waarvan de camera het punt achter zich heeft, en %3 px van de markering van %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, buiten de foto</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>punt achter de camera</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>punt in maar één foto gemarkeerd</translation></message>
  <message><source>mark_residual_not_located</source><translation>punt niet bepaald</translation></message>
  <message><source>mark_not_used</source><translation>%1 (niet gebruikt)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>uitgeschakeld, en het punt heeft minder dan twee markeringen in gebruik</translation></message>
  <message><source>one_mark_point</source><translation>%1 (in %2)</translation></message>
  <message><source>one_mark_points</source><translation>Punten die in maar één foto gemarkeerd zijn en markeringen in twee foto's nodig hebben om gebruikt te worden: %1. Markeer ze in een tweede foto.</translation></message>
</context>
</TS>
