<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Todos</translation></message>
  <message><source>all_tooltip</source><translation>Todos: emparelhar todos os pares de imagens</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>feature_detection</source><translation>Detecção de feições</translation></message>
  <message><source>feature_extraction_mode</source><translation>Nível de detecção de feições:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extremo</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Alto</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normal</translation></message>
  <message><source>generic_pair</source><translation>Genérico</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Genérico: emparelhar apenas imagens semelhantes</translation></message>
  <message><source>max_cpu_workers</source><translation>Máximo de processos de CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Máximo de feições detectadas:</translation></message>
  <message><source>mode</source><translation>Modo</translation></message>
  <message><source>mode_global</source><translation>Global</translation></message>
  <message><source>mode_global_note</source><translation>Mais rápido - adequado para conjuntos de dados maiores</translation></message>
  <message><source>mode_hybrid</source><translation>Híbrido</translation></message>
  <message><source>mode_hybrid_note</source><translation>Modo global + incremental</translation></message>
  <message><source>mode_incremental</source><translation>Incremental</translation></message>
  <message><source>mode_incremental_note</source><translation>Mais lento - adequado para conjuntos de dados menores</translation></message>
  <message><source>neighbours</source><translation>Vizinhas:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Número de imagens consecutivas a emparelhar.</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Usar dados de telemetria:</translation></message>
  <message><source>orientation</source><translation>Orientação</translation></message>
  <message><source>orientation_auto</source><translation>Automático</translation></message>
  <message><source>orientation_no</source><translation>Não</translation></message>
  <message><source>orientation_yes</source><translation>Sim</translation></message>
  <message><source>pair_selection</source><translation>Seleção de pares</translation></message>
  <message><source>pair_selection_mode</source><translation>Modo:</translation></message>
  <message><source>sequential_pair</source><translation>Sequencial</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sequencial: emparelhar apenas imagens consecutivas</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetria</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetria: usar a telemetria para o emparelhamento de imagens</translation></message>
  <message><source>title</source><translation>Ajustamento em bloco</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Câmera</translation></message>
  <message><source>cameras</source><translation>Câmeras</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Distância focal</translation></message>
  <message><source>global_shutter</source><translation>Obturador global</translation></message>
  <message><source>initial</source><translation>Inicial</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Lente</translation></message>
  <message><source>load</source><translation>Carregar parâmetros da câmera</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Este arquivo é incompatível com a câmera atual. Somente arquivos com a mesma marca, modelo, distância focal e lente são compatíveis.</translation></message>
  <message><source>load_failed_message</source><translation>Ocorreu um erro ao carregar os parâmetros da câmera.</translation></message>
  <message><source>load_failed_title</source><translation>Erro ao carregar os parâmetros da câmera</translation></message>
  <message><source>load_title</source><translation>Carregar parâmetros da câmera</translation></message>
  <message><source>locked</source><translation>Bloqueado</translation></message>
  <message><source>no_data</source><translation>sem dados</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Otimizado</translation></message>
  <message><source>parameters</source><translation>Parâmetros</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Resolução</translation></message>
  <message><source>rolling_shutter</source><translation>Obturador rolante</translation></message>
  <message><source>save</source><translation>Salvar parâmetros da câmera</translation></message>
  <message><source>save_title</source><translation>Salvar parâmetros da câmera</translation></message>
  <message><source>shutter_type</source><translation>Tipo de obturador da câmera</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parâmetros da câmera</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Número de vizinhos mais próximos:</translation></message>
  <message><source>simp_cloud_size</source><translation>Tamanho relativo da nuvem simplificada:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Calcular textura:</translation></message>
  <message><source>max_triangles</source><translation>Máximo de triângulos:</translation></message>
  <message><source>simplification_factor</source><translation>Reduzir a malha para:</translation></message>
  <message><source>texture_resolution</source><translation>Resolução da textura:</translation></message>
  <message><source>texture_resolution_full</source><translation>Completa</translation></message>
  <message><source>texture_resolution_half</source><translation>Metade</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Um quarto</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Não mostrar esta mensagem novamente</translation></message>
  <message><source>download_drivers</source><translation>Baixar drivers</translation></message>
  <message><source>text</source><translation>A versão do driver gráfico instalada no seu sistema não suporta a versão %1 do runtime CUDA exigida pelo aplicativo. Esta incompatibilidade pode causar erros no processamento dos dados. Para baixar e instalar os drivers mais recentes, visite o site do fabricante da sua placa de vídeo ou consulte a documentação de suporte dele.</translation></message>
  <message><source>title</source><translation>Versão do driver gráfico insuficiente</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>level_extreme</source><translation>Extremo</translation></message>
  <message><source>level_high</source><translation>Alto</translation></message>
  <message><source>level_low</source><translation>Baixo</translation></message>
  <message><source>level_medium</source><translation>Médio</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Nível de reconstrução:</translation></message>
  <message><source>title</source><translation>Reconstrução densa</translation></message>
  <message><source>use_gpu</source><translation>Usar placa de vídeo (somente NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Todos</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>célula</numerusform><numerusform>células</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Cálculo de malha em grade regular</translation></message>
  <message><source>grid_cell_size</source><translation>Tamanho da célula da grade:</translation></message>
  <message><source>hole_filling_mode</source><translation>Modo de preenchimento de buracos:</translation></message>
  <message><source>none</source><translation>Nenhum</translation></message>
  <message><source>optimized</source><translation>Otimizado</translation></message>
  <message><source>point_cloud</source><translation>A partir da nuvem de pontos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de pontos:</translation></message>
  <message><source>smoothing_size</source><translation>Tamanho da suavização:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>não é possível calcular a área 2D</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Opções de arquivo</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>load_point_cloud</source><translation>Opções da nuvem de pontos</translation></message>
  <message><source>load_geometry_data</source><translation>Opções de CAD</translation></message>
  <message><source>save_dof</source><translation>Opções do ortofoto</translation></message>
  <message><source>save_mesh</source><translation>Opções da malha</translation></message>
  <message><source>save_point_cloud</source><translation>Opções da nuvem de pontos</translation></message>
  <message><source>save_geometry_data</source><translation>Opções de CAD</translation></message>
  <message><source>las_version</source><translation>Versão LAS</translation></message>
  <message><source>las_point_format</source><translation>Formato de ponto</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automático (2, ou 3 com tempos GPS; 1.4 em 6 ou 7 para classes acima de 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automático (2, ou 3 com tempos GPS; classes acima de 31 são gravadas como 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: posição, intensidade, classe</translation></message>
  <message><source>las_point_format_1</source><translation>1: como 0, com tempo GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: como 0, com cor</translation></message>
  <message><source>las_point_format_3</source><translation>3: como 0, com tempo GPS e cor</translation></message>
  <message><source>las_point_format_6</source><translation>6: estendido, com tempo GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: estendido, com tempo GPS e cor</translation></message>
  <message><source>las_point_format_8</source><translation>8: estendido, com tempo GPS, cor e infravermelho próximo</translation></message>
  <message><source>binary</source><translation>Binário</translation></message>
  <message><source>global_coordinates</source><translation>Coordenadas completas (double)</translation></message>
  <message><source>colors</source><translation>Cores</translation></message>
  <message><source>normals</source><translation>Normais</translation></message>
  <message><source>separator</source><translation>Separador</translation></message>
  <message><source>decimals</source><translation>Casas decimais</translation></message>
  <message><source>point_name</source><translation>Números dos pontos</translation></message>
  <message><source>texture</source><translation>Textura</translation></message>
  <message><source>point_code</source><translation>Códigos dos pontos</translation></message>
  <message><source>tessellate</source><translation>Projetar linhas sobre o terreno</translation></message>
  <message><source>pixel_width</source><translation>Tamanho do pixel</translation></message>
  <message><source>split</source><translation>Dividir em partes</translation></message>
  <message><source>max_tile_size</source><translation>Maior parte [px]</translation></message>
  <message><source>companion</source><translation>Georreferenciamento</translation></message>
  <message><source>background</source><translation>Fundo</translation></message>
  <message><source>layers</source><translation>Camadas</translation></message>
  <message><source>separator_space</source><translation>Espaço</translation></message>
  <message><source>separator_comma</source><translation>Vírgula [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulação</translation></message>
  <message><source>companion_none</source><translation>Nenhum</translation></message>
  <message><source>companion_world_file</source><translation>Arquivo world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Moldura DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Tags GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>calculation_level</source><translation>Nível de cálculo:</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>from_images</source><translation>A partir das imagens</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Importe as imagens e execute primeiro o ajustamento em bloco</translation></message>
  <message><source>level_extreme</source><translation>Extremo</translation></message>
  <message><source>level_high</source><translation>Alto</translation></message>
  <message><source>level_low</source><translation>Baixo</translation></message>
  <message><source>level_medium</source><translation>Médio</translation></message>
  <message><source>mesh_calculation</source><translation>Cálculo da malha</translation></message>
  <message><source>normals_calculation</source><translation>Cálculo das normais</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de pontos:</translation></message>
  <message><source>point_clouds</source><translation>Nuvens de pontos:</translation></message>
  <message><source>source</source><translation>Origem:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>max_triangles</source><translation>Máximo de triângulos:</translation></message>
  <message><source>mesh</source><translation>Malha:</translation></message>
  <message><source>simplify</source><translation>Simplificar</translation></message>
  <message><source>title</source><translation>Simplificação da malha</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>mesh</source><translation>Malha:</translation></message>
  <message><source>title</source><translation>Cálculo da textura da malha</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>mesh</source><translation>Malha:</translation></message>
  <message><source>points_density</source><translation>Densidade de pontos:</translation></message>
  <message><source>suffix</source><translation>pts/%1</translation></message>
  <message><source>title</source><translation>Converter malha em nuvem de pontos</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Pontos de controle:</translation></message>
  <message><source>import_gcp_data</source><translation>Importar dados de GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>NOTA: a orientação com pontos de controle só funciona com alvos compatíveis com o Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Informações da orientação:</translation></message>
  <message><source>telemetry_images</source><translation>Imagens com telemetria:</translation></message>
  <message><source>validation_points</source><translation>Pontos de verificação:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>desired_resolution</source><translation>Resolução desejada:</translation></message>
  <message><source>dof_calculation</source><translation>Cálculo do ortofoto digital</translation></message>
  <message><source>dof_size</source><translation>Tamanho do ortofoto:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Erro: não é possível calcular o ortofoto. Calcule a malha ou a nuvem de pontos e tente novamente.</translation></message>
  <message><source>error_no_texture</source><translation>Erro: não é possível calcular o ortofoto verdadeiro. A malha não tem textura.</translation></message>
  <message><source>error_not_oriented</source><translation>Erro: não é possível calcular o ortofoto. Oriente o projeto e tente novamente.</translation></message>
  <message><source>mesh</source><translation>Malha:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>point_cloud</source><translation>Nuvem de pontos:</translation></message>
  <message><source>source</source><translation>Origem:</translation></message>
  <message><source>traditional_orthophoto</source><translation>ortofoto tradicional</translation></message>
  <message><source>true_orthophoto</source><translation>ortofoto verdadeiro</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>A resolução %1 que digitou não serve para esta fonte (%2 a %3); agora é %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Nível de detecção de feições:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Alto</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Máximo de processos de CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Máximo de feições detectadas:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Ajustamento em bloco</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>general_autosave</source><translation>Permitir salvamento automático:</translation></message>
  <message><source>general_decimal_places</source><translation>Número de casas decimais</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Idioma:</translation></message>
  <message><source>general_tab</source><translation>Geral</translation></message>
  <message><source>general_units</source><translation>Unidades:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Pé internacional</translation></message>
  <message><source>general_units_foot_other</source><translation>Outro</translation></message>
  <message><source>general_units_foot_us</source><translation>Pé de levantamento dos EUA</translation></message>
  <message><source>general_units_imperial</source><translation>Imperial</translation></message>
  <message><source>general_units_meter</source><translation>Metro</translation></message>
  <message><source>general_units_metric</source><translation>Métrico</translation></message>
  <message><source>general_usage_reporting</source><translation>Permitir relatórios de uso:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dispositivos compatíveis com CUDA disponíveis:</translation></message>
  <message><source>gpu_info_button</source><translation>Informações</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frequência da GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frequência da memória:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Capacidade da memória:</translation></message>
  <message><source>gpu_info_name</source><translation>Nome do dispositivo:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Barramento PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Dispositivo PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Domínio PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Informações do dispositivo GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Nenhum dispositivo compatível com CUDA foi encontrado: os cálculos são executados no processador.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Máximo de threads paralelas:</translation></message>
  <message><source>reconstruction_tab</source><translation>Reconstrução</translation></message>
  <message><source>restart_required</source><translation>Algumas alterações exigem reiniciar o aplicativo</translation></message>
  <message><source>title</source><translation>Configurações do aplicativo</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(da etapa anterior)</translation></message>
  <message><source>bundle_adjustment</source><translation>Ajustamento em bloco</translation></message>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>dense_reconstruction</source><translation>Reconstrução densa</translation></message>
  <message><source>dsm_calculation</source><translation>Malha em grade regular (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Não é possível calcular a malha em grade regular a partir de uma nuvem de pontos da etapa de reconstrução densa, pois essa etapa não está ativada</translation></message>
  <message><source>mesh3d_calculation</source><translation>Malha 3D completa</translation></message>
  <message><source>mesh_calculation</source><translation>Cálculo da malha</translation></message>
  <message><source>mesh_previous_step</source><translation>Não é possível calcular a malha 3D completa a partir de uma nuvem de pontos da etapa de reconstrução densa, pois essa etapa não está ativada</translation></message>
  <message><source>no_steps_enabled</source><translation>Nenhuma etapa de processamento ativada</translation></message>
  <message><source>options</source><translation>Opções da etapa</translation></message>
  <message><source>orientation</source><translation>Orientação</translation></message>
  <message><source>orientation_bundle_local</source><translation>Não é possível executar a orientação se os dados de GCP estiverem em sistema de coordenadas local</translation></message>
  <message><source>orientation_previous_step</source><translation>Não é possível executar a orientação se a etapa de ajustamento em bloco não estiver ativada ou o bloco do projeto ainda não estiver ajustado</translation></message>
  <message><source>orthophoto_calculation</source><translation>Cálculo do ortofoto</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Não é possível calcular o ortofoto a partir de uma malha da etapa de cálculo da malha, pois ela produzirá uma malha sem textura</translation></message>
  <message><source>orthophoto_options_error</source><translation>A etapa de cálculo do ortofoto tem um erro; verifique as opções de cálculo do ortofoto para mais detalhes</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Não é possível calcular o ortofoto a partir de uma malha da etapa de cálculo da malha, pois essa etapa não está ativada</translation></message>
  <message><source>recon_previous_step</source><translation>Não é possível executar a reconstrução densa se a etapa de ajustamento em bloco não estiver ativada ou o bloco do projeto ainda não estiver ajustado</translation></message>
  <message><source>run</source><translation>Executar</translation></message>
  <message><source>steps</source><translation>Etapas de processamento</translation></message>
  <message><source>title</source><translation>Processamento em lote</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>interval</source><translation>Equidistância das curvas:</translation></message>
  <message><source>mesh</source><translation>Malha:</translation></message>
  <message><source>simplify</source><translation>Simplificar:</translation></message>
  <message><source>title</source><translation>Calcular curvas de nível</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Área: </translation></message>
  <message><source>dof_area_result</source><translation>Resultado da área no ortofoto</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>perimeter</source><translation>Perímetro: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>dof_correction</source><translation>Correção do ortofoto</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Exportar imagens sem distorção</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizar o ponto principal (será movido para o centro da imagem)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Remover o movimento da câmera (remove a distorção do obturador rolante)</translation></message>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>output_directory</source><translation>Pasta de saída:</translation></message>
  <message><source>file_prefix</source><translation>Prefixo do arquivo:</translation></message>
  <message><source>output_folder_missing</source><translation>A pasta de saída não existe.</translation></message>
  <message><source>output_overwrites_images</source><translation>Com esta pasta e este prefixo, as próprias fotografias seriam sobrescritas.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Um prefixo de arquivo faz parte de um nome de arquivo e não pode conter o caractere %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Não é possível encontrar as imagens</translation></message>
  <message><source>folder_not_found</source><translation>Pasta com as imagens não encontrada.</translation></message>
  <message><source>ignore</source><translation>Ignorar</translation></message>
  <message><source>images_not_found_list</source><translation>As seguintes imagens do projeto não foram encontradas: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>As imagens ausentes (%1/%2) serão desativadas.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>mesh</source><translation>Malha:</translation></message>
  <message><source>note_override_texture</source><translation>Nota: esta ação substituirá a textura atual</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Cálculo da textura a partir do ortofoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Instalar atualização</translation></message>
  <message><source>new_version_available</source><translation>Uma nova versão do Tollvik está disponível!</translation></message>
  <message><source>new_version_eligible</source><translation>Deseja atualizar agora?</translation></message>
  <message><source>new_version_updated</source><translation>O Tollvik %1 já está disponível (você tem a %2).</translation></message>
  <message><source>release_notes</source><translation>Notas da versão:</translation></message>
  <message><source>remind_me_later</source><translation>Lembrar mais tarde</translation></message>
  <message><source>skip_this_version</source><translation>Ignorar esta versão</translation></message>
  <message><source>title</source><translation>Atualização do software</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Baixando a atualização</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Atualização do software</translation></message>
  <message><source>update_ready_note</source><translation>Nota: o Tollvik será fechado durante a atualização.</translation></message>
  <message><source>update_ready_title</source><translation>Atualização do software</translation></message>
  <message><source>update_ready_update_now</source><translation>A atualização do software está pronta para instalação. Deseja atualizar agora?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>Malha 3D</translation></message>
  <message><source>desired_resolution</source><translation>Resolução desejada:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Nota: sua placa de vídeo NVIDIA está desativada nas configurações do software. Para uma reconstrução bem-sucedida, vá em &lt;b&gt;Opções → Configurações do aplicativo → GPU&lt;/b&gt; e ative sua placa de vídeo NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Nota: seu computador não tem placa de vídeo NVIDIA. Para uma reconstrução bem-sucedida, use um computador equipado com uma placa de vídeo NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Nuvem de pontos</translation></message>
  <message><source>title</source><translation>Reconstrução</translation></message>
  <message><source>true_orthophoto</source><translation>Ortofoto verdadeiro</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>select_language</source><translation>Selecione o seu idioma: </translation></message>
  <message><source>title</source><translation>Informações iniciais</translation></message>
  <message><source>usage_reporting</source><translation>Permitir relatórios de uso: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Escolhido:</translation></message>
  <message><source>no_crs_chosen</source><translation>Nenhum sistema de coordenadas escolhido</translation></message>
  <message><source>same_as_project</source><translation>Igual ao projeto</translation></message>
  <message><source>search_crs</source><translation>Pesquise por código, nome ou área; Enter aceita qualquer texto de CRS</translation></message>
  <message><source>vertical_crs</source><translation>CRS vertical:</translation></message>
  <message><source>vertical_none</source><translation>Nenhum</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>precisão desconhecida</translation></message>
  <message><source>coordinate_system</source><translation>Sistema de coordenadas</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Coordenadas georreferenciadas</translation></message>
  <message><source>grid_files</source><translation>Arquivos de grade…</translation></message>
  <message><source>local_cs</source><translation>Coordenadas locais</translation></message>
  <message><source>local_cs_note</source><translation>As coordenadas são usadas como estão, em %1, sem sistema de coordenadas.</translation></message>
  <message><source>operation</source><translation>Transformação:</translation></message>
  <message><source>operation_automatic</source><translation>Automática: a melhor para a área dos dados</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — arquivo de grade ausente</translation></message>
  <message><source>project_crs</source><translation>%1 (a do projeto)</translation></message>
  <message><source>source_crs</source><translation>CRS de entrada:</translation></message>
  <message><source>target_crs</source><translation>CRS do projeto:</translation></message>
  <message><source>target_same_as_source</source><translation>Igual à entrada</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>convention</source><translation>Convenção:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>O sistema de coordenadas não pode ser escrito nesta convenção.</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_error</source><translation>Erro ao exportar o objeto para WKT</translation></message>
  <message><source>file_cannot_write</source><translation>O arquivo não pode ser escrito.</translation></message>
  <message><source>file_open_fail</source><translation>O arquivo não pode ser aberto para escrita.</translation></message>
  <message><source>save_title</source><translation>Salvar WKT</translation></message>
  <message><source>title</source><translation>Exportar o sistema de coordenadas como WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), simplificado</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), simplificado</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>download</source><translation>Baixar</translation></message>
  <message><source>grid_bad_name</source><translation>O nome da grade não é um nome de arquivo simples.</translation></message>
  <message><source>grid_download_failed</source><translation>Não foi possível baixar %1: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 foi baixado.</translation></message>
  <message><source>grid_downloading</source><translation>Baixando %1…</translation></message>
  <message><source>grid_folder</source><translation>Os arquivos de grade ficam em %1</translation></message>
  <message><source>grid_manual_install</source><translation>Nenhum serviço de download configurado. Baixe os arquivos ausentes você mesmo, coloque-os na pasta acima e importe novamente.</translation></message>
  <message><source>grid_missing</source><translation>ausente</translation></message>
  <message><source>grid_name</source><translation>Arquivo</translation></message>
  <message><source>grid_no_https</source><translation>O endereço do serviço deve começar com https.</translation></message>
  <message><source>grid_package</source><translation>Pacote</translation></message>
  <message><source>grid_present</source><translation>presente</translation></message>
  <message><source>grid_state</source><translation>Estado</translation></message>
  <message><source>grid_write_failed</source><translation>Não foi possível escrever %1.</translation></message>
  <message><source>grids_needed</source><translation>A transformação de coordenadas precisa destes arquivos de grade:</translation></message>
  <message><source>open_folder</source><translation>Abrir pasta</translation></message>
  <message><source>title</source><translation>Arquivos de grade</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Circunflexos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vírgula [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>Space</source><translation>Espaço</translation></message>
  <message><source>Tab</source><translation>Tabulação</translation></message>
  <message><source>Tilde [~]</source><translation>Til [~]</translation></message>
  <message><source>Whitespace</source><translation>Espaço em branco</translation></message>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>column_altitude</source><translation>Altitude</translation></message>
  <message><source>column_blue</source><translation>Azul</translation></message>
  <message><source>column_easting</source><translation>Leste</translation></message>
  <message><source>column_elevation</source><translation>Elevação</translation></message>
  <message><source>column_green</source><translation>Verde</translation></message>
  <message><source>column_latitude</source><translation>Latitude</translation></message>
  <message><source>column_longitude</source><translation>Longitude</translation></message>
  <message><source>column_none</source><translation>NENHUM</translation></message>
  <message><source>column_northing</source><translation>Norte</translation></message>
  <message><source>column_red</source><translation>Vermelho</translation></message>
  <message><source>column_southing</source><translation>Sul</translation></message>
  <message><source>column_westing</source><translation>Oeste</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Delimitador:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Tratar delimitadores consecutivos como um só</translation></message>
  <message><source>file_open_title</source><translation>Selecionar arquivo de entrada</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>import_status_empty</source><translation>Não havia dados para importar</translation></message>
  <message><source>import_status_error</source><translation>Ocorreu um erro ao importar a telemetria</translation></message>
  <message><source>import_status_success</source><translation>Os dados foram importados com sucesso</translation></message>
  <message><source>import_status_success_partial</source><translation>Os dados foram importados parcialmente</translation></message>
  <message><source>input_file</source><translation>Arquivo de entrada:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Estas linhas não puderam ser lidas:</translation></message>
  <message><source>line_missing_field</source><translation>linha %1: não há coluna %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>linha %1: «%2» na coluna %3 (%4) não é um número</translation></message>
  <message><source>line_empty_field</source><translation>linha %1: a coluna %2 (%3) está vazia</translation></message>
  <message><source>line_invalid_value</source><translation>linha %1: «%2» na coluna %3 (%4) não pode ser usado</translation></message>
  <message><source>line_out_of_range</source><translation>linha %1: as coordenadas estão fora de qualquer sistema de coordenadas</translation></message>
  <message><source>line_unusable</source><translation>linha %1: não foi possível usar o ponto</translation></message>
  <message><source>rejected_lines_and_more</source><translation>e mais %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Linhas que não são texto UTF-8: %1. Foram lidas na página de código %2, a do idioma da interface.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Ocorreu um erro ao importar a nuvem de pontos</translation></message>
  <message><source>import_error_cad_data</source><translation>Ocorreu um erro ao importar os dados CAD</translation></message>
  <message><source>import_error_gcps</source><translation>Ocorreu um erro ao importar os pontos de controle</translation></message>
  <message><source>import_error_external_images</source><translation>Ocorreu um erro ao importar as imagens externas</translation></message>
  <message><source>import_blocked_no_records</source><translation>O arquivo não contém nenhuma linha legível.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Atribua a uma coluna o tipo Nome.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Atribua às coordenadas suas colunas: %1, %2 e %3; %4, %5 e %6; ou %7, %8 e %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>As colunas misturam tipos de coordenadas: use apenas um de %1, %2 e %3; %4, %5 e %6; ou %7, %8 e %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 e %2, ou %3 e %4, não podem ser usados juntos.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Latitude e longitude só podem ser importadas para um sistema de coordenadas: escolha um para o resultado.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 e %3 precisam de um sistema de coordenadas geográfico para o arquivo.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>O sistema de coordenadas do arquivo é geográfico: atribua às colunas os tipos %1, %2 e %3, ou escolha um sistema projetado.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Não se conhece nenhuma conversão do sistema de coordenadas do arquivo para o do projeto.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Escolha o sistema de coordenadas do arquivo em “%1” ou escolha “%2”.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Circunflexos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vírgula [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>Space</source><translation>Espaço</translation></message>
  <message><source>Tab</source><translation>Tabulação</translation></message>
  <message><source>Tilde [~]</source><translation>Til [~]</translation></message>
  <message><source>camera_direction</source><translation>Direção da câmera:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Eixo X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Eixo Y</translation></message>
  <message><source>column_image_name</source><translation>Nome da imagem</translation></message>
  <message><source>column_orientation_w</source><translation>Orientação (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientação (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientação (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientação (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Estado da importação de imagens externas</translation></message>
  <message><source>external_images_loading</source><translation>Carregando imagens externas</translation></message>
  <message><source>title</source><translation>Importador de imagens externas</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Circunflexos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vírgula [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>Space</source><translation>Espaço</translation></message>
  <message><source>Tab</source><translation>Tabulação</translation></message>
  <message><source>Tilde [~]</source><translation>Til [~]</translation></message>
  <message><source>Whitespace</source><translation>Espaço em branco</translation></message>
  <message><source>column_diameter</source><translation>Diâmetro</translation></message>
  <message><source>column_name</source><translation>Nome</translation></message>
  <message><source>column_validation</source><translation>Verificação</translation></message>
  <message><source>gcp_import_status</source><translation>Estado da importação dos pontos de controle</translation></message>
  <message><source>subtitle</source><translation>Deseja importar pontos de controle para o seu conjunto de dados?</translation></message>
  <message><source>title</source><translation>Importador de pontos de controle</translation></message>
  <message><source>repeated_gcp_names</source><translation>Estes nomes são dados a mais de um ponto: %1.</translation></message>
  <message><source>import_points_read</source><translation>Importar os pontos que puderam ser lidos (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Voltar ao importador</translation></message>
  <message><source>column_accuracy</source><translation>Precisão</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Circunflexos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vírgula [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>Space</source><translation>Espaço</translation></message>
  <message><source>Tab</source><translation>Tabulação</translation></message>
  <message><source>Tilde [~]</source><translation>Til [~]</translation></message>
  <message><source>Whitespace</source><translation>Espaço em branco</translation></message>
  <message><source>column_point_code</source><translation>Código do ponto</translation></message>
  <message><source>column_point_name</source><translation>Nome do ponto</translation></message>
  <message><source>geometry_data_title</source><translation>Importador de pontos de geometria</translation></message>
  <message><source>loading_geometry_data</source><translation>Carregando pontos de geometria</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Circunflexos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vírgula [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>Space</source><translation>Espaço</translation></message>
  <message><source>Tab</source><translation>Tabulação</translation></message>
  <message><source>Tilde [~]</source><translation>Til [~]</translation></message>
  <message><source>Whitespace</source><translation>Espaço em branco</translation></message>
  <message><source>column_intensity</source><translation>Intensidade</translation></message>
  <message><source>column_normal_x</source><translation>Normal X</translation></message>
  <message><source>column_normal_y</source><translation>Normal Y</translation></message>
  <message><source>column_normal_z</source><translation>Normal Z</translation></message>
  <message><source>column_return_count</source><translation>Número de retornos</translation></message>
  <message><source>column_return_index</source><translation>Índice do retorno</translation></message>
  <message><source>column_scale</source><translation>Escala</translation></message>
  <message><source>loading_point_cloud</source><translation>Carregando a nuvem de pontos</translation></message>
  <message><source>point_cloud_title</source><translation>Importador de nuvem de pontos</translation></message>
  <message><source>intensities_shifted</source><translation>As intensidades do arquivo têm sinal, de %1 a %2, como os scanners as escrevem. Foi somado %3 a cada uma, de modo que na nuvem vão de 0 a %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Circunflexos [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vírgula [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Barra vertical [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ponto e vírgula [;]</translation></message>
  <message><source>Space</source><translation>Espaço</translation></message>
  <message><source>Tab</source><translation>Tabulação</translation></message>
  <message><source>Tilde [~]</source><translation>Til [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Precisão horizontal</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID da imagem (a partir de 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID da imagem (a partir de 1)</translation></message>
  <message><source>column_image_name</source><translation>Nome da imagem</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Arfagem</translation></message>
  <message><source>column_pitch_offset</source><translation>Arfagem (deslocamento)</translation></message>
  <message><source>column_relative_height</source><translation>Altura relativa</translation></message>
  <message><source>column_roll</source><translation>Rolagem</translation></message>
  <message><source>column_roll_offset</source><translation>Rolagem (deslocamento)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Tempo de leitura do sensor</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Precisão vertical</translation></message>
  <message><source>column_x_accuracy</source><translation>Precisão X</translation></message>
  <message><source>column_x_speed</source><translation>Velocidade X</translation></message>
  <message><source>column_y_accuracy</source><translation>Precisão Y</translation></message>
  <message><source>column_y_speed</source><translation>Velocidade Y</translation></message>
  <message><source>column_yaw</source><translation>Guinada</translation></message>
  <message><source>column_yaw_offset</source><translation>Guinada (deslocamento)</translation></message>
  <message><source>column_z_accuracy</source><translation>Precisão Z</translation></message>
  <message><source>file_open_title</source><translation>Selecionar arquivo de telemetria</translation></message>
  <message><source>metadata_from_file</source><translation>Metadados de arquivo externo</translation></message>
  <message><source>metadata_from_images</source><translation>Metadados das imagens</translation></message>
  <message><source>no_image_has_position</source><translation>Nenhuma das %1 fotografias tem uma posição GPS nas etiquetas EXIF ou XMP, por isso não há nada a importar delas: o projeto fica em coordenadas locais. Para importar posições de um arquivo, escolha-o com o botão ao lado da origem.</translation></message>
  <message><source>reimport</source><translation>Reimportar</translation></message>
  <message><source>skip</source><translation>Pular</translation></message>
  <message><source>telemetery_import_status</source><translation>Estado da importação da telemetria</translation></message>
  <message><source>telemetry_loading</source><translation>Carregando a telemetria</translation></message>
  <message><source>title</source><translation>Importador de telemetria</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>current_crs</source><translation>Atual: %1</translation></message>
  <message><source>local_cs</source><translation>Sistema de coordenadas local (nenhum)</translation></message>
  <message><source>no_reprojection_note</source><translation>Apenas o sistema de coordenadas do projeto muda: nenhum dado é movido.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Sistema de coordenadas do projeto</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Raio X</translation></message>
  <message><source>object_name</source><translation>Nome do objeto:</translation></message>
  <message><source>point_cloud</source><translation>Nuvem de pontos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de pontos:</translation></message>
  <message><source>target_resolution</source><translation>Resolução de destino:</translation></message>
  <message><source>color_transparency</source><translation>Transparência da cor:</translation></message>
  <message><source>transparent_background</source><translation>Fundo transparente:</translation></message>
  <message><source>generate</source><translation>Gerar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Alinhar modelo</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>help_text</source><translation>Comece a alinhar o modelo clicando na vista superior, frontal ou direita.</translation></message>
  <message><source>view</source><translation>Vista:</translation></message>
  <message><source>angle</source><translation>Ângulo:</translation></message>
  <message><source>view_top</source><translation>Superior</translation></message>
  <message><source>view_front</source><translation>Frontal</translation></message>
  <message><source>view_right</source><translation>Direita</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Calcular planta/seção</translation></message>
  <message><source>title_layout</source><translation>Calcular planta</translation></message>
  <message><source>title_section</source><translation>Calcular seção</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>help_text</source><translation>Para calcular uma nova planta, comece clicando em uma vista frontal ou direita.&lt;br&gt;Para calcular uma nova seção, comece clicando em uma vista superior.</translation></message>
  <message><source>object_name</source><translation>Nome do objeto:</translation></message>
  <message><source>x_min</source><translation>X mín.:</translation></message>
  <message><source>x_max</source><translation>X máx.:</translation></message>
  <message><source>y_min</source><translation>Y mín.:</translation></message>
  <message><source>y_max</source><translation>Y máx.:</translation></message>
  <message><source>z_min</source><translation>Z mín.:</translation></message>
  <message><source>z_max</source><translation>Z máx.:</translation></message>
  <message><source>snapping_plane_height</source><translation>Altura do plano de captura:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Deslocamento à esquerda:</translation></message>
  <message><source>right_offset</source><translation>Deslocamento à direita:</translation></message>
  <message><source>create_as_new</source><translation>Criar novo:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Propriedades</translation></message>
  <message><source>object_name</source><translation>Nome do objeto</translation></message>
  <message><source>calculation_parameters</source><translation>Parâmetros de cálculo</translation></message>
  <message><source>view_parameters</source><translation>Parâmetros de visualização</translation></message>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>transparent_background_yes</source><translation>Sim</translation></message>
  <message><source>transparent_background_no</source><translation>Não</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Cálculo das normais da nuvem</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>title</source><translation>Mover</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Cor:</translation></message>
  <message><source>live_preview</source><translation>Pré-visualização ao vivo</translation></message>
  <message><source>title</source><translation>Selecionar por cor</translation></message>
  <message><source>tolerance</source><translation>Tolerância:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Camada CAD</translation></message>
  <message><source>cad_lines</source><translation>Geração de pontos em área de linhas CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nenhuma linha fechada foi encontrada nas camadas CAD selecionadas</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>from_cad</source><translation>A partir do CAD</translation></message>
  <message><source>from_selection</source><translation>A partir da seleção atual</translation></message>
  <message><source>grid_cell_size</source><translation>Espaçamento da grade de pontos:</translation></message>
  <message><source>interpolate_radius</source><translation>Raio de interpolação:</translation></message>
  <message><source>layer_selection_notice</source><translation>As linhas fechadas das camadas selecionadas serão usadas como área de geração de pontos.</translation></message>
  <message><source>point_cloud</source><translation>Nuvem de pontos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de pontos:</translation></message>
  <message><source>select</source><translation>Selecionar</translation></message>
  <message><source>select_lowest</source><translation>Capturar no mais baixo:</translation></message>
  <message><source>select_option</source><translation>Selecione uma opção:</translation></message>
  <message><source>title</source><translation>Gerador de grade de pontos CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>code</source><translation>Código:</translation></message>
  <message><source>name</source><translation>Nome:</translation></message>
  <message><source>new_point_class</source><translation>Criar nova classe</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Classe de ponto</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>new_number_points</source><translation>Novo número de pontos:</translation></message>
  <message><source>point_cloud</source><translation>Nuvem de pontos:</translation></message>
  <message><source>point_cloud_classes</source><translation>Classes de pontos:</translation></message>
  <message><source>reduce</source><translation>Reduzir</translation></message>
  <message><source>title</source><translation>Reduzir os pontos da nuvem</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Círculo</translation></message>
  <message><source>circle_parameter</source><translation>Diâmetro:</translation></message>
  <message><source>control</source><translation>Verificação</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Parâmetro geral:</translation></message>
  <message><source>general_type</source><translation>Tipo geral de alvo:</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>import_gcp_data</source><translation>Importar dados de GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importando as posições dos GCP nas imagens</translation></message>
  <message><source>import_label</source><translation>Importe as posições dos GCP nas imagens e dispense a localização manual dos GCP nas imagens. Esta etapa é opcional.</translation></message>
  <message><source>no_value</source><translation>sem valor</translation></message>
  <message><source>other</source><translation>Manual</translation></message>
  <message><source>parameter</source><translation>Parâmetro</translation></message>
  <message><source>square</source><translation>Tabuleiro de xadrez</translation></message>
  <message><source>square_parameter</source><translation>Tamanho:</translation></message>
  <message><source>type</source><translation>Tipo de alvo</translation></message>
  <message><source>replace_gcps_title</source><translation>Substituir os pontos de controle</translation></message>
  <message><source>replace_gcps_text</source><translation>Estes pontos não estão no arquivo e seriam removidos com suas marcações (marcações: %2): %1. Pontos de mesmo nome mantêm marcações, funções e alvos.</translation></message>
  <message><source>replace_gcps</source><translation>Substituir</translation></message>
  <message><source>keep_gcps</source><translation>Manter os pontos como estão</translation></message>
  <message><source>accuracy</source><translation>Precisão</translation></message>
  <message><source>accuracy_from_fit</source><translation>Do ajuste</translation></message>
  <message><source>accuracy_tip</source><translation>Quanto a posição levantada pode estar desviada, como média quadrática. “Do ajuste” a obtém de quão bem todos os pontos concordam entre si.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Nenhuma posição de GCP na imagem pôde ser lida de %1. As marcações permanecem como estavam.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Importando as posições dos GCP nas imagens</translation></message>
  <message><source>select_gcp_file</source><translation>Selecionar arquivo de GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>finalizing</source><translation>Finalizando a orientação ...</translation></message>
  <message><source>finish</source><translation>Concluir</translation></message>
  <message><source>next</source><translation>Avançar</translation></message>
  <message><source>orientation</source><translation>Orientação</translation></message>
  <message><source>unsaved_marks_title</source><translation>Sair do georreferenciamento</translation></message>
  <message><source>unsaved_marks_text</source><translation>Os pontos de controle ou suas marcações mudaram. Mantê-los no projeto sem georreferenciá-lo, ou descartá-los?</translation></message>
  <message><source>keep_marks</source><translation>Manter</translation></message>
  <message><source>discard_marks</source><translation>Descartar</translation></message>
  <message><source>go_on</source><translation>Continuar o georreferenciamento</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Limpar todas as marcações</translation></message>
  <message><source>clear_mark</source><translation>Limpar marcação</translation></message>
  <message><source>clear_unknown_marks</source><translation>Limpar marcações desconhecidas</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Confirmar marcações desconhecidas</translation></message>
  <message><source>detect_targets</source><translation>Detectar alvos de GCP</translation></message>
  <message><source>detecting_targets</source><translation>Detectando alvos</translation></message>
  <message><source>estimated_errors</source><translation>Erros estimados dos GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Identificando o alvo</translation></message>
  <message><source>locate_gcps</source><translation>Localizar GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>GCP selecionado:</translation></message>
  <message><source>next_image</source><translation>Próxima imagem</translation></message>
  <message><source>previous_image</source><translation>Imagem anterior</translation></message>
  <message><source>mark_place_taken</source><translation>%1 já está marcado ali nesta fotografia, então %2 não é marcado ali.</translation></message>
  <message><source>mark_photograph_off</source><translation>Esta fotografia está desativada, então %1 não é marcado nela: as suas marcas não contam em lugar nenhum.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Esta fotografia não está orientada, então %1 não é marcado nela: as suas marcas não contam em lugar nenhum.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Para continuar, marque pelo menos três pontos de controle que não estejam em uma linha, cada um em duas fotografias.</translation></message>
  <message><source>needs_second_photograph</source><translation>Precisa de uma segunda foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marcado só em %1: um ponto precisa de marcas em duas fotos para ser usado</translation></message>
  <message><source>marks_disagree</source><translation>As marcas não coincidem</translation></message>
  <message><source>marks_disagree_tip</source><translation>As marcas não se encontram em um ponto: verifique se cada uma está no alvo deste ponto</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>O ajustamento não terminou. O projeto permanece como estava.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>O ajustamento alterou muito os modelos de câmera. Verifique os pontos de controle e suas marcações.</translation></message>
  <message><source>estimated_error</source><translation>Erro estimado:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation_summary</source><translation>Resumo da orientação</translation></message>
  <message><source>progress_title</source><translation>Orientação</translation></message>
  <message><source>total</source><translation>Total</translation></message>
  <message><source>residual_sign</source><translation>Cada erro é a posição levantada do ponto menos a posição que as fotografias medem.</translation></message>
  <message><source>rms_gcps</source><translation>RMS dos pontos de controle (%1): %2 em planta, %3 em altura, %4 no total</translation></message>
  <message><source>rms_validation</source><translation>RMS dos pontos de verificação (%1): %2 em planta, %3 em altura, %4 no total</translation></message>
  <message><source>accuracy</source><translation>Precisão</translation></message>
  <message><source>mark_point</source><translation>Marca de</translation></message>
  <message><source>mark_photograph</source><translation>Foto</translation></message>
  <message><source>mark_residual</source><translation>Até o ponto ajustado</translation></message>
  <message><source>mark_residual_tip</source><translation>A distância de cada marca até onde a sua foto mostra o ponto tal como o ajuste o coloca, em pixels. A aba de imagens mede uma marca até o ponto levantado.</translation></message>
  <message><source>marked_once</source><translation>Marcado só em %1: um ponto precisa de marcas em duas fotos para ser usado</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detectando alvos</translation></message>
  <message><source>detection_overview</source><translation>Visão geral da detecção</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_failed</source><translation>Não foi possível gravar as posições dos GCP nas imagens em %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Exportando as posições dos GCP nas imagens</translation></message>
  <message><source>export_label</source><translation>Exporte as posições dos GCP nas imagens. Isso permite dispensar a localização dos GCP nas imagens se precisar executar a orientação novamente. Esta etapa é opcional.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Ativar</translation></message>
  <message><source>set_unactive_button</source><translation>Desativar</translation></message>
  <message><source>zoom</source><translation>Zoom</translation></message>
  <message><source>detection_not_done</source><translation>A procura de alvos não chegou ao fim: volte atrás e venha de novo a esta página.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Para continuar, pelo menos três pontos de controle que não estejam em uma linha precisam de marcas ativas em duas fotografias cada.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Nenhuma posição de GCP na imagem pôde ser lida de %1. As marcações permanecem como estavam.</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>reimport</source><translation>Reimportar</translation></message>
  <message><source>title</source><translation>Selecionar tipo de alvo</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientação</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>A orientação alterou muito os modelos de câmera. Verifique a telemetria.</translation></message>
  <message><source>estimated_error</source><translation>Erro estimado:</translation></message>
  <message><source>label</source><translation>A tabela contém os erros das posições estimadas das câmeras com base nos dados GPS.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation</source><translation>Orientação</translation></message>
  <message><source>performing_orientation</source><translation>Executando a orientação</translation></message>
  <message><source>title</source><translation>Resumo da orientação</translation></message>
  <message><source>total</source><translation>Total</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>contour_lines</source><translation>Curvas de nível</translation></message>
  <message><source>empty_region</source><translation>A região está vazia ou é grande demais para o tamanho do pixel.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixels (%3 megapixels)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>A imagem teria %1, mas um arquivo JPEG contém no máximo %2 pixels por lado. Escolha um tamanho de pixel maior, uma região menor ou TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>A imagem teria %1 e precisaria de %2 de memória, mas há %3 disponíveis. Escolha um tamanho de pixel maior ou uma região menor.</translation></message>
  <message><source>image_large</source><translation>A imagem terá %1: precisa de %2 de memória, de %3 disponíveis, e até %4 no disco, onde há %5 livres. Exportá-la?</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_image_title</source><translation>Exportar ortofoto como imagem</translation></message>
  <message><source>export_pdf_title</source><translation>Exportar ortofoto como PDF</translation></message>
  <message><source>exporting</source><translation>Exportando o ortofoto</translation></message>
  <message><source>file</source><translation>Arquivo:</translation></message>
  <message><source>landscape</source><translation>Paisagem</translation></message>
  <message><source>nothing_to_export</source><translation>Escolha primeiro um arquivo e uma região.</translation></message>
  <message><source>orientation</source><translation>Orientação:</translation></message>
  <message><source>overlays</source><translation>Desenhar sobre o ortofoto</translation></message>
  <message><source>paper_size</source><translation>Tamanho do papel:</translation></message>
  <message><source>pdf_filter</source><translation>Formato PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Tamanho do pixel:</translation></message>
  <message><source>portrait</source><translation>Retrato</translation></message>
  <message><source>profiles</source><translation>Perfis</translation></message>
  <message><source>scale</source><translation>Escala:</translation></message>
  <message><source>unsupported_format</source><translation>Exportar para JPEG, TIFF ou PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Exportação do ortofoto - formato não suportado</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Diferença: </translation></message>
  <message><source>dof_cut</source><translation>Recortar ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Coordenada máx.: </translation></message>
  <message><source>min_coordinate</source><translation>Coordenada mín.: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>dof_cut</source><translation>Recortar ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>finish</source><translation>Concluir</translation></message>
  <message><source>next</source><translation>Avançar</translation></message>
  <message><source>region_of_interest</source><translation>Definir região de interesse</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Tamanho da mesclagem:</translation></message>
  <message><source>failure_message</source><translation>Um ou mais ortofotos não podem ser recortados na resolução desejada. Selecione uma área menor ou uma resolução mais baixa e tente novamente.</translation></message>
  <message><source>failure_title</source><translation>Erro ao preparar o(s) ortofoto(s)</translation></message>
  <message><source>merge_selection</source><translation>Mesclar seleção</translation></message>
  <message><source>merging</source><translation>Mesclando ortofotos</translation></message>
  <message><source>orthophoto_merge</source><translation>Mesclar ortofoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Colar o ortofoto selecionado</translation></message>
  <message><source>preparing</source><translation>Preparando...</translation></message>
  <message><source>select_merge_area</source><translation>Selecionar área de mesclagem</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>finish</source><translation>Concluir</translation></message>
  <message><source>merge_wizard</source><translation>Assistente de mesclagem</translation></message>
  <message><source>next</source><translation>Avançar</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>definition_line</source><translation>Linha de definição</translation></message>
  <message><source>depth_size</source><translation>Profundidade:</translation></message>
  <message><source>desired_resolution</source><translation>Resolução desejada:</translation></message>
  <message><source>dof_size</source><translation>Tamanho do ortofoto:</translation></message>
  <message><source>error_no_box</source><translation>Erro: não é possível calcular o ortofoto. Há um plano de ortofoto não definido.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Erro: não é possível calcular o ortofoto. Calcule a malha ou a nuvem de pontos e tente novamente.</translation></message>
  <message><source>error_no_texture</source><translation>Erro: não é possível calcular o ortofoto. A malha não tem textura.</translation></message>
  <message><source>flip_box</source><translation>Inverter caixa</translation></message>
  <message><source>height_size</source><translation>Altura:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orthoplane_calculation</source><translation>Cálculo do ortofoto digital (plano personalizado)</translation></message>
  <message><source>pitch_rotation</source><translation>Arfagem:</translation></message>
  <message><source>position</source><translation>Posição</translation></message>
  <message><source>roll_rotation</source><translation>Rolagem:</translation></message>
  <message><source>rotation</source><translation>Rotação</translation></message>
  <message><source>size</source><translation>Tamanho</translation></message>
  <message><source>source</source><translation>Origem:</translation></message>
  <message><source>width_size</source><translation>Largura:</translation></message>
  <message><source>yaw_rotation</source><translation>Guinada:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Comprimento aproximado do segmento:</translation></message>
  <message><source>cad_lines</source><translation>Cálculo de perfil ao longo de linhas CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nenhuma linha foi encontrada nas camadas CAD selecionadas</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Calcular perfis transversais:</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>consider_points_within</source><translation>Considerar pontos dentro da distância:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Distância entre perfis transversais:</translation></message>
  <message><source>from_cad</source><translation>A partir do CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>As linhas das camadas selecionadas serão usadas no cálculo dos perfis.</translation></message>
  <message><source>length_transverse_profile</source><translation>Comprimento do perfil transversal de cada lado:</translation></message>
  <message><source>profile_calculation</source><translation>Cálculo de perfil</translation></message>
  <message><source>profile_definition_line</source><translation>Selecionar linha de definição do perfil</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Cálculo de volume por linhas CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nenhuma linha fechada foi encontrada nas camadas CAD selecionadas</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>first_surface</source><translation>Superfície inicial:</translation></message>
  <message><source>from_cad</source><translation>A partir do CAD</translation></message>
  <message><source>from_selection</source><translation>A partir da seleção atual</translation></message>
  <message><source>interpolate_surface</source><translation>Interpolar superfície</translation></message>
  <message><source>layer_selection_notice</source><translation>As linhas fechadas das camadas selecionadas serão usadas como seleção da malha no cálculo de volume.</translation></message>
  <message><source>no_interpolation</source><translation>A interpolação não está disponível para malha 3D completa. Selecione as duas superfícies.</translation></message>
  <message><source>nothing_selected</source><translation>Nada está selecionado em %1 na vista 3D: selecione lá a região do volume, ou obtenha-a de linhas CAD fechadas com A partir do CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nada selecionado</translation></message>
  <message><source>second_surface</source><translation>Superfície final:</translation></message>
  <message><source>select_option</source><translation>Selecione uma opção:</translation></message>
  <message><source>surfaces_same</source><translation>As superfícies selecionadas são iguais; selecione superfícies diferentes</translation></message>
  <message><source>title</source><translation>Cálculo de volume</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Todos os volumes</translation></message>
  <message><source>area2d</source><translation>Área 2D:</translation></message>
  <message><source>area3d</source><translation>Área 3D:</translation></message>
  <message><source>cut</source><translation>Corte:</translation></message>
  <message><source>fill</source><translation>Aterro:</translation></message>
  <message><source>name</source><translation>Nome:</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>selected</source><translation>Volume selecionado</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>volume_results</source><translation>Resultados de volume</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Camada CAD</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>detect</source><translation>Detectar</translation></message>
  <message><source>threshold</source><translation>Limiar</translation></message>
  <message><source>title</source><translation>Detecção automática de linhas</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>classification</source><translation>Classificação</translation></message>
  <message><source>default</source><translation>Padrão</translation></message>
  <message><source>finish</source><translation>Concluir</translation></message>
  <message><source>next</source><translation>Avançar</translation></message>
  <message><source>recalculate</source><translation>Recalcular</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Tamanho da célula da malha em grade regular:</translation></message>
  <message><source>normal_angle</source><translation>Declividade do terreno:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Nuvem de pontos de varredura a laser (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Elevação do terreno:</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificação da nuvem de pontos</translation></message>
  <message><source>select_cloud</source><translation>Selecionar nuvem de pontos:</translation></message>
  <message><source>smoothing_factor</source><translation>Fator de suavização:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Distância máxima de suavização:</translation></message>
  <message><source>terrain_distance</source><translation>Altura mínima:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Preparando os dados para a primeira etapa da classificação</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificação, etapa 1</translation></message>
  <message><source>step1_subtitle</source><translation>Selecione algumas das maiores regiões de terreno em todas as partes da nuvem de pontos. Você pode concluir se estiver satisfeito com o resultado.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Preparando os dados para a segunda etapa da classificação</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificação, etapa 2</translation></message>
  <message><source>step2_subtitle</source><translation>Você pode selecionar partes do terreno que faltam ou desmarcar classificações erradas e recalcular. Você pode concluir se estiver satisfeito com o resultado.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>project</source><translation>Projetar</translation></message>
  <message><source>project_to</source><translation>Projetar em:</translation></message>
  <message><source>project_to_highest</source><translation>Ponto mais alto</translation></message>
  <message><source>project_to_lowest</source><translation>Ponto mais baixo</translation></message>
  <message><source>title</source><translation>Projetar elementos CAD na malha</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Entre no serviço em nuvem em %1.</translation></message>
  <message><source>login_title</source><translation>Entrar</translation></message>
  <message><source>password</source><translation>Senha:</translation></message>
  <message><source>project_id</source><translation>Projeto na nuvem:</translation></message>
  <message><source>target_text</source><translation>O arquivo de projeto %1 é enviado para este projeto do serviço em nuvem.</translation></message>
  <message><source>target_title</source><translation>Destino</translation></message>
  <message><source>title</source><translation>Enviar para a nuvem</translation></message>
  <message><source>upload</source><translation>Enviar</translation></message>
  <message><source>upload_name</source><translation>Nome do envio:</translation></message>
  <message><source>user</source><translation>Usuário:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Procurar:</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>create</source><translation>Criar</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Dados de entrada</translation></message>
  <message><source>none</source><translation>nenhum</translation></message>
  <message><source>note</source><translation>NOTA: o nome do projeto, a pasta de saída e pelo menos um volume ou perfil são necessários para gerar o relatório de medições.</translation></message>
  <message><source>output_dir</source><translation>Pasta de saída:</translation></message>
  <message><source>output_params</source><translation>Parâmetros de saída</translation></message>
  <message><source>profiles</source><translation>Perfis:</translation></message>
  <message><source>project_name</source><translation>Nome do projeto:</translation></message>
  <message><source>select_dir</source><translation>Selecionar pasta de saída</translation></message>
  <message><source>title</source><translation>Opções do relatório de medições</translation></message>
  <message><source>volumes</source><translation>Volumes:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>create</source><translation>Criar</translation></message>
  <message><source>input_data</source><translation>Dados de entrada</translation></message>
  <message><source>input_data_dsm</source><translation>Malha em grade regular:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Nuvem de pontos:</translation></message>
  <message><source>note</source><translation>NOTA: o nome do projeto, a pasta de saída, um conjunto de imagens orientado e pelo menos uma nuvem de pontos, uma malha em grade regular e um ortofoto são necessários para gerar o relatório geral.</translation></message>
  <message><source>output_dir</source><translation>Pasta de saída:</translation></message>
  <message><source>output_params</source><translation>Parâmetros de saída</translation></message>
  <message><source>project_name</source><translation>Nome do projeto:</translation></message>
  <message><source>select_dir</source><translation>Selecionar pasta de saída</translation></message>
  <message><source>title</source><translation>Opções do relatório</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Câmeras</translation></message>
  <message><source>file_open_fail</source><translation>Falha ao abrir o arquivo</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Erro: resolução de quadro incompatível</translation></message>
  <message><source>initialization_fail</source><translation>Falha na inicialização</translation></message>
  <message><source>path_list_name</source><translation>Trajetórias</translation></message>
  <message><source>video_duration</source><translation>Duração</translation></message>
  <message><source>video_run</source><translation>Executar</translation></message>
  <message><source>video_run_completed</source><translation>Concluído</translation></message>
  <message><source>video_run_preview</source><translation>Pré-visualizar</translation></message>
  <message><source>video_run_previewing</source><translation>Pré-visualizando</translation></message>
  <message><source>video_run_record</source><translation>Gravar</translation></message>
  <message><source>video_run_recording</source><translation>Gravando</translation></message>
  <message><source>video_run_stop</source><translation>Parar</translation></message>
  <message><source>video_run_stopped</source><translation>Parado</translation></message>
  <message><source>window_title</source><translation>Gravador de vídeo</translation></message>
  <message><source>write_fail</source><translation>Falha ao gravar o vídeo</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Adicionar</translation></message>
  <message><source>camera_list_item</source><translation>Câmera</translation></message>
  <message><source>camera_list_modify</source><translation>Modificar</translation></message>
  <message><source>camera_list_remove</source><translation>Remover</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nova trajetória</translation></message>
  <message><source>path_create</source><translation>Criar</translation></message>
  <message><source>path_create_tooltip</source><translation>Criar nova trajetória</translation></message>
  <message><source>path_delete_msg</source><translation>Deseja excluir a trajetória</translation></message>
  <message><source>path_delete_title</source><translation>Excluir trajetória</translation></message>
  <message><source>path_delete_tooltip</source><translation>Excluir trajetória</translation></message>
  <message><source>path_edit_tooltip</source><translation>Selecionar e editar trajetória</translation></message>
  <message><source>path_export_tooltip</source><translation>Exportar trajetória para arquivo</translation></message>
  <message><source>path_import</source><translation>Importar</translation></message>
  <message><source>path_import_tooltip</source><translation>Importar trajetória de arquivo</translation></message>
  <message><source>path_load</source><translation>Carregar trajetória</translation></message>
  <message><source>path_loading</source><translation>Carregando a trajetória</translation></message>
  <message><source>path_name_tooltip</source><translation>Clique duas vezes para alterar o nome</translation></message>
  <message><source>path_save</source><translation>Salvar trajetória</translation></message>
  <message><source>path_saving</source><translation>Salvando a trajetória</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Taxa de bits</translation></message>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>frame_rate</source><translation>Taxa de quadros</translation></message>
  <message><source>output_file</source><translation>Arquivo de saída</translation></message>
  <message><source>save_to</source><translation>Salvar vídeo em</translation></message>
  <message><source>watermark</source><translation>Marca d'água</translation></message>
  <message><source>window_title</source><translation>Configurações de exportação do vídeo</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Selecione um quadro-chave para levar a vista até ele; Modificar o substitui pela vista atual, Remover o exclui.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>As trajetórias são salvas com o projeto e podem ser exportadas e importadas em arquivos de trajetória de câmera.</translation></message>
  <message><source>advanced_options_title</source><translation>Opções avançadas:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Crie uma trajetória na aba Trajetórias ou simplesmente pressione Adicionar aqui para iniciar uma nova.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Mova a vista 3D para o primeiro ponto de vista do voo e pressione Adicionar.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Vá para cada ponto de vista seguinte e pressione Adicionar novamente; são necessários pelo menos dois quadros-chave.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Defina a duração de todo o voo em segundos.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Pressione Pré-visualizar para assistir ao voo na vista em tempo real.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Pressione Gravar, escolha o arquivo de vídeo, a taxa de quadros e a taxa de bits e confirme.</translation></message>
  <message><source>recording_instructions_title</source><translation>Instruções de gravação:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>flight_height</source><translation>Altura de voo:</translation></message>
  <message><source>mixed</source><translation>misto</translation></message>
  <message><source>title</source><translation>Definir altura de voo</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>mixed</source><translation>Misto</translation></message>
  <message><source>title</source><translation>Atualizar precisão da posição</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Os parâmetros otimizados da câmera diferem significativamente dos valores iniciais. A distância focal mudou mais de %1.</translation></message>
  <message><source>title</source><translation>Parâmetros da câmera superotimizados</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>A telemetria e os dados de controle parecem estar desalinhados. Verifique se todos os dados foram importados corretamente.</translation></message>
  <message><source>title</source><translation>Dados desalinhados</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetria</translation></message>
  <message><source>projection</source><translation>Projeção</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>reimport</source><translation>Reimportar</translation></message>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>manually_set_precision</source><translation>Definir precisão manualmente</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Deslocamento GPS/INS–câmera</translation></message>
  <message><source>flight_height</source><translation>Altura de voo</translation></message>
  <message><source>header_image</source><translation>Imagem</translation></message>
  <message><source>header_lat</source><translation>Latitude</translation></message>
  <message><source>header_lon</source><translation>Longitude</translation></message>
  <message><source>header_degree</source><translation>graus</translation></message>
  <message><source>header_alt</source><translation>Altitude</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Altura acima do nível do solo</translation></message>
  <message><source>header_precision</source><translation>Precisão %1</translation></message>
  <message><source>header_yaw</source><translation>Guinada</translation></message>
  <message><source>header_pitch</source><translation>Arfagem</translation></message>
  <message><source>header_roll</source><translation>Rolagem</translation></message>
  <message><source>header_speed</source><translation>Velocidade %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Tempo de leitura do sensor</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Atualizar deslocamento da câmera</translation></message>
  <message><source>forward</source><translation>Para frente:</translation></message>
  <message><source>rightward</source><translation>Para a direita:</translation></message>
  <message><source>downward</source><translation>Para baixo:</translation></message>
  <message><source>yaw_relative</source><translation>Guinada relativa:</translation></message>
  <message><source>pitch_relative</source><translation>Arfagem relativa:</translation></message>
  <message><source>roll_relative</source><translation>Rolagem relativa:</translation></message>
  <message><source>mixed</source><translation>misto</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Conversor de vídeo em imagens</translation></message>
  <message><source>input_file</source><translation>Arquivo de entrada</translation></message>
  <message><source>output_folder</source><translation>Pasta de saída</translation></message>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>mode_selection</source><translation>Modo</translation></message>
  <message><source>smart</source><translation>Automático</translation></message>
  <message><source>n_frame</source><translation>N-ésimo quadro</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N-ésimo quadro:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Número de quadros esperado:</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>load_video</source><translation>Carregar vídeo</translation></message>
  <message><source>video_invalid</source><translation>Vídeo inválido</translation></message>
  <message><source>video_invalid_meassage</source><translation>Não foi possível carregar o vídeo. O vídeo pode estar corrompido</translation></message>
  <message><source>select_dir</source><translation>Selecionar pasta de saída</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>generate_report</source><translation>Gerar relatório:</translation></message>
  <message><source>match</source><translation>Correspondência</translation></message>
  <message><source>matching_mode</source><translation>Modo:</translation></message>
  <message><source>mode_fast</source><translation>Rápido</translation></message>
  <message><source>mode_normal</source><translation>Normal</translation></message>
  <message><source>mode_precise</source><translation>Preciso</translation></message>
  <message><source>reference_cloud</source><translation>Nuvem de referência:</translation></message>
  <message><source>register_error</source><translation>Algumas nuvens de pontos não puderam ser registradas. Registre-as primeiro manualmente e repita o registro automático.</translation></message>
  <message><source>report_path</source><translation>Caminho do relatório:</translation></message>
  <message><source>select_dir</source><translation>Selecionar pasta</translation></message>
  <message><source>source_clouds</source><translation>Nuvens de origem:</translation></message>
  <message><source>title</source><translation>Registro automático multivista</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>error</source><translation>Erro</translation></message>
  <message><source>export_points</source><translation>Exportar pontos</translation></message>
  <message><source>title</source><translation>Calcular transformação</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Procurar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>error</source><translation>Erro</translation></message>
  <message><source>fixed_scale</source><translation>Fixar escala:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fixar eixo Z:</translation></message>
  <message><source>generate_report</source><translation>Gerar relatório:</translation></message>
  <message><source>meshes</source><translation>Malhas:</translation></message>
  <message><source>none</source><translation>Nenhum</translation></message>
  <message><source>point_clouds</source><translation>Nuvem de pontos:</translation></message>
  <message><source>register</source><translation>Registrar</translation></message>
  <message><source>report_path</source><translation>Caminho do relatório:</translation></message>
  <message><source>select_dir</source><translation>Selecionar pasta</translation></message>
  <message><source>source_data</source><translation>Selecionar objeto:</translation></message>
  <message><source>title</source><translation>Registro manual por pares</translation></message>
  <message><source>too_few_pairs</source><translation>O registro precisa de pelo menos %1 pontos com o mesmo nome nos dois lados; há %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Erro 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Os pontos das camadas selecionadas serão usados no cálculo da transformação.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Seleção de camadas CAD</translation></message>
  <message><source>dummy_text</source><translation>Fictício</translation></message>
  <message><source>export_points</source><translation>Exportar pontos</translation></message>
  <message><source>from_points</source><translation>Pontos de origem</translation></message>
  <message><source>import_points_cad</source><translation>Importar pontos do CAD</translation></message>
  <message><source>import_points_file</source><translation>Importar pontos de arquivo</translation></message>
  <message><source>select</source><translation>Selecionar</translation></message>
  <message><source>to_points</source><translation>Pontos de destino</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Todos os arquivos escolhidos devem ter o mesmo formato. Carregue arquivos de formatos diferentes separadamente.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Vários formatos</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Aplicar transformação ao projeto</translation></message>
  <message><source>apply_to_project_description</source><translation>posições das câmeras, nuvem de pontos esparsa, dados CAD, nuvens de pontos e malhas 3D completas</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>A referência “%1” fica onde está.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modelos de superfície, ortofotos, curvas de nível, volumes, perfis e raios X ficam onde estão.</translation></message>
  <message><source>calculate_parameters</source><translation>Calcular parâmetros</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>center_of_transformation</source><translation>Centro da transformação:</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>factor</source><translation>Fator:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Nome do objeto</translation></message>
  <message><source>offset</source><translation>Deslocamento</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotação</translation></message>
  <message><source>scale</source><translation>Escala</translation></message>
  <message><source>transform_project</source><translation>Projeto</translation></message>
  <message><source>transform_title</source><translation>Transformar objeto</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 nuvens foram registradas:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 correspondências encontradas.</translation></message>
  <message><source>Automatic registration report</source><translation>Relatório do registro automático</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>A nuvem %1 está pré-registrada na nuvem %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Erro médio de registro %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Componentes do erro médio de registro dos alvos %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID do ponto, erro 3D, erro X, erro Y, erro Z</translation></message>
  <message><source>Point list registration report</source><translation>Relatório do registro por lista de pontos</translation></message>
  <message><source>Project: %1</source><translation>Projeto: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Sequência de registro em forma legível:</translation></message>
  <message><source>Transformation matrices:</source><translation>Matrizes de transformação:</translation></message>
  <message><source>report_error</source><translation>Relatório de registro</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Estas linhas do arquivo não foram usadas:</translation></message>
  <message><source>line_field_count</source><translation>linha %1: não são cinco campos separados por ";" (nome; foto; x; y; ativo): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>linha %1: nenhum ponto de controle se chama %2</translation></message>
  <message><source>line_unknown_image</source><translation>linha %1: nenhuma fotografia do projeto se chama %2, com ou sem a extensão (ou várias, exceto maiúsculas e minúsculas)</translation></message>
  <message><source>line_bad_number</source><translation>linha %1: uma coordenada de pixel não é um número</translation></message>
  <message><source>more_lines</source><translation>e mais %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>linha %1: %2 fica a %3 px de %4 (linha %5) em %6; um deles pode estar no alvo do outro</translation></message>
  <message><source>line_repeated</source><translation>linha %1: %2 é marcado de novo em %3, em vez da linha %4</translation></message>
  <message><source>doubtful_lines</source><translation>Estas linhas foram usadas; verifique-as:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Reconstrução de superfície</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>scene_min</source><translation>Mínimo da cena:</translation></message>
  <message><source>scene_max</source><translation>Máximo da cena:</translation></message>
  <message><source>scene_range_note</source><translation>Nota: o alcance da cena pode ser definido com uma caixa delimitadora.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>filtered_spawning</source><translation>Mapas de profundidade filtrados (geração):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Usar mapas de profundidade filtrados em vez dos originais para gerar os voxels.</translation></message>
  <message><source>filtered_voting</source><translation>Mapas de profundidade filtrados (votação):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Usar mapas de profundidade filtrados em vez dos originais para os votos sobre os dados dos voxels.</translation></message>
  <message><source>iterations</source><translation>Iterações:</translation></message>
  <message><source>iterations_tip</source><translation>Número de iterações da otimização. Mais iterações melhoram a precisão, mas aumentam o tempo de cálculo.</translation></message>
  <message><source>regularization</source><translation>Regularização:</translation></message>
  <message><source>regularization_tip</source><translation>Parâmetro de regularização que equilibra a fidelidade aos dados e a suavidade. Valores altos se ajustam mais aos dados de entrada; valores baixos dão superfícies mais suaves.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaxação TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parâmetro de relaxação: grandeza numérica que determina o acoplamento entre as equações; deve ser baixa.</translation></message>
  <message><source>tgv_theta</source><translation>Teta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parâmetro teta da TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parâmetro alfa 1 da TGV (peso da TGV de primeira ordem).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parâmetro alfa 0 da TGV (peso da TGV de segunda ordem).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerância TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerância: a menor variação do funcional de energia com a qual a otimização continua. Valores baixos exigem mais iterações, mas podem convergir para uma solução melhor.</translation></message>
  <message><source>level_offset</source><translation>Deslocamento de nível:</translation></message>
  <message><source>level_offset_tip</source><translation>Deslocamento do nível: positivo para voxels maiores, negativo para menores. 0 é o nível dado pelos mapas de profundidade.</translation></message>
  <message><source>empty_space_weight</source><translation>Peso do espaço vazio:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Fator de ponderação que reduz a influência de profundidades erradas atrás da superfície real.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Máx. de voxels na memória:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Número máximo de voxels (em milhões) que podem ser armazenados na memória. Se for excedido, o algoritmo usa o disco. 0 significa decidir pela memória disponível.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Mín. de amostras por voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Remove os voxels que contêm menos amostras do que este número. Alguns voxels podem surgir de dados com ruído; aumentar este valor reduz esses voxels e acelera o cálculo.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Mín. de votos por voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Remove os votos dos voxels que não têm pelo menos este número de votos. 1 mantém sempre todos os votos.</translation></message>
  <message><source>balancing_mode</source><translation>Modo de balanceamento:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Define como a octree é balanceada. O balanceamento obriga a que os níveis de voxels vizinhos difiram no máximo 1. Este modo define quais voxels são considerados “vizinhos”.</translation></message>
  <message><source>use_gpu</source><translation>Usar GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Calcular na placa de vídeo. Requer uma placa de vídeo compatível com CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Método de extração da malha:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Contorno dual: menos triângulos, bordas das partes limpas, mas interpoladas&#10;Contorno primal: menos triângulos&#10;Tetraedros marchantes: muitíssimos triângulos</translation></message>
  <message><source>coarser_ctf_levels</source><translation>N.º de níveis CTF mais grosseiros:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Quantos níveis mais grosseiros do que o nível superior da árvore calcular no processo do grosseiro ao fino (CTF). -1 calcula todos; 0, só o nível final.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Fator de largura junto à superfície:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Este valor × raio do pixel do mapa de profundidade = intervalo junto à superfície: comprimento, no espaço 3D, do intervalo de votação à frente da superfície (valores de +1 a 0) para cada pixel do mapa de profundidade.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Fator de largura de oclusão:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Este valor × intervalo junto à superfície = comprimento, no espaço 3D, do intervalo de votação atrás da superfície (votos de 0 a -1 e votos -1 seguintes) para cada pixel do mapa de profundidade.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxels sem votos como cheios:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Se, após a integração, se adiciona um voto de espaço cheio aos voxels sem votos dos mapas de profundidade.</translation></message>
  <message><source>use_tgv</source><translation>Usar TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Se a otimização TGV é usada em vez da TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Usar mipmaps:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Se são gerados mipmaps dos mapas de profundidade para a amostragem.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Fator de simplificação da malha:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Fator pelo qual o número de triângulos da malha é reduzido. 1 dá a malha original não simplificada. A malha não simplificada fica sempre no disco.</translation></message>
  <message><source>cleanup_mesh</source><translation>Limpar a malha:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Limpar a malha automaticamente (caso contrário, pode ser limpa com o botão direito).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Amostragem por vizinho mais próximo (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Amostragem por vizinho mais próximo; só funciona na CPU e SEM MIPMAPS.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Ponderação por núcleo (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Pondera o número de votos pelo tamanho do voxel projetado no mapa de profundidade (só CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Colorir a malha:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Colore os triângulos (NÃO significa calcular a textura).</translation></message>
  <message><source>balancing_face</source><translation>Face</translation></message>
  <message><source>balancing_edge</source><translation>Aresta</translation></message>
  <message><source>balancing_corner</source><translation>Canto</translation></message>
  <message><source>primal_contouring</source><translation>Contorno primal</translation></message>
  <message><source>dual_contouring</source><translation>Contorno dual</translation></message>
  <message><source>marching_tetrahedra</source><translation>Tetraedros marchantes</translation></message>
  <message><source>millions_suffix</source><translation> M</translation></message>
</context>
</TS>
