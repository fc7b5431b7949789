<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>A pontfelhők nem egyenlíthetők ki. Lehet, hogy a normálisaik sérültek.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Szomszédos helyzetek számítása</translation></message>
  <message><source>iteration_round</source><translation>Iteráció - %1. kör</translation></message>
  <message><source>load_clouds</source><translation>Felhők betöltése</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Egyetlen bekapcsolt, tájékozott és olvasható kép sem mutatja a pontfelhőt</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Átlagos magasságok számítása</translation></message>
  <message><source>connecting_components</source><translation>Összetevők összekapcsolása</translation></message>
  <message><source>creating_planes</source><translation>Síkok létrehozása</translation></message>
  <message><source>interpolating</source><translation>Interpolálás</translation></message>
  <message><source>labeling_holes</source><translation>Lyukak megjelölése</translation></message>
  <message><source>no_visible_points</source><translation>A pontfelhőnek nincsenek látható pontjai</translation></message>
  <message><source>smoothing</source><translation>Simítás</translation></message>
  <message><source>updating_labels</source><translation>Címkék frissítése</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>A rácspontok távolsága vagy az interpolációs sugár túl kicsi, vagy nem szám</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>A pontfelhőnek nincsenek pontjai</translation></message>
  <message><source>no_extent</source><translation>A nézet csak egy vonal vagy egy pont</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>A(z) „%1” pontfelhő normálisai nem számíthatók: %2 pontja van, egy normálist pedig %3 pontra illesztünk.</translation></message>
  <message><source>no_plane_for_normals</source><translation>A(z) „%1” pontfelhő normálisai nem számíthatók: pontjai egy egyenesen fekszenek, vagy némelyiknek nincsenek véges koordinátái.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>A(z) „%1” pontfelhő normálisai nem számíthatók: egyes pontjai túl messze vannak egymástól ahhoz, hogy a köztük lévő távolság kiszámítható legyen.</translation></message>
</context>
</TS>
