<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Sistema de coordenadas</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Ocorreu um erro</translation></message>
  <message><source>starting_app</source><translation>Iniciando o Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Não é possível ler a base de dados de sistemas de coordenadas que vem com o programa: instale o programa de novo</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 está a %2 km dos outros dados do projeto, talvez em outro sistema de coordenadas. “%3” mostra a parte com mais objetos; “%4” no menu do objeto mostra %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 está a %2 km dos outros dados do projeto, talvez em outro sistema de coordenadas. A vista de ortofotos mostra a parte com mais ortofotos; oculte os outros para ver %1.</translation></message>
  <message><source>report_written</source><translation>Relatório escrito em %1</translation></message>
  <message><source>generate_report_tip</source><translation>Gerar um relatório PDF do projeto atual.</translation></message>
  <message><source>load_external_images_tip</source><translation>Carregar imagens externas, como imagens esféricas de 360 graus</translation></message>
  <message><source>show_images</source><translation>Fotografia</translation></message>
  <message><source>show_maps</source><translation>Mapa</translation></message>
  <message><source>show_telemetry</source><translation>Telemetria</translation></message>
  <message><source>show_sparse_cloud</source><translation>Câmeras orientadas e nuvem esparsa</translation></message>
  <message><source>telemetry_select</source><translation>Selecionar imagens</translation></message>
  <message><source>telemetry_deselect</source><translation>Desmarcar imagens</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Mostrar nomes das imagens</translation></message>
  <message><source>sparse_cloud_select</source><translation>Selecionar câmeras</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Desmarcar câmeras</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Converter em nuvem de pontos</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Mostrar nomes das câmeras</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georreferenciar com telemetria</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>As fotografias orientadas não têm posições de telemetria, por isso a cena fica em coordenadas locais. Importe as suas posições com Imagens &gt; Telemetria, ou georreferencie com pontos de controlo.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georreferenciamento</translation></message>
  <message><source>import_gcps</source><translation>Importar pontos de controle</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georreferenciar com GCP</translation></message>
  <message><source>about</source><translation>Sobre</translation></message>
  <message><source>about_app</source><translation>Sobre o %1</translation></message>
  <message><source>about_version</source><translation>Versão</translation></message>
  <message><source>automatic_registration</source><translation>Registro automático...</translation></message>
  <message><source>axes</source><translation>Eixos</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Calcular perfil...</translation></message>
  <message><source>calculate_xray</source><translation>Calcular raio X</translation></message>
  <message><source>command_line_not_opened</source><translation>Não aberto: %1. Pela linha de comando só é aberto um projeto do Tollvik (*.qvx). Para adicionar uma nuvem de pontos ou outro arquivo a um projeto, arraste-o para a janela ou importe-o pelos menus.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Calcular as vistas de raio X superior, frontal e direita de uma nuvem de pontos</translation></message>
  <message><source>check_for_updates</source><translation>Verificar atualizações...</translation></message>
  <message><source>checking_for_update</source><translation>Procurando atualizações ...</translation></message>
  <message><source>classify</source><translation>Classificação...</translation></message>
  <message><source>cloud_xray</source><translation>Raio X...</translation></message>
  <message><source>contour_lines_tab</source><translation>Curvas de nível</translation></message>
  <message><source>create_new_project_tip</source><translation>Criar novo projeto</translation></message>
  <message><source>exit</source><translation>Sair</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_cameras</source><translation>Exportar parâmetros da câmera</translation></message>
  <message><source>export_cameras_failed</source><translation>Não foi possível gravar os parâmetros da câmera em %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 não é uma tabela (.csv, .dsv) nem um arquivo de cena (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Exportar o sistema de coordenadas como WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Exportar imagens sem distorção</translation></message>
  <message><source>exporting_cameras</source><translation>Exportando os parâmetros da câmera</translation></message>
  <message><source>exporting_geom</source><translation>Exportando dados de geometria</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Exportando imagens sem distorção</translation></message>
  <message><source>files_not_loaded</source><translation>Arquivos não carregados, deixados de fora: %1 de %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Gerar relatório de medições ...</translation></message>
  <message><source>generate_points</source><translation>Gerar pontos CAD...</translation></message>
  <message><source>generate_report</source><translation>Gerar relatório ...</translation></message>
  <message><source>generating_general_report</source><translation>Gerando o relatório</translation></message>
  <message><source>generating_measurements_report</source><translation>Gerando o relatório de medições</translation></message>
  <message><source>help</source><translation>Ajuda</translation></message>
  <message><source>import</source><translation>Importar</translation></message>
  <message><source>importing_geom</source><translation>Importando dados de geometria</translation></message>
  <message><source>load_ardentis_project</source><translation>Carregar projeto do Tollvik</translation></message>
  <message><source>load_dof</source><translation>Carregar ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Carregar imagens externas</translation></message>
  <message><source>load_geometry_data</source><translation>Carregar CAD</translation></message>
  <message><source>load_mesh</source><translation>Carregar malha</translation></message>
  <message><source>load_point_cloud</source><translation>Carregar nuvem de pontos</translation></message>
  <message><source>load_volume</source><translation>Carregar volume</translation></message>
  <message><source>loading_ardentis_project</source><translation>Carregando o projeto do Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Carregando arquivos de ortofoto</translation></message>
  <message><source>loading_image_metadata</source><translation>Carregando metadados das imagens</translation></message>
  <message><source>loading_images</source><translation>Carregando imagens</translation></message>
  <message><source>loading_meshes</source><translation>Carregando malhas</translation></message>
  <message><source>loading_point_clouds</source><translation>Carregando nuvens de pontos</translation></message>
  <message><source>loading_volume</source><translation>Carregando o volume</translation></message>
  <message><source>manual_registration</source><translation>Registro manual...</translation></message>
  <message><source>merge_point_clouds</source><translation>Mesclar as nuvens de pontos exibidas</translation></message>
  <message><source>meshes_tab</source><translation>Malhas</translation></message>
  <message><source>missing_images_select_folder</source><translation>Selecionar pasta</translation></message>
  <message><source>new_project</source><translation>Novo projeto</translation></message>
  <message><source>no_open_gl</source><translation>É necessário OpenGL %1 ou superior. Atualize os drivers da placa de vídeo e reinicie o aplicativo.</translation></message>
  <message><source>no_version_update_message</source><translation>Parabéns. Você tem a versão mais recente.</translation></message>
  <message><source>no_version_update_title</source><translation>Atualização de versão</translation></message>
  <message><source>online_tutorials</source><translation>Tutoriais online</translation></message>
  <message><source>open</source><translation>Abrir</translation></message>
  <message><source>open_existing_file_tip</source><translation>Abrir um arquivo existente</translation></message>
  <message><source>options</source><translation>Opções</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofotos</translation></message>
  <message><source>point_clouds_menu</source><translation>Nuvens de pontos</translation></message>
  <message><source>point_clouds_tab</source><translation>Nuvens de pontos</translation></message>
  <message><source>processing</source><translation>Processamento</translation></message>
  <message><source>profiles_tab</source><translation>Perfis</translation></message>
  <message><source>project</source><translation>Projeto</translation></message>
  <message><source>project_crs</source><translation>Sistema de coordenadas...</translation></message>
  <message><source>ready</source><translation>Pronto</translation></message>
  <message><source>recent_projects</source><translation>Projetos recentes</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reduzir nuvem de pontos...</translation></message>
  <message><source>save</source><translation>Salvar</translation></message>
  <message><source>save_as</source><translation>Salvar como...</translation></message>
  <message><source>save_changes</source><translation>Deseja salvar as alterações feitas em %1?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 foi substituído por outro programa ou outra janela desde que esta janela o abriu ou salvou, talvez com trabalho que esta janela não contém. Substituí-lo pelo projeto desta janela? Não salva o projeto desta janela com outro nome e mantém ambos.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Estes arquivos foram criados antes de o projeto ter uma pasta e estão na pasta temporária do programa, que é removida ao sair: %1. Mantê-los em uma pasta de sua escolha?</translation></message>
  <message><source>keep_results_folder</source><translation>Manter os arquivos em</translation></message>
  <message><source>results_not_kept</source><translation>Estes arquivos não puderam ser movidos para %1 e ainda estão na pasta temporária do programa: %2</translation></message>
  <message><source>newer_autosave</source><translation>O salvamento automático %1 (gravado em %2) é mais recente que o projeto %3 (salvo em %4): pode conter trabalho não salvo. Abrir o salvamento automático em vez dele? Nenhum dos arquivos é alterado até você salvar.</translation></message>
  <message><source>save_dof_as</source><translation>Salvar ortofoto como...</translation></message>
  <message><source>save_geom_as</source><translation>Salvar CAD como...</translation></message>
  <message><source>save_mesh_as</source><translation>Salvar malha como...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Salvar nuvem de pontos como...</translation></message>
  <message><source>save_project_as</source><translation>Salvar projeto do Tollvik como...</translation></message>
  <message><source>save_project_as_tip</source><translation>Salvar projeto como...</translation></message>
  <message><source>save_project_tip</source><translation>Salvar projeto</translation></message>
  <message><source>save_several_dofs</source><translation>Não é possível salvar vários ortofotos. Mostre apenas o que deseja salvar.</translation></message>
  <message><source>save_several_meshes</source><translation>Não é possível salvar várias malhas. Destaque a que deseja salvar na aba Malhas ou mostre apenas ela.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Não é possível salvar várias nuvens de pontos. Mostre apenas a que deseja salvar.</translation></message>
  <message><source>save_several_volumes</source><translation>Não é possível salvar vários volumes. Mostre apenas o que deseja salvar.</translation></message>
  <message><source>save_volume_as</source><translation>Salvar volume como...</translation></message>
  <message><source>saving_dof</source><translation>Salvando o ortofoto</translation></message>
  <message><source>saving_mesh</source><translation>Salvando a malha</translation></message>
  <message><source>saving_point_cloud</source><translation>Salvando a nuvem de pontos</translation></message>
  <message><source>saving_project</source><translation>Salvando o projeto</translation></message>
  <message><source>saving_volume</source><translation>Salvando o volume</translation></message>
  <message><source>select_by_color</source><translation>Selecionar pontos por cor...</translation></message>
  <message><source>settings</source><translation>Configurações do aplicativo</translation></message>
  <message><source>triangulate_mesh</source><translation>Triangular malha a partir de dados CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Os pontos das camadas selecionadas serão usados como vértices na triangulação.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulação de malha</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>As imagens sem distorção sobrescreveriam as fotografias. Escolha outra pasta ou um prefixo.</translation></message>
  <message><source>uom</source><translation>Unidade</translation></message>
  <message><source>upload_to_cloud</source><translation>Enviar para a nuvem ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Enviando para a nuvem</translation></message>
  <message><source>user_manual</source><translation>Manual do usuário</translation></message>
  <message><source>volumes_tab</source><translation>Volumes</translation></message>
  <message><source>xrays_tab</source><translation>Raios X</translation></message>
  <message><source>batch_process_orientation</source><translation>Executando a orientação</translation></message>
  <message><source>batch_processing</source><translation>Processamento em lote</translation></message>
  <message><source>batch_processing_tip</source><translation>Executar a rotina de processamento em lote de várias etapas</translation></message>
  <message><source>calculate_new_dof</source><translation>Calcular novo (vertical)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Calcular novo (plano personalizado)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Calcular nova malha em grade regular (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Calcular nova(s) malha(s) em grade regular a partir da(s) nuvem(ns) de pontos selecionada(s).</translation></message>
  <message><source>calculate_new_mesh</source><translation>Calcular nova malha 3D completa</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Calcular nova(s) malha(s) 3D completa(s) a partir da(s) nuvem(ns) de pontos selecionada(s).</translation></message>
  <message><source>calculating_dof</source><translation>Calculando o ortofoto</translation></message>
  <message><source>calculating_dsm</source><translation>Calculando a malha em grade regular</translation></message>
  <message><source>calculating_mesh</source><translation>Calculando a malha 3D completa</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Imagens</translation></message>
  <message><source>load_gcp_observations</source><translation>Carregar observações dos pontos de controle</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Nenhuma observação de ponto de controle pôde ser lida de %1. As observações permanecem como estavam.</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>extract_images_from_video</source><translation>Extrair imagens de vídeo</translation></message>
  <message><source>extracting_images</source><translation>Extraindo imagens do vídeo</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Extrair imagens de vídeo</translation></message>
  <message><source>reload_images_text</source><translation>Deseja carregar as imagens extraídas? Isso substituirá as imagens atuais.</translation></message>
  <message><source>load_gcps</source><translation>Carregar pontos de controle</translation></message>
  <message><source>load_images</source><translation>Carregar imagens</translation></message>
  <message><source>load_images_tip</source><translation>Carregar as fotos a partir das quais a nuvem de pontos é calculada</translation></message>
  <message><source>mesh</source><translation>Malha</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Nenhuma fotografia ativada e orientada vê o modelo de superfície</translation></message>
  <message><source>open_camera_parameters</source><translation>Parâmetros da câmera</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Abrir lista de parâmetros da câmera</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' foi adicionado ao projeto, mas sua cópia na pasta de resultados não pôde ser gravada</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Textura ausente na malha</translation></message>
  <message><source>orthoplane_box_missing</source><translation>O ortofoto não foi calculado: a caixa do seu plano não está mais na vista 3D. Escolha novamente “Calcular novo (plano personalizado)”.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>O arquivo não existe</translation></message>
  <message><source>new_project</source><translation>Novo projeto</translation></message>
  <message><source>new_project_description</source><translation>Inicie um novo projeto carregando imagens</translation></message>
  <message><source>open_file_location</source><translation>Abrir local do arquivo</translation></message>
  <message><source>open_project</source><translation>Abrir projeto</translation></message>
  <message><source>open_project_description</source><translation>Procure um projeto existente ou selecione na lista abaixo</translation></message>
  <message><source>recent_projects</source><translation>Projetos recentes</translation></message>
  <message><source>remove_from_list</source><translation>Remover da lista</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Círculo</translation></message>
  <message><source>error</source><translation>Erro</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projeção</numerusform><numerusform>%n projeções</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Ponto de controle</translation></message>
  <message><source>other</source><translation>Manual</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Tabuleiro de xadrez</translation></message>
  <message><source>type</source><translation>Tipo de alvo</translation></message>
  <message><source>validation_text</source><translation>Ponto de verificação</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>error_tip</source><translation>Para um ponto: a sua posição levantada menos a posição que as fotos medem. Para uma marca: a distância até onde a sua foto mostra o ponto levantado, em pixels. O resumo do georreferenciamento mede uma marca até o ponto ajustado.</translation></message>
  <message><source>mark_error_tip</source><translation>A distância desta marca até onde a sua foto mostra o ponto levantado, em pixels</translation></message>
  <message><source>needs_second_photograph</source><translation>Precisa de uma segunda foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Marcado só em %1: um ponto precisa de marcas em duas fotos para ser usado</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Erro</translation></message>
  <message><source>error_3d</source><translation>Erro 3D</translation></message>
  <message><source>error_angle</source><translation>Erro angular</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Nome da imagem</translation></message>
  <message><source>motion</source><translation>Movimento</translation></message>
  <message><source>projections</source><translation>Projeções</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Executando a reconstrução densa</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Posicionado pelo GPS de %1 fotografias; desvio em planta RMS %2 (máximo %3), em altura RMS %4 (máximo %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Ajustamento em bloco</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>dense_reconstruction</source><translation>Reconstrução densa</translation></message>
  <message><source>disable_selected</source><translation>Desativar selecionados</translation></message>
  <message><source>enable_selected</source><translation>Ativar selecionados</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln imagem</numerusform><numerusform>%Ln imagens</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importar telemetria</translation></message>
  <message><source>list_of_gcps</source><translation>Lista de alvos de controle:</translation></message>
  <message><source>list_of_images</source><translation>Lista de imagens:</translation></message>
  <message><source>load_images</source><translation>Carregar imagens</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>open_camera_parameters</source><translation>Parâmetros da câmera</translation></message>
  <message><source>orientate</source><translation>Orientar</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientar com dados de GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientar com dados de telemetria</translation></message>
  <message><source>rebundle_warning_text</source><translation>Tem certeza de que deseja executar novamente o ajustamento em bloco? Isso pode demorar.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Executar novamente o ajustamento em bloco</translation></message>
  <message><source>reconstruction</source><translation>Reconstrução</translation></message>
  <message><source>registered</source><translation>Registradas:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Erro de reprojeção:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Redefinir orientação</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Ajustamento em bloco</translation></message>
  <message><source>running_reconstruction</source><translation>Reconstrução</translation></message>
  <message><source>selected</source><translation>Selecionadas:</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>poor_placement_title</source><translation>Cena mal posicionada</translation></message>
  <message><source>poor_placement_residuals</source><translation>O GPS das fotografias posiciona mal a cena: desvia um RMS de %1 em planta e %2 em altura.</translation></message>
  <message><source>poor_placement_tilt</source><translation>O plano que passa pelas câmeras está inclinado %1 graus.</translation></message>
  <message><source>poor_placement_advice</source><translation>Distâncias, alturas e volumes medidos nela podem estar errados. Faça o levantamento com pontos de controle.</translation></message>
</context>
</TS>
