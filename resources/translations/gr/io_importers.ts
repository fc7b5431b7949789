<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>GenericImporterBase</name>
  <message><source>area_detection_empty_result</source><translation>Δεν ήταν δυνατός ο εντοπισμός της περιοχής των δεδομένων, επειδή δεν έχουν έγκυρες συντεταγμένες στο σύστημα συντεταγμένων εισόδου.</translation></message>
  <message><source>invalid_operation</source><translation>Δεν έχει επιλεγεί έγκυρος μετασχηματισμός συντεταγμένων.</translation></message>
  <message><source>invalid_target_crs</source><translation>Το σύστημα συντεταγμένων του έργου δεν είναι έγκυρο.</translation></message>
  <message><source>missing_grid_file</source><translation>Λείπει ένα αρχείο καννάβου ή γεωειδούς που χρειάζεται ο μετασχηματισμός συντεταγμένων.</translation></message>
  <message><source>missing_source_crs</source><translation>Δεν έχει επιλεγεί σύστημα συντεταγμένων εισόδου.</translation></message>
  <message><source>missing_target_crs</source><translation>Δεν έχει επιλεγεί σύστημα συντεταγμένων έργου.</translation></message>
  <message><source>no_operations_found</source><translation>Δεν βρέθηκε μετασχηματισμός μεταξύ των δύο συστημάτων συντεταγμένων για την περιοχή των δεδομένων.</translation></message>
  <message><source>utm_zone_not_found</source><translation>Καμία ζώνη UTM της επιλεγμένης ομάδας δεν καλύπτει τα δεδομένα.</translation></message>
</context>
<context><name>ExifTelemetryImporter</name>
  <message><source>images_without_position</source><translation>%1 εικόνες δεν έχουν θέση στα μεταδεδομένα τους και κρατούν την τηλεμετρία τους: %2</translation></message>
  <message><source>images_without_position_or_telemetry</source><translation>%1 εικόνες δεν έχουν θέση στα μεταδεδομένα τους ούτε τηλεμετρία: %2</translation></message>
</context>
<context><name>GenericPointCloudImporter</name>
  <message><source>point_count_differs</source><translation>Το αρχείο μετρά %1 σημεία, και διαβάστηκαν %2</translation></message>
</context>
</TS>
