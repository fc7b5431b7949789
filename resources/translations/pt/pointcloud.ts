<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Não foi possível ajustar as nuvens de pontos. As normais podem estar danificadas.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Calculando as poses vizinhas</translation></message>
  <message><source>iteration_round</source><translation>Iterando - rodada %1</translation></message>
  <message><source>load_clouds</source><translation>Carregando as nuvens</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Nenhuma imagem ativada, orientada e legível mostra a nuvem de pontos</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Calculando as alturas médias</translation></message>
  <message><source>connecting_components</source><translation>Conectando os componentes</translation></message>
  <message><source>creating_planes</source><translation>Criando planos</translation></message>
  <message><source>interpolating</source><translation>Interpolando</translation></message>
  <message><source>labeling_holes</source><translation>Rotulando buracos</translation></message>
  <message><source>no_visible_points</source><translation>A nuvem de pontos não tem pontos visíveis</translation></message>
  <message><source>smoothing</source><translation>Suavizando</translation></message>
  <message><source>updating_labels</source><translation>Atualizando os rótulos</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>O espaçamento da grade de pontos ou o raio de interpolação é pequeno demais ou não é um número</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>A nuvem de pontos não tem pontos</translation></message>
  <message><source>no_extent</source><translation>A vista é apenas uma linha ou um ponto</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Não é possível calcular as normais da nuvem de pontos “%1”: ela tem %2 pontos e cada normal é ajustada a %3.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Não é possível calcular as normais da nuvem de pontos “%1”: seus pontos estão em uma só reta ou alguns não têm coordenadas finitas.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Não é possível calcular as normais da nuvem de pontos “%1”: alguns de seus pontos estão afastados demais entre si para calcular as distâncias entre eles.</translation></message>
</context>
</TS>
