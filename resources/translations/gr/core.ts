<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>ApproximatorHalter</name>
  <message><source>stopped</source><translation>Η διαδικασία διακόπηκε από τον χρήστη</translation></message>
</context>
<context><name>FieldLimits</name>
  <message><source>field_out_of_range</source><translation>Το %1 είναι %2· πρέπει να είναι μεταξύ %3 και %4</translation></message>
</context>
<context><name>LoadSaveMessages</name>
  <message><source>file_error</source><translation>σφάλμα αρχείου</translation></message>
  <message><source>parse_error</source><translation>σφάλμα ανάλυσης</translation></message>
  <message><source>write_error</source><translation>η εγγραφή απέτυχε</translation></message>
  <message><source>image_error</source><translation>αποτυχία δημιουργίας εικόνας</translation></message>
  <message><source>version_error</source><translation>μη υποστηριζόμενη έκδοση</translation></message>
  <message><source>no_crs_error</source><translation>ο χρήστης δεν επέλεξε σύστημα συντεταγμένων</translation></message>
  <message><source>zipping_error</source><translation>η συμπίεση απέτυχε</translation></message>
  <message><source>unknown_format</source><translation>άγνωστη μορφή</translation></message>
  <message><source>unsupported_format</source><translation>Μη υποστηριζόμενη μορφή</translation></message>
  <message><source>not_implemented</source><translation>Δεν έχει υλοποιηθεί</translation></message>
  <message><source>error_in_file</source><translation>%1 (%2)</translation></message>
  <message><source>no_such_file_error</source><translation>το αρχείο ή ο φάκελός του δεν υπάρχει</translation></message>
  <message><source>permission_error</source><translation>δεν επιτρέπεται η πρόσβαση</translation></message>
  <message><source>disk_full_error</source><translation>ο δίσκος είναι πλήρης</translation></message>
  <message><source>file_too_large_error</source><translation>το αρχείο είναι μεγαλύτερο από όσο επιτρέπει ο δίσκος ή το σύστημα</translation></message>
  <message><source>read_only_error</source><translation>ο δίσκος είναι μόνο για ανάγνωση</translation></message>
  <message><source>is_folder_error</source><translation>είναι φάκελος, όχι αρχείο</translation></message>
  <message><source>not_folder_error</source><translation>ένα τμήμα της διαδρομής δεν είναι φάκελος</translation></message>
  <message><source>name_too_long_error</source><translation>το όνομα είναι πολύ μεγάλο</translation></message>
  <message><source>device_error</source><translation>η συσκευή ανέφερε σφάλμα ανάγνωσης ή εγγραφής</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>language</source><translation>Ελληνικά</translation></message>
</context>
<context><name>WorkingFolder</name>
  <message><source>working_folder_blocked</source><translation>Το %1 βρίσκεται εκεί όπου το Tollvik κρατά τα αρχεία εργασίας του, αλλά είναι αρχείο ή σύνδεσμος προς άλλη θέση, μέσω του οποίου το Tollvik δεν εργάζεται. Μετακινήστε το και εκτελέστε ξανά.</translation></message>
  <message><source>working_folder_not_own</source><translation>Το %1 περιέχει αρχεία που δεν έβαλε εκεί το Tollvik, γι' αυτό το Tollvik δεν το αδειάζει. Μετακινήστε τα ή αφαιρέστε τον φάκελο και εκτελέστε ξανά.</translation></message>
  <message><source>working_folder_not_emptied</source><translation>Δεν ήταν δυνατό να αδειάσει ο φάκελος εργασίας %1.</translation></message>
  <message><source>working_folder_in_use</source><translation>Μια άλλη εκτέλεση του Tollvik εργάζεται στο %1: διεργασία %2 στο %3 (%4), από %5. Περιμένετε να τελειώσει ή εργαστείτε σε αντίγραφο των φωτογραφιών.</translation></message>
  <message><source>working_folder_lock_failed</source><translation>Δεν ήταν δυνατό να δεσμευτεί ο φάκελος εργασίας για αυτή την εκτέλεση: %1: %2</translation></message>
  <message><source>write_failed</source><translation>Δεν ήταν δυνατή η εγγραφή του %1: %2</translation></message>
  <message><source>read_failed</source><translation>Δεν ήταν δυνατή η ανάγνωση του %1: %2</translation></message>
  <message><source>disk_full</source><translation>Ο δίσκος είναι γεμάτος: δεν ήταν δυνατή η εγγραφή του %1. Ελευθερώστε χώρο και δοκιμάστε ξανά.</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>duration_hours</source><translation>%1 ώρ. %2 λεπ. %3 δευτ.</translation></message>
  <message><source>duration_minutes</source><translation>%1 λεπ. %2 δευτ.</translation></message>
  <message><source>duration_seconds</source><translation>%1 δευτ.</translation></message>
</context>
<context><name>ExternalProcess</name>
  <message><source>program_not_started</source><translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος %1: %2</translation></message>
</context>
</TS>
