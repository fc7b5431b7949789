<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Impossibile compensare le nuvole di punti. Le loro normali potrebbero essere danneggiate.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Calcolo delle pose vicine</translation></message>
  <message><source>iteration_round</source><translation>Iterazione - ciclo %1</translation></message>
  <message><source>load_clouds</source><translation>Caricamento delle nuvole</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Nessuna immagine attiva, orientata e leggibile mostra la nuvola di punti</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Calcolo delle quote medie</translation></message>
  <message><source>connecting_components</source><translation>Collegamento dei componenti</translation></message>
  <message><source>creating_planes</source><translation>Creazione dei piani</translation></message>
  <message><source>interpolating</source><translation>Interpolazione</translation></message>
  <message><source>labeling_holes</source><translation>Etichettatura dei fori</translation></message>
  <message><source>no_visible_points</source><translation>La nuvola di punti non ha punti visibili</translation></message>
  <message><source>smoothing</source><translation>Levigatura</translation></message>
  <message><source>updating_labels</source><translation>Aggiornamento delle etichette</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>La spaziatura della griglia di punti o il raggio di interpolazione è troppo piccolo o non è un numero</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>La nuvola di punti non ha punti</translation></message>
  <message><source>no_extent</source><translation>La vista è solo una linea o un punto</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Impossibile calcolare le normali della nuvola di punti «%1»: ha %2 punti e una normale si adatta a %3.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Impossibile calcolare le normali della nuvola di punti «%1»: i suoi punti giacciono su una retta o alcuni non hanno coordinate finite.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Impossibile calcolare le normali della nuvola di punti «%1»: alcuni dei suoi punti sono troppo distanti tra loro per calcolarne le distanze.</translation></message>
</context>
</TS>
