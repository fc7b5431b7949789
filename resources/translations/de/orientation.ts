<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>Merkmalsextraktion läuft</translation></message>
  <message><source>selecting_pairs</source><translation>Paare für die Merkmalszuordnung werden gewählt</translation></message>
  <message><source>running_image_matching</source><translation>Bildzuordnung läuft</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Bündelblockausgleichung läuft</translation></message>
  <message><source>running_telemetry_orientation</source><translation>Orientierung mit Telemetrie läuft</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>Bündelblockausgleichung erfolgreich abgeschlossen</translation></message>
  <message><source>need_more_images</source><translation>Für die Rekonstruktion werden mehr Bilder benötigt</translation></message>
  <message><source>no_overlapping_images</source><translation>Es konnten keine zwei Bilder zugeordnet werden. Die Bilder müssen lesbar sein und sich überlappen.</translation></message>
  <message><source>failed_writing_features</source><translation>Merkmale konnten nicht nach %1 geschrieben werden: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>Der globale Modus konnte die Bilder nicht platzieren: Zu wenige von ihnen sind durch Zuordnungen zu einem stimmigen Block verbunden. Fügen Sie Bilder mit mehr Überlappung hinzu oder wählen Sie den inkrementellen Modus.</translation></message>
  <message><source>sfm_growing_failed</source><translation>Die vom globalen Modus platzierten Bilder konnten nicht zu einer Szene ergänzt werden: Zu wenige Punkte sind in genügend Bildern zu sehen. Fügen Sie Bilder mit mehr Überlappung hinzu oder wählen Sie den inkrementellen Modus.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>Der inkrementelle Modus konnte die Bilder nicht orientieren: Kein Bildpaar eignet sich als Anfang, oder zu wenige Zuordnungen verbinden die übrigen damit. Fügen Sie Bilder mit mehr Überlappung hinzu.</translation></message>
  <message><source>photographs_not_oriented</source><translation>Bündelblockausgleichung abgeschlossen: %1 von %2 Fotos orientiert. Nicht orientiert: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>Zu wenige Passpunkte sind in den Bildern markiert, oder sie liegen auf einer Linie.</translation></message>
  <message><source>contradictory_gcps</source><translation>Die Passpunkte widersprechen den Bildern. Prüfen Sie ihre Koordinaten und Markierungen.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>Die Ausgleichung auf die Passpunkte hat keine Lösung gefunden.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>Die Szene wird an die Passpunkte angeglichen</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>Die Ausgleichung zerreißt den Bildverband, um sie zu treffen; ohne %1, nach seinem Abstand von einer vorläufigen Einpassung, bleibt er ganz. Machen Sie ihn zum Kontrollpunkt oder prüfen Sie seine Koordinaten und Markierungen.</translation></message>
  <message><source>torn_without_each</source><translation>Die Ausgleichung zerreißt den Bildverband, um sie zu treffen, und auch ohne einen einzelnen von %1, die am stärksten an ihm ziehen, bleibt er nicht ganz: Mehr als einer kann falsch sein, oder ihre Genauigkeiten sind zu eng. Prüfen Sie ihre Koordinaten, Genauigkeiten und Markierungen.</translation></message>
  <message><source>gross_gcps</source><translation>Diese weichen weit von den anderen ab, nach ihrem Abstand von einer Einpassung, die sie nicht beeinflussen: %1. Machen Sie sie zu Kontrollpunkten oder prüfen Sie ihre Koordinaten und Markierungen.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>Passpunkte, die weiter von der ausgeglichenen Szene entfernt sind als ihre Genauigkeit: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>Kontrollpunkte, die weiter von der ausgeglichenen Szene entfernt sind als ihre Genauigkeit: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, Genauigkeit %3)</translation></message>
  <message><source>focal_length_moved</source><translation>Die Brennweite hat sich von %1 px, wie die Tags der Fotos sie angeben, auf %2 px verschoben (%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>Von der Ausgleichung ausgelassene Markierungen, da sie weit von ihrem Punkt entfernt liegen: %1. Korrigieren Sie sie in der Liste der Markierungen oder entfernen Sie sie.</translation></message>
  <message><source>gross_mark</source><translation>%1 in %2, %3 px entfernt</translation></message>
  <message><source>gross_mark_on_other</source><translation>%1 in %2, %3 px entfernt und %4 px von der Markierung von %5</translation></message>
  <message><source>swapped_gcps</source><translation>Zwei von ihnen passen weit besser zu den Markierungen des anderen als zu ihren eigenen, als wären ihre Koordinaten in der Liste vertauscht: %1 und %2, nach ihrem Abstand von einer vorläufigen Anpassung. Prüfen Sie ihre Namen und Koordinaten.</translation></message>
  <message><source>block_turned_over</source><translation>Die Passpunkte würden den Block umdrehen: seine Kameras stünden unter dem Gelände, das sie fotografieren, und blickten nach oben. Prüfen Sie die Achsreihenfolge der Liste (Rechtswert, Hochwert, Höhe; manche Empfänger schreiben den Hochwert zuerst) und importieren Sie sie erneut.</translation></message>
  <message><source>gross_mark_outside</source><translation>%1 in %2, %3 px von dort entfernt, wo ihr Punkt außerhalb des Fotos liegt</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%1 in %2, %3 px von dort entfernt, wo ihr Punkt außerhalb des Fotos liegt, und %4 px von der Markierung von %5</translation></message>
  <message><source>gross_mark_behind</source><translation>%1 in %2, deren Kamera ihren Punkt hinter sich hat</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%1 in %2, deren Kamera ihren Punkt hinter sich hat, und %3 px von der Markierung von %4</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, außerhalb des Fotos</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>Punkt hinter der Kamera</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>Punkt nur in einem Foto markiert</translation></message>
  <message><source>mark_residual_not_located</source><translation>Punkt nicht bestimmt</translation></message>
  <message><source>mark_not_used</source><translation>%1 (nicht verwendet)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>ausgeschaltet, und der Punkt hat weniger als zwei verwendete Markierungen</translation></message>
  <message><source>one_mark_point</source><translation>%1 (in %2)</translation></message>
  <message><source>one_mark_points</source><translation>Punkte, die nur in einem Foto markiert sind und Markierungen in zwei Fotos brauchen, um verwendet zu werden: %1. Markieren Sie sie in einem zweiten Foto.</translation></message>
</context>
</TS>
