<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Premalo točaka u odabranim slojevima za stvaranje mreže</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Izračun mreže</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Izračun mreže nije uspio. Pokušajte ponovno na nižoj razini.</translation></message>
  <message><source>cloud_without_normals</source><translation>Oblak točaka „%1” nema normale iz kojih se izračunava mreža: najprije izračunajte njegove normale.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Sliku %1 nije moguće pročitati, nije JPEG datoteka ili nema veličinu svoje kamere.</translation></message>
  <message><source>no_usable_photograph</source><translation>Nijednu orijentiranu sliku nije bilo moguće pročitati. Moraju biti JPEG datoteke u mapi slika projekta.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Pojednostavljivanje mreže</translation></message>
  <message><source>no_triangles_wanted</source><translation>Mreža se ne može pojednostaviti na nula trokuta: zadajte barem jedan</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Izračun teksture mreže</translation></message>
</context>
</TS>
