<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Υπολογισμός βέλτιστου κατωφλίου</translation></message>
  <message><source>title</source><translation>Αυτόματη ανίχνευση γραμμών</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Το πολύγωνο δεν περικλείει εμβαδόν</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Η ισοδιάσταση είναι αρνητική, πολύ μικρή ή δεν είναι αριθμός</translation></message>
  <message><source>no_contour_levels</source><translation>Κανένα ύψος της επιφάνειας δεν είναι πολλαπλάσιο της ισοδιάστασης των %1 m: δεν υπάρχει ισοϋψής</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>δημιουργήθηκε</translation></message>
  <message><source>outline_outside_surfaces</source><translation>Το περίγραμμα «%1» βρίσκεται έξω από την περιοχή που καλύπτουν και οι δύο επιφάνειες: δεν περιέχει όγκο</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Υπολογισμός μηκοτομής</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Υπολογισμός διατομής</translation></message>
  <message><source>invalid_line</source><translation>Η γραμμή ορισμού έχει μη έγκυρο σημείο</translation></message>
  <message><source>invalid_spacing</source><translation>Μια απόσταση του προφίλ είναι αρνητική, πολύ μικρή ή δεν είναι αριθμός</translation></message>
</context>
</TS>
