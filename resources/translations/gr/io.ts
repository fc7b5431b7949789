<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Σφάλμα φόρτωσης νέφους σημείων %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Σφάλμα φόρτωσης πλέγματος %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Σφάλμα φόρτωσης ορθοφωτογραφίας %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Σφάλμα φόρτωσης γεωμετρικών δεδομένων %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Σφάλμα φόρτωσης όγκου %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Σφάλμα φόρτωσης εξωτερικών εικόνων %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Σφάλμα αποθήκευσης νέφους σημείων %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Σφάλμα αποθήκευσης πλέγματος %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Σφάλμα αποθήκευσης ορθοφωτογραφίας %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Σφάλμα αποθήκευσης γεωμετρικών δεδομένων %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Σφάλμα αποθήκευσης όγκου %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Σφάλμα αποθήκευσης προφίλ %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Σφάλμα κατά τη φόρτωση του %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Σφάλμα κατά την αποθήκευση γεωμετρικών δεδομένων TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Σφάλμα κατά τη φόρτωση γεωμετρικών δεδομένων TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Σφάλμα κατά τη φόρτωση αρχείου σημείων TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Εσωτερικό σφάλμα κατά τη δημιουργία του μετατροπέα συστήματος συντεταγμένων</translation></message>
  <message><source>nothing_read_error</source><translation>δεν ήταν δυνατή η ανάγνωση τίποτα από το αρχείο</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 άκρα γραμμών αναφέρουν σημεία που δεν υπάρχουν στο αρχείο: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Οντότητες του χώρου χαρτιού (διατάξεις και παράθυρα προβολής) που δεν διαβάστηκαν: %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Οντότητες του χώρου μοντέλου άλλων τύπων που δεν διαβάστηκαν: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>το σχέδιο είναι δυαδικό DXF· μόνο DXF κειμένου μπορεί να διαβαστεί</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Το σχέδιο δηλώνει ως μονάδα %1 ($INSUNITS %2)· οι συντεταγμένες του λήφθηκαν όπως είναι, στη μονάδα του έργου (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Γεωτεμάχια που δεν διαβάστηκαν: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Εκτός στοιχείων σχεδίου και χαράξεων, δεν διαβάστηκαν: %1 γραμμές, %2 καμπύλες</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Καμπύλες στοιχείων σχεδίου και χαράξεων που δεν είναι πλήρεις κύκλοι, δεν διαβάστηκαν: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>το αρχείο περιέχει %1 σημεία, λιγότερα από τα %2 που μετρά η κεφαλίδα του</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Η κεφαλίδα μετρά %1 σημεία, αλλά το αρχείο περιέχει %2: τα σημεία μετά τα πρώτα %1 δεν διαβάστηκαν</translation></message>
  <message><source>las_record_length_error</source><translation>οι εγγραφές των σημείων έχουν μήκος %1 byte, αλλά η μορφή σημείων %2 χρειάζεται %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Το νέφος περιέχει ό,τι δεν χωρά στο LAS %1 (κλάσεις πάνω από 31, περισσότερες από 7 επιστροφές ή περισσότερα σημεία από όσα μετρά): γράφτηκε ως LAS 1.4 σε μορφή σημείων %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Η μορφή σημείων %1 χωρά κλάσεις μόνο έως 31 και το πολύ 7 επιστροφές: %2 σημεία γράφτηκαν με κλάση 0 ή με το πολύ 7 επιστροφές· το LAS 1.4 τα χωρά στις μορφές σημείων 6, 7 ή 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Οι τιμές εγγύς υπερύθρου των σημείων δεν διατηρούνται</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Τα %1 πρόσθετα byte κάθε σημείου δεν διατηρούνται</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Αυτά τα πεδία των σημείων δεν διατηρούνται: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Αυτά τα πεδία των σημείων δεν διαβάζονται από τα συμπιεσμένα στρώματά τους, και οι τιμές που περιέχουν δεν διατηρούνται: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Αυτά τα πεδία των σημείων δεν διατηρούνται: %1· αυτά δεν διαβάζονται από τα συμπιεσμένα στρώματά τους, και ούτε οι τιμές που περιέχουν διατηρούνται: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>σημαίες συνθετικών σημείων</translation></message>
  <message><source>las_key_point_flags</source><translation>σημαίες σημείων-κλειδιών</translation></message>
  <message><source>las_withheld_flags</source><translation>σημαίες αποκλεισμένων σημείων</translation></message>
  <message><source>las_overlap_flags</source><translation>σημαίες επικάλυψης</translation></message>
  <message><source>las_scanner_channels</source><translation>κανάλια σαρωτή</translation></message>
  <message><source>las_scan_direction_flags</source><translation>σημαίες κατεύθυνσης σάρωσης</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>σημαίες άκρου γραμμής πτήσης</translation></message>
  <message><source>las_scan_angles</source><translation>γωνίες σάρωσης</translation></message>
  <message><source>las_user_data</source><translation>δεδομένα χρήστη</translation></message>
  <message><source>las_point_source_ids</source><translation>αναγνωριστικά πηγής σημείων</translation></message>
  <message><source>las_wave_packets</source><translation>πακέτα κυματομορφής</translation></message>
  <message><source>geographic_coordinates_error</source><translation>οι συντεταγμένες του αρχείου είναι γεωγραφικές, γεωγραφικά μήκη και πλάτη σε μοίρες ή άλλη γωνιακή μονάδα, όχι μήκη: προβάλετε πρώτα το αρχείο σε σύστημα συντεταγμένων σε μέτρα ή πόδια</translation></message>
  <message><source>zlas_closed_error</source><translation>το zLAS είναι κλειστή μορφή, που ούτε διαβάζεται ούτε γράφεται· μετατρέψτε το σε LAS ή LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>η κεφαλίδα PLY έχει μια γραμμή που δεν γίνεται κατανοητή</translation></message>
  <message><source>ply_element_line_error</source><translation>η γραμμή %1 (%2 αριθμός %3) έχει %4 τιμές ενώ η κεφαλίδα δηλώνει %5</translation></message>
  <message><source>obj_index_error</source><translation>γραμμή %1: η γωνία όψης %2 αναφέρει κορυφή, θέση υφής ή κάθετο που δεν υπάρχει στο αρχείο</translation></message>
  <message><source>obj_no_face_error</source><translation>το αρχείο έχει κορυφές αλλά καμία όψη· ίσως έχει κοπεί</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Η υφή %1 που ονομάζει το αρχείο υλικών δεν ήταν δυνατό να διαβαστεί: οι όψεις του υλικού της δεν έχουν υφή</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Στοιχεία του αρχείου OBJ που δεν περιέχει ένα πλέγμα, δεν διαβάστηκαν, κατά λέξη-κλειδί: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Το αρχείο υλικών %1 που ονομάζει το αρχείο OBJ δεν ήταν δυνατό να διαβαστεί: το πλέγμα φορτώθηκε χωρίς την υφή του</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Το αρχείο υλικών %1 που ονομάζει το αρχείο OBJ δεν ήταν δυνατό να διαβαστεί: οι όψεις των υλικών του δεν έχουν υφή</translation></message>
  <message><source>ply_no_faces</source><translation>Το αρχείο περιέχει %1 κορυφές αλλά καμία όψη, οπότε το πλέγμα δεν έχει τρίγωνα· η φόρτωση νέφους σημείων διαβάζει τις κορυφές ως σημεία</translation></message>
  <message><source>ply_face_colors_note</source><translation>Τα χρώματα των εδρών δόθηκαν στις κορυφές τους: κάθε κορυφή έχει το μέσο χρώμα των εδρών γύρω της</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Τα χρώματα των εδρών δεν χρησιμοποιήθηκαν, καθώς οι κορυφές έχουν δικά τους χρώματα</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Οι ιδιότητες κορυφών %1 του αρχείου PLY δεν διατηρούνται</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Οι ιδιότητες εδρών %1 του αρχείου PLY δεν διατηρούνται</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Οι εντάσεις των σημείων δεν διατηρούνται, επειδή %1 από τα %2 σημεία του αρχείου δεν έχουν</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Οι αριθμοί επιστροφής των σημείων δεν διατηρούνται, επειδή %1 από τα %2 σημεία του αρχείου δεν έχουν</translation></message>
  <message><source>stl_origin_note</source><translation>Το STL κρατά τις θέσεις σε απλή ακρίβεια: το αρχείο περιέχει τις μετατοπίσεις σε μέτρα από την αρχή του πλέγματος, x %1, y %2, z %3, την οποία αναφέρει στην αρχή του</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>η κεφαλίδα μετρά %1 τρίγωνα, το αρχείο περιέχει %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Η κεφαλίδα μετρά %1 τρίγωνα, αλλά το αρχείο περιέχει %2: τα τρίγωνα μετά τα πρώτα %1 δεν διαβάστηκαν</translation></message>
  <message><source>faces_left_out</source><translation>Όψεις που παραλείφθηκαν: %1 τρίγωνα που επαναλαμβάνουν κορυφή, %2 όψεις με λιγότερες από τρεις γωνίες</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Γραμμές στοιχείων σχεδίου και χαράξεων χωρίς δύο άκρα ούτε λίστα σημείων, δεν διαβάστηκαν: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>Οι %1 επιφάνειες του αρχείου (%2) ενώθηκαν σε ένα πλέγμα</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Ένα shapefile δεν περιέχει κείμενα: %1 κείμενα δεν γράφτηκαν</translation></message>
  <message><source>shapefile_values_cut</source><translation>Ονόματα μεγαλύτερα από τα 254 byte ενός πεδίου shapefile, περικόπηκαν: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Σημεία απέχουν έως %1 m από την αρχή του νέφους, όπου οι θέσεις τηρούνται μόνο ανά %2 m: σημεία πιο κοντινά μεταξύ τους στο αρχείο μπορεί να γίνουν ένα</translation></message>
  <message><source>orthophoto_bands_error</source><translation>μια ορθοφωτογραφία χρειάζεται RGB ή RGBA ακεραίων έως 15 bit, ένα κανάλι γκρι των 8 ή 16 bit, ή μια παλέτα έως 8 bit</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Κανάλια που δεν χρησιμοποιήθηκαν, τα οποία το αρχείο δεν δηλώνει ως άλφα: %1. Η ορθοφωτογραφία δείχνει τα κανάλια 1 έως 3 ως κόκκινο, πράσινο και μπλε</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Τα δείγματα των %1 bit του ράστερ κλιμακώθηκαν στα 8 bit μιας ορθοφωτογραφίας, από όλο το εύρος τους</translation></message>
  <message><source>orthophoto_inks_error</source><translation>τα χρώματα της εικόνας είναι τεσσάρων μελανιών (CMYK), και μια ορθοφωτογραφία χρειάζεται RGB ή γκρι</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Ένα αρχείο JPEG δεν περιέχει διαφάνεια: η περιοχή έξω από την ορθοφωτογραφία αποθηκεύτηκε λευκή</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Ένα αρχείο JPEG δεν περιέχει διαφάνεια: η περιοχή έξω από την ορθοφωτογραφία αποθηκεύτηκε στο χρώμα φόντου %1</translation></message>
  <message><source>elevation_bands_error</source><translation>ένα ράστερ υψομέτρων χρειάζεται ένα κανάλι πραγματικών ή ακέραιων αριθμών</translation></message>
  <message><source>elevation_cells_error</source><translation>τα κελιά του ράστερ έχουν πλάτος %1 m και ύψος %2 m, και ένα μοντέλο επιφάνειας χρειάζεται τετράγωνα κελιά</translation></message>
  <message><source>elevation_memory_error</source><translation>το ράστερ των %1 × %2 κελιών χρειάζεται %3 GB μνήμης, και είναι ελεύθερα %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>παραλείφθηκαν %1 κελιά του ράστερ: τα ύψη τους είναι άπειρα ή πολύ μεγάλα για να διατηρηθούν</translation></message>
  <message><source>raster_other_system_note</source><translation>Οι συντεταγμένες του αρχείου είναι σε %1 και λαμβάνονται ως έχουν στο σύστημα %2 του έργου: δεν μετατρέπονται</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Οι συντεταγμένες του αρχείου είναι σε %1 και λαμβάνονται ως έχουν στις τοπικές συντεταγμένες του έργου: δεν μετατρέπονται</translation></message>
  <message><source>raster_unnamed_system</source><translation>δικό του σύστημα συντεταγμένων</translation></message>
  <message><source>elevation_precision_warning</source><translation>Κελιά απέχουν έως %1 m από την αρχή του μοντέλου επιφάνειας, όπου οι θέσεις διατηρούνται μόνο με ακρίβεια %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>το ράστερ δεν είναι γεωαναφερμένο: δεν έχει σημείο σύνδεσης και κλίμακα εικονοστοιχείου GeoTIFF, ούτε αρχείο world</translation></message>
  <message><source>raster_rotated_error</source><translation>το ράστερ είναι περιστραμμένο ή τα εικονοστοιχεία του δεν είναι τετράγωνα</translation></message>
  <message><source>folder_missing_error</source><translation>ο φάκελος δεν υπάρχει</translation></message>
  <message><source>checksum_error</source><translation>ένα τμήμα του αρχείου αποτυγχάνει στο άθροισμα ελέγχου: το αρχείο είναι κατεστραμμένο</translation></message>
  <message><source>cut_short_error</source><translation>το αρχείο είναι μικρότερο από όσο δηλώνει η κεφαλίδα του: έχει περικοπεί, π.χ. από αντιγραφή ή λήψη που δεν ολοκληρώθηκε</translation></message>
  <message><source>wave_packets_error</source><translation>τα σημεία του φέρουν πακέτα πλήρους κυματομορφής, που δεν μπορούν να διαβαστούν· μετατρέψτε το σε μορφή σημείων χωρίς κυματομορφές</translation></message>
  <message><source>empty_file_note</source><translation>Το %1 είναι κενό: δεν διαβάστηκε τίποτα από αυτό</translation></message>
  <message><source>landxml_xml_error</source><translation>το XML είναι κακοσχηματισμένο στη γραμμή %1, στήλη %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Ένα αρχείο %1 δεν περιέχει κείμενα: %2 κείμενα δεν γράφτηκαν</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Ένα αρχείο %1 περιέχει μόνο σημεία, παραλείφθηκαν: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>γραμμές %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>πολυγραμμές %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>κύκλοι %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Ιδιότητες κειμένων που δεν διατηρούνται, παραλείφθηκαν: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Τύποι γραμμών που δεν διατηρούνται, σχεδιάστηκαν ως συνεχείς γραμμές: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>συντελεστής πλάτους σε %1 κείμενα</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>γωνία κλίσης σε %1 κείμενα</translation></message>
  <message><source>dxf_text_styles</source><translation>στυλ κειμένου σε %1 κείμενα</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>κατοπτρισμός σε %1 κείμενα</translation></message>
  <message><source>text_points_load_error</source><translation>τα αρχεία κειμένου με σημεία διαβάζονται από την εισαγωγή οριοθετημένου κειμένου, που ρωτά τι περιέχει κάθε στήλη</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Ένα αρχείο %1 περιέχει μόνο σημεία: τα %2 τρίγωνα του πλέγματος δεν γράφτηκαν, μόνο οι κορυφές του</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Το αρχείο %1 δεν περιέχει υφή: το πλέγμα αποθηκεύτηκε χωρίς την υφή του (άτλαντες υφής: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Το πλέγμα αποθηκεύτηκε χωρίς την υφή του, όπως ζητούσαν οι επιλογές (άτλαντες υφής: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Το αρχείο %1 δεν περιέχει χρώματα: το πλέγμα αποθηκεύτηκε χωρίς τα χρώματα των κορυφών του</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Το πλέγμα αποθηκεύτηκε χωρίς τα χρώματα των κορυφών του, όπως ζητούσαν οι επιλογές</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Το αρχείο %1 δεν περιέχει κάθετα διανύσματα: το πλέγμα αποθηκεύτηκε χωρίς τα κάθετα διανύσματα των κορυφών του</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Το πλέγμα αποθηκεύτηκε χωρίς τα κάθετα διανύσματα των κορυφών του, όπως ζητούσαν οι επιλογές</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Το αρχείο %1 δεν περιέχει χρώματα: το νέφος αποθηκεύτηκε χωρίς τα χρώματα των σημείων του</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Το νέφος αποθηκεύτηκε χωρίς τα χρώματα των σημείων του, όπως ζητούσαν οι επιλογές</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Το αρχείο %1 δεν περιέχει κανονικά διανύσματα: το νέφος αποθηκεύτηκε χωρίς τα κανονικά διανύσματα των σημείων του</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Το νέφος αποθηκεύτηκε χωρίς τα κανονικά διανύσματα των σημείων του, όπως ζητούσαν οι επιλογές</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Το αρχείο %1 δεν περιέχει κλάσεις: το νέφος αποθηκεύτηκε χωρίς τις κλάσεις των σημείων του</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Το αρχείο %1 δεν περιέχει εντάσεις: το νέφος αποθηκεύτηκε χωρίς τις εντάσεις των σημείων του</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Το αρχείο %1 δεν περιέχει επιστροφές: το νέφος αποθηκεύτηκε χωρίς τους αριθμούς επιστροφής των σημείων του</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Το αρχείο %1 δεν περιέχει χρόνους GPS: το νέφος αποθηκεύτηκε χωρίς τους χρόνους GPS των σημείων του</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Το νέφος αποθηκεύτηκε χωρίς τους χρόνους GPS των σημείων του, όπως ζητούσαν οι επιλογές</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Φόρτωση ορθοφωτογραφίας</translation></message>
  <message><source>saving_dof</source><translation>Αποθήκευση ορθοφωτογραφίας</translation></message>
</context>
</TS>
