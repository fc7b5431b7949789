<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Ανάμειξη εικόνων</translation></message>
  <message><source>compensating_exposure</source><translation>Αντιστάθμιση έκθεσης</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Ολοκλήρωση ορθοφωτογραφίας</translation></message>
  <message><source>merge_done</source><translation>Η συγχώνευση ολοκληρώθηκε.</translation></message>
  <message><source>merging</source><translation>Συγχώνευση:</translation></message>
  <message><source>preparing</source><translation>Προετοιμασία...</translation></message>
  <message><source>processing</source><translation>Επεξεργασία...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Αντιστάθμιση χρωμάτων</translation></message>
  <message><source>exception_bad_alloc</source><translation>Δεν είναι δυνατή η δέσμευση αρκετής μνήμης. Δοκιμάστε ξανά με χαμηλότερη ανάλυση ή μεγαλύτερο μέγεθος κελιού του πλέγματος κανονικού καννάβου.</translation></message>
  <message><source>orthophoto_finished</source><translation>Η ορθοφωτογραφία ολοκληρώθηκε.</translation></message>
  <message><source>preparing_matrices</source><translation>Προετοιμασία πινάκων...</translation></message>
  <message><source>processing_image</source><translation>Επεξεργασία εικόνας </translation></message>
  <message><source>recalculating_dof</source><translation>Επανυπολογισμός ορθοφωτογραφίας</translation></message>
  <message><source>tile_data_damaged</source><translation>Η ορθοφωτογραφία «%1» δεν μπορεί να επανυπολογιστεί: τα δεδομένα υπολογισμού που αποθηκεύτηκαν για το πλακίδιό της %2 δεν ταιριάζουν με την εικόνα του πλακιδίου, άρα το αρχείο έργου %3 είναι κατεστραμμένο. Υπολογίστε ξανά την ορθοφωτογραφία.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Υπολογισμός πλέγματος κανονικού καννάβου</translation></message>
  <message><source>connecting_dsm</source><translation>Σύνδεση πλέγματος κανονικού καννάβου</translation></message>
  <message><source>dsm_finished</source><translation>Το πλέγμα κανονικού καννάβου ολοκληρώθηκε.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Πολύ μικρό μέγεθος κελιού</translation></message>
  <message><source>exception_bad_alloc</source><translation>Δεν είναι δυνατή η δέσμευση αρκετής μνήμης. Δοκιμάστε ξανά με μεγαλύτερο μέγεθος κελιού του πλέγματος κανονικού καννάβου.</translation></message>
  <message><source>interpolating_hole</source><translation>Παρεμβολή κενού:</translation></message>
  <message><source>labeling_holes</source><translation>Σήμανση κενών</translation></message>
  <message><source>smoothing_surface</source><translation>Εξομάλυνση επιφάνειας</translation></message>
  <message><source>error_dsm_no_points</source><translation>Το νέφος σημείων δεν έχει σημεία των επιλεγμένων κλάσεων για πλέγμα κανονικού καννάβου</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Το μέγεθος κελιού είναι μεγαλύτερο από το νέφος σημείων: το πλέγμα κανονικού καννάβου δεν θα είχε κελιά</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Κανένα κελί δεν έχει υψόμετρα σε όλες τις γωνίες του: τα σημεία απέχουν πολύ για το μέγεθος κελιού και τα κενά τους δεν συμπληρώνονται</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Δεν είναι δυνατή η δέσμευση αρκετής μνήμης.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Παρουσιάστηκε σφάλμα κατά τον υπολογισμό της αληθούς ορθοφωτογραφίας. Ενδέχεται να μην επαρκεί η μνήμη της κάρτας γραφικών. Κλείστε άλλες εφαρμογές και δοκιμάστε ξανά.</translation></message>
  <message><source>no_opengl_surface</source><translation>Η αληθής ορθοφωτογραφία σχεδιάζεται με OpenGL και αυτή η οθόνη δεν παρέχει επιφάνεια OpenGL</translation></message>
  <message><source>no_source</source><translation>Επιλέξτε πλέγμα ή νέφος σημείων για την ορθοφωτογραφία</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Δεν δημιουργήθηκε ορθοφωτογραφία: τίποτα από την πηγή δεν βρίσκεται στο πλαίσιο. Τοποθετήστε το πλαίσιο πάνω στα δεδομένα και δοκιμάστε ξανά.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Η εικόνα θα είχε %1 × %2 εικονοστοιχεία, περισσότερα από όσα χωρά αυτός ο υπολογιστής: επιλέξτε μεγαλύτερο μέγεθος εικονοστοιχείου.</translation></message>
</context>
</TS>
