<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Fehler beim Laden der Punktwolke %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Fehler beim Laden des Meshes %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Fehler beim Laden des Orthofotos %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Fehler beim Laden der Geometriedaten %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Fehler beim Laden des Volumens %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Fehler beim Laden der externen Bilder %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Fehler beim Speichern der Punktwolke %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Fehler beim Speichern des Meshes %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Fehler beim Speichern des Orthofotos %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Fehler beim Speichern der Geometriedaten %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Fehler beim Speichern des Volumens %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Fehler beim Speichern der Profile %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Fehler beim Laden von %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Fehler beim Speichern der TXT-Geometriedaten</translation></message>
  <message><source>load_txt_cad_error</source><translation>Fehler beim Laden der TXT-Geometriedaten</translation></message>
  <message><source>load_txt_points_error</source><translation>Fehler beim Laden der TXT-Punktdatei</translation></message>
  <message><source>crs_converter_error</source><translation>Interner Fehler beim Anlegen des Koordinatenumrechners</translation></message>
  <message><source>nothing_read_error</source><translation>aus der Datei konnte nichts gelesen werden</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 Linienenden nennen Punkte, die die Datei nicht enthält: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Nicht gelesene Objekte des Papierbereichs (Layouts und ihre Ansichtsfenster): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Nicht gelesene Objekte des Modellbereichs anderer Typen: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>die Zeichnung ist binäres DXF; nur DXF als Text kann gelesen werden</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Die Zeichnung gibt als Einheit %1 an ($INSUNITS %2); ihre Koordinaten wurden unverändert in der Einheit des Projekts (%3) übernommen</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Nicht gelesene Flurstücke: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Außerhalb von Planelementen und Achsen nicht gelesen: %1 Linien, %2 Bögen</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Bögen von Planelementen und Achsen, die keine ganzen Kreise sind, nicht gelesen: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>die Datei enthält %1 Punkte, weniger als die %2, die ihr Kopf zählt</translation></message>
  <message><source>las_points_not_counted_note</source><translation>Der Kopf zählt %1 Punkte, die Datei enthält aber %2: die Punkte nach den ersten %1 wurden nicht gelesen</translation></message>
  <message><source>las_record_length_error</source><translation>die Datensätze der Punkte sind %1 Byte lang, Punktformat %2 braucht aber %3</translation></message>
  <message><source>las_extended_format_note</source><translation>Die Punktwolke enthält, was LAS %1 nicht fassen kann (Klassen über 31, mehr als 7 Echos oder mehr Punkte, als es zählt): sie wurde als LAS 1.4 im Punktformat %2 geschrieben</translation></message>
  <message><source>las_points_cut_note</source><translation>Punktformat %1 fasst nur Klassen bis 31 und höchstens 7 Echos: %2 Punkte wurden mit Klasse 0 oder mit höchstens 7 Echos geschrieben; LAS 1.4 fasst sie in den Punktformaten 6, 7 oder 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>Die Nahinfrarotwerte der Punkte werden nicht behalten</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Die %1 zusätzlichen Bytes jedes Punkts werden nicht behalten</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Diese Felder der Punkte werden nicht behalten: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Diese Felder der Punkte werden nicht aus ihren komprimierten Schichten gelesen, und was sie enthalten, wird nicht behalten: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Diese Felder der Punkte werden nicht behalten: %1; diese werden nicht aus ihren komprimierten Schichten gelesen, und was sie enthalten, wird ebenfalls nicht behalten: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>Synthetic-Flags</translation></message>
  <message><source>las_key_point_flags</source><translation>Key-Point-Flags</translation></message>
  <message><source>las_withheld_flags</source><translation>Withheld-Flags</translation></message>
  <message><source>las_overlap_flags</source><translation>Overlap-Flags</translation></message>
  <message><source>las_scanner_channels</source><translation>Scannerkanäle</translation></message>
  <message><source>las_scan_direction_flags</source><translation>Scanrichtungs-Flags</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>Flugstreifenrand-Flags</translation></message>
  <message><source>las_scan_angles</source><translation>Scanwinkel</translation></message>
  <message><source>las_user_data</source><translation>Benutzerdaten</translation></message>
  <message><source>las_point_source_ids</source><translation>Punktquellen-IDs</translation></message>
  <message><source>las_wave_packets</source><translation>Wellenformpakete</translation></message>
  <message><source>geographic_coordinates_error</source><translation>die Koordinaten der Datei sind geographisch, Längen und Breiten in Grad oder einem anderen Winkelmaß, keine Längenmaße: projizieren Sie die Datei zuerst in ein Koordinatensystem in Metern oder Fuß</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS ist ein geschlossenes Format, das weder gelesen noch geschrieben werden kann; wandeln Sie es in LAS oder LAZ um</translation></message>
  <message><source>ply_header_line_error</source><translation>der PLY-Kopf hat eine Zeile, die nicht verstanden wird</translation></message>
  <message><source>ply_element_line_error</source><translation>Zeile %1 (%2 Nummer %3) enthält %4 Werte, wo der Kopf %5 angibt</translation></message>
  <message><source>obj_index_error</source><translation>Zeile %1: die Flächenecke %2 verweist auf einen Eckpunkt, eine Texturposition oder eine Normale, die die Datei nicht enthält</translation></message>
  <message><source>obj_no_face_error</source><translation>die Datei enthält Eckpunkte, aber keine Fläche; sie wurde womöglich abgeschnitten</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Die Textur %1, die die Materialdatei nennt, konnte nicht gelesen werden: die Flächen ihres Materials haben keine Textur</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elemente der OBJ-Datei, die ein Mesh nicht enthält, nicht gelesen, nach ihrem Schlüsselwort: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Die Materialdatei %1, die die OBJ-Datei nennt, konnte nicht gelesen werden: das Mesh wurde ohne seine Textur geladen</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Die Materialdatei %1, die die OBJ-Datei nennt, konnte nicht gelesen werden: die Flächen ihrer Materialien haben keine Textur</translation></message>
  <message><source>ply_no_faces</source><translation>Die Datei enthält %1 Eckpunkte, aber keine Fläche, daher hat das Netz keine Dreiecke; das Laden als Punktwolke liest die Eckpunkte als Punkte</translation></message>
  <message><source>ply_face_colors_note</source><translation>Die Farben der Flächen wurden ihren Eckpunkten gegeben: jeder Eckpunkt hat die mittlere Farbe der Flächen um ihn</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>Die Farben der Flächen wurden nicht verwendet, da die Eckpunkte eigene Farben haben</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Die Eckpunkteigenschaften %1 der PLY-Datei werden nicht behalten</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Die Flächeneigenschaften %1 der PLY-Datei werden nicht behalten</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Die Intensitäten der Punkte werden nicht übernommen, da %1 der %2 Punkte der Datei keine haben</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>Die Echonummern der Punkte werden nicht übernommen, da %1 der %2 Punkte der Datei keine haben</translation></message>
  <message><source>stl_origin_note</source><translation>STL hält Positionen in einfacher Genauigkeit: Die Datei enthält die Versätze in Metern vom Ursprung des Netzes, x %1, y %2, z %3, den sie an ihrem Anfang nennt</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>der Kopf zählt %1 Dreiecke, die Datei enthält %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>Der Kopf zählt %1 Dreiecke, die Datei enthält aber %2: die Dreiecke nach den ersten %1 wurden nicht gelesen</translation></message>
  <message><source>faces_left_out</source><translation>Ausgelassene Flächen: %1 Dreiecke, die einen Eckpunkt wiederholen, %2 Flächen mit weniger als drei Ecken</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Linien von Planelementen und Achsen ohne zwei Enden und ohne Punktliste, nicht gelesen: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>Die %1 Oberflächen der Datei (%2) wurden zu einem Netz verbunden</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Ein Shapefile enthält keine Texte: %1 Texte nicht geschrieben</translation></message>
  <message><source>shapefile_values_cut</source><translation>Namen, die länger als die 254 Bytes eines Shapefile-Felds sind, gekürzt: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Punkte liegen bis zu %1 m vom Ursprung der Wolke entfernt, wo Positionen nur auf %2 m genau bleiben: Punkte, die in der Datei näher beieinander liegen, können zu einem werden</translation></message>
  <message><source>empty_file_note</source><translation>%1 ist leer: daraus wurde nichts gelesen</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ein Orthofoto braucht RGB oder RGBA aus ganzen Zahlen mit bis zu 15 Bit, einen Graukanal mit 8 oder 16 Bit oder eine Palette mit bis zu 8 Bit</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nicht verwendete Kanäle, die die Datei nicht als Alpha ausweist: %1. Das Orthofoto zeigt die Kanäle 1 bis 3 als Rot, Grün und Blau</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>Die Werte des Rasters mit %1 Bit wurden aus ihrem ganzen Bereich auf die 8 Bit eines Orthofotos skaliert</translation></message>
  <message><source>orthophoto_inks_error</source><translation>die Farben des Bildes sind vier Druckfarben (CMYK), und ein Orthofoto braucht RGB oder Grau</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Eine JPEG-Datei enthält keine Transparenz: Der Bereich außerhalb des Orthofotos wurde weiß gespeichert</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Eine JPEG-Datei enthält keine Transparenz: Der Bereich außerhalb des Orthofotos wurde in der Hintergrundfarbe %1 gespeichert</translation></message>
  <message><source>elevation_bands_error</source><translation>ein Höhenraster braucht einen Kanal mit reellen oder ganzen Zahlen</translation></message>
  <message><source>elevation_cells_error</source><translation>die Zellen des Rasters sind %1 m breit und %2 m hoch, und ein Oberflächenmodell braucht quadratische Zellen</translation></message>
  <message><source>elevation_memory_error</source><translation>das Raster aus %1 × %2 Zellen braucht %3 GB Speicher, und %4 GB sind frei</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 Zellen des Rasters wurden ausgelassen: ihre Höhen sind unendlich oder zu groß, um gehalten zu werden</translation></message>
  <message><source>raster_other_system_note</source><translation>Die Koordinaten der Datei sind in %1 und werden unverändert in das System %2 des Projekts übernommen: sie werden nicht umgerechnet</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Die Koordinaten der Datei sind in %1 und werden unverändert in die lokalen Koordinaten des Projekts übernommen: sie werden nicht umgerechnet</translation></message>
  <message><source>raster_unnamed_system</source><translation>einem eigenen Koordinatensystem</translation></message>
  <message><source>elevation_precision_warning</source><translation>Zellen liegen bis zu %1 m vom Ursprung des Oberflächenmodells entfernt, wo Positionen nur auf %2 m genau bleiben</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>das Raster ist nicht georeferenziert: es hat weder GeoTIFF-Passpunkt und Pixelgröße noch ein World-File</translation></message>
  <message><source>raster_rotated_error</source><translation>das Raster ist gedreht, oder seine Pixel sind nicht quadratisch</translation></message>
  <message><source>folder_missing_error</source><translation>der Ordner existiert nicht</translation></message>
  <message><source>checksum_error</source><translation>ein Teil der Datei besteht die Prüfsumme nicht: die Datei ist beschädigt</translation></message>
  <message><source>cut_short_error</source><translation>die Datei ist kürzer, als ihr Kopf angibt: sie wurde abgeschnitten, etwa durch ein unvollständiges Kopieren oder Herunterladen</translation></message>
  <message><source>wave_packets_error</source><translation>seine Punkte tragen Full-Waveform-Wellenpakete, die nicht gelesen werden können; wandeln Sie sie in ein Punktformat ohne Wellenformen um</translation></message>
  <message><source>landxml_xml_error</source><translation>das XML ist in Zeile %1, Spalte %2 fehlerhaft: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Eine %1-Datei enthält keine Texte: %2 Texte nicht geschrieben</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Eine %1-Datei enthält nur Punkte, ausgelassen: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>Linien %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>Polylinien %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>Kreise %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Nicht übernommene Textattribute, ausgelassen: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Nicht übernommene Linientypen, als durchgehende Linien gezeichnet: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>Breitenfaktor in %1 Texten</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>Neigungswinkel in %1 Texten</translation></message>
  <message><source>dxf_text_styles</source><translation>Textstil in %1 Texten</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>Spiegelung in %1 Texten</translation></message>
  <message><source>text_points_load_error</source><translation>Punktlisten als Text werden mit dem Import für getrennten Text gelesen, der fragt, was jede Spalte enthält</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Eine %1-Datei enthält nur Punkte: die %2 Dreiecke des Meshes wurden nicht geschrieben, nur seine Eckpunkte</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Die %1-Datei enthält keine Textur: das Mesh wurde ohne seine Textur gespeichert (Texturatlanten: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>Das Mesh wurde, wie in den Optionen gewählt, ohne seine Textur gespeichert (Texturatlanten: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Die %1-Datei enthält keine Farben: das Mesh wurde ohne die Farben seiner Eckpunkte gespeichert</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>Das Mesh wurde, wie in den Optionen gewählt, ohne die Farben seiner Eckpunkte gespeichert</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Die %1-Datei enthält keine Normalen: das Mesh wurde ohne die Normalen seiner Eckpunkte gespeichert</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>Das Mesh wurde, wie in den Optionen gewählt, ohne die Normalen seiner Eckpunkte gespeichert</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Die %1-Datei enthält keine Farben: die Punktwolke wurde ohne die Farben ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>Die Punktwolke wurde, wie in den Optionen gewählt, ohne die Farben ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Die %1-Datei enthält keine Normalen: die Punktwolke wurde ohne die Normalen ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>Die Punktwolke wurde, wie in den Optionen gewählt, ohne die Normalen ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Die %1-Datei enthält keine Klassen: die Punktwolke wurde ohne die Klassen ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Die %1-Datei enthält keine Intensitäten: die Punktwolke wurde ohne die Intensitäten ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Die %1-Datei enthält keine Echos: die Punktwolke wurde ohne die Echonummern ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Die %1-Datei enthält keine GPS-Zeiten: die Punktwolke wurde ohne die GPS-Zeiten ihrer Punkte gespeichert</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>Die Punktwolke wurde, wie in den Optionen gewählt, ohne die GPS-Zeiten ihrer Punkte gespeichert</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Orthofoto wird geladen</translation></message>
  <message><source>saving_dof</source><translation>Orthofoto wird gespeichert</translation></message>
</context>
</TS>
