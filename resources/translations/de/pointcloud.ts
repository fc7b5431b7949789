<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Die Punktwolken konnten nicht ausgeglichen werden. Ihre Normalen sind möglicherweise beschädigt.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Nachbarn der Aufnahmepositionen werden berechnet</translation></message>
  <message><source>iteration_round</source><translation>Iteration - Runde %1</translation></message>
  <message><source>load_clouds</source><translation>Punktwolken werden geladen</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Kein aktiviertes, orientiertes und lesbares Bild zeigt die Punktwolke</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Mittlere Höhen werden berechnet</translation></message>
  <message><source>connecting_components</source><translation>Komponenten werden verbunden</translation></message>
  <message><source>creating_planes</source><translation>Ebenen werden erzeugt</translation></message>
  <message><source>interpolating</source><translation>Interpolation</translation></message>
  <message><source>labeling_holes</source><translation>Löcher werden markiert</translation></message>
  <message><source>no_visible_points</source><translation>Die Punktwolke hat keine sichtbaren Punkte</translation></message>
  <message><source>smoothing</source><translation>Glättung</translation></message>
  <message><source>updating_labels</source><translation>Beschriftungen werden aktualisiert</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Der Rasterpunktabstand oder der Interpolationsradius ist zu klein oder keine Zahl</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Die Punktwolke hat keine Punkte</translation></message>
  <message><source>no_extent</source><translation>Die Ansicht ist nur eine Linie oder ein Punkt</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Für die Punktwolke „%1“ können keine Normalen berechnet werden: Sie hat %2 Punkte, und eine Normale wird an %3 angepasst.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Für die Punktwolke „%1“ können keine Normalen berechnet werden: Ihre Punkte liegen auf einer Geraden, oder einige haben keine endlichen Koordinaten.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Für die Punktwolke „%1“ können keine Normalen berechnet werden: Einige ihrer Punkte liegen zu weit auseinander, um die Abstände zwischen ihnen zu berechnen.</translation></message>
</context>
</TS>
