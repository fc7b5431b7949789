<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>SupervisorService</name>
  <message><source>error_bad_reply</source><translation>Η απάντηση της υπηρεσίας ενημερώσεων δεν μπορεί να διαβαστεί.</translation></message>
  <message><source>error_checksum</source><translation>Το ληφθέν αρχείο δεν αντιστοιχεί στο άθροισμα ελέγχου του και διαγράφηκε.</translation></message>
  <message><source>error_no_answer</source><translation>Ο διακομιστής δεν απάντησε εγκαίρως.</translation></message>
  <message><source>error_no_service</source><translation>Δεν έχει οριστεί υπηρεσία ενημερώσεων.</translation></message>
  <message><source>error_not_https</source><translation>Η διεύθυνση απορρίφθηκε, επειδή δεν είναι διεύθυνση https.</translation></message>
  <message><source>error_status</source><translation>Το αίτημα απέτυχε με κατάσταση %1.</translation></message>
  <message><source>error_write</source><translation>Δεν ήταν δυνατή η εγγραφή του ληφθέντος αρχείου.</translation></message>
</context>
</TS>
