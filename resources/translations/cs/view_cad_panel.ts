<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulace ze snímků</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulace ze snímků</translation></message>
  <message><source>images_count</source><translation>Počet snímků</translation></message>
  <message><source>column_count</source><translation>Počet sloupců</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>Vb</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Vrstva vybrána</translation></message>
  <message><source>layer_visible_name</source><translation>Vi</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Vrstva viditelná</translation></message>
  <message><source>layer_locked_name</source><translation>Z</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Vrstva zamčená</translation></message>
  <message><source>layer_name_name</source><translation>Název</translation></message>
  <message><source>layer_name_tooltip</source><translation>Název vrstvy</translation></message>
  <message><source>layer_color_name</source><translation>B</translation></message>
  <message><source>layer_color_tooltip</source><translation>Barva vrstvy</translation></message>
  <message><source>line_weight_name</source><translation>T</translation></message>
  <message><source>line_weight_tooltip</source><translation>Tloušťka čáry</translation></message>
  <message><source>layer_is_selected</source><translation>Vrstva je vybraná</translation></message>
  <message><source>layer_not_selected</source><translation>Vrstva není vybraná</translation></message>
  <message><source>layer_is_visible</source><translation>Vrstva je viditelná</translation></message>
  <message><source>layer_not_visible</source><translation>Vrstva není viditelná</translation></message>
  <message><source>layer_is_locked</source><translation>Vrstva je zamčená</translation></message>
  <message><source>layer_not_locked</source><translation>Vrstva není zamčená</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Dvojklikem změníte název vrstvy</translation></message>
  <message><source>layer_color</source><translation>Barva vrstvy</translation></message>
  <message><source>layer_line_weight</source><translation>Tloušťka čáry vrstvy</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nová vrstva</translation></message>
  <message><source>layer_deletion_message</source><translation>Chcete smazat vrstvu %1 a její obsah?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Potvrdit smazání vrstvy</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Nastavení nástroje:</translation></message>
  <message><source>element_properties</source><translation>Vlastnosti prvku:</translation></message>
  <message><source>edit_tool</source><translation>Nástroj úprav</translation></message>
  <message><source>selection_tool</source><translation>Nástroj výběru</translation></message>
  <message><source>measure_tool</source><translation>Nástroj měření</translation></message>
  <message><source>measure_area_tool</source><translation>Nástroj měření plochy</translation></message>
  <message><source>draw_point_tool</source><translation>Nástroj kreslení bodů</translation></message>
  <message><source>draw_line_tool</source><translation>Nástroj kreslení linií</translation></message>
  <message><source>draw_circle_tool</source><translation>Nástroj kreslení kružnic</translation></message>
  <message><source>select_similar</source><translation>Vybrat podobné</translation></message>
  <message><source>select_similar_layer</source><translation>Vybrat podobné ve stejné vrstvě</translation></message>
  <message><source>function_move</source><translation>Posunout</translation></message>
  <message><source>function_copy</source><translation>Kopírovat</translation></message>
  <message><source>function_trim</source><translation>Nástroj oříznutí</translation></message>
  <message><source>function_extend</source><translation>Nástroj prodloužení</translation></message>
  <message><source>function_intersect</source><translation>Nástroj průsečíku</translation></message>
  <message><source>snapper_settings</source><translation>Nastavení přichytávání:</translation></message>
  <message><source>plane_options</source><translation>Možnosti roviny:</translation></message>
  <message><source>list_of_layers</source><translation>Seznam vrstev:</translation></message>
  <message><source>snapper_point</source><translation>Přichytávání k bodům</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpolovat body</translation></message>
  <message><source>snap_mode_point</source><translation>Bod</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Koncový bod</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Střed úsečky</translation></message>
  <message><source>snap_mode_nearest</source><translation>Nejbližší</translation></message>
  <message><source>snap_mode_center</source><translation>Střed</translation></message>
  <message><source>snap_mode_triangle</source><translation>Trojúhelník</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Kolmo</translation></message>
  <message><source>define_plane</source><translation>Definovat rovinu</translation></message>
  <message><source>confirm_plane</source><translation>Potvrdit rovinu</translation></message>
  <message><source>reset_plane</source><translation>Obnovit</translation></message>
  <message><source>object_ucs</source><translation>Objektový USS</translation></message>
  <message><source>add_layer</source><translation>Přidat vrstvu</translation></message>
  <message><source>delete_layer</source><translation>Smazat vrstvu</translation></message>
  <message><source>delete_all_layers</source><translation>Smazat všechny vrstvy</translation></message>
  <message><source>delete_all_layers_text</source><translation>Chcete smazat všechny vrstvy a jejich obsah?</translation></message>
  <message><source>delete_empty_layers</source><translation>Smazat prázdné vrstvy</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Chcete smazat prázdné vrstvy?</translation></message>
  <message><source>plane_definition_points</source><translation>Přidávání bodů pro definici roviny</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Různé</translation></message>
  <message><source>parameter_closed</source><translation>Uzavřená</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Vzdálenost 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Vzdálenost 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Plocha (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Plocha (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Sklon</translation></message>
  <message><source>parameter_angle2d</source><translation>Úhel (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Celková vzdálenost 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Celková vzdálenost 3D</translation></message>
  <message><source>parameter_height</source><translation>Výška</translation></message>
  <message><source>parameter_point_name</source><translation>Název</translation></message>
  <message><source>parameter_point_code</source><translation>Kód</translation></message>
  <message><source>parameter_name_name</source><translation>Název</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Název parametru</translation></message>
  <message><source>parameter_value_name</source><translation>Hodnota</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Hodnota parametru</translation></message>
  <message><source>parameter_layer</source><translation>Vrstva</translation></message>
  <message><source>parameter_color</source><translation>Barva</translation></message>
  <message><source>parameter_line_weight</source><translation>Tloušťka čáry</translation></message>
  <message><source>parameter_vertex</source><translation>Vrchol</translation></message>
  <message><source>parameter_font_size</source><translation>Velikost písma</translation></message>
  <message><source>parameter_circle_radius</source><translation>Poloměr</translation></message>
  <message><source>item_value_custom</source><translation>Vlastní</translation></message>
  <message><source>item_value_by_layer</source><translation>Podle vrstvy</translation></message>
  <message><source>parameter_yes</source><translation>Ano</translation></message>
  <message><source>parameter_no</source><translation>Ne</translation></message>
  <message><source>parameter_vertex_none</source><translation>Žádný</translation></message>
  <message><source>parameter_circle_center</source><translation>Střed</translation></message>
  <message><source>parameter_point</source><translation>Bod</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>není vybrán žádný vrchol</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>není vybrána žádná kružnice</translation></message>
  <message><source>parameter_general</source><translation>Obecné</translation></message>
  <message><source>parameter_type</source><translation>Typ</translation></message>
  <message><source>item_type_polyline</source><translation>Lomená čára</translation></message>
  <message><source>item_type_circle</source><translation>Kružnice</translation></message>
  <message><source>item_type_point</source><translation>Bod</translation></message>
  <message><source>item_type_measurement</source><translation>Měření</translation></message>
  <message><source>parameter_attributes</source><translation>Atributy</translation></message>
  <message><source>parameter_geometry</source><translation>Geometrie</translation></message>
  <message><source>parameter_circumference</source><translation>Obvod</translation></message>
  <message><source>parameter_length_2d</source><translation>Délka (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Délka (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Celková délka (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Celková délka (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Celková plocha (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Celková plocha (3D)</translation></message>
  <message><source>parameter_display</source><translation>Zobrazení</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3D plochu nelze vypočítat</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linie není uzavřená</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>měření není uzavřené</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>žádné uzavřené linie</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>žádná uzavřená měření</translation></message>
  <message><source>item_mixed</source><translation>Různé</translation></message>
  <message><source>item_yes</source><translation>Ano</translation></message>
  <message><source>item_no</source><translation>Ne</translation></message>
  <message><source>item_vertex_none</source><translation>Žádný</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Různé</translation></message>
  <message><source>item_color_by_layer</source><translation>Podle vrstvy</translation></message>
  <message><source>item_color_custom</source><translation>Vlastní</translation></message>
  <message><source>item_color_select</source><translation>Vyberte barvu prvku</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Podle vrstvy/Vlastní</translation></message>
  <message><source>line_weight_mixed</source><translation>Různé</translation></message>
  <message><source>line_weight_custom</source><translation>Vlastní</translation></message>
  <message><source>line_weight_by_layer</source><translation>Podle vrstvy</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Kód bodu</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Kód bodu</translation></message>
  <message><source>clear_all</source><translation>Vymazat vše</translation></message>
  <message><source>import</source><translation>Importovat ...</translation></message>
  <message><source>load_point_codes</source><translation>Načíst kódy bodů</translation></message>
  <message><source>point_codes</source><translation>Kódy bodů</translation></message>
  <message><source>loading_point_codes</source><translation>Načítání kódů bodů</translation></message>
  <message><source>import_error</source><translation>Při importu kódů bodů došlo k chybě</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Informační pole</translation></message>
  <message><source>display</source><translation>Zobrazení</translation></message>
  <message><source>attributes</source><translation>Atributy</translation></message>
  <message><source>display_name</source><translation>Název</translation></message>
  <message><source>display_code</source><translation>Kód</translation></message>
  <message><source>display_height</source><translation>Výška</translation></message>
  <message><source>font_size</source><translation>Velikost textu</translation></message>
  <message><source>point_code</source><translation>Kód bodu</translation></message>
  <message><source>meas_2d_distance</source><translation>Vzdálenost 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Vzdálenost 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Celková vzdálenost 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Celková vzdálenost 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Plocha 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Plocha 3D</translation></message>
  <message><source>meas_slope</source><translation>Sklon</translation></message>
  <message><source>meas_height</source><translation>Výška</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Bod na vrcholu</translation></message>
</context>
</TS>
