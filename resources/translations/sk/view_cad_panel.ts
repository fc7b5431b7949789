<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulácia zo snímok</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulácia zo snímok</translation></message>
  <message><source>images_count</source><translation>Počet snímok</translation></message>
  <message><source>column_count</source><translation>Počet stĺpcov</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>Vb</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Vrstva vybraná</translation></message>
  <message><source>layer_visible_name</source><translation>Vi</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Vrstva viditeľná</translation></message>
  <message><source>layer_locked_name</source><translation>U</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Vrstva uzamknutá</translation></message>
  <message><source>layer_name_name</source><translation>Názov</translation></message>
  <message><source>layer_name_tooltip</source><translation>Názov vrstvy</translation></message>
  <message><source>layer_color_name</source><translation>F</translation></message>
  <message><source>layer_color_tooltip</source><translation>Farba vrstvy</translation></message>
  <message><source>line_weight_name</source><translation>H</translation></message>
  <message><source>line_weight_tooltip</source><translation>Hrúbka čiary</translation></message>
  <message><source>layer_is_selected</source><translation>Vrstva je vybraná</translation></message>
  <message><source>layer_not_selected</source><translation>Vrstva nie je vybraná</translation></message>
  <message><source>layer_is_visible</source><translation>Vrstva je viditeľná</translation></message>
  <message><source>layer_not_visible</source><translation>Vrstva nie je viditeľná</translation></message>
  <message><source>layer_is_locked</source><translation>Vrstva je uzamknutá</translation></message>
  <message><source>layer_not_locked</source><translation>Vrstva nie je uzamknutá</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Dvojklikom zmeníte názov vrstvy</translation></message>
  <message><source>layer_color</source><translation>Farba vrstvy</translation></message>
  <message><source>layer_line_weight</source><translation>Hrúbka čiary vrstvy</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nová vrstva</translation></message>
  <message><source>layer_deletion_message</source><translation>Chcete vymazať vrstvu %1 a jej obsah?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Potvrdiť vymazanie vrstvy</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Nastavenia nástroja:</translation></message>
  <message><source>element_properties</source><translation>Vlastnosti prvku:</translation></message>
  <message><source>edit_tool</source><translation>Nástroj úprav</translation></message>
  <message><source>selection_tool</source><translation>Nástroj výberu</translation></message>
  <message><source>measure_tool</source><translation>Nástroj merania</translation></message>
  <message><source>measure_area_tool</source><translation>Nástroj merania plochy</translation></message>
  <message><source>draw_point_tool</source><translation>Nástroj kreslenia bodov</translation></message>
  <message><source>draw_line_tool</source><translation>Nástroj kreslenia línií</translation></message>
  <message><source>draw_circle_tool</source><translation>Nástroj kreslenia kružníc</translation></message>
  <message><source>select_similar</source><translation>Vybrať podobné</translation></message>
  <message><source>select_similar_layer</source><translation>Vybrať podobné v rovnakej vrstve</translation></message>
  <message><source>function_move</source><translation>Posunúť</translation></message>
  <message><source>function_copy</source><translation>Kopírovať</translation></message>
  <message><source>function_trim</source><translation>Nástroj orezania</translation></message>
  <message><source>function_extend</source><translation>Nástroj predĺženia</translation></message>
  <message><source>function_intersect</source><translation>Nástroj priesečníka</translation></message>
  <message><source>snapper_settings</source><translation>Nastavenia prichytávania:</translation></message>
  <message><source>plane_options</source><translation>Možnosti roviny:</translation></message>
  <message><source>list_of_layers</source><translation>Zoznam vrstiev:</translation></message>
  <message><source>snapper_point</source><translation>Prichytávanie k bodom</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpolovať body</translation></message>
  <message><source>snap_mode_point</source><translation>Bod</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Koncový bod</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Stred úsečky</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbližší</translation></message>
  <message><source>snap_mode_center</source><translation>Stred</translation></message>
  <message><source>snap_mode_triangle</source><translation>Trojuholník</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Kolmo</translation></message>
  <message><source>define_plane</source><translation>Definovať rovinu</translation></message>
  <message><source>confirm_plane</source><translation>Potvrdiť rovinu</translation></message>
  <message><source>reset_plane</source><translation>Obnoviť</translation></message>
  <message><source>object_ucs</source><translation>Objektový USS</translation></message>
  <message><source>add_layer</source><translation>Pridať vrstvu</translation></message>
  <message><source>delete_layer</source><translation>Vymazať vrstvu</translation></message>
  <message><source>delete_all_layers</source><translation>Vymazať všetky vrstvy</translation></message>
  <message><source>delete_all_layers_text</source><translation>Chcete vymazať všetky vrstvy a ich obsah?</translation></message>
  <message><source>delete_empty_layers</source><translation>Vymazať prázdne vrstvy</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Chcete vymazať prázdne vrstvy?</translation></message>
  <message><source>plane_definition_points</source><translation>Pridávanie bodov na definíciu roviny</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Rôzne</translation></message>
  <message><source>parameter_closed</source><translation>Uzavretá</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Vzdialenosť 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Vzdialenosť 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Plocha (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Plocha (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Sklon</translation></message>
  <message><source>parameter_angle2d</source><translation>Uhol (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Celková vzdialenosť 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Celková vzdialenosť 3D</translation></message>
  <message><source>parameter_height</source><translation>Výška</translation></message>
  <message><source>parameter_point_name</source><translation>Názov</translation></message>
  <message><source>parameter_point_code</source><translation>Kód</translation></message>
  <message><source>parameter_name_name</source><translation>Názov</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Názov parametra</translation></message>
  <message><source>parameter_value_name</source><translation>Hodnota</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Hodnota parametra</translation></message>
  <message><source>parameter_layer</source><translation>Vrstva</translation></message>
  <message><source>parameter_color</source><translation>Farba</translation></message>
  <message><source>parameter_line_weight</source><translation>Hrúbka čiary</translation></message>
  <message><source>parameter_vertex</source><translation>Vrchol</translation></message>
  <message><source>parameter_font_size</source><translation>Veľkosť písma</translation></message>
  <message><source>parameter_circle_radius</source><translation>Polomer</translation></message>
  <message><source>item_value_custom</source><translation>Vlastná</translation></message>
  <message><source>item_value_by_layer</source><translation>Podľa vrstvy</translation></message>
  <message><source>parameter_yes</source><translation>Áno</translation></message>
  <message><source>parameter_no</source><translation>Nie</translation></message>
  <message><source>parameter_vertex_none</source><translation>Žiadny</translation></message>
  <message><source>parameter_circle_center</source><translation>Stred</translation></message>
  <message><source>parameter_point</source><translation>Bod</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nie je vybraný žiadny vrchol</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nie je vybraná žiadna kružnica</translation></message>
  <message><source>parameter_general</source><translation>Všeobecné</translation></message>
  <message><source>parameter_type</source><translation>Typ</translation></message>
  <message><source>item_type_polyline</source><translation>Lomená čiara</translation></message>
  <message><source>item_type_circle</source><translation>Kružnica</translation></message>
  <message><source>item_type_point</source><translation>Bod</translation></message>
  <message><source>item_type_measurement</source><translation>Meranie</translation></message>
  <message><source>parameter_attributes</source><translation>Atribúty</translation></message>
  <message><source>parameter_geometry</source><translation>Geometria</translation></message>
  <message><source>parameter_circumference</source><translation>Obvod</translation></message>
  <message><source>parameter_length_2d</source><translation>Dĺžka (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Dĺžka (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Celková dĺžka (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Celková dĺžka (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Celková plocha (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Celková plocha (3D)</translation></message>
  <message><source>parameter_display</source><translation>Zobrazenie</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3D plochu nemožno vypočítať</translation></message>
  <message><source>parameter_line_not_closed</source><translation>línia nie je uzavretá</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>meranie nie je uzavreté</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>žiadne uzavreté línie</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>žiadne uzavreté merania</translation></message>
  <message><source>item_mixed</source><translation>Rôzne</translation></message>
  <message><source>item_yes</source><translation>Áno</translation></message>
  <message><source>item_no</source><translation>Nie</translation></message>
  <message><source>item_vertex_none</source><translation>Žiadny</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Rôzne</translation></message>
  <message><source>item_color_by_layer</source><translation>Podľa vrstvy</translation></message>
  <message><source>item_color_custom</source><translation>Vlastná</translation></message>
  <message><source>item_color_select</source><translation>Vyberte farbu prvku</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Podľa vrstvy/Vlastná</translation></message>
  <message><source>line_weight_mixed</source><translation>Rôzne</translation></message>
  <message><source>line_weight_custom</source><translation>Vlastná</translation></message>
  <message><source>line_weight_by_layer</source><translation>Podľa vrstvy</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Kód bodu</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Kód bodu</translation></message>
  <message><source>clear_all</source><translation>Vymazať všetko</translation></message>
  <message><source>import</source><translation>Importovať ...</translation></message>
  <message><source>load_point_codes</source><translation>Načítať kódy bodov</translation></message>
  <message><source>point_codes</source><translation>Kódy bodov</translation></message>
  <message><source>loading_point_codes</source><translation>Načítanie kódov bodov</translation></message>
  <message><source>import_error</source><translation>Pri importe kódov bodov nastala chyba</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Informačné pole</translation></message>
  <message><source>display</source><translation>Zobrazenie</translation></message>
  <message><source>attributes</source><translation>Atribúty</translation></message>
  <message><source>display_name</source><translation>Názov</translation></message>
  <message><source>display_code</source><translation>Kód</translation></message>
  <message><source>display_height</source><translation>Výška</translation></message>
  <message><source>font_size</source><translation>Veľkosť textu</translation></message>
  <message><source>point_code</source><translation>Kód bodu</translation></message>
  <message><source>meas_2d_distance</source><translation>Vzdialenosť 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Vzdialenosť 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Celková vzdialenosť 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Celková vzdialenosť 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Plocha 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Plocha 3D</translation></message>
  <message><source>meas_slope</source><translation>Sklon</translation></message>
  <message><source>meas_height</source><translation>Výška</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Bod na vrchole</translation></message>
</context>
</TS>
