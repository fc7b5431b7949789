<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Arquivo corrompido</translation></message>
  <message><source>error_no_file</source><translation>O arquivo não existe</translation></message>
  <message><source>load_error_read</source><translation>Não foi possível ler o arquivo</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Nunca classificado</translation></message>
  <message><source>unassigned</source><translation>Não atribuído</translation></message>
  <message><source>ground</source><translation>Terreno</translation></message>
  <message><source>low_vegetation</source><translation>Vegetação baixa</translation></message>
  <message><source>medium_vegetation</source><translation>Vegetação média</translation></message>
  <message><source>high_vegetation</source><translation>Vegetação alta</translation></message>
  <message><source>building</source><translation>Edificação</translation></message>
  <message><source>low_point</source><translation>Ponto baixo</translation></message>
  <message><source>water</source><translation>Água</translation></message>
  <message><source>rail</source><translation>Ferrovia</translation></message>
  <message><source>road_surface</source><translation>Superfície viária</translation></message>
  <message><source>wire_guard</source><translation>Fio - para-raios</translation></message>
  <message><source>wire_conductor</source><translation>Fio - condutor</translation></message>
  <message><source>transmission_tower</source><translation>Torre de transmissão</translation></message>
  <message><source>wire_structure_connector</source><translation>Fio - conector de estrutura</translation></message>
  <message><source>bridge_deck</source><translation>Tabuleiro de ponte</translation></message>
  <message><source>high_noise</source><translation>Ruído alto</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Curvas de nível</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Padrão</translation></message>
  <message><source>move_select_origin</source><translation>Selecionar origem do deslocamento</translation></message>
  <message><source>move_select_target</source><translation>Selecionar destino do deslocamento</translation></message>
  <message><source>cad_data_name</source><translation>Dados CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografias cujo tamanho não é o que suas etiquetas indicam: %1. A primeira, %2, tem %3 × %4 pixels onde as etiquetas indicam %5 × %6, como após um redimensionamento. É usado o seu próprio tamanho.</translation></message>
  <message><source>photographs_outside_folder</source><translation>O projeto indica %1 fotografias fora da sua pasta de fotografias %2. Não são lidas ao abrir, apenas quando as processar:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Nenhuma fotografia do projeto está na sua pasta de fotografias %1, por isso não é criada lá nenhuma pasta de trabalho. Localize primeiro as fotografias.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Novo perfil</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>distância</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>new_project_name</source><translation>Novo projeto</translation></message>
  <message><source>profile_name</source><translation>Perfil %1</translation></message>
  <message><source>not_project_file</source><translation>%1 não é um arquivo de projeto: o nome de um arquivo de projeto termina em .qvx</translation></message>
  <message><source>project_file_missing</source><translation>O arquivo de projeto %1 não existe</translation></message>
  <message><source>project_file_missing_save_left</source><translation>O arquivo de projeto %1 não existe. Um salvamento interrompido deixou o projeto completo em %2: renomeie esse arquivo para %1 para abri-lo</translation></message>
  <message><source>interrupted_save_kept</source><translation>Um salvamento interrompido de %2 deixou um projeto completo em %1. Ele é mantido, pois pode conter trabalho que falta em %2: abra-o para ver e exclua-o quando não for mais necessário</translation></message>
  <message><source>project_not_written</source><translation>Não foi possível salvar o projeto como %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Não foi possível ler o arquivo de projeto %1: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Novo volume</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Malha</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Nuvem de pontos</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Nuvem de pontos esparsa</translation></message>
  <message><source>surface_model_name</source><translation>Modelo de superfície</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Malha triangulada</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Não foi possível compactar uma parte do ortofoto de %1 × %2 pixels: a memória pode ter se esgotado.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>O recorte do ortofoto “%1” teria %2 × %3 pixels, mais do que um ortofoto consegue conter: escolha uma região menor.</translation></message>
</context>
</TS>
