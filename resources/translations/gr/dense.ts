<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Εκτέλεση πυκνής ανακατασκευής</translation></message>
  <message><source>preparing_dense_reconstruction</source><translation>Προετοιμασία πυκνής ανακατασκευής</translation></message>
  <message><source>computing_depth_maps</source><translation>Υπολογισμός χαρτών βάθους</translation></message>
  <message><source>saving_results</source><translation>Αποθήκευση αποτελεσμάτων</translation></message>
  <message><source>missing_directory</source><translation>Λείπει ο φάκελος:</translation></message>
  <message><source>error_dense_cuda_out_of_memory</source><translation>Η μνήμη της κάρτας γραφικών δεν επαρκεί. Αποδεσμεύστε μνήμη της GPU κλείνοντας άλλες εφαρμογές και δοκιμάστε ξανά.</translation></message>
  <message><source>error_dense_cuda_insufficient_driver</source><translation>Ο υπολογισμός του νέφους σημείων απέτυχε. Ενημερώστε τα προγράμματα οδήγησης της κάρτας γραφικών και δοκιμάστε ξανά. Αν το σφάλμα εμφανιστεί ξανά, καταργήστε την επιλογή «Χρήση κάρτας γραφικών».</translation></message>
  <message><source>error_dense_cuda_no_device</source><translation>Δεν υπάρχει κάρτα γραφικών με δυνατότητα CUDA</translation></message>
  <message><source>error_dense_cuda_out_of_resources</source><translation>Οι πόροι της κάρτας γραφικών δεν επαρκούν. Αναβαθμίστε την κάρτα γραφικών σας.</translation></message>
  <message><source>error_dense_cuda_unknown</source><translation>Άγνωστο σφάλμα CUDA κατά την πυκνή ανακατασκευή (%1).</translation></message>
  <message><source>unknown_error_dense</source><translation>Άγνωστο σφάλμα κατά την πυκνή ανακατασκευή</translation></message>
  <message><source>failed_undistorting_images</source><translation>Δεν ήταν δυνατή η ανάγνωση ή η εγγραφή αυτών των εικόνων: %1</translation></message>
  <message><source>unknown_level</source><translation>Το επίπεδο ανακατασκευής πρέπει να είναι Ακραίο, Υψηλό, Μεσαίο ή Χαμηλό</translation></message>
  <message><source>invalid_optimization_method</source><translation>Μη έγκυρη μέθοδος βελτιστοποίησης</translation></message>
  <message><source>no_perspective_camera</source><translation>Η φωτογραφία %1 δεν έχει προοπτική κάμερα, την οποία χρειάζεται η πυκνή ανακατασκευή</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculating_mesh</source><translation>Υπολογισμός πλήρους τρισδιάστατου πλέγματος</translation></message>
</context>
</TS>
