<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>De puntenwolken konden niet worden vereffend. Hun normalen zijn mogelijk beschadigd.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Naburige poses worden berekend</translation></message>
  <message><source>iteration_round</source><translation>Iteratie - ronde %1</translation></message>
  <message><source>load_clouds</source><translation>Wolken worden geladen</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Geen ingeschakeld, georiënteerd en leesbaar beeld toont de puntenwolk</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Gemiddelde hoogten worden berekend</translation></message>
  <message><source>connecting_components</source><translation>Componenten worden verbonden</translation></message>
  <message><source>creating_planes</source><translation>Vlakken worden gemaakt</translation></message>
  <message><source>interpolating</source><translation>Bezig met interpoleren</translation></message>
  <message><source>labeling_holes</source><translation>Gaten worden gelabeld</translation></message>
  <message><source>no_visible_points</source><translation>De puntenwolk heeft geen zichtbare punten</translation></message>
  <message><source>smoothing</source><translation>Bezig met afvlakken</translation></message>
  <message><source>updating_labels</source><translation>Labels worden bijgewerkt</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>De afstand van het puntraster of de interpolatiestraal is te klein of geen getal</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>De puntenwolk heeft geen punten</translation></message>
  <message><source>no_extent</source><translation>Het aanzicht is slechts een lijn of een punt</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Voor de puntenwolk ‘%1’ kunnen geen normalen worden berekend: hij heeft %2 punten en een normaal wordt op %3 punten gepast.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Voor de puntenwolk ‘%1’ kunnen geen normalen worden berekend: de punten liggen op één lijn, of sommige hebben geen eindige coördinaten.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Voor de puntenwolk ‘%1’ kunnen geen normalen worden berekend: sommige punten liggen te ver uit elkaar om de afstanden ertussen te berekenen.</translation></message>
</context>
</TS>
