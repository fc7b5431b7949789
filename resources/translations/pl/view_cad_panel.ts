<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulacja ze zdjęć</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulacja ze zdjęć</translation></message>
  <message><source>images_count</source><translation>Liczba zdjęć</translation></message>
  <message><source>column_count</source><translation>Liczba kolumn</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>Z</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Warstwa zaznaczona</translation></message>
  <message><source>layer_visible_name</source><translation>W</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Warstwa widoczna</translation></message>
  <message><source>layer_locked_name</source><translation>B</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Warstwa zablokowana</translation></message>
  <message><source>layer_name_name</source><translation>Nazwa</translation></message>
  <message><source>layer_name_tooltip</source><translation>Nazwa warstwy</translation></message>
  <message><source>layer_color_name</source><translation>K</translation></message>
  <message><source>layer_color_tooltip</source><translation>Kolor warstwy</translation></message>
  <message><source>line_weight_name</source><translation>G</translation></message>
  <message><source>line_weight_tooltip</source><translation>Grubość linii</translation></message>
  <message><source>layer_is_selected</source><translation>Warstwa jest zaznaczona</translation></message>
  <message><source>layer_not_selected</source><translation>Warstwa nie jest zaznaczona</translation></message>
  <message><source>layer_is_visible</source><translation>Warstwa jest widoczna</translation></message>
  <message><source>layer_not_visible</source><translation>Warstwa nie jest widoczna</translation></message>
  <message><source>layer_is_locked</source><translation>Warstwa jest zablokowana</translation></message>
  <message><source>layer_not_locked</source><translation>Warstwa nie jest zablokowana</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Kliknij dwukrotnie, aby zmienić nazwę warstwy</translation></message>
  <message><source>layer_color</source><translation>Kolor warstwy</translation></message>
  <message><source>layer_line_weight</source><translation>Grubość linii warstwy</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nowa warstwa</translation></message>
  <message><source>layer_deletion_message</source><translation>Czy chcesz usunąć warstwę %1 wraz z zawartością?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Potwierdź usunięcie warstwy</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Ustawienia narzędzia:</translation></message>
  <message><source>element_properties</source><translation>Właściwości elementu:</translation></message>
  <message><source>edit_tool</source><translation>Narzędzie edycji</translation></message>
  <message><source>selection_tool</source><translation>Narzędzie zaznaczania</translation></message>
  <message><source>measure_tool</source><translation>Narzędzie pomiaru</translation></message>
  <message><source>measure_area_tool</source><translation>Narzędzie pomiaru pola</translation></message>
  <message><source>draw_point_tool</source><translation>Narzędzie rysowania punktów</translation></message>
  <message><source>draw_line_tool</source><translation>Narzędzie rysowania linii</translation></message>
  <message><source>draw_circle_tool</source><translation>Narzędzie rysowania okręgów</translation></message>
  <message><source>select_similar</source><translation>Zaznacz podobne</translation></message>
  <message><source>select_similar_layer</source><translation>Zaznacz podobne na tej samej warstwie</translation></message>
  <message><source>function_move</source><translation>Przesuń</translation></message>
  <message><source>function_copy</source><translation>Kopiuj</translation></message>
  <message><source>function_trim</source><translation>Narzędzie Utnij</translation></message>
  <message><source>function_extend</source><translation>Narzędzie Wydłuż</translation></message>
  <message><source>function_intersect</source><translation>Narzędzie Przecięcie</translation></message>
  <message><source>snapper_settings</source><translation>Ustawienia przyciągania:</translation></message>
  <message><source>plane_options</source><translation>Opcje płaszczyzny:</translation></message>
  <message><source>list_of_layers</source><translation>Lista warstw:</translation></message>
  <message><source>snapper_point</source><translation>Przyciąganie do punktów</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpoluj punkty</translation></message>
  <message><source>snap_mode_point</source><translation>Punkt</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Punkt końcowy</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Punkt środkowy</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbliższy</translation></message>
  <message><source>snap_mode_center</source><translation>Środek</translation></message>
  <message><source>snap_mode_triangle</source><translation>Trójkąt</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Prostopadle</translation></message>
  <message><source>define_plane</source><translation>Zdefiniuj płaszczyznę</translation></message>
  <message><source>confirm_plane</source><translation>Potwierdź płaszczyznę</translation></message>
  <message><source>reset_plane</source><translation>Resetuj</translation></message>
  <message><source>object_ucs</source><translation>LUW obiektu</translation></message>
  <message><source>add_layer</source><translation>Dodaj warstwę</translation></message>
  <message><source>delete_layer</source><translation>Usuń warstwę</translation></message>
  <message><source>delete_all_layers</source><translation>Usuń wszystkie warstwy</translation></message>
  <message><source>delete_all_layers_text</source><translation>Czy chcesz usunąć wszystkie warstwy wraz z zawartością?</translation></message>
  <message><source>delete_empty_layers</source><translation>Usuń puste warstwy</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Czy chcesz usunąć puste warstwy?</translation></message>
  <message><source>plane_definition_points</source><translation>Dodawanie punktów definiujących płaszczyznę</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Różne</translation></message>
  <message><source>parameter_closed</source><translation>Zamknięta</translation></message>
  <message><source>parameter_azimuth</source><translation>Azymut</translation></message>
  <message><source>parameter_dist2d</source><translation>Odległość 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Odległość 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Pole (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Pole (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Nachylenie</translation></message>
  <message><source>parameter_angle2d</source><translation>Kąt (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Łączna odległość 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Łączna odległość 3D</translation></message>
  <message><source>parameter_height</source><translation>Wysokość</translation></message>
  <message><source>parameter_point_name</source><translation>Nazwa</translation></message>
  <message><source>parameter_point_code</source><translation>Kod</translation></message>
  <message><source>parameter_name_name</source><translation>Nazwa</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Nazwa parametru</translation></message>
  <message><source>parameter_value_name</source><translation>Wartość</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Wartość parametru</translation></message>
  <message><source>parameter_layer</source><translation>Warstwa</translation></message>
  <message><source>parameter_color</source><translation>Kolor</translation></message>
  <message><source>parameter_line_weight</source><translation>Grubość linii</translation></message>
  <message><source>parameter_vertex</source><translation>Wierzchołek</translation></message>
  <message><source>parameter_font_size</source><translation>Rozmiar czcionki</translation></message>
  <message><source>parameter_circle_radius</source><translation>Promień</translation></message>
  <message><source>item_value_custom</source><translation>Własny</translation></message>
  <message><source>item_value_by_layer</source><translation>Wg warstwy</translation></message>
  <message><source>parameter_yes</source><translation>Tak</translation></message>
  <message><source>parameter_no</source><translation>Nie</translation></message>
  <message><source>parameter_vertex_none</source><translation>Brak</translation></message>
  <message><source>parameter_circle_center</source><translation>Środek</translation></message>
  <message><source>parameter_point</source><translation>Punkt</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nie zaznaczono wierzchołka</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nie zaznaczono okręgu</translation></message>
  <message><source>parameter_general</source><translation>Ogólne</translation></message>
  <message><source>parameter_type</source><translation>Typ</translation></message>
  <message><source>item_type_polyline</source><translation>Polilinia</translation></message>
  <message><source>item_type_circle</source><translation>Okrąg</translation></message>
  <message><source>item_type_point</source><translation>Punkt</translation></message>
  <message><source>item_type_measurement</source><translation>Pomiar</translation></message>
  <message><source>parameter_attributes</source><translation>Atrybuty</translation></message>
  <message><source>parameter_geometry</source><translation>Geometria</translation></message>
  <message><source>parameter_circumference</source><translation>Obwód</translation></message>
  <message><source>parameter_length_2d</source><translation>Długość (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Długość (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Łączna długość (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Łączna długość (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Łączne pole (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Łączne pole (3D)</translation></message>
  <message><source>parameter_display</source><translation>Wyświetlanie</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>nie można obliczyć pola 3D</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linia niezamknięta</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>pomiar niezamknięty</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>brak zamkniętych linii</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>brak zamkniętych pomiarów</translation></message>
  <message><source>item_mixed</source><translation>Różne</translation></message>
  <message><source>item_yes</source><translation>Tak</translation></message>
  <message><source>item_no</source><translation>Nie</translation></message>
  <message><source>item_vertex_none</source><translation>Brak</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Różne</translation></message>
  <message><source>item_color_by_layer</source><translation>Wg warstwy</translation></message>
  <message><source>item_color_custom</source><translation>Własny</translation></message>
  <message><source>item_color_select</source><translation>Wybierz kolor elementu</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Wg warstwy/Własna</translation></message>
  <message><source>line_weight_mixed</source><translation>Różne</translation></message>
  <message><source>line_weight_custom</source><translation>Własna</translation></message>
  <message><source>line_weight_by_layer</source><translation>Wg warstwy</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Kod punktu</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Kod punktu</translation></message>
  <message><source>clear_all</source><translation>Wyczyść wszystko</translation></message>
  <message><source>import</source><translation>Importuj ...</translation></message>
  <message><source>load_point_codes</source><translation>Wczytaj kody punktów</translation></message>
  <message><source>point_codes</source><translation>Kody punktów</translation></message>
  <message><source>loading_point_codes</source><translation>Wczytywanie kodów punktów</translation></message>
  <message><source>import_error</source><translation>Wystąpił błąd podczas importu kodów punktów</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Pole informacji</translation></message>
  <message><source>display</source><translation>Wyświetlanie</translation></message>
  <message><source>attributes</source><translation>Atrybuty</translation></message>
  <message><source>display_name</source><translation>Nazwa</translation></message>
  <message><source>display_code</source><translation>Kod</translation></message>
  <message><source>display_height</source><translation>Wysokość</translation></message>
  <message><source>font_size</source><translation>Rozmiar tekstu</translation></message>
  <message><source>point_code</source><translation>Kod punktu</translation></message>
  <message><source>meas_2d_distance</source><translation>Odległość 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Odległość 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Łączna odległość 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Łączna odległość 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Pole 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Pole 3D</translation></message>
  <message><source>meas_slope</source><translation>Nachylenie</translation></message>
  <message><source>meas_height</source><translation>Wysokość</translation></message>
  <message><source>meas_azimuth</source><translation>Azymut</translation></message>
  <message><source>point_on_vertex</source><translation>Punkt na wierzchołku</translation></message>
</context>
</TS>
