<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Εκτέλεση εξαγωγής χαρακτηριστικών</translation></message>
  <message><source>selecting_pairs</source><translation>Επιλογή ζευγών για αντιστοίχιση χαρακτηριστικών</translation></message>
  <message><source>running_image_matching</source><translation>Εκτέλεση αντιστοίχισης εικόνων</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Εκτέλεση συνόρθωσης δέσμης</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Εκτέλεση προσανατολισμού με τηλεμετρία</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Η συνόρθωση δέσμης ολοκληρώθηκε επιτυχώς</translation></message>
  <message><source>need_more_images</source><translation>Απαιτούνται περισσότερες εικόνες για ανακατασκευή</translation></message>
  <message><source>no_overlapping_images</source><translation>Δεν ήταν δυνατή η αντιστοίχιση ούτε δύο εικόνων. Οι εικόνες πρέπει να είναι αναγνώσιμες και να επικαλύπτονται.</translation></message>
  <message><source>failed_writing_features</source><translation>Αποτυχία εγγραφής χαρακτηριστικών στο %1: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Η καθολική λειτουργία δεν μπόρεσε να τοποθετήσει τις εικόνες: πολύ λίγες από αυτές συνδέονται με αντιστοιχίες σε ένα συνεπές μπλοκ. Προσθέστε εικόνες με μεγαλύτερη επικάλυψη ή επιλέξτε την επαυξητική λειτουργία.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Οι εικόνες που τοποθέτησε η καθολική λειτουργία δεν μπόρεσαν να συμπληρωθούν σε σκηνή: πολύ λίγα σημεία φαίνονται σε αρκετές εικόνες. Προσθέστε εικόνες με μεγαλύτερη επικάλυψη ή επιλέξτε την επαυξητική λειτουργία.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Η επαυξητική λειτουργία δεν μπόρεσε να προσανατολίσει τις εικόνες: κανένα ζεύγος εικόνων δεν είναι κατάλληλο για αρχή ή πολύ λίγες αντιστοιχίες συνδέουν τις υπόλοιπες με αυτό. Προσθέστε εικόνες με μεγαλύτερη επικάλυψη.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Η συνόρθωση δέσμης ολοκληρώθηκε: προσανατολίστηκαν %1 από %2 φωτογραφίες. Χωρίς προσανατολισμό: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Πολύ λίγα φωτοσταθερά σημεία έχουν εντοπιστεί στις εικόνες ή βρίσκονται σε μία ευθεία.</translation></message>
  <message><source>contradictory_gcps</source><translation>Τα φωτοσταθερά σημεία αντιφάσκουν με τις εικόνες. Ελέγξτε τις συντεταγμένες και τις σημάνσεις τους.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Η συνόρθωση στα φωτοσταθερά σημεία δεν βρήκε λύση.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Προσαρμογή της σκηνής στα φωτοσταθερά</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Η συνόρθωση σκίζει το μπλοκ για να τα συναντήσει· χωρίς το %1, κατά την απόστασή του από μια προσωρινή προσαρμογή, το μπλοκ μένει ακέραιο. Κάντε το σημείο ελέγχου ή ελέγξτε τις συντεταγμένες και τις σημάνσεις του.</translation></message>
  <message><source>torn_without_each</source><translation>Η συνόρθωση σκίζει το μπλοκ για να τα συναντήσει, και η παράλειψη οποιουδήποτε ενός από τα %1, που το τραβούν περισσότερο, δεν το κάνει ακέραιο: μπορεί να είναι λάθος περισσότερα από ένα ή οι ακρίβειές τους πολύ αυστηρές. Ελέγξτε τις συντεταγμένες, τις ακρίβειες και τις σημάνσεις τους.</translation></message>
  <message><source>gross_gcps</source><translation>Αυτά απέχουν πολύ από τα υπόλοιπα, κατά την απόστασή τους από μια προσαρμογή που δεν επηρεάζουν: %1. Κάντε τα σημεία ελέγχου ή ελέγξτε τις συντεταγμένες και τις σημάνσεις τους.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Σημεία ελέγχου εδάφους που απέχουν από την προσαρμοσμένη σκηνή περισσότερο από την ακρίβειά τους: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Σημεία επαλήθευσης που απέχουν από την προσαρμοσμένη σκηνή περισσότερο από την ακρίβειά τους: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, ακρίβεια %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Η εστιακή απόσταση μετακινήθηκε από %1 px, όπως τη δίνουν οι ετικέτες των φωτογραφιών, σε %2 px (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Σημάδια που αφέθηκαν εκτός συνόρθωσης, επειδή απέχουν πολύ από το σημείο τους: %1. Διορθώστε τα στη λίστα σημαδιών ή αφαιρέστε τα.</translation></message>
  <message><source>gross_mark</source><translation>%1 στη %2, σε απόσταση %3 px</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 στη %2, σε απόσταση %3 px και %4 px από το σημάδι του %5</translation></message>
  <message><source>swapped_gcps</source><translation>Δύο από αυτά ταιριάζουν πολύ καλύτερα στα σημάδια του άλλου παρά στα δικά τους, σαν να έχουν ανταλλαγεί οι συντεταγμένες τους στη λίστα: %1 και %2, κατά την απόστασή τους από μια προσωρινή προσαρμογή. Ελέγξτε τα ονόματα και τις συντεταγμένες τους.</translation></message>
  <message><source>block_turned_over</source><translation>Τα σημεία ελέγχου θα αναποδογύριζαν το μπλοκ: οι κάμερές του θα βρίσκονταν κάτω από το έδαφος που φωτογραφίζουν, κοιτώντας προς τα πάνω. Ελέγξτε τη σειρά των αξόνων της λίστας (ανατολή, βορράς, ύψος· ορισμένοι δέκτες γράφουν πρώτα τον βορρά) και εισαγάγετέ τη ξανά.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 στη %2, σε απόσταση %3 px από το σημείο όπου πέφτει το σημείο του, έξω από τη φωτογραφία</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 στη %2, σε απόσταση %3 px από το σημείο όπου πέφτει το σημείο του, έξω από τη φωτογραφία, και %4 px από το σημάδι του %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 στη %2, της οποίας η κάμερα έχει το σημείο του πίσω της</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 στη %2, της οποίας η κάμερα έχει το σημείο του πίσω της, και %3 px από το σημάδι του %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, έξω από τη φωτογραφία</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>σημείο πίσω από την κάμερα</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>σημείο σημαδεμένο σε μία μόνο φωτογραφία</translation></message>
  <message><source>mark_residual_not_located</source><translation>σημείο χωρίς θέση</translation></message>
  <message><source>mark_not_used</source><translation>%1 (δεν χρησιμοποιείται)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>απενεργοποιημένο, και το σημείο έχει λιγότερα από δύο σημάδια σε χρήση</translation></message>
  <message><source>one_mark_point</source><translation>%1 (στη %2)</translation></message>
  <message><source>one_mark_points</source><translation>Σημεία σημαδεμένα σε μία μόνο φωτογραφία, που χρειάζονται σημάδια σε δύο φωτογραφίες για να χρησιμοποιηθούν: %1. Σημαδέψτε τα σε δεύτερη φωτογραφία.</translation></message>
</context>
</TS>
