<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Executando a extração de feições</translation></message>
  <message><source>selecting_pairs</source><translation>Selecionando pares para a correspondência de feições</translation></message>
  <message><source>running_image_matching</source><translation>Executando a correspondência de imagens</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Executando o ajustamento em bloco</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Executando a orientação por telemetria</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Ajustamento em bloco concluído com sucesso</translation></message>
  <message><source>need_more_images</source><translation>São necessárias mais imagens para a reconstrução</translation></message>
  <message><source>no_overlapping_images</source><translation>Nenhum par de imagens pôde ser correspondido. As imagens devem ser legíveis e sobrepor-se umas às outras.</translation></message>
  <message><source>failed_writing_features</source><translation>Falha ao gravar as feições em %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>O modo global não conseguiu posicionar as imagens: muito poucas estão ligadas por correspondências num bloco coerente. Adicione imagens com mais sobreposição ou escolha o modo incremental.</translation></message>
  <message><source>sfm_growing_failed</source><translation>As imagens posicionadas pelo modo global não puderam ser completadas numa cena: muito poucos pontos são vistos em imagens suficientes. Adicione imagens com mais sobreposição ou escolha o modo incremental.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>O modo incremental não conseguiu orientar as imagens: nenhum par serve para começar, ou muito poucas correspondências ligam as outras a ele. Adicione imagens com mais sobreposição.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Ajustamento em bloco concluído: %1 de %2 fotografias orientadas. Não orientadas: %3</translation></message>
</context>
<context>
  <name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Há poucos pontos de controle localizados nas imagens, ou eles estão alinhados em uma reta.</translation></message>
  <message><source>contradictory_gcps</source><translation>Os pontos de controle contradizem as imagens. Verifique suas coordenadas e suas marcações.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>O ajustamento aos pontos de controle não encontrou solução.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Ajustando a cena aos pontos de controle</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>O ajustamento rasga o bloco para alcançá-los; sem %1, pela distância a um ajuste provisório, o bloco fica inteiro. Transforme-o em ponto de verificação, ou verifique suas coordenadas e marcações.</translation></message>
  <message><source>torn_without_each</source><translation>O ajustamento rasga o bloco para alcançá-los, e deixar de fora qualquer um de %1, os que mais o puxam, não o deixa inteiro: pode haver mais de um errado, ou suas precisões estão apertadas demais. Verifique suas coordenadas, precisões e marcações.</translation></message>
  <message><source>gross_gcps</source><translation>Estes afastam-se muito dos outros, pela distância a um ajuste que não influenciam: %1. Torne-os pontos de validação, ou verifique as coordenadas e as marcas.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Pontos de controle mais afastados da cena ajustada do que sua precisão: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Pontos de validação mais afastados da cena ajustada do que a sua precisão: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, precisão %3)</translation></message>
  <message><source>focal_length_moved</source><translation>A distância focal passou de %1 px, segundo as etiquetas das fotografias, para %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Marcas deixadas fora do ajuste, por estarem longe do seu ponto: %1. Corrija-as na lista de marcas ou remova-as.</translation></message>
  <message><source>gross_mark</source><translation>%1 em %2, a %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 em %2, a %3 px e a %4 px da marca de %5</translation></message>
  <message><source>swapped_gcps</source><translation>Dois deles se ajustam muito melhor às marcas um do outro do que às suas, como se as coordenadas estivessem trocadas na lista: %1 e %2, pela distância a um ajuste provisório. Verifique seus nomes e coordenadas.</translation></message>
  <message><source>block_turned_over</source><translation>Os pontos de controlo virariam o bloco ao contrário: as suas câmaras ficariam abaixo do terreno que fotografam, a olhar para cima. Verifique a ordem dos eixos da lista (este, norte, altura; alguns recetores escrevem primeiro o norte) e importe-a de novo.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 em %2, a %3 px de onde cai o seu ponto, fora da foto</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 em %2, a %3 px de onde cai o seu ponto, fora da foto, e a %4 px da marca de %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 em %2, cuja câmera tem o seu ponto atrás de si</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 em %2, cuja câmera tem o seu ponto atrás de si, e a %3 px da marca de %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, fora da foto</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>ponto atrás da câmera</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>ponto marcado em uma só foto</translation></message>
  <message><source>mark_residual_not_located</source><translation>ponto não localizado</translation></message>
  <message><source>mark_not_used</source><translation>%1 (não usada)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>desativada, e o ponto tem menos de duas marcas em uso</translation></message>
  <message><source>one_mark_point</source><translation>%1 (em %2)</translation></message>
  <message><source>one_mark_points</source><translation>Pontos marcados em uma só foto, que precisam de marcas em duas fotos para serem usados: %1. Marque-os em uma segunda foto.</translation></message>
</context>
</TS>
