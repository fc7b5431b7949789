<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangulacija slik</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangulacija slik</translation></message>
  <message><source>images_count</source><translation>Število slik</translation></message>
  <message><source>column_count</source><translation>Število stolpcev</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>I</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Sloj izbran</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Sloj viden</translation></message>
  <message><source>layer_locked_name</source><translation>Z</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Sloj zaklenjen</translation></message>
  <message><source>layer_name_name</source><translation>Ime</translation></message>
  <message><source>layer_name_tooltip</source><translation>Ime sloja</translation></message>
  <message><source>layer_color_name</source><translation>B</translation></message>
  <message><source>layer_color_tooltip</source><translation>Barva sloja</translation></message>
  <message><source>line_weight_name</source><translation>D</translation></message>
  <message><source>line_weight_tooltip</source><translation>Debelina linije</translation></message>
  <message><source>layer_is_selected</source><translation>Sloj je izbran</translation></message>
  <message><source>layer_not_selected</source><translation>Sloj ni izbran</translation></message>
  <message><source>layer_is_visible</source><translation>Sloj je viden</translation></message>
  <message><source>layer_not_visible</source><translation>Sloj ni viden</translation></message>
  <message><source>layer_is_locked</source><translation>Sloj je zaklenjen</translation></message>
  <message><source>layer_not_locked</source><translation>Sloj ni zaklenjen</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Dvokliknite za spremembo imena sloja</translation></message>
  <message><source>layer_color</source><translation>Barva sloja</translation></message>
  <message><source>layer_line_weight</source><translation>Debelina linije sloja</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nov sloj</translation></message>
  <message><source>layer_deletion_message</source><translation>Ali želite izbrisati sloj %1 in njegovo vsebino?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Potrdi brisanje sloja</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Nastavitve orodja:</translation></message>
  <message><source>element_properties</source><translation>Lastnosti elementa:</translation></message>
  <message><source>edit_tool</source><translation>Orodje za urejanje</translation></message>
  <message><source>selection_tool</source><translation>Orodje za izbiranje</translation></message>
  <message><source>measure_tool</source><translation>Orodje za merjenje</translation></message>
  <message><source>measure_area_tool</source><translation>Orodje za merjenje površine</translation></message>
  <message><source>draw_point_tool</source><translation>Orodje za risanje točk</translation></message>
  <message><source>draw_line_tool</source><translation>Orodje za risanje linij</translation></message>
  <message><source>draw_circle_tool</source><translation>Orodje za risanje krogov</translation></message>
  <message><source>select_similar</source><translation>Izberi podobne</translation></message>
  <message><source>select_similar_layer</source><translation>Izberi podobne na istem sloju</translation></message>
  <message><source>function_move</source><translation>Premakni</translation></message>
  <message><source>function_copy</source><translation>Kopiraj</translation></message>
  <message><source>function_trim</source><translation>Orodje za prirezovanje</translation></message>
  <message><source>function_extend</source><translation>Orodje za podaljšanje</translation></message>
  <message><source>function_intersect</source><translation>Orodje za presečišče</translation></message>
  <message><source>snapper_settings</source><translation>Nastavitve pripenjanja:</translation></message>
  <message><source>plane_options</source><translation>Možnosti ravnine:</translation></message>
  <message><source>list_of_layers</source><translation>Seznam slojev:</translation></message>
  <message><source>snapper_point</source><translation>Pripenjanje na točke</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpoliraj točke</translation></message>
  <message><source>snap_mode_point</source><translation>Točka</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Končna točka</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Središčna točka</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbližja</translation></message>
  <message><source>snap_mode_center</source><translation>Središče</translation></message>
  <message><source>snap_mode_triangle</source><translation>Trikotnik</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Pravokotno</translation></message>
  <message><source>define_plane</source><translation>Določi ravnino</translation></message>
  <message><source>confirm_plane</source><translation>Potrdi ravnino</translation></message>
  <message><source>reset_plane</source><translation>Ponastavi</translation></message>
  <message><source>object_ucs</source><translation>UCS objekta</translation></message>
  <message><source>add_layer</source><translation>Dodaj sloj</translation></message>
  <message><source>delete_layer</source><translation>Izbriši sloj</translation></message>
  <message><source>delete_all_layers</source><translation>Izbriši vse sloje</translation></message>
  <message><source>delete_all_layers_text</source><translation>Ali želite izbrisati vse sloje in njihovo vsebino?</translation></message>
  <message><source>delete_empty_layers</source><translation>Izbriši prazne sloje</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Ali želite izbrisati prazne sloje?</translation></message>
  <message><source>plane_definition_points</source><translation>Dodajanje točk za določitev ravnine</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Mešano</translation></message>
  <message><source>parameter_closed</source><translation>Zaprto</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Razdalja 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Razdalja 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Površina (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Površina (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Naklon</translation></message>
  <message><source>parameter_angle2d</source><translation>Kot (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Skupna razdalja 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Skupna razdalja 3D</translation></message>
  <message><source>parameter_height</source><translation>Višina</translation></message>
  <message><source>parameter_point_name</source><translation>Ime</translation></message>
  <message><source>parameter_point_code</source><translation>Koda</translation></message>
  <message><source>parameter_name_name</source><translation>Ime</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Ime parametra</translation></message>
  <message><source>parameter_value_name</source><translation>Vrednost</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Vrednost parametra</translation></message>
  <message><source>parameter_layer</source><translation>Sloj</translation></message>
  <message><source>parameter_color</source><translation>Barva</translation></message>
  <message><source>parameter_line_weight</source><translation>Debelina linije</translation></message>
  <message><source>parameter_vertex</source><translation>Oglišče</translation></message>
  <message><source>parameter_font_size</source><translation>Velikost pisave</translation></message>
  <message><source>parameter_circle_radius</source><translation>Polmer</translation></message>
  <message><source>item_value_custom</source><translation>Po meri</translation></message>
  <message><source>item_value_by_layer</source><translation>Po sloju</translation></message>
  <message><source>parameter_yes</source><translation>Da</translation></message>
  <message><source>parameter_no</source><translation>Ne</translation></message>
  <message><source>parameter_vertex_none</source><translation>Brez</translation></message>
  <message><source>parameter_circle_center</source><translation>Središče</translation></message>
  <message><source>parameter_point</source><translation>Točka</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>ni izbranega oglišča</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>ni izbranega kroga</translation></message>
  <message><source>parameter_general</source><translation>Splošno</translation></message>
  <message><source>parameter_type</source><translation>Vrsta</translation></message>
  <message><source>item_type_polyline</source><translation>Lomljena linija</translation></message>
  <message><source>item_type_circle</source><translation>Krog</translation></message>
  <message><source>item_type_point</source><translation>Točka</translation></message>
  <message><source>item_type_measurement</source><translation>Meritev</translation></message>
  <message><source>parameter_attributes</source><translation>Atributi</translation></message>
  <message><source>parameter_geometry</source><translation>Geometrija</translation></message>
  <message><source>parameter_circumference</source><translation>Obseg</translation></message>
  <message><source>parameter_length_2d</source><translation>Dolžina (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Dolžina (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Skupna dolžina (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Skupna dolžina (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Skupna površina (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Skupna površina (3D)</translation></message>
  <message><source>parameter_display</source><translation>Prikaz</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3D površine ni mogoče izračunati</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linija ni zaprta</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>meritev ni zaprta</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>ni zaprtih linij</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>ni zaprtih meritev</translation></message>
  <message><source>item_mixed</source><translation>Mešano</translation></message>
  <message><source>item_yes</source><translation>Da</translation></message>
  <message><source>item_no</source><translation>Ne</translation></message>
  <message><source>item_vertex_none</source><translation>Brez</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Mešano</translation></message>
  <message><source>item_color_by_layer</source><translation>Po sloju</translation></message>
  <message><source>item_color_custom</source><translation>Po meri</translation></message>
  <message><source>item_color_select</source><translation>Izberite barvo elementa</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Po sloju/po meri</translation></message>
  <message><source>line_weight_mixed</source><translation>Mešano</translation></message>
  <message><source>line_weight_custom</source><translation>Po meri</translation></message>
  <message><source>line_weight_by_layer</source><translation>Po sloju</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Koda točke</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Koda točke</translation></message>
  <message><source>clear_all</source><translation>Počisti vse</translation></message>
  <message><source>import</source><translation>Uvozi ...</translation></message>
  <message><source>load_point_codes</source><translation>Naloži kode točk</translation></message>
  <message><source>point_codes</source><translation>Kode točk</translation></message>
  <message><source>loading_point_codes</source><translation>Nalaganje kod točk</translation></message>
  <message><source>import_error</source><translation>Pri uvozu kod točk je prišlo do napake</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Informacijsko polje</translation></message>
  <message><source>display</source><translation>Prikaz</translation></message>
  <message><source>attributes</source><translation>Atributi</translation></message>
  <message><source>display_name</source><translation>Ime</translation></message>
  <message><source>display_code</source><translation>Koda</translation></message>
  <message><source>display_height</source><translation>Višina</translation></message>
  <message><source>font_size</source><translation>Velikost besedila</translation></message>
  <message><source>point_code</source><translation>Koda točke</translation></message>
  <message><source>meas_2d_distance</source><translation>2D razdalja</translation></message>
  <message><source>meas_3d_distance</source><translation>3D razdalja</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Skupna 2D razdalja</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Skupna 3D razdalja</translation></message>
  <message><source>meas_2d_area</source><translation>2D površina</translation></message>
  <message><source>meas_3d_area</source><translation>3D površina</translation></message>
  <message><source>meas_slope</source><translation>Naklon</translation></message>
  <message><source>meas_height</source><translation>Višina</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Točka na oglišču</translation></message>
</context>
</TS>
