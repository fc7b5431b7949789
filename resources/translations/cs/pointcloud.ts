<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Mračna bodů nelze vyrovnat. Jejich normály mohou být poškozené.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Výpočet sousedních poloh</translation></message>
  <message><source>iteration_round</source><translation>Iterace – kolo %1</translation></message>
  <message><source>load_clouds</source><translation>Načítání mračen</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Mračno bodů nezobrazuje žádný zapnutý, orientovaný a čitelný snímek</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Výpočet průměrných výšek</translation></message>
  <message><source>connecting_components</source><translation>Spojování komponent</translation></message>
  <message><source>creating_planes</source><translation>Vytváření rovin</translation></message>
  <message><source>interpolating</source><translation>Interpolace</translation></message>
  <message><source>labeling_holes</source><translation>Označování děr</translation></message>
  <message><source>no_visible_points</source><translation>Mračno bodů nemá žádné viditelné body</translation></message>
  <message><source>smoothing</source><translation>Vyhlazování</translation></message>
  <message><source>updating_labels</source><translation>Aktualizace označení</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Rozestup bodů mřížky nebo poloměr interpolace je příliš malý nebo není číslo</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Mračno bodů nemá žádné body</translation></message>
  <message><source>no_extent</source><translation>Pohled je jen čára nebo bod</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Pro mračno bodů „%1“ nelze vypočítat normály: počet jeho bodů je %2 a normála se prokládá %3 body.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Pro mračno bodů „%1“ nelze vypočítat normály: jeho body leží na jedné přímce, nebo některé nemají konečné souřadnice.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Pro mračno bodů „%1“ nelze vypočítat normály: některé jeho body leží příliš daleko od sebe, než aby bylo možné vypočítat vzdálenosti mezi nimi.</translation></message>
</context>
</TS>
