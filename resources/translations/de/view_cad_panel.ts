<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Bildtriangulation</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Bildtriangulation</translation></message>
  <message><source>images_count</source><translation>Anzahl der Bilder</translation></message>
  <message><source>column_count</source><translation>Anzahl der Spalten</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>A</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Layer ausgewählt</translation></message>
  <message><source>layer_visible_name</source><translation>S</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Layer sichtbar</translation></message>
  <message><source>layer_locked_name</source><translation>G</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Layer gesperrt</translation></message>
  <message><source>layer_name_name</source><translation>Name</translation></message>
  <message><source>layer_name_tooltip</source><translation>Layername</translation></message>
  <message><source>layer_color_name</source><translation>F</translation></message>
  <message><source>layer_color_tooltip</source><translation>Layerfarbe</translation></message>
  <message><source>line_weight_name</source><translation>L</translation></message>
  <message><source>line_weight_tooltip</source><translation>Linienstärke</translation></message>
  <message><source>layer_is_selected</source><translation>Layer ist ausgewählt</translation></message>
  <message><source>layer_not_selected</source><translation>Layer ist nicht ausgewählt</translation></message>
  <message><source>layer_is_visible</source><translation>Layer ist sichtbar</translation></message>
  <message><source>layer_not_visible</source><translation>Layer ist nicht sichtbar</translation></message>
  <message><source>layer_is_locked</source><translation>Layer ist gesperrt</translation></message>
  <message><source>layer_not_locked</source><translation>Layer ist nicht gesperrt</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Doppelklick zum Umbenennen des Layers</translation></message>
  <message><source>layer_color</source><translation>Layerfarbe</translation></message>
  <message><source>layer_line_weight</source><translation>Linienstärke des Layers</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Neuer Layer</translation></message>
  <message><source>layer_deletion_message</source><translation>Möchten Sie den Layer %1 und seinen Inhalt löschen?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Löschen des Layers bestätigen</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Werkzeugeinstellungen:</translation></message>
  <message><source>element_properties</source><translation>Elementeigenschaften:</translation></message>
  <message><source>edit_tool</source><translation>Bearbeiten</translation></message>
  <message><source>selection_tool</source><translation>Auswahl</translation></message>
  <message><source>measure_tool</source><translation>Messen</translation></message>
  <message><source>measure_area_tool</source><translation>Fläche messen</translation></message>
  <message><source>draw_point_tool</source><translation>Punkte zeichnen</translation></message>
  <message><source>draw_line_tool</source><translation>Linien zeichnen</translation></message>
  <message><source>draw_circle_tool</source><translation>Kreise zeichnen</translation></message>
  <message><source>select_similar</source><translation>Ähnliche auswählen</translation></message>
  <message><source>select_similar_layer</source><translation>Ähnliche auf demselben Layer auswählen</translation></message>
  <message><source>function_move</source><translation>Verschieben</translation></message>
  <message><source>function_copy</source><translation>Kopieren</translation></message>
  <message><source>function_trim</source><translation>Stutzen</translation></message>
  <message><source>function_extend</source><translation>Dehnen</translation></message>
  <message><source>function_intersect</source><translation>Schneiden</translation></message>
  <message><source>snapper_settings</source><translation>Fangeinstellungen:</translation></message>
  <message><source>plane_options</source><translation>Ebenenoptionen:</translation></message>
  <message><source>list_of_layers</source><translation>Liste der Layer:</translation></message>
  <message><source>snapper_point</source><translation>Punktfang</translation></message>
  <message><source>snapper_interpolate</source><translation>Punkte interpolieren</translation></message>
  <message><source>snap_mode_point</source><translation>Punkt</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Endpunkt</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Mittelpunkt</translation></message>
  <message><source>snap_mode_nearest</source><translation>Nächster</translation></message>
  <message><source>snap_mode_center</source><translation>Zentrum</translation></message>
  <message><source>snap_mode_triangle</source><translation>Dreieck</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Lot</translation></message>
  <message><source>define_plane</source><translation>Ebene definieren</translation></message>
  <message><source>confirm_plane</source><translation>Ebene bestätigen</translation></message>
  <message><source>reset_plane</source><translation>Zurücksetzen</translation></message>
  <message><source>object_ucs</source><translation>Objekt-BKS</translation></message>
  <message><source>add_layer</source><translation>Layer hinzufügen</translation></message>
  <message><source>delete_layer</source><translation>Layer löschen</translation></message>
  <message><source>delete_all_layers</source><translation>Alle Layer löschen</translation></message>
  <message><source>delete_all_layers_text</source><translation>Möchten Sie alle Layer und ihren Inhalt löschen?</translation></message>
  <message><source>delete_empty_layers</source><translation>Leere Layer löschen</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Möchten Sie die leeren Layer löschen?</translation></message>
  <message><source>plane_definition_points</source><translation>Punkte zur Ebenendefinition hinzufügen</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Gemischt</translation></message>
  <message><source>parameter_closed</source><translation>Geschlossen</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Strecke 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Strecke 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Fläche (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Fläche (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Neigung</translation></message>
  <message><source>parameter_angle2d</source><translation>Winkel (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Gesamtstrecke 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Gesamtstrecke 3D</translation></message>
  <message><source>parameter_height</source><translation>Höhe</translation></message>
  <message><source>parameter_point_name</source><translation>Name</translation></message>
  <message><source>parameter_point_code</source><translation>Code</translation></message>
  <message><source>parameter_name_name</source><translation>Name</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Parametername</translation></message>
  <message><source>parameter_value_name</source><translation>Wert</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Parameterwert</translation></message>
  <message><source>parameter_layer</source><translation>Layer</translation></message>
  <message><source>parameter_color</source><translation>Farbe</translation></message>
  <message><source>parameter_line_weight</source><translation>Linienstärke</translation></message>
  <message><source>parameter_vertex</source><translation>Stützpunkt</translation></message>
  <message><source>parameter_font_size</source><translation>Schriftgröße</translation></message>
  <message><source>parameter_circle_radius</source><translation>Radius</translation></message>
  <message><source>item_value_custom</source><translation>Benutzerdefiniert</translation></message>
  <message><source>item_value_by_layer</source><translation>Vom Layer</translation></message>
  <message><source>parameter_yes</source><translation>Ja</translation></message>
  <message><source>parameter_no</source><translation>Nein</translation></message>
  <message><source>parameter_vertex_none</source><translation>Keine</translation></message>
  <message><source>parameter_circle_center</source><translation>Zentrum</translation></message>
  <message><source>parameter_point</source><translation>Punkt</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>kein Stützpunkt ausgewählt</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>kein Kreis ausgewählt</translation></message>
  <message><source>parameter_general</source><translation>Allgemein</translation></message>
  <message><source>parameter_type</source><translation>Typ</translation></message>
  <message><source>item_type_polyline</source><translation>Polylinie</translation></message>
  <message><source>item_type_circle</source><translation>Kreis</translation></message>
  <message><source>item_type_point</source><translation>Punkt</translation></message>
  <message><source>item_type_measurement</source><translation>Messung</translation></message>
  <message><source>parameter_attributes</source><translation>Attribute</translation></message>
  <message><source>parameter_geometry</source><translation>Geometrie</translation></message>
  <message><source>parameter_circumference</source><translation>Umfang</translation></message>
  <message><source>parameter_length_2d</source><translation>Länge (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Länge (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Gesamtlänge (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Gesamtlänge (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Gesamtfläche (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Gesamtfläche (3D)</translation></message>
  <message><source>parameter_display</source><translation>Anzeige</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>3D-Fläche nicht berechenbar</translation></message>
  <message><source>parameter_line_not_closed</source><translation>Linie nicht geschlossen</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>Messung nicht geschlossen</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>keine geschlossenen Linien</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>keine geschlossenen Messungen</translation></message>
  <message><source>item_mixed</source><translation>Gemischt</translation></message>
  <message><source>item_yes</source><translation>Ja</translation></message>
  <message><source>item_no</source><translation>Nein</translation></message>
  <message><source>item_vertex_none</source><translation>Keine</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Gemischt</translation></message>
  <message><source>item_color_by_layer</source><translation>Vom Layer</translation></message>
  <message><source>item_color_custom</source><translation>Benutzerdefiniert</translation></message>
  <message><source>item_color_select</source><translation>Elementfarbe wählen</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Vom Layer/Benutzerdefiniert</translation></message>
  <message><source>line_weight_mixed</source><translation>Gemischt</translation></message>
  <message><source>line_weight_custom</source><translation>Benutzerdefiniert</translation></message>
  <message><source>line_weight_by_layer</source><translation>Vom Layer</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Punktcode</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Punktcode</translation></message>
  <message><source>clear_all</source><translation>Alle löschen</translation></message>
  <message><source>import</source><translation>Importieren ...</translation></message>
  <message><source>load_point_codes</source><translation>Punktcodes laden</translation></message>
  <message><source>point_codes</source><translation>Punktcodes</translation></message>
  <message><source>loading_point_codes</source><translation>Punktcodes werden geladen</translation></message>
  <message><source>import_error</source><translation>Beim Import der Punktcodes ist ein Fehler aufgetreten</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Infofeld</translation></message>
  <message><source>display</source><translation>Anzeige</translation></message>
  <message><source>attributes</source><translation>Attribute</translation></message>
  <message><source>display_name</source><translation>Name</translation></message>
  <message><source>display_code</source><translation>Code</translation></message>
  <message><source>display_height</source><translation>Höhe</translation></message>
  <message><source>font_size</source><translation>Textgröße</translation></message>
  <message><source>point_code</source><translation>Punktcode</translation></message>
  <message><source>meas_2d_distance</source><translation>2D-Strecke</translation></message>
  <message><source>meas_3d_distance</source><translation>3D-Strecke</translation></message>
  <message><source>meas_total_2d_distance</source><translation>2D-Gesamtstrecke</translation></message>
  <message><source>meas_total_3d_distance</source><translation>3D-Gesamtstrecke</translation></message>
  <message><source>meas_2d_area</source><translation>2D-Fläche</translation></message>
  <message><source>meas_3d_area</source><translation>3D-Fläche</translation></message>
  <message><source>meas_slope</source><translation>Neigung</translation></message>
  <message><source>meas_height</source><translation>Höhe</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Punkt auf Stützpunkt</translation></message>
</context>
</TS>
