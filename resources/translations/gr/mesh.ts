<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Πολύ λίγα σημεία στα επιλεγμένα επίπεδα για τη δημιουργία πλέγματος</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Υπολογισμός πλέγματος</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Ο υπολογισμός του πλέγματος απέτυχε. Δοκιμάστε ξανά σε χαμηλότερο επίπεδο.</translation></message>
  <message><source>cloud_without_normals</source><translation>Το νέφος σημείων «%1» δεν έχει κάθετα διανύσματα, από τα οποία υπολογίζεται το πλέγμα: υπολογίστε πρώτα τα κάθετα διανύσματά του.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Η εικόνα %1 δεν μπορεί να διαβαστεί, δεν είναι αρχείο JPEG ή δεν έχει το μέγεθος της κάμεράς της.</translation></message>
  <message><source>no_usable_photograph</source><translation>Δεν ήταν δυνατή η ανάγνωση καμίας προσανατολισμένης εικόνας. Πρέπει να είναι αρχεία JPEG στον φάκελο εικόνων του έργου.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Απλοποίηση πλέγματος</translation></message>
  <message><source>no_triangles_wanted</source><translation>Ένα πλέγμα δεν μπορεί να απλοποιηθεί σε μηδέν τρίγωνα: ζητήστε τουλάχιστον ένα</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Υπολογισμός υφής πλέγματος</translation></message>
</context>
</TS>
