<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Externe Bilder</translation></message>
  <message><source>other</source><translation>Andere</translation></message>
  <message><source>point_clouds</source><translation>Punktwolken</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>clip</source><translation>Ausschneiden</translation></message>
  <message><source>clip_popup_notice</source><translation>Jeder Layer wird am Ende ein eigenes Objekt</translation></message>
  <message><source>clip_popup_title</source><translation>Objekte ausschneiden</translation></message>
  <message><source>save_as</source><translation>Speichern unter...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Automatische Registrierung</translation></message>
  <message><source>automatic_registration</source><translation>Automatische Registrierung</translation></message>
  <message><source>by_color</source><translation>Nach Farbe</translation></message>
  <message><source>calculate_cloud_color</source><translation>Punktwolkenfarbe</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Möchten Sie die Farbe der Punktwolke (neu) berechnen?</translation></message>
  <message><source>calculate_colors</source><translation>Einfärben</translation></message>
  <message><source>calculate_normals</source><translation>Normalen berechnen</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Möchten Sie die Normalen berechnen? Dabei wird der Verlauf gelöscht.</translation></message>
  <message><source>calculate_profile</source><translation>Profil berechnen</translation></message>
  <message><source>calculating_profiles</source><translation>Profile werden berechnet</translation></message>
  <message><source>classify</source><translation>Klassifizierung</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Punktwolke wird eingefärbt</translation></message>
  <message><source>cloud_xray</source><translation>Röntgenansicht</translation></message>
  <message><source>cloud_xray_process</source><translation>Röntgenansicht wird berechnet</translation></message>
  <message><source>duplicate</source><translation>Duplizieren</translation></message>
  <message><source>external_view_group_remove</source><translation>Externe Bildgruppe entfernen</translation></message>
  <message><source>external_view_remove</source><translation>Externes Bild entfernen</translation></message>
  <message><source>filtering_points</source><translation>Punkte werden gefiltert</translation></message>
  <message><source>generate_points</source><translation>CAD-Punkte erzeugen</translation></message>
  <message><source>generating_points</source><translation>CAD-Punkte werden erzeugt</translation></message>
  <message><source>invert_normals</source><translation>Normalen umkehren</translation></message>
  <message><source>list_of_point_clouds</source><translation>Liste der Punktwolken:</translation></message>
  <message><source>max_points</source><translation>Max. dargestellte Punkte:</translation></message>
  <message><source>merge</source><translation>Zusammenführen</translation></message>
  <message><source>point_class_remove</source><translation>Entfernen</translation></message>
  <message><source>point_render_size</source><translation>Darstellungsgröße der Punkte:</translation></message>
  <message><source>points_count</source><translation>Gesamt: %1 Punkte</translation></message>
  <message><source>points_to_class_process</source><translation>Punktklassen werden zugewiesen</translation></message>
  <message><source>polygon_selection</source><translation>Polygonauswahl:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Kein Punkt der angezeigten Punktwolken liegt entlang der Profillinie: es gibt kein Profil</translation></message>
  <message><source>reduce_no_points</source><translation>In den gewählten Klassen bleibt kein angezeigter Punkt zum Behalten.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Punktwolke ausdünnen</translation></message>
  <message><source>remove_external_view</source><translation>Externes Bild entfernen</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Möchten Sie das externe Bild entfernen?</translation></message>
  <message><source>remove_external_view_group</source><translation>Externe Bildgruppe entfernen</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Möchten Sie die externe Bildgruppe entfernen?</translation></message>
  <message><source>remove_gps_time</source><translation>Scanzeit entfernen</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Möchten Sie die Scanzeit entfernen?</translation></message>
  <message><source>remove_intensity</source><translation>Intensität entfernen</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Möchten Sie die Intensität entfernen?</translation></message>
  <message><source>remove_normals</source><translation>Normalen entfernen</translation></message>
  <message><source>remove_normals_confirm</source><translation>Möchten Sie die Normalen entfernen?</translation></message>
  <message><source>remove_return_data</source><translation>Echodaten entfernen</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Möchten Sie die Echodaten entfernen?</translation></message>
  <message><source>render_color_custom</source><translation>Benutzerdefiniert</translation></message>
  <message><source>render_color_default</source><translation>Standard</translation></message>
  <message><source>render_color_dialog</source><translation>Eigene Farbe wählen</translation></message>
  <message><source>render_color_point</source><translation>Punktfarbe</translation></message>
  <message><source>selecting_points_by_color</source><translation>Punkte werden nach Farbe ausgewählt</translation></message>
  <message><source>set_class_to_points</source><translation>Klasse der gewählten Punkte setzen</translation></message>
  <message><source>set_this_class_to_points</source><translation>Diese Klasse den gewählten Punkten zuweisen</translation></message>
  <message><source>tools</source><translation>Werkzeuge:</translation></message>
  <message><source>transform</source><translation>Transformieren</translation></message>
  <message><source>unlimited</source><translation>unbegrenzt</translation></message>
  <message><source>view_options</source><translation>Ansichtsoptionen:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Mittlere Höhe...</translation></message>
  <message><source>cad_selection_no_data</source><translation>In den gewählten CAD-Layern wurden keine geschlossenen Linien gefunden.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Geschlossene Linien der gewählten Layer werden zur Punktauswahl verwendet.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Punktauswahl aus CAD</translation></message>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>clear</source><translation>Leeren</translation></message>
  <message><source>clip_progress</source><translation>Objekt wird gerade anhand des Layers ausgeschnitten: %1</translation></message>
  <message><source>clip_title</source><translation>Objekte werden ausgeschnitten</translation></message>
  <message><source>confirm_delete</source><translation>Möchten Sie %1 löschen?</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>delete_other</source><translation>Andere löschen</translation></message>
  <message><source>delete_selected</source><translation>Ausgewählte löschen</translation></message>
  <message><source>deleting_objects</source><translation>Objekte werden gelöscht</translation></message>
  <message><source>deselect</source><translation>Auswahl aufheben</translation></message>
  <message><source>from_cad</source><translation>Aus CAD</translation></message>
  <message><source>height_dialog</source><translation>Höhe [%1]:</translation></message>
  <message><source>heightmap</source><translation>Höhenkarte</translation></message>
  <message><source>heightmap_gps_time</source><translation>Scanzeit</translation></message>
  <message><source>heightmap_height</source><translation>Höhe</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensität</translation></message>
  <message><source>heightmap_none</source><translation>Keine</translation></message>
  <message><source>heightmap_return_data</source><translation>Echodaten</translation></message>
  <message><source>increase_height</source><translation>Höhe erhöhen...</translation></message>
  <message><source>increase_height_dialog</source><translation>Höhe erhöhen</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Höhe erhöhen um [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Punkte bearbeiten</translation></message>
  <message><source>manual_registration</source><translation>Manuelle Registrierung</translation></message>
  <message><source>measurement</source><translation>Messung</translation></message>
  <message><source>move</source><translation>Verschieben...</translation></message>
  <message><source>point_snapping</source><translation>Punktfang</translation></message>
  <message><source>redo</source><translation>Wiederholen</translation></message>
  <message><source>select</source><translation>Auswählen</translation></message>
  <message><source>set_height</source><translation>Höhe setzen auf ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Eben setzen auf</translation></message>
  <message><source>shading</source><translation>Schattierung</translation></message>
  <message><source>undo</source><translation>Rückgängig</translation></message>
  <message><source>zoom_to</source><translation>Auf dieses Objekt zoomen</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Vollständige 3D-Meshes</translation></message>
  <message><source>other</source><translation>Andere</translation></message>
  <message><source>regular_grid_meshes</source><translation>Rastermeshes</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Möchten Sie %1 löschen?</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>deleting_contours</source><translation>Höhenlinien werden gelöscht</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>DXF exportieren</translation></message>
  <message><source>export_pdf</source><translation>PDF exportieren</translation></message>
  <message><source>exporting</source><translation>Höhenlinien werden exportiert</translation></message>
  <message><source>list_of_contours</source><translation>Liste der Höhenlinien:</translation></message>
  <message><source>no_contours_to_export</source><translation>Haken Sie zuerst die zu exportierenden Höhenlinien an.</translation></message>
  <message><source>save_contours_dxf</source><translation>Höhenlinien als DXF speichern</translation></message>
  <message><source>save_contours_pdf</source><translation>Höhenlinien als PDF speichern</translation></message>
  <message><source>sets_written</source><translation>Geschrieben nach %1: %2, jede auf Layern, die nach ihr benannt sind.</translation></message>
  <message><source>show_height</source><translation>Höhe anzeigen</translation></message>
  <message><source>simplify</source><translation>Vereinfachen</translation></message>
  <message><source>simplify_contour_lines</source><translation>Höhenlinien vereinfachen</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Möchten Sie die Höhenlinien vereinfachen?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Fläche berechnen</translation></message>
  <message><source>confirm_delete</source><translation>Möchten Sie %1 löschen?</translation></message>
  <message><source>cut</source><translation>Zuschneiden</translation></message>
  <message><source>cutting</source><translation>Zuschneiden...</translation></message>
  <message><source>cutting_completed</source><translation>Zuschneiden abgeschlossen.</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>deleting_dofs</source><translation>Orthofotos werden gelöscht</translation></message>
  <message><source>export_dof</source><translation>Exportieren</translation></message>
  <message><source>export_dof_as</source><translation>Orthofoto als PDF-, JPEG- oder TIFF-Datei exportieren. Ein Assistent mit weiteren Parametern öffnet sich.</translation></message>
  <message><source>export_image</source><translation>Als Bild exportieren</translation></message>
  <message><source>export_pdf</source><translation>Als PDF exportieren</translation></message>
  <message><source>list_of_dofs</source><translation>Liste der Orthofotos:</translation></message>
  <message><source>merge</source><translation>Zusammenführen</translation></message>
  <message><source>recalculate_dof</source><translation>Orthofoto neu berechnen</translation></message>
  <message><source>recalculating_dof</source><translation>Orthofoto wird neu berechnet</translation></message>
  <message><source>select</source><translation>Auswählen</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>CAD-Elemente werden auf das Mesh projiziert</translation></message>
  <message><source>calculate_colors</source><translation>Einfärben</translation></message>
  <message><source>calculate_contour_lines</source><translation>Höhenlinien berechnen</translation></message>
  <message><source>calculate_mesh_color</source><translation>Farbe der Mesh-Knoten</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Möchten Sie die Farbe der Mesh-Knoten (neu) berechnen?</translation></message>
  <message><source>calculate_texture</source><translation>Textur berechnen</translation></message>
  <message><source>calculate_volume</source><translation>Volumen berechnen</translation></message>
  <message><source>calculating_contours</source><translation>Höhenlinien werden berechnet ...</translation></message>
  <message><source>calculating_texture</source><translation>Textur wird aus dem Orthofoto berechnet</translation></message>
  <message><source>calculating_volumes</source><translation>Volumen werden berechnet</translation></message>
  <message><source>convert_point_cloud</source><translation>In Punktwolke umwandeln</translation></message>
  <message><source>disabled</source><translation>Deaktiviert</translation></message>
  <message><source>drape_orthophoto</source><translation>Orthofoto überlagern</translation></message>
  <message><source>duplicate</source><translation>Duplizieren</translation></message>
  <message><source>flatten</source><translation>Einebnen</translation></message>
  <message><source>illegal_vector_size</source><translation>Ein Volumen braucht genau zwei Flächen</translation></message>
  <message><source>list_of_mesh</source><translation>Liste der Meshes:</translation></message>
  <message><source>manual_registration</source><translation>Manuelle Registrierung</translation></message>
  <message><source>merge</source><translation>Zusammenführen</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Mesh-Knoten werden eingefärbt</translation></message>
  <message><source>polygon_selection</source><translation>Polygonauswahl:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>CAD auf Mesh projizieren</translation></message>
  <message><source>remove_texture</source><translation>Textur entfernen</translation></message>
  <message><source>render_color_custom</source><translation>Benutzerdefiniert</translation></message>
  <message><source>render_color_default</source><translation>Standard</translation></message>
  <message><source>render_color_dialog</source><translation>Eigene Farbe wählen</translation></message>
  <message><source>render_color_surface</source><translation>Flächenfarbe</translation></message>
  <message><source>show_grid</source><translation>Gitter anzeigen</translation></message>
  <message><source>show_texture</source><translation>Textur anzeigen</translation></message>
  <message><source>simplify</source><translation>Vereinfachen</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Höhenlinien werden vereinfacht ...</translation></message>
  <message><source>texture</source><translation>Textur</translation></message>
  <message><source>texture_compression_off</source><translation>Aus</translation></message>
  <message><source>texture_compression_on</source><translation>Ein</translation></message>
  <message><source>texture_compression_options</source><translation>Texturkompression</translation></message>
  <message><source>tools</source><translation>Werkzeuge:</translation></message>
  <message><source>transform</source><translation>Transformieren</translation></message>
  <message><source>triangles_count</source><translation>Gesamt: %1 Dreiecke</translation></message>
  <message><source>view_options</source><translation>Ansichtsoptionen:</translation></message>
  <message><source>volumes_calculated</source><translation>Volumen berechnet</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Keine geeignete Auswahl für die Volumenberechnung gefunden</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Leere Auswahl</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Ein Volumen wird dort gemessen, wo ein auf der Ausgangsfläche %1 ausgewählter Bereich einen auf der Endfläche %2 ausgewählten Bereich überlappt. Wählen Sie die Fläche mit Auswählen auf beiden Oberflächen aus oder berechnen Sie aus CAD-Polygonen.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Ein Volumen wird über dem auf %1 ausgewählten Bereich gemessen. Wählen Sie die Fläche mit Auswählen auf dieser Oberfläche aus oder berechnen Sie aus CAD-Polygonen.</translation></message>
  <message><source>wire_only</source><translation>Nur Drahtgitter</translation></message>
  <message><source>wireframe_render_options</source><translation>Drahtgitter</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Punkttext:</translation></message>
  <message><source>confirm_delete</source><translation>Möchten Sie %1 löschen?</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>deleting_profiles</source><translation>Profile werden gelöscht</translation></message>
  <message><source>list_of_profiles</source><translation>Liste der Profile:</translation></message>
  <message><source>profile_title</source><translation>Profiltitel:</translation></message>
  <message><source>text_size</source><translation>Textgröße:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Überhöhung</translation></message>
  <message><source>x_axis</source><translation>X-Achse:</translation></message>
  <message><source>y_axis</source><translation>Y-Achse:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D-Fläche:</translation></message>
  <message><source>area_3d</source><translation>3D-Fläche:</translation></message>
  <message><source>confirm_delete</source><translation>Möchten Sie %1 löschen?</translation></message>
  <message><source>cut</source><translation>Abtrag:</translation></message>
  <message><source>delete</source><translation>Löschen</translation></message>
  <message><source>deleting_volumes</source><translation>Volumen werden gelöscht</translation></message>
  <message><source>fill</source><translation>Auftrag:</translation></message>
  <message><source>heatmap</source><translation>Heatmap:</translation></message>
  <message><source>list_of_volumes</source><translation>Liste der Volumen</translation></message>
  <message><source>load</source><translation>Laden</translation></message>
  <message><source>total</source><translation>Gesamt:</translation></message>
  <message><source>total_results</source><translation>Gesamtergebnisse:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Linienfarbe wählen</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>ABTRAG</translation></message>
  <message><source>fill</source><translation>AUFTRAG</translation></message>
  <message><source>maximum</source><translation>Maximum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
