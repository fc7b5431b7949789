<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Ve vybraných vrstvách je příliš málo bodů pro vytvoření sítě</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Výpočet sítě</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Výpočet sítě selhal. Zkuste to znovu na nižší úrovni.</translation></message>
  <message><source>cloud_without_normals</source><translation>Mračno bodů „%1“ nemá normály, ze kterých se počítá síť: nejprve vypočítejte jeho normály.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Snímek %1 nelze přečíst, není souborem JPEG nebo nemá velikost své kamery.</translation></message>
  <message><source>no_usable_photograph</source><translation>Žádný z orientovaných snímků nelze přečíst. Musí to být soubory JPEG ve složce snímků projektu.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Zjednodušování sítě</translation></message>
  <message><source>no_triangles_wanted</source><translation>Síť nelze zjednodušit na nula trojúhelníků: zadejte alespoň jeden</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Výpočet textury sítě</translation></message>
</context>
</TS>
