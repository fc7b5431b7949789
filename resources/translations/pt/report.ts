<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Eixos</translation></message>
  <message><source>camera</source><translation>Câmera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Distância focal ajustada</translation></message>
  <message><source>camera_focal_nominal</source><translation>Distância focal nominal</translation></message>
  <message><source>camera_images</source><translation>Imagens</translation></message>
  <message><source>camera_positions</source><translation>Posições das câmeras</translation></message>
  <message><source>camera_size</source><translation>Tamanho da imagem</translation></message>
  <message><source>cameras</source><translation>Câmeras</translation></message>
  <message><source>cell_size</source><translation>Tamanho da célula</translation></message>
  <message><source>crs</source><translation>Sistema de coordenadas</translation></message>
  <message><source>crs_local</source><translation>Coordenadas locais</translation></message>
  <message><source>date</source><translation>Data</translation></message>
  <message><source>density</source><translation>Densidade de pontos</translation></message>
  <message><source>dsm</source><translation>Modelo digital de superfície</translation></message>
  <message><source>extent</source><translation>Extensão</translation></message>
  <message><source>gcp_error_3d</source><translation>Erro 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Erro %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Erro %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Erro %1</translation></message>
  <message><source>gcp_kind</source><translation>Tipo</translation></message>
  <message><source>gcp_name</source><translation>Ponto</translation></message>
  <message><source>grid_size</source><translation>Tamanho da grade</translation></message>
  <message><source>ground_control_point</source><translation>Ponto de controle</translation></message>
  <message><source>ground_control_points</source><translation>Pontos de controle</translation></message>
  <message><source>heatmap_caption</source><translation>Espessura de aterro e corte</translation></message>
  <message><source>height_range</source><translation>Alturas</translation></message>
  <message><source>image</source><translation>Imagem</translation></message>
  <message><source>images</source><translation>Imagens</translation></message>
  <message><source>images_enabled</source><translation>Imagens ativadas</translation></message>
  <message><source>images_oriented</source><translation>Imagens orientadas</translation></message>
  <message><source>images_total</source><translation>Imagens</translation></message>
  <message><source>images_with_position</source><translation>Imagens com posição</translation></message>
  <message><source>legend_cut</source><translation>Corte</translation></message>
  <message><source>legend_fill</source><translation>Aterro</translation></message>
  <message><source>measurements_file_suffix</source><translation>medições</translation></message>
  <message><source>measurements_report</source><translation>Relatório de medições</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>name</source><translation>Nome</translation></message>
  <message><source>no_dsm</source><translation>Nenhum modelo digital de superfície foi escolhido.</translation></message>
  <message><source>no_ground_control_points</source><translation>O projeto não tem pontos de controle.</translation></message>
  <message><source>no_images</source><translation>O projeto não contém imagens.</translation></message>
  <message><source>no_measurements</source><translation>O relatório não contém volumes nem perfis.</translation></message>
  <message><source>no_orthophoto</source><translation>Nenhum ortofoto foi escolhido.</translation></message>
  <message><source>no_point_cloud</source><translation>Nenhuma nuvem de pontos foi escolhida.</translation></message>
  <message><source>not_oriented</source><translation>As imagens não estão orientadas.</translation></message>
  <message><source>not_triangulated</source><translation>Não triangulado</translation></message>
  <message><source>orientation</source><translation>Orientação</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Sobreposição das imagens</translation></message>
  <message><source>overlap_caption</source><translation>Número de câmeras que veem cada local</translation></message>
  <message><source>overview</source><translation>Visão geral</translation></message>
  <message><source>overview_caption</source><translation>Câmeras orientadas e pontos levantados</translation></message>
  <message><source>pixel_size</source><translation>Tamanho do pixel</translation></message>
  <message><source>pixels</source><translation>Pixels</translation></message>
  <message><source>plan_caption</source><translation>Volumes e perfis em planta</translation></message>
  <message><source>point_cloud</source><translation>Nuvem de pontos</translation></message>
  <message><source>points</source><translation>Pontos</translation></message>
  <message><source>profile_caption</source><translation>Exagero vertical %1×</translation></message>
  <message><source>profile_kind</source><translation>Tipo</translation></message>
  <message><source>profile_length</source><translation>Comprimento</translation></message>
  <message><source>profile_longitudinal</source><translation>Longitudinal</translation></message>
  <message><source>profile_points</source><translation>Pontos amostrados</translation></message>
  <message><source>profile_transverse</source><translation>Transversal</translation></message>
  <message><source>profile_without_points</source><translation>O perfil não tem pontos amostrados.</translation></message>
  <message><source>profiles</source><translation>Perfis</translation></message>
  <message><source>project_report</source><translation>Relatório do projeto</translation></message>
  <message><source>report_file_suffix</source><translation>relatório</translation></message>
  <message><source>reprojection_error_mean</source><translation>Erro médio de reprojeção</translation></message>
  <message><source>reprojection_error_rms</source><translation>Erro RMS de reprojeção</translation></message>
  <message><source>telemetry_deviation</source><translation>Desvio em relação à telemetria</translation></message>
  <message><source>telemetry_deviation_height</source><translation>Desvio RMS em altura em relação à telemetria</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>Desvio RMS em planta em relação à telemetria</translation></message>
  <message><source>tie_points</source><translation>Pontos de ligação</translation></message>
  <message><source>triangles</source><translation>Triângulos</translation></message>
  <message><source>validation_point</source><translation>Ponto de verificação</translation></message>
  <message><source>volume_area_2d</source><translation>Área 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Área 3D</translation></message>
  <message><source>volume_cut</source><translation>Corte</translation></message>
  <message><source>volume_fill</source><translation>Aterro</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>volume_sum</source><translation>Soma</translation></message>
  <message><source>volume_total</source><translation>Total</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
  <message><source>gcp_error_sign</source><translation>Cada erro é a posição levantada do ponto menos a posição que as fotos medem.</translation></message>
  <message><source>gcp_marks</source><translation>Marcas dos pontos nas fotos, as piores primeiro</translation></message>
  <message><source>mark_residual</source><translation>Da marca até o ponto ajustado</translation></message>
  <message><source>drawn_accuracy</source><translation>Precisão tirada do ajuste para os pontos cuja lista não dá nenhuma: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS em planta</translation></message>
  <message><source>rms_height</source><translation>RMS em altura</translation></message>
  <message><source>rms_total</source><translation>RMS no total</translation></message>
  <message><source>rms_gcps</source><translation>Pontos de controle (%1)</translation></message>
  <message><source>rms_validation</source><translation>Pontos de verificação (%1)</translation></message>
  <message><source>marked_once</source><translation>Marcado só em %1: um ponto precisa de marcas em duas fotos para ser usado</translation></message>
</context>
</TS>
