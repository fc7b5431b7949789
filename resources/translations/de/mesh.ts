<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Zu wenige Punkte auf den gewählten Layern, um ein Mesh zu erzeugen</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Mesh wird berechnet</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Mesh-Berechnung fehlgeschlagen. Versuchen Sie es mit einer niedrigeren Stufe erneut.</translation></message>
  <message><source>cloud_without_normals</source><translation>Die Punktwolke „%1“ hat keine Normalen, aus denen das Mesh berechnet wird: Berechnen Sie zuerst ihre Normalen.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Das Bild %1 kann nicht gelesen werden, ist keine JPEG-Datei oder hat nicht die Größe seiner Kamera.</translation></message>
  <message><source>no_usable_photograph</source><translation>Keines der orientierten Bilder konnte gelesen werden. Es müssen JPEG-Dateien im Bildordner des Projekts sein.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Mesh wird vereinfacht</translation></message>
  <message><source>no_triangles_wanted</source><translation>Ein Mesh kann nicht auf null Dreiecke vereinfacht werden: mindestens eines angeben</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Mesh-Textur wird berechnet</translation></message>
</context>
</TS>
