<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Túl kevés pont van a kijelölt rétegeken a háló létrehozásához</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Háló számítása</translation></message>
  <message><source>mesh_calculation_failed</source><translation>A hálószámítás sikertelen. Próbálja újra alacsonyabb szinten.</translation></message>
  <message><source>cloud_without_normals</source><translation>A(z) „%1” pontfelhőnek nincsenek normálisai, amelyekből a háló készül: először számítsa ki a normálisait.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>A(z) %1 kép nem olvasható, nem JPEG fájl, vagy nem egyezik a mérete a kamerájáéval.</translation></message>
  <message><source>no_usable_photograph</source><translation>Egyik tájékozott kép sem olvasható. JPEG fájloknak kell lenniük a projekt képmappájában.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Háló egyszerűsítése</translation></message>
  <message><source>no_triangles_wanted</source><translation>Egy háló nem egyszerűsíthető nulla háromszögre: legalább egyet adjon meg</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Hálótextúra számítása</translation></message>
</context>
</TS>
