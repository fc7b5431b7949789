<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Στα %1 θα υπήρχε περίπου ένα σημείο ανά εικονοστοιχείο.</translation></message>
  <message><source>nearly_empty_image</source><translation>Το «%1» δείχνει σημείο στο %2 των εικονοστοιχείων του στα %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Το πλαίσιό του περιέχει %1 σημεία του νέφους, στο %2 των εικονοστοιχείων: %3 σημεία ανά εικονοστοιχείο.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Σχεδιάστηκαν %1 από αυτά (%2): τα υπόλοιπα βρίσκονται σε επιφάνειες στραμμένες προς την όψη, οι οποίες ξεθωριάζουν.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Μεγαλύτερα εικονοστοιχεία δεν θα τα έδειχναν.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Στα %1 θα υπήρχε περίπου ένα σχεδιασμένο σημείο ανά εικονοστοιχείο.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Ακόμη και στα %1, το μεγαλύτερο εικονοστοιχείο που δέχεται ο διάλογος, θα υπήρχαν περίπου %2 σχεδιασμένα σημεία ανά εικονοστοιχείο.</translation></message>
  <message><source>nearly_empty_title</source><translation>Σχεδόν τίποτα δεν απεικονίστηκε</translation></message>
  <message><source>tools</source><translation>Εργαλεία</translation></message>
  <message><source>views</source><translation>Όψεις</translation></message>
  <message><source>align_xray_tooltip</source><translation>Ευθυγράμμιση μοντέλου</translation></message>
  <message><source>layout_section_tooltip</source><translation>Υπολογισμός νέας κάτοψης/τομής</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Εργαλείο σχεδίασης σημείων</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Εργαλείο σχεδίασης γραμμών</translation></message>
  <message><source>snap_mode_point</source><translation>Σημείο</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Άκρο</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Μέσο</translation></message>
  <message><source>snap_mode_nearest</source><translation>Πλησιέστερο</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Κάθετο</translation></message>
  <message><source>object_ucs</source><translation>UCS αντικειμένου</translation></message>
  <message><source>snapper_settings</source><translation>Ρυθμίσεις έλξης:</translation></message>
  <message><source>ucs_settings</source><translation>Ρυθμίσεις UCS:</translation></message>
  <message><source>select_all</source><translation>Επιλογή όλων</translation></message>
  <message><source>deselect_all</source><translation>Αποεπιλογή όλων</translation></message>
  <message><source>recalculate</source><translation>Επανυπολογισμός</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Δεν είναι δυνατός ο επανυπολογισμός ακτίνων X χωρίς το νέφος σημείων πηγής</translation></message>
  <message><source>detect_lines</source><translation>Ανίχνευση γραμμών</translation></message>
  <message><source>save_as</source><translation>Αποθήκευση ως...</translation></message>
  <message><source>delete</source><translation>Διαγραφή</translation></message>
  <message><source>confirm_delete</source><translation>Θέλετε να διαγραφεί το %1;</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Δεν είναι δυνατή η διαγραφή τυπικής όψης</translation></message>
  <message><source>properties</source><translation>Ιδιότητες</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Ο επανυπολογισμός αυτών των ακτίνων X δεν είναι δυνατός, επειδή το νέφος σημείων πηγής διαγράφηκε.</translation></message>
  <message><source>calculating_xray</source><translation>Υπολογισμός όψεων 2D</translation></message>
  <message><source>cloud_xray_process</source><translation>Επεξεργασία όψης %1</translation></message>
  <message><source>layout</source><translation>Κάτοψη</translation></message>
  <message><source>section</source><translation>Τομή</translation></message>
  <message><source>detecting_lines</source><translation>Ανίχνευση γραμμών</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Κάτοψη</translation></message>
  <message><source>front</source><translation>Πρόσοψη</translation></message>
  <message><source>right</source><translation>Δεξιά όψη</translation></message>
  <message><source>views</source><translation>Όψεις</translation></message>
</context>
</TS>
