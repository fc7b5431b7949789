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
<context><name>CloudUpload</name>
  <message><source>step_login</source><translation>Η σύνδεση στην υπηρεσία cloud</translation></message>
  <message><source>step_user</source><translation>Η ανάγνωση του χρήστη της υπηρεσίας cloud</translation></message>
  <message><source>step_upload</source><translation>Η δημιουργία της μεταφόρτωσης</translation></message>
  <message><source>step_files</source><translation>Η προσθήκη του αρχείου στη μεταφόρτωση</translation></message>
  <message><source>step_send</source><translation>Η αποστολή του αρχείου</translation></message>
  <message><source>step_failed</source><translation>%1 απέτυχε: %2</translation></message>
  <message><source>not_authorised</source><translation>η υπηρεσία αρνήθηκε την πρόσβαση</translation></message>
  <message><source>http_status</source><translation>η υπηρεσία απάντησε με κατάσταση %1</translation></message>
  <message><source>no_json</source><translation>η απάντηση της υπηρεσίας δεν μπορεί να διαβαστεί</translation></message>
  <message><source>answer_lacks</source><translation>από την απάντηση της υπηρεσίας λείπει το «%1»</translation></message>
  <message><source>address_not_allowed</source><translation>η υπηρεσία έδωσε μια διεύθυνση που δεν επιτρέπεται</translation></message>
  <message><source>impossible_offset</source><translation>η υπηρεσία ανέφερε αδύνατη μετατόπιση</translation></message>
  <message><source>acknowledged</source><translation>%1· η υπηρεσία επιβεβαίωσε %2 από %3 byte</translation></message>
  <message><source>stopped</source><translation>διακόπηκε</translation></message>
  <message><source>no_address</source><translation>Δεν έχει οριστεί διεύθυνση της υπηρεσίας cloud.</translation></message>
  <message><source>https_required</source><translation>Η υπηρεσία cloud πρέπει να προσεγγίζεται μέσω https.</translation></message>
</context>
</TS>
