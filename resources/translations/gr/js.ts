<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Δεν είναι δυνατή η ανάγνωση σεναρίου από τη διαδρομή: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Μη αντιμετωπισμένη εξαίρεση στη γραμμή %1: %2</translation></message>
  <message><source>script_argument_passed_over</source><translation>Το %1 παραλείπεται: πριν από το -- μπαίνει μόνο το έργο (ένα αρχείο .qvx), και τα ορίσματα του ίδιου του σεναρίου μετά</translation></message>
</context>
<context><name>Morvane::js::InputOutput</name>
  <message><source>polygons_not_imported</source><translation>Προειδοποίηση: δεν εισήχθη κανένα πολύγωνο από το %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Προειδοποίηση: το GPS των φωτογραφιών τοποθετεί κακώς τη σκηνή: αποκλίνει κατά RMS %1 m οριζοντιογραφικά και %2 m υψομετρικά. Χρησιμοποιήστε φωτοσταθερά σημεία για την αποτύπωση.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Προειδοποίηση: το GPS των φωτογραφιών τοποθετεί κακώς τη σκηνή: αποκλίνει κατά RMS %1 m οριζοντιογραφικά και %2 m υψομετρικά. Το επίπεδο των καμερών έχει κλίση %3 μοιρών. Χρησιμοποιήστε φωτοσταθερά σημεία για την αποτύπωση.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Προειδοποίηση: τα δεδομένα τηλεμετρίας και τα φωτοσταθερά σημεία φαίνεται να μην ευθυγραμμίζονται. Ελέγξτε αν όλα τα δεδομένα έχουν εισαχθεί σωστά.</translation></message>
  <message><source>gcp_warning</source><translation>Προειδοποίηση: %1</translation></message>
  <message><source>gcp_column_name</source><translation>όνομα</translation></message>
  <message><source>gcp_column_east</source><translation>ανατολή</translation></message>
  <message><source>gcp_column_north</source><translation>βορράς</translation></message>
  <message><source>gcp_column_west</source><translation>δύση</translation></message>
  <message><source>gcp_column_south</source><translation>νότος</translation></message>
  <message><source>gcp_column_height</source><translation>ύψος</translation></message>
  <message><source>gcp_column_accuracy</source><translation>ακρίβεια</translation></message>
  <message><source>gcp_column_unused</source><translation>αχρησιμοποίητη</translation></message>
  <message><source>gcp_list_missing_field</source><translation>δεν έχει πεδίο %1 (%2)</translation></message>
  <message><source>gcp_list_not_a_number</source><translation>το πεδίο %1 (%2), «%3», δεν είναι αριθμός</translation></message>
  <message><source>gcp_list_empty_field</source><translation>το πεδίο %1 (%2) είναι κενό</translation></message>
  <message><source>gcp_list_invalid_field</source><translation>το πεδίο %1 (%2), «%3», δεν μπορεί να ληφθεί</translation></message>
  <message><source>gcp_list_out_of_range</source><translation>οι συντεταγμένες της βρίσκονται εκτός του συστήματος συντεταγμένων</translation></message>
  <message><source>gcp_list_unusable</source><translation>δεν μπορεί να χρησιμοποιηθεί</translation></message>
  <message><source>gcp_list_line_not_read</source><translation>η γραμμή %1 του %2 δεν διαβάστηκε: %3</translation></message>
  <message><source>gcp_list_more_not_read</source><translation>και άλλες γραμμές που δεν διαβάστηκαν: %1</translation></message>
  <message><source>gcp_list_read_error</source><translation>Σφάλμα ανάγνωσης του αρχείου φωτοσταθερών σημείων «%1»</translation></message>
  <message><source>gcp_list_legacy_code_page</source><translation>%1: Γραμμές που δεν είναι κείμενο UTF-8: %2. Διαβάστηκαν στην κωδικοσελίδα %3, της γλώσσας της διεπαφής.</translation></message>
  <message><source>marks_field_count</source><translation>δεν έχει τα πέντε πεδία όνομα;εικόνα;x;y;ενεργό: «%1»</translation></message>
  <message><source>marks_unknown_gcp</source><translation>κανένα φωτοσταθερό σημείο δεν ονομάζεται %1</translation></message>
  <message><source>marks_unknown_photograph</source><translation>καμία φωτογραφία δεν ονομάζεται %1</translation></message>
  <message><source>marks_close_to_other_mark</source><translation>το σημάδι της για το %1 απέχει %2 από το σημάδι του %3 της γραμμής %4 στη %5· κρατούνται και τα δύο</translation></message>
  <message><source>marks_repeated</source><translation>σημαδεύει ξανά το %1 στη %2, στη θέση της γραμμής %3</translation></message>
  <message><source>marks_bad_number</source><translation>μια συντεταγμένη εικονοστοιχείου δεν είναι αριθμός με υποδιαστολή τελεία</translation></message>
  <message><source>marks_line_doubtful</source><translation>η γραμμή %1 του %2 είναι αμφίβολη: %3</translation></message>
  <message><source>marks_line_not_used</source><translation>η γραμμή %1 του %2 δεν χρησιμοποιήθηκε: %3</translation></message>
  <message><source>marks_more_lines</source><translation>και άλλες γραμμές που δεν χρησιμοποιήθηκαν ή είναι αμφίβολες: %1</translation></message>
  <message><source>marks_load_error</source><translation>Δεν ήταν δυνατή η φόρτωση των θέσεων των φωτοσταθερών σημείων στις εικόνες από το αρχείο</translation></message>
  <message><source>gcp_residuals_heading</source><translation>Υπόλοιπα των φωτοσταθερών σημείων, αποτυπωμένη μείον προσαρμοσμένη θέση, από το χειρότερο (ακρίβεια %1 όπου η λίστα δεν δίνει):</translation></message>
  <message><source>gcp_residuals_heading_own</source><translation>Υπόλοιπα των φωτοσταθερών σημείων, αποτυπωμένη μείον προσαρμοσμένη θέση, από το χειρότερο:</translation></message>
  <message><source>gcp_residual</source><translation>%1: %2 (%3), ακρίβεια %4</translation></message>
  <message><source>gcp_residual_validation</source><translation>%1 (επαλήθευσης): %2 (%3), ακρίβεια %4</translation></message>
  <message><source>gcp_not_located</source><translation>%1: τα σημάδια του δεν το εντοπίζουν, άρα δεν χρησιμοποιείται</translation></message>
  <message><source>gcp_not_located_validation</source><translation>%1 (επαλήθευσης): τα σημάδια του δεν το εντοπίζουν</translation></message>
  <message><source>mark_residuals_heading</source><translation>Υπόλοιπα των σημαδιών, από το καθένα ως εκεί όπου η φωτογραφία του δείχνει το προσαρμοσμένο σημείο, από το χειρότερο:</translation></message>
  <message><source>mark_residual</source><translation>%1 στη %2: %3</translation></message>
</context>
</TS>
