<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Σύστημα συντεταγμένων</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Παρουσιάστηκε σφάλμα</translation></message>
  <message><source>starting_app</source><translation>Εκκίνηση του Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Η βάση δεδομένων συστημάτων συντεταγμένων του προγράμματος δεν διαβάζεται: εγκαταστήστε ξανά το πρόγραμμα</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>Το %1 απέχει %2 km από τα άλλα δεδομένα του έργου, ίσως σε άλλο σύστημα συντεταγμένων. Το «%3» δείχνει το τμήμα με τα περισσότερα αντικείμενα· το «%4» στο μενού του αντικειμένου δείχνει το %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>Το %1 απέχει %2 km από τα άλλα δεδομένα του έργου, ίσως σε άλλο σύστημα συντεταγμένων. Η προβολή ορθοφωτογραφιών δείχνει το τμήμα με τις περισσότερες ορθοφωτογραφίες· αποκρύψτε τις υπόλοιπες για να δείτε το %1.</translation></message>
  <message><source>report_written</source><translation>Η αναφορά γράφτηκε στο %1</translation></message>
  <message><source>generate_report_tip</source><translation>Δημιουργία αναφοράς PDF του τρέχοντος έργου.</translation></message>
  <message><source>load_external_images_tip</source><translation>Φόρτωση εξωτερικών εικόνων, όπως σφαιρικών εικόνων 360 μοιρών</translation></message>
  <message><source>show_images</source><translation>Φωτογραφία</translation></message>
  <message><source>show_maps</source><translation>Χάρτης</translation></message>
  <message><source>show_telemetry</source><translation>Τηλεμετρία</translation></message>
  <message><source>show_sparse_cloud</source><translation>Προσανατολισμένες κάμερες και αραιό νέφος</translation></message>
  <message><source>telemetry_select</source><translation>Επιλογή εικόνων</translation></message>
  <message><source>telemetry_deselect</source><translation>Αποεπιλογή εικόνων</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Εμφάνιση ονομάτων εικόνων</translation></message>
  <message><source>sparse_cloud_select</source><translation>Επιλογή καμερών</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Αποεπιλογή καμερών</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Μετατροπή σε νέφος σημείων</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Εμφάνιση ονομάτων καμερών</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Γεωαναφορά με τηλεμετρία</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Οι προσανατολισμένες φωτογραφίες δεν έχουν θέσεις από τηλεμετρία, οπότε η σκηνή μένει σε τοπικές συντεταγμένες. Εισαγάγετε τις θέσεις τους από Εικόνες &gt; Τηλεμετρία ή κάντε γεωαναφορά με σημεία ελέγχου.</translation></message>
  <message><source>georeferencing_menu</source><translation>Γεωαναφορά</translation></message>
  <message><source>import_gcps</source><translation>Εισαγωγή φωτοσταθερών σημείων</translation></message>
  <message><source>orientate_with_gcp</source><translation>Γεωαναφορά με GCP</translation></message>
  <message><source>about</source><translation>Πληροφορίες</translation></message>
  <message><source>about_app</source><translation>Πληροφορίες για το %1</translation></message>
  <message><source>about_version</source><translation>Έκδοση</translation></message>
  <message><source>automatic_registration</source><translation>Αυτόματη συσχέτιση...</translation></message>
  <message><source>axes</source><translation>Άξονες</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Υπολογισμός προφίλ...</translation></message>
  <message><source>calculate_xray</source><translation>Υπολογισμός ακτίνων X</translation></message>
  <message><source>command_line_not_opened</source><translation>Δεν άνοιξε: %1. Από τη γραμμή εντολών ανοίγει μόνο ένα έργο Tollvik (*.qvx). Για να προσθέσετε ένα νέφος σημείων ή άλλο αρχείο σε ένα έργο, σύρετέ το στο παράθυρο ή εισαγάγετέ το από τα μενού.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Υπολογισμός της κάτοψης, της πρόσοψης και της δεξιάς όψης ακτίνων X ενός νέφους σημείων</translation></message>
  <message><source>check_for_updates</source><translation>Έλεγχος για ενημέρωση...</translation></message>
  <message><source>checking_for_update</source><translation>Αναζήτηση ενημερώσεων ...</translation></message>
  <message><source>classify</source><translation>Ταξινόμηση...</translation></message>
  <message><source>cloud_xray</source><translation>Ακτίνες X...</translation></message>
  <message><source>contour_lines_tab</source><translation>Ισοϋψείς</translation></message>
  <message><source>create_new_project_tip</source><translation>Δημιουργία νέου έργου</translation></message>
  <message><source>exit</source><translation>Έξοδος</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>export_cameras</source><translation>Εξαγωγή παραμέτρων κάμερας</translation></message>
  <message><source>export_cameras_failed</source><translation>Δεν ήταν δυνατή η εγγραφή των παραμέτρων κάμερας στο %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>Το %1 δεν είναι ούτε πίνακας (.csv, .dsv) ούτε αρχείο σκηνής (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Εξαγωγή συστήματος συντεταγμένων ως WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Εξαγωγή εικόνων χωρίς παραμόρφωση</translation></message>
  <message><source>exporting_cameras</source><translation>Εξαγωγή παραμέτρων κάμερας</translation></message>
  <message><source>exporting_geom</source><translation>Εξαγωγή γεωμετρικών δεδομένων</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Εξαγωγή εικόνων χωρίς παραμόρφωση</translation></message>
  <message><source>files_not_loaded</source><translation>Αρχεία που δεν φορτώθηκαν και παραλείφθηκαν: %1 από %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Δημιουργία αναφοράς μετρήσεων ...</translation></message>
  <message><source>generate_points</source><translation>Δημιουργία σημείων CAD...</translation></message>
  <message><source>generate_report</source><translation>Δημιουργία αναφοράς ...</translation></message>
  <message><source>generating_general_report</source><translation>Δημιουργία αναφοράς</translation></message>
  <message><source>generating_measurements_report</source><translation>Δημιουργία αναφοράς μετρήσεων</translation></message>
  <message><source>help</source><translation>Βοήθεια</translation></message>
  <message><source>import</source><translation>Εισαγωγή</translation></message>
  <message><source>importing_geom</source><translation>Εισαγωγή γεωμετρικών δεδομένων</translation></message>
  <message><source>load_ardentis_project</source><translation>Φόρτωση έργου Tollvik</translation></message>
  <message><source>load_dof</source><translation>Φόρτωση ορθοφωτογραφίας</translation></message>
  <message><source>load_external_images</source><translation>Φόρτωση εξωτερικών εικόνων</translation></message>
  <message><source>load_geometry_data</source><translation>Φόρτωση CAD</translation></message>
  <message><source>load_mesh</source><translation>Φόρτωση πλέγματος</translation></message>
  <message><source>load_point_cloud</source><translation>Φόρτωση νέφους σημείων</translation></message>
  <message><source>load_volume</source><translation>Φόρτωση όγκου</translation></message>
  <message><source>loading_ardentis_project</source><translation>Φόρτωση έργου Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Φόρτωση αρχείων ορθοφωτογραφίας</translation></message>
  <message><source>loading_image_metadata</source><translation>Φόρτωση μεταδεδομένων από τις εικόνες</translation></message>
  <message><source>loading_images</source><translation>Φόρτωση εικόνων</translation></message>
  <message><source>loading_meshes</source><translation>Φόρτωση πλεγμάτων</translation></message>
  <message><source>loading_point_clouds</source><translation>Φόρτωση νεφών σημείων</translation></message>
  <message><source>loading_volume</source><translation>Φόρτωση όγκου</translation></message>
  <message><source>manual_registration</source><translation>Χειροκίνητη συσχέτιση...</translation></message>
  <message><source>merge_point_clouds</source><translation>Συγχώνευση εμφανιζόμενων νεφών σημείων</translation></message>
  <message><source>meshes_tab</source><translation>Πλέγματα</translation></message>
  <message><source>missing_images_select_folder</source><translation>Επιλογή φακέλου</translation></message>
  <message><source>new_project</source><translation>Νέο έργο</translation></message>
  <message><source>no_open_gl</source><translation>Απαιτείται OpenGL %1 ή νεότερο. Ενημερώστε τα προγράμματα οδήγησης της κάρτας γραφικών και επανεκκινήστε την εφαρμογή.</translation></message>
  <message><source>no_version_update_message</source><translation>Συγχαρητήρια. Έχετε την πιο πρόσφατη έκδοση.</translation></message>
  <message><source>no_version_update_title</source><translation>Ενημέρωση έκδοσης</translation></message>
  <message><source>online_tutorials</source><translation>Διαδικτυακά εκπαιδευτικά βοηθήματα</translation></message>
  <message><source>open</source><translation>Άνοιγμα</translation></message>
  <message><source>open_existing_file_tip</source><translation>Άνοιγμα υπάρχοντος αρχείου</translation></message>
  <message><source>options</source><translation>Επιλογές</translation></message>
  <message><source>orthophotos_tab</source><translation>Ορθοφωτογραφίες</translation></message>
  <message><source>point_clouds_menu</source><translation>Νέφη σημείων</translation></message>
  <message><source>point_clouds_tab</source><translation>Νέφη σημείων</translation></message>
  <message><source>processing</source><translation>Επεξεργασία</translation></message>
  <message><source>profiles_tab</source><translation>Προφίλ</translation></message>
  <message><source>project</source><translation>Έργο</translation></message>
  <message><source>project_crs</source><translation>Σύστημα συντεταγμένων...</translation></message>
  <message><source>ready</source><translation>Έτοιμο</translation></message>
  <message><source>recent_projects</source><translation>Πρόσφατα έργα</translation></message>
  <message><source>reduce_point_cloud</source><translation>Μείωση νέφους σημείων...</translation></message>
  <message><source>save</source><translation>Αποθήκευση</translation></message>
  <message><source>save_as</source><translation>Αποθήκευση ως...</translation></message>
  <message><source>save_changes</source><translation>Θέλετε να αποθηκευτούν οι αλλαγές στο έργο «%1»;</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Το %1 αντικαταστάθηκε από άλλο πρόγραμμα ή παράθυρο αφότου αυτό το παράθυρο το άνοιξε ή το αποθήκευσε, ίσως με εργασία που αυτό το παράθυρο δεν έχει. Να αντικατασταθεί με το έργο αυτού του παραθύρου; Το «Όχι» αποθηκεύει το έργο αυτού του παραθύρου με άλλο όνομα και κρατά και τα δύο.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Αυτά τα αρχεία δημιουργήθηκαν πριν το έργο αποκτήσει φάκελο και βρίσκονται στον προσωρινό φάκελο του προγράμματος, που διαγράφεται κατά την έξοδο: %1. Να διατηρηθούν σε φάκελο της επιλογής σας;</translation></message>
  <message><source>keep_results_folder</source><translation>Διατήρηση των αρχείων στο</translation></message>
  <message><source>results_not_kept</source><translation>Αυτά τα αρχεία δεν μπόρεσαν να μετακινηθούν στο %1 και βρίσκονται ακόμη στον προσωρινό φάκελο του προγράμματος: %2</translation></message>
  <message><source>newer_autosave</source><translation>Η αυτόματη αποθήκευση %1 (γράφτηκε %2) είναι νεότερη από το έργο %3 (αποθηκεύτηκε %4): μπορεί να περιέχει εργασία που δεν αποθηκεύτηκε. Άνοιγμα της αυτόματης αποθήκευσης αντί γι' αυτό; Κανένα από τα δύο αρχεία δεν αλλάζει μέχρι να αποθηκεύσετε.</translation></message>
  <message><source>save_dof_as</source><translation>Αποθήκευση ορθοφωτογραφίας ως...</translation></message>
  <message><source>save_geom_as</source><translation>Αποθήκευση CAD ως...</translation></message>
  <message><source>save_mesh_as</source><translation>Αποθήκευση πλέγματος ως...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Αποθήκευση νέφους σημείων ως...</translation></message>
  <message><source>save_project_as</source><translation>Αποθήκευση έργου Tollvik ως...</translation></message>
  <message><source>save_project_as_tip</source><translation>Αποθήκευση έργου ως...</translation></message>
  <message><source>save_project_tip</source><translation>Αποθήκευση έργου</translation></message>
  <message><source>save_several_dofs</source><translation>Δεν είναι δυνατή η αποθήκευση πολλών ορθοφωτογραφιών. Εμφανίστε μόνο αυτή που θα αποθηκευτεί.</translation></message>
  <message><source>save_several_meshes</source><translation>Δεν είναι δυνατή η αποθήκευση πολλών πλεγμάτων. Επισημάνετε αυτό που θα αποθηκευτεί στην καρτέλα πλεγμάτων ή εμφανίστε μόνο αυτό.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Δεν είναι δυνατή η αποθήκευση πολλών νεφών σημείων. Εμφανίστε μόνο αυτό που θα αποθηκευτεί.</translation></message>
  <message><source>save_several_volumes</source><translation>Δεν είναι δυνατή η αποθήκευση πολλών όγκων. Εμφανίστε μόνο αυτόν που θα αποθηκευτεί.</translation></message>
  <message><source>save_volume_as</source><translation>Αποθήκευση όγκου ως...</translation></message>
  <message><source>saving_dof</source><translation>Αποθήκευση ορθοφωτογραφίας</translation></message>
  <message><source>saving_mesh</source><translation>Αποθήκευση πλέγματος</translation></message>
  <message><source>saving_point_cloud</source><translation>Αποθήκευση νέφους σημείων</translation></message>
  <message><source>saving_project</source><translation>Αποθήκευση έργου</translation></message>
  <message><source>saving_volume</source><translation>Αποθήκευση όγκου</translation></message>
  <message><source>select_by_color</source><translation>Επιλογή σημείων κατά χρώμα...</translation></message>
  <message><source>settings</source><translation>Ρυθμίσεις εφαρμογής</translation></message>
  <message><source>triangulate_mesh</source><translation>Τριγωνοποίηση πλέγματος από δεδομένα CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Τα σημεία των επιλεγμένων επιπέδων θα χρησιμοποιηθούν ως κορυφές στην τριγωνοποίηση.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Τριγωνοποίηση πλέγματος</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Οι εικόνες χωρίς παραμόρφωση θα αντικαθιστούσαν τις φωτογραφίες. Επιλέξτε άλλο φάκελο ή πρόθεμα.</translation></message>
  <message><source>uom</source><translation>Μονάδα</translation></message>
  <message><source>upload_to_cloud</source><translation>Μεταφόρτωση στο cloud ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Μεταφόρτωση στο cloud</translation></message>
  <message><source>user_manual</source><translation>Εγχειρίδιο χρήσης</translation></message>
  <message><source>volumes_tab</source><translation>Όγκοι</translation></message>
  <message><source>xrays_tab</source><translation>Ακτίνες X</translation></message>
  <message><source>batch_process_orientation</source><translation>Εκτέλεση προσανατολισμού</translation></message>
  <message><source>batch_processing</source><translation>Μαζική επεξεργασία</translation></message>
  <message><source>batch_processing_tip</source><translation>Εκτέλεση διαδικασίας μαζικής επεξεργασίας πολλών βημάτων</translation></message>
  <message><source>calculate_new_dof</source><translation>Υπολογισμός νέας (κατακόρυφη προβολή)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Υπολογισμός νέας (προσαρμοσμένο επίπεδο)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Υπολογισμός νέου πλέγματος κανονικού καννάβου (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Υπολογισμός νέου πλέγματος (ή πλεγμάτων) κανονικού καννάβου από τα επιλεγμένα νέφη σημείων.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Υπολογισμός νέου πλήρους τρισδιάστατου πλέγματος</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Υπολογισμός νέου πλήρους τρισδιάστατου πλέγματος (ή πλεγμάτων) από τα επιλεγμένα νέφη σημείων.</translation></message>
  <message><source>calculating_dof</source><translation>Υπολογισμός ορθοφωτογραφίας</translation></message>
  <message><source>calculating_dsm</source><translation>Υπολογισμός πλέγματος κανονικού καννάβου</translation></message>
  <message><source>calculating_mesh</source><translation>Υπολογισμός πλήρους τρισδιάστατου πλέγματος</translation></message>
  <message><source>dof</source><translation>Ορθοφωτογραφία</translation></message>
  <message><source>images</source><translation>Εικόνες</translation></message>
  <message><source>load_gcp_observations</source><translation>Φόρτωση παρατηρήσεων φωτοσταθερών σημείων</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Δεν ήταν δυνατή η ανάγνωση καμίας παρατήρησης φωτοσταθερού σημείου από το %1. Οι παρατηρήσεις παραμένουν ως είχαν.</translation></message>
  <message><source>telemetry</source><translation>Τηλεμετρία</translation></message>
  <message><source>extract_images_from_video</source><translation>Εξαγωγή εικόνων από βίντεο</translation></message>
  <message><source>extracting_images</source><translation>Εξαγωγή εικόνων από βίντεο</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Εξαγωγή εικόνων από βίντεο</translation></message>
  <message><source>reload_images_text</source><translation>Θέλετε να φορτωθούν οι εξαγόμενες εικόνες; Θα αντικαταστήσουν τις τρέχουσες εικόνες.</translation></message>
  <message><source>load_gcps</source><translation>Φόρτωση φωτοσταθερών σημείων</translation></message>
  <message><source>load_images</source><translation>Φόρτωση εικόνων</translation></message>
  <message><source>load_images_tip</source><translation>Φόρτωση των φωτογραφιών από τις οποίες υπολογίζεται το νέφος σημείων</translation></message>
  <message><source>mesh</source><translation>Πλέγμα</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Καμία ενεργή, προσανατολισμένη φωτογραφία δεν βλέπει το μοντέλο επιφάνειας</translation></message>
  <message><source>open_camera_parameters</source><translation>Παράμετροι κάμερας</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Άνοιγμα λίστας παραμέτρων κάμερας</translation></message>
  <message><source>result_copy_failed</source><translation>Το '%1' προστέθηκε στο έργο, αλλά δεν ήταν δυνατή η εγγραφή του αντιγράφου του στον φάκελο αποτελεσμάτων</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Λείπει η υφή του πλέγματος</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Η ορθοφωτογραφία δεν υπολογίστηκε: το πλαίσιο του επιπέδου της δεν βρίσκεται πλέον στην τρισδιάστατη προβολή. Επιλέξτε ξανά «Υπολογισμός νέας (προσαρμοσμένο επίπεδο)».</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Το αρχείο δεν υπάρχει</translation></message>
  <message><source>new_project</source><translation>Νέο έργο</translation></message>
  <message><source>new_project_description</source><translation>Ξεκινήστε νέο έργο φορτώνοντας εικόνες</translation></message>
  <message><source>open_file_location</source><translation>Άνοιγμα θέσης αρχείου</translation></message>
  <message><source>open_project</source><translation>Άνοιγμα έργου</translation></message>
  <message><source>open_project_description</source><translation>Αναζητήστε υπάρχον έργο ή επιλέξτε από την παρακάτω λίστα</translation></message>
  <message><source>recent_projects</source><translation>Πρόσφατα έργα</translation></message>
  <message><source>remove_from_list</source><translation>Αφαίρεση από τη λίστα</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Κύκλος</translation></message>
  <message><source>error</source><translation>Σφάλμα</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n προβολή</numerusform><numerusform>%n προβολές</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Φωτοσταθερό σημείο</translation></message>
  <message><source>other</source><translation>Χειροκίνητα</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Σκακιέρα</translation></message>
  <message><source>type</source><translation>Τύπος στόχου</translation></message>
  <message><source>validation_text</source><translation>Σημείο ελέγχου</translation></message>
  <message><source>n_a</source><translation>Δ/Υ</translation></message>
  <message><source>error_tip</source><translation>Για ένα σημείο: η αποτυπωμένη θέση του μείον τη θέση που μετρούν οι φωτογραφίες. Για ένα σημάδι: πόσο απέχει από το σημείο όπου η φωτογραφία του δείχνει το αποτυπωμένο σημείο, σε pixel. Η σύνοψη της γεωαναφοράς μετρά ένα σημάδι έως το συνορθωμένο σημείο.</translation></message>
  <message><source>mark_error_tip</source><translation>Πόσο απέχει αυτό το σημάδι από το σημείο όπου η φωτογραφία του δείχνει το αποτυπωμένο σημείο, σε pixel</translation></message>
  <message><source>needs_second_photograph</source><translation>Χρειάζεται δεύτερη φωτογραφία</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Σημαδεμένο μόνο στη %1: ένα σημείο χρειάζεται σημάδια σε δύο φωτογραφίες για να χρησιμοποιηθεί</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Σφάλμα</translation></message>
  <message><source>error_3d</source><translation>Σφάλμα 3D</translation></message>
  <message><source>error_angle</source><translation>Γωνιακό σφάλμα</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Όνομα εικόνας</translation></message>
  <message><source>motion</source><translation>Κίνηση</translation></message>
  <message><source>projections</source><translation>Προβολές</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Εκτέλεση πυκνής ανακατασκευής</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Τοποθετήθηκε με το GPS %1 φωτογραφιών· απόκλιση οριζοντιογραφική RMS %2 (μέγιστη %3), υψομετρική RMS %4 (μέγιστη %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Συνόρθωση δέσμης</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>continue</source><translation>Συνέχεια</translation></message>
  <message><source>dense_reconstruction</source><translation>Πυκνή ανακατασκευή</translation></message>
  <message><source>disable_selected</source><translation>Απενεργοποίηση επιλεγμένων</translation></message>
  <message><source>enable_selected</source><translation>Ενεργοποίηση επιλεγμένων</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln εικόνα</numerusform><numerusform>%Ln εικόνες</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Εισαγωγή τηλεμετρίας</translation></message>
  <message><source>list_of_gcps</source><translation>Λίστα στόχων φωτοσταθερών σημείων:</translation></message>
  <message><source>list_of_images</source><translation>Λίστα εικόνων:</translation></message>
  <message><source>load_images</source><translation>Φόρτωση εικόνων</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>open_camera_parameters</source><translation>Παράμετροι κάμερας</translation></message>
  <message><source>orientate</source><translation>Προσανατολισμός</translation></message>
  <message><source>orientate_with_gcp</source><translation>Προσανατολισμός με δεδομένα GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Προσανατολισμός με δεδομένα τηλεμετρίας</translation></message>
  <message><source>rebundle_warning_text</source><translation>Θέλετε σίγουρα να εκτελεστεί ξανά η συνόρθωση δέσμης; Μπορεί να διαρκέσει αρκετά.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Επανάληψη συνόρθωσης δέσμης</translation></message>
  <message><source>reconstruction</source><translation>Ανακατασκευή</translation></message>
  <message><source>registered</source><translation>Προσανατολισμένες:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Σφάλμα επαναπροβολής:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Επαναφορά προσανατολισμού</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Συνόρθωση δέσμης</translation></message>
  <message><source>running_reconstruction</source><translation>Ανακατασκευή</translation></message>
  <message><source>selected</source><translation>Επιλεγμένες:</translation></message>
  <message><source>total</source><translation>Σύνολο:</translation></message>
  <message><source>poor_placement_title</source><translation>Κακώς τοποθετημένη σκηνή</translation></message>
  <message><source>poor_placement_residuals</source><translation>Το GPS των φωτογραφιών τοποθετεί κακώς τη σκηνή: αποκλίνει κατά RMS %1 οριζοντιογραφικά και %2 υψομετρικά.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Το επίπεδο των καμερών έχει κλίση %1 μοιρών.</translation></message>
  <message><source>poor_placement_advice</source><translation>Οι αποστάσεις, τα ύψη και οι όγκοι που μετρώνται σε αυτήν μπορεί να είναι λάθος. Αποτυπώστε με φωτοσταθερά σημεία.</translation></message>
</context>
</TS>
