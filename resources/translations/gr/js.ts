<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Δεν είναι δυνατή η ανάγνωση σεναρίου από τη διαδρομή: %1</translation></message>
  <message><source>script_uncaught_exception</source><translation>Μη αντιμετωπισμένη εξαίρεση στη γραμμή %1: %2</translation></message>
</context>
<context><name>Morvane::js::Project</name>
  <message><source>poor_gps_placement</source><translation>Προειδοποίηση: το GPS των φωτογραφιών τοποθετεί κακώς τη σκηνή: αποκλίνει κατά RMS %1 m οριζοντιογραφικά και %2 m υψομετρικά. Χρησιμοποιήστε φωτοσταθερά σημεία για την αποτύπωση.</translation></message>
  <message><source>poor_gps_placement_tilted</source><translation>Προειδοποίηση: το GPS των φωτογραφιών τοποθετεί κακώς τη σκηνή: αποκλίνει κατά RMS %1 m οριζοντιογραφικά και %2 m υψομετρικά. Το επίπεδο των καμερών έχει κλίση %3 μοιρών. Χρησιμοποιήστε φωτοσταθερά σημεία για την αποτύπωση.</translation></message>
  <message><source>prior_data_misaligned</source><translation>Προειδοποίηση: τα δεδομένα τηλεμετρίας και τα φωτοσταθερά σημεία φαίνεται να μην ευθυγραμμίζονται. Ελέγξτε αν όλα τα δεδομένα έχουν εισαχθεί σωστά.</translation></message>
</context>
</TS>
