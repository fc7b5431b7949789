<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Triangolazione da immagini</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Triangolazione da immagini</translation></message>
  <message><source>images_count</source><translation>Numero di immagini</translation></message>
  <message><source>column_count</source><translation>Numero di colonne</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>S</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Layer selezionato</translation></message>
  <message><source>layer_visible_name</source><translation>V</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Layer visibile</translation></message>
  <message><source>layer_locked_name</source><translation>B</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Layer bloccato</translation></message>
  <message><source>layer_name_name</source><translation>Nome</translation></message>
  <message><source>layer_name_tooltip</source><translation>Nome del layer</translation></message>
  <message><source>layer_color_name</source><translation>C</translation></message>
  <message><source>layer_color_tooltip</source><translation>Colore del layer</translation></message>
  <message><source>line_weight_name</source><translation>Sp</translation></message>
  <message><source>line_weight_tooltip</source><translation>Spessore linea</translation></message>
  <message><source>layer_is_selected</source><translation>Il layer è selezionato</translation></message>
  <message><source>layer_not_selected</source><translation>Il layer non è selezionato</translation></message>
  <message><source>layer_is_visible</source><translation>Il layer è visibile</translation></message>
  <message><source>layer_not_visible</source><translation>Il layer non è visibile</translation></message>
  <message><source>layer_is_locked</source><translation>Il layer è bloccato</translation></message>
  <message><source>layer_not_locked</source><translation>Il layer non è bloccato</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Doppio clic per cambiare il nome del layer</translation></message>
  <message><source>layer_color</source><translation>Colore del layer</translation></message>
  <message><source>layer_line_weight</source><translation>Spessore linea del layer</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Nuovo layer</translation></message>
  <message><source>layer_deletion_message</source><translation>Eliminare il layer %1 e il suo contenuto?</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Conferma eliminazione del layer</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Impostazioni dello strumento:</translation></message>
  <message><source>element_properties</source><translation>Proprietà dell'elemento:</translation></message>
  <message><source>edit_tool</source><translation>Strumento di modifica</translation></message>
  <message><source>selection_tool</source><translation>Strumento di selezione</translation></message>
  <message><source>measure_tool</source><translation>Strumento di misura</translation></message>
  <message><source>measure_area_tool</source><translation>Strumento di misura dell'area</translation></message>
  <message><source>draw_point_tool</source><translation>Strumento di disegno punti</translation></message>
  <message><source>draw_line_tool</source><translation>Strumento di disegno linee</translation></message>
  <message><source>draw_circle_tool</source><translation>Strumento di disegno cerchi</translation></message>
  <message><source>select_similar</source><translation>Seleziona simili</translation></message>
  <message><source>select_similar_layer</source><translation>Seleziona simili sullo stesso layer</translation></message>
  <message><source>function_move</source><translation>Sposta</translation></message>
  <message><source>function_copy</source><translation>Copia</translation></message>
  <message><source>function_trim</source><translation>Strumento Taglia</translation></message>
  <message><source>function_extend</source><translation>Strumento Estendi</translation></message>
  <message><source>function_intersect</source><translation>Strumento Interseca</translation></message>
  <message><source>snapper_settings</source><translation>Impostazioni di snap:</translation></message>
  <message><source>plane_options</source><translation>Opzioni del piano:</translation></message>
  <message><source>list_of_layers</source><translation>Elenco dei layer:</translation></message>
  <message><source>snapper_point</source><translation>Snap ai punti</translation></message>
  <message><source>snapper_interpolate</source><translation>Interpola punti</translation></message>
  <message><source>snap_mode_point</source><translation>Punto</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Estremità</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Punto medio</translation></message>
  <message><source>snap_mode_nearest</source><translation>Vicino</translation></message>
  <message><source>snap_mode_center</source><translation>Centro</translation></message>
  <message><source>snap_mode_triangle</source><translation>Triangolo</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicolare</translation></message>
  <message><source>define_plane</source><translation>Definisci piano</translation></message>
  <message><source>confirm_plane</source><translation>Conferma piano</translation></message>
  <message><source>reset_plane</source><translation>Reimposta</translation></message>
  <message><source>object_ucs</source><translation>UCS dell'oggetto</translation></message>
  <message><source>add_layer</source><translation>Aggiungi layer</translation></message>
  <message><source>delete_layer</source><translation>Elimina layer</translation></message>
  <message><source>delete_all_layers</source><translation>Elimina tutti i layer</translation></message>
  <message><source>delete_all_layers_text</source><translation>Eliminare tutti i layer e il loro contenuto?</translation></message>
  <message><source>delete_empty_layers</source><translation>Elimina layer vuoti</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Eliminare i layer vuoti?</translation></message>
  <message><source>plane_definition_points</source><translation>Aggiunta di punti per la definizione del piano</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Misto</translation></message>
  <message><source>parameter_closed</source><translation>Chiusa</translation></message>
  <message><source>parameter_azimuth</source><translation>Azimut</translation></message>
  <message><source>parameter_dist2d</source><translation>Distanza 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Distanza 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Area (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Area (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Pendenza</translation></message>
  <message><source>parameter_angle2d</source><translation>Angolo (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Distanza totale 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Distanza totale 3D</translation></message>
  <message><source>parameter_height</source><translation>Quota</translation></message>
  <message><source>parameter_point_name</source><translation>Nome</translation></message>
  <message><source>parameter_point_code</source><translation>Codice</translation></message>
  <message><source>parameter_name_name</source><translation>Nome</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Nome del parametro</translation></message>
  <message><source>parameter_value_name</source><translation>Valore</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Valore del parametro</translation></message>
  <message><source>parameter_layer</source><translation>Layer</translation></message>
  <message><source>parameter_color</source><translation>Colore</translation></message>
  <message><source>parameter_line_weight</source><translation>Spessore linea</translation></message>
  <message><source>parameter_vertex</source><translation>Vertice</translation></message>
  <message><source>parameter_font_size</source><translation>Dimensione carattere</translation></message>
  <message><source>parameter_circle_radius</source><translation>Raggio</translation></message>
  <message><source>item_value_custom</source><translation>Personalizzato</translation></message>
  <message><source>item_value_by_layer</source><translation>Da layer</translation></message>
  <message><source>parameter_yes</source><translation>Sì</translation></message>
  <message><source>parameter_no</source><translation>No</translation></message>
  <message><source>parameter_vertex_none</source><translation>Nessuno</translation></message>
  <message><source>parameter_circle_center</source><translation>Centro</translation></message>
  <message><source>parameter_point</source><translation>Punto</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>nessun vertice selezionato</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>nessun cerchio selezionato</translation></message>
  <message><source>parameter_general</source><translation>Generale</translation></message>
  <message><source>parameter_type</source><translation>Tipo</translation></message>
  <message><source>item_type_polyline</source><translation>Polilinea</translation></message>
  <message><source>item_type_circle</source><translation>Cerchio</translation></message>
  <message><source>item_type_point</source><translation>Punto</translation></message>
  <message><source>item_type_measurement</source><translation>Misura</translation></message>
  <message><source>parameter_attributes</source><translation>Attributi</translation></message>
  <message><source>parameter_geometry</source><translation>Geometria</translation></message>
  <message><source>parameter_circumference</source><translation>Circonferenza</translation></message>
  <message><source>parameter_length_2d</source><translation>Lunghezza (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Lunghezza (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Lunghezza totale (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Lunghezza totale (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Area totale (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Area totale (3D)</translation></message>
  <message><source>parameter_display</source><translation>Visualizzazione</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>impossibile calcolare l'area 3D</translation></message>
  <message><source>parameter_line_not_closed</source><translation>linea non chiusa</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>misura non chiusa</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>nessuna linea chiusa</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>nessuna misura chiusa</translation></message>
  <message><source>item_mixed</source><translation>Misto</translation></message>
  <message><source>item_yes</source><translation>Sì</translation></message>
  <message><source>item_no</source><translation>No</translation></message>
  <message><source>item_vertex_none</source><translation>Nessuno</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Misto</translation></message>
  <message><source>item_color_by_layer</source><translation>Da layer</translation></message>
  <message><source>item_color_custom</source><translation>Personalizzato</translation></message>
  <message><source>item_color_select</source><translation>Seleziona il colore dell'elemento</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Da layer/Personalizzato</translation></message>
  <message><source>line_weight_mixed</source><translation>Misto</translation></message>
  <message><source>line_weight_custom</source><translation>Personalizzato</translation></message>
  <message><source>line_weight_by_layer</source><translation>Da layer</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Codice punto</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Codice punto</translation></message>
  <message><source>clear_all</source><translation>Cancella tutto</translation></message>
  <message><source>import</source><translation>Importa ...</translation></message>
  <message><source>load_point_codes</source><translation>Carica codici punto</translation></message>
  <message><source>point_codes</source><translation>Codici punto</translation></message>
  <message><source>loading_point_codes</source><translation>Caricamento dei codici punto</translation></message>
  <message><source>import_error</source><translation>Si è verificato un errore durante l'importazione dei codici punto</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Riquadro informazioni</translation></message>
  <message><source>display</source><translation>Visualizzazione</translation></message>
  <message><source>attributes</source><translation>Attributi</translation></message>
  <message><source>display_name</source><translation>Nome</translation></message>
  <message><source>display_code</source><translation>Codice</translation></message>
  <message><source>display_height</source><translation>Quota</translation></message>
  <message><source>font_size</source><translation>Dimensione del testo</translation></message>
  <message><source>point_code</source><translation>Codice punto</translation></message>
  <message><source>meas_2d_distance</source><translation>Distanza 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Distanza 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Distanza totale 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Distanza totale 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Area 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Area 3D</translation></message>
  <message><source>meas_slope</source><translation>Pendenza</translation></message>
  <message><source>meas_height</source><translation>Quota</translation></message>
  <message><source>meas_azimuth</source><translation>Azimut</translation></message>
  <message><source>point_on_vertex</source><translation>Punto sul vertice</translation></message>
</context>
</TS>
