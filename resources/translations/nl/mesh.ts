<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Te weinig punten op de geselecteerde lagen om een mesh te maken</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Mesh wordt berekend</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Meshberekening mislukt. Probeer het opnieuw op een lager niveau.</translation></message>
  <message><source>cloud_without_normals</source><translation>De puntenwolk ‘%1’ heeft geen normalen, waaruit de mesh wordt berekend: bereken eerst de normalen.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Het beeld %1 kan niet worden gelezen, is geen JPEG-bestand of heeft niet de grootte van zijn camera.</translation></message>
  <message><source>no_usable_photograph</source><translation>Geen van de georiënteerde beelden kon worden gelezen. Het moeten JPEG-bestanden in de beeldenmap van het project zijn.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Mesh wordt vereenvoudigd</translation></message>
  <message><source>no_triangles_wanted</source><translation>Een mesh kan niet tot nul driehoeken worden vereenvoudigd: geef er minstens één op</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Meshtextuur wordt berekend</translation></message>
</context>
</TS>
