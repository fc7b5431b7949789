<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Mračná bodov nemožno vyrovnať. Ich normály môžu byť poškodené.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Výpočet susedných polôh</translation></message>
  <message><source>iteration_round</source><translation>Iterácia – kolo %1</translation></message>
  <message><source>load_clouds</source><translation>Načítanie mračien</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Mračno bodov nezobrazuje žiadna zapnutá, orientovaná a čitateľná snímka</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Výpočet priemerných výšok</translation></message>
  <message><source>connecting_components</source><translation>Spájanie komponentov</translation></message>
  <message><source>creating_planes</source><translation>Vytváranie rovín</translation></message>
  <message><source>interpolating</source><translation>Interpolácia</translation></message>
  <message><source>labeling_holes</source><translation>Označovanie dier</translation></message>
  <message><source>no_visible_points</source><translation>Mračno bodov nemá žiadne viditeľné body</translation></message>
  <message><source>smoothing</source><translation>Vyhladzovanie</translation></message>
  <message><source>updating_labels</source><translation>Aktualizácia označení</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Rozostup bodov mriežky alebo polomer interpolácie je príliš malý alebo nie je číslo</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Mračno bodov nemá žiadne body</translation></message>
  <message><source>no_extent</source><translation>Pohľad je len čiara alebo bod</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Pre mračno bodov „%1“ nemožno vypočítať normály: počet jeho bodov je %2 a normála sa prekladá %3 bodmi.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Pre mračno bodov „%1“ nemožno vypočítať normály: jeho body ležia na jednej priamke, alebo niektoré nemajú konečné súradnice.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Pre mračno bodov „%1“ nemožno vypočítať normály: niektoré jeho body ležia príliš ďaleko od seba na to, aby sa dali vypočítať vzdialenosti medzi nimi.</translation></message>
</context>
</TS>
