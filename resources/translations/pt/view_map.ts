<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>QvMapsRenderArea</name>
  <message><source>elem_ground_control_point</source><translation>Ponto de controle</translation></message>
  <message><source>elem_image_disabled</source><translation>Imagem (desativada)</translation></message>
  <message><source>elem_image_enabled</source><translation>Imagem</translation></message>
  <message><source>elem_validation_point</source><translation>Ponto de verificação</translation></message>
  <message><source>msg_data_error</source><translation>Canal de dados inválido</translation></message>
  <message><source>msg_loading</source><translation>Carregando ...</translation></message>
  <message><source>msg_map_error</source><translation>Erro ao inicializar o mapa</translation></message>
  <message><source>msg_no_content</source><translation>Nenhum elemento a exibir</translation></message>
</context>
</TS>
