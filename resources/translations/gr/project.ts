<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>Κατεστραμμένο αρχείο</translation></message>
  <message><source>error_no_file</source><translation>Το αρχείο δεν υπάρχει</translation></message>
  <message><source>load_error_read</source><translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Ποτέ ταξινομημένο</translation></message>
  <message><source>unassigned</source><translation>Χωρίς ανάθεση</translation></message>
  <message><source>ground</source><translation>Έδαφος</translation></message>
  <message><source>low_vegetation</source><translation>Χαμηλή βλάστηση</translation></message>
  <message><source>medium_vegetation</source><translation>Μεσαία βλάστηση</translation></message>
  <message><source>high_vegetation</source><translation>Υψηλή βλάστηση</translation></message>
  <message><source>building</source><translation>Κτίριο</translation></message>
  <message><source>low_point</source><translation>Χαμηλό σημείο</translation></message>
  <message><source>water</source><translation>Νερό</translation></message>
  <message><source>rail</source><translation>Σιδηροτροχιά</translation></message>
  <message><source>road_surface</source><translation>Οδόστρωμα</translation></message>
  <message><source>wire_guard</source><translation>Καλώδιο - Προστασίας</translation></message>
  <message><source>wire_conductor</source><translation>Καλώδιο - Αγωγός</translation></message>
  <message><source>transmission_tower</source><translation>Πυλώνας μεταφοράς</translation></message>
  <message><source>wire_structure_connector</source><translation>Καλώδιο - Σύνδεσμος κατασκευής</translation></message>
  <message><source>bridge_deck</source><translation>Κατάστρωμα γέφυρας</translation></message>
  <message><source>high_noise</source><translation>Υψηλός θόρυβος</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Ισοϋψείς καμπύλες</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Προεπιλογή</translation></message>
  <message><source>move_select_origin</source><translation>Επιλογή αρχής μετακίνησης</translation></message>
  <message><source>move_select_target</source><translation>Επιλογή προορισμού μετακίνησης</translation></message>
  <message><source>cad_data_name</source><translation>Δεδομένα CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Φωτογραφίες των οποίων το μέγεθος δεν είναι αυτό που λένε οι ετικέτες τους: %1. Η πρώτη, %2, έχει %3 × %4 εικονοστοιχεία ενώ οι ετικέτες της λένε %5 × %6, όπως μετά από αλλαγή μεγέθους. Χρησιμοποιείται το δικό τους μέγεθος.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Το έργο ονομάζει %1 φωτογραφίες εκτός του φακέλου φωτογραφιών του %2. Δεν διαβάζονται στο άνοιγμα, μόνο όταν τις επεξεργαστείτε:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Καμία φωτογραφία του έργου δεν βρίσκεται στον φάκελο φωτογραφιών του %1, γι' αυτό δεν δημιουργείται εκεί φάκελος εργασίας. Εντοπίστε πρώτα τις φωτογραφίες.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Νέο προφίλ</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>απόσταση</translation></message>
  <message><source>volume_name</source><translation>Όγκος</translation></message>
  <message><source>new_project_name</source><translation>Νέο έργο</translation></message>
  <message><source>profile_name</source><translation>Προφίλ %1</translation></message>
  <message><source>not_project_file</source><translation>Το %1 δεν είναι αρχείο έργου: το όνομα ενός αρχείου έργου τελειώνει σε .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Το αρχείο έργου %1 δεν υπάρχει</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Το αρχείο έργου %1 δεν υπάρχει. Μια αποθήκευση που διακόπηκε άφησε ολόκληρο το έργο ως %2: μετονομάστε αυτό το αρχείο σε %1 για να το ανοίξετε</translation></message>
  <message><source>interrupted_save_kept</source><translation>Μια αποθήκευση του %2 που διακόπηκε άφησε ολόκληρο έργο στο %1. Διατηρείται, καθώς μπορεί να περιέχει εργασία που λείπει από το %2: ανοίξτε το για να το δείτε και διαγράψτε το όταν δεν χρειάζεται πια</translation></message>
  <message><source>project_not_written</source><translation>Δεν ήταν δυνατή η αποθήκευση του έργου ως %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου έργου %1: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Νέος όγκος</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Πλέγμα</translation></message>
  <message><source>orthophoto_name</source><translation>Ορθοφωτογραφία</translation></message>
  <message><source>point_cloud_name</source><translation>Νέφος σημείων</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Αραιό νέφος σημείων</translation></message>
  <message><source>surface_model_name</source><translation>Μοντέλο επιφάνειας</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Τριγωνικό πλέγμα</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Ένα πλακίδιο ορθοφωτογραφίας %1 × %2 εικονοστοιχείων δεν ήταν δυνατό να συμπιεστεί: ίσως εξαντλήθηκε η μνήμη.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Η αποκοπή της ορθοφωτογραφίας «%1» θα είχε %2 × %3 εικονοστοιχεία, περισσότερα από όσα χωρά μια ορθοφωτογραφία: επιλέξτε μικρότερη περιοχή.</translation></message>
</context>
</TS>
