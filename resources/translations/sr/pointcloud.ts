<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Oblake tačaka nije bilo moguće izravnati. Njihove normale su možda oštećene.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Proračun suseda položaja</translation></message>
  <message><source>iteration_round</source><translation>Iteracija - krug %1</translation></message>
  <message><source>load_clouds</source><translation>Učitavanje oblaka</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Nijedna uključena, orijentisana i čitljiva slika ne prikazuje oblak tačaka</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Proračun prosečnih visina</translation></message>
  <message><source>connecting_components</source><translation>Povezivanje komponenti</translation></message>
  <message><source>creating_planes</source><translation>Pravljenje ravni</translation></message>
  <message><source>interpolating</source><translation>Interpolacija</translation></message>
  <message><source>labeling_holes</source><translation>Označavanje rupa</translation></message>
  <message><source>no_visible_points</source><translation>Oblak tačaka nema vidljivih tačaka</translation></message>
  <message><source>smoothing</source><translation>Zaglađivanje</translation></message>
  <message><source>updating_labels</source><translation>Ažuriranje oznaka</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Razmak tačaka rastera ili radijus interpolacije je premali ili nije broj</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Oblak tačaka nema tačaka</translation></message>
  <message><source>no_extent</source><translation>Pogled je samo linija ili tačka</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Za oblak tačaka „%1“ nije moguće izračunati normale: broj njegovih tačaka je %2, a normala se prilagođava na %3 tačaka.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Za oblak tačaka „%1“ nije moguće izračunati normale: njegove tačke leže na jednoj pravoj ili neke nemaju konačne koordinate.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Za oblak tačaka „%1“ nije moguće izračunati normale: neke njegove tačke leže predaleko jedna od druge da bi se izračunale udaljenosti među njima.</translation></message>
</context>
</TS>
