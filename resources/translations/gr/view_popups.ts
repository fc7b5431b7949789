<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Όλα</translation></message>
  <message><source>all_tooltip</source><translation>Όλα: αντιστοίχιση όλων των ζευγών εικόνων</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>feature_detection</source><translation>Ανίχνευση χαρακτηριστικών</translation></message>
  <message><source>feature_extraction_mode</source><translation>Επίπεδο ανίχνευσης χαρακτηριστικών:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Ακραίο</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Υψηλό</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Κανονικό</translation></message>
  <message><source>generic_pair</source><translation>Γενικό</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Γενικό: αντιστοίχιση μόνο παρόμοιων εικόνων</translation></message>
  <message><source>max_cpu_workers</source><translation>Μέγιστος αριθμός νημάτων CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Μέγιστος αριθμός ανιχνευμένων χαρακτηριστικών:</translation></message>
  <message><source>mode</source><translation>Λειτουργία</translation></message>
  <message><source>mode_global</source><translation>Καθολική</translation></message>
  <message><source>mode_global_note</source><translation>Ταχύτερη - κατάλληλη για μεγαλύτερα σύνολα δεδομένων</translation></message>
  <message><source>mode_hybrid</source><translation>Υβριδική</translation></message>
  <message><source>mode_hybrid_note</source><translation>Καθολική + επαυξητική λειτουργία</translation></message>
  <message><source>mode_incremental</source><translation>Επαυξητική</translation></message>
  <message><source>mode_incremental_note</source><translation>Βραδύτερη - κατάλληλη για μικρότερα σύνολα δεδομένων</translation></message>
  <message><source>neighbours</source><translation>Γειτονικές:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Αριθμός διαδοχικών εικόνων για αντιστοίχιση.</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Χρήση δεδομένων τηλεμετρίας:</translation></message>
  <message><source>orientation</source><translation>Προσανατολισμός</translation></message>
  <message><source>orientation_auto</source><translation>Αυτόματα</translation></message>
  <message><source>orientation_no</source><translation>Όχι</translation></message>
  <message><source>orientation_yes</source><translation>Ναι</translation></message>
  <message><source>pair_selection</source><translation>Επιλογή ζευγών</translation></message>
  <message><source>pair_selection_mode</source><translation>Λειτουργία:</translation></message>
  <message><source>sequential_pair</source><translation>Διαδοχικά</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Διαδοχικά: αντιστοίχιση μόνο διαδοχικών εικόνων</translation></message>
  <message><source>telemetry_pair</source><translation>Τηλεμετρία</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Τηλεμετρία: χρήση τηλεμετρίας για την αντιστοίχιση εικόνων</translation></message>
  <message><source>title</source><translation>Συνόρθωση δέσμης</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Κάμερα</translation></message>
  <message><source>cameras</source><translation>Κάμερες</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Εστιακή απόσταση</translation></message>
  <message><source>global_shutter</source><translation>Καθολικό κλείστρο</translation></message>
  <message><source>initial</source><translation>Αρχικές</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Φακός</translation></message>
  <message><source>load</source><translation>Φόρτωση παραμέτρων κάμερας</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Αυτό το αρχείο δεν είναι συμβατό με την τρέχουσα κάμερα. Συμβατά είναι μόνο αρχεία με ίδιο κατασκευαστή, μοντέλο, εστιακή απόσταση και φακό.</translation></message>
  <message><source>load_failed_message</source><translation>Παρουσιάστηκε σφάλμα κατά τη φόρτωση των παραμέτρων κάμερας.</translation></message>
  <message><source>load_failed_title</source><translation>Σφάλμα φόρτωσης παραμέτρων κάμερας</translation></message>
  <message><source>load_title</source><translation>Φόρτωση παραμέτρων κάμερας</translation></message>
  <message><source>locked</source><translation>Κλειδωμένες</translation></message>
  <message><source>no_data</source><translation>χωρίς δεδομένα</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>optimized</source><translation>Βελτιστοποιημένες</translation></message>
  <message><source>parameters</source><translation>Παράμετροι</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Ανάλυση</translation></message>
  <message><source>rolling_shutter</source><translation>Κυλιόμενο κλείστρο</translation></message>
  <message><source>save</source><translation>Αποθήκευση παραμέτρων κάμερας</translation></message>
  <message><source>save_title</source><translation>Αποθήκευση παραμέτρων κάμερας</translation></message>
  <message><source>shutter_type</source><translation>Τύπος κλείστρου κάμερας</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Παράμετροι κάμερας</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Αριθμός πλησιέστερων γειτόνων:</translation></message>
  <message><source>simp_cloud_size</source><translation>Σχετικό μέγεθος απλοποιημένου νέφους:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Υπολογισμός υφής:</translation></message>
  <message><source>max_triangles</source><translation>Μέγιστος αριθμός τριγώνων:</translation></message>
  <message><source>simplification_factor</source><translation>Μείωση πλέγματος σε:</translation></message>
  <message><source>texture_resolution</source><translation>Ανάλυση υφής:</translation></message>
  <message><source>texture_resolution_full</source><translation>Πλήρης</translation></message>
  <message><source>texture_resolution_half</source><translation>Μισή</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Ένα τέταρτο</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation></message>
  <message><source>download_drivers</source><translation>Λήψη προγραμμάτων οδήγησης</translation></message>
  <message><source>text</source><translation>Η έκδοση του προγράμματος οδήγησης γραφικών στο σύστημά σας δεν υποστηρίζει την έκδοση %1 του CUDA runtime που απαιτεί η εφαρμογή. Αυτή η ασυμβατότητα μπορεί να προκαλέσει σφάλματα κατά την επεξεργασία δεδομένων. Για λήψη και εγκατάσταση των πιο πρόσφατων προγραμμάτων οδήγησης, επισκεφθείτε τον ιστότοπο του κατασκευαστή της κάρτας γραφικών σας ή ανατρέξτε στην τεκμηρίωση υποστήριξής του.</translation></message>
  <message><source>title</source><translation>Ανεπαρκής έκδοση προγράμματος οδήγησης γραφικών</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>level_extreme</source><translation>Ακραίο</translation></message>
  <message><source>level_high</source><translation>Υψηλό</translation></message>
  <message><source>level_low</source><translation>Χαμηλό</translation></message>
  <message><source>level_medium</source><translation>Μεσαίο</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>reconstruction_level</source><translation>Επίπεδο ανακατασκευής:</translation></message>
  <message><source>title</source><translation>Πυκνή ανακατασκευή</translation></message>
  <message><source>use_gpu</source><translation>Χρήση κάρτας γραφικών (μόνο NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Όλες</translation></message>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>κελί</numerusform><numerusform>κελιά</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Υπολογισμός πλέγματος κανονικού καννάβου</translation></message>
  <message><source>grid_cell_size</source><translation>Μέγεθος κελιού καννάβου:</translation></message>
  <message><source>hole_filling_mode</source><translation>Λειτουργία πλήρωσης κενών:</translation></message>
  <message><source>none</source><translation>Καμία</translation></message>
  <message><source>optimized</source><translation>Βελτιστοποιημένη</translation></message>
  <message><source>point_cloud</source><translation>Από νέφος σημείων:</translation></message>
  <message><source>point_cloud_classes</source><translation>Κλάσεις σημείων:</translation></message>
  <message><source>smoothing_size</source><translation>Μέγεθος εξομάλυνσης:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>δεν είναι δυνατός ο υπολογισμός του 2D εμβαδού</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Επιλογές αρχείου</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>load_point_cloud</source><translation>Επιλογές νέφους σημείων</translation></message>
  <message><source>load_geometry_data</source><translation>Επιλογές CAD</translation></message>
  <message><source>save_dof</source><translation>Επιλογές ορθοφωτογραφίας</translation></message>
  <message><source>save_mesh</source><translation>Επιλογές πλέγματος</translation></message>
  <message><source>save_point_cloud</source><translation>Επιλογές νέφους σημείων</translation></message>
  <message><source>save_geometry_data</source><translation>Επιλογές CAD</translation></message>
  <message><source>las_version</source><translation>Έκδοση LAS</translation></message>
  <message><source>las_point_format</source><translation>Μορφή σημείων</translation></message>
  <message><source>las_point_format_automatic</source><translation>Αυτόματα (2, ή 3 με χρόνους GPS· 1.4 σε 6 ή 7 για κλάσεις πάνω από 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Αυτόματα (2, ή 3 με χρόνους GPS· οι κλάσεις πάνω από 31 γράφονται ως 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: θέση, ένταση, κλάση</translation></message>
  <message><source>las_point_format_1</source><translation>1: όπως το 0, με χρόνο GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: όπως το 0, με χρώμα</translation></message>
  <message><source>las_point_format_3</source><translation>3: όπως το 0, με χρόνο GPS και χρώμα</translation></message>
  <message><source>las_point_format_6</source><translation>6: εκτεταμένη, με χρόνο GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: εκτεταμένη, με χρόνο GPS και χρώμα</translation></message>
  <message><source>las_point_format_8</source><translation>8: εκτεταμένη, με χρόνο GPS, χρώμα και εγγύς υπέρυθρο</translation></message>
  <message><source>binary</source><translation>Δυαδικό</translation></message>
  <message><source>global_coordinates</source><translation>Πλήρεις συντεταγμένες (double)</translation></message>
  <message><source>colors</source><translation>Χρώματα</translation></message>
  <message><source>normals</source><translation>Κάθετα διανύσματα</translation></message>
  <message><source>separator</source><translation>Διαχωριστικό</translation></message>
  <message><source>decimals</source><translation>Δεκαδικά</translation></message>
  <message><source>point_name</source><translation>Αριθμοί σημείων</translation></message>
  <message><source>texture</source><translation>Υφή</translation></message>
  <message><source>point_code</source><translation>Κωδικοί σημείων</translation></message>
  <message><source>tessellate</source><translation>Προβολή γραμμών στο έδαφος</translation></message>
  <message><source>pixel_width</source><translation>Μέγεθος εικονοστοιχείου</translation></message>
  <message><source>split</source><translation>Διαίρεση σε τμήματα</translation></message>
  <message><source>max_tile_size</source><translation>Μέγιστο τμήμα [px]</translation></message>
  <message><source>companion</source><translation>Γεωαναφορά</translation></message>
  <message><source>background</source><translation>Φόντο</translation></message>
  <message><source>layers</source><translation>Επίπεδα</translation></message>
  <message><source>separator_space</source><translation>Κενό</translation></message>
  <message><source>separator_comma</source><translation>Κόμμα [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>separator_tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>companion_none</source><translation>Καμία</translation></message>
  <message><source>companion_world_file</source><translation>Αρχείο world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Πλαίσιο DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Ετικέτες GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>calculation_level</source><translation>Επίπεδο υπολογισμού:</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>from_images</source><translation>Από εικόνες</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Εισαγάγετε πρώτα εικόνες και εκτελέστε συνόρθωση δέσμης</translation></message>
  <message><source>level_extreme</source><translation>Ακραίο</translation></message>
  <message><source>level_high</source><translation>Υψηλό</translation></message>
  <message><source>level_low</source><translation>Χαμηλό</translation></message>
  <message><source>level_medium</source><translation>Μεσαίο</translation></message>
  <message><source>mesh_calculation</source><translation>Υπολογισμός πλέγματος</translation></message>
  <message><source>normals_calculation</source><translation>Υπολογισμός κάθετων διανυσμάτων</translation></message>
  <message><source>point_cloud_classes</source><translation>Κλάσεις σημείων:</translation></message>
  <message><source>point_clouds</source><translation>Νέφη σημείων:</translation></message>
  <message><source>source</source><translation>Πηγή:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>max_triangles</source><translation>Μέγιστος αριθμός τριγώνων:</translation></message>
  <message><source>mesh</source><translation>Πλέγμα:</translation></message>
  <message><source>simplify</source><translation>Απλοποίηση</translation></message>
  <message><source>title</source><translation>Απλοποίηση πλέγματος</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>mesh</source><translation>Πλέγμα:</translation></message>
  <message><source>title</source><translation>Υπολογισμός υφής πλέγματος</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>mesh</source><translation>Πλέγμα:</translation></message>
  <message><source>points_density</source><translation>Πυκνότητα σημείων:</translation></message>
  <message><source>suffix</source><translation>σημ./%1</translation></message>
  <message><source>title</source><translation>Μετατροπή πλέγματος σε νέφος σημείων</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Φωτοσταθερά σημεία (GCP):</translation></message>
  <message><source>import_gcp_data</source><translation>Εισαγωγή δεδομένων GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>ΣΗΜΕΙΩΣΗ: Ο προσανατολισμός με φωτοσταθερά σημεία λειτουργεί μόνο με στόχους συμβατούς με το Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Πληροφορίες προσανατολισμού:</translation></message>
  <message><source>telemetry_images</source><translation>Εικόνες με τηλεμετρία:</translation></message>
  <message><source>validation_points</source><translation>Σημεία ελέγχου:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>desired_resolution</source><translation>Επιθυμητή ανάλυση:</translation></message>
  <message><source>dof_calculation</source><translation>Υπολογισμός ψηφιακής ορθοφωτογραφίας</translation></message>
  <message><source>dof_size</source><translation>Μέγεθος ορθοφωτογραφίας:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Σφάλμα: Δεν είναι δυνατός ο υπολογισμός της ορθοφωτογραφίας. Υπολογίστε πλέγμα ή νέφος σημείων και δοκιμάστε ξανά.</translation></message>
  <message><source>error_no_texture</source><translation>Σφάλμα: Δεν είναι δυνατός ο υπολογισμός αληθούς ορθοφωτογραφίας. Το πλέγμα δεν έχει υφή.</translation></message>
  <message><source>error_not_oriented</source><translation>Σφάλμα: Δεν είναι δυνατός ο υπολογισμός της ορθοφωτογραφίας. Προσανατολίστε το έργο και δοκιμάστε ξανά.</translation></message>
  <message><source>mesh</source><translation>Πλέγμα:</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>point_cloud</source><translation>Νέφος σημείων:</translation></message>
  <message><source>source</source><translation>Πηγή:</translation></message>
  <message><source>traditional_orthophoto</source><translation>συμβατική ορθοφωτογραφία</translation></message>
  <message><source>true_orthophoto</source><translation>αληθής ορθοφωτογραφία</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Η ανάλυση %1 που πληκτρολογήσατε δεν ταιριάζει σε αυτή την πηγή (%2 έως %3)· τώρα είναι %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Επίπεδο ανίχνευσης χαρακτηριστικών:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Υψηλό</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Κανονικό</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Πολύ υψηλό</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Μέγιστος αριθμός νημάτων CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Μέγιστος αριθμός ανιχνευμένων χαρακτηριστικών:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Συνόρθωση δέσμης</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>general_autosave</source><translation>Αυτόματη αποθήκευση:</translation></message>
  <message><source>general_decimal_places</source><translation>Αριθμός δεκαδικών ψηφίων</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Γλώσσα:</translation></message>
  <message><source>general_tab</source><translation>Γενικά</translation></message>
  <message><source>general_units</source><translation>Μονάδες:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Διεθνές πόδι</translation></message>
  <message><source>general_units_foot_other</source><translation>Άλλο</translation></message>
  <message><source>general_units_foot_us</source><translation>Τοπογραφικό πόδι ΗΠΑ</translation></message>
  <message><source>general_units_imperial</source><translation>Αγγλοσαξονικό</translation></message>
  <message><source>general_units_meter</source><translation>Μέτρο</translation></message>
  <message><source>general_units_metric</source><translation>Μετρικό</translation></message>
  <message><source>general_usage_reporting</source><translation>Αποστολή στοιχείων χρήσης:</translation></message>
  <message><source>gpu_available_devices</source><translation>Διαθέσιμες συσκευές με υποστήριξη CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Πληροφορίες</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Συχνότητα GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Συχνότητα μνήμης:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Χωρητικότητα μνήμης:</translation></message>
  <message><source>gpu_info_name</source><translation>Όνομα συσκευής:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Δίαυλος PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Συσκευή PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Τομέας PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Πληροφορίες συσκευής GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Δεν βρέθηκε συσκευή με υποστήριξη CUDA: οι υπολογισμοί εκτελούνται στον επεξεργαστή.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Μέγιστος αριθμός παράλληλων νημάτων:</translation></message>
  <message><source>reconstruction_tab</source><translation>Ανακατασκευή</translation></message>
  <message><source>restart_required</source><translation>Ορισμένες αλλαγές απαιτούν επανεκκίνηση της εφαρμογής</translation></message>
  <message><source>title</source><translation>Ρυθμίσεις εφαρμογής</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(από το προηγούμενο βήμα)</translation></message>
  <message><source>bundle_adjustment</source><translation>Συνόρθωση δέσμης</translation></message>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>dense_reconstruction</source><translation>Πυκνή ανακατασκευή</translation></message>
  <message><source>dsm_calculation</source><translation>Πλέγμα κανονικού καννάβου (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Δεν είναι δυνατός ο υπολογισμός πλέγματος κανονικού καννάβου από νέφος σημείων του βήματος πυκνής ανακατασκευής, επειδή αυτό δεν είναι ενεργό</translation></message>
  <message><source>mesh3d_calculation</source><translation>Πλήρες τρισδιάστατο πλέγμα</translation></message>
  <message><source>mesh_calculation</source><translation>Υπολογισμός πλέγματος</translation></message>
  <message><source>mesh_previous_step</source><translation>Δεν είναι δυνατός ο υπολογισμός πλήρους τρισδιάστατου πλέγματος από νέφος σημείων του βήματος πυκνής ανακατασκευής, επειδή αυτό δεν είναι ενεργό</translation></message>
  <message><source>no_steps_enabled</source><translation>Δεν είναι ενεργό κανένα βήμα επεξεργασίας</translation></message>
  <message><source>options</source><translation>Επιλογές βήματος</translation></message>
  <message><source>orientation</source><translation>Προσανατολισμός</translation></message>
  <message><source>orientation_bundle_local</source><translation>Δεν είναι δυνατός ο προσανατολισμός αν τα δεδομένα GCP είναι σε τοπικό σύστημα συντεταγμένων</translation></message>
  <message><source>orientation_previous_step</source><translation>Δεν είναι δυνατός ο προσανατολισμός αν το βήμα συνόρθωσης δέσμης δεν είναι ενεργό ή η δέσμη του έργου δεν έχει ήδη συνορθωθεί</translation></message>
  <message><source>orthophoto_calculation</source><translation>Υπολογισμός ορθοφωτογραφίας</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Δεν είναι δυνατός ο υπολογισμός ορθοφωτογραφίας από πλέγμα του βήματος υπολογισμού πλέγματος, επειδή θα προκύψει πλέγμα χωρίς υφή</translation></message>
  <message><source>orthophoto_options_error</source><translation>Το βήμα υπολογισμού ορθοφωτογραφίας έχει σφάλμα· δείτε τις επιλογές υπολογισμού ορθοφωτογραφίας για λεπτομέρειες</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Δεν είναι δυνατός ο υπολογισμός ορθοφωτογραφίας από πλέγμα του βήματος υπολογισμού πλέγματος, επειδή αυτό δεν είναι ενεργό</translation></message>
  <message><source>recon_previous_step</source><translation>Δεν είναι δυνατή η πυκνή ανακατασκευή αν το βήμα συνόρθωσης δέσμης δεν είναι ενεργό ή η δέσμη του έργου δεν έχει ήδη συνορθωθεί</translation></message>
  <message><source>run</source><translation>Εκτέλεση</translation></message>
  <message><source>steps</source><translation>Βήματα επεξεργασίας</translation></message>
  <message><source>title</source><translation>Μαζική επεξεργασία</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>continue</source><translation>Συνέχεια</translation></message>
  <message><source>interval</source><translation>Ισοδιάσταση:</translation></message>
  <message><source>mesh</source><translation>Πλέγμα:</translation></message>
  <message><source>simplify</source><translation>Απλοποίηση:</translation></message>
  <message><source>title</source><translation>Υπολογισμός ισοϋψών καμπυλών</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Εμβαδόν: </translation></message>
  <message><source>dof_area_result</source><translation>Αποτέλεσμα εμβαδού ορθοφωτογραφίας</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>perimeter</source><translation>Περίμετρος: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>dof_correction</source><translation>Διόρθωση ορθοφωτογραφίας</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Εξαγωγή εικόνων χωρίς παραμόρφωση</translation></message>
  <message><source>normalize_principal_point</source><translation>Κανονικοποίηση κύριου σημείου (θα μετακινηθεί στο κέντρο της εικόνας)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Αφαίρεση κίνησης κάμερας (θα αφαιρεθεί η παραμόρφωση κυλιόμενου κλείστρου)</translation></message>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>output_directory</source><translation>Φάκελος εξόδου:</translation></message>
  <message><source>file_prefix</source><translation>Πρόθεμα αρχείου:</translation></message>
  <message><source>output_folder_missing</source><translation>Ο φάκελος εξόδου δεν υπάρχει.</translation></message>
  <message><source>output_overwrites_images</source><translation>Με αυτόν τον φάκελο και το πρόθεμα θα αντικατασταθούν οι ίδιες οι φωτογραφίες.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Ένα πρόθεμα αρχείου είναι μέρος ενός ονόματος αρχείου και δεν μπορεί να περιέχει τον χαρακτήρα %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Δεν βρέθηκαν εικόνες</translation></message>
  <message><source>folder_not_found</source><translation>Δεν βρέθηκε ο φάκελος με τις εικόνες.</translation></message>
  <message><source>ignore</source><translation>Παράβλεψη</translation></message>
  <message><source>images_not_found_list</source><translation>Οι ακόλουθες εικόνες του έργου δεν βρέθηκαν: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Οι εικόνες που λείπουν (%1/%2) θα απενεργοποιηθούν.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>mesh</source><translation>Πλέγμα:</translation></message>
  <message><source>note_override_texture</source><translation>Σημείωση: αυτή η ενέργεια θα αντικαταστήσει την τρέχουσα υφή</translation></message>
  <message><source>orthophoto</source><translation>Ορθοφωτογραφία:</translation></message>
  <message><source>title</source><translation>Υπολογισμός υφής από ορθοφωτογραφία</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Εγκατάσταση ενημέρωσης</translation></message>
  <message><source>new_version_available</source><translation>Είναι διαθέσιμη νέα έκδοση του Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Θέλετε να γίνει ενημέρωση τώρα;</translation></message>
  <message><source>new_version_updated</source><translation>Το Tollvik %1 είναι πλέον διαθέσιμο (έχετε το %2).</translation></message>
  <message><source>release_notes</source><translation>Σημειώσεις έκδοσης:</translation></message>
  <message><source>remind_me_later</source><translation>Υπενθύμιση αργότερα</translation></message>
  <message><source>skip_this_version</source><translation>Παράλειψη αυτής της έκδοσης</translation></message>
  <message><source>title</source><translation>Ενημέρωση λογισμικού</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Λήψη ενημέρωσης</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Ενημέρωση λογισμικού</translation></message>
  <message><source>update_ready_note</source><translation>Σημείωση: Το Tollvik θα κλείσει κατά την ενημέρωση.</translation></message>
  <message><source>update_ready_title</source><translation>Ενημέρωση λογισμικού</translation></message>
  <message><source>update_ready_update_now</source><translation>Η ενημέρωση λογισμικού είναι έτοιμη για εγκατάσταση. Θέλετε να γίνει ενημέρωση τώρα;</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>Τρισδιάστατο πλέγμα</translation></message>
  <message><source>desired_resolution</source><translation>Επιθυμητή ανάλυση:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Σημείωση: Η κάρτα γραφικών NVIDIA είναι απενεργοποιημένη στις ρυθμίσεις του λογισμικού. Για επιτυχή ανακατασκευή, μεταβείτε στο &lt;b&gt;Επιλογές → Ρυθμίσεις εφαρμογής → GPU&lt;/b&gt; και ενεργοποιήστε την κάρτα γραφικών NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Σημείωση: Ο υπολογιστής σας δεν διαθέτει κάρτα γραφικών NVIDIA. Για επιτυχή ανακατασκευή, χρησιμοποιήστε υπολογιστή με κάρτα γραφικών NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Νέφος σημείων</translation></message>
  <message><source>title</source><translation>Ανακατασκευή</translation></message>
  <message><source>true_orthophoto</source><translation>Αληθής ορθοφωτογραφία</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>continue</source><translation>Συνέχεια</translation></message>
  <message><source>select_language</source><translation>Επιλέξτε τη γλώσσα σας: </translation></message>
  <message><source>title</source><translation>Πληροφορίες εκκίνησης</translation></message>
  <message><source>usage_reporting</source><translation>Αποστολή στοιχείων χρήσης: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Επιλεγμένο:</translation></message>
  <message><source>no_crs_chosen</source><translation>Δεν έχει επιλεγεί σύστημα συντεταγμένων</translation></message>
  <message><source>same_as_project</source><translation>Ίδιο με του έργου</translation></message>
  <message><source>search_crs</source><translation>Αναζήτηση με κωδικό, όνομα ή περιοχή· το Return δέχεται οποιοδήποτε κείμενο CRS</translation></message>
  <message><source>vertical_crs</source><translation>Κατακόρυφο CRS:</translation></message>
  <message><source>vertical_none</source><translation>Κανένα</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>άγνωστη ακρίβεια</translation></message>
  <message><source>coordinate_system</source><translation>Σύστημα συντεταγμένων</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Γεωαναφερμένες συντεταγμένες</translation></message>
  <message><source>grid_files</source><translation>Αρχεία καννάβου…</translation></message>
  <message><source>local_cs</source><translation>Τοπικές συντεταγμένες</translation></message>
  <message><source>local_cs_note</source><translation>Οι συντεταγμένες λαμβάνονται ως έχουν, σε %1, χωρίς σύστημα συντεταγμένων.</translation></message>
  <message><source>operation</source><translation>Μετασχηματισμός:</translation></message>
  <message><source>operation_automatic</source><translation>Αυτόματα: ο καλύτερος για την περιοχή των δεδομένων</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — λείπει το αρχείο καννάβου</translation></message>
  <message><source>project_crs</source><translation>%1 (του έργου)</translation></message>
  <message><source>source_crs</source><translation>CRS εισόδου:</translation></message>
  <message><source>target_crs</source><translation>CRS έργου:</translation></message>
  <message><source>target_same_as_source</source><translation>Ίδιο με της εισόδου</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>convention</source><translation>Σύμβαση:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Το σύστημα συντεταγμένων δεν μπορεί να γραφτεί σε αυτή τη σύμβαση.</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>export_error</source><translation>Σφάλμα εξαγωγής αντικειμένου σε WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Δεν είναι δυνατή η εγγραφή του αρχείου.</translation></message>
  <message><source>file_open_fail</source><translation>Δεν είναι δυνατό το άνοιγμα του αρχείου για εγγραφή.</translation></message>
  <message><source>save_title</source><translation>Αποθήκευση WKT</translation></message>
  <message><source>title</source><translation>Εξαγωγή συστήματος συντεταγμένων ως WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), απλοποιημένο</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), απλοποιημένο</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>download</source><translation>Λήψη</translation></message>
  <message><source>grid_bad_name</source><translation>Το όνομα του καννάβου δεν είναι απλό όνομα αρχείου.</translation></message>
  <message><source>grid_download_failed</source><translation>Δεν ήταν δυνατή η λήψη του %1: %2</translation></message>
  <message><source>grid_downloaded</source><translation>Έγινε λήψη του %1.</translation></message>
  <message><source>grid_downloading</source><translation>Λήψη του %1…</translation></message>
  <message><source>grid_folder</source><translation>Τα αρχεία καννάβου φυλάσσονται στο %1</translation></message>
  <message><source>grid_manual_install</source><translation>Δεν έχει οριστεί υπηρεσία λήψης. Κατεβάστε μόνοι σας τα αρχεία που λείπουν, τοποθετήστε τα στον παραπάνω φάκελο και εισαγάγετε ξανά.</translation></message>
  <message><source>grid_missing</source><translation>λείπει</translation></message>
  <message><source>grid_name</source><translation>Αρχείο</translation></message>
  <message><source>grid_no_https</source><translation>Η διεύθυνση της υπηρεσίας πρέπει να αρχίζει με https.</translation></message>
  <message><source>grid_package</source><translation>Πακέτο</translation></message>
  <message><source>grid_present</source><translation>υπάρχει</translation></message>
  <message><source>grid_state</source><translation>Κατάσταση</translation></message>
  <message><source>grid_write_failed</source><translation>Δεν ήταν δυνατή η εγγραφή του %1.</translation></message>
  <message><source>grids_needed</source><translation>Ο μετασχηματισμός συντεταγμένων χρειάζεται αυτά τα αρχεία καννάβου:</translation></message>
  <message><source>open_folder</source><translation>Άνοιγμα φακέλου</translation></message>
  <message><source>title</source><translation>Αρχεία καννάβου</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Καρέ [^]</translation></message>
  <message><source>Comma [,]</source><translation>Κόμμα [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Κάθετος [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>Space</source><translation>Κενό</translation></message>
  <message><source>Tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>Tilde [~]</source><translation>Περισπωμένη [~]</translation></message>
  <message><source>Whitespace</source><translation>Λευκός χαρακτήρας</translation></message>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>column_altitude</source><translation>Ύψος</translation></message>
  <message><source>column_blue</source><translation>Μπλε</translation></message>
  <message><source>column_easting</source><translation>Τετμημένη (E)</translation></message>
  <message><source>column_elevation</source><translation>Υψόμετρο</translation></message>
  <message><source>column_green</source><translation>Πράσινο</translation></message>
  <message><source>column_latitude</source><translation>Γεωγραφικό πλάτος</translation></message>
  <message><source>column_longitude</source><translation>Γεωγραφικό μήκος</translation></message>
  <message><source>column_none</source><translation>ΚΑΜΙΑ</translation></message>
  <message><source>column_northing</source><translation>Τεταγμένη (N)</translation></message>
  <message><source>column_red</source><translation>Κόκκινο</translation></message>
  <message><source>column_southing</source><translation>Νότια (S)</translation></message>
  <message><source>column_westing</source><translation>Δυτικά (W)</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Διαχωριστικό:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Διαδοχικά διαχωριστικά ως ένα</translation></message>
  <message><source>file_open_title</source><translation>Επιλογή αρχείου εισόδου</translation></message>
  <message><source>import</source><translation>Εισαγωγή</translation></message>
  <message><source>import_status_empty</source><translation>Δεν υπήρχαν δεδομένα για εισαγωγή</translation></message>
  <message><source>import_status_error</source><translation>Παρουσιάστηκε σφάλμα κατά την εισαγωγή τηλεμετρίας</translation></message>
  <message><source>import_status_success</source><translation>Τα δεδομένα εισήχθησαν επιτυχώς</translation></message>
  <message><source>import_status_success_partial</source><translation>Τα δεδομένα εισήχθησαν μερικώς</translation></message>
  <message><source>input_file</source><translation>Αρχείο εισόδου:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Αυτές οι γραμμές δεν ήταν δυνατό να διαβαστούν:</translation></message>
  <message><source>line_missing_field</source><translation>γραμμή %1: δεν υπάρχει στήλη %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>γραμμή %1: το «%2» στη στήλη %3 (%4) δεν είναι αριθμός</translation></message>
  <message><source>line_empty_field</source><translation>γραμμή %1: η στήλη %2 (%3) είναι κενή</translation></message>
  <message><source>line_invalid_value</source><translation>γραμμή %1: το «%2» στη στήλη %3 (%4) δεν μπορεί να χρησιμοποιηθεί</translation></message>
  <message><source>line_out_of_range</source><translation>γραμμή %1: οι συντεταγμένες βρίσκονται εκτός κάθε συστήματος συντεταγμένων</translation></message>
  <message><source>line_unusable</source><translation>γραμμή %1: το σημείο δεν ήταν δυνατό να χρησιμοποιηθεί</translation></message>
  <message><source>rejected_lines_and_more</source><translation>και %1 ακόμη</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Γραμμές που δεν είναι κείμενο UTF-8: %1. Διαβάστηκαν στην κωδικοσελίδα %2, της γλώσσας της διεπαφής.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Παρουσιάστηκε σφάλμα κατά την εισαγωγή του νέφους σημείων</translation></message>
  <message><source>import_error_cad_data</source><translation>Παρουσιάστηκε σφάλμα κατά την εισαγωγή των δεδομένων CAD</translation></message>
  <message><source>import_error_gcps</source><translation>Παρουσιάστηκε σφάλμα κατά την εισαγωγή των σημείων ελέγχου</translation></message>
  <message><source>import_error_external_images</source><translation>Παρουσιάστηκε σφάλμα κατά την εισαγωγή των εξωτερικών εικόνων</translation></message>
  <message><source>import_blocked_no_records</source><translation>Το αρχείο δεν περιέχει καμία γραμμή που να διαβάζεται.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Δώστε σε μία στήλη τον τύπο Όνομα.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Δώστε στις συντεταγμένες τις στήλες τους: %1, %2 και %3· %4, %5 και %6· ή %7, %8 και %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Οι στήλες αναμειγνύουν είδη συντεταγμένων: χρησιμοποιήστε μόνο ένα από %1, %2 και %3· %4, %5 και %6· ή %7, %8 και %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 και %2, ή %3 και %4, δεν μπορούν να χρησιμοποιηθούν μαζί.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Το πλάτος και το μήκος εισάγονται μόνο σε σύστημα συντεταγμένων: επιλέξτε ένα για το αποτέλεσμα.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Οι τύποι %1, %2 και %3 χρειάζονται γεωγραφικό σύστημα συντεταγμένων για το αρχείο.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Το σύστημα συντεταγμένων του αρχείου είναι γεωγραφικό: δώστε στις στήλες τους τύπους %1, %2 και %3 ή επιλέξτε προβολικό σύστημα.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Δεν είναι γνωστή μετατροπή από το σύστημα συντεταγμένων του αρχείου σε αυτό του έργου.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Επιλέξτε το σύστημα συντεταγμένων του αρχείου στο «%1» ή επιλέξτε «%2».</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Καρέ [^]</translation></message>
  <message><source>Comma [,]</source><translation>Κόμμα [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Κάθετος [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>Space</source><translation>Κενό</translation></message>
  <message><source>Tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>Tilde [~]</source><translation>Περισπωμένη [~]</translation></message>
  <message><source>camera_direction</source><translation>Κατεύθυνση κάμερας:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Άξονας X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Άξονας Y</translation></message>
  <message><source>column_image_name</source><translation>Όνομα εικόνας</translation></message>
  <message><source>column_orientation_w</source><translation>Προσανατολισμός (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Προσανατολισμός (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Προσανατολισμός (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Προσανατολισμός (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Κατάσταση εισαγωγής εξωτερικών εικόνων</translation></message>
  <message><source>external_images_loading</source><translation>Φόρτωση εξωτερικών εικόνων</translation></message>
  <message><source>title</source><translation>Εισαγωγή εξωτερικών εικόνων</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Καρέ [^]</translation></message>
  <message><source>Comma [,]</source><translation>Κόμμα [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Κάθετος [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>Space</source><translation>Κενό</translation></message>
  <message><source>Tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>Tilde [~]</source><translation>Περισπωμένη [~]</translation></message>
  <message><source>Whitespace</source><translation>Λευκός χαρακτήρας</translation></message>
  <message><source>column_diameter</source><translation>Διάμετρος</translation></message>
  <message><source>column_name</source><translation>Όνομα</translation></message>
  <message><source>column_validation</source><translation>Έλεγχος</translation></message>
  <message><source>gcp_import_status</source><translation>Κατάσταση εισαγωγής φωτοσταθερών σημείων</translation></message>
  <message><source>subtitle</source><translation>Θέλετε να εισαγάγετε φωτοσταθερά σημεία για το σύνολο δεδομένων σας;</translation></message>
  <message><source>title</source><translation>Εισαγωγή φωτοσταθερών σημείων</translation></message>
  <message><source>repeated_gcp_names</source><translation>Αυτά τα ονόματα δίνονται σε περισσότερα από ένα σημεία: %1.</translation></message>
  <message><source>import_points_read</source><translation>Εισαγωγή των σημείων που διαβάστηκαν (%1);</translation></message>
  <message><source>back_to_importer</source><translation>Πίσω στην εισαγωγή</translation></message>
  <message><source>column_accuracy</source><translation>Ακρίβεια</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Καρέ [^]</translation></message>
  <message><source>Comma [,]</source><translation>Κόμμα [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Κάθετος [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>Space</source><translation>Κενό</translation></message>
  <message><source>Tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>Tilde [~]</source><translation>Περισπωμένη [~]</translation></message>
  <message><source>Whitespace</source><translation>Λευκός χαρακτήρας</translation></message>
  <message><source>column_point_code</source><translation>Κωδικός σημείου</translation></message>
  <message><source>column_point_name</source><translation>Όνομα σημείου</translation></message>
  <message><source>geometry_data_title</source><translation>Εισαγωγή σημείων γεωμετρικών δεδομένων</translation></message>
  <message><source>loading_geometry_data</source><translation>Φόρτωση σημείων γεωμετρικών δεδομένων</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Καρέ [^]</translation></message>
  <message><source>Comma [,]</source><translation>Κόμμα [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Κάθετος [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>Space</source><translation>Κενό</translation></message>
  <message><source>Tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>Tilde [~]</source><translation>Περισπωμένη [~]</translation></message>
  <message><source>Whitespace</source><translation>Λευκός χαρακτήρας</translation></message>
  <message><source>column_intensity</source><translation>Ένταση</translation></message>
  <message><source>column_normal_x</source><translation>Κάθετο X</translation></message>
  <message><source>column_normal_y</source><translation>Κάθετο Y</translation></message>
  <message><source>column_normal_z</source><translation>Κάθετο Z</translation></message>
  <message><source>column_return_count</source><translation>Πλήθος επιστροφών</translation></message>
  <message><source>column_return_index</source><translation>Αριθμός επιστροφής</translation></message>
  <message><source>column_scale</source><translation>Κλίμακα</translation></message>
  <message><source>loading_point_cloud</source><translation>Φόρτωση νέφους σημείων</translation></message>
  <message><source>point_cloud_title</source><translation>Εισαγωγή νέφους σημείων</translation></message>
  <message><source>intensities_shifted</source><translation>Οι εντάσεις στο αρχείο είναι προσημασμένες, από %1 έως %2, όπως τις γράφουν οι σαρωτές. Σε καθεμία προστέθηκε %3, ώστε στο νέφος να κυμαίνονται από 0 έως %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Καρέ [^]</translation></message>
  <message><source>Comma [,]</source><translation>Κόμμα [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Κάθετος [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Ερωτηματικό [;]</translation></message>
  <message><source>Space</source><translation>Κενό</translation></message>
  <message><source>Tab</source><translation>Στηλοθέτης</translation></message>
  <message><source>Tilde [~]</source><translation>Περισπωμένη [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Οριζόντια ακρίβεια</translation></message>
  <message><source>column_image_id_0_based</source><translation>Αναγνωριστικό εικόνας (από 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>Αναγνωριστικό εικόνας (από 1)</translation></message>
  <message><source>column_image_name</source><translation>Όνομα εικόνας</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Pitch</translation></message>
  <message><source>column_pitch_offset</source><translation>Pitch (μετατόπιση)</translation></message>
  <message><source>column_relative_height</source><translation>Σχετικό ύψος</translation></message>
  <message><source>column_roll</source><translation>Roll</translation></message>
  <message><source>column_roll_offset</source><translation>Roll (μετατόπιση)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Χρόνος ανάγνωσης αισθητήρα</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Κατακόρυφη ακρίβεια</translation></message>
  <message><source>column_x_accuracy</source><translation>Ακρίβεια X</translation></message>
  <message><source>column_x_speed</source><translation>Ταχύτητα X</translation></message>
  <message><source>column_y_accuracy</source><translation>Ακρίβεια Y</translation></message>
  <message><source>column_y_speed</source><translation>Ταχύτητα Y</translation></message>
  <message><source>column_yaw</source><translation>Yaw</translation></message>
  <message><source>column_yaw_offset</source><translation>Yaw (μετατόπιση)</translation></message>
  <message><source>column_z_accuracy</source><translation>Ακρίβεια Z</translation></message>
  <message><source>file_open_title</source><translation>Επιλογή αρχείου τηλεμετρίας</translation></message>
  <message><source>metadata_from_file</source><translation>Μεταδεδομένα από εξωτερικό αρχείο</translation></message>
  <message><source>metadata_from_images</source><translation>Μεταδεδομένα από τις εικόνες</translation></message>
  <message><source>no_image_has_position</source><translation>Καμία από τις %1 φωτογραφίες δεν έχει θέση GPS στις ετικέτες EXIF ή XMP, άρα δεν υπάρχει τίποτα να εισαχθεί από αυτές: το έργο μένει σε τοπικές συντεταγμένες. Για να εισαγάγετε θέσεις από αρχείο, επιλέξτε το με το κουμπί δίπλα στην πηγή.</translation></message>
  <message><source>reimport</source><translation>Επανεισαγωγή</translation></message>
  <message><source>skip</source><translation>Παράλειψη</translation></message>
  <message><source>telemetery_import_status</source><translation>Κατάσταση εισαγωγής τηλεμετρίας</translation></message>
  <message><source>telemetry_loading</source><translation>Φόρτωση τηλεμετρίας</translation></message>
  <message><source>title</source><translation>Εισαγωγή τηλεμετρίας</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>current_crs</source><translation>Τρέχον: %1</translation></message>
  <message><source>local_cs</source><translation>Τοπικό σύστημα συντεταγμένων (κανένα)</translation></message>
  <message><source>no_reprojection_note</source><translation>Αλλάζει μόνο το σύστημα συντεταγμένων του έργου: κανένα δεδομένο δεν μετακινείται.</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>title</source><translation>Σύστημα συντεταγμένων έργου</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Ακτίνες X</translation></message>
  <message><source>object_name</source><translation>Όνομα αντικειμένου:</translation></message>
  <message><source>point_cloud</source><translation>Νέφος σημείων:</translation></message>
  <message><source>point_cloud_classes</source><translation>Κλάσεις σημείων:</translation></message>
  <message><source>target_resolution</source><translation>Ανάλυση-στόχος:</translation></message>
  <message><source>color_transparency</source><translation>Διαφάνεια χρώματος:</translation></message>
  <message><source>transparent_background</source><translation>Διαφανές φόντο:</translation></message>
  <message><source>generate</source><translation>Δημιουργία</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Ευθυγράμμιση μοντέλου</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>help_text</source><translation>Ξεκινήστε την ευθυγράμμιση του μοντέλου κάνοντας κλικ στην κάτοψη, την πρόσοψη ή την πλάγια όψη.</translation></message>
  <message><source>view</source><translation>Όψη:</translation></message>
  <message><source>angle</source><translation>Γωνία:</translation></message>
  <message><source>view_top</source><translation>Κάτοψη</translation></message>
  <message><source>view_front</source><translation>Πρόσοψη</translation></message>
  <message><source>view_right</source><translation>Δεξιά όψη</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Υπολογισμός κάτοψης/τομής</translation></message>
  <message><source>title_layout</source><translation>Υπολογισμός κάτοψης</translation></message>
  <message><source>title_section</source><translation>Υπολογισμός τομής</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>help_text</source><translation>Για υπολογισμό νέας κάτοψης ξεκινήστε κάνοντας κλικ στην πρόσοψη ή στη δεξιά όψη.&lt;br&gt;Για υπολογισμό νέας τομής ξεκινήστε κάνοντας κλικ στην κάτοψη.</translation></message>
  <message><source>object_name</source><translation>Όνομα αντικειμένου:</translation></message>
  <message><source>x_min</source><translation>X ελάχ.:</translation></message>
  <message><source>x_max</source><translation>X μέγ.:</translation></message>
  <message><source>y_min</source><translation>Y ελάχ.:</translation></message>
  <message><source>y_max</source><translation>Y μέγ.:</translation></message>
  <message><source>z_min</source><translation>Z ελάχ.:</translation></message>
  <message><source>z_max</source><translation>Z μέγ.:</translation></message>
  <message><source>snapping_plane_height</source><translation>Ύψος επιπέδου έλξης:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Αριστερή μετατόπιση:</translation></message>
  <message><source>right_offset</source><translation>Δεξιά μετατόπιση:</translation></message>
  <message><source>create_as_new</source><translation>Δημιουργία νέου:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Ιδιότητες</translation></message>
  <message><source>object_name</source><translation>Όνομα αντικειμένου</translation></message>
  <message><source>calculation_parameters</source><translation>Παράμετροι υπολογισμού</translation></message>
  <message><source>view_parameters</source><translation>Παράμετροι προβολής</translation></message>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>transparent_background_yes</source><translation>Ναι</translation></message>
  <message><source>transparent_background_no</source><translation>Όχι</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Υπολογισμός κάθετων διανυσμάτων νέφους</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>title</source><translation>Μετακίνηση</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Χρώμα:</translation></message>
  <message><source>live_preview</source><translation>Άμεση προεπισκόπηση</translation></message>
  <message><source>title</source><translation>Επιλογή κατά χρώμα</translation></message>
  <message><source>tolerance</source><translation>Ανοχή:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Επίπεδο CAD</translation></message>
  <message><source>cad_lines</source><translation>Δημιουργία σημείων σε περιοχή γραμμών CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Δεν βρέθηκαν κλειστές γραμμές στα επιλεγμένα επίπεδα CAD</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>from_cad</source><translation>Από CAD</translation></message>
  <message><source>from_selection</source><translation>Από την τρέχουσα επιλογή</translation></message>
  <message><source>grid_cell_size</source><translation>Απόσταση σημείων καννάβου:</translation></message>
  <message><source>interpolate_radius</source><translation>Ακτίνα παρεμβολής:</translation></message>
  <message><source>layer_selection_notice</source><translation>Οι κλειστές γραμμές των επιλεγμένων επιπέδων θα χρησιμοποιηθούν ως περιοχή δημιουργίας σημείων.</translation></message>
  <message><source>point_cloud</source><translation>Νέφος σημείων:</translation></message>
  <message><source>point_cloud_classes</source><translation>Κλάσεις σημείων:</translation></message>
  <message><source>select</source><translation>Επιλογή</translation></message>
  <message><source>select_lowest</source><translation>Έλξη στο χαμηλότερο:</translation></message>
  <message><source>select_option</source><translation>Επιλέξτε μια επιλογή:</translation></message>
  <message><source>title</source><translation>Δημιουργία καννάβου σημείων CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>code</source><translation>Κωδικός:</translation></message>
  <message><source>name</source><translation>Όνομα:</translation></message>
  <message><source>new_point_class</source><translation>Δημιουργία νέας κλάσης</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>title</source><translation>Κλάση σημείων</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>new_number_points</source><translation>Νέος αριθμός σημείων:</translation></message>
  <message><source>point_cloud</source><translation>Νέφος σημείων:</translation></message>
  <message><source>point_cloud_classes</source><translation>Κλάσεις σημείων:</translation></message>
  <message><source>reduce</source><translation>Μείωση</translation></message>
  <message><source>title</source><translation>Μείωση σημείων νέφους</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Κύκλος</translation></message>
  <message><source>circle_parameter</source><translation>Διάμετρος:</translation></message>
  <message><source>control</source><translation>Έλεγχος</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Γενική παράμετρος:</translation></message>
  <message><source>general_type</source><translation>Γενικός τύπος στόχου:</translation></message>
  <message><source>import</source><translation>Εισαγωγή</translation></message>
  <message><source>import_gcp_data</source><translation>Εισαγωγή δεδομένων GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Εισαγωγή θέσεων GCP στις εικόνες</translation></message>
  <message><source>import_label</source><translation>Εισαγάγετε θέσεις GCP στις εικόνες και παραλείψτε τον χειροκίνητο εντοπισμό GCP στις εικόνες. Αυτό το βήμα είναι προαιρετικό.</translation></message>
  <message><source>no_value</source><translation>χωρίς τιμή</translation></message>
  <message><source>other</source><translation>Χειροκίνητα</translation></message>
  <message><source>parameter</source><translation>Παράμετρος</translation></message>
  <message><source>square</source><translation>Σκακιέρα</translation></message>
  <message><source>square_parameter</source><translation>Μέγεθος:</translation></message>
  <message><source>type</source><translation>Τύπος στόχου</translation></message>
  <message><source>replace_gcps_title</source><translation>Αντικατάσταση φωτοσταθερών σημείων</translation></message>
  <message><source>replace_gcps_text</source><translation>Αυτά τα σημεία δεν υπάρχουν στο αρχείο και θα αφαιρεθούν μαζί με τις σημάνσεις τους (σημάνσεις: %2): %1. Τα σημεία με το ίδιο όνομα κρατούν σημάνσεις, ρόλους και στόχους.</translation></message>
  <message><source>replace_gcps</source><translation>Αντικατάσταση</translation></message>
  <message><source>keep_gcps</source><translation>Διατήρηση των σημείων ως έχουν</translation></message>
  <message><source>accuracy</source><translation>Ακρίβεια</translation></message>
  <message><source>accuracy_from_fit</source><translation>Από την προσαρμογή</translation></message>
  <message><source>accuracy_tip</source><translation>Πόσο μπορεί να απέχει η μετρημένη θέση, ως ρίζα μέσου τετραγώνου. «Από την προσαρμογή» την παίρνει από το πόσο καλά ταιριάζουν όλα τα σημεία μεταξύ τους.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Δεν ήταν δυνατή η ανάγνωση καμίας θέσης GCP σε εικόνα από το %1. Οι σημάνσεις παραμένουν ως είχαν.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Εισαγωγή θέσεων GCP στις εικόνες</translation></message>
  <message><source>select_gcp_file</source><translation>Επιλογή αρχείου GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>finalizing</source><translation>Ολοκλήρωση προσανατολισμού ...</translation></message>
  <message><source>finish</source><translation>Τέλος</translation></message>
  <message><source>next</source><translation>Επόμενο</translation></message>
  <message><source>orientation</source><translation>Προσανατολισμός</translation></message>
  <message><source>unsaved_marks_title</source><translation>Έξοδος από τη γεωαναφορά</translation></message>
  <message><source>unsaved_marks_text</source><translation>Τα φωτοσταθερά σημεία ή οι σημάνσεις τους άλλαξαν. Να διατηρηθούν στο έργο χωρίς γεωαναφορά ή να απορριφθούν;</translation></message>
  <message><source>keep_marks</source><translation>Διατήρηση</translation></message>
  <message><source>discard_marks</source><translation>Απόρριψη</translation></message>
  <message><source>go_on</source><translation>Συνέχεια γεωαναφοράς</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Διαγραφή όλων των σημάνσεων</translation></message>
  <message><source>clear_mark</source><translation>Διαγραφή σήμανσης</translation></message>
  <message><source>clear_unknown_marks</source><translation>Διαγραφή άγνωστων σημάνσεων</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Επιβεβαίωση άγνωστων σημάνσεων</translation></message>
  <message><source>detect_targets</source><translation>Ανίχνευση στόχων GCP</translation></message>
  <message><source>detecting_targets</source><translation>Ανίχνευση στόχων</translation></message>
  <message><source>estimated_errors</source><translation>Εκτιμώμενα σφάλματα GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Αναγνώριση ταυτότητας στόχων</translation></message>
  <message><source>locate_gcps</source><translation>Εντοπισμός GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Επιλεγμένο GCP:</translation></message>
  <message><source>next_image</source><translation>Επόμενη εικόνα</translation></message>
  <message><source>previous_image</source><translation>Προηγούμενη εικόνα</translation></message>
  <message><source>mark_place_taken</source><translation>Το %1 είναι ήδη σημασμένο εκεί σε αυτή τη φωτογραφία, οπότε το %2 δεν σημαίνεται εκεί.</translation></message>
  <message><source>mark_photograph_off</source><translation>Αυτή η φωτογραφία είναι ανενεργή, οπότε το %1 δεν σημαίνεται σε αυτήν: τα σημάδια της δεν μετρούν πουθενά.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Αυτή η φωτογραφία δεν είναι προσανατολισμένη, οπότε το %1 δεν σημαίνεται σε αυτήν: τα σημάδια της δεν μετρούν πουθενά.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Για να συνεχίσετε, σημάνετε τουλάχιστον τρία σημεία ελέγχου εδάφους που δεν βρίσκονται σε μία ευθεία, το καθένα σε δύο φωτογραφίες.</translation></message>
  <message><source>needs_second_photograph</source><translation>Χρειάζεται δεύτερη φωτογραφία</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Σημαδεμένο μόνο στη %1: ένα σημείο χρειάζεται σημάδια σε δύο φωτογραφίες για να χρησιμοποιηθεί</translation></message>
  <message><source>marks_disagree</source><translation>Τα σημάδια δεν συμφωνούν</translation></message>
  <message><source>marks_disagree_tip</source><translation>Τα σημάδια του δεν συναντώνται σε ένα σημείο: ελέγξτε ότι το καθένα βρίσκεται στον στόχο αυτού του σημείου</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Η συνόρθωση δεν ολοκληρώθηκε. Το έργο παραμένει ως είχε.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Η συνόρθωση άλλαξε πολύ τα μοντέλα κάμερας. Ελέγξτε τα φωτοσταθερά σημεία και τις σημάνσεις τους.</translation></message>
  <message><source>estimated_error</source><translation>Εκτιμώμενο σφάλμα:</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>orientation_summary</source><translation>Σύνοψη προσανατολισμού</translation></message>
  <message><source>progress_title</source><translation>Προσανατολισμός</translation></message>
  <message><source>total</source><translation>Σύνολο</translation></message>
  <message><source>residual_sign</source><translation>Κάθε σφάλμα είναι η αποτυπωμένη θέση του σημείου μείον τη θέση που μετρούν οι φωτογραφίες.</translation></message>
  <message><source>rms_gcps</source><translation>RMS των φωτοσταθερών (%1): %2 οριζοντιογραφικά, %3 υψομετρικά, %4 συνολικά</translation></message>
  <message><source>rms_validation</source><translation>RMS των σημείων ελέγχου (%1): %2 οριζοντιογραφικά, %3 υψομετρικά, %4 συνολικά</translation></message>
  <message><source>accuracy</source><translation>Ακρίβεια</translation></message>
  <message><source>mark_point</source><translation>Σημάδι του</translation></message>
  <message><source>mark_photograph</source><translation>Φωτογραφία</translation></message>
  <message><source>mark_residual</source><translation>Έως το συνορθωμένο σημείο</translation></message>
  <message><source>mark_residual_tip</source><translation>Πόσο απέχει κάθε σημάδι από το σημείο όπου η φωτογραφία του δείχνει το σημείο όπως το τοποθετεί η συνόρθωση, σε pixel. Η καρτέλα εικόνων μετρά ένα σημάδι έως το αποτυπωμένο σημείο.</translation></message>
  <message><source>marked_once</source><translation>Σημαδεμένο μόνο στη %1: ένα σημείο χρειάζεται σημάδια σε δύο φωτογραφίες για να χρησιμοποιηθεί</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Ανίχνευση στόχων</translation></message>
  <message><source>detection_overview</source><translation>Επισκόπηση ανίχνευσης</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>export_failed</source><translation>Δεν ήταν δυνατή η εγγραφή των θέσεων GCP στις εικόνες στο %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Εξαγωγή θέσεων GCP στις εικόνες</translation></message>
  <message><source>export_label</source><translation>Εξαγωγή θέσεων GCP στις εικόνες. Έτσι μπορείτε να παραλείψετε τον εντοπισμό των GCP στις εικόνες αν χρειαστεί να επαναλάβετε τον προσανατολισμό. Αυτό το βήμα είναι προαιρετικό.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Ενεργοποίηση</translation></message>
  <message><source>set_unactive_button</source><translation>Απενεργοποίηση</translation></message>
  <message><source>zoom</source><translation>Μεγέθυνση</translation></message>
  <message><source>detection_not_done</source><translation>Η αναζήτηση στόχων δεν ολοκληρώθηκε: επιστρέψτε και ελάτε ξανά σε αυτή τη σελίδα.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Για να συνεχίσετε, τουλάχιστον τρία σημεία ελέγχου εδάφους που δεν βρίσκονται σε μία ευθεία χρειάζονται ενεργές σημάνσεις σε δύο φωτογραφίες το καθένα.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Δεν ήταν δυνατή η ανάγνωση καμίας θέσης GCP σε εικόνα από το %1. Οι σημάνσεις παραμένουν ως είχαν.</translation></message>
  <message><source>import</source><translation>Εισαγωγή</translation></message>
  <message><source>reimport</source><translation>Επανεισαγωγή</translation></message>
  <message><source>title</source><translation>Επιλογή τύπου στόχου</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Προσανατολισμός</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Ο προσανατολισμός άλλαξε πολύ τα μοντέλα κάμερας. Ελέγξτε την τηλεμετρία.</translation></message>
  <message><source>estimated_error</source><translation>Εκτιμώμενο σφάλμα:</translation></message>
  <message><source>label</source><translation>Ο πίνακας περιέχει τα σφάλματα των εκτιμώμενων θέσεων κάμερας με βάση τα δεδομένα GPS.</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>orientation</source><translation>Προσανατολισμός</translation></message>
  <message><source>performing_orientation</source><translation>Εκτέλεση προσανατολισμού</translation></message>
  <message><source>title</source><translation>Σύνοψη προσανατολισμού</translation></message>
  <message><source>total</source><translation>Σύνολο</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>contour_lines</source><translation>Ισοϋψείς καμπύλες</translation></message>
  <message><source>empty_region</source><translation>Η περιοχή είναι κενή ή πολύ μεγάλη για το μέγεθος εικονοστοιχείου.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 εικονοστοιχεία (%3 megapixel)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Η εικόνα θα είχε %1, αλλά ένα αρχείο JPEG χωράει έως %2 εικονοστοιχεία ανά πλευρά. Επιλέξτε μεγαλύτερο μέγεθος εικονοστοιχείου, μικρότερη περιοχή ή TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Η εικόνα θα είχε %1 και θα χρειαζόταν %2 μνήμης, αλλά είναι διαθέσιμα %3. Επιλέξτε μεγαλύτερο μέγεθος εικονοστοιχείου ή μικρότερη περιοχή.</translation></message>
  <message><source>image_large</source><translation>Η εικόνα θα έχει %1: χρειάζεται %2 μνήμης, από %3 διαθέσιμα, και έως %4 στον δίσκο, όπου είναι ελεύθερα %5. Να εξαχθεί;</translation></message>
  <message><source>export</source><translation>Εξαγωγή</translation></message>
  <message><source>export_image_title</source><translation>Εξαγωγή ορθοφωτογραφίας ως εικόνας</translation></message>
  <message><source>export_pdf_title</source><translation>Εξαγωγή ορθοφωτογραφίας ως PDF</translation></message>
  <message><source>exporting</source><translation>Εξαγωγή ορθοφωτογραφίας</translation></message>
  <message><source>file</source><translation>Αρχείο:</translation></message>
  <message><source>landscape</source><translation>Οριζόντιο</translation></message>
  <message><source>nothing_to_export</source><translation>Επιλέξτε πρώτα αρχείο και περιοχή.</translation></message>
  <message><source>orientation</source><translation>Προσανατολισμός σελίδας:</translation></message>
  <message><source>overlays</source><translation>Σχεδίαση πάνω στην ορθοφωτογραφία</translation></message>
  <message><source>paper_size</source><translation>Μέγεθος χαρτιού:</translation></message>
  <message><source>pdf_filter</source><translation>Μορφή PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Μέγεθος εικονοστοιχείου:</translation></message>
  <message><source>portrait</source><translation>Κατακόρυφο</translation></message>
  <message><source>profiles</source><translation>Προφίλ</translation></message>
  <message><source>scale</source><translation>Κλίμακα:</translation></message>
  <message><source>unsupported_format</source><translation>Εξαγωγή σε JPEG, TIFF ή PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Εξαγωγή ορθοφωτογραφίας - Μη υποστηριζόμενη μορφή</translation></message>
  <message><source>volumes</source><translation>Όγκοι</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Διαφορά: </translation></message>
  <message><source>dof_cut</source><translation>Αποκοπή ορθοφωτογραφίας</translation></message>
  <message><source>max_coordinate</source><translation>Μέγιστη συντεταγμένη: </translation></message>
  <message><source>min_coordinate</source><translation>Ελάχιστη συντεταγμένη: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>dof_cut</source><translation>Αποκοπή ορθοφωτογραφίας</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>finish</source><translation>Τέλος</translation></message>
  <message><source>next</source><translation>Επόμενο</translation></message>
  <message><source>region_of_interest</source><translation>Ορισμός περιοχής ενδιαφέροντος</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Άλφα: </translation></message>
  <message><source>blending_size</source><translation>Εύρος ανάμειξης:</translation></message>
  <message><source>failure_message</source><translation>Μία ή περισσότερες ορθοφωτογραφίες δεν μπορούν να αποκοπούν στην επιθυμητή ανάλυση. Επιλέξτε μικρότερη περιοχή ή χαμηλότερη ανάλυση και δοκιμάστε ξανά.</translation></message>
  <message><source>failure_title</source><translation>Σφάλμα προετοιμασίας ορθοφωτογραφιών</translation></message>
  <message><source>merge_selection</source><translation>Επιλογή συγχώνευσης</translation></message>
  <message><source>merging</source><translation>Συγχώνευση ορθοφωτογραφιών</translation></message>
  <message><source>orthophoto_merge</source><translation>Συγχώνευση ορθοφωτογραφίας</translation></message>
  <message><source>paste_selected_dof</source><translation>Επικόλληση επιλεγμένης ορθοφωτογραφίας</translation></message>
  <message><source>preparing</source><translation>Προετοιμασία...</translation></message>
  <message><source>select_merge_area</source><translation>Επιλογή περιοχής συγχώνευσης</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>finish</source><translation>Τέλος</translation></message>
  <message><source>merge_wizard</source><translation>Οδηγός συγχώνευσης</translation></message>
  <message><source>next</source><translation>Επόμενο</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>definition_line</source><translation>Γραμμή ορισμού</translation></message>
  <message><source>depth_size</source><translation>Βάθος:</translation></message>
  <message><source>desired_resolution</source><translation>Επιθυμητή ανάλυση:</translation></message>
  <message><source>dof_size</source><translation>Μέγεθος ορθοφωτογραφίας:</translation></message>
  <message><source>error_no_box</source><translation>Σφάλμα: Δεν είναι δυνατός ο υπολογισμός της ορθοφωτογραφίας. Δεν έχει οριστεί επίπεδο ορθοπροβολής.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Σφάλμα: Δεν είναι δυνατός ο υπολογισμός της ορθοφωτογραφίας. Υπολογίστε πλέγμα ή νέφος σημείων και δοκιμάστε ξανά.</translation></message>
  <message><source>error_no_texture</source><translation>Σφάλμα: Δεν είναι δυνατός ο υπολογισμός της ορθοφωτογραφίας. Το πλέγμα δεν έχει υφή.</translation></message>
  <message><source>flip_box</source><translation>Αναστροφή πλαισίου</translation></message>
  <message><source>height_size</source><translation>Ύψος:</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>orthoplane_calculation</source><translation>Υπολογισμός ψηφιακής ορθοφωτογραφίας (προσαρμοσμένο επίπεδο)</translation></message>
  <message><source>pitch_rotation</source><translation>Pitch:</translation></message>
  <message><source>position</source><translation>Θέση</translation></message>
  <message><source>roll_rotation</source><translation>Roll:</translation></message>
  <message><source>rotation</source><translation>Περιστροφή</translation></message>
  <message><source>size</source><translation>Μέγεθος</translation></message>
  <message><source>source</source><translation>Πηγή:</translation></message>
  <message><source>width_size</source><translation>Πλάτος:</translation></message>
  <message><source>yaw_rotation</source><translation>Yaw:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Κατά προσέγγιση μήκος τμήματος:</translation></message>
  <message><source>cad_lines</source><translation>Υπολογισμός προφίλ από γραμμές CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Δεν βρέθηκαν γραμμές στα επιλεγμένα επίπεδα CAD</translation></message>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Υπολογισμός εγκάρσιων τομών:</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>consider_points_within</source><translation>Λήψη σημείων εντός απόστασης:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Απόσταση μεταξύ εγκάρσιων τομών:</translation></message>
  <message><source>from_cad</source><translation>Από CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Οι γραμμές των επιλεγμένων επιπέδων θα χρησιμοποιηθούν για τον υπολογισμό προφίλ.</translation></message>
  <message><source>length_transverse_profile</source><translation>Μήκος εγκάρσιας τομής σε κάθε πλευρά:</translation></message>
  <message><source>profile_calculation</source><translation>Υπολογισμός προφίλ</translation></message>
  <message><source>profile_definition_line</source><translation>Επιλογή γραμμής ορισμού προφίλ</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Υπολογισμός όγκου από γραμμές CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Δεν βρέθηκαν κλειστές γραμμές στα επιλεγμένα επίπεδα CAD</translation></message>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>first_surface</source><translation>Αρχική επιφάνεια:</translation></message>
  <message><source>from_cad</source><translation>Από CAD</translation></message>
  <message><source>from_selection</source><translation>Από την τρέχουσα επιλογή</translation></message>
  <message><source>interpolate_surface</source><translation>Παρεμβολή επιφάνειας</translation></message>
  <message><source>layer_selection_notice</source><translation>Οι κλειστές γραμμές των επιλεγμένων επιπέδων θα χρησιμοποιηθούν ως επιλογή πλέγματος στον υπολογισμό όγκου.</translation></message>
  <message><source>no_interpolation</source><translation>Η παρεμβολή δεν είναι διαθέσιμη για πλήρες τρισδιάστατο πλέγμα. Επιλέξτε και τις δύο επιφάνειες.</translation></message>
  <message><source>nothing_selected</source><translation>Δεν έχει επιλεγεί τίποτα στο %1 στην τρισδιάστατη προβολή: επιλέξτε εκεί την περιοχή του όγκου ή πάρτε την από κλειστές γραμμές CAD με Από CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Δεν έχει επιλεγεί τίποτα</translation></message>
  <message><source>second_surface</source><translation>Τελική επιφάνεια:</translation></message>
  <message><source>select_option</source><translation>Επιλέξτε μια επιλογή:</translation></message>
  <message><source>surfaces_same</source><translation>Οι επιλεγμένες επιφάνειες είναι ίδιες· επιλέξτε διαφορετικές επιφάνειες</translation></message>
  <message><source>title</source><translation>Υπολογισμός όγκου</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Όλοι οι όγκοι</translation></message>
  <message><source>area2d</source><translation>Εμβαδόν 2D:</translation></message>
  <message><source>area3d</source><translation>Εμβαδόν 3D:</translation></message>
  <message><source>cut</source><translation>Εκσκαφή:</translation></message>
  <message><source>fill</source><translation>Επίχωση:</translation></message>
  <message><source>name</source><translation>Όνομα:</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>selected</source><translation>Επιλεγμένος όγκος</translation></message>
  <message><source>total</source><translation>Σύνολο:</translation></message>
  <message><source>volume_results</source><translation>Αποτελέσματα όγκων</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Επίπεδο CAD</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>detect</source><translation>Ανίχνευση</translation></message>
  <message><source>threshold</source><translation>Κατώφλι</translation></message>
  <message><source>title</source><translation>Αυτόματη ανίχνευση γραμμών</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>classification</source><translation>Ταξινόμηση</translation></message>
  <message><source>default</source><translation>Προεπιλογή</translation></message>
  <message><source>finish</source><translation>Τέλος</translation></message>
  <message><source>next</source><translation>Επόμενο</translation></message>
  <message><source>recalculate</source><translation>Επανυπολογισμός</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Μέγεθος κελιού πλέγματος κανονικού καννάβου:</translation></message>
  <message><source>normal_angle</source><translation>Κλίση εδάφους:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Νέφος σημείων από σάρωση λέιζερ (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Ανύψωση εδάφους:</translation></message>
  <message><source>select_classify_cloud</source><translation>Ταξινόμηση νέφους σημείων</translation></message>
  <message><source>select_cloud</source><translation>Επιλογή νέφους σημείων:</translation></message>
  <message><source>smoothing_factor</source><translation>Συντελεστής εξομάλυνσης:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Μέγιστη απόσταση εξομάλυνσης:</translation></message>
  <message><source>terrain_distance</source><translation>Ελάχιστο ύψος:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Προετοιμασία δεδομένων για το πρώτο βήμα ταξινόμησης</translation></message>
  <message><source>select_classify_cloud</source><translation>Ταξινόμηση, βήμα 1</translation></message>
  <message><source>step1_subtitle</source><translation>Επιλέξτε μερικές από τις μεγαλύτερες περιοχές εδάφους σε όλα τα τμήματα του νέφους σημείων. Μπορείτε να ολοκληρώσετε αν είστε ικανοποιημένοι με το αποτέλεσμα.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Προετοιμασία δεδομένων για το δεύτερο βήμα ταξινόμησης</translation></message>
  <message><source>select_classify_cloud</source><translation>Ταξινόμηση, βήμα 2</translation></message>
  <message><source>step2_subtitle</source><translation>Μπορείτε να επιλέξετε τμήματα του εδάφους που λείπουν ή να αποεπιλέξετε λανθασμένες ταξινομήσεις και να κάνετε επανυπολογισμό. Μπορείτε να ολοκληρώσετε αν είστε ικανοποιημένοι με το αποτέλεσμα.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>project</source><translation>Προβολή</translation></message>
  <message><source>project_to</source><translation>Προβολή σε:</translation></message>
  <message><source>project_to_highest</source><translation>Υψηλότερο σημείο</translation></message>
  <message><source>project_to_lowest</source><translation>Χαμηλότερο σημείο</translation></message>
  <message><source>title</source><translation>Προβολή στοιχείων CAD στο πλέγμα</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Σύνδεση στην υπηρεσία cloud στο %1.</translation></message>
  <message><source>login_title</source><translation>Σύνδεση</translation></message>
  <message><source>password</source><translation>Κωδικός πρόσβασης:</translation></message>
  <message><source>project_id</source><translation>Έργο cloud:</translation></message>
  <message><source>target_text</source><translation>Το αρχείο έργου %1 μεταφορτώνεται σε αυτό το έργο της υπηρεσίας cloud.</translation></message>
  <message><source>target_title</source><translation>Προορισμός</translation></message>
  <message><source>title</source><translation>Μεταφόρτωση στο cloud</translation></message>
  <message><source>upload</source><translation>Μεταφόρτωση</translation></message>
  <message><source>upload_name</source><translation>Όνομα μεταφόρτωσης:</translation></message>
  <message><source>user</source><translation>Χρήστης:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Αναζήτηση:</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>create</source><translation>Δημιουργία</translation></message>
  <message><source>digital_orthophoto</source><translation>Ορθοφωτογραφία:</translation></message>
  <message><source>input_data</source><translation>Δεδομένα εισόδου</translation></message>
  <message><source>none</source><translation>κανένα</translation></message>
  <message><source>note</source><translation>ΣΗΜΕΙΩΣΗ: Για τη δημιουργία αναφοράς μετρήσεων απαιτούνται όνομα έργου, φάκελος εξόδου και τουλάχιστον ένας όγκος ή ένα προφίλ.</translation></message>
  <message><source>output_dir</source><translation>Φάκελος εξόδου:</translation></message>
  <message><source>output_params</source><translation>Παράμετροι εξόδου</translation></message>
  <message><source>profiles</source><translation>Προφίλ:</translation></message>
  <message><source>project_name</source><translation>Όνομα έργου:</translation></message>
  <message><source>select_dir</source><translation>Επιλογή φακέλου εξόδου</translation></message>
  <message><source>title</source><translation>Επιλογές αναφοράς μετρήσεων</translation></message>
  <message><source>volumes</source><translation>Όγκοι:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>create</source><translation>Δημιουργία</translation></message>
  <message><source>input_data</source><translation>Δεδομένα εισόδου</translation></message>
  <message><source>input_data_dsm</source><translation>Πλέγμα κανονικού καννάβου:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ορθοφωτογραφία:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Νέφος σημείων:</translation></message>
  <message><source>note</source><translation>ΣΗΜΕΙΩΣΗ: Για τη δημιουργία γενικής αναφοράς απαιτούνται όνομα έργου, φάκελος εξόδου, προσανατολισμένο σύνολο εικόνων και τουλάχιστον ένα νέφος σημείων, ένα πλέγμα κανονικού καννάβου και μία ορθοφωτογραφία.</translation></message>
  <message><source>output_dir</source><translation>Φάκελος εξόδου:</translation></message>
  <message><source>output_params</source><translation>Παράμετροι εξόδου</translation></message>
  <message><source>project_name</source><translation>Όνομα έργου:</translation></message>
  <message><source>select_dir</source><translation>Επιλογή φακέλου εξόδου</translation></message>
  <message><source>title</source><translation>Επιλογές αναφοράς</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Κάμερες</translation></message>
  <message><source>file_open_fail</source><translation>Αποτυχία ανοίγματος αρχείου</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Σφάλμα: ασυμφωνία ανάλυσης καρέ</translation></message>
  <message><source>initialization_fail</source><translation>Αποτυχία αρχικοποίησης</translation></message>
  <message><source>path_list_name</source><translation>Διαδρομές</translation></message>
  <message><source>video_duration</source><translation>Διάρκεια</translation></message>
  <message><source>video_run</source><translation>Εκτέλεση</translation></message>
  <message><source>video_run_completed</source><translation>Ολοκληρώθηκε</translation></message>
  <message><source>video_run_preview</source><translation>Προεπισκόπηση</translation></message>
  <message><source>video_run_previewing</source><translation>Προεπισκόπηση σε εξέλιξη</translation></message>
  <message><source>video_run_record</source><translation>Εγγραφή</translation></message>
  <message><source>video_run_recording</source><translation>Εγγραφή σε εξέλιξη</translation></message>
  <message><source>video_run_stop</source><translation>Διακοπή</translation></message>
  <message><source>video_run_stopped</source><translation>Διακόπηκε</translation></message>
  <message><source>window_title</source><translation>Εγγραφή βίντεο</translation></message>
  <message><source>write_fail</source><translation>Η εγγραφή του βίντεο απέτυχε</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Προσθήκη</translation></message>
  <message><source>camera_list_item</source><translation>Κάμερα</translation></message>
  <message><source>camera_list_modify</source><translation>Τροποποίηση</translation></message>
  <message><source>camera_list_remove</source><translation>Αφαίρεση</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Νέα διαδρομή</translation></message>
  <message><source>path_create</source><translation>Δημιουργία</translation></message>
  <message><source>path_create_tooltip</source><translation>Δημιουργία νέας διαδρομής</translation></message>
  <message><source>path_delete_msg</source><translation>Θέλετε να διαγράψετε τη διαδρομή</translation></message>
  <message><source>path_delete_title</source><translation>Διαγραφή διαδρομής</translation></message>
  <message><source>path_delete_tooltip</source><translation>Διαγραφή διαδρομής</translation></message>
  <message><source>path_edit_tooltip</source><translation>Επιλογή και επεξεργασία διαδρομής</translation></message>
  <message><source>path_export_tooltip</source><translation>Εξαγωγή διαδρομής σε αρχείο</translation></message>
  <message><source>path_import</source><translation>Εισαγωγή</translation></message>
  <message><source>path_import_tooltip</source><translation>Εισαγωγή διαδρομής από αρχείο</translation></message>
  <message><source>path_load</source><translation>Φόρτωση διαδρομής</translation></message>
  <message><source>path_loading</source><translation>Φόρτωση διαδρομής</translation></message>
  <message><source>path_name_tooltip</source><translation>Διπλό κλικ για αλλαγή ονόματος</translation></message>
  <message><source>path_save</source><translation>Αποθήκευση διαδρομής</translation></message>
  <message><source>path_saving</source><translation>Αποθήκευση διαδρομής</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Ρυθμός bit</translation></message>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>frame_rate</source><translation>Ρυθμός καρέ</translation></message>
  <message><source>output_file</source><translation>Αρχείο εξόδου</translation></message>
  <message><source>save_to</source><translation>Αποθήκευση βίντεο σε</translation></message>
  <message><source>watermark</source><translation>Υδατογράφημα</translation></message>
  <message><source>window_title</source><translation>Ρυθμίσεις εξαγωγής βίντεο</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Επιλέξτε ένα καρέ-κλειδί για να μεταφερθεί εκεί η προβολή· η Τροποποίηση το αντικαθιστά με την τρέχουσα προβολή, η Αφαίρεση το διαγράφει.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Οι διαδρομές αποθηκεύονται με το έργο και μπορούν να εξαχθούν σε αρχεία διαδρομής κάμερας και να εισαχθούν από αυτά.</translation></message>
  <message><source>advanced_options_title</source><translation>Προχωρημένες επιλογές:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Δημιουργήστε μια διαδρομή στην καρτέλα Διαδρομές ή απλώς πατήστε Προσθήκη εδώ για να ξεκινήσετε νέα.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Μετακινήστε την τρισδιάστατη προβολή στην πρώτη θέση θέασης της πτήσης και πατήστε Προσθήκη.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Προχωρήστε σε κάθε επόμενη θέση θέασης και πατήστε ξανά Προσθήκη· απαιτούνται τουλάχιστον δύο καρέ-κλειδιά.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Ορίστε τη διάρκεια ολόκληρης της πτήσης σε δευτερόλεπτα.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Πατήστε Προεπισκόπηση για να δείτε την πτήση στην προβολή σε πραγματικό χρόνο.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Πατήστε Εγγραφή, επιλέξτε αρχείο βίντεο, ρυθμό καρέ και ρυθμό bit και επιβεβαιώστε.</translation></message>
  <message><source>recording_instructions_title</source><translation>Οδηγίες εγγραφής:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>flight_height</source><translation>Ύψος πτήσης:</translation></message>
  <message><source>mixed</source><translation>μικτό</translation></message>
  <message><source>title</source><translation>Ορισμός ύψους πτήσης</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>mixed</source><translation>Μικτή</translation></message>
  <message><source>title</source><translation>Ενημέρωση ακρίβειας θέσης</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Οι βελτιστοποιημένες παράμετροι κάμερας διαφέρουν σημαντικά από τις αρχικές τιμές. Η εστιακή απόσταση άλλαξε περισσότερο από %1.</translation></message>
  <message><source>title</source><translation>Υπερβελτιστοποίηση παραμέτρων κάμερας</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Τα δεδομένα τηλεμετρίας και τα φωτοσταθερά σημεία φαίνεται να μην ευθυγραμμίζονται. Ελέγξτε αν όλα τα δεδομένα έχουν εισαχθεί σωστά.</translation></message>
  <message><source>title</source><translation>Μη ευθυγραμμισμένα δεδομένα</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Τηλεμετρία</translation></message>
  <message><source>projection</source><translation>Προβολή</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>import</source><translation>Εισαγωγή</translation></message>
  <message><source>reimport</source><translation>Επανεισαγωγή</translation></message>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>manually_set_precision</source><translation>Χειροκίνητος ορισμός ακρίβειας</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Μετατόπιση GPS/INS ως προς την κάμερα</translation></message>
  <message><source>flight_height</source><translation>Ύψος πτήσης</translation></message>
  <message><source>header_image</source><translation>Εικόνα</translation></message>
  <message><source>header_lat</source><translation>Γεωγραφικό πλάτος</translation></message>
  <message><source>header_lon</source><translation>Γεωγραφικό μήκος</translation></message>
  <message><source>header_degree</source><translation>μοίρες</translation></message>
  <message><source>header_alt</source><translation>Υψόμετρο</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Ύψος πάνω από το έδαφος</translation></message>
  <message><source>header_precision</source><translation>Ακρίβεια %1</translation></message>
  <message><source>header_yaw</source><translation>Yaw</translation></message>
  <message><source>header_pitch</source><translation>Pitch</translation></message>
  <message><source>header_roll</source><translation>Roll</translation></message>
  <message><source>header_speed</source><translation>Ταχύτητα %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Χρόνος ανάγνωσης αισθητήρα</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Ενημέρωση μετατόπισης κάμερας</translation></message>
  <message><source>forward</source><translation>Εμπρός:</translation></message>
  <message><source>rightward</source><translation>Δεξιά:</translation></message>
  <message><source>downward</source><translation>Κάτω:</translation></message>
  <message><source>yaw_relative</source><translation>Σχετικό yaw:</translation></message>
  <message><source>pitch_relative</source><translation>Σχετικό pitch:</translation></message>
  <message><source>roll_relative</source><translation>Σχετικό roll:</translation></message>
  <message><source>mixed</source><translation>μικτό</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Μετατροπή βίντεο σε εικόνες</translation></message>
  <message><source>input_file</source><translation>Αρχείο εισόδου</translation></message>
  <message><source>output_folder</source><translation>Φάκελος εξόδου</translation></message>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>mode_selection</source><translation>Λειτουργία</translation></message>
  <message><source>smart</source><translation>Αυτόματα</translation></message>
  <message><source>n_frame</source><translation>Κάθε N-οστό καρέ</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Τηλεμετρία</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Κάθε N-οστό καρέ:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Αναμενόμενος αριθμός καρέ:</translation></message>
  <message><source>ok</source><translation>ΟΚ</translation></message>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>load_video</source><translation>Φόρτωση βίντεο</translation></message>
  <message><source>video_invalid</source><translation>Μη έγκυρο βίντεο</translation></message>
  <message><source>video_invalid_meassage</source><translation>Δεν είναι δυνατή η φόρτωση του βίντεο. Το βίντεο μπορεί να είναι κατεστραμμένο</translation></message>
  <message><source>select_dir</source><translation>Επιλογή φακέλου εξόδου</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>generate_report</source><translation>Δημιουργία αναφοράς:</translation></message>
  <message><source>match</source><translation>Αντιστοίχιση</translation></message>
  <message><source>matching_mode</source><translation>Λειτουργία:</translation></message>
  <message><source>mode_fast</source><translation>Γρήγορη</translation></message>
  <message><source>mode_normal</source><translation>Κανονική</translation></message>
  <message><source>mode_precise</source><translation>Ακριβής</translation></message>
  <message><source>reference_cloud</source><translation>Νέφος αναφοράς:</translation></message>
  <message><source>register_error</source><translation>Ορισμένα νέφη σημείων δεν ήταν δυνατό να συσχετιστούν. Συσχετίστε τα πρώτα χειροκίνητα και επαναλάβετε την αυτόματη συσχέτιση.</translation></message>
  <message><source>report_path</source><translation>Διαδρομή αναφοράς:</translation></message>
  <message><source>select_dir</source><translation>Επιλογή φακέλου</translation></message>
  <message><source>source_clouds</source><translation>Νέφη πηγής:</translation></message>
  <message><source>title</source><translation>Αυτόματη συσχέτιση πολλαπλών όψεων</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>error</source><translation>Σφάλμα</translation></message>
  <message><source>export_points</source><translation>Εξαγωγή σημείων</translation></message>
  <message><source>title</source><translation>Υπολογισμός μετασχηματισμού</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Αναζήτηση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>error</source><translation>Σφάλμα</translation></message>
  <message><source>fixed_scale</source><translation>Σταθερή κλίμακα:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Σταθερός άξονας Z:</translation></message>
  <message><source>generate_report</source><translation>Δημιουργία αναφοράς:</translation></message>
  <message><source>meshes</source><translation>Πλέγματα:</translation></message>
  <message><source>none</source><translation>Κανένα</translation></message>
  <message><source>point_clouds</source><translation>Νέφος σημείων:</translation></message>
  <message><source>register</source><translation>Συσχέτιση</translation></message>
  <message><source>report_path</source><translation>Διαδρομή αναφοράς:</translation></message>
  <message><source>select_dir</source><translation>Επιλογή φακέλου</translation></message>
  <message><source>source_data</source><translation>Επιλογή αντικειμένου:</translation></message>
  <message><source>title</source><translation>Χειροκίνητη συσχέτιση ανά ζεύγη</translation></message>
  <message><source>too_few_pairs</source><translation>Η συσχέτιση χρειάζεται τουλάχιστον %1 σημεία με το ίδιο όνομα και στις δύο πλευρές· υπάρχουν %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Σφάλμα 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Τα σημεία των επιλεγμένων επιπέδων θα χρησιμοποιηθούν στον υπολογισμό του μετασχηματισμού.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Επιλογή επιπέδων CAD</translation></message>
  <message><source>dummy_text</source><translation>Ενδεικτικό</translation></message>
  <message><source>export_points</source><translation>Εξαγωγή σημείων</translation></message>
  <message><source>from_points</source><translation>Σημεία αφετηρίας</translation></message>
  <message><source>import_points_cad</source><translation>Εισαγωγή σημείων από CAD</translation></message>
  <message><source>import_points_file</source><translation>Εισαγωγή σημείων από αρχείο</translation></message>
  <message><source>select</source><translation>Επιλογή</translation></message>
  <message><source>to_points</source><translation>Σημεία προορισμού</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Όλα τα επιλεγμένα αρχεία πρέπει να έχουν την ίδια μορφή. Φορτώστε χωριστά αρχεία διαφορετικών μορφών.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Πολλές μορφές</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Εφαρμογή μετασχηματισμού στο έργο</translation></message>
  <message><source>apply_to_project_description</source><translation>θέσεις κάμερας, αραιό νέφος σημείων, δεδομένα CAD, νέφη σημείων και πλήρη τρισδιάστατα πλέγματα</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Η αναφορά «%1» μένει στη θέση της.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Τα μοντέλα επιφάνειας, οι ορθοφωτογραφίες, οι ισοϋψείς, οι όγκοι, οι τομές και οι ακτινογραφίες μένουν στη θέση τους.</translation></message>
  <message><source>calculate_parameters</source><translation>Υπολογισμός παραμέτρων</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>center_of_transformation</source><translation>Κέντρο μετασχηματισμού:</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>factor</source><translation>Συντελεστής:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Όνομα αντικειμένου</translation></message>
  <message><source>offset</source><translation>Μετατόπιση</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Περιστροφή</translation></message>
  <message><source>scale</source><translation>Κλίμακα</translation></message>
  <message><source>transform_project</source><translation>Έργο</translation></message>
  <message><source>transform_title</source><translation>Μετασχηματισμός αντικειμένου</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Συσχετίστηκαν %1 νέφη:</translation></message>
  <message><source>%1 correspondences found.</source><translation>Βρέθηκαν %1 αντιστοιχίες.</translation></message>
  <message><source>Automatic registration report</source><translation>Αναφορά αυτόματης συσχέτισης</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Το νέφος %1 είναι προσυσχετισμένο με το νέφος %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Μέσο σφάλμα συσχέτισης %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Συνιστώσες μέσου σφάλματος συσχέτισης στόχων %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID σημείου, σφάλμα 3D, σφάλμα X, σφάλμα Y, σφάλμα Z</translation></message>
  <message><source>Point list registration report</source><translation>Αναφορά συσχέτισης λίστας σημείων</translation></message>
  <message><source>Project: %1</source><translation>Έργο: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Σειρά συσχέτισης σε αναγνώσιμη μορφή:</translation></message>
  <message><source>Transformation matrices:</source><translation>Πίνακες μετασχηματισμού:</translation></message>
  <message><source>report_error</source><translation>Αναφορά συσχέτισης</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Αυτές οι γραμμές του αρχείου δεν χρησιμοποιήθηκαν:</translation></message>
  <message><source>line_field_count</source><translation>γραμμή %1: δεν έχει πέντε πεδία χωρισμένα με «;» (όνομα; φωτογραφία; x; y; ενεργό): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>γραμμή %1: κανένα φωτοσταθερό σημείο δεν ονομάζεται %2</translation></message>
  <message><source>line_unknown_image</source><translation>γραμμή %1: καμία φωτογραφία του έργου δεν ονομάζεται %2, με ή χωρίς την επέκτασή της (ή πολλές, εκτός από πεζά-κεφαλαία)</translation></message>
  <message><source>line_bad_number</source><translation>γραμμή %1: μια συντεταγμένη εικονοστοιχείου δεν είναι αριθμός</translation></message>
  <message><source>more_lines</source><translation>και %1 ακόμη</translation></message>
  <message><source>line_close_to_other_mark</source><translation>γραμμή %1: το %2 απέχει %3 px από το %4 (γραμμή %5) στην %6· ένα από τα δύο ίσως είναι στον στόχο του άλλου</translation></message>
  <message><source>line_repeated</source><translation>γραμμή %1: το %2 σημαίνεται ξανά στην %3, στη θέση της γραμμής %4</translation></message>
  <message><source>doubtful_lines</source><translation>Αυτές οι γραμμές χρησιμοποιήθηκαν· ελέγξτε τις:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Ανακατασκευή επιφάνειας</translation></message>
  <message><source>calculate</source><translation>Υπολογισμός</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
  <message><source>scene_min</source><translation>Ελάχιστο σκηνής:</translation></message>
  <message><source>scene_max</source><translation>Μέγιστο σκηνής:</translation></message>
  <message><source>scene_range_note</source><translation>Σημείωση: Το εύρος της σκηνής ορίζεται με ένα πλαίσιο οριοθέτησης.</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>filtered_spawning</source><translation>Φιλτραρισμένοι χάρτες βάθους (δημιουργία):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Χρήση φιλτραρισμένων αντί για ακατέργαστους χάρτες βάθους για τη δημιουργία των voxel.</translation></message>
  <message><source>filtered_voting</source><translation>Φιλτραρισμένοι χάρτες βάθους (ψηφοφορία):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Χρήση φιλτραρισμένων αντί για ακατέργαστους χάρτες βάθους για τις ψήφους στα δεδομένα των voxel.</translation></message>
  <message><source>iterations</source><translation>Επαναλήψεις:</translation></message>
  <message><source>iterations_tip</source><translation>Αριθμός επαναλήψεων της βελτιστοποίησης. Περισσότερες επαναλήψεις βελτιώνουν την ακρίβεια αλλά αυξάνουν τον χρόνο υπολογισμού.</translation></message>
  <message><source>regularization</source><translation>Κανονικοποίηση:</translation></message>
  <message><source>regularization_tip</source><translation>Παράμετρος κανονικοποίησης που ισορροπεί την πιστότητα στα δεδομένα και την ομαλότητα. Μεγαλύτερες τιμές ακολουθούν πιο στενά τα δεδομένα εισόδου, μικρότερες δίνουν πιο ομαλές επιφάνειες.</translation></message>
  <message><source>tv_relaxation</source><translation>Χαλάρωση TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Παράμετρος χαλάρωσης: αριθμητικό μέγεθος που καθορίζει τη σύζευξη μεταξύ των εξισώσεων· πρέπει να είναι μικρό.</translation></message>
  <message><source>tgv_theta</source><translation>Θήτα TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Παράμετρος θήτα της TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Άλφα 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Παράμετρος άλφα 1 της TGV (βάρος της TGV πρώτης τάξης).</translation></message>
  <message><source>tgv_alpha0</source><translation>Άλφα 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Παράμετρος άλφα 0 της TGV (βάρος της TGV δεύτερης τάξης).</translation></message>
  <message><source>tgv_tolerance</source><translation>Ανοχή TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Ανοχή: η ελάχιστη μεταβολή του συναρτησιακού ενέργειας για να συνεχιστεί η βελτιστοποίηση. Μικρότερες τιμές απαιτούν περισσότερες επαναλήψεις αλλά μπορεί να συγκλίνουν σε καλύτερη λύση.</translation></message>
  <message><source>level_offset</source><translation>Μετατόπιση επιπέδου:</translation></message>
  <message><source>level_offset_tip</source><translation>Μετατόπιση του επιπέδου: θετική για μεγαλύτερα voxel, αρνητική για μικρότερα. Το 0 είναι το επίπεδο που δίνουν οι χάρτες βάθους.</translation></message>
  <message><source>empty_space_weight</source><translation>Βάρος κενού χώρου:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Συντελεστής στάθμισης που μειώνει την επίδραση εσφαλμένων τιμών βάθους πίσω από την πραγματική επιφάνεια.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Μέγ. voxel στη μνήμη:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Μέγιστος αριθμός voxel (σε εκατομμύρια) που μπορούν να κρατηθούν στη μνήμη. Αν ξεπεραστεί, ο αλγόριθμος χρησιμοποιεί τον δίσκο. Το 0 σημαίνει αυτόματη επιλογή βάσει της διαθέσιμης μνήμης.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Ελάχ. δείγματα ανά voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Αφαιρεί τα voxel που περιέχουν λιγότερα δείγματα από αυτόν τον αριθμό. Ορισμένα voxel μπορεί να προκύψουν από δεδομένα με θόρυβο· η αύξηση της τιμής τα μειώνει και επιταχύνει τον υπολογισμό.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Ελάχ. ψήφοι ανά voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Αφαιρεί τις ψήφους των voxel που δεν έχουν τουλάχιστον τόσες ψήφους. Το 1 κρατά πάντα όλες τις ψήφους.</translation></message>
  <message><source>balancing_mode</source><translation>Τρόπος εξισορρόπησης:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Ορίζει πώς εξισορροπείται το οκταδικό δέντρο. Η εξισορρόπηση επιβάλλει η διαφορά επιπέδου γειτονικών voxel να είναι το πολύ 1. Αυτός ο τρόπος ορίζει ποια voxel θεωρούνται «γειτονικά».</translation></message>
  <message><source>use_gpu</source><translation>Χρήση GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Υπολογισμός στην κάρτα γραφικών. Απαιτεί κάρτα γραφικών με υποστήριξη CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Μέθοδος εξαγωγής πλέγματος:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Δυϊκή περιγράμμιση: λιγότερα τρίγωνα, καθαρά όρια τμημάτων, αλλά με παρεμβολή&#10;Πρωτογενής περιγράμμιση: λιγότερα τρίγωνα&#10;Marching tetrahedra: πάρα πολλά τρίγωνα</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Πλήθος αδρότερων επιπέδων CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Πόσα επίπεδα αδρότερα από το ανώτατο επίπεδο του δέντρου υπολογίζονται στη διαδικασία από αδρό σε λεπτό (CTF). Το -1 υπολογίζει όλα, το 0 μόνο το τελικό επίπεδο.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Συντελεστής πλάτους κοντά στην επιφάνεια:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Αυτή η τιμή × ακτίνα εικονοστοιχείου του χάρτη βάθους = διάστημα κοντά στην επιφάνεια: το μήκος, στον τρισδιάστατο χώρο, του διαστήματος ψηφοφορίας μπροστά από την επιφάνεια (τιμές από +1 έως 0) για κάθε εικονοστοιχείο του χάρτη βάθους.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Συντελεστής πλάτους απόκρυψης:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Αυτή η τιμή × διάστημα κοντά στην επιφάνεια = το μήκος, στον τρισδιάστατο χώρο, του διαστήματος ψηφοφορίας πίσω από την επιφάνεια (ψήφοι από 0 έως -1 και οι επόμενες ψήφοι -1) για κάθε εικονοστοιχείο του χάρτη βάθους.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxel χωρίς ψήφους ως γεμάτα:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Αν θα προστεθεί μετά την ενοποίηση μία ψήφος γεμάτου χώρου στα voxel χωρίς ψήφους από τους χάρτες βάθους.</translation></message>
  <message><source>use_tgv</source><translation>Χρήση TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Αν θα χρησιμοποιηθεί βελτιστοποίηση TGV αντί για TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Χρήση mipmap:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Αν θα δημιουργηθούν mipmap των χαρτών βάθους για τη δειγματοληψία.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Συντελεστής απλοποίησης πλέγματος:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Ο συντελεστής μείωσης του αριθμού των τριγώνων του πλέγματος. Το 1 δίνει το αρχικό, μη απλοποιημένο πλέγμα. Το μη απλοποιημένο πλέγμα μένει πάντα στον δίσκο.</translation></message>
  <message><source>cleanup_mesh</source><translation>Καθαρισμός πλέγματος:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Αυτόματος καθαρισμός του πλέγματος (αλλιώς μπορεί να καθαριστεί με δεξί κλικ).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Δειγματοληψία πλησιέστερου γείτονα (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Δειγματοληψία πλησιέστερου γείτονα· λειτουργεί μόνο στη CPU και ΧΩΡΙΣ MIPMAP.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Στάθμιση πυρήνα (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Στάθμιση του αριθμού ψήφων με το μέγεθος του voxel που προβάλλεται στον χάρτη βάθους (μόνο CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Χρωματισμός πλέγματος:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Χρωματισμός των τριγώνων (ΔΕΝ σημαίνει υπολογισμό υφής).</translation></message>
  <message><source>balancing_face</source><translation>Όψη</translation></message>
  <message><source>balancing_edge</source><translation>Ακμή</translation></message>
  <message><source>balancing_corner</source><translation>Κορυφή</translation></message>
  <message><source>primal_contouring</source><translation>Πρωτογενής περιγράμμιση</translation></message>
  <message><source>dual_contouring</source><translation>Δυϊκή περιγράμμιση</translation></message>
  <message><source>marching_tetrahedra</source><translation>Marching tetrahedra</translation></message>
  <message><source>millions_suffix</source><translation> εκ.</translation></message>
</context>
</TS>
