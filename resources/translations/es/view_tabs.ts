<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Imágenes externas</translation></message>
  <message><source>other</source><translation>Otros</translation></message>
  <message><source>point_clouds</source><translation>Nubes de puntos</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>clip</source><translation>Recortar</translation></message>
  <message><source>clip_popup_notice</source><translation>Al final, cada capa será un objeto propio</translation></message>
  <message><source>clip_popup_title</source><translation>Recortar objetos</translation></message>
  <message><source>save_as</source><translation>Guardar como...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Registro automático</translation></message>
  <message><source>automatic_registration</source><translation>Registro automático</translation></message>
  <message><source>by_color</source><translation>Por color</translation></message>
  <message><source>calculate_cloud_color</source><translation>Color de la nube de puntos</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>¿Desea (re)calcular el color de la nube de puntos?</translation></message>
  <message><source>calculate_colors</source><translation>Colorear</translation></message>
  <message><source>calculate_normals</source><translation>Calcular normales</translation></message>
  <message><source>calculate_normals_confirm</source><translation>¿Desea calcular las normales? Se borrará el historial.</translation></message>
  <message><source>calculate_profile</source><translation>Calcular perfil</translation></message>
  <message><source>calculating_profiles</source><translation>Calculando perfiles</translation></message>
  <message><source>classify</source><translation>Clasificación</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Coloreando la nube de puntos</translation></message>
  <message><source>cloud_xray</source><translation>Rayos X</translation></message>
  <message><source>cloud_xray_process</source><translation>Calculando rayos X</translation></message>
  <message><source>duplicate</source><translation>Duplicar</translation></message>
  <message><source>external_view_group_remove</source><translation>Quitar grupo de imágenes externas</translation></message>
  <message><source>external_view_remove</source><translation>Quitar imagen externa</translation></message>
  <message><source>filtering_points</source><translation>Filtrando puntos</translation></message>
  <message><source>generate_points</source><translation>Generar puntos CAD</translation></message>
  <message><source>generating_points</source><translation>Generando puntos CAD</translation></message>
  <message><source>invert_normals</source><translation>Invertir normales</translation></message>
  <message><source>list_of_point_clouds</source><translation>Lista de nubes de puntos:</translation></message>
  <message><source>max_points</source><translation>Máximo de puntos representados:</translation></message>
  <message><source>merge</source><translation>Unir</translation></message>
  <message><source>point_class_remove</source><translation>Quitar</translation></message>
  <message><source>point_render_size</source><translation>Tamaño de representación de puntos:</translation></message>
  <message><source>points_count</source><translation>Total: %1 puntos</translation></message>
  <message><source>points_to_class_process</source><translation>Asignando clases de puntos</translation></message>
  <message><source>polygon_selection</source><translation>Selección por polígono:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Ningún punto de las nubes de puntos mostradas está a lo largo de la línea del perfil: no hay perfil</translation></message>
  <message><source>reduce_no_points</source><translation>No queda ningún punto visible de las clases elegidas que conservar.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Reducir nube de puntos</translation></message>
  <message><source>remove_external_view</source><translation>Quitar imagen externa</translation></message>
  <message><source>remove_external_view_confirm</source><translation>¿Desea quitar la imagen externa?</translation></message>
  <message><source>remove_external_view_group</source><translation>Quitar grupo de imágenes externas</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>¿Desea quitar el grupo de imágenes externas?</translation></message>
  <message><source>remove_gps_time</source><translation>Quitar tiempo de escaneo</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>¿Desea quitar el tiempo de escaneo?</translation></message>
  <message><source>remove_intensity</source><translation>Quitar intensidad</translation></message>
  <message><source>remove_intensity_confirm</source><translation>¿Desea quitar la intensidad?</translation></message>
  <message><source>remove_normals</source><translation>Quitar normales</translation></message>
  <message><source>remove_normals_confirm</source><translation>¿Desea quitar las normales?</translation></message>
  <message><source>remove_return_data</source><translation>Quitar datos de retorno</translation></message>
  <message><source>remove_return_data_confirm</source><translation>¿Desea quitar los datos de retorno?</translation></message>
  <message><source>render_color_custom</source><translation>Personalizado</translation></message>
  <message><source>render_color_default</source><translation>Predeterminado</translation></message>
  <message><source>render_color_dialog</source><translation>Seleccionar color personalizado</translation></message>
  <message><source>render_color_point</source><translation>Color de punto</translation></message>
  <message><source>selecting_points_by_color</source><translation>Seleccionando puntos por color</translation></message>
  <message><source>set_class_to_points</source><translation>Asignar clase a los puntos seleccionados</translation></message>
  <message><source>set_this_class_to_points</source><translation>Asignar esta clase a los puntos seleccionados</translation></message>
  <message><source>tools</source><translation>Herramientas:</translation></message>
  <message><source>transform</source><translation>Transformar</translation></message>
  <message><source>unlimited</source><translation>ilimitado</translation></message>
  <message><source>view_options</source><translation>Opciones de vista:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Altura media...</translation></message>
  <message><source>cad_selection_no_data</source><translation>No se encontraron líneas cerradas en las capas CAD seleccionadas.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Las líneas cerradas de las capas seleccionadas se usarán para seleccionar puntos.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Selección de puntos desde CAD</translation></message>
  <message><source>calculate</source><translation>Calcular</translation></message>
  <message><source>clear</source><translation>Borrar</translation></message>
  <message><source>clip_progress</source><translation>Recortando el objeto según la capa: %1</translation></message>
  <message><source>clip_title</source><translation>Recortando objetos</translation></message>
  <message><source>confirm_delete</source><translation>¿Desea eliminar %1?</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>delete_other</source><translation>Eliminar los demás</translation></message>
  <message><source>delete_selected</source><translation>Eliminar lo seleccionado</translation></message>
  <message><source>deleting_objects</source><translation>Eliminando objetos</translation></message>
  <message><source>deselect</source><translation>Deseleccionar</translation></message>
  <message><source>from_cad</source><translation>Desde CAD</translation></message>
  <message><source>height_dialog</source><translation>Altura [%1]:</translation></message>
  <message><source>heightmap</source><translation>Mapa de alturas</translation></message>
  <message><source>heightmap_gps_time</source><translation>tiempo de escaneo</translation></message>
  <message><source>heightmap_height</source><translation>Altura</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensidad</translation></message>
  <message><source>heightmap_none</source><translation>Ninguno</translation></message>
  <message><source>heightmap_return_data</source><translation>Datos de retorno</translation></message>
  <message><source>increase_height</source><translation>Aumentar altura...</translation></message>
  <message><source>increase_height_dialog</source><translation>Aumentar altura</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Aumentar altura en [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Manipular puntos</translation></message>
  <message><source>manual_registration</source><translation>Registro manual</translation></message>
  <message><source>measurement</source><translation>Medición</translation></message>
  <message><source>move</source><translation>Mover...</translation></message>
  <message><source>point_snapping</source><translation>Referencia a puntos</translation></message>
  <message><source>redo</source><translation>Rehacer</translation></message>
  <message><source>select</source><translation>Seleccionar</translation></message>
  <message><source>set_height</source><translation>Fijar altura en ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Hacer plano a</translation></message>
  <message><source>shading</source><translation>Sombreado</translation></message>
  <message><source>undo</source><translation>Deshacer</translation></message>
  <message><source>zoom_to</source><translation>Zoom a este objeto</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Mallas 3D completas</translation></message>
  <message><source>other</source><translation>Otros</translation></message>
  <message><source>regular_grid_meshes</source><translation>Mallas de cuadrícula regular</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>¿Desea eliminar %1?</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>deleting_contours</source><translation>Eliminando curvas de nivel</translation></message>
  <message><source>export</source><translation>Exportar</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Exportar DXF</translation></message>
  <message><source>export_pdf</source><translation>Exportar PDF</translation></message>
  <message><source>exporting</source><translation>Exportando curvas de nivel</translation></message>
  <message><source>list_of_contours</source><translation>Lista de curvas de nivel:</translation></message>
  <message><source>no_contours_to_export</source><translation>Marque primero las curvas de nivel que desea exportar.</translation></message>
  <message><source>save_contours_dxf</source><translation>Guardar curvas de nivel como DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Guardar curvas de nivel como PDF</translation></message>
  <message><source>sets_written</source><translation>Escrito en %1: %2, cada uno en capas con su nombre.</translation></message>
  <message><source>show_height</source><translation>Mostrar cota</translation></message>
  <message><source>simplify</source><translation>Simplificar</translation></message>
  <message><source>simplify_contour_lines</source><translation>Simplificar curvas de nivel</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>¿Desea simplificar las curvas de nivel?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Calcular área</translation></message>
  <message><source>confirm_delete</source><translation>¿Desea eliminar %1?</translation></message>
  <message><source>cut</source><translation>Recortar</translation></message>
  <message><source>cutting</source><translation>Recortando...</translation></message>
  <message><source>cutting_completed</source><translation>Recorte completado.</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>deleting_dofs</source><translation>Eliminando ortofotos</translation></message>
  <message><source>export_dof</source><translation>Exportar</translation></message>
  <message><source>export_dof_as</source><translation>Exporta la ortofoto como archivo PDF, JPEG o TIFF. Se abrirá un asistente con parámetros adicionales.</translation></message>
  <message><source>export_image</source><translation>Exportar como imagen</translation></message>
  <message><source>export_pdf</source><translation>Exportar como PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Lista de ortofotos:</translation></message>
  <message><source>merge</source><translation>Unir</translation></message>
  <message><source>recalculate_dof</source><translation>Recalcular ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Recalculando ortofoto</translation></message>
  <message><source>select</source><translation>Seleccionar</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Proyectando elementos CAD sobre la malla</translation></message>
  <message><source>calculate_colors</source><translation>Colorear</translation></message>
  <message><source>calculate_contour_lines</source><translation>Calcular curvas de nivel</translation></message>
  <message><source>calculate_mesh_color</source><translation>Color de los vértices de la malla</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>¿Desea (re)calcular el color de los vértices de la malla?</translation></message>
  <message><source>calculate_texture</source><translation>Calcular textura</translation></message>
  <message><source>calculate_volume</source><translation>Calcular volumen</translation></message>
  <message><source>calculating_contours</source><translation>Calculando curvas de nivel ...</translation></message>
  <message><source>calculating_texture</source><translation>Calculando la textura a partir de la ortofoto</translation></message>
  <message><source>calculating_volumes</source><translation>Calculando volúmenes</translation></message>
  <message><source>convert_point_cloud</source><translation>Convertir en nube de puntos</translation></message>
  <message><source>disabled</source><translation>Desactivado</translation></message>
  <message><source>drape_orthophoto</source><translation>Superponer ortofoto</translation></message>
  <message><source>duplicate</source><translation>Duplicar</translation></message>
  <message><source>flatten</source><translation>Aplanar</translation></message>
  <message><source>illegal_vector_size</source><translation>Un volumen necesita exactamente dos superficies</translation></message>
  <message><source>list_of_mesh</source><translation>Lista de mallas:</translation></message>
  <message><source>manual_registration</source><translation>Registro manual</translation></message>
  <message><source>merge</source><translation>Unir</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Coloreando los vértices de la malla</translation></message>
  <message><source>polygon_selection</source><translation>Selección por polígono:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Proyectar CAD sobre la malla</translation></message>
  <message><source>remove_texture</source><translation>Quitar textura</translation></message>
  <message><source>render_color_custom</source><translation>Personalizado</translation></message>
  <message><source>render_color_default</source><translation>Predeterminado</translation></message>
  <message><source>render_color_dialog</source><translation>Seleccionar color personalizado</translation></message>
  <message><source>render_color_surface</source><translation>Color de la superficie</translation></message>
  <message><source>show_grid</source><translation>Mostrar cuadrícula</translation></message>
  <message><source>show_texture</source><translation>Mostrar textura</translation></message>
  <message><source>simplify</source><translation>Simplificar</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Simplificando curvas de nivel ...</translation></message>
  <message><source>texture</source><translation>Textura</translation></message>
  <message><source>texture_compression_off</source><translation>Desactivada</translation></message>
  <message><source>texture_compression_on</source><translation>Activada</translation></message>
  <message><source>texture_compression_options</source><translation>Compresión de textura</translation></message>
  <message><source>tools</source><translation>Herramientas:</translation></message>
  <message><source>transform</source><translation>Transformar</translation></message>
  <message><source>triangles_count</source><translation>Total: %1 triángulos</translation></message>
  <message><source>view_options</source><translation>Opciones de vista:</translation></message>
  <message><source>volumes_calculated</source><translation>Volúmenes calculados</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>No se encontraron selecciones adecuadas para calcular volúmenes</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Selección vacía</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Un volumen se mide donde una región seleccionada en la superficie inicial, %1, se superpone a una región seleccionada en la superficie final, %2. Seleccione el área con Seleccionar en ambas superficies, o calcule a partir de polígonos CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Un volumen se mide sobre la región seleccionada en %1. Seleccione el área con Seleccionar en esa superficie, o calcule a partir de polígonos CAD.</translation></message>
  <message><source>wire_only</source><translation>Solo alambre</translation></message>
  <message><source>wireframe_render_options</source><translation>Malla de alambre</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Texto del punto:</translation></message>
  <message><source>confirm_delete</source><translation>¿Desea eliminar %1?</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>deleting_profiles</source><translation>Eliminando perfiles</translation></message>
  <message><source>list_of_profiles</source><translation>Lista de perfiles:</translation></message>
  <message><source>profile_title</source><translation>Título del perfil:</translation></message>
  <message><source>text_size</source><translation>Tamaño del texto:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Exageración vertical</translation></message>
  <message><source>x_axis</source><translation>Eje X:</translation></message>
  <message><source>y_axis</source><translation>Eje Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Área 2D:</translation></message>
  <message><source>area_3d</source><translation>Área 3D:</translation></message>
  <message><source>confirm_delete</source><translation>¿Desea eliminar %1?</translation></message>
  <message><source>cut</source><translation>Desmonte:</translation></message>
  <message><source>delete</source><translation>Eliminar</translation></message>
  <message><source>deleting_volumes</source><translation>Eliminando volúmenes</translation></message>
  <message><source>fill</source><translation>Terraplén:</translation></message>
  <message><source>heatmap</source><translation>Mapa de calor:</translation></message>
  <message><source>list_of_volumes</source><translation>Lista de volúmenes</translation></message>
  <message><source>load</source><translation>Cargar</translation></message>
  <message><source>total</source><translation>Total:</translation></message>
  <message><source>total_results</source><translation>Resultados totales:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Seleccionar color de línea</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>DESMONTE</translation></message>
  <message><source>fill</source><translation>TERRAPLÉN</translation></message>
  <message><source>maximum</source><translation>Máximo:</translation></message>
  <message><source>minimum</source><translation>Mínimo:</translation></message>
</context>
</TS>
