<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Alle</translation></message>
  <message><source>all_tooltip</source><translation>Alle: alle Bildpaare zuordnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>feature_detection</source><translation>Merkmalserkennung</translation></message>
  <message><source>feature_extraction_mode</source><translation>Stufe der Merkmalserkennung:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extrem</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Hoch</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normal</translation></message>
  <message><source>generic_pair</source><translation>Allgemein</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Allgemein: nur ähnliche Bilder zuordnen</translation></message>
  <message><source>max_cpu_workers</source><translation>Maximale CPU-Prozesse:</translation></message>
  <message><source>max_detected_features</source><translation>Maximal erkannte Merkmale:</translation></message>
  <message><source>mode</source><translation>Modus</translation></message>
  <message><source>mode_global</source><translation>Global</translation></message>
  <message><source>mode_global_note</source><translation>Schneller - geeignet für größere Datensätze</translation></message>
  <message><source>mode_hybrid</source><translation>Hybrid</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globaler + inkrementeller Modus</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementell</translation></message>
  <message><source>mode_incremental_note</source><translation>Langsamer - geeignet für kleinere Datensätze</translation></message>
  <message><source>neighbours</source><translation>Nachbarn:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Anzahl aufeinanderfolgender Bilder, mit denen zugeordnet wird.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Telemetriedaten verwenden:</translation></message>
  <message><source>orientation</source><translation>Orientierung</translation></message>
  <message><source>orientation_auto</source><translation>Automatisch</translation></message>
  <message><source>orientation_no</source><translation>Nein</translation></message>
  <message><source>orientation_yes</source><translation>Ja</translation></message>
  <message><source>pair_selection</source><translation>Paarauswahl</translation></message>
  <message><source>pair_selection_mode</source><translation>Modus:</translation></message>
  <message><source>sequential_pair</source><translation>Sequenziell</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sequenziell: nur aufeinanderfolgende Bilder zuordnen</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetrie</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetrie: Telemetrie für die Bildzuordnung verwenden</translation></message>
  <message><source>title</source><translation>Bündelblockausgleichung</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kameras</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Brennweite</translation></message>
  <message><source>global_shutter</source><translation>Global Shutter</translation></message>
  <message><source>initial</source><translation>Anfangswert</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektiv</translation></message>
  <message><source>load</source><translation>Kameraparameter laden</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Diese Datei passt nicht zur aktuellen Kamera. Nur Dateien mit gleichem Hersteller, Modell, gleicher Brennweite und gleichem Objektiv sind kompatibel.</translation></message>
  <message><source>load_failed_message</source><translation>Beim Laden der Kameraparameter ist ein Fehler aufgetreten.</translation></message>
  <message><source>load_failed_title</source><translation>Fehler beim Laden der Kameraparameter</translation></message>
  <message><source>load_title</source><translation>Kameraparameter laden</translation></message>
  <message><source>locked</source><translation>Fixiert</translation></message>
  <message><source>no_data</source><translation>keine Daten</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Optimiert</translation></message>
  <message><source>parameters</source><translation>Parameter</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Auflösung</translation></message>
  <message><source>rolling_shutter</source><translation>Rolling Shutter</translation></message>
  <message><source>save</source><translation>Kameraparameter speichern</translation></message>
  <message><source>save_title</source><translation>Kameraparameter speichern</translation></message>
  <message><source>shutter_type</source><translation>Verschlusstyp der Kamera</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Kameraparameter</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Anzahl nächster Nachbarn:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relative Größe der vereinfachten Wolke:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Textur berechnen:</translation></message>
  <message><source>max_triangles</source><translation>Max. Dreiecke:</translation></message>
  <message><source>simplification_factor</source><translation>Mesh reduzieren auf:</translation></message>
  <message><source>texture_resolution</source><translation>Texturauflösung:</translation></message>
  <message><source>texture_resolution_full</source><translation>Voll</translation></message>
  <message><source>texture_resolution_half</source><translation>Halb</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Viertel</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Diese Meldung nicht mehr anzeigen</translation></message>
  <message><source>download_drivers</source><translation>Treiber herunterladen</translation></message>
  <message><source>text</source><translation>Der auf Ihrem System installierte Grafiktreiber unterstützt die von der Anwendung benötigte CUDA-Laufzeitversion %1 nicht. Diese Inkompatibilität kann bei der Verarbeitung zu Fehlern führen. Um die neuesten Treiber herunterzuladen und zu installieren, besuchen Sie die Website des Herstellers Ihrer Grafikkarte oder lesen Sie dessen Supportdokumentation.</translation></message>
  <message><source>title</source><translation>Unzureichende Grafiktreiberversion</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>level_extreme</source><translation>Extrem</translation></message>
  <message><source>level_high</source><translation>Hoch</translation></message>
  <message><source>level_low</source><translation>Niedrig</translation></message>
  <message><source>level_medium</source><translation>Mittel</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Rekonstruktionsstufe:</translation></message>
  <message><source>title</source><translation>Dichte Rekonstruktion</translation></message>
  <message><source>use_gpu</source><translation>Grafikkarte verwenden (nur NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Alle</translation></message>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>Zelle</numerusform><numerusform>Zellen</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Berechnung des Rastermeshes</translation></message>
  <message><source>grid_cell_size</source><translation>Rasterzellengröße:</translation></message>
  <message><source>hole_filling_mode</source><translation>Lochfüllmodus:</translation></message>
  <message><source>none</source><translation>Keine</translation></message>
  <message><source>optimized</source><translation>Optimiert</translation></message>
  <message><source>point_cloud</source><translation>Aus Punktwolke:</translation></message>
  <message><source>point_cloud_classes</source><translation>Punktklassen:</translation></message>
  <message><source>smoothing_size</source><translation>Glättungsgröße:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2D-Fläche nicht berechenbar</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Dateioptionen</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>load_point_cloud</source><translation>Punktwolkenoptionen</translation></message>
  <message><source>load_geometry_data</source><translation>CAD-Optionen</translation></message>
  <message><source>save_dof</source><translation>Orthofoto-Optionen</translation></message>
  <message><source>save_mesh</source><translation>Mesh-Optionen</translation></message>
  <message><source>save_point_cloud</source><translation>Punktwolkenoptionen</translation></message>
  <message><source>save_geometry_data</source><translation>CAD-Optionen</translation></message>
  <message><source>las_version</source><translation>LAS-Version</translation></message>
  <message><source>las_point_format</source><translation>Punktformat</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatisch (2, oder 3 mit GPS-Zeiten; 1.4 in 6 oder 7 für Klassen über 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatisch (2, oder 3 mit GPS-Zeiten; Klassen über 31 werden als 0 geschrieben)</translation></message>
  <message><source>las_point_format_0</source><translation>0: Position, Intensität, Klasse</translation></message>
  <message><source>las_point_format_1</source><translation>1: wie 0, mit GPS-Zeit</translation></message>
  <message><source>las_point_format_2</source><translation>2: wie 0, mit Farbe</translation></message>
  <message><source>las_point_format_3</source><translation>3: wie 0, mit GPS-Zeit und Farbe</translation></message>
  <message><source>las_point_format_6</source><translation>6: erweitert, mit GPS-Zeit</translation></message>
  <message><source>las_point_format_7</source><translation>7: erweitert, mit GPS-Zeit und Farbe</translation></message>
  <message><source>las_point_format_8</source><translation>8: erweitert, mit GPS-Zeit, Farbe und nahem Infrarot</translation></message>
  <message><source>binary</source><translation>Binär</translation></message>
  <message><source>global_coordinates</source><translation>Volle Koordinaten (double)</translation></message>
  <message><source>colors</source><translation>Farben</translation></message>
  <message><source>normals</source><translation>Normalen</translation></message>
  <message><source>separator</source><translation>Trennzeichen</translation></message>
  <message><source>decimals</source><translation>Dezimalstellen</translation></message>
  <message><source>point_name</source><translation>Punktnummern</translation></message>
  <message><source>texture</source><translation>Textur</translation></message>
  <message><source>point_code</source><translation>Punktcodes</translation></message>
  <message><source>tessellate</source><translation>Linien auf das Gelände legen</translation></message>
  <message><source>pixel_width</source><translation>Pixelgröße</translation></message>
  <message><source>split</source><translation>In Teile aufteilen</translation></message>
  <message><source>max_tile_size</source><translation>Größter Teil [px]</translation></message>
  <message><source>companion</source><translation>Georeferenzierung</translation></message>
  <message><source>background</source><translation>Hintergrund</translation></message>
  <message><source>layers</source><translation>Layer</translation></message>
  <message><source>separator_space</source><translation>Leerzeichen</translation></message>
  <message><source>separator_comma</source><translation>Komma [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Semikolon [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulator</translation></message>
  <message><source>companion_none</source><translation>Keine</translation></message>
  <message><source>companion_world_file</source><translation>World-Datei</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF-Rahmen</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF-Tags</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>calculation_level</source><translation>Berechnungsstufe:</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>from_images</source><translation>Aus Bildern</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Zuerst Bilder importieren und die Bündelblockausgleichung ausführen</translation></message>
  <message><source>level_extreme</source><translation>Extrem</translation></message>
  <message><source>level_high</source><translation>Hoch</translation></message>
  <message><source>level_low</source><translation>Niedrig</translation></message>
  <message><source>level_medium</source><translation>Mittel</translation></message>
  <message><source>mesh_calculation</source><translation>Mesh-Berechnung</translation></message>
  <message><source>normals_calculation</source><translation>Normalenberechnung</translation></message>
  <message><source>point_cloud_classes</source><translation>Punktklassen:</translation></message>
  <message><source>point_clouds</source><translation>Punktwolken:</translation></message>
  <message><source>source</source><translation>Quelle:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>max_triangles</source><translation>Max. Dreiecke:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Vereinfachen</translation></message>
  <message><source>title</source><translation>Mesh-Vereinfachung</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>title</source><translation>Berechnung der Mesh-Textur</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>points_density</source><translation>Punktdichte:</translation></message>
  <message><source>suffix</source><translation>Pkt./%1</translation></message>
  <message><source>title</source><translation>Mesh in Punktwolke umwandeln</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Passpunkte:</translation></message>
  <message><source>import_gcp_data</source><translation>Passpunktdaten importieren</translation></message>
  <message><source>note_ardentis_targets</source><translation>HINWEIS: Die Orientierung mit Passpunkten funktioniert nur mit Tollvik-kompatiblen Zielmarken</translation></message>
  <message><source>orientation_info</source><translation>Orientierungsinfo:</translation></message>
  <message><source>telemetry_images</source><translation>Bilder mit Telemetrie:</translation></message>
  <message><source>validation_points</source><translation>Kontrollpunkte:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>desired_resolution</source><translation>Gewünschte Auflösung:</translation></message>
  <message><source>dof_calculation</source><translation>Berechnung des digitalen Orthofotos</translation></message>
  <message><source>dof_size</source><translation>Orthofotogröße:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Fehler: Orthofoto kann nicht berechnet werden. Bitte berechnen Sie ein Mesh oder eine Punktwolke und versuchen Sie es erneut.</translation></message>
  <message><source>error_no_texture</source><translation>Fehler: Das wahre Orthofoto kann nicht berechnet werden. Das Mesh hat keine Textur.</translation></message>
  <message><source>error_not_oriented</source><translation>Fehler: Orthofoto kann nicht berechnet werden. Bitte orientieren Sie das Projekt und versuchen Sie es dann erneut.</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>point_cloud</source><translation>Punktwolke:</translation></message>
  <message><source>source</source><translation>Quelle:</translation></message>
  <message><source>traditional_orthophoto</source><translation>klassisches Orthofoto</translation></message>
  <message><source>true_orthophoto</source><translation>wahres Orthofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Die eingegebene Auflösung %1 passt nicht zu dieser Quelle (%2 bis %3); sie ist jetzt %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Stufe der Merkmalserkennung:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Hoch</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maximale CPU-Prozesse:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maximal erkannte Merkmale:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Bündelblockausgleichung</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>general_autosave</source><translation>Automatisches Speichern erlauben:</translation></message>
  <message><source>general_decimal_places</source><translation>Anzahl der Nachkommastellen</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Sprache:</translation></message>
  <message><source>general_tab</source><translation>Allgemein</translation></message>
  <message><source>general_units</source><translation>Einheiten:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Internationaler Fuß</translation></message>
  <message><source>general_units_foot_other</source><translation>Andere</translation></message>
  <message><source>general_units_foot_us</source><translation>US Survey Foot</translation></message>
  <message><source>general_units_imperial</source><translation>Imperial</translation></message>
  <message><source>general_units_meter</source><translation>Meter</translation></message>
  <message><source>general_units_metric</source><translation>Metrisch</translation></message>
  <message><source>general_usage_reporting</source><translation>Nutzungsstatistik erlauben:</translation></message>
  <message><source>gpu_available_devices</source><translation>Verfügbare CUDA-fähige Geräte:</translation></message>
  <message><source>gpu_info_button</source><translation>Info</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU-Takt:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Speichertakt:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Speicherkapazität:</translation></message>
  <message><source>gpu_info_name</source><translation>Gerätename:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI-Bus:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI-Gerät:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI-Domäne:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU-Geräteinformationen</translation></message>
  <message><source>gpu_no_device</source><translation>Es wurde kein CUDA-fähiges Gerät gefunden: Die Berechnungen laufen auf dem Prozessor.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maximale parallele Threads:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstruktion</translation></message>
  <message><source>restart_required</source><translation>Einige Änderungen erfordern einen Neustart der Anwendung</translation></message>
  <message><source>title</source><translation>Anwendungseinstellungen</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(aus vorherigem Schritt)</translation></message>
  <message><source>bundle_adjustment</source><translation>Bündelblockausgleichung</translation></message>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>dense_reconstruction</source><translation>Dichte Rekonstruktion</translation></message>
  <message><source>dsm_calculation</source><translation>Rastermesh (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Das Rastermesh kann nicht aus der Punktwolke der dichten Rekonstruktion berechnet werden, da dieser Schritt nicht aktiviert ist</translation></message>
  <message><source>mesh3d_calculation</source><translation>Vollständiges 3D-Mesh</translation></message>
  <message><source>mesh_calculation</source><translation>Mesh-Berechnung</translation></message>
  <message><source>mesh_previous_step</source><translation>Das vollständige 3D-Mesh kann nicht aus der Punktwolke der dichten Rekonstruktion berechnet werden, da dieser Schritt nicht aktiviert ist</translation></message>
  <message><source>no_steps_enabled</source><translation>Keine Verarbeitungsschritte aktiviert</translation></message>
  <message><source>options</source><translation>Schrittoptionen</translation></message>
  <message><source>orientation</source><translation>Orientierung</translation></message>
  <message><source>orientation_bundle_local</source><translation>Die Orientierung kann nicht ausgeführt werden, wenn die Passpunktdaten in einem lokalen Koordinatensystem vorliegen</translation></message>
  <message><source>orientation_previous_step</source><translation>Die Orientierung kann nicht ausgeführt werden, wenn der Schritt Bündelblockausgleichung nicht aktiviert und das Projekt noch nicht ausgeglichen ist</translation></message>
  <message><source>orthophoto_calculation</source><translation>Orthofotoberechnung</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Das Orthofoto kann nicht aus dem Mesh der Mesh-Berechnung berechnet werden, da dieses Mesh keine Textur haben wird</translation></message>
  <message><source>orthophoto_options_error</source><translation>Der Schritt Orthofotoberechnung enthält einen Fehler; Einzelheiten in den Optionen der Orthofotoberechnung</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Das Orthofoto kann nicht aus dem Mesh der Mesh-Berechnung berechnet werden, da dieser Schritt nicht aktiviert ist</translation></message>
  <message><source>recon_previous_step</source><translation>Die dichte Rekonstruktion kann nicht ausgeführt werden, wenn der Schritt Bündelblockausgleichung nicht aktiviert und das Projekt noch nicht ausgeglichen ist</translation></message>
  <message><source>run</source><translation>Ausführen</translation></message>
  <message><source>steps</source><translation>Verarbeitungsschritte</translation></message>
  <message><source>title</source><translation>Stapelverarbeitung</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>continue</source><translation>Weiter</translation></message>
  <message><source>interval</source><translation>Höhenlinienabstand:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Vereinfachen:</translation></message>
  <message><source>title</source><translation>Höhenlinien berechnen</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Fläche: </translation></message>
  <message><source>dof_area_result</source><translation>Flächenergebnis im Orthofoto</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Umfang: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>dof_correction</source><translation>Orthofotokorrektur</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Entzerrte Bilder exportieren</translation></message>
  <message><source>normalize_principal_point</source><translation>Hauptpunkt normalisieren (er wird in die Bildmitte verschoben)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Kamerabewegung entfernen (entfernt die Rolling-Shutter-Verzerrung)</translation></message>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>output_directory</source><translation>Ausgabeordner:</translation></message>
  <message><source>file_prefix</source><translation>Dateipräfix:</translation></message>
  <message><source>output_folder_missing</source><translation>Der Ausgabeordner existiert nicht.</translation></message>
  <message><source>output_overwrites_images</source><translation>Mit diesem Ordner und Präfix würden die Fotos selbst überschrieben.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Ein Dateipräfix ist Teil eines Dateinamens und darf das Zeichen %1 nicht enthalten.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Bilder nicht gefunden</translation></message>
  <message><source>folder_not_found</source><translation>Bilderordner nicht gefunden.</translation></message>
  <message><source>ignore</source><translation>Ignorieren</translation></message>
  <message><source>images_not_found_list</source><translation>Folgende Bilder des Projekts wurden nicht gefunden: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Fehlende Bilder (%1/%2) werden deaktiviert.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>note_override_texture</source><translation>Hinweis: diese Aktion überschreibt die aktuelle Textur</translation></message>
  <message><source>orthophoto</source><translation>Orthofoto:</translation></message>
  <message><source>title</source><translation>Texturberechnung aus dem Orthofoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Update installieren</translation></message>
  <message><source>new_version_available</source><translation>Eine neue Version von Tollvik ist verfügbar!</translation></message>
  <message><source>new_version_eligible</source><translation>Möchten Sie jetzt aktualisieren?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 ist jetzt verfügbar (Sie haben %2).</translation></message>
  <message><source>release_notes</source><translation>Versionshinweise:</translation></message>
  <message><source>remind_me_later</source><translation>Später erinnern</translation></message>
  <message><source>skip_this_version</source><translation>Diese Version überspringen</translation></message>
  <message><source>title</source><translation>Softwareaktualisierung</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Update wird heruntergeladen</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Softwareaktualisierung</translation></message>
  <message><source>update_ready_note</source><translation>Hinweis: Tollvik wird während der Aktualisierung geschlossen.</translation></message>
  <message><source>update_ready_title</source><translation>Softwareaktualisierung</translation></message>
  <message><source>update_ready_update_now</source><translation>Die Softwareaktualisierung ist installationsbereit. Möchten Sie jetzt aktualisieren?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D-Mesh</translation></message>
  <message><source>desired_resolution</source><translation>Gewünschte Auflösung:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Hinweis: Ihre NVIDIA-Grafikkarte ist in den Einstellungen derzeit deaktiviert. Für eine erfolgreiche Rekonstruktion öffnen Sie &lt;b&gt;Optionen → Anwendungseinstellungen → GPU&lt;/b&gt; und aktivieren Sie Ihre NVIDIA-Grafikkarte.</translation></message>
  <message><source>no_gpu_notice</source><translation>Hinweis: Ihr Computer hat keine NVIDIA-Grafikkarte. Für eine erfolgreiche Rekonstruktion verwenden Sie bitte einen Computer mit NVIDIA-Grafikkarte.</translation></message>
  <message><source>point_cloud</source><translation>Punktwolke</translation></message>
  <message><source>title</source><translation>Rekonstruktion</translation></message>
  <message><source>true_orthophoto</source><translation>Wahres Orthofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>continue</source><translation>Weiter</translation></message>
  <message><source>select_language</source><translation>Bitte wählen Sie Ihre Sprache: </translation></message>
  <message><source>title</source><translation>Informationen zum Start</translation></message>
  <message><source>usage_reporting</source><translation>Nutzungsstatistik erlauben: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Gewählt:</translation></message>
  <message><source>no_crs_chosen</source><translation>Kein Koordinatensystem gewählt</translation></message>
  <message><source>same_as_project</source><translation>Wie Projekt</translation></message>
  <message><source>search_crs</source><translation>Suche nach Code, Name oder Gebiet; Eingabe übernimmt jeden KBS-Text</translation></message>
  <message><source>vertical_crs</source><translation>Vertikales KBS:</translation></message>
  <message><source>vertical_none</source><translation>Keine</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>Genauigkeit unbekannt</translation></message>
  <message><source>coordinate_system</source><translation>Koordinatensystem</translation></message>
  <message><source>crs</source><translation>KBS:</translation></message>
  <message><source>geolocated_cs</source><translation>Georeferenzierte Koordinaten</translation></message>
  <message><source>grid_files</source><translation>Gitterdateien…</translation></message>
  <message><source>local_cs</source><translation>Lokale Koordinaten</translation></message>
  <message><source>local_cs_note</source><translation>Die Koordinaten werden unverändert in %1 übernommen, ohne Koordinatensystem.</translation></message>
  <message><source>operation</source><translation>Transformation:</translation></message>
  <message><source>operation_automatic</source><translation>Automatisch: die beste für das Gebiet der Daten</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — Gitterdatei fehlt</translation></message>
  <message><source>project_crs</source><translation>%1 (die des Projekts)</translation></message>
  <message><source>source_crs</source><translation>Eingabe-KBS:</translation></message>
  <message><source>target_crs</source><translation>Projekt-KBS:</translation></message>
  <message><source>target_same_as_source</source><translation>Wie Eingabe</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>convention</source><translation>Konvention:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Das Koordinatensystem kann in dieser Konvention nicht geschrieben werden.</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>export_error</source><translation>Fehler beim Export als WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Die Datei kann nicht geschrieben werden.</translation></message>
  <message><source>file_open_fail</source><translation>Die Datei kann nicht zum Schreiben geöffnet werden.</translation></message>
  <message><source>save_title</source><translation>WKT speichern</translation></message>
  <message><source>title</source><translation>Koordinatensystem als WKT exportieren</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), vereinfacht</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), vereinfacht</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>download</source><translation>Herunterladen</translation></message>
  <message><source>grid_bad_name</source><translation>Der Name des Gitters ist kein einfacher Dateiname.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 konnte nicht heruntergeladen werden: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 wurde heruntergeladen.</translation></message>
  <message><source>grid_downloading</source><translation>%1 wird heruntergeladen…</translation></message>
  <message><source>grid_folder</source><translation>Gitterdateien liegen in %1</translation></message>
  <message><source>grid_manual_install</source><translation>Kein Downloaddienst eingestellt. Laden Sie die fehlenden Dateien selbst herunter, legen Sie sie in den obigen Ordner und importieren Sie erneut.</translation></message>
  <message><source>grid_missing</source><translation>fehlt</translation></message>
  <message><source>grid_name</source><translation>Datei</translation></message>
  <message><source>grid_no_https</source><translation>Die Adresse des Dienstes muss mit https beginnen.</translation></message>
  <message><source>grid_package</source><translation>Paket</translation></message>
  <message><source>grid_present</source><translation>vorhanden</translation></message>
  <message><source>grid_state</source><translation>Status</translation></message>
  <message><source>grid_write_failed</source><translation>%1 konnte nicht geschrieben werden.</translation></message>
  <message><source>grids_needed</source><translation>Die Koordinatentransformation benötigt diese Gitterdateien:</translation></message>
  <message><source>open_folder</source><translation>Ordner öffnen</translation></message>
  <message><source>title</source><translation>Gitterdateien</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Zirkumflex [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Senkrechter Strich [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semikolon [;]</translation></message>
  <message><source>Space</source><translation>Leerzeichen</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Leerraum</translation></message>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>column_altitude</source><translation>Höhe (geogr.)</translation></message>
  <message><source>column_blue</source><translation>Blau</translation></message>
  <message><source>column_easting</source><translation>Rechtswert</translation></message>
  <message><source>column_elevation</source><translation>Höhe</translation></message>
  <message><source>column_green</source><translation>Grün</translation></message>
  <message><source>column_latitude</source><translation>Breite</translation></message>
  <message><source>column_longitude</source><translation>Länge</translation></message>
  <message><source>column_none</source><translation>KEINE</translation></message>
  <message><source>column_northing</source><translation>Hochwert</translation></message>
  <message><source>column_red</source><translation>Rot</translation></message>
  <message><source>column_southing</source><translation>Südwert</translation></message>
  <message><source>column_westing</source><translation>Westwert</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Trennzeichen:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Aufeinanderfolgende Trennzeichen als eines behandeln</translation></message>
  <message><source>file_open_title</source><translation>Eingabedatei auswählen</translation></message>
  <message><source>import</source><translation>Importieren</translation></message>
  <message><source>import_status_empty</source><translation>Es gab keine Daten zum Importieren</translation></message>
  <message><source>import_status_error</source><translation>Beim Import der Telemetrie ist ein Fehler aufgetreten</translation></message>
  <message><source>import_status_success</source><translation>Die Daten wurden erfolgreich importiert</translation></message>
  <message><source>import_status_success_partial</source><translation>Die Daten wurden teilweise importiert</translation></message>
  <message><source>input_file</source><translation>Eingabedatei:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Diese Zeilen konnten nicht gelesen werden:</translation></message>
  <message><source>line_missing_field</source><translation>Zeile %1: Spalte %2 (%3) fehlt</translation></message>
  <message><source>line_not_a_number</source><translation>Zeile %1: „%2“ in Spalte %3 (%4) ist keine Zahl</translation></message>
  <message><source>line_empty_field</source><translation>Zeile %1: Spalte %2 (%3) ist leer</translation></message>
  <message><source>line_invalid_value</source><translation>Zeile %1: „%2“ in Spalte %3 (%4) ist nicht verwendbar</translation></message>
  <message><source>line_out_of_range</source><translation>Zeile %1: die Koordinaten liegen außerhalb jedes Koordinatensystems</translation></message>
  <message><source>line_unusable</source><translation>Zeile %1: der Punkt konnte nicht verwendet werden</translation></message>
  <message><source>rejected_lines_and_more</source><translation>und %1 weitere</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Zeilen, die kein UTF-8-Text sind: %1. Sie wurden in der Codepage %2 der Sprache der Oberfläche gelesen.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Beim Import der Punktwolke ist ein Fehler aufgetreten</translation></message>
  <message><source>import_error_cad_data</source><translation>Beim Import der CAD-Daten ist ein Fehler aufgetreten</translation></message>
  <message><source>import_error_gcps</source><translation>Beim Import der Passpunkte ist ein Fehler aufgetreten</translation></message>
  <message><source>import_error_external_images</source><translation>Beim Import der externen Bilder ist ein Fehler aufgetreten</translation></message>
  <message><source>import_blocked_no_records</source><translation>Die Datei enthält keine lesbare Zeile.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Geben Sie einer Spalte den Typ Name.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Geben Sie den Koordinaten ihre Spalten: %1, %2 und %3; %4, %5 und %6; oder %7, %8 und %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Die Spalten mischen Arten von Koordinaten: verwenden Sie nur eine von %1, %2 und %3; %4, %5 und %6; oder %7, %8 und %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 und %2 oder %3 und %4 können nicht zusammen verwendet werden.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Breite und Länge lassen sich nur in ein Koordinatensystem importieren: wählen Sie eines für das Ergebnis.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 und %3 brauchen für die Datei ein geographisches Koordinatensystem.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Das Koordinatensystem der Datei ist geographisch: geben Sie ihren Spalten die Typen %1, %2 und %3, oder wählen Sie ein projiziertes Koordinatensystem.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Es ist keine Umrechnung vom Koordinatensystem der Datei in das des Projekts bekannt.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Wählen Sie das Koordinatensystem der Datei unter „%1“ oder wählen Sie „%2“.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Zirkumflex [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Senkrechter Strich [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semikolon [;]</translation></message>
  <message><source>Space</source><translation>Leerzeichen</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Kamerarichtung:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X-Achse</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y-Achse</translation></message>
  <message><source>column_image_name</source><translation>Bildname</translation></message>
  <message><source>column_orientation_w</source><translation>Orientierung (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientierung (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientierung (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientierung (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Importstatus der externen Bilder</translation></message>
  <message><source>external_images_loading</source><translation>Externe Bilder werden geladen</translation></message>
  <message><source>title</source><translation>Import externer Bilder</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Zirkumflex [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Senkrechter Strich [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semikolon [;]</translation></message>
  <message><source>Space</source><translation>Leerzeichen</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Leerraum</translation></message>
  <message><source>column_diameter</source><translation>Durchmesser</translation></message>
  <message><source>column_name</source><translation>Name</translation></message>
  <message><source>column_validation</source><translation>Kontrolle</translation></message>
  <message><source>gcp_import_status</source><translation>Importstatus der Passpunkte</translation></message>
  <message><source>subtitle</source><translation>Möchten Sie Passpunkte für Ihren Datensatz importieren?</translation></message>
  <message><source>title</source><translation>Passpunktimport</translation></message>
  <message><source>repeated_gcp_names</source><translation>Diese Namen tragen mehrere Punkte: %1.</translation></message>
  <message><source>import_points_read</source><translation>Die lesbaren Punkte importieren (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Zurück zum Import</translation></message>
  <message><source>column_accuracy</source><translation>Genauigkeit</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Zirkumflex [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Senkrechter Strich [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semikolon [;]</translation></message>
  <message><source>Space</source><translation>Leerzeichen</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Leerraum</translation></message>
  <message><source>column_point_code</source><translation>Punktcode</translation></message>
  <message><source>column_point_name</source><translation>Punktname</translation></message>
  <message><source>geometry_data_title</source><translation>Import von Geometriepunkten</translation></message>
  <message><source>loading_geometry_data</source><translation>Geometriepunkte werden geladen</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Zirkumflex [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Senkrechter Strich [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semikolon [;]</translation></message>
  <message><source>Space</source><translation>Leerzeichen</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Leerraum</translation></message>
  <message><source>column_intensity</source><translation>Intensität</translation></message>
  <message><source>column_normal_x</source><translation>Normale X</translation></message>
  <message><source>column_normal_y</source><translation>Normale Y</translation></message>
  <message><source>column_normal_z</source><translation>Normale Z</translation></message>
  <message><source>column_return_count</source><translation>Anzahl der Echos</translation></message>
  <message><source>column_return_index</source><translation>Echonummer</translation></message>
  <message><source>column_scale</source><translation>Maßstab</translation></message>
  <message><source>loading_point_cloud</source><translation>Punktwolke wird geladen</translation></message>
  <message><source>point_cloud_title</source><translation>Punktwolkenimport</translation></message>
  <message><source>intensities_shifted</source><translation>Die Intensitäten der Datei sind vorzeichenbehaftet, von %1 bis %2, wie Scanner sie schreiben. Zu jeder wurde %3 addiert, sodass sie in der Punktwolke von 0 bis %4 reichen.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Zirkumflex [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Senkrechter Strich [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Semikolon [;]</translation></message>
  <message><source>Space</source><translation>Leerzeichen</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Lagegenauigkeit</translation></message>
  <message><source>column_image_id_0_based</source><translation>Bild-ID (ab 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>Bild-ID (ab 1)</translation></message>
  <message><source>column_image_name</source><translation>Bildname</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Nickwinkel</translation></message>
  <message><source>column_pitch_offset</source><translation>Nickwinkel (Versatz)</translation></message>
  <message><source>column_relative_height</source><translation>Relative Höhe</translation></message>
  <message><source>column_roll</source><translation>Rollwinkel</translation></message>
  <message><source>column_roll_offset</source><translation>Rollwinkel (Versatz)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Sensor-Auslesezeit</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Höhengenauigkeit</translation></message>
  <message><source>column_x_accuracy</source><translation>X-Genauigkeit</translation></message>
  <message><source>column_x_speed</source><translation>X-Geschwindigkeit</translation></message>
  <message><source>column_y_accuracy</source><translation>Y-Genauigkeit</translation></message>
  <message><source>column_y_speed</source><translation>Y-Geschwindigkeit</translation></message>
  <message><source>column_yaw</source><translation>Gierwinkel</translation></message>
  <message><source>column_yaw_offset</source><translation>Gierwinkel (Versatz)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z-Genauigkeit</translation></message>
  <message><source>file_open_title</source><translation>Telemetriedatei auswählen</translation></message>
  <message><source>metadata_from_file</source><translation>Metadaten aus externer Datei</translation></message>
  <message><source>metadata_from_images</source><translation>Metadaten aus Bildern</translation></message>
  <message><source>no_image_has_position</source><translation>Keines der %1 Fotos trägt in seinen EXIF- oder XMP-Tags eine GPS-Position, daher gibt es aus ihnen nichts zu importieren: Das Projekt bleibt in lokalen Koordinaten. Um Positionen aus einer Datei zu importieren, wählen Sie sie über die Schaltfläche neben der Quelle.</translation></message>
  <message><source>reimport</source><translation>Erneut importieren</translation></message>
  <message><source>skip</source><translation>Überspringen</translation></message>
  <message><source>telemetery_import_status</source><translation>Importstatus der Telemetrie</translation></message>
  <message><source>telemetry_loading</source><translation>Telemetrie wird geladen</translation></message>
  <message><source>title</source><translation>Telemetrieimport</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>current_crs</source><translation>Aktuell: %1</translation></message>
  <message><source>local_cs</source><translation>Lokales Koordinatensystem (keines)</translation></message>
  <message><source>no_reprojection_note</source><translation>Nur das Koordinatensystem des Projekts ändert sich: es werden keine Daten verschoben.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Koordinatensystem des Projekts</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Röntgenansicht</translation></message>
  <message><source>object_name</source><translation>Objektname:</translation></message>
  <message><source>point_cloud</source><translation>Punktwolke:</translation></message>
  <message><source>point_cloud_classes</source><translation>Punktklassen:</translation></message>
  <message><source>target_resolution</source><translation>Zielauflösung:</translation></message>
  <message><source>color_transparency</source><translation>Farbtransparenz:</translation></message>
  <message><source>transparent_background</source><translation>Transparenter Hintergrund:</translation></message>
  <message><source>generate</source><translation>Erzeugen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Modell ausrichten</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>help_text</source><translation>Klicken Sie zum Ausrichten des Modells in die Ansicht von oben, vorne oder rechts.</translation></message>
  <message><source>view</source><translation>Ansicht:</translation></message>
  <message><source>angle</source><translation>Winkel:</translation></message>
  <message><source>view_top</source><translation>Oben</translation></message>
  <message><source>view_front</source><translation>Vorne</translation></message>
  <message><source>view_right</source><translation>Rechts</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Grundriss/Schnitt berechnen</translation></message>
  <message><source>title_layout</source><translation>Grundriss berechnen</translation></message>
  <message><source>title_section</source><translation>Schnitt berechnen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>help_text</source><translation>Für einen neuen Grundriss klicken Sie zuerst in die Ansicht von vorne oder rechts.&lt;br&gt;Für einen neuen Schnitt klicken Sie zuerst in die Ansicht von oben.</translation></message>
  <message><source>object_name</source><translation>Objektname:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Höhe der Fangebene:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Versatz links:</translation></message>
  <message><source>right_offset</source><translation>Versatz rechts:</translation></message>
  <message><source>create_as_new</source><translation>Neu anlegen:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Eigenschaften</translation></message>
  <message><source>object_name</source><translation>Objektname</translation></message>
  <message><source>calculation_parameters</source><translation>Berechnungsparameter</translation></message>
  <message><source>view_parameters</source><translation>Ansichtsparameter</translation></message>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>transparent_background_yes</source><translation>Ja</translation></message>
  <message><source>transparent_background_no</source><translation>Nein</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Normalenberechnung der Punktwolke</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>title</source><translation>Verschieben</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Farbe:</translation></message>
  <message><source>live_preview</source><translation>Live-Vorschau</translation></message>
  <message><source>title</source><translation>Nach Farbe auswählen</translation></message>
  <message><source>tolerance</source><translation>Toleranz:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD-Layer</translation></message>
  <message><source>cad_lines</source><translation>Punkterzeugung in CAD-Linienflächen</translation></message>
  <message><source>cad_no_lines</source><translation>In den gewählten CAD-Layern wurden keine geschlossenen Linien gefunden</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>from_cad</source><translation>Aus CAD</translation></message>
  <message><source>from_selection</source><translation>Aus aktueller Auswahl</translation></message>
  <message><source>grid_cell_size</source><translation>Rasterpunktabstand:</translation></message>
  <message><source>interpolate_radius</source><translation>Interpolationsradius:</translation></message>
  <message><source>layer_selection_notice</source><translation>Geschlossene Linien der gewählten Layer bilden die Fläche der Punkterzeugung.</translation></message>
  <message><source>point_cloud</source><translation>Punktwolke:</translation></message>
  <message><source>point_cloud_classes</source><translation>Punktklassen:</translation></message>
  <message><source>select</source><translation>Auswählen</translation></message>
  <message><source>select_lowest</source><translation>Auf tiefsten Punkt fangen:</translation></message>
  <message><source>select_option</source><translation>Option wählen:</translation></message>
  <message><source>title</source><translation>CAD-Punktraster erzeugen</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>code</source><translation>Code:</translation></message>
  <message><source>name</source><translation>Name:</translation></message>
  <message><source>new_point_class</source><translation>Neue Klasse anlegen</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Punktklasse</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>new_number_points</source><translation>Neue Punktanzahl:</translation></message>
  <message><source>point_cloud</source><translation>Punktwolke:</translation></message>
  <message><source>point_cloud_classes</source><translation>Punktklassen:</translation></message>
  <message><source>reduce</source><translation>Ausdünnen</translation></message>
  <message><source>title</source><translation>Punkte der Punktwolke ausdünnen</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Kreis</translation></message>
  <message><source>circle_parameter</source><translation>Durchmesser:</translation></message>
  <message><source>control</source><translation>Kontrolle</translation></message>
  <message><source>gcp</source><translation>Passpunkt</translation></message>
  <message><source>general_parameter</source><translation>Allgemeiner Parameter:</translation></message>
  <message><source>general_type</source><translation>Allgemeiner Zielmarkentyp:</translation></message>
  <message><source>import</source><translation>Importieren</translation></message>
  <message><source>import_gcp_data</source><translation>Passpunktdaten importieren</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Passpunkt-Bildpositionen werden importiert</translation></message>
  <message><source>import_label</source><translation>Passpunkt-Bildpositionen importieren und das manuelle Suchen der Passpunkte in den Bildern überspringen. Dieser Schritt ist optional.</translation></message>
  <message><source>no_value</source><translation>kein Wert</translation></message>
  <message><source>other</source><translation>Manuell</translation></message>
  <message><source>parameter</source><translation>Parameter</translation></message>
  <message><source>square</source><translation>Schachbrett</translation></message>
  <message><source>square_parameter</source><translation>Größe:</translation></message>
  <message><source>type</source><translation>Zielmarkentyp</translation></message>
  <message><source>replace_gcps_title</source><translation>Passpunkte ersetzen</translation></message>
  <message><source>replace_gcps_text</source><translation>Diese Punkte fehlen in der Datei und würden mit ihren Markierungen entfernt (Markierungen: %2): %1. Punkte gleichen Namens behalten Markierungen, Rolle und Zielmarke.</translation></message>
  <message><source>replace_gcps</source><translation>Ersetzen</translation></message>
  <message><source>keep_gcps</source><translation>Punkte unverändert lassen</translation></message>
  <message><source>accuracy</source><translation>Genauigkeit</translation></message>
  <message><source>accuracy_from_fit</source><translation>Aus der Einpassung</translation></message>
  <message><source>accuracy_tip</source><translation>Wie weit die vermessene Lage danebenliegen kann, als quadratisches Mittel. „Aus der Einpassung“ leitet sie daraus ab, wie gut alle Punkte zueinander passen.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Aus %1 konnte keine Passpunkt-Bildposition gelesen werden. Die Markierungen bleiben unverändert.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Passpunkt-Bildpositionen werden importiert</translation></message>
  <message><source>select_gcp_file</source><translation>Passpunktdatei auswählen</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>finalizing</source><translation>Orientierung wird abgeschlossen ...</translation></message>
  <message><source>finish</source><translation>Fertigstellen</translation></message>
  <message><source>next</source><translation>Weiter</translation></message>
  <message><source>orientation</source><translation>Orientierung</translation></message>
  <message><source>unsaved_marks_title</source><translation>Georeferenzierung verlassen</translation></message>
  <message><source>unsaved_marks_text</source><translation>Die Passpunkte oder ihre Markierungen haben sich geändert. Im Projekt behalten, ohne es zu georeferenzieren, oder verwerfen?</translation></message>
  <message><source>keep_marks</source><translation>Behalten</translation></message>
  <message><source>discard_marks</source><translation>Verwerfen</translation></message>
  <message><source>go_on</source><translation>Weiter georeferenzieren</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Alle Markierungen löschen</translation></message>
  <message><source>clear_mark</source><translation>Markierung löschen</translation></message>
  <message><source>clear_unknown_marks</source><translation>Unbekannte Markierungen löschen</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Unbekannte Markierungen bestätigen</translation></message>
  <message><source>detect_targets</source><translation>Passpunkt-Zielmarken erkennen</translation></message>
  <message><source>detecting_targets</source><translation>Zielmarken werden erkannt</translation></message>
  <message><source>estimated_errors</source><translation>Geschätzte Passpunktfehler:</translation></message>
  <message><source>identifying_targets</source><translation>Zielmarken werden identifiziert</translation></message>
  <message><source>locate_gcps</source><translation>Passpunkte lokalisieren</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Gewählter Passpunkt:</translation></message>
  <message><source>next_image</source><translation>Nächstes Bild</translation></message>
  <message><source>previous_image</source><translation>Vorheriges Bild</translation></message>
  <message><source>mark_place_taken</source><translation>%1 ist in diesem Foto dort schon markiert, daher wird %2 dort nicht markiert.</translation></message>
  <message><source>mark_photograph_off</source><translation>Dieses Foto ist deaktiviert, daher wird %1 darin nicht markiert: seine Markierungen zählen nirgends.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Dieses Foto ist nicht orientiert, daher wird %1 darin nicht markiert: seine Markierungen zählen nirgends.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Um weiterzugehen, markieren Sie mindestens drei Passpunkte, die nicht auf einer Linie liegen, jeden in zwei Fotos.</translation></message>
  <message><source>needs_second_photograph</source><translation>Braucht ein zweites Foto</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Nur in %1 markiert: ein Punkt braucht Markierungen in zwei Fotos, um verwendet zu werden</translation></message>
  <message><source>marks_disagree</source><translation>Marken stimmen nicht überein</translation></message>
  <message><source>marks_disagree_tip</source><translation>Seine Marken treffen sich nicht in einem Punkt: prüfen Sie, ob jede auf der Zielmarke dieses Punkts liegt</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Die Ausgleichung wurde nicht beendet. Das Projekt bleibt unverändert.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Die Ausgleichung hat die Kameramodelle stark verändert. Prüfen Sie die Passpunkte und ihre Markierungen.</translation></message>
  <message><source>estimated_error</source><translation>Geschätzter Fehler:</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>orientation_summary</source><translation>Zusammenfassung der Orientierung</translation></message>
  <message><source>progress_title</source><translation>Orientierung</translation></message>
  <message><source>total</source><translation>Gesamt</translation></message>
  <message><source>residual_sign</source><translation>Jeder Fehler ist die vermessene Position des Passpunkts minus die von den Fotos gemessene Position.</translation></message>
  <message><source>rms_gcps</source><translation>RMS der Passpunkte (%1): %2 in der Lage, %3 in der Höhe, %4 insgesamt</translation></message>
  <message><source>rms_validation</source><translation>RMS der Kontrollpunkte (%1): %2 in der Lage, %3 in der Höhe, %4 insgesamt</translation></message>
  <message><source>accuracy</source><translation>Genauigkeit</translation></message>
  <message><source>mark_point</source><translation>Markierung von</translation></message>
  <message><source>mark_photograph</source><translation>Foto</translation></message>
  <message><source>mark_residual</source><translation>Zum ausgeglichenen Punkt</translation></message>
  <message><source>mark_residual_tip</source><translation>Wie weit jede Markierung von der Stelle entfernt liegt, an der ihr Foto den Punkt zeigt, wie die Ausgleichung ihn setzt, in Pixeln. Der Bilder-Reiter misst eine Markierung stattdessen zum vermessenen Punkt.</translation></message>
  <message><source>marked_once</source><translation>Nur in %1 markiert: ein Punkt braucht Markierungen in zwei Fotos, um verwendet zu werden</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Zielmarken werden erkannt</translation></message>
  <message><source>detection_overview</source><translation>Erkennungsübersicht</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>export_failed</source><translation>Die Passpunkt-Bildpositionen konnten nicht nach %1 geschrieben werden.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Passpunkt-Bildpositionen werden exportiert</translation></message>
  <message><source>export_label</source><translation>Passpunkt-Bildpositionen exportieren. So können Sie das Suchen der Passpunkte in den Bildern überspringen, wenn Sie die Orientierung erneut ausführen. Dieser Schritt ist optional.</translation></message>
  <message><source>gcp</source><translation>Passpunkt: </translation></message>
  <message><source>set_active_button</source><translation>Aktivieren</translation></message>
  <message><source>set_unactive_button</source><translation>Deaktivieren</translation></message>
  <message><source>zoom</source><translation>Zoom</translation></message>
  <message><source>detection_not_done</source><translation>Die Suche nach Zielmarken ist nicht zu Ende gelaufen: gehen Sie zurück und kommen Sie erneut auf diese Seite.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Um weiterzugehen, brauchen mindestens drei Passpunkte, die nicht auf einer Linie liegen, aktive Markierungen in je zwei Fotos.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Aus %1 konnte keine Passpunkt-Bildposition gelesen werden. Die Markierungen bleiben unverändert.</translation></message>
  <message><source>import</source><translation>Importieren</translation></message>
  <message><source>reimport</source><translation>Erneut importieren</translation></message>
  <message><source>title</source><translation>Zielmarkentyp wählen</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientierung</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Die Orientierung hat die Kameramodelle stark verändert. Prüfen Sie die Telemetrie.</translation></message>
  <message><source>estimated_error</source><translation>Geschätzter Fehler:</translation></message>
  <message><source>label</source><translation>Die Tabelle enthält die Fehler der aus GPS-Daten geschätzten Kamerapositionen.</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>orientation</source><translation>Orientierung</translation></message>
  <message><source>performing_orientation</source><translation>Orientierung wird ausgeführt</translation></message>
  <message><source>title</source><translation>Zusammenfassung der Orientierung</translation></message>
  <message><source>total</source><translation>Gesamt</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>contour_lines</source><translation>Höhenlinien</translation></message>
  <message><source>empty_region</source><translation>Der Bereich ist leer oder für die Pixelgröße zu groß.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 Pixel (%3 Megapixel)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Das Bild hätte %1, aber eine JPEG-Datei fasst höchstens %2 Pixel je Seite. Wählen Sie eine größere Pixelgröße, einen kleineren Bereich oder TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Das Bild hätte %1 und bräuchte %2 Arbeitsspeicher, verfügbar sind aber %3. Wählen Sie eine größere Pixelgröße oder einen kleineren Bereich.</translation></message>
  <message><source>image_large</source><translation>Das Bild wird %1 haben: Es braucht %2 Arbeitsspeicher von verfügbaren %3 und bis zu %4 auf dem Datenträger, auf dem %5 frei sind. Exportieren?</translation></message>
  <message><source>export</source><translation>Exportieren</translation></message>
  <message><source>export_image_title</source><translation>Orthofoto als Bild exportieren</translation></message>
  <message><source>export_pdf_title</source><translation>Orthofoto als PDF exportieren</translation></message>
  <message><source>exporting</source><translation>Orthofoto wird exportiert</translation></message>
  <message><source>file</source><translation>Datei:</translation></message>
  <message><source>landscape</source><translation>Querformat</translation></message>
  <message><source>nothing_to_export</source><translation>Wählen Sie zuerst eine Datei und einen Bereich.</translation></message>
  <message><source>orientation</source><translation>Ausrichtung:</translation></message>
  <message><source>overlays</source><translation>Auf das Orthofoto zeichnen</translation></message>
  <message><source>paper_size</source><translation>Papierformat:</translation></message>
  <message><source>pdf_filter</source><translation>PDF-Format (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Pixelgröße:</translation></message>
  <message><source>portrait</source><translation>Hochformat</translation></message>
  <message><source>profiles</source><translation>Profile</translation></message>
  <message><source>scale</source><translation>Maßstab:</translation></message>
  <message><source>unsupported_format</source><translation>Als JPEG, TIFF oder PNG exportieren.</translation></message>
  <message><source>unsupported_format_title</source><translation>Orthofoto-Export - Format nicht unterstützt</translation></message>
  <message><source>volumes</source><translation>Volumen</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Differenz: </translation></message>
  <message><source>dof_cut</source><translation>Orthofoto zuschneiden</translation></message>
  <message><source>max_coordinate</source><translation>Max. Koordinate: </translation></message>
  <message><source>min_coordinate</source><translation>Min. Koordinate: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>dof_cut</source><translation>Orthofoto zuschneiden</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>finish</source><translation>Fertigstellen</translation></message>
  <message><source>next</source><translation>Weiter</translation></message>
  <message><source>region_of_interest</source><translation>Interessensbereich festlegen</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alpha: </translation></message>
  <message><source>blending_size</source><translation>Überblendbreite:</translation></message>
  <message><source>failure_message</source><translation>Ein oder mehrere Orthofotos können nicht in der gewünschten Auflösung zugeschnitten werden. Wählen Sie einen kleineren Bereich oder eine geringere Auflösung und versuchen Sie es erneut.</translation></message>
  <message><source>failure_title</source><translation>Fehler beim Vorbereiten der Orthofotos</translation></message>
  <message><source>merge_selection</source><translation>Auswahl zusammenführen</translation></message>
  <message><source>merging</source><translation>Orthofotos werden zusammengeführt</translation></message>
  <message><source>orthophoto_merge</source><translation>Orthofoto zusammenführen</translation></message>
  <message><source>paste_selected_dof</source><translation>Gewähltes Orthofoto einfügen</translation></message>
  <message><source>preparing</source><translation>Vorbereitung...</translation></message>
  <message><source>select_merge_area</source><translation>Zusammenführungsbereich wählen</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>finish</source><translation>Fertigstellen</translation></message>
  <message><source>merge_wizard</source><translation>Assistent zum Zusammenführen</translation></message>
  <message><source>next</source><translation>Weiter</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>definition_line</source><translation>Definitionslinie</translation></message>
  <message><source>depth_size</source><translation>Tiefe:</translation></message>
  <message><source>desired_resolution</source><translation>Gewünschte Auflösung:</translation></message>
  <message><source>dof_size</source><translation>Orthofotogröße:</translation></message>
  <message><source>error_no_box</source><translation>Fehler: Orthofoto kann nicht berechnet werden. Es ist keine Orthoebene definiert.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Fehler: Orthofoto kann nicht berechnet werden. Bitte berechnen Sie ein Mesh oder eine Punktwolke und versuchen Sie es erneut.</translation></message>
  <message><source>error_no_texture</source><translation>Fehler: Orthofoto kann nicht berechnet werden. Das Mesh hat keine Textur.</translation></message>
  <message><source>flip_box</source><translation>Quader umdrehen</translation></message>
  <message><source>height_size</source><translation>Höhe:</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>orthoplane_calculation</source><translation>Berechnung des digitalen Orthofotos (eigene Ebene)</translation></message>
  <message><source>pitch_rotation</source><translation>Nickwinkel:</translation></message>
  <message><source>position</source><translation>Position</translation></message>
  <message><source>roll_rotation</source><translation>Rollwinkel:</translation></message>
  <message><source>rotation</source><translation>Drehung</translation></message>
  <message><source>size</source><translation>Größe</translation></message>
  <message><source>source</source><translation>Quelle:</translation></message>
  <message><source>width_size</source><translation>Breite:</translation></message>
  <message><source>yaw_rotation</source><translation>Gierwinkel:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Ungefähre Segmentlänge:</translation></message>
  <message><source>cad_lines</source><translation>Profilberechnung entlang CAD-Linien</translation></message>
  <message><source>cad_no_lines</source><translation>In den gewählten CAD-Layern wurden keine Linien gefunden</translation></message>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Querprofile berechnen:</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>consider_points_within</source><translation>Punkte innerhalb des Abstands berücksichtigen:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Abstand zwischen Querprofilen:</translation></message>
  <message><source>from_cad</source><translation>Aus CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Linien der gewählten Layer werden für die Profilberechnung verwendet.</translation></message>
  <message><source>length_transverse_profile</source><translation>Länge des Querprofils je Seite:</translation></message>
  <message><source>profile_calculation</source><translation>Profilberechnung</translation></message>
  <message><source>profile_definition_line</source><translation>Definitionslinie des Profils wählen</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Volumenberechnung mit CAD-Linien</translation></message>
  <message><source>cad_no_lines</source><translation>In den gewählten CAD-Layern wurden keine geschlossenen Linien gefunden</translation></message>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>first_surface</source><translation>Ausgangsfläche:</translation></message>
  <message><source>from_cad</source><translation>Aus CAD</translation></message>
  <message><source>from_selection</source><translation>Aus aktueller Auswahl</translation></message>
  <message><source>interpolate_surface</source><translation>Fläche interpolieren</translation></message>
  <message><source>layer_selection_notice</source><translation>Geschlossene Linien der gewählten Layer dienen als Mesh-Auswahl in der Volumenberechnung.</translation></message>
  <message><source>no_interpolation</source><translation>Für ein vollständiges 3D-Mesh ist keine Interpolation möglich. Bitte wählen Sie beide Flächen.</translation></message>
  <message><source>nothing_selected</source><translation>Auf %1 ist in der 3D-Ansicht nichts ausgewählt: Wählen Sie dort den Bereich des Volumens aus oder übernehmen Sie ihn mit Aus CAD aus geschlossenen CAD-Linien.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nichts ausgewählt</translation></message>
  <message><source>second_surface</source><translation>Endfläche:</translation></message>
  <message><source>select_option</source><translation>Option wählen:</translation></message>
  <message><source>surfaces_same</source><translation>Die gewählten Flächen sind gleich, bitte wählen Sie verschiedene Flächen</translation></message>
  <message><source>title</source><translation>Volumenberechnung</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Alle Volumen</translation></message>
  <message><source>area2d</source><translation>Fläche 2D:</translation></message>
  <message><source>area3d</source><translation>Fläche 3D:</translation></message>
  <message><source>cut</source><translation>Abtrag:</translation></message>
  <message><source>fill</source><translation>Auftrag:</translation></message>
  <message><source>name</source><translation>Name:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Gewähltes Volumen</translation></message>
  <message><source>total</source><translation>Gesamt:</translation></message>
  <message><source>volume_results</source><translation>Volumenergebnisse</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD-Layer</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>detect</source><translation>Erkennen</translation></message>
  <message><source>threshold</source><translation>Schwellenwert</translation></message>
  <message><source>title</source><translation>Automatische Linienerkennung</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>classification</source><translation>Klassifizierung</translation></message>
  <message><source>default</source><translation>Standard</translation></message>
  <message><source>finish</source><translation>Fertigstellen</translation></message>
  <message><source>next</source><translation>Weiter</translation></message>
  <message><source>recalculate</source><translation>Neu berechnen</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Zellengröße des Rastermeshes:</translation></message>
  <message><source>normal_angle</source><translation>Geländeneigung:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Punktwolke aus Laserscanning (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Geländehöhe:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klassifizierung der Punktwolke</translation></message>
  <message><source>select_cloud</source><translation>Punktwolke wählen:</translation></message>
  <message><source>smoothing_factor</source><translation>Glättungsfaktor:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Max. Glättungsabstand:</translation></message>
  <message><source>terrain_distance</source><translation>Mindesthöhe:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Daten für den ersten Klassifizierungsschritt werden vorbereitet</translation></message>
  <message><source>select_classify_cloud</source><translation>Klassifizierung Schritt 1</translation></message>
  <message><source>step1_subtitle</source><translation>Wählen Sie einige der größten Geländebereiche in allen Teilen der Punktwolke. Sie können abschließen, wenn Sie mit dem Ergebnis zufrieden sind.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Daten für den zweiten Klassifizierungsschritt werden vorbereitet</translation></message>
  <message><source>select_classify_cloud</source><translation>Klassifizierung Schritt 2</translation></message>
  <message><source>step2_subtitle</source><translation>Sie können fehlende Geländeteile auswählen oder falsche Klassifizierungen abwählen und neu berechnen. Sie können abschließen, wenn Sie mit dem Ergebnis zufrieden sind.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_to</source><translation>Projizieren auf:</translation></message>
  <message><source>project_to_highest</source><translation>Höchster Punkt</translation></message>
  <message><source>project_to_lowest</source><translation>Tiefster Punkt</translation></message>
  <message><source>title</source><translation>CAD-Elemente auf das Mesh projizieren</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Beim Cloud-Dienst unter %1 anmelden.</translation></message>
  <message><source>login_title</source><translation>Anmelden</translation></message>
  <message><source>password</source><translation>Passwort:</translation></message>
  <message><source>project_id</source><translation>Cloud-Projekt:</translation></message>
  <message><source>target_text</source><translation>Die Projektdatei %1 wird in dieses Projekt des Cloud-Dienstes hochgeladen.</translation></message>
  <message><source>target_title</source><translation>Ziel</translation></message>
  <message><source>title</source><translation>In die Cloud hochladen</translation></message>
  <message><source>upload</source><translation>Hochladen</translation></message>
  <message><source>upload_name</source><translation>Name beim Hochladen:</translation></message>
  <message><source>user</source><translation>Benutzer:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Durchsuchen:</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>create</source><translation>Erstellen</translation></message>
  <message><source>digital_orthophoto</source><translation>Orthofoto:</translation></message>
  <message><source>input_data</source><translation>Eingabedaten</translation></message>
  <message><source>none</source><translation>keine</translation></message>
  <message><source>note</source><translation>HINWEIS: Für den Messbericht werden Projektname, Ausgabeordner und mindestens ein Volumen oder Profil benötigt.</translation></message>
  <message><source>output_dir</source><translation>Ausgabeordner:</translation></message>
  <message><source>output_params</source><translation>Ausgabeparameter</translation></message>
  <message><source>profiles</source><translation>Profile:</translation></message>
  <message><source>project_name</source><translation>Projektname:</translation></message>
  <message><source>select_dir</source><translation>Ausgabeordner wählen</translation></message>
  <message><source>title</source><translation>Optionen des Messberichts</translation></message>
  <message><source>volumes</source><translation>Volumen:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>create</source><translation>Erstellen</translation></message>
  <message><source>input_data</source><translation>Eingabedaten</translation></message>
  <message><source>input_data_dsm</source><translation>Rastermesh:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Orthofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Punktwolke:</translation></message>
  <message><source>note</source><translation>HINWEIS: Für den allgemeinen Bericht werden Projektname, Ausgabeordner, ein orientierter Bildverband sowie mindestens eine Punktwolke, ein Rastermesh und ein Orthofoto benötigt.</translation></message>
  <message><source>output_dir</source><translation>Ausgabeordner:</translation></message>
  <message><source>output_params</source><translation>Ausgabeparameter</translation></message>
  <message><source>project_name</source><translation>Projektname:</translation></message>
  <message><source>select_dir</source><translation>Ausgabeordner wählen</translation></message>
  <message><source>title</source><translation>Berichtsoptionen</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kameras</translation></message>
  <message><source>file_open_fail</source><translation>Datei konnte nicht geöffnet werden</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Fehler: Bildauflösungen stimmen nicht überein</translation></message>
  <message><source>initialization_fail</source><translation>Initialisierung fehlgeschlagen</translation></message>
  <message><source>path_list_name</source><translation>Pfade</translation></message>
  <message><source>video_duration</source><translation>Dauer</translation></message>
  <message><source>video_run</source><translation>Ausführen</translation></message>
  <message><source>video_run_completed</source><translation>Abgeschlossen</translation></message>
  <message><source>video_run_preview</source><translation>Vorschau</translation></message>
  <message><source>video_run_previewing</source><translation>Vorschau läuft</translation></message>
  <message><source>video_run_record</source><translation>Aufnehmen</translation></message>
  <message><source>video_run_recording</source><translation>Aufnahme läuft</translation></message>
  <message><source>video_run_stop</source><translation>Stopp</translation></message>
  <message><source>video_run_stopped</source><translation>Gestoppt</translation></message>
  <message><source>window_title</source><translation>Videorekorder</translation></message>
  <message><source>write_fail</source><translation>Das Schreiben des Videos ist fehlgeschlagen</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Hinzufügen</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Ändern</translation></message>
  <message><source>camera_list_remove</source><translation>Entfernen</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Neuer Pfad</translation></message>
  <message><source>path_create</source><translation>Erstellen</translation></message>
  <message><source>path_create_tooltip</source><translation>Neuen Pfad anlegen</translation></message>
  <message><source>path_delete_msg</source><translation>Möchten Sie den Pfad löschen</translation></message>
  <message><source>path_delete_title</source><translation>Pfad löschen</translation></message>
  <message><source>path_delete_tooltip</source><translation>Pfad löschen</translation></message>
  <message><source>path_edit_tooltip</source><translation>Pfad wählen und bearbeiten</translation></message>
  <message><source>path_export_tooltip</source><translation>Pfad in Datei exportieren</translation></message>
  <message><source>path_import</source><translation>Importieren</translation></message>
  <message><source>path_import_tooltip</source><translation>Pfad aus Datei importieren</translation></message>
  <message><source>path_load</source><translation>Pfad laden</translation></message>
  <message><source>path_loading</source><translation>Pfad wird geladen</translation></message>
  <message><source>path_name_tooltip</source><translation>Doppelklick zum Umbenennen</translation></message>
  <message><source>path_save</source><translation>Pfad speichern</translation></message>
  <message><source>path_saving</source><translation>Pfad wird gespeichert</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bitrate</translation></message>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>frame_rate</source><translation>Bildrate</translation></message>
  <message><source>output_file</source><translation>Ausgabedatei</translation></message>
  <message><source>save_to</source><translation>Video speichern unter</translation></message>
  <message><source>watermark</source><translation>Wasserzeichen</translation></message>
  <message><source>window_title</source><translation>Einstellungen für den Videoexport</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Wählen Sie ein Schlüsselbild, um die Ansicht dorthin zu fliegen; Ändern ersetzt es durch die aktuelle Ansicht, Entfernen löscht es.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Pfade werden mit dem Projekt gespeichert und können in Kamerapfaddateien exportiert und aus ihnen importiert werden.</translation></message>
  <message><source>advanced_options_title</source><translation>Erweiterte Optionen:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Legen Sie im Reiter Pfade einen Pfad an oder drücken Sie hier einfach Hinzufügen, um einen neuen zu beginnen.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Bewegen Sie die 3D-Ansicht zum ersten Standpunkt des Flugs und drücken Sie Hinzufügen.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Gehen Sie zu jedem weiteren Standpunkt und drücken Sie erneut Hinzufügen; mindestens zwei Schlüsselbilder sind nötig.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Legen Sie die Dauer des gesamten Flugs in Sekunden fest.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Drücken Sie Vorschau, um den Flug in Echtzeit in der Ansicht zu sehen.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Drücken Sie Aufnehmen, wählen Sie Videodatei, Bildrate und Bitrate und bestätigen Sie.</translation></message>
  <message><source>recording_instructions_title</source><translation>Anleitung zur Aufnahme:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>flight_height</source><translation>Flughöhe:</translation></message>
  <message><source>mixed</source><translation>gemischt</translation></message>
  <message><source>title</source><translation>Flughöhe festlegen</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>mixed</source><translation>Gemischt</translation></message>
  <message><source>title</source><translation>Positionsgenauigkeit aktualisieren</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Die optimierten Kameraparameter weichen stark von den Anfangswerten ab. Die Brennweite hat sich um mehr als %1 geändert.</translation></message>
  <message><source>title</source><translation>Kameraparameter überoptimiert</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetrie und Passpunktdaten scheinen nicht zueinander zu passen. Bitte prüfen Sie, ob alle Daten richtig importiert sind.</translation></message>
  <message><source>title</source><translation>Daten passen nicht zusammen</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetrie</translation></message>
  <message><source>projection</source><translation>Projektion</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>import</source><translation>Importieren</translation></message>
  <message><source>reimport</source><translation>Erneut importieren</translation></message>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>manually_set_precision</source><translation>Genauigkeit manuell festlegen</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Versatz GPS/INS zur Kamera</translation></message>
  <message><source>flight_height</source><translation>Flughöhe</translation></message>
  <message><source>header_image</source><translation>Bild</translation></message>
  <message><source>header_lat</source><translation>Breite</translation></message>
  <message><source>header_lon</source><translation>Länge</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Höhe</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Höhe über Grund</translation></message>
  <message><source>header_precision</source><translation>%1-Genauigkeit</translation></message>
  <message><source>header_yaw</source><translation>Gierwinkel</translation></message>
  <message><source>header_pitch</source><translation>Nickwinkel</translation></message>
  <message><source>header_roll</source><translation>Rollwinkel</translation></message>
  <message><source>header_speed</source><translation>%1-Geschwindigkeit</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Sensor-Auslesezeit</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Kameraversatz aktualisieren</translation></message>
  <message><source>forward</source><translation>Vorwärts:</translation></message>
  <message><source>rightward</source><translation>Nach rechts:</translation></message>
  <message><source>downward</source><translation>Nach unten:</translation></message>
  <message><source>yaw_relative</source><translation>Relativer Gierwinkel:</translation></message>
  <message><source>pitch_relative</source><translation>Relativer Nickwinkel:</translation></message>
  <message><source>roll_relative</source><translation>Relativer Rollwinkel:</translation></message>
  <message><source>mixed</source><translation>gemischt</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Umwandlung von Video in Bilder</translation></message>
  <message><source>input_file</source><translation>Eingabedatei</translation></message>
  <message><source>output_folder</source><translation>Ausgabeordner</translation></message>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>mode_selection</source><translation>Modus</translation></message>
  <message><source>smart</source><translation>Automatisch</translation></message>
  <message><source>n_frame</source><translation>Jedes n-te Bild</translation></message>
  <message><source>fps</source><translation>Bilder/s</translation></message>
  <message><source>telemetry</source><translation>Telemetrie</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Jedes n-te Bild:</translation></message>
  <message><source>fps_spinbox</source><translation>Bilder/s:</translation></message>
  <message><source>total_expected_frames</source><translation>Erwartete Anzahl Bilder:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Schließen</translation></message>
  <message><source>load_video</source><translation>Video laden</translation></message>
  <message><source>video_invalid</source><translation>Ungültiges Video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Video kann nicht geladen werden. Das Video ist möglicherweise beschädigt</translation></message>
  <message><source>select_dir</source><translation>Ausgabeordner wählen</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>generate_report</source><translation>Bericht erstellen:</translation></message>
  <message><source>match</source><translation>Zuordnen</translation></message>
  <message><source>matching_mode</source><translation>Modus:</translation></message>
  <message><source>mode_fast</source><translation>Schnell</translation></message>
  <message><source>mode_normal</source><translation>Normal</translation></message>
  <message><source>mode_precise</source><translation>Präzise</translation></message>
  <message><source>reference_cloud</source><translation>Referenzwolke:</translation></message>
  <message><source>register_error</source><translation>Einige Punktwolken konnten nicht registriert werden. Registrieren Sie diese zuerst manuell und wiederholen Sie dann die automatische Registrierung.</translation></message>
  <message><source>report_path</source><translation>Berichtspfad:</translation></message>
  <message><source>select_dir</source><translation>Ordner wählen</translation></message>
  <message><source>source_clouds</source><translation>Quellwolken:</translation></message>
  <message><source>title</source><translation>Automatische Mehrfachregistrierung</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>error</source><translation>Fehler</translation></message>
  <message><source>export_points</source><translation>Punkte exportieren</translation></message>
  <message><source>title</source><translation>Transformation berechnen</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Durchsuchen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>error</source><translation>Fehler</translation></message>
  <message><source>fixed_scale</source><translation>Maßstab fixieren:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Z-Achse fixieren:</translation></message>
  <message><source>generate_report</source><translation>Bericht erstellen:</translation></message>
  <message><source>meshes</source><translation>Meshes:</translation></message>
  <message><source>none</source><translation>Keine</translation></message>
  <message><source>point_clouds</source><translation>Punktwolke:</translation></message>
  <message><source>register</source><translation>Registrieren</translation></message>
  <message><source>report_path</source><translation>Berichtspfad:</translation></message>
  <message><source>select_dir</source><translation>Ordner wählen</translation></message>
  <message><source>source_data</source><translation>Objekt wählen:</translation></message>
  <message><source>title</source><translation>Manuelle paarweise Registrierung</translation></message>
  <message><source>too_few_pairs</source><translation>Zum Registrieren sind mindestens %1 Punkte mit gleichem Namen auf beiden Seiten nötig; es sind %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D-Fehler</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Punkte aus den gewählten Layern werden zur Berechnung der Transformation verwendet.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Auswahl der CAD-Layer</translation></message>
  <message><source>dummy_text</source><translation>Platzhalter</translation></message>
  <message><source>export_points</source><translation>Punkte exportieren</translation></message>
  <message><source>from_points</source><translation>Ausgangspunkte</translation></message>
  <message><source>import_points_cad</source><translation>Punkte aus CAD importieren</translation></message>
  <message><source>import_points_file</source><translation>Punkte aus Datei importieren</translation></message>
  <message><source>select</source><translation>Auswählen</translation></message>
  <message><source>to_points</source><translation>Zielpunkte</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Alle gewählten Dateien müssen dasselbe Format haben. Laden Sie Dateien unterschiedlicher Formate bitte getrennt.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Mehrere Formate</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Transformation auf das Projekt anwenden</translation></message>
  <message><source>apply_to_project_description</source><translation>Kamerapositionen, dünne Punktwolke, CAD-Daten, Punktwolken und vollständige 3D-Meshes</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Die Referenz „%1“ bleibt, wo sie ist.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Oberflächenmodelle, Orthofotos, Höhenlinien, Volumen, Profile und Röntgenansichten bleiben, wo sie sind.</translation></message>
  <message><source>calculate_parameters</source><translation>Parameter berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>center_of_transformation</source><translation>Transformationszentrum:</translation></message>
  <message><source>confirm</source><translation>Bestätigen</translation></message>
  <message><source>factor</source><translation>Faktor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Objektname</translation></message>
  <message><source>offset</source><translation>Verschiebung</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Drehung</translation></message>
  <message><source>scale</source><translation>Maßstab</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Objekt transformieren</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 Wolken wurden registriert:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 Korrespondenzen gefunden.</translation></message>
  <message><source>Automatic registration report</source><translation>Bericht der automatischen Registrierung</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Wolke %1 ist auf Wolke %2 vorregistriert.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Mittlerer Registrierungsfehler %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Komponenten des mittleren Zielregistrierungsfehlers %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>Punkt-ID, 3D-Fehler, X-Fehler, Y-Fehler, Z-Fehler</translation></message>
  <message><source>Point list registration report</source><translation>Bericht der Registrierung über Punktlisten</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Registrierungsreihenfolge in lesbarer Form:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transformationsmatrizen:</translation></message>
  <message><source>report_error</source><translation>Registrierungsbericht</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Diese Zeilen der Datei wurden nicht verwendet:</translation></message>
  <message><source>line_field_count</source><translation>Zeile %1: nicht fünf durch „;“ getrennte Felder (Name; Foto; x; y; aktiv): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>Zeile %1: kein Passpunkt heißt %2</translation></message>
  <message><source>line_unknown_image</source><translation>Zeile %1: kein Foto des Projekts heißt %2, mit oder ohne Endung (oder mehrere, bis auf die Groß- und Kleinschreibung)</translation></message>
  <message><source>line_bad_number</source><translation>Zeile %1: eine Pixelkoordinate ist keine Zahl</translation></message>
  <message><source>more_lines</source><translation>und %1 weitere</translation></message>
  <message><source>line_close_to_other_mark</source><translation>Zeile %1: %2 liegt in %6 %3 px von %4 (Zeile %5) entfernt; einer von beiden sitzt vielleicht auf der Zielmarke des anderen</translation></message>
  <message><source>line_repeated</source><translation>Zeile %1: %2 ist in %3 noch einmal markiert, an Stelle von Zeile %4</translation></message>
  <message><source>doubtful_lines</source><translation>Diese Zeilen wurden verwendet; prüfen Sie sie:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Oberflächenrekonstruktion</translation></message>
  <message><source>calculate</source><translation>Berechnen</translation></message>
  <message><source>cancel</source><translation>Abbrechen</translation></message>
  <message><source>scene_min</source><translation>Szene Minimum:</translation></message>
  <message><source>scene_max</source><translation>Szene Maximum:</translation></message>
  <message><source>scene_range_note</source><translation>Hinweis: Der Szenenbereich kann durch einen Begrenzungsrahmen festgelegt werden.</translation></message>
  <message><source>n_a</source><translation>k. A.</translation></message>
  <message><source>filtered_spawning</source><translation>Gefilterte Tiefenkarten (Erzeugung):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Gefilterte statt rohe Tiefenkarten zum Erzeugen der Voxel verwenden.</translation></message>
  <message><source>filtered_voting</source><translation>Gefilterte Tiefenkarten (Abstimmung):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Gefilterte statt rohe Tiefenkarten für die Stimmen zu den Voxeldaten verwenden.</translation></message>
  <message><source>iterations</source><translation>Iterationen:</translation></message>
  <message><source>iterations_tip</source><translation>Anzahl der Optimierungsiterationen. Mehr Iterationen verbessern die Genauigkeit, verlängern aber die Rechenzeit.</translation></message>
  <message><source>regularization</source><translation>Regularisierung:</translation></message>
  <message><source>regularization_tip</source><translation>Regularisierungsparameter, der Datentreue und Glätte abwägt. Höhere Werte passen die Fläche enger an die Eingangsdaten an, niedrigere ergeben glattere Oberflächen.</translation></message>
  <message><source>tv_relaxation</source><translation>TV-Relaxation:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Relaxationsparameter: eine Zahl, die die Kopplung zwischen den Gleichungen bestimmt; sollte klein sein.</translation></message>
  <message><source>tgv_theta</source><translation>TGV-Theta:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Theta-Parameter der TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV-Alpha 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Alpha-1-Parameter der TGV (Gewicht der TGV erster Ordnung).</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV-Alpha 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Alpha-0-Parameter der TGV (Gewicht der TGV zweiter Ordnung).</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV-Toleranz:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Toleranz: die kleinste Änderung des Energiefunktionals, bei der die Optimierung fortgesetzt wird. Kleinere Werte erfordern mehr Iterationen, können aber zu einer besseren Lösung konvergieren.</translation></message>
  <message><source>level_offset</source><translation>Stufenversatz:</translation></message>
  <message><source>level_offset_tip</source><translation>Versatz der Stufe: positiv für größere Voxel, negativ für kleinere. 0 ist die Stufe aus den Tiefenkarten.</translation></message>
  <message><source>empty_space_weight</source><translation>Gewicht des leeren Raums:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Gewichtungsfaktor, der den Einfluss falscher Tiefenwerte hinter der wahren Oberfläche verringert.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Max. Voxel im Speicher:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Höchstzahl der Voxel (in Millionen), die im Arbeitsspeicher gehalten werden können. Darüber lagert der Algorithmus auf die Festplatte aus. 0 bedeutet: nach dem verfügbaren Speicher bestimmen.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min. Abtastwerte je Voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Entfernt Voxel mit weniger Abtastwerten als angegeben. Manche Voxel können aus verrauschten Daten entstehen; ein höherer Wert verringert sie und beschleunigt die Berechnung.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min. Stimmen je Voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Entfernt die Stimmen von Voxeln, die nicht mindestens so viele Stimmen haben. 1 behält immer alle Stimmen.</translation></message>
  <message><source>balancing_mode</source><translation>Ausgleichsmodus:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Legt fest, wie der Octree ausgeglichen wird. Das Ausgleichen erzwingt, dass sich die Stufen benachbarter Voxel um höchstens 1 unterscheiden. Dieser Modus legt fest, welche Voxel als „Nachbarn“ gelten.</translation></message>
  <message><source>use_gpu</source><translation>GPU verwenden:</translation></message>
  <message><source>use_gpu_tip</source><translation>Auf der Grafikkarte rechnen. Erfordert eine CUDA-fähige Grafikkarte.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Mesh-Extraktionsverfahren:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Duale Konturierung: weniger Dreiecke, saubere Teilgrenzen, aber interpoliert&#10;Primale Konturierung: weniger Dreiecke&#10;Marching Tetrahedra: sehr viele Dreiecke</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Anzahl gröberer CTF-Stufen:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Wie viele Stufen gröber als die der obersten Baumknoten beim Grob-zu-Fein-Verfahren (CTF) berechnet werden. -1 berechnet alle, 0 nur die letzte Stufe.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Breitenfaktor nahe der Oberfläche:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Dieser Wert × Pixelradius der Tiefenkarte = Intervall nahe der Oberfläche: die Länge des Abstimmungsintervalls vor der Oberfläche (Werte von +1 bis 0) im 3D-Raum für jedes Pixel der Tiefenkarte.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Breitenfaktor der Verdeckung:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Dieser Wert × Intervall nahe der Oberfläche = die Länge des Abstimmungsintervalls hinter der Oberfläche (Stimmen von 0 bis -1 und nachfolgende Stimmen -1) im 3D-Raum für jedes Pixel der Tiefenkarte.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxel ohne Stimmen als voll:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Ob Voxel ohne Stimmen aus den Tiefenkarten nach der Integration eine Stimme für vollen Raum erhalten.</translation></message>
  <message><source>use_tgv</source><translation>TGV verwenden:</translation></message>
  <message><source>use_tgv_tip</source><translation>Ob die TGV-Optimierung statt der TV verwendet wird.</translation></message>
  <message><source>use_mipmaps</source><translation>Mipmaps verwenden:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Ob Mipmaps der Tiefenkarten erzeugt und aus ihnen abgetastet wird.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Vereinfachungsfaktor des Meshes:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Um welchen Faktor die Zahl der Dreiecke des Meshes verringert wird. 1 ergibt das ursprüngliche, nicht vereinfachte Mesh. Das nicht vereinfachte Mesh bleibt immer auf der Festplatte.</translation></message>
  <message><source>cleanup_mesh</source><translation>Mesh bereinigen:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Das Mesh automatisch bereinigen (sonst kann es über das Kontextmenü bereinigt werden).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Nächster-Nachbar-Abtastung (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Abtastung nach dem nächsten Nachbarn; wirkt nur auf der CPU und OHNE MIPMAPS.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Kernelgewichtung (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Die Zahl der Stimmen nach der Größe des auf die Tiefenkarte projizierten Voxels gewichten (nur CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Mesh einfärben:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Die Dreiecke einfärben (das berechnet KEINE Textur).</translation></message>
  <message><source>balancing_face</source><translation>Fläche</translation></message>
  <message><source>balancing_edge</source><translation>Kante</translation></message>
  <message><source>balancing_corner</source><translation>Ecke</translation></message>
  <message><source>primal_contouring</source><translation>Primale Konturierung</translation></message>
  <message><source>dual_contouring</source><translation>Duale Konturierung</translation></message>
  <message><source>marching_tetrahedra</source><translation>Marching Tetrahedra</translation></message>
  <message><source>millions_suffix</source><translation> Mio.</translation></message>
</context>
</TS>
