<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Δεν ήταν δυνατή η συνόρθωση των νεφών σημείων. Τα κάθετα διανύσματά τους μπορεί να είναι κατεστραμμένα.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Υπολογισμός γειτονικών θέσεων</translation></message>
  <message><source>iteration_round</source><translation>Επανάληψη - γύρος %1</translation></message>
  <message><source>load_clouds</source><translation>Φόρτωση νεφών</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Καμία ενεργή, προσανατολισμένη και αναγνώσιμη εικόνα δεν δείχνει το νέφος σημείων</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Υπολογισμός μέσων υψών</translation></message>
  <message><source>connecting_components</source><translation>Σύνδεση συνιστωσών</translation></message>
  <message><source>creating_planes</source><translation>Δημιουργία επιπέδων</translation></message>
  <message><source>interpolating</source><translation>Παρεμβολή</translation></message>
  <message><source>labeling_holes</source><translation>Σήμανση κενών</translation></message>
  <message><source>no_visible_points</source><translation>Το νέφος σημείων δεν έχει ορατά σημεία</translation></message>
  <message><source>smoothing</source><translation>Εξομάλυνση</translation></message>
  <message><source>updating_labels</source><translation>Ενημέρωση ετικετών</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Η απόσταση σημείων καννάβου ή η ακτίνα παρεμβολής είναι πολύ μικρή ή δεν είναι αριθμός</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>Το νέφος σημείων δεν έχει σημεία</translation></message>
  <message><source>no_extent</source><translation>Η όψη είναι μόνο μια γραμμή ή ένα σημείο</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Δεν είναι δυνατός ο υπολογισμός κάθετων διανυσμάτων για το νέφος σημείων «%1»: έχει %2 σημεία, ενώ κάθε κάθετο διάνυσμα προσαρμόζεται σε %3.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Δεν είναι δυνατός ο υπολογισμός κάθετων διανυσμάτων για το νέφος σημείων «%1»: τα σημεία του βρίσκονται σε μία ευθεία ή κάποια δεν έχουν πεπερασμένες συντεταγμένες.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Δεν είναι δυνατός ο υπολογισμός κάθετων διανυσμάτων για το νέφος σημείων «%1»: ορισμένα σημεία του απέχουν τόσο πολύ μεταξύ τους, ώστε οι αποστάσεις τους δεν μπορούν να υπολογιστούν.</translation></message>
</context>
</TS>
