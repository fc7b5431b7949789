<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulacija slika</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulacija slika</translation></message>
  <message><source>images_count</source><translation>Broj slika</translation></message>
  <message><source>column_count</source><translation>Broj stupaca</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>O</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Sloj odabran</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Sloj vidljiv</translation></message>
  <message><source>layer_locked_name</source><translation>Z</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Sloj zaključan</translation></message>
  <message><source>layer_name_name</source><translation>Naziv</translation></message>
  <message><source>layer_name_tooltip</source><translation>Naziv sloja</translation></message>
  <message><source>layer_color_name</source><translation>B</translation></message>
  <message><source>layer_color_tooltip</source><translation>Boja sloja</translation></message>
  <message><source>line_weight_name</source><translation>D</translation></message>
  <message><source>line_weight_tooltip</source><translation>Debljina linije</translation></message>
  <message><source>layer_is_selected</source><translation>Sloj je odabran</translation></message>
  <message><source>layer_not_selected</source><translation>Sloj nije odabran</translation></message>
  <message><source>layer_is_visible</source><translation>Sloj je vidljiv</translation></message>
  <message><source>layer_not_visible</source><translation>Sloj nije vidljiv</translation></message>
  <message><source>layer_is_locked</source><translation>Sloj je zaključan</translation></message>
  <message><source>layer_not_locked</source><translation>Sloj nije zaključan</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Dvaput kliknite za promjenu naziva sloja</translation></message>
  <message><source>layer_color</source><translation>Boja sloja</translation></message>
  <message><source>layer_line_weight</source><translation>Debljina linije sloja</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Novi sloj</translation></message>
  <message><source>layer_deletion_message</source><translation>Želite li izbrisati sloj %1 i njegov sadržaj?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Potvrdi brisanje sloja</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Postavke alata:</translation></message>
  <message><source>element_properties</source><translation>Svojstva elementa:</translation></message>
  <message><source>edit_tool</source><translation>Alat za uređivanje</translation></message>
  <message><source>selection_tool</source><translation>Alat za odabir</translation></message>
  <message><source>measure_tool</source><translation>Alat za mjerenje</translation></message>
  <message><source>measure_area_tool</source><translation>Alat za mjerenje površine</translation></message>
  <message><source>draw_point_tool</source><translation>Alat za crtanje točaka</translation></message>
  <message><source>draw_line_tool</source><translation>Alat za crtanje linija</translation></message>
  <message><source>draw_circle_tool</source><translation>Alat za crtanje krugova</translation></message>
  <message><source>select_similar</source><translation>Odaberi slične</translation></message>
  <message><source>select_similar_layer</source><translation>Odaberi slične na istom sloju</translation></message>
  <message><source>function_move</source><translation>Pomakni</translation></message>
  <message><source>function_copy</source><translation>Kopiraj</translation></message>
  <message><source>function_trim</source><translation>Alat za odsijecanje</translation></message>
  <message><source>function_extend</source><translation>Alat za produljenje</translation></message>
  <message><source>function_intersect</source><translation>Alat za presijecanje</translation></message>
  <message><source>snapper_settings</source><translation>Postavke hvatanja:</translation></message>
  <message><source>plane_options</source><translation>Mogućnosti ravnine:</translation></message>
  <message><source>list_of_layers</source><translation>Popis slojeva:</translation></message>
  <message><source>snapper_point</source><translation>Hvatanje točke</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpoliraj točke</translation></message>
  <message><source>snap_mode_point</source><translation>Točka</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Krajnja točka</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Polovište</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbliže</translation></message>
  <message><source>snap_mode_center</source><translation>Središte</translation></message>
  <message><source>snap_mode_triangle</source><translation>Trokut</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Okomito</translation></message>
  <message><source>define_plane</source><translation>Definiraj ravninu</translation></message>
  <message><source>confirm_plane</source><translation>Potvrdi ravninu</translation></message>
  <message><source>reset_plane</source><translation>Vrati</translation></message>
  <message><source>object_ucs</source><translation>UCS objekta</translation></message>
  <message><source>add_layer</source><translation>Dodaj sloj</translation></message>
  <message><source>delete_layer</source><translation>Izbriši sloj</translation></message>
  <message><source>delete_all_layers</source><translation>Izbriši sve slojeve</translation></message>
  <message><source>delete_all_layers_text</source><translation>Želite li izbrisati sve slojeve i njihov sadržaj?</translation></message>
  <message><source>delete_empty_layers</source><translation>Izbriši prazne slojeve</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Želite li izbrisati prazne slojeve?</translation></message>
  <message><source>plane_definition_points</source><translation>Dodavanje točaka za definiciju ravnine</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Mješovito</translation></message>
  <message><source>parameter_closed</source><translation>Zatvorena</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Udaljenost 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Udaljenost 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Površina (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Površina (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Nagib</translation></message>
  <message><source>parameter_angle2d</source><translation>Kut (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Ukupna udaljenost 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Ukupna udaljenost 3D</translation></message>
  <message><source>parameter_height</source><translation>Visina</translation></message>
  <message><source>parameter_point_name</source><translation>Naziv</translation></message>
  <message><source>parameter_point_code</source><translation>Kod</translation></message>
  <message><source>parameter_name_name</source><translation>Naziv</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Naziv parametra</translation></message>
  <message><source>parameter_value_name</source><translation>Vrijednost</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Vrijednost parametra</translation></message>
  <message><source>parameter_layer</source><translation>Sloj</translation></message>
  <message><source>parameter_color</source><translation>Boja</translation></message>
  <message><source>parameter_line_weight</source><translation>Debljina linije</translation></message>
  <message><source>parameter_vertex</source><translation>Vrh</translation></message>
  <message><source>parameter_font_size</source><translation>Veličina fonta</translation></message>
  <message><source>parameter_circle_radius</source><translation>Polumjer</translation></message>
  <message><source>item_value_custom</source><translation>Prilagođeno</translation></message>
  <message><source>item_value_by_layer</source><translation>Prema sloju</translation></message>
  <message><source>parameter_yes</source><translation>Da</translation></message>
  <message><source>parameter_no</source><translation>Ne</translation></message>
  <message><source>parameter_vertex_none</source><translation>Bez</translation></message>
  <message><source>parameter_circle_center</source><translation>Središte</translation></message>
  <message><source>parameter_point</source><translation>Točka</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nije odabran vrh</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nije odabran krug</translation></message>
  <message><source>parameter_general</source><translation>Općenito</translation></message>
  <message><source>parameter_type</source><translation>Vrsta</translation></message>
  <message><source>item_type_polyline</source><translation>Polilinija</translation></message>
  <message><source>item_type_circle</source><translation>Krug</translation></message>
  <message><source>item_type_point</source><translation>Točka</translation></message>
  <message><source>item_type_measurement</source><translation>Mjerenje</translation></message>
  <message><source>parameter_attributes</source><translation>Atributi</translation></message>
  <message><source>parameter_geometry</source><translation>Geometrija</translation></message>
  <message><source>parameter_circumference</source><translation>Opseg</translation></message>
  <message><source>parameter_length_2d</source><translation>Duljina (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Duljina (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Ukupna duljina (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Ukupna duljina (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Ukupna površina (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Ukupna površina (3D)</translation></message>
  <message><source>parameter_display</source><translation>Prikaz</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>nije moguće izračunati 3D površinu</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linija nije zatvorena</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>mjerenje nije zatvoreno</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>nema zatvorenih linija</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>nema zatvorenih mjerenja</translation></message>
  <message><source>item_mixed</source><translation>Mješovito</translation></message>
  <message><source>item_yes</source><translation>Da</translation></message>
  <message><source>item_no</source><translation>Ne</translation></message>
  <message><source>item_vertex_none</source><translation>Bez</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Mješovito</translation></message>
  <message><source>item_color_by_layer</source><translation>Prema sloju</translation></message>
  <message><source>item_color_custom</source><translation>Prilagođeno</translation></message>
  <message><source>item_color_select</source><translation>Odaberite boju elementa</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Prema sloju/Prilagođeno</translation></message>
  <message><source>line_weight_mixed</source><translation>Mješovito</translation></message>
  <message><source>line_weight_custom</source><translation>Prilagođeno</translation></message>
  <message><source>line_weight_by_layer</source><translation>Prema sloju</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Kod točke</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Kod točke</translation></message>
  <message><source>clear_all</source><translation>Očisti sve</translation></message>
  <message><source>import</source><translation>Uvezi ...</translation></message>
  <message><source>load_point_codes</source><translation>Učitaj kodove točaka</translation></message>
  <message><source>point_codes</source><translation>Kodovi točaka</translation></message>
  <message><source>loading_point_codes</source><translation>Učitavanje kodova točaka</translation></message>
  <message><source>import_error</source><translation>Došlo je do pogreške pri uvozu kodova točaka</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Okvir s informacijama</translation></message>
  <message><source>display</source><translation>Prikaz</translation></message>
  <message><source>attributes</source><translation>Atributi</translation></message>
  <message><source>display_name</source><translation>Naziv</translation></message>
  <message><source>display_code</source><translation>Kod</translation></message>
  <message><source>display_height</source><translation>Visina</translation></message>
  <message><source>font_size</source><translation>Veličina teksta</translation></message>
  <message><source>point_code</source><translation>Kod točke</translation></message>
  <message><source>meas_2d_distance</source><translation>2D udaljenost</translation></message>
  <message><source>meas_3d_distance</source><translation>3D udaljenost</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Ukupna 2D udaljenost</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Ukupna 3D udaljenost</translation></message>
  <message><source>meas_2d_area</source><translation>2D površina</translation></message>
  <message><source>meas_3d_area</source><translation>3D površina</translation></message>
  <message><source>meas_slope</source><translation>Nagib</translation></message>
  <message><source>meas_height</source><translation>Visina</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Točka na vrhu</translation></message>
</context>
</TS>
