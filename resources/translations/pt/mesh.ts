<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Pontos insuficientes nas camadas selecionadas para criar a malha</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Calculando a malha</translation></message>
  <message><source>mesh_calculation_failed</source><translation>O cálculo da malha falhou. Tente novamente em um nível mais baixo.</translation></message>
  <message><source>cloud_without_normals</source><translation>A nuvem de pontos “%1” não tem normais, a partir das quais a malha é calculada: calcule primeiro suas normais.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>A imagem %1 não pode ser lida, não é um arquivo JPEG ou não tem o tamanho da sua câmera.</translation></message>
  <message><source>no_usable_photograph</source><translation>Nenhuma das imagens orientadas pôde ser lida. Elas devem ser arquivos JPEG na pasta de imagens do projeto.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Simplificando a malha</translation></message>
  <message><source>no_triangles_wanted</source><translation>Uma malha não pode ser simplificada para zero triângulos: indique pelo menos um</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Calculando a textura da malha</translation></message>
</context>
</TS>
