<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Na izabranim slojevima ima premalo tačaka za pravljenje mreže</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Proračun mreže</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Proračun mreže nije uspeo. Pokušajte ponovo sa nižim nivoom.</translation></message>
  <message><source>cloud_without_normals</source><translation>Oblak tačaka „%1“ nema normale iz kojih se izračunava mreža: najpre izračunajte njegove normale.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Sliku %1 nije moguće pročitati, nije JPEG datoteka ili nema veličinu svoje kamere.</translation></message>
  <message><source>no_usable_photograph</source><translation>Nijednu orijentisanu sliku nije bilo moguće pročitati. Moraju biti JPEG datoteke u fascikli slika projekta.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Pojednostavljivanje mreže</translation></message>
  <message><source>no_triangles_wanted</source><translation>Mreža se ne može pojednostaviti na nula trouglova: zadajte bar jedan</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Proračun teksture mreže</translation></message>
</context>
</TS>
