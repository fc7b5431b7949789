<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Képháromszögelés</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Képháromszögelés</translation></message>
  <message><source>images_count</source><translation>Képek száma</translation></message>
  <message><source>column_count</source><translation>Oszlopok száma</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>K</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Réteg kijelölve</translation></message>
  <message><source>layer_visible_name</source><translation>L</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Réteg látható</translation></message>
  <message><source>layer_locked_name</source><translation>Z</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Réteg zárolva</translation></message>
  <message><source>layer_name_name</source><translation>Név</translation></message>
  <message><source>layer_name_tooltip</source><translation>Réteg neve</translation></message>
  <message><source>layer_color_name</source><translation>S</translation></message>
  <message><source>layer_color_tooltip</source><translation>Réteg színe</translation></message>
  <message><source>line_weight_name</source><translation>V</translation></message>
  <message><source>line_weight_tooltip</source><translation>Vonalvastagság</translation></message>
  <message><source>layer_is_selected</source><translation>A réteg ki van jelölve</translation></message>
  <message><source>layer_not_selected</source><translation>A réteg nincs kijelölve</translation></message>
  <message><source>layer_is_visible</source><translation>A réteg látható</translation></message>
  <message><source>layer_not_visible</source><translation>A réteg nem látható</translation></message>
  <message><source>layer_is_locked</source><translation>A réteg zárolva van</translation></message>
  <message><source>layer_not_locked</source><translation>A réteg nincs zárolva</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Kattintson duplán a réteg nevének módosításához</translation></message>
  <message><source>layer_color</source><translation>Réteg színe</translation></message>
  <message><source>layer_line_weight</source><translation>Réteg vonalvastagsága</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Új réteg</translation></message>
  <message><source>layer_deletion_message</source><translation>Törli a(z) %1 réteget és a tartalmát?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Rétegtörlés megerősítése</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Eszközbeállítások:</translation></message>
  <message><source>element_properties</source><translation>Elem tulajdonságai:</translation></message>
  <message><source>edit_tool</source><translation>Szerkesztőeszköz</translation></message>
  <message><source>selection_tool</source><translation>Kijelölőeszköz</translation></message>
  <message><source>measure_tool</source><translation>Mérőeszköz</translation></message>
  <message><source>measure_area_tool</source><translation>Területmérő eszköz</translation></message>
  <message><source>draw_point_tool</source><translation>Pontrajzoló eszköz</translation></message>
  <message><source>draw_line_tool</source><translation>Vonalrajzoló eszköz</translation></message>
  <message><source>draw_circle_tool</source><translation>Körrajzoló eszköz</translation></message>
  <message><source>select_similar</source><translation>Hasonlók kijelölése</translation></message>
  <message><source>select_similar_layer</source><translation>Hasonlók kijelölése ugyanazon a rétegen</translation></message>
  <message><source>function_move</source><translation>Mozgatás</translation></message>
  <message><source>function_copy</source><translation>Másolás</translation></message>
  <message><source>function_trim</source><translation>Levágó eszköz</translation></message>
  <message><source>function_extend</source><translation>Meghosszabbító eszköz</translation></message>
  <message><source>function_intersect</source><translation>Metsző eszköz</translation></message>
  <message><source>snapper_settings</source><translation>Illesztés beállításai:</translation></message>
  <message><source>plane_options</source><translation>Sík beállításai:</translation></message>
  <message><source>list_of_layers</source><translation>Rétegek listája:</translation></message>
  <message><source>snapper_point</source><translation>Pontra illesztés</translation></message>
  <message><source>snapper_interpolate</source><translation>Pontok interpolálása</translation></message>
  <message><source>snap_mode_point</source><translation>Pont</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Végpont</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Felezőpont</translation></message>
  <message><source>snap_mode_nearest</source><translation>Legközelebbi</translation></message>
  <message><source>snap_mode_center</source><translation>Középpont</translation></message>
  <message><source>snap_mode_triangle</source><translation>Háromszög</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Merőleges</translation></message>
  <message><source>define_plane</source><translation>Sík megadása</translation></message>
  <message><source>confirm_plane</source><translation>Sík megerősítése</translation></message>
  <message><source>reset_plane</source><translation>Visszaállítás</translation></message>
  <message><source>object_ucs</source><translation>Objektum UCS</translation></message>
  <message><source>add_layer</source><translation>Réteg hozzáadása</translation></message>
  <message><source>delete_layer</source><translation>Réteg törlése</translation></message>
  <message><source>delete_all_layers</source><translation>Összes réteg törlése</translation></message>
  <message><source>delete_all_layers_text</source><translation>Törli az összes réteget és a tartalmukat?</translation></message>
  <message><source>delete_empty_layers</source><translation>Üres rétegek törlése</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Törli az üres rétegeket?</translation></message>
  <message><source>plane_definition_points</source><translation>Pontok hozzáadása a sík megadásához</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Vegyes</translation></message>
  <message><source>parameter_closed</source><translation>Zárt</translation></message>
  <message><source>parameter_azimuth</source><translation>Irányszög</translation></message>
  <message><source>parameter_dist2d</source><translation>2D távolság</translation></message>
  <message><source>parameter_dist3d</source><translation>3D távolság</translation></message>
  <message><source>parameter_area_2d</source><translation>Terület (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Terület (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Lejtés</translation></message>
  <message><source>parameter_angle2d</source><translation>Szög (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Teljes 2D távolság</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Teljes 3D távolság</translation></message>
  <message><source>parameter_height</source><translation>Magasság</translation></message>
  <message><source>parameter_point_name</source><translation>Név</translation></message>
  <message><source>parameter_point_code</source><translation>Kód</translation></message>
  <message><source>parameter_name_name</source><translation>Név</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Paraméter neve</translation></message>
  <message><source>parameter_value_name</source><translation>Érték</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Paraméter értéke</translation></message>
  <message><source>parameter_layer</source><translation>Réteg</translation></message>
  <message><source>parameter_color</source><translation>Szín</translation></message>
  <message><source>parameter_line_weight</source><translation>Vonalvastagság</translation></message>
  <message><source>parameter_vertex</source><translation>Csúcspont</translation></message>
  <message><source>parameter_font_size</source><translation>Betűméret</translation></message>
  <message><source>parameter_circle_radius</source><translation>Sugár</translation></message>
  <message><source>item_value_custom</source><translation>Egyéni</translation></message>
  <message><source>item_value_by_layer</source><translation>Réteg szerint</translation></message>
  <message><source>parameter_yes</source><translation>Igen</translation></message>
  <message><source>parameter_no</source><translation>Nem</translation></message>
  <message><source>parameter_vertex_none</source><translation>Nincs</translation></message>
  <message><source>parameter_circle_center</source><translation>Középpont</translation></message>
  <message><source>parameter_point</source><translation>Pont</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nincs kijelölt csúcspont</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nincs kijelölt kör</translation></message>
  <message><source>parameter_general</source><translation>Általános</translation></message>
  <message><source>parameter_type</source><translation>Típus</translation></message>
  <message><source>item_type_polyline</source><translation>Vonallánc</translation></message>
  <message><source>item_type_circle</source><translation>Kör</translation></message>
  <message><source>item_type_point</source><translation>Pont</translation></message>
  <message><source>item_type_measurement</source><translation>Mérés</translation></message>
  <message><source>parameter_attributes</source><translation>Attribútumok</translation></message>
  <message><source>parameter_geometry</source><translation>Geometria</translation></message>
  <message><source>parameter_circumference</source><translation>Kerület</translation></message>
  <message><source>parameter_length_2d</source><translation>Hossz (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Hossz (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Teljes hossz (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Teljes hossz (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Teljes terület (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Teljes terület (3D)</translation></message>
  <message><source>parameter_display</source><translation>Megjelenítés</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>a 3D terület nem számítható</translation></message>
  <message><source>parameter_line_not_closed</source><translation>a vonal nem zárt</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>a mérés nem zárt</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>nincs zárt vonal</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>nincs zárt mérés</translation></message>
  <message><source>item_mixed</source><translation>Vegyes</translation></message>
  <message><source>item_yes</source><translation>Igen</translation></message>
  <message><source>item_no</source><translation>Nem</translation></message>
  <message><source>item_vertex_none</source><translation>Nincs</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Vegyes</translation></message>
  <message><source>item_color_by_layer</source><translation>Réteg szerint</translation></message>
  <message><source>item_color_custom</source><translation>Egyéni</translation></message>
  <message><source>item_color_select</source><translation>Elem színének kiválasztása</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Réteg szerint/Egyéni</translation></message>
  <message><source>line_weight_mixed</source><translation>Vegyes</translation></message>
  <message><source>line_weight_custom</source><translation>Egyéni</translation></message>
  <message><source>line_weight_by_layer</source><translation>Réteg szerint</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Pontkód</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Pontkód</translation></message>
  <message><source>clear_all</source><translation>Összes törlése</translation></message>
  <message><source>import</source><translation>Importálás ...</translation></message>
  <message><source>load_point_codes</source><translation>Pontkódok betöltése</translation></message>
  <message><source>point_codes</source><translation>Pontkódok</translation></message>
  <message><source>loading_point_codes</source><translation>Pontkódok betöltése</translation></message>
  <message><source>import_error</source><translation>Hiba történt a pontkódok importálásakor</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Információs doboz</translation></message>
  <message><source>display</source><translation>Megjelenítés</translation></message>
  <message><source>attributes</source><translation>Attribútumok</translation></message>
  <message><source>display_name</source><translation>Név</translation></message>
  <message><source>display_code</source><translation>Kód</translation></message>
  <message><source>display_height</source><translation>Magasság</translation></message>
  <message><source>font_size</source><translation>Szövegméret</translation></message>
  <message><source>point_code</source><translation>Pontkód</translation></message>
  <message><source>meas_2d_distance</source><translation>2D távolság</translation></message>
  <message><source>meas_3d_distance</source><translation>3D távolság</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Teljes 2D távolság</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Teljes 3D távolság</translation></message>
  <message><source>meas_2d_area</source><translation>2D terület</translation></message>
  <message><source>meas_3d_area</source><translation>3D terület</translation></message>
  <message><source>meas_slope</source><translation>Lejtés</translation></message>
  <message><source>meas_height</source><translation>Magasság</translation></message>
  <message><source>meas_azimuth</source><translation>Irányszög</translation></message>
  <message><source>point_on_vertex</source><translation>Pont a csúcsponton</translation></message>
</context>
</TS>
