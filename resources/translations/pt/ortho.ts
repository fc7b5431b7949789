<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Mesclando imagens</translation></message>
  <message><source>compensating_exposure</source><translation>Compensando a exposição</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Finalizando o ortofoto</translation></message>
  <message><source>merge_done</source><translation>Mesclagem concluída.</translation></message>
  <message><source>merging</source><translation>Mesclando:</translation></message>
  <message><source>preparing</source><translation>Preparando...</translation></message>
  <message><source>processing</source><translation>Processando...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Compensando as cores</translation></message>
  <message><source>exception_bad_alloc</source><translation>Não foi possível alocar memória suficiente. Tente novamente com uma resolução mais baixa ou um tamanho de célula maior da malha em grade regular.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto concluído.</translation></message>
  <message><source>preparing_matrices</source><translation>Preparando as matrizes...</translation></message>
  <message><source>processing_image</source><translation>Processando a imagem </translation></message>
  <message><source>recalculating_dof</source><translation>Recalculando o ortofoto</translation></message>
  <message><source>tile_data_damaged</source><translation>Não é possível recalcular o ortofoto “%1”: os dados de cálculo salvos para sua parte %2 não correspondem à imagem da parte, portanto o arquivo de projeto %3 está danificado. Calcule o ortofoto novamente.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Calculando a malha em grade regular</translation></message>
  <message><source>connecting_dsm</source><translation>Conectando a malha em grade regular</translation></message>
  <message><source>dsm_finished</source><translation>Malha em grade regular concluída.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Tamanho da célula pequeno demais</translation></message>
  <message><source>exception_bad_alloc</source><translation>Não foi possível alocar memória suficiente. Tente novamente com um tamanho de célula maior da malha em grade regular.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolando buraco:</translation></message>
  <message><source>labeling_holes</source><translation>Rotulando buracos</translation></message>
  <message><source>smoothing_surface</source><translation>Suavizando a superfície</translation></message>
  <message><source>error_dsm_no_points</source><translation>A nuvem de pontos não tem pontos das classes escolhidas para gerar uma malha em grade regular</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>O tamanho da célula é maior que a nuvem de pontos: a malha em grade regular não teria células</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Nenhuma célula tem alturas em todos os cantos: os pontos estão muito afastados para o tamanho da célula, e os buracos não são preenchidos</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Não foi possível alocar memória suficiente.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Ocorreu um erro ao calcular o ortofoto verdadeiro. Pode não haver memória suficiente na placa de vídeo. Feche outros aplicativos e tente novamente.</translation></message>
  <message><source>no_opengl_surface</source><translation>O ortofoto verdadeiro é desenhado com OpenGL, e esta tela não oferece nenhuma superfície OpenGL para desenhar</translation></message>
  <message><source>no_source</source><translation>Escolha uma malha ou uma nuvem de pontos para fazer o ortofoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Nenhum ortofoto foi criado: nada da fonte está dentro da caixa. Coloque a caixa sobre os dados e tente novamente.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>A imagem teria %1 × %2 pixels, mais do que este computador consegue conter: escolha um tamanho de pixel maior.</translation></message>
</context>
</TS>
