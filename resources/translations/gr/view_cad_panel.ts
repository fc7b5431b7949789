<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QvCadItemTriangulationDockWidget</name>
  <message><source>title</source><translation>Τριγωνισμός εικόνων</translation></message>
</context>
<context><name>QvCadItemTriangulationWidget</name>
  <message><source>title</source><translation>Τριγωνισμός εικόνων</translation></message>
  <message><source>images_count</source><translation>Αριθμός εικόνων</translation></message>
  <message><source>column_count</source><translation>Αριθμός στηλών</translation></message>
</context>
<context><name>GeomDataLayerListModel</name>
  <message><source>layer_selected_name</source><translation>Ε</translation></message>
  <message><source>layer_selected_tooltip</source><translation>Επιλεγμένο επίπεδο</translation></message>
  <message><source>layer_visible_name</source><translation>Ο</translation></message>
  <message><source>layer_visible_tooltip</source><translation>Ορατό επίπεδο</translation></message>
  <message><source>layer_locked_name</source><translation>Κ</translation></message>
  <message><source>layer_locked_tooltip</source><translation>Κλειδωμένο επίπεδο</translation></message>
  <message><source>layer_name_name</source><translation>Όνομα</translation></message>
  <message><source>layer_name_tooltip</source><translation>Όνομα επιπέδου</translation></message>
  <message><source>layer_color_name</source><translation>Χ</translation></message>
  <message><source>layer_color_tooltip</source><translation>Χρώμα επιπέδου</translation></message>
  <message><source>line_weight_name</source><translation>Π</translation></message>
  <message><source>line_weight_tooltip</source><translation>Πάχος γραμμής</translation></message>
  <message><source>layer_is_selected</source><translation>Το επίπεδο είναι επιλεγμένο</translation></message>
  <message><source>layer_not_selected</source><translation>Το επίπεδο δεν είναι επιλεγμένο</translation></message>
  <message><source>layer_is_visible</source><translation>Το επίπεδο είναι ορατό</translation></message>
  <message><source>layer_not_visible</source><translation>Το επίπεδο δεν είναι ορατό</translation></message>
  <message><source>layer_is_locked</source><translation>Το επίπεδο είναι κλειδωμένο</translation></message>
  <message><source>layer_not_locked</source><translation>Το επίπεδο δεν είναι κλειδωμένο</translation></message>
  <message><source>double_click_to_change_layer_name</source><translation>Διπλό κλικ για αλλαγή ονόματος επιπέδου</translation></message>
  <message><source>layer_color</source><translation>Χρώμα επιπέδου</translation></message>
  <message><source>layer_line_weight</source><translation>Πάχος γραμμής επιπέδου</translation></message>
</context>
<context><name>QvCadLayersTreeView</name>
  <message><source>new_layer</source><translation>Νέο επίπεδο</translation></message>
  <message><source>layer_deletion_message</source><translation>Θέλετε να διαγραφεί το επίπεδο %1 και το περιεχόμενό του;</translation></message>
  <message><source>confirm_layer_deletion</source><translation>Επιβεβαίωση διαγραφής επιπέδου</translation></message>
</context>
<context><name>QvCadTab</name>
  <message><source>tool_settings</source><translation>Ρυθμίσεις εργαλείου:</translation></message>
  <message><source>element_properties</source><translation>Ιδιότητες στοιχείου:</translation></message>
  <message><source>edit_tool</source><translation>Εργαλείο επεξεργασίας</translation></message>
  <message><source>selection_tool</source><translation>Εργαλείο επιλογής</translation></message>
  <message><source>measure_tool</source><translation>Εργαλείο μέτρησης</translation></message>
  <message><source>measure_area_tool</source><translation>Εργαλείο μέτρησης εμβαδού</translation></message>
  <message><source>draw_point_tool</source><translation>Εργαλείο σχεδίασης σημείων</translation></message>
  <message><source>draw_line_tool</source><translation>Εργαλείο σχεδίασης γραμμών</translation></message>
  <message><source>draw_circle_tool</source><translation>Εργαλείο σχεδίασης κύκλων</translation></message>
  <message><source>select_similar</source><translation>Επιλογή παρόμοιων</translation></message>
  <message><source>select_similar_layer</source><translation>Επιλογή παρόμοιων στο ίδιο επίπεδο</translation></message>
  <message><source>function_move</source><translation>Μετακίνηση</translation></message>
  <message><source>function_copy</source><translation>Αντιγραφή</translation></message>
  <message><source>function_trim</source><translation>Εργαλείο αποκοπής</translation></message>
  <message><source>function_extend</source><translation>Εργαλείο προέκτασης</translation></message>
  <message><source>function_intersect</source><translation>Εργαλείο τομής</translation></message>
  <message><source>snapper_settings</source><translation>Ρυθμίσεις έλξης:</translation></message>
  <message><source>plane_options</source><translation>Επιλογές επιπέδου σχεδίασης:</translation></message>
  <message><source>list_of_layers</source><translation>Λίστα επιπέδων:</translation></message>
  <message><source>snapper_point</source><translation>Έλξη σε σημείο</translation></message>
  <message><source>snapper_interpolate</source><translation>Παρεμβολή σημείων</translation></message>
  <message><source>snap_mode_point</source><translation>Σημείο</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Άκρο</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Μέσο</translation></message>
  <message><source>snap_mode_nearest</source><translation>Πλησιέστερο</translation></message>
  <message><source>snap_mode_center</source><translation>Κέντρο</translation></message>
  <message><source>snap_mode_triangle</source><translation>Τρίγωνο</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Κάθετο</translation></message>
  <message><source>define_plane</source><translation>Ορισμός επιπέδου</translation></message>
  <message><source>confirm_plane</source><translation>Επιβεβαίωση επιπέδου</translation></message>
  <message><source>reset_plane</source><translation>Επαναφορά</translation></message>
  <message><source>object_ucs</source><translation>UCS αντικειμένου</translation></message>
  <message><source>add_layer</source><translation>Προσθήκη επιπέδου</translation></message>
  <message><source>delete_layer</source><translation>Διαγραφή επιπέδου</translation></message>
  <message><source>delete_all_layers</source><translation>Διαγραφή όλων των επιπέδων</translation></message>
  <message><source>delete_all_layers_text</source><translation>Θέλετε να διαγραφούν όλα τα επίπεδα και το περιεχόμενό τους;</translation></message>
  <message><source>delete_empty_layers</source><translation>Διαγραφή κενών επιπέδων</translation></message>
  <message><source>delete_empty_layers_text</source><translation>Θέλετε να διαγραφούν τα κενά επίπεδα;</translation></message>
  <message><source>plane_definition_points</source><translation>Προσθήκη σημείων για τον ορισμό επιπέδου</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>type_mixed</source><translation>Μικτό</translation></message>
  <message><source>parameter_closed</source><translation>Κλειστή</translation></message>
  <message><source>parameter_azimuth</source><translation>Αζιμούθιο</translation></message>
  <message><source>parameter_dist2d</source><translation>Απόσταση 2D</translation></message>
  <message><source>parameter_dist3d</source><translation>Απόσταση 3D</translation></message>
  <message><source>parameter_area_2d</source><translation>Εμβαδόν (2D)</translation></message>
  <message><source>parameter_area_3d</source><translation>Εμβαδόν (3D)</translation></message>
  <message><source>parameter_slope</source><translation>Κλίση</translation></message>
  <message><source>parameter_angle2d</source><translation>Γωνία (2D)</translation></message>
  <message><source>parameter_total_dist2d</source><translation>Συνολική απόσταση 2D</translation></message>
  <message><source>parameter_total_dist3d</source><translation>Συνολική απόσταση 3D</translation></message>
  <message><source>parameter_height</source><translation>Ύψος</translation></message>
  <message><source>parameter_point_name</source><translation>Όνομα</translation></message>
  <message><source>parameter_point_code</source><translation>Κωδικός</translation></message>
  <message><source>parameter_name_name</source><translation>Όνομα</translation></message>
  <message><source>parameter_name_tooltip</source><translation>Όνομα παραμέτρου</translation></message>
  <message><source>parameter_value_name</source><translation>Τιμή</translation></message>
  <message><source>parameter_value_tooltip</source><translation>Τιμή παραμέτρου</translation></message>
  <message><source>parameter_layer</source><translation>Επίπεδο</translation></message>
  <message><source>parameter_color</source><translation>Χρώμα</translation></message>
  <message><source>parameter_line_weight</source><translation>Πάχος γραμμής</translation></message>
  <message><source>parameter_vertex</source><translation>Κορυφή</translation></message>
  <message><source>parameter_font_size</source><translation>Μέγεθος γραμματοσειράς</translation></message>
  <message><source>parameter_circle_radius</source><translation>Ακτίνα</translation></message>
  <message><source>item_value_custom</source><translation>Προσαρμοσμένο</translation></message>
  <message><source>item_value_by_layer</source><translation>Κατά επίπεδο</translation></message>
  <message><source>parameter_yes</source><translation>Ναι</translation></message>
  <message><source>parameter_no</source><translation>Όχι</translation></message>
  <message><source>parameter_vertex_none</source><translation>Καμία</translation></message>
  <message><source>parameter_circle_center</source><translation>Κέντρο</translation></message>
  <message><source>parameter_point</source><translation>Σημείο</translation></message>
  <message><source>parameter_vertex_none_selected</source><translation>δεν έχει επιλεγεί κορυφή</translation></message>
  <message><source>parameter_circle_none_selected</source><translation>δεν έχει επιλεγεί κύκλος</translation></message>
  <message><source>parameter_general</source><translation>Γενικά</translation></message>
  <message><source>parameter_type</source><translation>Τύπος</translation></message>
  <message><source>item_type_polyline</source><translation>Πολυγραμμή</translation></message>
  <message><source>item_type_circle</source><translation>Κύκλος</translation></message>
  <message><source>item_type_point</source><translation>Σημείο</translation></message>
  <message><source>item_type_measurement</source><translation>Μέτρηση</translation></message>
  <message><source>parameter_attributes</source><translation>Χαρακτηριστικά</translation></message>
  <message><source>parameter_geometry</source><translation>Γεωμετρία</translation></message>
  <message><source>parameter_circumference</source><translation>Περιφέρεια</translation></message>
  <message><source>parameter_length_2d</source><translation>Μήκος (2D)</translation></message>
  <message><source>parameter_length_3d</source><translation>Μήκος (3D)</translation></message>
  <message><source>parameter_total_length_2d</source><translation>Συνολικό μήκος (2D)</translation></message>
  <message><source>parameter_total_length_3d</source><translation>Συνολικό μήκος (3D)</translation></message>
  <message><source>parameter_total_area_2d</source><translation>Συνολικό εμβαδόν (2D)</translation></message>
  <message><source>parameter_total_area_3d</source><translation>Συνολικό εμβαδόν (3D)</translation></message>
  <message><source>parameter_display</source><translation>Εμφάνιση</translation></message>
  <message><source>parameter_area_3d_incalculable</source><translation>δεν είναι δυνατός ο υπολογισμός του 3D εμβαδού</translation></message>
  <message><source>parameter_line_not_closed</source><translation>η γραμμή δεν είναι κλειστή</translation></message>
  <message><source>parameter_measurement_not_closed</source><translation>η μέτρηση δεν είναι κλειστή</translation></message>
  <message><source>parameter_lines_not_closed</source><translation>καμία κλειστή γραμμή</translation></message>
  <message><source>parameter_measurements_not_closed</source><translation>καμία κλειστή μέτρηση</translation></message>
  <message><source>item_mixed</source><translation>Μικτό</translation></message>
  <message><source>item_yes</source><translation>Ναι</translation></message>
  <message><source>item_no</source><translation>Όχι</translation></message>
  <message><source>item_vertex_none</source><translation>Καμία</translation></message>
</context>
<context><name>GeomDataPropertyListValueDelegate</name>
  <message><source>item_color_mixed</source><translation>Μικτό</translation></message>
  <message><source>item_color_by_layer</source><translation>Κατά επίπεδο</translation></message>
  <message><source>item_color_custom</source><translation>Προσαρμοσμένο</translation></message>
  <message><source>item_color_select</source><translation>Επιλογή χρώματος στοιχείου</translation></message>
</context>
<context><name>QvLineWeightWidget</name>
  <message><source>line_weight_tooltip</source><translation>Κατά επίπεδο/Προσαρμοσμένο</translation></message>
  <message><source>line_weight_mixed</source><translation>Μικτό</translation></message>
  <message><source>line_weight_custom</source><translation>Προσαρμοσμένο</translation></message>
  <message><source>line_weight_by_layer</source><translation>Κατά επίπεδο</translation></message>
</context>
<context><name>QvPointCodeWidget</name>
  <message><source>point_code_tooltip</source><translation>Κωδικός σημείου</translation></message>
</context>
<context><name>PointCodeComboBox</name>
  <message><source>point_code</source><translation>Κωδικός σημείου</translation></message>
  <message><source>clear_all</source><translation>Καθαρισμός όλων</translation></message>
  <message><source>import</source><translation>Εισαγωγή ...</translation></message>
  <message><source>load_point_codes</source><translation>Φόρτωση κωδικών σημείων</translation></message>
  <message><source>point_codes</source><translation>Κωδικοί σημείων</translation></message>
  <message><source>loading_point_codes</source><translation>Φόρτωση κωδικών σημείων</translation></message>
  <message><source>import_error</source><translation>Παρουσιάστηκε σφάλμα κατά την εισαγωγή κωδικών σημείων</translation></message>
</context>
<context><name>QvCadToolPropertiesWidget</name>
  <message><source>info_box</source><translation>Πλαίσιο πληροφοριών</translation></message>
  <message><source>display</source><translation>Εμφάνιση</translation></message>
  <message><source>attributes</source><translation>Χαρακτηριστικά</translation></message>
  <message><source>display_name</source><translation>Όνομα</translation></message>
  <message><source>display_code</source><translation>Κωδικός</translation></message>
  <message><source>display_height</source><translation>Ύψος</translation></message>
  <message><source>font_size</source><translation>Μέγεθος κειμένου</translation></message>
  <message><source>point_code</source><translation>Κωδικός σημείου</translation></message>
  <message><source>meas_2d_distance</source><translation>Απόσταση 2D</translation></message>
  <message><source>meas_3d_distance</source><translation>Απόσταση 3D</translation></message>
  <message><source>meas_total_2d_distance</source><translation>Συνολική απόσταση 2D</translation></message>
  <message><source>meas_total_3d_distance</source><translation>Συνολική απόσταση 3D</translation></message>
  <message><source>meas_2d_area</source><translation>Εμβαδόν 2D</translation></message>
  <message><source>meas_3d_area</source><translation>Εμβαδόν 3D</translation></message>
  <message><source>meas_slope</source><translation>Κλίση</translation></message>
  <message><source>meas_height</source><translation>Ύψος</translation></message>
  <message><source>meas_azimuth</source><translation>Αζιμούθιο</translation></message>
  <message><source>point_on_vertex</source><translation>Σημείο σε κορυφή</translation></message>
</context>
</TS>
