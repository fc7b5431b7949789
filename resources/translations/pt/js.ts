<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Não é possível ler o script no caminho: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Exceção não capturada na linha %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>%1 é ignorado: antes de -- vem só o projeto (um arquivo .qvx), e os argumentos próprios do script depois</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Aviso: nenhum polígono foi importado de %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Aviso: o GPS das fotografias posiciona mal a cena: desvia um RMS de %1 m em planta e %2 m em altura. Faça o levantamento com pontos de controle.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Aviso: o GPS das fotografias posiciona mal a cena: desvia um RMS de %1 m em planta e %2 m em altura. O plano que passa pelas câmeras está inclinado %3 graus. Faça o levantamento com pontos de controle.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Aviso: a telemetria e os dados de controle parecem estar desalinhados. Verifique se todos os dados foram importados corretamente.</translation></message>
  <message><source>gcp_warning</source><translation>Aviso: %1</translation></message>
  <message><source>gcp_column_name</source><translation>nome</translation></message>
  <message><source>gcp_column_east</source><translation>leste</translation></message>
  <message><source>gcp_column_north</source><translation>norte</translation></message>
  <message><source>gcp_column_west</source><translation>oeste</translation></message>
  <message><source>gcp_column_south</source><translation>sul</translation></message>
  <message><source>gcp_column_height</source><translation>altura</translation></message>
  <message><source>gcp_column_accuracy</source><translation>precisão</translation></message>
  <message><source>gcp_column_unused</source><translation>não usada</translation></message>
  <message><source>gcp_list_missing_field</source><translation>não tem o campo %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>o campo %1 (%2), «%3», não é um número</translation></message>
  <message><source>gcp_list_empty_field</source><translation>o campo %1 (%2) está vazio</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>o campo %1 (%2), «%3», não pode ser aceito</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>as suas coordenadas estão fora do sistema de coordenadas</translation></message>
  <message><source>gcp_list_unusable</source><translation>não pode ser usada</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>a linha %1 de %2 não foi lida: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>e outras linhas não lidas: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Erro ao ler o arquivo de pontos de controle «%1»</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Linhas que não são texto UTF-8: %2. Foram lidas na página de código %3, a do idioma da interface.</translation></message>
  <message><source>marks_field_count</source><translation>não tem os cinco campos nome;imagem;x;y;ativo: «%1»</translation></message>
  <message><source>marks_unknown_gcp</source><translation>nenhum ponto de controle se chama %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>nenhuma foto se chama %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>a sua marca de %1 está a %2 da marca de %3 da linha %4 em %5; ambas são mantidas</translation></message>
  <message><source>marks_repeated</source><translation>marca de novo %1 em %2, em lugar da linha %3</translation></message>
  <message><source>marks_bad_number</source><translation>uma coordenada de pixel não é um número com ponto decimal</translation></message>
  <message><source>marks_line_doubtful</source><translation>a linha %1 de %2 é duvidosa: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>a linha %1 de %2 não foi usada: %3</translation></message>
  <message><source>marks_more_lines</source><translation>e outras linhas não usadas ou duvidosas: %1</translation></message>
  <message><source>marks_load_error</source><translation>Não foi possível carregar do arquivo as posições dos pontos de controle nas imagens</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Resíduos dos pontos de controle, levantado menos ajustado, do pior para o melhor (precisão %1 onde a lista não dá nenhuma):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Resíduos dos pontos de controle, levantado menos ajustado, do pior para o melhor:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), precisão %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (validação): %2 (%3), precisão %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: as suas marcas não o situam, por isso não é usado</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (validação): as suas marcas não o situam</translation></message>
  <message><source>mark_residuals_heading</source><translation>Resíduos das marcas, de cada uma até onde a sua foto mostra o ponto ajustado, da pior para a melhor:</translation></message>
  <message><source>mark_residual</source><translation>%1 em %2: %3</translation></message>
</context>
</TS>
