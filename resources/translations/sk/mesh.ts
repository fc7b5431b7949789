<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Vo vybraných vrstvách je príliš málo bodov na vytvorenie siete</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Výpočet siete</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Výpočet siete zlyhal. Skúste to znova na nižšej úrovni.</translation></message>
  <message><source>cloud_without_normals</source><translation>Mračno bodov „%1“ nemá normály, z ktorých sa počíta sieť: najprv vypočítajte jeho normály.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Snímku %1 nemožno prečítať, nie je súborom JPEG alebo nemá veľkosť svojej kamery.</translation></message>
  <message><source>no_usable_photograph</source><translation>Žiadnu z orientovaných snímok nemožno prečítať. Musia to byť súbory JPEG v priečinku snímok projektu.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Zjednodušovanie siete</translation></message>
  <message><source>no_triangles_wanted</source><translation>Sieť nemožno zjednodušiť na nula trojuholníkov: zadajte aspoň jeden</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Výpočet textúry siete</translation></message>
</context>
</TS>
