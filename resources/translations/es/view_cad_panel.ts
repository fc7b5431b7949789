<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulación en imágenes</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulación en imágenes</translation></message>
  <message><source>images_count</source><translation>Número de imágenes</translation></message>
  <message><source>column_count</source><translation>Número de columnas</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Capa seleccionada</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Capa visible</translation></message>
  <message><source>layer_locked_name</source><translation>B</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Capa bloqueada</translation></message>
  <message><source>layer_name_name</source><translation>Nombre</translation></message>
  <message><source>layer_name_tooltip</source><translation>Nombre de la capa</translation></message>
  <message><source>layer_color_name</source><translation>C</translation></message>
  <message><source>layer_color_tooltip</source><translation>Color de la capa</translation></message>
  <message><source>line_weight_name</source><translation>G</translation></message>
  <message><source>line_weight_tooltip</source><translation>Grosor de línea</translation></message>
  <message><source>layer_is_selected</source><translation>La capa está seleccionada</translation></message>
  <message><source>layer_not_selected</source><translation>La capa no está seleccionada</translation></message>
  <message><source>layer_is_visible</source><translation>La capa es visible</translation></message>
  <message><source>layer_not_visible</source><translation>La capa no es visible</translation></message>
  <message><source>layer_is_locked</source><translation>La capa está bloqueada</translation></message>
  <message><source>layer_not_locked</source><translation>La capa no está bloqueada</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Doble clic para cambiar el nombre de la capa</translation></message>
  <message><source>layer_color</source><translation>Color de la capa</translation></message>
  <message><source>layer_line_weight</source><translation>Grosor de línea de la capa</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nueva capa</translation></message>
  <message><source>layer_deletion_message</source><translation>¿Desea eliminar la capa %1 y su contenido?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Confirmar la eliminación de la capa</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Configuración de la herramienta:</translation></message>
  <message><source>element_properties</source><translation>Propiedades del elemento:</translation></message>
  <message><source>edit_tool</source><translation>Herramienta de edición</translation></message>
  <message><source>selection_tool</source><translation>Herramienta de selección</translation></message>
  <message><source>measure_tool</source><translation>Herramienta de medición</translation></message>
  <message><source>measure_area_tool</source><translation>Herramienta de medición de áreas</translation></message>
  <message><source>draw_point_tool</source><translation>Herramienta de dibujo de puntos</translation></message>
  <message><source>draw_line_tool</source><translation>Herramienta de dibujo de líneas</translation></message>
  <message><source>draw_circle_tool</source><translation>Herramienta de dibujo de círculos</translation></message>
  <message><source>select_similar</source><translation>Seleccionar similares</translation></message>
  <message><source>select_similar_layer</source><translation>Seleccionar similares en la misma capa</translation></message>
  <message><source>function_move</source><translation>Mover</translation></message>
  <message><source>function_copy</source><translation>Copiar</translation></message>
  <message><source>function_trim</source><translation>Herramienta de recorte</translation></message>
  <message><source>function_extend</source><translation>Herramienta de alargamiento</translation></message>
  <message><source>function_intersect</source><translation>Herramienta de intersección</translation></message>
  <message><source>snapper_settings</source><translation>Configuración de referencias:</translation></message>
  <message><source>plane_options</source><translation>Opciones de plano:</translation></message>
  <message><source>list_of_layers</source><translation>Lista de capas:</translation></message>
  <message><source>snapper_point</source><translation>Referencia a puntos</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpolar puntos</translation></message>
  <message><source>snap_mode_point</source><translation>Punto</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Punto final</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Punto medio</translation></message>
  <message><source>snap_mode_nearest</source><translation>Cercano</translation></message>
  <message><source>snap_mode_center</source><translation>Centro</translation></message>
  <message><source>snap_mode_triangle</source><translation>Triángulo</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicular</translation></message>
  <message><source>define_plane</source><translation>Definir plano</translation></message>
  <message><source>confirm_plane</source><translation>Confirmar plano</translation></message>
  <message><source>reset_plane</source><translation>Restablecer</translation></message>
  <message><source>object_ucs</source><translation>SCP del objeto</translation></message>
  <message><source>add_layer</source><translation>Añadir capa</translation></message>
  <message><source>delete_layer</source><translation>Eliminar capa</translation></message>
  <message><source>delete_all_layers</source><translation>Eliminar todas las capas</translation></message>
  <message><source>delete_all_layers_text</source><translation>¿Desea eliminar todas las capas y su contenido?</translation></message>
  <message><source>delete_empty_layers</source><translation>Eliminar capas vacías</translation></message>
  <message><source>delete_empty_layers_text</source><translation>¿Desea eliminar las capas vacías?</translation></message>
  <message><source>plane_definition_points</source><translation>Añadiendo puntos para definir el plano</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Mixto</translation></message>
  <message><source>parameter_closed</source><translation>Cerrada</translation></message>
  <message><source>parameter_azimuth</source><translation>Acimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Distancia 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Distancia 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Área (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Área (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Pendiente</translation></message>
  <message><source>parameter_angle2d</source><translation>Ángulo (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Distancia total 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Distancia total 3D</translation></message>
  <message><source>parameter_height</source><translation>Altura</translation></message>
  <message><source>parameter_point_name</source><translation>Nombre</translation></message>
  <message><source>parameter_point_code</source><translation>Código</translation></message>
  <message><source>parameter_name_name</source><translation>Nombre</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Nombre del parámetro</translation></message>
  <message><source>parameter_value_name</source><translation>Valor</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Valor del parámetro</translation></message>
  <message><source>parameter_layer</source><translation>Capa</translation></message>
  <message><source>parameter_color</source><translation>Color</translation></message>
  <message><source>parameter_line_weight</source><translation>Grosor de línea</translation></message>
  <message><source>parameter_vertex</source><translation>Vértice</translation></message>
  <message><source>parameter_font_size</source><translation>Tamaño de fuente</translation></message>
  <message><source>parameter_circle_radius</source><translation>Radio</translation></message>
  <message><source>item_value_custom</source><translation>Personalizado</translation></message>
  <message><source>item_value_by_layer</source><translation>Por capa</translation></message>
  <message><source>parameter_yes</source><translation>Sí</translation></message>
  <message><source>parameter_no</source><translation>No</translation></message>
  <message><source>parameter_vertex_none</source><translation>Ninguno</translation></message>
  <message><source>parameter_circle_center</source><translation>Centro</translation></message>
  <message><source>parameter_point</source><translation>Punto</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>ningún vértice seleccionado</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>ningún círculo seleccionado</translation></message>
  <message><source>parameter_general</source><translation>General</translation></message>
  <message><source>parameter_type</source><translation>Tipo</translation></message>
  <message><source>item_type_polyline</source><translation>Polilínea</translation></message>
  <message><source>item_type_circle</source><translation>Círculo</translation></message>
  <message><source>item_type_point</source><translation>Punto</translation></message>
  <message><source>item_type_measurement</source><translation>Medición</translation></message>
  <message><source>parameter_attributes</source><translation>Atributos</translation></message>
  <message><source>parameter_geometry</source><translation>Geometría</translation></message>
  <message><source>parameter_circumference</source><translation>Circunferencia</translation></message>
  <message><source>parameter_length_2d</source><translation>Longitud (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Longitud (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Longitud total (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Longitud total (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Área total (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Área total (3D)</translation></message>
  <message><source>parameter_display</source><translation>Visualización</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>no se puede calcular el área 3D</translation></message>
  <message><source>parameter_line_not_closed</source><translation>línea no cerrada</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>medición no cerrada</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>ninguna línea cerrada</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>ninguna medición cerrada</translation></message>
  <message><source>item_mixed</source><translation>Mixto</translation></message>
  <message><source>item_yes</source><translation>Sí</translation></message>
  <message><source>item_no</source><translation>No</translation></message>
  <message><source>item_vertex_none</source><translation>Ninguno</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Mixto</translation></message>
  <message><source>item_color_by_layer</source><translation>Por capa</translation></message>
  <message><source>item_color_custom</source><translation>Personalizado</translation></message>
  <message><source>item_color_select</source><translation>Seleccionar color del elemento</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Por capa/Personalizado</translation></message>
  <message><source>line_weight_mixed</source><translation>Mixto</translation></message>
  <message><source>line_weight_custom</source><translation>Personalizado</translation></message>
  <message><source>line_weight_by_layer</source><translation>Por capa</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Código de punto</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Código de punto</translation></message>
  <message><source>clear_all</source><translation>Borrar todo</translation></message>
  <message><source>import</source><translation>Importar ...</translation></message>
  <message><source>load_point_codes</source><translation>Cargar códigos de punto</translation></message>
  <message><source>point_codes</source><translation>Códigos de punto</translation></message>
  <message><source>loading_point_codes</source><translation>Cargando códigos de punto</translation></message>
  <message><source>import_error</source><translation>Se produjo un error al importar los códigos de punto</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Cuadro de información</translation></message>
  <message><source>display</source><translation>Visualización</translation></message>
  <message><source>attributes</source><translation>Atributos</translation></message>
  <message><source>display_name</source><translation>Nombre</translation></message>
  <message><source>display_code</source><translation>Código</translation></message>
  <message><source>display_height</source><translation>Altura</translation></message>
  <message><source>font_size</source><translation>Tamaño del texto</translation></message>
  <message><source>point_code</source><translation>Código de punto</translation></message>
  <message><source>meas_2d_distance</source><translation>Distancia 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Distancia 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Distancia total 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Distancia total 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Área 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Área 3D</translation></message>
  <message><source>meas_slope</source><translation>Pendiente</translation></message>
  <message><source>meas_height</source><translation>Altura</translation></message>
  <message><source>meas_azimuth</source><translation>Acimut</translation></message>
  <message><source>point_on_vertex</source><translation>Punto en vértice</translation></message>
</context>
</TS>
