<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Nie udało się wyrównać chmur punktów. Ich normalne mogą być uszkodzone.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Obliczanie sąsiednich położeń</translation></message>
  <message><source>iteration_round</source><translation>Iteracja - runda %1</translation></message>
  <message><source>load_clouds</source><translation>Wczytywanie chmur</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Żadne włączone, zorientowane i czytelne zdjęcie nie obejmuje chmury punktów</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Obliczanie średnich wysokości</translation></message>
  <message><source>connecting_components</source><translation>Łączenie składowych</translation></message>
  <message><source>creating_planes</source><translation>Tworzenie płaszczyzn</translation></message>
  <message><source>interpolating</source><translation>Interpolacja</translation></message>
  <message><source>labeling_holes</source><translation>Etykietowanie dziur</translation></message>
  <message><source>no_visible_points</source><translation>Chmura punktów nie ma widocznych punktów</translation></message>
  <message><source>smoothing</source><translation>Wygładzanie</translation></message>
  <message><source>updating_labels</source><translation>Aktualizowanie etykiet</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Odstęp punktów siatki lub promień interpolacji jest za mały lub nie jest liczbą</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Chmura punktów nie ma punktów</translation></message>
  <message><source>no_extent</source><translation>Widok jest tylko linią lub punktem</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Nie można obliczyć normalnych chmury punktów „%1”: liczba jej punktów to %2, a normalna jest dopasowywana do %3 punktów.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Nie można obliczyć normalnych chmury punktów „%1”: jej punkty leżą na jednej prostej albo niektóre nie mają skończonych współrzędnych.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Nie można obliczyć normalnych chmury punktów „%1”: niektóre jej punkty leżą zbyt daleko od siebie, by obliczyć odległości między nimi.</translation></message>
</context>
</TS>
