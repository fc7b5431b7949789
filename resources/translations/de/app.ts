<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Koordinatensystem</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Ein Fehler ist aufgetreten</translation></message>
  <message><source>starting_app</source><translation>Tollvik wird gestartet</translation></message>
  <message><source>epsg_database_invalid</source><translation>Die mitgelieferte Datenbank der Koordinatensysteme kann nicht gelesen werden: installieren Sie das Programm erneut</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 liegt %2 km von den übrigen Daten des Projekts entfernt, vielleicht in einem anderen Koordinatensystem. „%3“ zeigt den Teil mit den meisten Objekten; „%4“ im Menü des Objekts zeigt %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 liegt %2 km von den übrigen Daten des Projekts entfernt, vielleicht in einem anderen Koordinatensystem. Die Orthofoto-Ansicht zeigt den Teil mit den meisten Orthofotos; blenden Sie die übrigen aus, um %1 zu sehen.</translation></message>
  <message><source>report_written</source><translation>Bericht geschrieben nach %1</translation></message>
  <message><source>generate_report_tip</source><translation>Einen PDF-Bericht des aktuellen Projekts erstellen.</translation></message>
  <message><source>load_external_images_tip</source><translation>Externe Bilder wie 360-Grad-Kugelbilder laden</translation></message>
  <message><source>show_images</source><translation>Foto</translation></message>
  <message><source>show_maps</source><translation>Karte</translation></message>
  <message><source>show_telemetry</source><translation>Telemetrie</translation></message>
  <message><source>show_sparse_cloud</source><translation>Orientierte Kameras und dünne Punktwolke</translation></message>
  <message><source>telemetry_select</source><translation>Bilder auswählen</translation></message>
  <message><source>telemetry_deselect</source><translation>Bildauswahl aufheben</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Bildnamen anzeigen</translation></message>
  <message><source>sparse_cloud_select</source><translation>Kameras auswählen</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Kameraauswahl aufheben</translation></message>
  <message><source>sparse_cloud_convert</source><translation>In Punktwolke umwandeln</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Kameranamen anzeigen</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Mit Telemetrie georeferenzieren</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Die orientierten Fotos haben keine Positionen aus der Telemetrie, daher bleibt die Szene in lokalen Koordinaten. Importieren Sie ihre Positionen über Bilder &gt; Telemetrie oder georeferenzieren Sie mit Passpunkten.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferenzierung</translation></message>
  <message><source>import_gcps</source><translation>Passpunkte importieren</translation></message>
  <message><source>orientate_with_gcp</source><translation>Mit Passpunkten georeferenzieren</translation></message>
  <message><source>about</source><translation>Über</translation></message>
  <message><source>about_app</source><translation>Über %1</translation></message>
  <message><source>about_version</source><translation>Version</translation></message>
  <message><source>automatic_registration</source><translation>Automatische Registrierung...</translation></message>
  <message><source>axes</source><translation>Achsen</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Profil berechnen...</translation></message>
  <message><source>calculate_xray</source><translation>Röntgenansicht berechnen</translation></message>
  <message><source>command_line_not_opened</source><translation>Nicht geöffnet: %1. Von der Befehlszeile wird nur ein Tollvik-Projekt (*.qvx) geöffnet. Um eine Punktwolke oder eine andere Datei einem Projekt hinzuzufügen, ziehen Sie sie auf das Fenster oder importieren Sie sie über die Menüs.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Röntgenansichten einer Punktwolke von oben, vorne und rechts berechnen</translation></message>
  <message><source>check_for_updates</source><translation>Nach Updates suchen...</translation></message>
  <message><source>checking_for_update</source><translation>Suche nach Updates ...</translation></message>
  <message><source>classify</source><translation>Klassifizierung...</translation></message>
  <message><source>cloud_xray</source><translation>Röntgenansicht...</translation></message>
  <message><source>contour_lines_tab</source><translation>Höhenlinien</translation></message>
  <message><source>create_new_project_tip</source><translation>Neues Projekt anlegen</translation></message>
  <message><source>exit</source><translation>Beenden</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>export_cameras</source><translation>Kameraparameter exportieren</translation></message>
  <message><source>export_cameras_failed</source><translation>Die Kameraparameter konnten nicht nach %1 geschrieben werden.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 ist weder eine Tabelle (.csv, .dsv) noch eine Szenendatei (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Koordinatensystem als WKT exportieren...</translation></message>
  <message><source>export_undistorted_images</source><translation>Entzerrte Bilder exportieren</translation></message>
  <message><source>exporting_cameras</source><translation>Kameraparameter werden exportiert</translation></message>
  <message><source>exporting_geom</source><translation>Geometriedaten werden exportiert</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Entzerrte Bilder werden exportiert</translation></message>
  <message><source>files_not_loaded</source><translation>Nicht geladene, ausgelassene Dateien: %1 von %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Messbericht erstellen ...</translation></message>
  <message><source>generate_points</source><translation>CAD-Punkte erzeugen...</translation></message>
  <message><source>generate_report</source><translation>Bericht erstellen ...</translation></message>
  <message><source>generating_general_report</source><translation>Bericht wird erstellt</translation></message>
  <message><source>generating_measurements_report</source><translation>Messbericht wird erstellt</translation></message>
  <message><source>help</source><translation>Hilfe</translation></message>
  <message><source>import</source><translation>Importieren</translation></message>
  <message><source>importing_geom</source><translation>Geometriedaten werden importiert</translation></message>
  <message><source>load_ardentis_project</source><translation>Tollvik-Projekt laden</translation></message>
  <message><source>load_dof</source><translation>Orthofoto laden</translation></message>
  <message><source>load_external_images</source><translation>Externe Bilder laden</translation></message>
  <message><source>load_geometry_data</source><translation>CAD laden</translation></message>
  <message><source>load_mesh</source><translation>Mesh laden</translation></message>
  <message><source>load_point_cloud</source><translation>Punktwolke laden</translation></message>
  <message><source>load_volume</source><translation>Volumen laden</translation></message>
  <message><source>loading_ardentis_project</source><translation>Tollvik-Projekt wird geladen</translation></message>
  <message><source>loading_dof</source><translation>Orthofoto-Dateien werden geladen</translation></message>
  <message><source>loading_image_metadata</source><translation>Metadaten der Bilder werden geladen</translation></message>
  <message><source>loading_images</source><translation>Bilder werden geladen</translation></message>
  <message><source>loading_meshes</source><translation>Meshes werden geladen</translation></message>
  <message><source>loading_point_clouds</source><translation>Punktwolken werden geladen</translation></message>
  <message><source>loading_volume</source><translation>Volumen wird geladen</translation></message>
  <message><source>manual_registration</source><translation>Manuelle Registrierung...</translation></message>
  <message><source>merge_point_clouds</source><translation>Angezeigte Punktwolken zusammenführen</translation></message>
  <message><source>meshes_tab</source><translation>Meshes</translation></message>
  <message><source>missing_images_select_folder</source><translation>Ordner auswählen</translation></message>
  <message><source>new_project</source><translation>Neues Projekt</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 oder höher wird benötigt. Bitte aktualisieren Sie die Grafikkartentreiber und starten Sie die Anwendung neu.</translation></message>
  <message><source>no_version_update_message</source><translation>Glückwunsch. Sie haben die neueste Version.</translation></message>
  <message><source>no_version_update_title</source><translation>Versionsaktualisierung</translation></message>
  <message><source>online_tutorials</source><translation>Online-Tutorials</translation></message>
  <message><source>open</source><translation>Öffnen</translation></message>
  <message><source>open_existing_file_tip</source><translation>Eine vorhandene Datei öffnen</translation></message>
  <message><source>options</source><translation>Optionen</translation></message>
  <message><source>orthophotos_tab</source><translation>Orthofotos</translation></message>
  <message><source>point_clouds_menu</source><translation>Punktwolken</translation></message>
  <message><source>point_clouds_tab</source><translation>Punktwolken</translation></message>
  <message><source>processing</source><translation>Verarbeitung</translation></message>
  <message><source>profiles_tab</source><translation>Profile</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Koordinatensystem...</translation></message>
  <message><source>ready</source><translation>Bereit</translation></message>
  <message><source>recent_projects</source><translation>Zuletzt geöffnete Projekte</translation></message>
  <message><source>reduce_point_cloud</source><translation>Punktwolke ausdünnen...</translation></message>
  <message><source>save</source><translation>Speichern</translation></message>
  <message><source>save_as</source><translation>Speichern unter...</translation></message>
  <message><source>save_changes</source><translation>Möchten Sie die Änderungen an %1 speichern?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 wurde seit dem Öffnen oder Speichern in diesem Fenster von einem anderen Programm oder Fenster ersetzt, vielleicht mit Arbeit, die dieses Fenster nicht enthält. Durch das Projekt dieses Fensters ersetzen? Nein speichert das Projekt dieses Fensters unter einem anderen Namen und behält beide.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Diese Dateien entstanden, bevor das Projekt einen Ordner hatte, und liegen im temporären Ordner des Programms, der beim Beenden entfernt wird: %1. Sollen sie in einem Ordner Ihrer Wahl behalten werden?</translation></message>
  <message><source>keep_results_folder</source><translation>Dateien behalten in</translation></message>
  <message><source>results_not_kept</source><translation>Diese Dateien konnten nicht nach %1 verschoben werden und liegen noch im temporären Ordner des Programms: %2</translation></message>
  <message><source>newer_autosave</source><translation>Die automatische Sicherung %1 (geschrieben %2) ist neuer als das Projekt %3 (gespeichert %4): Sie kann ungespeicherte Arbeit enthalten. Stattdessen die automatische Sicherung öffnen? Keine der beiden Dateien wird geändert, bevor Sie speichern.</translation></message>
  <message><source>save_dof_as</source><translation>Orthofoto speichern unter...</translation></message>
  <message><source>save_geom_as</source><translation>CAD speichern unter...</translation></message>
  <message><source>save_mesh_as</source><translation>Mesh speichern unter...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Punktwolke speichern unter...</translation></message>
  <message><source>save_project_as</source><translation>Tollvik-Projekt speichern unter...</translation></message>
  <message><source>save_project_as_tip</source><translation>Projekt speichern unter...</translation></message>
  <message><source>save_project_tip</source><translation>Projekt speichern</translation></message>
  <message><source>save_several_dofs</source><translation>Mehrere Orthofotos können nicht gespeichert werden. Zeigen Sie nur das zu speichernde an.</translation></message>
  <message><source>save_several_meshes</source><translation>Mehrere Meshes können nicht gespeichert werden. Markieren Sie das zu speichernde im Mesh-Tab, oder zeigen Sie nur dieses an.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Mehrere Punktwolken können nicht gespeichert werden. Zeigen Sie nur die zu speichernde an.</translation></message>
  <message><source>save_several_volumes</source><translation>Mehrere Volumen können nicht gespeichert werden. Zeigen Sie nur das zu speichernde an.</translation></message>
  <message><source>save_volume_as</source><translation>Volumen speichern unter...</translation></message>
  <message><source>saving_dof</source><translation>Orthofoto wird gespeichert</translation></message>
  <message><source>saving_mesh</source><translation>Mesh wird gespeichert</translation></message>
  <message><source>saving_point_cloud</source><translation>Punktwolke wird gespeichert</translation></message>
  <message><source>saving_project</source><translation>Projekt wird gespeichert</translation></message>
  <message><source>saving_volume</source><translation>Volumen wird gespeichert</translation></message>
  <message><source>select_by_color</source><translation>Punkte nach Farbe auswählen...</translation></message>
  <message><source>settings</source><translation>Anwendungseinstellungen</translation></message>
  <message><source>triangulate_mesh</source><translation>Mesh aus CAD-Daten triangulieren</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Die Punkte der gewählten Layer werden bei der Triangulation als Eckpunkte verwendet.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Mesh-Triangulation</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Die entzerrten Bilder würden die Fotos überschreiben. Wählen Sie einen anderen Ordner oder ein Präfix.</translation></message>
  <message><source>uom</source><translation>Einheit</translation></message>
  <message><source>upload_to_cloud</source><translation>In die Cloud hochladen ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Wird in die Cloud hochgeladen</translation></message>
  <message><source>user_manual</source><translation>Benutzerhandbuch</translation></message>
  <message><source>volumes_tab</source><translation>Volumen</translation></message>
  <message><source>xrays_tab</source><translation>Röntgenansichten</translation></message>
  <message><source>batch_process_orientation</source><translation>Orientierung läuft</translation></message>
  <message><source>batch_processing</source><translation>Stapelverarbeitung</translation></message>
  <message><source>batch_processing_tip</source><translation>Mehrstufige Stapelverarbeitung ausführen</translation></message>
  <message><source>calculate_new_dof</source><translation>Neu berechnen (Draufsicht)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Neu berechnen (eigene Ebene)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Neues Rastermesh (DSM) berechnen</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Neue(s) Rastermesh(es) aus den gewählten Punktwolken berechnen.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Neues vollständiges 3D-Mesh berechnen</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Neue(s) vollständige(s) 3D-Mesh(es) aus den gewählten Punktwolken berechnen.</translation></message>
  <message><source>calculating_dof</source><translation>Orthofoto wird berechnet</translation></message>
  <message><source>calculating_dsm</source><translation>Rastermesh wird berechnet</translation></message>
  <message><source>calculating_mesh</source><translation>Vollständiges 3D-Mesh wird berechnet</translation></message>
  <message><source>dof</source><translation>Orthofoto</translation></message>
  <message><source>images</source><translation>Bilder</translation></message>
  <message><source>load_gcp_observations</source><translation>Passpunktbeobachtungen laden</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Aus %1 konnte keine Passpunktbeobachtung gelesen werden. Die Beobachtungen bleiben unverändert.</translation></message>
  <message><source>telemetry</source><translation>Telemetrie</translation></message>
  <message><source>extract_images_from_video</source><translation>Bilder aus Video extrahieren</translation></message>
  <message><source>extracting_images</source><translation>Bilder werden aus dem Video extrahiert</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Bilder aus Video extrahieren</translation></message>
  <message><source>reload_images_text</source><translation>Möchten Sie die extrahierten Bilder laden? Die aktuellen Bilder werden dabei ersetzt.</translation></message>
  <message><source>load_gcps</source><translation>Passpunkte laden</translation></message>
  <message><source>load_images</source><translation>Bilder laden</translation></message>
  <message><source>load_images_tip</source><translation>Fotos laden, aus denen die Punktwolke berechnet wird</translation></message>
  <message><source>mesh</source><translation>Mesh</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Kein aktiviertes, orientiertes Foto sieht das Oberflächenmodell</translation></message>
  <message><source>open_camera_parameters</source><translation>Kameraparameter</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Liste der Kameraparameter öffnen</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' wurde dem Projekt hinzugefügt, aber seine Kopie im Ergebnisordner konnte nicht geschrieben werden</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Dem Mesh fehlt die Textur</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Das Orthofoto wurde nicht berechnet: Der Quader seiner Ebene ist nicht mehr in der 3D-Ansicht. Wählen Sie erneut „Neu berechnen (eigene Ebene)“.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Datei existiert nicht</translation></message>
  <message><source>new_project</source><translation>Neues Projekt</translation></message>
  <message><source>new_project_description</source><translation>Neues Projekt durch Laden von Bildern beginnen</translation></message>
  <message><source>open_file_location</source><translation>Dateispeicherort öffnen</translation></message>
  <message><source>open_project</source><translation>Projekt öffnen</translation></message>
  <message><source>open_project_description</source><translation>Nach einem vorhandenen Projekt suchen oder aus der Liste unten wählen</translation></message>
  <message><source>recent_projects</source><translation>Zuletzt geöffnete Projekte</translation></message>
  <message><source>remove_from_list</source><translation>Aus der Liste entfernen</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Kreis</translation></message>
  <message><source>error</source><translation>Fehler</translation></message>
  <message><source>gcp</source><translation>Passpunkt</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n Projektion</numerusform><numerusform>%n Projektionen</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Passpunkt</translation></message>
  <message><source>other</source><translation>Manuell</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Schachbrett</translation></message>
  <message><source>type</source><translation>Zielmarkentyp</translation></message>
  <message><source>validation_text</source><translation>Kontrollpunkt</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>error_tip</source><translation>Für einen Punkt: seine vermessene Position minus die von den Fotos gemessene Position. Für eine Markierung: wie weit sie von der Stelle entfernt liegt, an der ihr Foto den vermessenen Punkt zeigt, in Pixeln. Die Zusammenfassung der Georeferenzierung misst eine Markierung stattdessen zum ausgeglichenen Punkt.</translation></message>
  <message><source>mark_error_tip</source><translation>Wie weit diese Markierung von der Stelle entfernt liegt, an der ihr Foto den vermessenen Punkt zeigt, in Pixeln</translation></message>
  <message><source>needs_second_photograph</source><translation>Braucht ein zweites Foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Nur in %1 markiert: ein Punkt braucht Markierungen in zwei Fotos, um verwendet zu werden</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Fehler</translation></message>
  <message><source>error_3d</source><translation>3D-Fehler</translation></message>
  <message><source>error_angle</source><translation>Winkelfehler</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Bildname</translation></message>
  <message><source>motion</source><translation>Bewegung</translation></message>
  <message><source>projections</source><translation>Projektionen</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Dichte Rekonstruktion läuft</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Nach dem GPS von %1 Fotos platziert; Abweichung Lage RMS %2 (größte %3), Höhe RMS %4 (größte %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Bündelblockausgleichung</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>continue</source><translation>Weiter</translation></message>
  <message><source>dense_reconstruction</source><translation>Dichte Rekonstruktion</translation></message>
  <message><source>disable_selected</source><translation>Ausgewählte deaktivieren</translation></message>
  <message><source>enable_selected</source><translation>Ausgewählte aktivieren</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln Bild</numerusform><numerusform>%Ln Bilder</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Telemetrie importieren</translation></message>
  <message><source>list_of_gcps</source><translation>Liste der Passpunktmarken:</translation></message>
  <message><source>list_of_images</source><translation>Liste der Bilder:</translation></message>
  <message><source>load_images</source><translation>Bilder laden</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>open_camera_parameters</source><translation>Kameraparameter</translation></message>
  <message><source>orientate</source><translation>Orientieren</translation></message>
  <message><source>orientate_with_gcp</source><translation>Mit Passpunktdaten orientieren</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Mit Telemetriedaten orientieren</translation></message>
  <message><source>rebundle_warning_text</source><translation>Möchten Sie die Bündelblockausgleichung wirklich erneut ausführen? Das kann eine Weile dauern.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Bündelblockausgleichung erneut ausführen</translation></message>
  <message><source>reconstruction</source><translation>Rekonstruktion</translation></message>
  <message><source>registered</source><translation>Registriert:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Rückprojektionsfehler:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Orientierung zurücksetzen</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Bündelblockausgleichung</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstruktion</translation></message>
  <message><source>selected</source><translation>Ausgewählt:</translation></message>
  <message><source>total</source><translation>Gesamt:</translation></message>
  <message><source>poor_placement_title</source><translation>Schlecht platzierte Szene</translation></message>
  <message><source>poor_placement_residuals</source><translation>Das GPS der Fotos platziert die Szene schlecht: es weicht um RMS %1 in der Lage und %2 in der Höhe ab.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Die Ebene durch die Kameras ist um %1 Grad geneigt.</translation></message>
  <message><source>poor_placement_advice</source><translation>Darin gemessene Strecken, Höhen und Volumen können falsch sein. Vermessen Sie mit Passpunkten.</translation></message>
</context>
</TS>
