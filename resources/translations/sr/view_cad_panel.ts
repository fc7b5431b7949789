<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulacija iz slika</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulacija iz slika</translation></message>
  <message><source>images_count</source><translation>Broj slika</translation></message>
  <message><source>column_count</source><translation>Broj kolona</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>I</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Sloj je izabran</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Sloj je vidljiv</translation></message>
  <message><source>layer_locked_name</source><translation>Z</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Sloj je zaključan</translation></message>
  <message><source>layer_name_name</source><translation>Naziv</translation></message>
  <message><source>layer_name_tooltip</source><translation>Naziv sloja</translation></message>
  <message><source>layer_color_name</source><translation>B</translation></message>
  <message><source>layer_color_tooltip</source><translation>Boja sloja</translation></message>
  <message><source>line_weight_name</source><translation>D</translation></message>
  <message><source>line_weight_tooltip</source><translation>Debljina linije</translation></message>
  <message><source>layer_is_selected</source><translation>Sloj je izabran</translation></message>
  <message><source>layer_not_selected</source><translation>Sloj nije izabran</translation></message>
  <message><source>layer_is_visible</source><translation>Sloj je vidljiv</translation></message>
  <message><source>layer_not_visible</source><translation>Sloj nije vidljiv</translation></message>
  <message><source>layer_is_locked</source><translation>Sloj je zaključan</translation></message>
  <message><source>layer_not_locked</source><translation>Sloj nije zaključan</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Dvaput kliknite da biste promenili naziv sloja</translation></message>
  <message><source>layer_color</source><translation>Boja sloja</translation></message>
  <message><source>layer_line_weight</source><translation>Debljina linije sloja</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Novi sloj</translation></message>
  <message><source>layer_deletion_message</source><translation>Želite li da obrišete sloj %1 i njegov sadržaj?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Potvrda brisanja sloja</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Podešavanja alata:</translation></message>
  <message><source>element_properties</source><translation>Svojstva elementa:</translation></message>
  <message><source>edit_tool</source><translation>Alat za uređivanje</translation></message>
  <message><source>selection_tool</source><translation>Alat za izbor</translation></message>
  <message><source>measure_tool</source><translation>Alat za merenje</translation></message>
  <message><source>measure_area_tool</source><translation>Alat za merenje površine</translation></message>
  <message><source>draw_point_tool</source><translation>Alat za crtanje tačaka</translation></message>
  <message><source>draw_line_tool</source><translation>Alat za crtanje linija</translation></message>
  <message><source>draw_circle_tool</source><translation>Alat za crtanje krugova</translation></message>
  <message><source>select_similar</source><translation>Izaberi slične</translation></message>
  <message><source>select_similar_layer</source><translation>Izaberi slične na istom sloju</translation></message>
  <message><source>function_move</source><translation>Pomeri</translation></message>
  <message><source>function_copy</source><translation>Kopiraj</translation></message>
  <message><source>function_trim</source><translation>Alat za odsecanje</translation></message>
  <message><source>function_extend</source><translation>Alat za produžavanje</translation></message>
  <message><source>function_intersect</source><translation>Alat za presek</translation></message>
  <message><source>snapper_settings</source><translation>Podešavanja privlačenja:</translation></message>
  <message><source>plane_options</source><translation>Opcije ravni:</translation></message>
  <message><source>list_of_layers</source><translation>Lista slojeva:</translation></message>
  <message><source>snapper_point</source><translation>Privlačenje na tačke</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpoliraj tačke</translation></message>
  <message><source>snap_mode_point</source><translation>Tačka</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Krajnja tačka</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Središte</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbliža</translation></message>
  <message><source>snap_mode_center</source><translation>Centar</translation></message>
  <message><source>snap_mode_triangle</source><translation>Trougao</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Upravno</translation></message>
  <message><source>define_plane</source><translation>Definiši ravan</translation></message>
  <message><source>confirm_plane</source><translation>Potvrdi ravan</translation></message>
  <message><source>reset_plane</source><translation>Poništi</translation></message>
  <message><source>object_ucs</source><translation>UCS objekta</translation></message>
  <message><source>add_layer</source><translation>Dodaj sloj</translation></message>
  <message><source>delete_layer</source><translation>Obriši sloj</translation></message>
  <message><source>delete_all_layers</source><translation>Obriši sve slojeve</translation></message>
  <message><source>delete_all_layers_text</source><translation>Želite li da obrišete sve slojeve i njihov sadržaj?</translation></message>
  <message><source>delete_empty_layers</source><translation>Obriši prazne slojeve</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Želite li da obrišete prazne slojeve?</translation></message>
  <message><source>plane_definition_points</source><translation>Dodavanje tačaka za definisanje ravni</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Različito</translation></message>
  <message><source>parameter_closed</source><translation>Zatvorena</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Rastojanje 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Rastojanje 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Površina (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Površina (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Nagib</translation></message>
  <message><source>parameter_angle2d</source><translation>Ugao (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Ukupno rastojanje 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Ukupno rastojanje 3D</translation></message>
  <message><source>parameter_height</source><translation>Visina</translation></message>
  <message><source>parameter_point_name</source><translation>Naziv</translation></message>
  <message><source>parameter_point_code</source><translation>Kod</translation></message>
  <message><source>parameter_name_name</source><translation>Naziv</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Naziv parametra</translation></message>
  <message><source>parameter_value_name</source><translation>Vrednost</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Vrednost parametra</translation></message>
  <message><source>parameter_layer</source><translation>Sloj</translation></message>
  <message><source>parameter_color</source><translation>Boja</translation></message>
  <message><source>parameter_line_weight</source><translation>Debljina linije</translation></message>
  <message><source>parameter_vertex</source><translation>Teme</translation></message>
  <message><source>parameter_font_size</source><translation>Veličina fonta</translation></message>
  <message><source>parameter_circle_radius</source><translation>Poluprečnik</translation></message>
  <message><source>item_value_custom</source><translation>Prilagođeno</translation></message>
  <message><source>item_value_by_layer</source><translation>Po sloju</translation></message>
  <message><source>parameter_yes</source><translation>Da</translation></message>
  <message><source>parameter_no</source><translation>Ne</translation></message>
  <message><source>parameter_vertex_none</source><translation>Nijedno</translation></message>
  <message><source>parameter_circle_center</source><translation>Centar</translation></message>
  <message><source>parameter_point</source><translation>Tačka</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nijedno teme nije izabrano</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nijedan krug nije izabran</translation></message>
  <message><source>parameter_general</source><translation>Opšte</translation></message>
  <message><source>parameter_type</source><translation>Tip</translation></message>
  <message><source>item_type_polyline</source><translation>Polilinija</translation></message>
  <message><source>item_type_circle</source><translation>Krug</translation></message>
  <message><source>item_type_point</source><translation>Tačka</translation></message>
  <message><source>item_type_measurement</source><translation>Merenje</translation></message>
  <message><source>parameter_attributes</source><translation>Atributi</translation></message>
  <message><source>parameter_geometry</source><translation>Geometrija</translation></message>
  <message><source>parameter_circumference</source><translation>Obim</translation></message>
  <message><source>parameter_length_2d</source><translation>Dužina (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Dužina (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Ukupna dužina (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Ukupna dužina (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Ukupna površina (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Ukupna površina (3D)</translation></message>
  <message><source>parameter_display</source><translation>Prikaz</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>nije moguće izračunati 3D površinu</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linija nije zatvorena</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>merenje nije zatvoreno</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>nema zatvorenih linija</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>nema zatvorenih merenja</translation></message>
  <message><source>item_mixed</source><translation>Različito</translation></message>
  <message><source>item_yes</source><translation>Da</translation></message>
  <message><source>item_no</source><translation>Ne</translation></message>
  <message><source>item_vertex_none</source><translation>Nijedno</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Različito</translation></message>
  <message><source>item_color_by_layer</source><translation>Po sloju</translation></message>
  <message><source>item_color_custom</source><translation>Prilagođeno</translation></message>
  <message><source>item_color_select</source><translation>Izaberite boju elementa</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Po sloju/Prilagođeno</translation></message>
  <message><source>line_weight_mixed</source><translation>Različito</translation></message>
  <message><source>line_weight_custom</source><translation>Prilagođeno</translation></message>
  <message><source>line_weight_by_layer</source><translation>Po sloju</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Kod tačke</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Kod tačke</translation></message>
  <message><source>clear_all</source><translation>Obriši sve</translation></message>
  <message><source>import</source><translation>Uvezi ...</translation></message>
  <message><source>load_point_codes</source><translation>Učitaj kodove tačaka</translation></message>
  <message><source>point_codes</source><translation>Kodovi tačaka</translation></message>
  <message><source>loading_point_codes</source><translation>Učitavanje kodova tačaka</translation></message>
  <message><source>import_error</source><translation>Došlo je do greške pri uvozu kodova tačaka</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Okvir sa informacijama</translation></message>
  <message><source>display</source><translation>Prikaz</translation></message>
  <message><source>attributes</source><translation>Atributi</translation></message>
  <message><source>display_name</source><translation>Naziv</translation></message>
  <message><source>display_code</source><translation>Kod</translation></message>
  <message><source>display_height</source><translation>Visina</translation></message>
  <message><source>font_size</source><translation>Veličina teksta</translation></message>
  <message><source>point_code</source><translation>Kod tačke</translation></message>
  <message><source>meas_2d_distance</source><translation>2D rastojanje</translation></message>
  <message><source>meas_3d_distance</source><translation>3D rastojanje</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Ukupno 2D rastojanje</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Ukupno 3D rastojanje</translation></message>
  <message><source>meas_2d_area</source><translation>2D površina</translation></message>
  <message><source>meas_3d_area</source><translation>3D površina</translation></message>
  <message><source>meas_slope</source><translation>Nagib</translation></message>
  <message><source>meas_height</source><translation>Visina</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Tačka na temenu</translation></message>
</context>
</TS>
