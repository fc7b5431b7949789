<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pt">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Erro ao carregar a nuvem de pontos %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Erro ao carregar a malha %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Erro ao carregar o ortofoto %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Erro ao carregar os dados de geometria %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Erro ao carregar o volume %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Erro ao carregar as imagens externas %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Erro ao salvar a nuvem de pontos %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Erro ao salvar a malha %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Erro ao salvar o ortofoto %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Erro ao salvar os dados de geometria %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Erro ao salvar o volume %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Erro ao salvar os perfis %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Erro ao carregar %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Erro ao salvar os dados de geometria TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Erro ao carregar os dados de geometria TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Erro ao carregar o arquivo de pontos TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Erro interno ao criar o conversor de sistemas de coordenadas</translation></message>
  <message><source>nothing_read_error</source><translation>nada no arquivo pôde ser lido</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 extremidades de linha indicam pontos que o arquivo não tem: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Entidades do espaço de papel (layouts e suas janelas de visualização) não lidas: %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Entidades do espaço do modelo de outros tipos não lidas: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>o desenho é DXF binário; só DXF de texto pode ser lido</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>O desenho declara como unidade %1 ($INSUNITS %2); suas coordenadas foram tomadas como estão, na unidade do projeto (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Lotes não lidos: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Fora dos elementos de planta e dos alinhamentos, não lidos: %1 linhas, %2 curvas</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Curvas de elementos de planta e alinhamentos que não são círculos completos, não lidas: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>o arquivo contém %1 pontos, menos do que os %2 que o seu cabeçalho conta</translation></message>
  <message><source>las_points_not_counted_note</source><translation>O cabeçalho conta %1 pontos, mas o arquivo contém %2: os pontos depois dos primeiros %1 não foram lidos</translation></message>
  <message><source>las_record_length_error</source><translation>os registros dos pontos têm %1 bytes, mas o formato de ponto %2 precisa de %3</translation></message>
  <message><source>las_extended_format_note</source><translation>A nuvem contém o que o LAS %1 não pode conter (classes acima de 31, mais de 7 retornos ou mais pontos do que ele conta): foi gravada como LAS 1.4 no formato de ponto %2</translation></message>
  <message><source>las_points_cut_note</source><translation>O formato de ponto %1 só contém classes até 31 e no máximo 7 retornos: %2 pontos foram gravados com a classe 0 ou com no máximo 7 retornos; o LAS 1.4 os contém nos formatos de ponto 6, 7 ou 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Os valores de infravermelho próximo dos pontos não são mantidos</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Os %1 bytes extras de cada ponto não são mantidos</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Estes campos dos pontos não são mantidos: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Estes campos dos pontos não são lidos das suas camadas comprimidas, e os valores que contenham não são mantidos: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Estes campos dos pontos não são mantidos: %1; estes outros não são lidos das suas camadas comprimidas, e os valores que contenham também não são mantidos: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>sinalizadores de ponto sintético</translation></message>
  <message><source>las_key_point_flags</source><translation>sinalizadores de ponto-chave</translation></message>
  <message><source>las_withheld_flags</source><translation>sinalizadores de ponto retido</translation></message>
  <message><source>las_overlap_flags</source><translation>sinalizadores de sobreposição</translation></message>
  <message><source>las_scanner_channels</source><translation>canais do scanner</translation></message>
  <message><source>las_scan_direction_flags</source><translation>sinalizadores de direção de varredura</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>sinalizadores de borda da linha de voo</translation></message>
  <message><source>las_scan_angles</source><translation>ângulos de varredura</translation></message>
  <message><source>las_user_data</source><translation>dados do usuário</translation></message>
  <message><source>las_point_source_ids</source><translation>IDs de fonte de pontos</translation></message>
  <message><source>las_wave_packets</source><translation>pacotes de onda</translation></message>
  <message><source>geographic_coordinates_error</source><translation>as coordenadas do arquivo são geográficas, longitudes e latitudes em graus ou outro ângulo, não comprimentos: projete primeiro o arquivo para um sistema de coordenadas em metros ou pés</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS é um formato fechado, que não pode ser lido nem gravado; converta-o para LAS ou LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>o cabeçalho PLY tem uma linha que não é entendida</translation></message>
  <message><source>ply_element_line_error</source><translation>a linha %1 (%2 número %3) contém %4 valores onde o cabeçalho declara %5</translation></message>
  <message><source>obj_index_error</source><translation>linha %1: o canto de face %2 indica um vértice, uma posição de textura ou uma normal que o arquivo não tem</translation></message>
  <message><source>obj_no_face_error</source><translation>o arquivo contém vértices mas nenhuma face; pode ter sido cortado</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Não foi possível ler a textura %1 indicada pelo arquivo de materiais: as faces do seu material não têm textura</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementos do arquivo OBJ que uma malha não contém, não lidos, por palavra-chave: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Não foi possível ler o arquivo de materiais %1 indicado pelo arquivo OBJ: a malha foi carregada sem a sua textura</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Não foi possível ler o arquivo de materiais %1 indicado pelo arquivo OBJ: as faces dos seus materiais não têm textura</translation></message>
  <message><source>ply_no_faces</source><translation>O arquivo contém %1 vértices mas nenhuma face, por isso a malha não tem triângulos; o carregamento de uma nuvem de pontos lê os vértices como pontos</translation></message>
  <message><source>ply_face_colors_note</source><translation>As cores das faces foram dadas aos seus vértices: cada vértice tem a cor média das faces à sua volta</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>As cores das faces não foram usadas, pois os vértices têm cores próprias</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>As propriedades de vértice %1 do arquivo PLY não são mantidas</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>As propriedades de face %1 do arquivo PLY não são mantidas</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>As intensidades dos pontos não são mantidas, pois %1 dos %2 pontos do arquivo não têm</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Os números de retorno dos pontos não são mantidos, pois %1 dos %2 pontos do arquivo não têm</translation></message>
  <message><source>stl_origin_note</source><translation>O STL guarda as posições em precisão simples: o arquivo contém os deslocamentos em metros a partir da origem da malha, x %1, y %2, z %3, que indica no início</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>o cabeçalho conta %1 triângulos, o arquivo contém %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>O cabeçalho conta %1 triângulos, mas o arquivo contém %2: os triângulos depois dos primeiros %1 não foram lidos</translation></message>
  <message><source>faces_left_out</source><translation>Faces omitidas: %1 triângulos que repetem um vértice, %2 faces com menos de três cantos</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Linhas de elementos de planta e alinhamentos sem duas extremidades nem lista de pontos, não lidas: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>As %1 superfícies do arquivo (%2) foram unidas em uma só malha</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Um shapefile não contém textos: %1 textos não gravados</translation></message>
  <message><source>shapefile_values_cut</source><translation>Nomes maiores que os 254 bytes de um campo de shapefile, cortados: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Há pontos a até %1 m da origem da nuvem, onde as posições só são mantidas a %2 m: pontos mais próximos entre si no arquivo podem tornar-se um só</translation></message>
  <message><source>orthophoto_bands_error</source><translation>um ortofoto precisa de RGB ou RGBA de números inteiros de até 15 bits, de uma banda de cinza de 8 ou 16 bits, ou de uma paleta de até 8 bits</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Bandas não usadas, que o arquivo não declara alfa: %1. O ortofoto mostra as bandas 1 a 3 como vermelho, verde e azul</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>As amostras de %1 bits do raster foram escaladas para os 8 bits de um ortofoto, a partir de toda a sua gama</translation></message>
  <message><source>orthophoto_inks_error</source><translation>as cores da imagem são de quatro tintas (CMYK), e um ortofoto precisa de RGB ou cinza</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Um arquivo JPEG não contém transparência: a área fora do ortofoto foi gravada em branco</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Um arquivo JPEG não contém transparência: a área fora do ortofoto foi gravada na cor de fundo %1</translation></message>
  <message><source>elevation_bands_error</source><translation>um raster de elevações precisa de uma banda de números reais ou inteiros</translation></message>
  <message><source>elevation_cells_error</source><translation>as células do raster têm %1 m de largura e %2 m de altura, e um modelo de superfície precisa de células quadradas</translation></message>
  <message><source>elevation_memory_error</source><translation>o raster de %1 × %2 células precisa de %3 GB de memória, e há %4 GB livres</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 células do raster foram omitidas: suas alturas são infinitas ou grandes demais para serem armazenadas</translation></message>
  <message><source>raster_other_system_note</source><translation>As coordenadas do arquivo estão em %1 e são tomadas tal como estão no sistema %2 do projeto: não são convertidas</translation></message>
  <message><source>raster_system_in_local_note</source><translation>As coordenadas do arquivo estão em %1 e são tomadas tal como estão nas coordenadas locais do projeto: não são convertidas</translation></message>
  <message><source>raster_unnamed_system</source><translation>um sistema de coordenadas próprio</translation></message>
  <message><source>elevation_precision_warning</source><translation>Há células a até %1 m da origem do modelo de superfície, onde as posições são mantidas apenas a %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>o raster não está georreferenciado: não tem ponto de ligação nem escala de pixel GeoTIFF, nem arquivo world</translation></message>
  <message><source>raster_rotated_error</source><translation>o raster está girado, ou seus pixels não são quadrados</translation></message>
  <message><source>folder_missing_error</source><translation>a pasta não existe</translation></message>
  <message><source>checksum_error</source><translation>uma parte do arquivo falha a soma de verificação: o arquivo está danificado</translation></message>
  <message><source>cut_short_error</source><translation>o arquivo é mais curto do que indica o seu cabeçalho: foi truncado, como por uma cópia ou um download que não terminou</translation></message>
  <message><source>wave_packets_error</source><translation>os seus pontos trazem pacotes de forma de onda completa, que não podem ser lidos; converta-o para um formato de pontos sem formas de onda</translation></message>
  <message><source>empty_file_note</source><translation>%1 está vazio: nada foi lido dele</translation></message>
  <message><source>landxml_xml_error</source><translation>o XML está mal formado na linha %1, coluna %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Um arquivo %1 não contém textos: %2 textos não gravados</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Um arquivo %1 contém apenas pontos; omitidos: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>linhas %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilinhas %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>círculos %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Atributos de textos que não são mantidos, omitidos: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Tipos de linha que não são mantidos, desenhados como linhas contínuas: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>fator de largura em %1 textos</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>ângulo oblíquo em %1 textos</translation></message>
  <message><source>dxf_text_styles</source><translation>estilo de texto em %1 textos</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>espelhamento em %1 textos</translation></message>
  <message><source>text_points_load_error</source><translation>arquivos de pontos em texto são lidos pela importação de texto delimitado, que pergunta o que cada coluna contém</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Um arquivo %1 contém apenas pontos: os %2 triângulos da malha não foram gravados, apenas os seus vértices</translation></message>
  <message><source>mesh_texture_not_written</source><translation>O arquivo %1 não contém textura: a malha foi gravada sem a sua textura (atlas de textura: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>A malha foi gravada sem a sua textura, como pediam as opções (atlas de textura: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>O arquivo %1 não contém cores: a malha foi gravada sem as cores dos seus vértices</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>A malha foi gravada sem as cores dos seus vértices, como pediam as opções</translation></message>
  <message><source>mesh_normals_not_written</source><translation>O arquivo %1 não contém normais: a malha foi gravada sem as normais dos seus vértices</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>A malha foi gravada sem as normais dos seus vértices, como pediam as opções</translation></message>
  <message><source>cloud_colors_not_written</source><translation>O arquivo %1 não contém cores: a nuvem foi gravada sem as cores dos seus pontos</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>A nuvem foi gravada sem as cores dos seus pontos, como pediam as opções</translation></message>
  <message><source>cloud_normals_not_written</source><translation>O arquivo %1 não contém normais: a nuvem foi gravada sem as normais dos seus pontos</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>A nuvem foi gravada sem as normais dos seus pontos, como pediam as opções</translation></message>
  <message><source>cloud_classes_not_written</source><translation>O arquivo %1 não contém classes: a nuvem foi gravada sem as classes dos seus pontos</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>O arquivo %1 não contém intensidades: a nuvem foi gravada sem as intensidades dos seus pontos</translation></message>
  <message><source>cloud_returns_not_written</source><translation>O arquivo %1 não contém retornos: a nuvem foi gravada sem os números de retorno dos seus pontos</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>O arquivo %1 não contém tempos GPS: a nuvem foi gravada sem os tempos GPS dos seus pontos</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>A nuvem foi gravada sem os tempos GPS dos seus pontos, como pediam as opções</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Carregando o ortofoto</translation></message>
  <message><source>saving_dof</source><translation>Salvando o ortofoto</translation></message>
</context>
</TS>
