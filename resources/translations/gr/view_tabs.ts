<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Εξωτερικές εικόνες</translation></message>
  <message><source>other</source><translation>Άλλα</translation></message>
  <message><source>point_clouds</source><translation>Νέφη σημείων</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>clip</source><translation>Αποκοπή</translation></message>
  <message><source>clip_popup_notice</source><translation>Κάθε επίπεδο θα γίνει στο τέλος ξεχωριστό αντικείμενο</translation></message>
  <message><source>clip_popup_title</source><translation>Αποκοπή αντικειμένων</translation></message>
  <message><source>save_as</source><translation>Αποθήκευση ως...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Αυτόματη συσχέτιση</translation></message>
  <message><source>automatic_registration</source><translation>Αυτόματη συσχέτιση</translation></message>
  <message><source>by_color</source><translation>Κατά χρώμα</translation></message>
  <message><source>calculate_cloud_color</source><translation>Χρώμα νέφους σημείων</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Θέλετε να (επανα)υπολογιστεί το χρώμα του νέφους σημείων;</translation></message>
  <message><source>calculate_colors</source><translation>Χρωματισμός</translation></message>
  <message><source>calculate_normals</source><translation>Υπολογισμός κάθετων διανυσμάτων</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Θέλετε να υπολογιστούν τα κάθετα διανύσματα; Αυτό θα διαγράψει το ιστορικό.</translation></message>
  <message><source>calculate_profile</source><translation>Υπολογισμός προφίλ</translation></message>
  <message><source>calculating_profiles</source><translation>Υπολογισμός προφίλ</translation></message>
  <message><source>classify</source><translation>Ταξινόμηση</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Χρωματισμός νέφους σημείων</translation></message>
  <message><source>cloud_xray</source><translation>Ακτίνες X</translation></message>
  <message><source>cloud_xray_process</source><translation>Υπολογισμός ακτίνων X</translation></message>
  <message><source>duplicate</source><translation>Αντίγραφο</translation></message>
  <message><source>external_view_group_remove</source><translation>Αφαίρεση ομάδας εξωτερικών εικόνων</translation></message>
  <message><source>external_view_remove</source><translation>Αφαίρεση εξωτερικής εικόνας</translation></message>
  <message><source>filtering_points</source><translation>Φιλτράρισμα σημείων</translation></message>
  <message><source>generate_points</source><translation>Δημιουργία σημείων CAD</translation></message>
  <message><source>generating_points</source><translation>Δημιουργία σημείων CAD</translation></message>
  <message><source>invert_normals</source><translation>Αντιστροφή κάθετων διανυσμάτων</translation></message>
  <message><source>list_of_point_clouds</source><translation>Λίστα νεφών σημείων:</translation></message>
  <message><source>max_points</source><translation>Μέγιστα εμφανιζόμενα σημεία:</translation></message>
  <message><source>merge</source><translation>Συγχώνευση</translation></message>
  <message><source>point_class_remove</source><translation>Αφαίρεση</translation></message>
  <message><source>point_render_size</source><translation>Μέγεθος απόδοσης σημείων:</translation></message>
  <message><source>points_count</source><translation>Σύνολο: %1 σημεία</translation></message>
  <message><source>points_to_class_process</source><translation>Ανάθεση κλάσεων σημείων</translation></message>
  <message><source>polygon_selection</source><translation>Επιλογή με πολύγωνο:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Κανένα σημείο των εμφανιζόμενων νεφών σημείων δεν βρίσκεται κατά μήκος της γραμμής τομής: δεν υπάρχει τομή</translation></message>
  <message><source>reduce_no_points</source><translation>Δεν απομένει κανένα εμφανιζόμενο σημείο των επιλεγμένων κλάσεων για διατήρηση.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Μείωση νέφους σημείων</translation></message>
  <message><source>remove_external_view</source><translation>Αφαίρεση εξωτερικής εικόνας</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Θέλετε να αφαιρεθεί η εξωτερική εικόνα;</translation></message>
  <message><source>remove_external_view_group</source><translation>Αφαίρεση ομάδας εξωτερικών εικόνων</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Θέλετε να αφαιρεθεί η ομάδα εξωτερικών εικόνων;</translation></message>
  <message><source>remove_gps_time</source><translation>Αφαίρεση χρόνου σάρωσης</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Θέλετε να αφαιρεθεί ο χρόνος σάρωσης;</translation></message>
  <message><source>remove_intensity</source><translation>Αφαίρεση έντασης</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Θέλετε να αφαιρεθεί η ένταση;</translation></message>
  <message><source>remove_normals</source><translation>Αφαίρεση κάθετων διανυσμάτων</translation></message>
  <message><source>remove_normals_confirm</source><translation>Θέλετε να αφαιρεθούν τα κάθετα διανύσματα;</translation></message>
  <message><source>remove_return_data</source><translation>Αφαίρεση δεδομένων επιστροφών</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Θέλετε να αφαιρεθούν τα δεδομένα επιστροφών;</translation></message>
  <message><source>render_color_custom</source><translation>Προσαρμοσμένο</translation></message>
  <message><source>render_color_default</source><translation>Προεπιλογή</translation></message>
  <message><source>render_color_dialog</source><translation>Επιλογή προσαρμοσμένου χρώματος</translation></message>
  <message><source>render_color_point</source><translation>Χρώμα σημείων</translation></message>
  <message><source>selecting_points_by_color</source><translation>Επιλογή σημείων κατά χρώμα</translation></message>
  <message><source>set_class_to_points</source><translation>Ορισμός κλάσης στα επιλεγμένα σημεία</translation></message>
  <message><source>set_this_class_to_points</source><translation>Ορισμός αυτής της κλάσης στα επιλεγμένα σημεία</translation></message>
  <message><source>tools</source><translation>Εργαλεία:</translation></message>
  <message><source>transform</source><translation>Μετασχηματισμός</translation></message>
  <message><source>unlimited</source><translation>απεριόριστα</translation></message>
  <message><source>view_options</source><translation>Επιλογές προβολής:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Μέσο ύψος...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Δεν βρέθηκαν κλειστές γραμμές στα επιλεγμένα επίπεδα CAD.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Οι κλειστές γραμμές των επιλεγμένων επιπέδων θα χρησιμοποιηθούν για την επιλογή σημείων.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Επιλογή σημείων από CAD</translation></message>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>clear</source><translation>Καθαρισμός</translation></message>
  <message><source>clip_progress</source><translation>Αποκοπή αντικειμένου βάσει του επιπέδου: %1</translation></message>
  <message><source>clip_title</source><translation>Αποκοπή αντικειμένων</translation></message>
  <message><source>confirm_delete</source><translation>Θέλετε να διαγραφεί το %1;</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>delete_other</source><translation>Διαγραφή των άλλων</translation></message>
  <message><source>delete_selected</source><translation>Διαγραφή επιλεγμένων</translation></message>
  <message><source>deleting_objects</source><translation>Διαγραφή αντικειμένων</translation></message>
  <message><source>deselect</source><translation>Αποεπιλογή</translation></message>
  <message><source>from_cad</source><translation>Από CAD</translation></message>
  <message><source>height_dialog</source><translation>Ύψος [%1]:</translation></message>
  <message><source>heightmap</source><translation>Χάρτης υψών</translation></message>
  <message><source>heightmap_gps_time</source><translation>χρόνος σάρωσης</translation></message>
  <message><source>heightmap_height</source><translation>Ύψος</translation></message>
  <message><source>heightmap_intensity</source><translation>Ένταση</translation></message>
  <message><source>heightmap_none</source><translation>Κανένας</translation></message>
  <message><source>heightmap_return_data</source><translation>Δεδομένα επιστροφών</translation></message>
  <message><source>increase_height</source><translation>Αύξηση ύψους...</translation></message>
  <message><source>increase_height_dialog</source><translation>Αύξηση ύψους</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Αύξηση ύψους κατά [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Επεξεργασία σημείων</translation></message>
  <message><source>manual_registration</source><translation>Χειροκίνητη συσχέτιση</translation></message>
  <message><source>measurement</source><translation>Μέτρηση</translation></message>
  <message><source>move</source><translation>Μετακίνηση...</translation></message>
  <message><source>point_snapping</source><translation>Έλξη σε σημεία</translation></message>
  <message><source>redo</source><translation>Επανάληψη</translation></message>
  <message><source>select</source><translation>Επιλογή</translation></message>
  <message><source>set_height</source><translation>Ορισμός ύψους σε ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Ορισμός επιπέδου σε</translation></message>
  <message><source>shading</source><translation>Σκίαση</translation></message>
  <message><source>undo</source><translation>Αναίρεση</translation></message>
  <message><source>zoom_to</source><translation>Εστίαση σε αυτό το αντικείμενο</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Πλήρη τρισδιάστατα πλέγματα</translation></message>
  <message><source>other</source><translation>Άλλα</translation></message>
  <message><source>regular_grid_meshes</source><translation>Πλέγματα κανονικού καννάβου</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Θέλετε να διαγραφεί το %1;</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>deleting_contours</source><translation>Διαγραφή ισοϋψών καμπυλών</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Εξαγωγή DXF</translation></message>
  <message><source>export_pdf</source><translation>Εξαγωγή PDF</translation></message>
  <message><source>exporting</source><translation>Εξαγωγή ισοϋψών καμπυλών</translation></message>
  <message><source>list_of_contours</source><translation>Λίστα ισοϋψών καμπυλών:</translation></message>
  <message><source>no_contours_to_export</source><translation>Επιλέξτε πρώτα τις ισοϋψείς καμπύλες προς εξαγωγή.</translation></message>
  <message><source>save_contours_dxf</source><translation>Αποθήκευση ισοϋψών ως DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Αποθήκευση ισοϋψών ως PDF</translation></message>
  <message><source>sets_written</source><translation>Γράφτηκε στο %1: %2, το καθένα σε επίπεδα με το όνομά του.</translation></message>
  <message><source>show_height</source><translation>Εμφάνιση υψομέτρου</translation></message>
  <message><source>simplify</source><translation>Απλοποίηση</translation></message>
  <message><source>simplify_contour_lines</source><translation>Απλοποίηση ισοϋψών καμπυλών</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Θέλετε να απλοποιηθούν οι ισοϋψείς καμπύλες;</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Υπολογισμός εμβαδού</translation></message>
  <message><source>confirm_delete</source><translation>Θέλετε να διαγραφεί το %1;</translation></message>
  <message><source>cut</source><translation>Αποκοπή</translation></message>
  <message><source>cutting</source><translation>Αποκοπή...</translation></message>
  <message><source>cutting_completed</source><translation>Η αποκοπή ολοκληρώθηκε.</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>deleting_dofs</source><translation>Διαγραφή ορθοφωτογραφιών</translation></message>
  <message><source>export_dof</source><translation>Εξαγωγή</translation></message>
  <message><source>export_dof_as</source><translation>Εξαγωγή ορθοφωτογραφίας ως αρχείου PDF, JPEG ή TIFF. Θα ανοίξει οδηγός με πρόσθετες παραμέτρους.</translation></message>
  <message><source>export_image</source><translation>Εξαγωγή ως εικόνας</translation></message>
  <message><source>export_pdf</source><translation>Εξαγωγή ως PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Λίστα ορθοφωτογραφιών:</translation></message>
  <message><source>merge</source><translation>Συγχώνευση</translation></message>
  <message><source>recalculate_dof</source><translation>Επανυπολογισμός ορθοφωτογραφίας</translation></message>
  <message><source>recalculating_dof</source><translation>Επανυπολογισμός ορθοφωτογραφίας</translation></message>
  <message><source>select</source><translation>Επιλογή</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Προβολή στοιχείων CAD στο πλέγμα</translation></message>
  <message><source>calculate_colors</source><translation>Χρωματισμός</translation></message>
  <message><source>calculate_contour_lines</source><translation>Υπολογισμός ισοϋψών καμπυλών</translation></message>
  <message><source>calculate_mesh_color</source><translation>Χρώμα κορυφών πλέγματος</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Θέλετε να (επανα)υπολογιστεί το χρώμα των κορυφών του πλέγματος;</translation></message>
  <message><source>calculate_texture</source><translation>Υπολογισμός υφής</translation></message>
  <message><source>calculate_volume</source><translation>Υπολογισμός όγκου</translation></message>
  <message><source>calculating_contours</source><translation>Υπολογισμός ισοϋψών καμπυλών ...</translation></message>
  <message><source>calculating_texture</source><translation>Υπολογισμός υφής από ορθοφωτογραφία</translation></message>
  <message><source>calculating_volumes</source><translation>Υπολογισμός όγκων</translation></message>
  <message><source>convert_point_cloud</source><translation>Μετατροπή σε νέφος σημείων</translation></message>
  <message><source>disabled</source><translation>Απενεργοποιημένο</translation></message>
  <message><source>drape_orthophoto</source><translation>Επικάλυψη με ορθοφωτογραφία</translation></message>
  <message><source>duplicate</source><translation>Αντίγραφο</translation></message>
  <message><source>flatten</source><translation>Επιπέδωση</translation></message>
  <message><source>illegal_vector_size</source><translation>Ένας όγκος χρειάζεται ακριβώς δύο επιφάνειες</translation></message>
  <message><source>list_of_mesh</source><translation>Λίστα πλεγμάτων:</translation></message>
  <message><source>manual_registration</source><translation>Χειροκίνητη συσχέτιση</translation></message>
  <message><source>merge</source><translation>Συγχώνευση</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Χρωματισμός κορυφών πλέγματος</translation></message>
  <message><source>polygon_selection</source><translation>Επιλογή με πολύγωνο:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Προβολή CAD στο πλέγμα</translation></message>
  <message><source>remove_texture</source><translation>Αφαίρεση υφής</translation></message>
  <message><source>render_color_custom</source><translation>Προσαρμοσμένο</translation></message>
  <message><source>render_color_default</source><translation>Προεπιλογή</translation></message>
  <message><source>render_color_dialog</source><translation>Επιλογή προσαρμοσμένου χρώματος</translation></message>
  <message><source>render_color_surface</source><translation>Χρώμα επιφάνειας</translation></message>
  <message><source>show_grid</source><translation>Εμφάνιση καννάβου</translation></message>
  <message><source>show_texture</source><translation>Εμφάνιση υφής</translation></message>
  <message><source>simplify</source><translation>Απλοποίηση</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Απλοποίηση ισοϋψών καμπυλών ...</translation></message>
  <message><source>texture</source><translation>Υφή</translation></message>
  <message><source>texture_compression_off</source><translation>Ανενεργή</translation></message>
  <message><source>texture_compression_on</source><translation>Ενεργή</translation></message>
  <message><source>texture_compression_options</source><translation>Συμπίεση υφής</translation></message>
  <message><source>tools</source><translation>Εργαλεία:</translation></message>
  <message><source>transform</source><translation>Μετασχηματισμός</translation></message>
  <message><source>triangles_count</source><translation>Σύνολο: %1 τρίγωνα</translation></message>
  <message><source>view_options</source><translation>Επιλογές προβολής:</translation></message>
  <message><source>volumes_calculated</source><translation>Οι όγκοι υπολογίστηκαν</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Δεν βρέθηκαν κατάλληλες επιλογές για τον υπολογισμό όγκων</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Κενή επιλογή</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Ο όγκος μετριέται όπου μια περιοχή επιλεγμένη στην αρχική επιφάνεια %1 επικαλύπτει μια περιοχή επιλεγμένη στην τελική επιφάνεια %2. Επιλέξτε την περιοχή με την Επιλογή και στις δύο επιφάνειες ή υπολογίστε από πολύγωνα CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Ο όγκος μετριέται πάνω από την περιοχή που επιλέχθηκε στο %1. Επιλέξτε την περιοχή με την Επιλογή σε αυτή την επιφάνεια ή υπολογίστε από πολύγωνα CAD.</translation></message>
  <message><source>wire_only</source><translation>Μόνο συρματόπλεγμα</translation></message>
  <message><source>wireframe_render_options</source><translation>Συρματόπλεγμα</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Κείμενο σημείου:</translation></message>
  <message><source>confirm_delete</source><translation>Θέλετε να διαγραφεί το %1;</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>deleting_profiles</source><translation>Διαγραφή προφίλ</translation></message>
  <message><source>list_of_profiles</source><translation>Λίστα προφίλ:</translation></message>
  <message><source>profile_title</source><translation>Τίτλος προφίλ:</translation></message>
  <message><source>text_size</source><translation>Μέγεθος κειμένου:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Υπερύψωση</translation></message>
  <message><source>x_axis</source><translation>Άξονας X:</translation></message>
  <message><source>y_axis</source><translation>Άξονας Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Εμβαδόν 2D:</translation></message>
  <message><source>area_3d</source><translation>Εμβαδόν 3D:</translation></message>
  <message><source>confirm_delete</source><translation>Θέλετε να διαγραφεί το %1;</translation></message>
  <message><source>cut</source><translation>Εκσκαφή:</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>deleting_volumes</source><translation>Διαγραφή όγκων</translation></message>
  <message><source>fill</source><translation>Επίχωση:</translation></message>
  <message><source>heatmap</source><translation>Χάρτης θερμότητας:</translation></message>
  <message><source>list_of_volumes</source><translation>Λίστα όγκων</translation></message>
  <message><source>load</source><translation>Φόρτωση</translation></message>
  <message><source>total</source><translation>Σύνολο:</translation></message>
  <message><source>total_results</source><translation>Συνολικά αποτελέσματα:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Επιλογή χρώματος γραμμής</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>ΕΚΣΚΑΦΗ</translation></message>
  <message><source>fill</source><translation>ΕΠΙΧΩΣΗ</translation></message>
  <message><source>maximum</source><translation>Μέγιστο:</translation></message>
  <message><source>minimum</source><translation>Ελάχιστο:</translation></message>
</context>
</TS>
