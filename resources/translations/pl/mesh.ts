<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Za mało punktów na wybranych warstwach, aby utworzyć siatkę</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Obliczanie siatki</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Obliczanie siatki nie powiodło się. Spróbuj ponownie na niższym poziomie.</translation></message>
  <message><source>cloud_without_normals</source><translation>Chmura punktów „%1” nie ma normalnych, z których oblicza się siatkę: najpierw oblicz jej normalne.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Nie można odczytać zdjęcia %1, nie jest ono plikiem JPEG lub nie ma rozmiaru swojej kamery.</translation></message>
  <message><source>no_usable_photograph</source><translation>Nie można odczytać żadnego ze zorientowanych zdjęć. Muszą to być pliki JPEG w folderze zdjęć projektu.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Upraszczanie siatki</translation></message>
  <message><source>no_triangles_wanted</source><translation>Siatki nie można uprościć do zera trójkątów: podaj co najmniej jeden</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Obliczanie tekstury siatki</translation></message>
</context>
</TS>
