<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>CADInputWidget</name>
  <message><source>length</source><translation>Μήκος:</translation></message>
</context>
<context><name>CadLayerSelectionWidget</name>
  <message><source>list_of_layers</source><translation>Λίστα επιπέδων:</translation></message>
  <message><source>layer_is_locked</source><translation>Το επίπεδο είναι κλειδωμένο</translation></message>
</context>
<context><name>CollapseButton</name>
  <message><source>show_more</source><translation>Περισσότερα</translation></message>
  <message><source>show_less</source><translation>Λιγότερα</translation></message>
</context>
<context><name>HeightmapButton</name>
  <message><source>heightmap</source><translation>Χάρτης υψών</translation></message>
  <message><source>intensity</source><translation>Ένταση</translation></message>
  <message><source>gps_time</source><translation>Χρόνος σάρωσης</translation></message>
  <message><source>return_data</source><translation>Δεδομένα επιστροφών</translation></message>
  <message><source>confidence</source><translation>Αξιοπιστία</translation></message>
</context>
<context><name>HeightmapRangeDialog</name>
  <message><source>title</source><translation>Εύρος χάρτη υψών</translation></message>
  <message><source>max_value</source><translation>Μέγ.:</translation></message>
  <message><source>min_value</source><translation>Ελάχ.:</translation></message>
  <message><source>confirm</source><translation>Επιβεβαίωση</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
</context>
<context><name>HeightmapWidget</name>
  <message><source>tooltip</source><translation>Κάντε κλικ για εναλλαγή χρωματικής κλίμακας. Δεξί κλικ για επιλογή από το μενού.</translation></message>
  <message><source>color_scheme</source><translation>Χρωματικό σχήμα</translation></message>
  <message><source>set_limits</source><translation>Ορισμός εύρους</translation></message>
  <message><source>reset</source><translation>Επαναφορά εύρους</translation></message>
  <message><source>rainbow</source><translation>ουράνιο τόξο</translation></message>
  <message><source>magma</source><translation>magma</translation></message>
  <message><source>inferno</source><translation>inferno</translation></message>
  <message><source>plasma</source><translation>plasma</translation></message>
  <message><source>viridis</source><translation>viridis</translation></message>
  <message><source>grayscale</source><translation>κλίμακα του γκρι</translation></message>
  <message><source>distinct</source><translation>διακριτά</translation></message>
  <message><source>tab10</source><translation>tab10</translation></message>
  <message><source>tab20</source><translation>tab20</translation></message>
  <message><source>tab20b</source><translation>tab20b</translation></message>
  <message><source>tab20c</source><translation>tab20c</translation></message>
</context>
<context><name>InformativeDialog</name>
  <message><source>help_button_text</source><translation>Μάθετε περισσότερα</translation></message>
</context>
<context><name>MorProgressDialog</name>
  <message><source>operation_in_progress</source><translation>Λειτουργία σε εξέλιξη...</translation></message>
  <message><source>plese_wait</source><translation>Απασχολημένο, περιμένετε...</translation></message>
  <message><source>minimize</source><translation>Ελαχιστοποίηση</translation></message>
  <message><source>close</source><translation>Κλείσιμο</translation></message>
  <message><source>pause</source><translation>Παύση</translation></message>
  <message><source>resume</source><translation>Συνέχιση</translation></message>
  <message><source>stop</source><translation>Διακοπή</translation></message>
  <message><source>paused</source><translation>Σε παύση</translation></message>
  <message><source>finished</source><translation>Ολοκληρώθηκε</translation></message>
  <message><source>failed</source><translation>Απέτυχε</translation></message>
  <message><source>stopping</source><translation>Διακοπή</translation></message>
  <message><source>stopping_dots</source><translation>Διακοπή... Μπορεί να χρειαστεί λίγος χρόνος μέχρι να σταματήσει πλήρως η CPU.</translation></message>
  <message><source>stopped</source><translation>Διακόπηκε</translation></message>
  <message><source>stopped_notice</source><translation>Η εργασία διακόπηκε.</translation></message>
  <message><source>stopped_nothing_changed</source><translation>Η εργασία διακόπηκε. Δεν άλλαξε τίποτα.</translation></message>
  <message><source>stopped_kept</source><translation>Η εργασία διακόπηκε. Ό,τι είχε ολοκληρωθεί πριν από τη διακοπή διατηρήθηκε: %1</translation></message>
  <message><source>stopped_after_finish</source><translation>Η εργασία είχε τελειώσει πριν η διακοπή προλάβει να ισχύσει. Το αποτέλεσμά της διατηρήθηκε.</translation></message>
  <message><source>stop_confirm</source><translation>Επιβεβαίωση διακοπής</translation></message>
  <message><source>stop_confirm_text</source><translation>Θέλετε πραγματικά να διακοπεί;</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>elapsed</source><translation>Πέρασαν: %1</translation></message>
  <message><source>remaining</source><translation>Απομένουν: %1</translation></message>
  <message><source>elapsed_and_remaining</source><translation>%1, %2</translation></message>
  <message><source>bar_percent</source><translation>%p%</translation></message>
</context>
<context><name>PathField</name>
  <message><source>browse</source><translation>Αναζήτηση...</translation></message>
  <message><source>choose_path</source><translation>Επιλογή διαδρομής</translation></message>
</context>
<context><name>QvColorboxSelector</name>
  <message><source>select_line_color</source><translation>Επιλογή χρώματος γραμμής</translation></message>
</context>
<context><name>QvExtensionFilter</name>
  <message><source>all_supported_formats</source><translation>Όλες οι υποστηριζόμενες μορφές</translation></message>
  <message><source>ardentis_project_format_v2</source><translation>Έργο Tollvik</translation></message>
  <message><source>avi_format</source><translation>Μορφή βίντεο Avi</translation></message>
  <message><source>cam_calib_ardentis_format</source><translation>Μορφή βαθμονόμησης κάμερας Tollvik</translation></message>
  <message><source>cam_sfm_format</source><translation>Μορφή σκηνής SfM</translation></message>
  <message><source>cl3_format</source><translation>Μορφή TOPCON CL3</translation></message>
  <message><source>collada_format</source><translation>Μορφή Khronos COLLADA</translation></message>
  <message><source>dsv_format</source><translation>Μορφή τιμών με διαχωριστικό</translation></message>
  <message><source>dxf_format</source><translation>Μορφή ανταλλαγής σχεδίων DXF</translation></message>
  <message><source>e57_format</source><translation>Μορφή ASTM E57</translation></message>
  <message><source>gcp_generic_format</source><translation>Γενική μορφή GCP τιμών με διαχωριστικό</translation></message>
  <message><source>geotiff_format</source><translation>Μορφή εικόνας TIFF με γεωαναφορά</translation></message>
  <message><source>jpeg_format</source><translation>Μορφή εικόνας JPEG</translation></message>
  <message><source>json_volume_format</source><translation>Μορφή όγκου JSON</translation></message>
  <message><source>kml_format</source><translation>KML keyhole markup language</translation></message>
  <message><source>kmz_format</source><translation>Αρχείο KMZ keyhole markup language</translation></message>
  <message><source>koo_format</source><translation>Μορφή KOO ASCII</translation></message>
  <message><source>landxml_format</source><translation>Μορφή LandXML consortium</translation></message>
  <message><source>las_format</source><translation>Μορφή LASer/LiDAR</translation></message>
  <message><source>mov_format</source><translation>Μορφή βίντεο Mov</translation></message>
  <message><source>mp4_format</source><translation>Μορφή βίντεο MPEG-4</translation></message>
  <message><source>obj_format</source><translation>Μορφή Wavefront OBJ</translation></message>
  <message><source>path_ardentis_format</source><translation>Διαδρομή κάμερας Tollvik</translation></message>
  <message><source>pdf_format</source><translation>Μορφή PDF</translation></message>
  <message><source>ply_format</source><translation>Μορφή Stanford PLY/polygon</translation></message>
  <message><source>png_format</source><translation>Μορφή εικόνας PNG</translation></message>
  <message><source>pointcloud_generic_format</source><translation>Γενική μορφή νέφους σημείων τιμών με διαχωριστικό</translation></message>
  <message><source>profile_caddy_format</source><translation>Μορφή προφίλ CADdy</translation></message>
  <message><source>proj_json_format</source><translation>Μορφή JSON συμβατή με PROJ</translation></message>
  <message><source>proj_string_format</source><translation>Μορφή συμβολοσειράς PROJ</translation></message>
  <message><source>pts_format</source><translation>Μορφή PTS</translation></message>
  <message><source>shapefile_format</source><translation>Μορφή ESRI shapefile</translation></message>
  <message><source>stl_format</source><translation>Μορφή στερεολιθογραφίας STL</translation></message>
  <message><source>telemetry_generic_format</source><translation>Γενική μορφή τηλεμετρίας τιμών με διαχωριστικό</translation></message>
  <message><source>tiff_format</source><translation>Μορφή εικόνας TIFF</translation></message>
  <message><source>txt_format</source><translation>Μορφή TXT ASCII</translation></message>
  <message><source>volume3d_format</source><translation>Μορφή όγκου Tollvik</translation></message>
  <message><source>wkt_format</source><translation>Μορφή Well-known text (WKT)</translation></message>
  <message><source>xqvx_format</source><translation>Εμπλουτισμένη μορφή LandXML της KELMARA</translation></message>
  <message><source>xyz_format</source><translation>Μορφή XYZ ASCII</translation></message>
  <message><source>zlas_format</source><translation>Βελτιστοποιημένη μορφή LASer/LiDAR της ESRI</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>show_image_triangulation_panel</source><translation>Εμφάνιση πλαισίου τριγωνισμού εικόνων</translation></message>
</context>
<context><name>QvRenderArea</name>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>Ok</source><translation>ΟΚ</translation></message>
  <message><source>Save</source><translation>Αποθήκευση</translation></message>
  <message><source>SaveAll</source><translation>Αποθήκευση όλων</translation></message>
  <message><source>Open</source><translation>Άνοιγμα</translation></message>
  <message><source>Yes</source><translation>Ναι</translation></message>
  <message><source>YesToAll</source><translation>Ναι σε όλα</translation></message>
  <message><source>No</source><translation>Όχι</translation></message>
  <message><source>NoToAll</source><translation>Όχι σε όλα</translation></message>
  <message><source>Abort</source><translation>Ματαίωση</translation></message>
  <message><source>Retry</source><translation>Επανάληψη</translation></message>
  <message><source>Ignore</source><translation>Παράβλεψη</translation></message>
  <message><source>Close</source><translation>Κλείσιμο</translation></message>
  <message><source>Cancel</source><translation>Άκυρο</translation></message>
  <message><source>Discard</source><translation>Απόρριψη</translation></message>
  <message><source>Help</source><translation>Βοήθεια</translation></message>
  <message><source>Apply</source><translation>Εφαρμογή</translation></message>
  <message><source>Reset</source><translation>Επαναφορά</translation></message>
  <message><source>RestoreDefaults</source><translation>Επαναφορά προεπιλογών</translation></message>
  <message><source>exception</source><translation>Παρουσιάστηκε σφάλμα: %1</translation></message>
  <message><source>exception_unknown</source><translation>Παρουσιάστηκε άγνωστο σφάλμα</translation></message>
  <message><source>Busy, please wait...</source><translation>Απασχολημένο, περιμένετε...</translation></message>
  <message><source>file_name_with_quote</source><translation>Ένα όνομα αρχείου δεν μπορεί να περιέχει τον χαρακτήρα ". Πληκτρολογήστε το όνομα χωρίς αυτόν.</translation></message>
  <message><source>folder_does_not_exist</source><translation>Ο φάκελος %1 δεν υπάρχει. Επιλέξτε έναν φάκελο που υπάρχει ή δημιουργήστε τον πρώτα.</translation></message>
  <message><source>file_location</source><translation>Το αρχείο βρίσκεται εδώ: %1</translation></message>
  <message><source>folder_location</source><translation>Ο φάκελος βρίσκεται εδώ: %1</translation></message>
</context>
<context><name>QvWidget</name>
  <message><source>error</source><translation>Σφάλμα</translation></message>
</context>
<context><name>QvXrayTab</name>
  <message><source>view_direction_top</source><translation>Κάτοψη</translation></message>
  <message><source>view_direction_front</source><translation>Πρόσοψη</translation></message>
  <message><source>view_direction_right</source><translation>Δεξιά όψη</translation></message>
</context>
<context><name>SensorSizeDialog</name>
  <message><source>unknown_camera_data_popup</source><translation>Άγνωστα δεδομένα κάμερας για </translation></message>
  <message><source>unknown_camera_data</source><translation>Άγνωστα δεδομένα κάμερας</translation></message>
  <message><source>focal_length</source><translation>Εστιακή απόσταση</translation></message>
  <message><source>sensor_width</source><translation>Πλάτος αισθητήρα</translation></message>
  <message><source>mm</source><translation>mm</translation></message>
  <message><source>inch</source><translation>ίντσες</translation></message>
  <message><source>estimate_automatically_checkbox</source><translation>Αυτόματη εκτίμηση</translation></message>
  <message><source>continue</source><translation>Συνέχεια</translation></message>
  <message><source>cancel</source><translation>Άκυρο</translation></message>
</context>
<context><name>NumberFields</name>
  <message><source>refused_decimal</source><translation>Δεν έγινε δεκτό: %1. Αυτό το πεδίο δέχεται αριθμούς από %2 έως %3 με έως %4 δεκαδικά ψηφία.</translation></message>
  <message><source>refused_positive</source><translation>Δεν έγινε δεκτό: %1. Αυτό το πεδίο δέχεται αριθμούς μεγαλύτερους από 0 με έως %2 δεκαδικά ψηφία.</translation></message>
  <message><source>refused_whole</source><translation>Δεν έγινε δεκτό: %1. Αυτό το πεδίο δέχεται ακέραιους αριθμούς από %2 έως %3.</translation></message>
  <message><source>refused_unbounded</source><translation>Δεν έγινε δεκτό: %1. Αυτό το πεδίο δέχεται αριθμούς με έως %2 δεκαδικά ψηφία.</translation></message>
</context>
<context><name>GeneratedNames</name>
  <message><source>simplified_name</source><translation>%1-απλοποιημένο</translation></message>
  <message><source>reduced_name</source><translation>%1-μειωμένο</translation></message>
  <message><source>clip_name</source><translation>%1-αποκοπή</translation></message>
  <message><source>clip_layer_name</source><translation>%1-αποκοπή-%2</translation></message>
  <message><source>converted_name</source><translation>%1-μετατροπή</translation></message>
  <message><source>xray_name</source><translation>%1-ακτίνες-X-ανάλυση%2</translation></message>
  <message><source>top_view_name</source><translation>%1_κάτοψη</translation></message>
</context>
</TS>
