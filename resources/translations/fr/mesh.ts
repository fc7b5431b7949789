<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Trop peu de points sur les calques sélectionnés pour créer un maillage</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Calcul du maillage</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Le calcul du maillage a échoué. Réessayez avec un niveau plus bas.</translation></message>
  <message><source>cloud_without_normals</source><translation>Le nuage de points « %1 » n&apos;a pas de normales, à partir desquelles le maillage est calculé : calculez d&apos;abord ses normales.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>L'image %1 est illisible, n'est pas un fichier JPEG ou n'a pas la taille de sa caméra.</translation></message>
  <message><source>no_usable_photograph</source><translation>Aucune image orientée n'a pu être lue. Ce doivent être des fichiers JPEG du dossier d'images du projet.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Simplification du maillage</translation></message>
  <message><source>no_triangles_wanted</source><translation>Un maillage ne peut pas être simplifié à zéro triangle : demandez-en au moins un</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Calcul de la texture du maillage</translation></message>
</context>
</TS>
