<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>A %1 haveria cerca de um ponto por pixel.</translation></message>
  <message><source>nearly_empty_image</source><translation>“%1” mostra um ponto em %2 dos seus pixels a %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>A sua caixa contém %1 pontos da nuvem, em %2 dos pixels: %3 pontos por pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Foram desenhados %1 deles (%2): os restantes estão em superfícies voltadas para a vista, que se desvanecem.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Pixels maiores não os mostrariam.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>A %1 haveria cerca de um ponto desenhado por pixel.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Mesmo a %1, o maior pixel que a caixa de diálogo aceita, haveria cerca de %2 pontos desenhados por pixel.</translation></message>
  <message><source>nearly_empty_title</source><translation>Quase nada representado</translation></message>
  <message><source>tools</source><translation>Ferramentas</translation></message>
  <message><source>views</source><translation>Vistas</translation></message>
  <message><source>align_xray_tooltip</source><translation>Alinhar modelo</translation></message>
  <message><source>layout_section_tooltip</source><translation>Calcular nova planta/seção</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Ferramenta de desenho de pontos</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Ferramenta de desenho de linhas</translation></message>
  <message><source>snap_mode_point</source><translation>Ponto</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Extremidade</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Ponto médio</translation></message>
  <message><source>snap_mode_nearest</source><translation>Mais próximo</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicular</translation></message>
  <message><source>object_ucs</source><translation>UCS do objeto</translation></message>
  <message><source>snapper_settings</source><translation>Configurações de captura:</translation></message>
  <message><source>ucs_settings</source><translation>Configurações do UCS:</translation></message>
  <message><source>select_all</source><translation>Selecionar tudo</translation></message>
  <message><source>deselect_all</source><translation>Desmarcar tudo</translation></message>
  <message><source>recalculate</source><translation>Recalcular</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Não é possível recalcular o raio X sem a nuvem de pontos de origem</translation></message>
  <message><source>detect_lines</source><translation>Detectar linhas</translation></message>
  <message><source>save_as</source><translation>Salvar como...</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>confirm_delete</source><translation>Deseja excluir %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Não é possível excluir uma vista padrão</translation></message>
  <message><source>properties</source><translation>Propriedades</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Não é possível recalcular este raio X porque a nuvem de pontos de origem foi excluída.</translation></message>
  <message><source>calculating_xray</source><translation>Calculando as vistas 2D</translation></message>
  <message><source>cloud_xray_process</source><translation>Processando a vista %1</translation></message>
  <message><source>layout</source><translation>Planta</translation></message>
  <message><source>section</source><translation>Seção</translation></message>
  <message><source>detecting_lines</source><translation>Detectando linhas</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Superior</translation></message>
  <message><source>front</source><translation>Frontal</translation></message>
  <message><source>right</source><translation>Direita</translation></message>
  <message><source>views</source><translation>Vistas</translation></message>
</context>
</TS>
