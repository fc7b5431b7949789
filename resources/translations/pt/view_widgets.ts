<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Comprimento:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Lista de camadas:</translation></message>
  <message><source>layer_is_locked</source><translation>A camada está bloqueada</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Mostrar mais</translation></message>
  <message><source>show_less</source><translation>Mostrar menos</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Mapa de altitudes</translation></message>
  <message><source>intensity</source><translation>Intensidade</translation></message>
  <message><source>gps_time</source><translation>Tempo de varredura</translation></message>
  <message><source>return_data</source><translation>Dados de retorno</translation></message>
  <message><source>confidence</source><translation>Confiança</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Intervalo do mapa de altitudes</translation></message>
  <message><source>max_value</source><translation>Máx.:</translation></message>
  <message><source>min_value</source><translation>Mín.:</translation></message>
  <message><source>confirm</source><translation>Confirmar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Clique para alternar o mapa de cores. Clique com o botão direito para escolher no menu.</translation></message>
  <message><source>color_scheme</source><translation>Esquema de cores</translation></message>
  <message><source>set_limits</source><translation>Definir intervalo</translation></message>
  <message><source>reset</source><translation>Redefinir intervalo</translation></message>
  <message><source>rainbow</source><translation>rainbow</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>tons de cinza</translation></message>
  <message><source>distinct</source><translation>distintas</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Saiba mais</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Operação em andamento...</translation></message>
  <message><source>plese_wait</source><translation>Ocupado, aguarde...</translation></message>
  <message><source>minimize</source><translation>Minimizar</translation></message>
  <message><source>close</source><translation>Fechar</translation></message>
  <message><source>pause</source><translation>Pausar</translation></message>
  <message><source>resume</source><translation>Retomar</translation></message>
  <message><source>stop</source><translation>Parar</translation></message>
  <message><source>paused</source><translation>Pausado</translation></message>
  <message><source>finished</source><translation>Concluído</translation></message>
  <message><source>failed</source><translation>Falhou</translation></message>
  <message><source>stopping</source><translation>Parando</translation></message>
  <message><source>stopping_dots</source><translation>Parando... A CPU pode demorar para parar completamente.</translation></message>
  <message><source>stopped</source><translation>Parado</translation></message>
  <message><source>stopped_notice</source><translation>O trabalho foi parado.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>O trabalho foi parado. Nada foi alterado.</translation></message>
  <message><source>stopped_kept</source><translation>O trabalho foi parado. O que estava concluído antes da paragem foi mantido: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>O trabalho já tinha terminado antes de a interrupção ter efeito. O seu resultado foi mantido.</translation></message>
  <message><source>stop_confirm</source><translation>Confirmar parada</translation></message>
  <message><source>stop_confirm_text</source><translation>Deseja realmente parar?</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>elapsed</source><translation>Decorrido: %1</translation></message>
  <message><source>remaining</source><translation>Restante: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Procurar...</translation></message>
  <message><source>choose_path</source><translation>Escolha um caminho</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Selecionar cor da linha</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Todos os formatos suportados</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Projeto do Tollvik</translation></message>
  <message><source>avi_format</source><translation>Formato de vídeo Avi</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Formato de calibração de câmera do Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Formato de cena SfM</translation></message>
  <message><source>cl3_format</source><translation>Formato TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Formato Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Formato de valores separados por delimitador</translation></message>
  <message><source>dxf_format</source><translation>Formato de intercâmbio de desenhos DXF</translation></message>
  <message><source>e57_format</source><translation>Formato ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Formato genérico de GCP com valores separados por delimitador</translation></message>
  <message><source>geotiff_format</source><translation>Formato de imagem TIFF com georreferenciamento</translation></message>
  <message><source>jpeg_format</source><translation>Formato de imagem JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Formato de volume JSON</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>Arquivo KMZ keyhole markup language</translation></message>
  <message><source>koo_format</source><translation>Formato KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Formato do consórcio LandXML</translation></message>
  <message><source>las_format</source><translation>Formato LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Formato de vídeo Mov</translation></message>
  <message><source>mp4_format</source><translation>Formato de vídeo MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Formato Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Trajetória de câmera do Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Formato PDF</translation></message>
  <message><source>ply_format</source><translation>Formato Stanford PLY/polygon</translation></message>
  <message><source>png_format</source><translation>Formato de imagem PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Formato genérico de nuvem de pontos com valores separados por delimitador</translation></message>
  <message><source>profile_caddy_format</source><translation>Formato de perfil CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Formato JSON compatível com PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Formato de string PROJ</translation></message>
  <message><source>pts_format</source><translation>Formato PTS</translation></message>
  <message><source>shapefile_format</source><translation>Formato shapefile ESRI</translation></message>
  <message><source>stl_format</source><translation>Formato de estereolitografia STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Formato genérico de telemetria com valores separados por delimitador</translation></message>
  <message><source>tiff_format</source><translation>Formato de imagem TIFF</translation></message>
  <message><source>txt_format</source><translation>Formato TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Formato de volume do Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Formato Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Formato LandXML estendido da KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Formato XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Formato LASer/LiDAR otimizado ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Mostrar o painel de triangulação de imagens</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>N/D</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>OK</translation></message>
  <message><source>Save</source><translation>Salvar</translation></message>
  <message><source>SaveAll</source><translation>Salvar tudo</translation></message>
  <message><source>Open</source><translation>Abrir</translation></message>
  <message><source>Yes</source><translation>Sim</translation></message>
  <message><source>YesToAll</source><translation>Sim para todos</translation></message>
  <message><source>No</source><translation>Não</translation></message>
  <message><source>NoToAll</source><translation>Não para todos</translation></message>
  <message><source>Abort</source><translation>Abortar</translation></message>
  <message><source>Retry</source><translation>Repetir</translation></message>
  <message><source>Ignore</source><translation>Ignorar</translation></message>
  <message><source>Close</source><translation>Fechar</translation></message>
  <message><source>Cancel</source><translation>Cancelar</translation></message>
  <message><source>Discard</source><translation>Descartar</translation></message>
  <message><source>Help</source><translation>Ajuda</translation></message>
  <message><source>Apply</source><translation>Aplicar</translation></message>
  <message><source>Reset</source><translation>Redefinir</translation></message>
  <message><source>RestoreDefaults</source><translation>Restaurar padrões</translation></message>
  <message><source>exception</source><translation>Ocorreu um erro: %1</translation></message>
  <message><source>exception_unknown</source><translation>Ocorreu um erro desconhecido</translation></message>
  <message><source>Busy, please wait...</source><translation>Ocupado, aguarde...</translation></message>
  <message><source>file_name_with_quote</source><translation>Um nome de arquivo não pode conter o caractere ". Digite o nome sem ele.</translation></message>
  <message><source>folder_does_not_exist</source><translation>A pasta %1 não existe. Escolha uma pasta que exista ou crie-a primeiro.</translation></message>
  <message><source>file_location</source><translation>O arquivo está em %1</translation></message>
  <message><source>folder_location</source><translation>A pasta é %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Erro</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Superior</translation></message>
  <message><source>view_direction_front</source><translation>Frontal</translation></message>
  <message><source>view_direction_right</source><translation>Direita</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Dados de câmera desconhecidos para </translation></message>
  <message><source>unknown_camera_data</source><translation>Dados de câmera desconhecidos</translation></message>
  <message><source>focal_length</source><translation>Distância focal</translation></message>
  <message><source>sensor_width</source><translation>Largura do sensor</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>polegada</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Estimar automaticamente</translation></message>
  <message><source>continue</source><translation>Continuar</translation></message>
  <message><source>cancel</source><translation>Cancelar</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Não aceite: %1. Este campo aceita números de %2 a %3 com no máximo %4 casas decimais.</translation></message>
  <message><source>refused_positive</source><translation>Não aceite: %1. Este campo aceita números maiores do que 0 com no máximo %2 casas decimais.</translation></message>
  <message><source>refused_whole</source><translation>Não aceite: %1. Este campo aceita números inteiros de %2 a %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Não aceite: %1. Este campo aceita números com no máximo %2 casas decimais.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-simplificado</translation></message>
  <message><source>reduced_name</source><translation>%1-reduzida</translation></message>
  <message><source>clip_name</source><translation>%1-recorte</translation></message>
  <message><source>clip_layer_name</source><translation>%1-recorte-%2</translation></message>
  <message><source>converted_name</source><translation>%1-convertida</translation></message>
  <message><source>xray_name</source><translation>%1-raios-X-resolução%2</translation></message>
  <message><source>top_view_name</source><translation>%1_superior</translation></message>
</context>
</TS>
