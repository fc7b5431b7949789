<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>QvViewObservationRenderArea</name>
  <message><source>delete_this_observation</source><translation>Excluir esta observação</translation></message>
  <message><source>delete_other_observations</source><translation>Excluir as outras observações deste ponto</translation></message>
  <message><source>delete_all_observations</source><translation>Excluir todas as observações deste ponto</translation></message>
  <message><source>confirm_pos_delete_all_observations</source><translation>Confirmar a posição e excluir todas as observações deste ponto</translation></message>
  <message><source>has_observations_elsewhere</source><translation>Tem observações em outras imagens</translation></message>
</context>
<context><name>ProfileViewer</name>
  <message><source>profile_points</source><translation>Pontos do perfil</translation></message>
  <message><source>profile_lines</source><translation>Linhas do perfil</translation></message>
  <message><source>anchor_points</source><translation>Pontos de ancoragem</translation></message>
  <message><source>annotations</source><translation>Pontos adicionados</translation></message>
  <message><source>annotation_adding</source><translation>Adicionar pontos</translation></message>
  <message><source>reset_view</source><translation>Redefinir vista</translation></message>
  <message><source>reconnect</source><translation>Reconectar</translation></message>
  <message><source>delete</source><translation>Excluir</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_profile_dxf</source><translation>Exportar DXF</translation></message>
  <message><source>export_profile_pdf</source><translation>Exportar PDF</translation></message>
  <message><source>export_profile_caddy</source><translation>Exportar para CADdy</translation></message>
  <message><source>save_profile_dxf</source><translation>Salvar perfil como DXF</translation></message>
  <message><source>save_profile_pdf</source><translation>Salvar perfil como PDF</translation></message>
  <message><source>save_profile_caddy</source><translation>Salvar no formato CADdy</translation></message>
  <message><source>exporting_profiles</source><translation>Exportando perfis</translation></message>
</context>
<context><name>QvXrayRenderAreaAggregator</name>
  <message><source>top</source><translation>Superior</translation></message>
  <message><source>front</source><translation>Frontal</translation></message>
  <message><source>right</source><translation>Direita</translation></message>
</context>
</TS>
