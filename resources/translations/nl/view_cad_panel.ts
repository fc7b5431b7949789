<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Beeldtriangulatie</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Beeldtriangulatie</translation></message>
  <message><source>images_count</source><translation>Aantal beelden</translation></message>
  <message><source>column_count</source><translation>Aantal kolommen</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Laag geselecteerd</translation></message>
  <message><source>layer_visible_name</source><translation>Z</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Laag zichtbaar</translation></message>
  <message><source>layer_locked_name</source><translation>V</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Laag vergrendeld</translation></message>
  <message><source>layer_name_name</source><translation>Naam</translation></message>
  <message><source>layer_name_tooltip</source><translation>Laagnaam</translation></message>
  <message><source>layer_color_name</source><translation>K</translation></message>
  <message><source>layer_color_tooltip</source><translation>Laagkleur</translation></message>
  <message><source>line_weight_name</source><translation>L</translation></message>
  <message><source>line_weight_tooltip</source><translation>Lijndikte</translation></message>
  <message><source>layer_is_selected</source><translation>Laag is geselecteerd</translation></message>
  <message><source>layer_not_selected</source><translation>Laag is niet geselecteerd</translation></message>
  <message><source>layer_is_visible</source><translation>Laag is zichtbaar</translation></message>
  <message><source>layer_not_visible</source><translation>Laag is niet zichtbaar</translation></message>
  <message><source>layer_is_locked</source><translation>Laag is vergrendeld</translation></message>
  <message><source>layer_not_locked</source><translation>Laag is niet vergrendeld</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Dubbelklik om de laagnaam te wijzigen</translation></message>
  <message><source>layer_color</source><translation>Laagkleur</translation></message>
  <message><source>layer_line_weight</source><translation>Lijndikte van de laag</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nieuwe laag</translation></message>
  <message><source>layer_deletion_message</source><translation>Wilt u laag %1 en de inhoud ervan verwijderen?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Verwijderen van laag bevestigen</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Gereedschapsinstellingen:</translation></message>
  <message><source>element_properties</source><translation>Elementeigenschappen:</translation></message>
  <message><source>edit_tool</source><translation>Bewerkgereedschap</translation></message>
  <message><source>selection_tool</source><translation>Selectiegereedschap</translation></message>
  <message><source>measure_tool</source><translation>Meetgereedschap</translation></message>
  <message><source>measure_area_tool</source><translation>Gereedschap oppervlaktemeting</translation></message>
  <message><source>draw_point_tool</source><translation>Gereedschap punten tekenen</translation></message>
  <message><source>draw_line_tool</source><translation>Gereedschap lijnen tekenen</translation></message>
  <message><source>draw_circle_tool</source><translation>Gereedschap cirkels tekenen</translation></message>
  <message><source>select_similar</source><translation>Vergelijkbare selecteren</translation></message>
  <message><source>select_similar_layer</source><translation>Vergelijkbare op dezelfde laag selecteren</translation></message>
  <message><source>function_move</source><translation>Verplaatsen</translation></message>
  <message><source>function_copy</source><translation>Kopiëren</translation></message>
  <message><source>function_trim</source><translation>Gereedschap bijsnijden</translation></message>
  <message><source>function_extend</source><translation>Gereedschap verlengen</translation></message>
  <message><source>function_intersect</source><translation>Gereedschap snijpunt</translation></message>
  <message><source>snapper_settings</source><translation>Snapinstellingen:</translation></message>
  <message><source>plane_options</source><translation>Vlakopties:</translation></message>
  <message><source>list_of_layers</source><translation>Lijst van lagen:</translation></message>
  <message><source>snapper_point</source><translation>Puntsnapper</translation></message>
  <message><source>snapper_interpolate</source><translation>Punten interpoleren</translation></message>
  <message><source>snap_mode_point</source><translation>Punt</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Eindpunt</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Middelpunt</translation></message>
  <message><source>snap_mode_nearest</source><translation>Dichtstbijzijnde</translation></message>
  <message><source>snap_mode_center</source><translation>Middelpunt cirkel</translation></message>
  <message><source>snap_mode_triangle</source><translation>Driehoek</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Loodrecht</translation></message>
  <message><source>define_plane</source><translation>Vlak definiëren</translation></message>
  <message><source>confirm_plane</source><translation>Vlak bevestigen</translation></message>
  <message><source>reset_plane</source><translation>Herstellen</translation></message>
  <message><source>object_ucs</source><translation>Object-UCS</translation></message>
  <message><source>add_layer</source><translation>Laag toevoegen</translation></message>
  <message><source>delete_layer</source><translation>Laag verwijderen</translation></message>
  <message><source>delete_all_layers</source><translation>Alle lagen verwijderen</translation></message>
  <message><source>delete_all_layers_text</source><translation>Wilt u alle lagen en de inhoud ervan verwijderen?</translation></message>
  <message><source>delete_empty_layers</source><translation>Lege lagen verwijderen</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Wilt u de lege lagen verwijderen?</translation></message>
  <message><source>plane_definition_points</source><translation>Punten toevoegen voor de vlakdefinitie</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Gemengd</translation></message>
  <message><source>parameter_closed</source><translation>Gesloten</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Afstand 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Afstand 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Oppervlakte (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Oppervlakte (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Helling</translation></message>
  <message><source>parameter_angle2d</source><translation>Hoek (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Totale afstand 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Totale afstand 3D</translation></message>
  <message><source>parameter_height</source><translation>Hoogte</translation></message>
  <message><source>parameter_point_name</source><translation>Naam</translation></message>
  <message><source>parameter_point_code</source><translation>Code</translation></message>
  <message><source>parameter_name_name</source><translation>Naam</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Parameternaam</translation></message>
  <message><source>parameter_value_name</source><translation>Waarde</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Parameterwaarde</translation></message>
  <message><source>parameter_layer</source><translation>Laag</translation></message>
  <message><source>parameter_color</source><translation>Kleur</translation></message>
  <message><source>parameter_line_weight</source><translation>Lijndikte</translation></message>
  <message><source>parameter_vertex</source><translation>Hoekpunt</translation></message>
  <message><source>parameter_font_size</source><translation>Lettergrootte</translation></message>
  <message><source>parameter_circle_radius</source><translation>Straal</translation></message>
  <message><source>item_value_custom</source><translation>Aangepast</translation></message>
  <message><source>item_value_by_layer</source><translation>Volgens laag</translation></message>
  <message><source>parameter_yes</source><translation>Ja</translation></message>
  <message><source>parameter_no</source><translation>Nee</translation></message>
  <message><source>parameter_vertex_none</source><translation>Geen</translation></message>
  <message><source>parameter_circle_center</source><translation>Middelpunt cirkel</translation></message>
  <message><source>parameter_point</source><translation>Punt</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>geen hoekpunt geselecteerd</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>geen cirkel geselecteerd</translation></message>
  <message><source>parameter_general</source><translation>Algemeen</translation></message>
  <message><source>parameter_type</source><translation>Type</translation></message>
  <message><source>item_type_polyline</source><translation>Polylijn</translation></message>
  <message><source>item_type_circle</source><translation>Cirkel</translation></message>
  <message><source>item_type_point</source><translation>Punt</translation></message>
  <message><source>item_type_measurement</source><translation>Meting</translation></message>
  <message><source>parameter_attributes</source><translation>Attributen</translation></message>
  <message><source>parameter_geometry</source><translation>Geometrie</translation></message>
  <message><source>parameter_circumference</source><translation>Omtrek</translation></message>
  <message><source>parameter_length_2d</source><translation>Lengte (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Lengte (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Totale lengte (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Totale lengte (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Totale oppervlakte (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Totale oppervlakte (3D)</translation></message>
  <message><source>parameter_display</source><translation>Weergave</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>kan 3D-oppervlakte niet berekenen</translation></message>
  <message><source>parameter_line_not_closed</source><translation>lijn niet gesloten</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>meting niet gesloten</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>geen gesloten lijnen</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>geen gesloten metingen</translation></message>
  <message><source>item_mixed</source><translation>Gemengd</translation></message>
  <message><source>item_yes</source><translation>Ja</translation></message>
  <message><source>item_no</source><translation>Nee</translation></message>
  <message><source>item_vertex_none</source><translation>Geen</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Gemengd</translation></message>
  <message><source>item_color_by_layer</source><translation>Volgens laag</translation></message>
  <message><source>item_color_custom</source><translation>Aangepast</translation></message>
  <message><source>item_color_select</source><translation>Kleur van het item selecteren</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Volgens laag/aangepast</translation></message>
  <message><source>line_weight_mixed</source><translation>Gemengd</translation></message>
  <message><source>line_weight_custom</source><translation>Aangepast</translation></message>
  <message><source>line_weight_by_layer</source><translation>Volgens laag</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Puntcode</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Puntcode</translation></message>
  <message><source>clear_all</source><translation>Alles wissen</translation></message>
  <message><source>import</source><translation>Importeren ...</translation></message>
  <message><source>load_point_codes</source><translation>Puntcodes laden</translation></message>
  <message><source>point_codes</source><translation>Puntcodes</translation></message>
  <message><source>loading_point_codes</source><translation>Puntcodes worden geladen</translation></message>
  <message><source>import_error</source><translation>Er is een fout opgetreden bij het importeren van de puntcodes</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Infovak</translation></message>
  <message><source>display</source><translation>Weergave</translation></message>
  <message><source>attributes</source><translation>Attributen</translation></message>
  <message><source>display_name</source><translation>Naam</translation></message>
  <message><source>display_code</source><translation>Code</translation></message>
  <message><source>display_height</source><translation>Hoogte</translation></message>
  <message><source>font_size</source><translation>Tekstgrootte</translation></message>
  <message><source>point_code</source><translation>Puntcode</translation></message>
  <message><source>meas_2d_distance</source><translation>2D-afstand</translation></message>
  <message><source>meas_3d_distance</source><translation>3D-afstand</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Totale 2D-afstand</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Totale 3D-afstand</translation></message>
  <message><source>meas_2d_area</source><translation>2D-oppervlakte</translation></message>
  <message><source>meas_3d_area</source><translation>3D-oppervlakte</translation></message>
  <message><source>meas_slope</source><translation>Helling</translation></message>
  <message><source>meas_height</source><translation>Hoogte</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Punt op hoekpunt</translation></message>
</context>
</TS>
