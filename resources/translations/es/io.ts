<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Error al cargar la nube de puntos %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Error al cargar la malla %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Error al cargar la ortofoto %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Error al cargar los datos geométricos %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Error al cargar el volumen %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Error al cargar las imágenes externas %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Error al guardar la nube de puntos %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Error al guardar la malla %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Error al guardar la ortofoto %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Error al guardar los datos geométricos %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Error al guardar el volumen %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Error al guardar los perfiles %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Error al cargar %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Error al guardar los datos geométricos TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Error al cargar los datos geométricos TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Error al cargar el archivo de puntos TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Error interno al crear el conversor de sistemas de coordenadas</translation></message>
  <message><source>nothing_read_error</source><translation>no se pudo leer nada del archivo</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 extremos de línea nombran puntos que el archivo no tiene: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Entidades del espacio papel (presentaciones y sus ventanas gráficas) no leídas: %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Entidades del espacio modelo de otros tipos no leídas: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>el dibujo es DXF binario; solo se puede leer DXF de texto</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>El dibujo declara como unidad %1 ($INSUNITS %2); sus coordenadas se tomaron tal como están, en la unidad del proyecto (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Parcelas no leídas: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Fuera de los elementos de plano y los ejes, no leídos: %1 líneas, %2 curvas</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Curvas de elementos de plano y ejes que no forman círculos completos, no leídas: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>el archivo contiene %1 puntos, menos que los %2 que cuenta su cabecera</translation></message>
  <message><source>las_points_not_counted_note</source><translation>La cabecera cuenta %1 puntos, pero el archivo contiene %2: los puntos después de los primeros %1 no se leyeron</translation></message>
  <message><source>las_record_length_error</source><translation>los registros de los puntos tienen %1 bytes, pero el formato de punto %2 necesita %3</translation></message>
  <message><source>las_extended_format_note</source><translation>La nube contiene lo que LAS %1 no puede contener (clases por encima de 31, más de 7 retornos o más puntos de los que cuenta): se escribió como LAS 1.4 en el formato de punto %2</translation></message>
  <message><source>las_points_cut_note</source><translation>El formato de punto %1 solo contiene clases hasta 31 y como mucho 7 retornos: %2 puntos se escribieron con la clase 0 o con 7 retornos como mucho; LAS 1.4 los contiene en los formatos de punto 6, 7 u 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Los valores de infrarrojo cercano de los puntos no se conservan</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Los %1 bytes adicionales de cada punto no se conservan</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Estos campos de los puntos no se conservan: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Estos campos de los puntos no se leen de sus capas comprimidas, y los valores que contengan no se conservan: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Estos campos de los puntos no se conservan: %1; estos otros no se leen de sus capas comprimidas, y los valores que contengan tampoco se conservan: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>indicadores de punto sintético</translation></message>
  <message><source>las_key_point_flags</source><translation>indicadores de punto clave</translation></message>
  <message><source>las_withheld_flags</source><translation>indicadores de punto retenido</translation></message>
  <message><source>las_overlap_flags</source><translation>indicadores de solape</translation></message>
  <message><source>las_scanner_channels</source><translation>canales del escáner</translation></message>
  <message><source>las_scan_direction_flags</source><translation>indicadores de dirección de escaneo</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>indicadores de borde de línea de vuelo</translation></message>
  <message><source>las_scan_angles</source><translation>ángulos de escaneo</translation></message>
  <message><source>las_user_data</source><translation>datos de usuario</translation></message>
  <message><source>las_point_source_ids</source><translation>ID de fuente de puntos</translation></message>
  <message><source>las_wave_packets</source><translation>paquetes de onda</translation></message>
  <message><source>geographic_coordinates_error</source><translation>las coordenadas del archivo son geográficas, longitudes y latitudes en grados u otro ángulo, no longitudes métricas: proyecte primero el archivo a un sistema de coordenadas en metros o pies</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS es un formato cerrado que no se puede leer ni escribir; conviértalo a LAS o LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>la cabecera PLY tiene una línea que no se entiende</translation></message>
  <message><source>ply_element_line_error</source><translation>la línea %1 (%2 número %3) contiene %4 valores donde la cabecera declara %5</translation></message>
  <message><source>obj_index_error</source><translation>línea %1: la esquina de cara %2 nombra un vértice, una posición de textura o una normal que el archivo no tiene</translation></message>
  <message><source>obj_no_face_error</source><translation>el archivo contiene vértices pero ninguna cara; puede que esté cortado</translation></message>
  <message><source>obj_texture_missing_note</source><translation>No se pudo leer la textura %1 que nombra el archivo de materiales: las caras de su material no tienen textura</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementos del archivo OBJ que una malla no contiene, no leídos, por su palabra clave: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>No se pudo leer el archivo de materiales %1 que nombra el archivo OBJ: la malla se cargó sin su textura</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>No se pudo leer el archivo de materiales %1 que nombra el archivo OBJ: las caras de sus materiales no tienen textura</translation></message>
  <message><source>ply_no_faces</source><translation>El archivo contiene %1 vértices pero ninguna cara, así que la malla no tiene triángulos; la carga de una nube de puntos lee los vértices como puntos</translation></message>
  <message><source>ply_face_colors_note</source><translation>Los colores de las caras se dieron a sus vértices: cada vértice tiene el color medio de las caras que lo rodean</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>No se usaron los colores de las caras, porque los vértices tienen colores propios</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Las propiedades de vértice %1 del archivo PLY no se conservan</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Las propiedades de cara %1 del archivo PLY no se conservan</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Las intensidades de los puntos no se conservan, ya que %1 de los %2 puntos del archivo no tienen</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Los números de retorno de los puntos no se conservan, ya que %1 de los %2 puntos del archivo no tienen</translation></message>
  <message><source>stl_origin_note</source><translation>STL guarda las posiciones en precisión simple: el archivo contiene los desplazamientos en metros desde el origen de la malla, x %1, y %2, z %3, que nombra al principio</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>la cabecera cuenta %1 triángulos, el archivo contiene %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>La cabecera cuenta %1 triángulos, pero el archivo contiene %2: los triángulos después de los primeros %1 no se leyeron</translation></message>
  <message><source>faces_left_out</source><translation>Caras omitidas: %1 triángulos que repiten un vértice, %2 caras de menos de tres esquinas</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Líneas de elementos de plano y alineaciones sin dos extremos ni lista de puntos, no leídas: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>Las %1 superficies del archivo (%2) se unieron en una sola malla</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Un shapefile no contiene textos: %1 textos no escritos</translation></message>
  <message><source>shapefile_values_cut</source><translation>Nombres más largos que los 254 bytes de un campo de shapefile, recortados: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Hay puntos hasta a %1 m del origen de la nube, donde las posiciones solo se conservan a %2 m: puntos más cercanos entre sí en el archivo pueden volverse uno</translation></message>
  <message><source>orthophoto_bands_error</source><translation>una ortofoto necesita RGB o RGBA de números enteros de hasta 15 bits, una banda gris de 8 o 16 bits, o una paleta de hasta 8 bits</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Bandas no usadas, que el archivo no declara alfa: %1. La ortofoto muestra las bandas 1 a 3 como rojo, verde y azul</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Las muestras de %1 bits del ráster se escalaron a los 8 bits de una ortofoto, desde todo su rango</translation></message>
  <message><source>orthophoto_inks_error</source><translation>los colores de la imagen son de cuatro tintas (CMYK), y una ortofoto necesita RGB o gris</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Un archivo JPEG no contiene transparencia: el área fuera de la ortofoto se guardó en blanco</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Un archivo JPEG no contiene transparencia: el área fuera de la ortofoto se guardó en el color de fondo %1</translation></message>
  <message><source>elevation_bands_error</source><translation>un ráster de elevaciones necesita una banda de números reales o enteros</translation></message>
  <message><source>elevation_cells_error</source><translation>las celdas del ráster miden %1 m de ancho y %2 m de alto, y un modelo de superficie necesita celdas cuadradas</translation></message>
  <message><source>elevation_memory_error</source><translation>el ráster de %1 × %2 celdas necesita %3 GB de memoria, y hay %4 GB libres</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>se omitieron %1 celdas del ráster: sus alturas son infinitas o demasiado grandes para guardarse</translation></message>
  <message><source>raster_other_system_note</source><translation>Las coordenadas del archivo están en %1 y se toman tal cual en el sistema %2 del proyecto: no se convierten</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Las coordenadas del archivo están en %1 y se toman tal cual en las coordenadas locales del proyecto: no se convierten</translation></message>
  <message><source>raster_unnamed_system</source><translation>un sistema de coordenadas propio</translation></message>
  <message><source>elevation_precision_warning</source><translation>Hay celdas hasta a %1 m del origen del modelo de superficie, donde las posiciones solo se conservan con %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>el ráster no está georreferenciado: no tiene punto de enlace ni escala de píxel GeoTIFF, ni archivo world</translation></message>
  <message><source>raster_rotated_error</source><translation>el ráster está girado, o sus píxeles no son cuadrados</translation></message>
  <message><source>folder_missing_error</source><translation>la carpeta no existe</translation></message>
  <message><source>checksum_error</source><translation>una parte del archivo no supera su suma de comprobación: el archivo está dañado</translation></message>
  <message><source>cut_short_error</source><translation>el archivo es más corto de lo que indica su cabecera: quedó truncado, como por una copia o una descarga que no terminó</translation></message>
  <message><source>wave_packets_error</source><translation>sus puntos llevan paquetes de onda completa, que no se pueden leer; conviértalo a un formato de puntos sin ondas</translation></message>
  <message><source>empty_file_note</source><translation>%1 está vacío: no se ha leído nada de él</translation></message>
  <message><source>landxml_xml_error</source><translation>el XML está mal formado en la línea %1, columna %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Un archivo %1 no contiene textos: %2 textos no escritos</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Un archivo %1 solo contiene puntos; omitidos: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>líneas %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilíneas %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>círculos %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Atributos de textos que no se conservan, omitidos: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Tipos de línea que no se conservan, dibujados como líneas continuas: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>factor de anchura en %1 textos</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>ángulo de inclinación en %1 textos</translation></message>
  <message><source>dxf_text_styles</source><translation>estilo de texto en %1 textos</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>simetría en %1 textos</translation></message>
  <message><source>text_points_load_error</source><translation>los archivos de puntos en texto se leen con la importación de texto delimitado, que pregunta qué contiene cada columna</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Un archivo %1 solo contiene puntos: no se escribieron los %2 triángulos de la malla, solo sus vértices</translation></message>
  <message><source>mesh_texture_not_written</source><translation>El archivo %1 no contiene textura: la malla se guardó sin su textura (atlas de textura: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>La malla se guardó sin su textura, como pedían las opciones (atlas de textura: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>El archivo %1 no contiene colores: la malla se guardó sin los colores de sus vértices</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>La malla se guardó sin los colores de sus vértices, como pedían las opciones</translation></message>
  <message><source>mesh_normals_not_written</source><translation>El archivo %1 no contiene normales: la malla se guardó sin las normales de sus vértices</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>La malla se guardó sin las normales de sus vértices, como pedían las opciones</translation></message>
  <message><source>cloud_colors_not_written</source><translation>El archivo %1 no contiene colores: la nube se guardó sin los colores de sus puntos</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>La nube se guardó sin los colores de sus puntos, como pedían las opciones</translation></message>
  <message><source>cloud_normals_not_written</source><translation>El archivo %1 no contiene normales: la nube se guardó sin las normales de sus puntos</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>La nube se guardó sin las normales de sus puntos, como pedían las opciones</translation></message>
  <message><source>cloud_classes_not_written</source><translation>El archivo %1 no contiene clases: la nube se guardó sin las clases de sus puntos</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>El archivo %1 no contiene intensidades: la nube se guardó sin las intensidades de sus puntos</translation></message>
  <message><source>cloud_returns_not_written</source><translation>El archivo %1 no contiene retornos: la nube se guardó sin los números de retorno de sus puntos</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>El archivo %1 no contiene tiempos GPS: la nube se guardó sin los tiempos GPS de sus puntos</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>La nube se guardó sin los tiempos GPS de sus puntos, como pedían las opciones</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Cargando ortofoto</translation></message>
  <message><source>saving_dof</source><translation>Guardando ortofoto</translation></message>
</context>
</TS>
