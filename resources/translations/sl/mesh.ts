<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Na izbranih slojih je premalo točk za ustvarjanje mreže</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Izračun mreže</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Izračun mreže ni uspel. Poskusite znova z nižjo ravnjo.</translation></message>
  <message><source>cloud_without_normals</source><translation>Oblak točk „%1“ nima normal, iz katerih se izračuna mreža: najprej izračunajte njegove normale.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Slike %1 ni mogoče prebrati, ni datoteka JPEG ali nima velikosti svoje kamere.</translation></message>
  <message><source>no_usable_photograph</source><translation>Nobene od orientiranih slik ni bilo mogoče prebrati. Biti morajo datoteke JPEG v mapi slik projekta.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Poenostavljanje mreže</translation></message>
  <message><source>no_triangles_wanted</source><translation>Mreže ni mogoče poenostaviti na nič trikotnikov: navedite vsaj enega</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Izračun teksture mreže</translation></message>
</context>
</TS>
