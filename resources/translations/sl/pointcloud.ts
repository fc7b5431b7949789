<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Oblakov točk ni bilo mogoče izravnati. Njihove normale so morda poškodovane.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Izračun sosedov položajev</translation></message>
  <message><source>iteration_round</source><translation>Iteracija - krog %1</translation></message>
  <message><source>load_clouds</source><translation>Nalaganje oblakov</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Nobena omogočena, orientirana in berljiva slika ne prikazuje oblaka točk</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Izračun povprečnih višin</translation></message>
  <message><source>connecting_components</source><translation>Povezovanje komponent</translation></message>
  <message><source>creating_planes</source><translation>Ustvarjanje ravnin</translation></message>
  <message><source>interpolating</source><translation>Interpolacija</translation></message>
  <message><source>labeling_holes</source><translation>Označevanje lukenj</translation></message>
  <message><source>no_visible_points</source><translation>Oblak točk nima vidnih točk</translation></message>
  <message><source>smoothing</source><translation>Glajenje</translation></message>
  <message><source>updating_labels</source><translation>Posodabljanje oznak</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Razmik točk mreže ali polmer interpolacije je premajhen ali ni število</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Oblak točk nima točk</translation></message>
  <message><source>no_extent</source><translation>Pogled je samo linija ali točka</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Za oblak točk „%1“ ni mogoče izračunati normal: število njegovih točk je %2, normala pa se prilega %3 točkam.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Za oblak točk „%1“ ni mogoče izračunati normal: njegove točke ležijo na eni premici ali pa nekatere nimajo končnih koordinat.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Za oblak točk „%1“ ni mogoče izračunati normal: nekatere njegove točke so preveč oddaljene druga od druge, da bi bilo mogoče izračunati razdalje med njimi.</translation></message>
</context>
</TS>
