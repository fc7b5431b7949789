<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Troppo pochi punti sui layer selezionati per creare la mesh</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Calcolo della mesh</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Calcolo della mesh non riuscito. Riprovare con un livello inferiore.</translation></message>
  <message><source>cloud_without_normals</source><translation>La nuvola di punti «%1» non ha normali, da cui si calcola la mesh: calcolare prima le sue normali.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>L'immagine %1 non può essere letta, non è un file JPEG o non ha la dimensione della sua camera.</translation></message>
  <message><source>no_usable_photograph</source><translation>Nessuna delle immagini orientate può essere letta. Devono essere file JPEG nella cartella delle immagini del progetto.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Semplificazione della mesh</translation></message>
  <message><source>no_triangles_wanted</source><translation>Una mesh non può essere semplificata a zero triangoli: indicarne almeno uno</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Calcolo della texture della mesh</translation></message>
</context>
</TS>
