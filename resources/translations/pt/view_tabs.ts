<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Imagens externas</translation></message>
  <message><source>other</source><translation>Outro</translation></message>
  <message><source>point_clouds</source><translation>Nuvens de pontos</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>clip</source><translation>Recortar</translation></message>
  <message><source>clip_popup_notice</source><translation>Cada camada será um objeto próprio no final</translation></message>
  <message><source>clip_popup_title</source><translation>Recortar objetos</translation></message>
  <message><source>save_as</source><translation>Salvar como...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Registro automático</translation></message>
  <message><source>automatic_registration</source><translation>Registro automático</translation></message>
  <message><source>by_color</source><translation>Por cor</translation></message>
  <message><source>calculate_cloud_color</source><translation>Cor da nuvem de pontos</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Deseja (re)calcular a cor da nuvem de pontos?</translation></message>
  <message><source>calculate_colors</source><translation>Colorir</translation></message>
  <message><source>calculate_normals</source><translation>Calcular normais</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Deseja calcular as normais? Isso removerá o histórico.</translation></message>
  <message><source>calculate_profile</source><translation>Calcular perfil</translation></message>
  <message><source>calculating_profiles</source><translation>Calculando perfis</translation></message>
  <message><source>classify</source><translation>Classificação</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Colorindo a nuvem de pontos</translation></message>
  <message><source>cloud_xray</source><translation>Raio X</translation></message>
  <message><source>cloud_xray_process</source><translation>Calculando raio X</translation></message>
  <message><source>duplicate</source><translation>Duplicar</translation></message>
  <message><source>external_view_group_remove</source><translation>Remover grupo de imagens externas</translation></message>
  <message><source>external_view_remove</source><translation>Remover imagem externa</translation></message>
  <message><source>filtering_points</source><translation>Filtrando pontos</translation></message>
  <message><source>generate_points</source><translation>Gerar pontos CAD</translation></message>
  <message><source>generating_points</source><translation>Gerando pontos CAD</translation></message>
  <message><source>invert_normals</source><translation>Inverter normais</translation></message>
  <message><source>list_of_point_clouds</source><translation>Lista de nuvens de pontos:</translation></message>
  <message><source>max_points</source><translation>Máximo de pontos renderizados:</translation></message>
  <message><source>merge</source><translation>Mesclar</translation></message>
  <message><source>point_class_remove</source><translation>Remover</translation></message>
  <message><source>point_render_size</source><translation>Tamanho de renderização dos pontos:</translation></message>
  <message><source>points_count</source><translation>Total: %1 pontos</translation></message>
  <message><source>points_to_class_process</source><translation>Atribuindo classes de pontos</translation></message>
  <message><source>polygon_selection</source><translation>Seleção por polígono:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Nenhum ponto das nuvens de pontos mostradas fica ao longo da linha do perfil: não há perfil</translation></message>
  <message><source>reduce_no_points</source><translation>Não resta nenhum ponto visível das classes escolhidas para manter.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reduzir nuvem de pontos</translation></message>
  <message><source>remove_external_view</source><translation>Remover imagem externa</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Deseja remover a imagem externa?</translation></message>
  <message><source>remove_external_view_group</source><translation>Remover grupo de imagens externas</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Deseja remover o grupo de imagens externas?</translation></message>
  <message><source>remove_gps_time</source><translation>Remover tempo de varredura</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Deseja remover o tempo de varredura?</translation></message>
  <message><source>remove_intensity</source><translation>Remover intensidade</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Deseja remover a intensidade?</translation></message>
  <message><source>remove_normals</source><translation>Remover normais</translation></message>
  <message><source>remove_normals_confirm</source><translation>Deseja remover as normais?</translation></message>
  <message><source>remove_return_data</source><translation>Remover dados de retorno</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Deseja remover os dados de retorno?</translation></message>
  <message><source>render_color_custom</source><translation>Personalizada</translation></message>
  <message><source>render_color_default</source><translation>Padrão</translation></message>
  <message><source>render_color_dialog</source><translation>Selecionar cor personalizada</translation></message>
  <message><source>render_color_point</source><translation>Cor dos pontos</translation></message>
  <message><source>selecting_points_by_color</source><translation>Selecionando pontos por cor</translation></message>
  <message><source>set_class_to_points</source><translation>Atribuir classe aos pontos selecionados</translation></message>
  <message><source>set_this_class_to_points</source><translation>Atribuir esta classe aos pontos selecionados</translation></message>
  <message><source>tools</source><translation>Ferramentas:</translation></message>
  <message><source>transform</source><translation>Transformar</translation></message>
  <message><source>unlimited</source><translation>ilimitado</translation></message>
  <message><source>view_options</source><translation>Opções de visualização:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Altura média...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Nenhuma linha fechada foi encontrada nas camadas CAD selecionadas.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>As linhas fechadas das camadas selecionadas serão usadas para selecionar pontos.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Seleção de pontos a partir do CAD</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>clear</source><translation>Limpar</translation></message>
  <message><source>clip_progress</source><translation>Recortando o objeto com base na camada: %1</translation></message>
  <message><source>clip_title</source><translation>Recortando objetos</translation></message>
  <message><source>confirm_delete</source><translation>Deseja excluir %1?</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>delete_other</source><translation>Excluir os outros</translation></message>
  <message><source>delete_selected</source><translation>Excluir selecionados</translation></message>
  <message><source>deleting_objects</source><translation>Excluindo objetos</translation></message>
  <message><source>deselect</source><translation>Desmarcar</translation></message>
  <message><source>from_cad</source><translation>A partir do CAD</translation></message>
  <message><source>height_dialog</source><translation>Altura [%1]:</translation></message>
  <message><source>heightmap</source><translation>Mapa de altitudes</translation></message>
  <message><source>heightmap_gps_time</source><translation>tempo de varredura</translation></message>
  <message><source>heightmap_height</source><translation>Altura</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensidade</translation></message>
  <message><source>heightmap_none</source><translation>Nenhum</translation></message>
  <message><source>heightmap_return_data</source><translation>Dados de retorno</translation></message>
  <message><source>increase_height</source><translation>Aumentar altura...</translation></message>
  <message><source>increase_height_dialog</source><translation>Aumentar altura</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Aumentar altura de [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Manipular pontos</translation></message>
  <message><source>manual_registration</source><translation>Registro manual</translation></message>
  <message><source>measurement</source><translation>Medição</translation></message>
  <message><source>move</source><translation>Mover...</translation></message>
  <message><source>point_snapping</source><translation>Captura de pontos</translation></message>
  <message><source>redo</source><translation>Refazer</translation></message>
  <message><source>select</source><translation>Selecionar</translation></message>
  <message><source>set_height</source><translation>Definir altura como ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Tornar plano em</translation></message>
  <message><source>shading</source><translation>Sombreamento</translation></message>
  <message><source>undo</source><translation>Desfazer</translation></message>
  <message><source>zoom_to</source><translation>Aproximar deste objeto</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Malhas 3D completas</translation></message>
  <message><source>other</source><translation>Outro</translation></message>
  <message><source>regular_grid_meshes</source><translation>Malhas em grade regular</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Deseja excluir %1?</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>deleting_contours</source><translation>Excluindo curvas de nível</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Exportar DXF</translation></message>
  <message><source>export_pdf</source><translation>Exportar PDF</translation></message>
  <message><source>exporting</source><translation>Exportando curvas de nível</translation></message>
  <message><source>list_of_contours</source><translation>Lista de curvas de nível:</translation></message>
  <message><source>no_contours_to_export</source><translation>Marque primeiro as curvas de nível a exportar.</translation></message>
  <message><source>save_contours_dxf</source><translation>Salvar curvas como DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Salvar curvas como PDF</translation></message>
  <message><source>sets_written</source><translation>Gravado em %1: %2, cada um em camadas com o seu nome.</translation></message>
  <message><source>show_height</source><translation>Mostrar altura</translation></message>
  <message><source>simplify</source><translation>Simplificar</translation></message>
  <message><source>simplify_contour_lines</source><translation>Simplificar curvas de nível</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Deseja simplificar as curvas de nível?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Calcular área</translation></message>
  <message><source>confirm_delete</source><translation>Deseja excluir %1?</translation></message>
  <message><source>cut</source><translation>Recortar</translation></message>
  <message><source>cutting</source><translation>Recortando...</translation></message>
  <message><source>cutting_completed</source><translation>Recorte concluído.</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>deleting_dofs</source><translation>Excluindo ortofotos</translation></message>
  <message><source>export_dof</source><translation>Exportar</translation></message>
  <message><source>export_dof_as</source><translation>Exportar o ortofoto como arquivo PDF, JPEG ou TIFF. Um assistente com parâmetros adicionais será aberto.</translation></message>
  <message><source>export_image</source><translation>Exportar como imagem</translation></message>
  <message><source>export_pdf</source><translation>Exportar como PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Lista de ortofotos:</translation></message>
  <message><source>merge</source><translation>Mesclar</translation></message>
  <message><source>recalculate_dof</source><translation>Recalcular ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Recalculando o ortofoto</translation></message>
  <message><source>select</source><translation>Selecionar</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Projetando elementos CAD na malha</translation></message>
  <message><source>calculate_colors</source><translation>Colorir</translation></message>
  <message><source>calculate_contour_lines</source><translation>Calcular curvas de nível</translation></message>
  <message><source>calculate_mesh_color</source><translation>Cor dos vértices da malha</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Deseja (re)calcular a cor dos vértices da malha?</translation></message>
  <message><source>calculate_texture</source><translation>Calcular textura</translation></message>
  <message><source>calculate_volume</source><translation>Calcular volume</translation></message>
  <message><source>calculating_contours</source><translation>Calculando curvas de nível ...</translation></message>
  <message><source>calculating_texture</source><translation>Calculando a textura a partir do ortofoto</translation></message>
  <message><source>calculating_volumes</source><translation>Calculando volumes</translation></message>
  <message><source>convert_point_cloud</source><translation>Converter em nuvem de pontos</translation></message>
  <message><source>disabled</source><translation>Desativado</translation></message>
  <message><source>drape_orthophoto</source><translation>Sobrepor ortofoto</translation></message>
  <message><source>duplicate</source><translation>Duplicar</translation></message>
  <message><source>flatten</source><translation>Aplanar</translation></message>
  <message><source>illegal_vector_size</source><translation>Um volume precisa de exatamente duas superfícies</translation></message>
  <message><source>list_of_mesh</source><translation>Lista de malhas:</translation></message>
  <message><source>manual_registration</source><translation>Registro manual</translation></message>
  <message><source>merge</source><translation>Mesclar</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Colorindo os vértices da malha</translation></message>
  <message><source>polygon_selection</source><translation>Seleção por polígono:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Projetar CAD na malha</translation></message>
  <message><source>remove_texture</source><translation>Remover textura</translation></message>
  <message><source>render_color_custom</source><translation>Personalizada</translation></message>
  <message><source>render_color_default</source><translation>Padrão</translation></message>
  <message><source>render_color_dialog</source><translation>Selecionar cor personalizada</translation></message>
  <message><source>render_color_surface</source><translation>Cor da superfície</translation></message>
  <message><source>show_grid</source><translation>Mostrar grade</translation></message>
  <message><source>show_texture</source><translation>Mostrar textura</translation></message>
  <message><source>simplify</source><translation>Simplificar</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Simplificando curvas de nível ...</translation></message>
  <message><source>texture</source><translation>Textura</translation></message>
  <message><source>texture_compression_off</source><translation>Desligado</translation></message>
  <message><source>texture_compression_on</source><translation>Ligado</translation></message>
  <message><source>texture_compression_options</source><translation>Compressão da textura</translation></message>
  <message><source>tools</source><translation>Ferramentas:</translation></message>
  <message><source>transform</source><translation>Transformar</translation></message>
  <message><source>triangles_count</source><translation>Total: %1 triângulos</translation></message>
  <message><source>view_options</source><translation>Opções de visualização:</translation></message>
  <message><source>volumes_calculated</source><translation>Volumes calculados</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nenhuma seleção adequada encontrada para calcular volumes</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Seleção vazia</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Um volume é medido onde uma região selecionada na superfície inicial, %1, se sobrepõe a uma região selecionada na superfície final, %2. Selecione a área com Selecionar em ambas as superfícies, ou calcule a partir de polígonos CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Um volume é medido sobre a região selecionada em %1. Selecione a área com Selecionar nessa superfície, ou calcule a partir de polígonos CAD.</translation></message>
  <message><source>wire_only</source><translation>Somente arestas</translation></message>
  <message><source>wireframe_render_options</source><translation>Aramado</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Texto do ponto:</translation></message>
  <message><source>confirm_delete</source><translation>Deseja excluir %1?</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>deleting_profiles</source><translation>Excluindo perfis</translation></message>
  <message><source>list_of_profiles</source><translation>Lista de perfis:</translation></message>
  <message><source>profile_title</source><translation>Título do perfil:</translation></message>
  <message><source>text_size</source><translation>Tamanho do texto:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Exagero vertical</translation></message>
  <message><source>x_axis</source><translation>Eixo X:</translation></message>
  <message><source>y_axis</source><translation>Eixo Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Área 2D:</translation></message>
  <message><source>area_3d</source><translation>Área 3D:</translation></message>
  <message><source>confirm_delete</source><translation>Deseja excluir %1?</translation></message>
  <message><source>cut</source><translation>Corte:</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>deleting_volumes</source><translation>Excluindo volumes</translation></message>
  <message><source>fill</source><translation>Aterro:</translation></message>
  <message><source>heatmap</source><translation>Mapa de calor:</translation></message>
  <message><source>list_of_volumes</source><translation>Lista de volumes</translation></message>
  <message><source>load</source><translation>Carregar</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>total_results</source><translation>Resultados totais:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Selecionar cor da linha</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>CORTE</translation></message>
  <message><source>fill</source><translation>ATERRO</translation></message>
  <message><source>maximum</source><translation>Máximo:</translation></message>
  <message><source>minimum</source><translation>Mínimo:</translation></message>
</context>
</TS>
