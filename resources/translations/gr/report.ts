<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Άξονες</translation></message>
  <message><source>camera</source><translation>Κάμερα</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Συνορθωμένη εστιακή απόσταση</translation></message>
  <message><source>camera_focal_nominal</source><translation>Ονομαστική εστιακή απόσταση</translation></message>
  <message><source>camera_images</source><translation>Εικόνες</translation></message>
  <message><source>camera_positions</source><translation>Θέσεις κάμερας</translation></message>
  <message><source>camera_size</source><translation>Μέγεθος εικόνας</translation></message>
  <message><source>cameras</source><translation>Κάμερες</translation></message>
  <message><source>cell_size</source><translation>Μέγεθος κελιού</translation></message>
  <message><source>crs</source><translation>Σύστημα συντεταγμένων</translation></message>
  <message><source>crs_local</source><translation>Τοπικές συντεταγμένες</translation></message>
  <message><source>date</source><translation>Ημερομηνία</translation></message>
  <message><source>density</source><translation>Πυκνότητα σημείων</translation></message>
  <message><source>dsm</source><translation>Ψηφιακό μοντέλο επιφάνειας</translation></message>
  <message><source>extent</source><translation>Έκταση</translation></message>
  <message><source>gcp_error_3d</source><translation>Σφάλμα 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Σφάλμα %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Σφάλμα %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Σφάλμα %1</translation></message>
  <message><source>gcp_kind</source><translation>Είδος</translation></message>
  <message><source>gcp_name</source><translation>Σημείο</translation></message>
  <message><source>grid_size</source><translation>Μέγεθος καννάβου</translation></message>
  <message><source>ground_control_point</source><translation>Φωτοσταθερό σημείο</translation></message>
  <message><source>ground_control_points</source><translation>Φωτοσταθερά σημεία</translation></message>
  <message><source>heatmap_caption</source><translation>Πάχος επίχωσης και εκσκαφής</translation></message>
  <message><source>height_range</source><translation>Υψόμετρα</translation></message>
  <message><source>image</source><translation>Εικόνα</translation></message>
  <message><source>images</source><translation>Εικόνες</translation></message>
  <message><source>images_enabled</source><translation>Ενεργές εικόνες</translation></message>
  <message><source>images_oriented</source><translation>Προσανατολισμένες εικόνες</translation></message>
  <message><source>images_total</source><translation>Εικόνες</translation></message>
  <message><source>images_with_position</source><translation>Εικόνες με θέση</translation></message>
  <message><source>legend_cut</source><translation>Εκσκαφή</translation></message>
  <message><source>legend_fill</source><translation>Επίχωση</translation></message>
  <message><source>measurements_file_suffix</source><translation>μετρήσεις</translation></message>
  <message><source>measurements_report</source><translation>Αναφορά μετρήσεων</translation></message>
  <message><source>n_a</source><translation>Μ/Δ</translation></message>
  <message><source>name</source><translation>Όνομα</translation></message>
  <message><source>no_dsm</source><translation>Δεν επιλέχθηκε ψηφιακό μοντέλο επιφάνειας.</translation></message>
  <message><source>no_ground_control_points</source><translation>Το έργο δεν έχει φωτοσταθερά σημεία.</translation></message>
  <message><source>no_images</source><translation>Το έργο δεν περιέχει εικόνες.</translation></message>
  <message><source>no_measurements</source><translation>Η αναφορά δεν περιέχει όγκους ούτε προφίλ.</translation></message>
  <message><source>no_orthophoto</source><translation>Δεν επιλέχθηκε ορθοφωτογραφία.</translation></message>
  <message><source>no_point_cloud</source><translation>Δεν επιλέχθηκε νέφος σημείων.</translation></message>
  <message><source>not_oriented</source><translation>Οι εικόνες δεν είναι προσανατολισμένες.</translation></message>
  <message><source>not_triangulated</source><translation>Δεν έχει τριγωνιστεί</translation></message>
  <message><source>orientation</source><translation>Προσανατολισμός</translation></message>
  <message><source>orthophoto</source><translation>Ορθοφωτογραφία</translation></message>
  <message><source>overlap</source><translation>Επικάλυψη εικόνων</translation></message>
  <message><source>overlap_caption</source><translation>Αριθμός καμερών που βλέπουν κάθε θέση</translation></message>
  <message><source>overview</source><translation>Επισκόπηση</translation></message>
  <message><source>overview_caption</source><translation>Προσανατολισμένες κάμερες και αποτυπωμένα σημεία</translation></message>
  <message><source>pixel_size</source><translation>Μέγεθος εικονοστοιχείου</translation></message>
  <message><source>pixels</source><translation>Εικονοστοιχεία</translation></message>
  <message><source>plan_caption</source><translation>Όγκοι και προφίλ σε κάτοψη</translation></message>
  <message><source>point_cloud</source><translation>Νέφος σημείων</translation></message>
  <message><source>points</source><translation>Σημεία</translation></message>
  <message><source>profile_caption</source><translation>Υπερύψωση %1×</translation></message>
  <message><source>profile_kind</source><translation>Είδος</translation></message>
  <message><source>profile_length</source><translation>Μήκος</translation></message>
  <message><source>profile_longitudinal</source><translation>Μηκοτομή</translation></message>
  <message><source>profile_points</source><translation>Σημεία δειγματοληψίας</translation></message>
  <message><source>profile_transverse</source><translation>Διατομή</translation></message>
  <message><source>profile_without_points</source><translation>Το προφίλ δεν έχει σημεία δειγματοληψίας.</translation></message>
  <message><source>profiles</source><translation>Προφίλ</translation></message>
  <message><source>project_report</source><translation>Αναφορά έργου</translation></message>
  <message><source>report_file_suffix</source><translation>αναφορά</translation></message>
  <message><source>reprojection_error_mean</source><translation>Μέσο σφάλμα επαναπροβολής</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS σφάλμα επαναπροβολής</translation></message>
  <message><source>telemetry_deviation</source><translation>Απόκλιση από την τηλεμετρία</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS απόκλιση από την τηλεμετρία καθ' ύψος</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS απόκλιση από την τηλεμετρία οριζοντιογραφικά</translation></message>
  <message><source>tie_points</source><translation>Σημεία σύνδεσης</translation></message>
  <message><source>triangles</source><translation>Τρίγωνα</translation></message>
  <message><source>validation_point</source><translation>Σημείο ελέγχου</translation></message>
  <message><source>volume_area_2d</source><translation>Εμβαδόν 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Εμβαδόν 3D</translation></message>
  <message><source>volume_cut</source><translation>Εκσκαφή</translation></message>
  <message><source>volume_fill</source><translation>Επίχωση</translation></message>
  <message><source>volume_name</source><translation>Όγκος</translation></message>
  <message><source>volume_sum</source><translation>Άθροισμα</translation></message>
  <message><source>volume_total</source><translation>Σύνολο</translation></message>
  <message><source>volumes</source><translation>Όγκοι</translation></message>
  <message><source>gcp_error_sign</source><translation>Κάθε σφάλμα είναι η μετρημένη θέση του σημείου μείον τη θέση που μετρούν οι φωτογραφίες.</translation></message>
  <message><source>gcp_marks</source><translation>Σημάδια των σημείων στις φωτογραφίες, τα χειρότερα πρώτα</translation></message>
  <message><source>mark_residual</source><translation>Από το σημάδι έως το συνορθωμένο σημείο</translation></message>
  <message><source>drawn_accuracy</source><translation>Ακρίβεια από την προσαρμογή για τα σημεία για τα οποία η λίστα δεν δίνει: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS οριζοντιογραφικά</translation></message>
  <message><source>rms_height</source><translation>RMS υψομετρικά</translation></message>
  <message><source>rms_total</source><translation>RMS συνολικά</translation></message>
  <message><source>rms_gcps</source><translation>Σημεία ελέγχου εδάφους (%1)</translation></message>
  <message><source>rms_validation</source><translation>Σημεία ελέγχου (%1)</translation></message>
  <message><source>marked_once</source><translation>Σημαδεμένο μόνο στη %1: ένα σημείο χρειάζεται σημάδια σε δύο φωτογραφίες για να χρησιμοποιηθεί</translation></message>
</context>
</TS>
