<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulação de imagens</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulação de imagens</translation></message>
  <message><source>images_count</source><translation>Número de imagens</translation></message>
  <message><source>column_count</source><translation>Número de colunas</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Camada selecionada</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Camada visível</translation></message>
  <message><source>layer_locked_name</source><translation>B</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Camada bloqueada</translation></message>
  <message><source>layer_name_name</source><translation>Nome</translation></message>
  <message><source>layer_name_tooltip</source><translation>Nome da camada</translation></message>
  <message><source>layer_color_name</source><translation>C</translation></message>
  <message><source>layer_color_tooltip</source><translation>Cor da camada</translation></message>
  <message><source>line_weight_name</source><translation>E</translation></message>
  <message><source>line_weight_tooltip</source><translation>Espessura da linha</translation></message>
  <message><source>layer_is_selected</source><translation>A camada está selecionada</translation></message>
  <message><source>layer_not_selected</source><translation>A camada não está selecionada</translation></message>
  <message><source>layer_is_visible</source><translation>A camada está visível</translation></message>
  <message><source>layer_not_visible</source><translation>A camada não está visível</translation></message>
  <message><source>layer_is_locked</source><translation>A camada está bloqueada</translation></message>
  <message><source>layer_not_locked</source><translation>A camada não está bloqueada</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Clique duas vezes para alterar o nome da camada</translation></message>
  <message><source>layer_color</source><translation>Cor da camada</translation></message>
  <message><source>layer_line_weight</source><translation>Espessura de linha da camada</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nova camada</translation></message>
  <message><source>layer_deletion_message</source><translation>Deseja excluir a camada %1 e o seu conteúdo?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Confirmar exclusão da camada</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Configurações da ferramenta:</translation></message>
  <message><source>element_properties</source><translation>Propriedades do elemento:</translation></message>
  <message><source>edit_tool</source><translation>Ferramenta de edição</translation></message>
  <message><source>selection_tool</source><translation>Ferramenta de seleção</translation></message>
  <message><source>measure_tool</source><translation>Ferramenta de medição</translation></message>
  <message><source>measure_area_tool</source><translation>Ferramenta de medição de área</translation></message>
  <message><source>draw_point_tool</source><translation>Ferramenta de desenho de pontos</translation></message>
  <message><source>draw_line_tool</source><translation>Ferramenta de desenho de linhas</translation></message>
  <message><source>draw_circle_tool</source><translation>Ferramenta de desenho de círculos</translation></message>
  <message><source>select_similar</source><translation>Selecionar semelhantes</translation></message>
  <message><source>select_similar_layer</source><translation>Selecionar semelhantes na mesma camada</translation></message>
  <message><source>function_move</source><translation>Mover</translation></message>
  <message><source>function_copy</source><translation>Copiar</translation></message>
  <message><source>function_trim</source><translation>Ferramenta aparar</translation></message>
  <message><source>function_extend</source><translation>Ferramenta estender</translation></message>
  <message><source>function_intersect</source><translation>Ferramenta de interseção</translation></message>
  <message><source>snapper_settings</source><translation>Configurações de captura:</translation></message>
  <message><source>plane_options</source><translation>Opções do plano:</translation></message>
  <message><source>list_of_layers</source><translation>Lista de camadas:</translation></message>
  <message><source>snapper_point</source><translation>Captura de pontos</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpolar pontos</translation></message>
  <message><source>snap_mode_point</source><translation>Ponto</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Extremidade</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Ponto médio</translation></message>
  <message><source>snap_mode_nearest</source><translation>Mais próximo</translation></message>
  <message><source>snap_mode_center</source><translation>Centro</translation></message>
  <message><source>snap_mode_triangle</source><translation>Triângulo</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicular</translation></message>
  <message><source>define_plane</source><translation>Definir plano</translation></message>
  <message><source>confirm_plane</source><translation>Confirmar plano</translation></message>
  <message><source>reset_plane</source><translation>Redefinir</translation></message>
  <message><source>object_ucs</source><translation>UCS do objeto</translation></message>
  <message><source>add_layer</source><translation>Adicionar camada</translation></message>
  <message><source>delete_layer</source><translation>Excluir camada</translation></message>
  <message><source>delete_all_layers</source><translation>Excluir todas as camadas</translation></message>
  <message><source>delete_all_layers_text</source><translation>Deseja excluir todas as camadas e o seu conteúdo?</translation></message>
  <message><source>delete_empty_layers</source><translation>Excluir camadas vazias</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Deseja excluir as camadas vazias?</translation></message>
  <message><source>plane_definition_points</source><translation>Adicionando pontos para a definição do plano</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Misto</translation></message>
  <message><source>parameter_closed</source><translation>Fechada</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimute</translation></message>
  <message><source>parameter_dist2d</source><translation>Distância 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Distância 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Área (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Área (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Declividade</translation></message>
  <message><source>parameter_angle2d</source><translation>Ângulo (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Distância total 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Distância total 3D</translation></message>
  <message><source>parameter_height</source><translation>Altura</translation></message>
  <message><source>parameter_point_name</source><translation>Nome</translation></message>
  <message><source>parameter_point_code</source><translation>Código</translation></message>
  <message><source>parameter_name_name</source><translation>Nome</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Nome do parâmetro</translation></message>
  <message><source>parameter_value_name</source><translation>Valor</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Valor do parâmetro</translation></message>
  <message><source>parameter_layer</source><translation>Camada</translation></message>
  <message><source>parameter_color</source><translation>Cor</translation></message>
  <message><source>parameter_line_weight</source><translation>Espessura da linha</translation></message>
  <message><source>parameter_vertex</source><translation>Vértice</translation></message>
  <message><source>parameter_font_size</source><translation>Tamanho da fonte</translation></message>
  <message><source>parameter_circle_radius</source><translation>Raio</translation></message>
  <message><source>item_value_custom</source><translation>Personalizada</translation></message>
  <message><source>item_value_by_layer</source><translation>Pela camada</translation></message>
  <message><source>parameter_yes</source><translation>Sim</translation></message>
  <message><source>parameter_no</source><translation>Não</translation></message>
  <message><source>parameter_vertex_none</source><translation>Nenhum</translation></message>
  <message><source>parameter_circle_center</source><translation>Centro</translation></message>
  <message><source>parameter_point</source><translation>Ponto</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nenhum vértice selecionado</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nenhum círculo selecionado</translation></message>
  <message><source>parameter_general</source><translation>Geral</translation></message>
  <message><source>parameter_type</source><translation>Tipo</translation></message>
  <message><source>item_type_polyline</source><translation>Polilinha</translation></message>
  <message><source>item_type_circle</source><translation>Círculo</translation></message>
  <message><source>item_type_point</source><translation>Ponto</translation></message>
  <message><source>item_type_measurement</source><translation>Medição</translation></message>
  <message><source>parameter_attributes</source><translation>Atributos</translation></message>
  <message><source>parameter_geometry</source><translation>Geometria</translation></message>
  <message><source>parameter_circumference</source><translation>Circunferência</translation></message>
  <message><source>parameter_length_2d</source><translation>Comprimento (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Comprimento (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Comprimento total (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Comprimento total (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Área total (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Área total (3D)</translation></message>
  <message><source>parameter_display</source><translation>Exibição</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>não é possível calcular a área 3D</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linha não fechada</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>medição não fechada</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>nenhuma linha fechada</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>nenhuma medição fechada</translation></message>
  <message><source>item_mixed</source><translation>Misto</translation></message>
  <message><source>item_yes</source><translation>Sim</translation></message>
  <message><source>item_no</source><translation>Não</translation></message>
  <message><source>item_vertex_none</source><translation>Nenhum</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Misto</translation></message>
  <message><source>item_color_by_layer</source><translation>Pela camada</translation></message>
  <message><source>item_color_custom</source><translation>Personalizada</translation></message>
  <message><source>item_color_select</source><translation>Selecionar cor do item</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Pela camada/Personalizada</translation></message>
  <message><source>line_weight_mixed</source><translation>Misto</translation></message>
  <message><source>line_weight_custom</source><translation>Personalizada</translation></message>
  <message><source>line_weight_by_layer</source><translation>Pela camada</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Código do ponto</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Código do ponto</translation></message>
  <message><source>clear_all</source><translation>Limpar tudo</translation></message>
  <message><source>import</source><translation>Importar ...</translation></message>
  <message><source>load_point_codes</source><translation>Carregar códigos de pontos</translation></message>
  <message><source>point_codes</source><translation>Códigos de pontos</translation></message>
  <message><source>loading_point_codes</source><translation>Carregando códigos de pontos</translation></message>
  <message><source>import_error</source><translation>Ocorreu um erro ao importar os códigos de pontos</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Caixa de informações</translation></message>
  <message><source>display</source><translation>Exibição</translation></message>
  <message><source>attributes</source><translation>Atributos</translation></message>
  <message><source>display_name</source><translation>Nome</translation></message>
  <message><source>display_code</source><translation>Código</translation></message>
  <message><source>display_height</source><translation>Altura</translation></message>
  <message><source>font_size</source><translation>Tamanho do texto</translation></message>
  <message><source>point_code</source><translation>Código do ponto</translation></message>
  <message><source>meas_2d_distance</source><translation>Distância 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Distância 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Distância total 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Distância total 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Área 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Área 3D</translation></message>
  <message><source>meas_slope</source><translation>Declividade</translation></message>
  <message><source>meas_height</source><translation>Altura</translation></message>
  <message><source>meas_azimuth</source><translation>Azimute</translation></message>
  <message><source>point_on_vertex</source><translation>Ponto no vértice</translation></message>
</context>
</TS>
