<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Fout bij het laden van puntenwolk %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Fout bij het laden van mesh %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Fout bij het laden van orthofoto %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Fout bij het laden van geometriegegevens %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Fout bij het laden van volume %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Fout bij het laden van externe beelden %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Fout bij het opslaan van puntenwolk %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Fout bij het opslaan van mesh %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Fout bij het opslaan van orthofoto %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Fout bij het opslaan van geometriegegevens %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Fout bij het opslaan van volume %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Fout bij het opslaan van profielen %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Fout bij het laden van %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Fout bij het opslaan van TXT-geometriegegevens</translation></message>
  <message><source>load_txt_cad_error</source><translation>Fout bij het laden van TXT-geometriegegevens</translation></message>
  <message><source>load_txt_points_error</source><translation>Fout bij het laden van het TXT-puntenbestand</translation></message>
  <message><source>crs_converter_error</source><translation>Interne fout bij het maken van de coördinatenconverter</translation></message>
  <message><source>nothing_read_error</source><translation>niets in het bestand kon worden gelezen</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 lijneinden noemen punten die het bestand niet heeft: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Niet gelezen entiteiten van de papierruimte (lay-outs en hun viewports): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Niet gelezen entiteiten van andere typen in de modelruimte: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>de tekening is binaire DXF; alleen DXF als tekst kan worden gelezen</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>De tekening geeft als eenheid %1 op ($INSUNITS %2); de coördinaten zijn ongewijzigd overgenomen, in de eenheid van het project (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Niet gelezen percelen: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Buiten planelementen en assen niet gelezen: %1 lijnen, %2 bogen</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Bogen van planelementen en assen die geen hele cirkels zijn, niet gelezen: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>het bestand bevat %1 punten, minder dan de %2 die de header telt</translation></message>
  <message><source>las_points_not_counted_note</source><translation>De header telt %1 punten, maar het bestand bevat er %2: de punten na de eerste %1 zijn niet gelezen</translation></message>
  <message><source>las_record_length_error</source><translation>de records van de punten zijn %1 bytes lang, maar puntformaat %2 heeft er %3 nodig</translation></message>
  <message><source>las_extended_format_note</source><translation>De puntenwolk bevat wat LAS %1 niet kan bevatten (klassen boven 31, meer dan 7 echo's of meer punten dan het telt): hij is geschreven als LAS 1.4 in puntformaat %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Puntformaat %1 bevat alleen klassen tot 31 en ten hoogste 7 echo's: %2 punten zijn geschreven met klasse 0 of met ten hoogste 7 echo's; LAS 1.4 bevat ze in puntformaat 6, 7 of 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>De nabij-infraroodwaarden van de punten worden niet bewaard</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>De %1 extra bytes van elk punt worden niet bewaard</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Deze velden van de punten worden niet bewaard: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Deze velden van de punten worden niet uit hun gecomprimeerde lagen gelezen, en wat ze bevatten wordt niet bewaard: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Deze velden van de punten worden niet bewaard: %1; deze worden niet uit hun gecomprimeerde lagen gelezen, en wat ze bevatten wordt evenmin bewaard: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>vlaggen voor synthetische punten</translation></message>
  <message><source>las_key_point_flags</source><translation>vlaggen voor sleutelpunten</translation></message>
  <message><source>las_withheld_flags</source><translation>vlaggen voor achtergehouden punten</translation></message>
  <message><source>las_overlap_flags</source><translation>overlapvlaggen</translation></message>
  <message><source>las_scanner_channels</source><translation>scannerkanalen</translation></message>
  <message><source>las_scan_direction_flags</source><translation>scanrichtingsvlaggen</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>vlaggen voor de rand van de vliegstrook</translation></message>
  <message><source>las_scan_angles</source><translation>scanhoeken</translation></message>
  <message><source>las_user_data</source><translation>gebruikersgegevens</translation></message>
  <message><source>las_point_source_ids</source><translation>puntbron-ID's</translation></message>
  <message><source>las_wave_packets</source><translation>golfvormpakketten</translation></message>
  <message><source>geographic_coordinates_error</source><translation>de coördinaten van het bestand zijn geografisch, lengtes en breedtes in graden of een andere hoekeenheid, geen lengtematen: projecteer het bestand eerst naar een coördinatenstelsel in meters of voeten</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS is een gesloten formaat dat niet gelezen of geschreven kan worden; zet het om naar LAS of LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>de PLY-header heeft een regel die niet wordt begrepen</translation></message>
  <message><source>ply_element_line_error</source><translation>regel %1 (%2 nummer %3) bevat %4 waarden waar de kop er %5 opgeeft</translation></message>
  <message><source>obj_index_error</source><translation>regel %1: de vlakhoek %2 noemt een hoekpunt, textuurpositie of normaal die het bestand niet heeft</translation></message>
  <message><source>obj_no_face_error</source><translation>het bestand bevat hoekpunten maar geen vlak; het is mogelijk afgekapt</translation></message>
  <message><source>obj_texture_missing_note</source><translation>De textuur %1 die het materiaalbestand noemt, kon niet worden gelezen: de vlakken van het materiaal hebben geen textuur</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementen van het OBJ-bestand die een mesh niet bevat, niet gelezen, per sleutelwoord: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Het materiaalbestand %1 dat het OBJ-bestand noemt, kon niet worden gelezen: de mesh is zonder textuur geladen</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Het materiaalbestand %1 dat het OBJ-bestand noemt, kon niet worden gelezen: de vlakken van zijn materialen hebben geen textuur</translation></message>
  <message><source>ply_no_faces</source><translation>Het bestand bevat %1 hoekpunten maar geen vlak, dus het net heeft geen driehoeken; het laden van een puntenwolk leest de hoekpunten als punten</translation></message>
  <message><source>ply_face_colors_note</source><translation>De kleuren van de vlakken zijn aan hun hoekpunten gegeven: elk hoekpunt heeft de gemiddelde kleur van de vlakken eromheen</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>De kleuren van de vlakken zijn niet gebruikt, omdat de hoekpunten eigen kleuren hebben</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>De vertexeigenschappen %1 van het PLY-bestand worden niet bewaard</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>De vlakeigenschappen %1 van het PLY-bestand worden niet bewaard</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>De intensiteiten van de punten worden niet behouden, omdat %1 van de %2 punten van het bestand er geen hebben</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>De echonummers van de punten worden niet behouden, omdat %1 van de %2 punten van het bestand er geen hebben</translation></message>
  <message><source>stl_origin_note</source><translation>STL bewaart posities in enkele precisie: het bestand bevat de verschuivingen in meters vanaf de oorsprong van het net, x %1, y %2, z %3, die het aan het begin noemt</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>de header telt %1 driehoeken, het bestand bevat er %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>De header telt %1 driehoeken, maar het bestand bevat er %2: de driehoeken na de eerste %1 zijn niet gelezen</translation></message>
  <message><source>faces_left_out</source><translation>Weggelaten vlakken: %1 driehoeken die een hoekpunt herhalen, %2 vlakken met minder dan drie hoeken</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Lijnen van planelementen en alignementen zonder twee einden en zonder puntenlijst, niet gelezen: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>De %1 oppervlakken van het bestand (%2) zijn samengevoegd tot één net</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Een shapefile bevat geen teksten: %1 teksten niet geschreven</translation></message>
  <message><source>shapefile_values_cut</source><translation>Namen langer dan de 254 bytes van een shapefileveld, ingekort: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Punten liggen tot %1 m van de oorsprong van de wolk, waar posities maar tot op %2 m bewaard blijven: punten die in het bestand dichter bij elkaar liggen, kunnen één worden</translation></message>
  <message><source>orthophoto_bands_error</source><translation>een orthofoto heeft RGB of RGBA van gehele getallen van hoogstens 15 bits nodig, één grijsband van 8 of 16 bits, of een palet van hoogstens 8 bits</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Niet gebruikte banden, die het bestand niet als alfa aanmerkt: %1. De orthofoto toont banden 1 tot en met 3 als rood, groen en blauw</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>De samples van %1 bits van het raster zijn vanuit hun hele bereik geschaald naar de 8 bits van een orthofoto</translation></message>
  <message><source>orthophoto_inks_error</source><translation>de kleuren van de afbeelding zijn van vier inkten (CMYK), en een orthofoto heeft RGB of grijs nodig</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Een JPEG-bestand bevat geen transparantie: het gebied buiten de orthofoto is wit opgeslagen</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Een JPEG-bestand bevat geen transparantie: het gebied buiten de orthofoto is in de achtergrondkleur %1 opgeslagen</translation></message>
  <message><source>elevation_bands_error</source><translation>een hoogteraster heeft één band met reële of gehele getallen nodig</translation></message>
  <message><source>elevation_cells_error</source><translation>de cellen van het raster zijn %1 m breed en %2 m hoog, en een oppervlaktemodel heeft vierkante cellen nodig</translation></message>
  <message><source>elevation_memory_error</source><translation>het raster van %1 × %2 cellen heeft %3 GB geheugen nodig, en %4 GB is vrij</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 cellen van het raster zijn weggelaten: hun hoogten zijn oneindig of te groot om te bewaren</translation></message>
  <message><source>raster_other_system_note</source><translation>De coördinaten van het bestand zijn in %1 en worden ongewijzigd overgenomen in het stelsel %2 van het project: ze worden niet omgerekend</translation></message>
  <message><source>raster_system_in_local_note</source><translation>De coördinaten van het bestand zijn in %1 en worden ongewijzigd overgenomen in de lokale coördinaten van het project: ze worden niet omgerekend</translation></message>
  <message><source>raster_unnamed_system</source><translation>een eigen coördinatenstelsel</translation></message>
  <message><source>elevation_precision_warning</source><translation>Cellen liggen tot %1 m van de oorsprong van het oppervlaktemodel, waar posities slechts tot op %2 m bewaard blijven</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>het raster is niet gegeorefereerd: het heeft geen GeoTIFF-koppelpunt en pixelschaal, en geen world-bestand</translation></message>
  <message><source>raster_rotated_error</source><translation>het raster is gedraaid, of de pixels zijn niet vierkant</translation></message>
  <message><source>folder_missing_error</source><translation>de map bestaat niet</translation></message>
  <message><source>checksum_error</source><translation>een deel van het bestand klopt niet met de controlesom: het bestand is beschadigd</translation></message>
  <message><source>cut_short_error</source><translation>het bestand is korter dan de header aangeeft: het is afgekapt, zoals door een kopie of download die niet is voltooid</translation></message>
  <message><source>wave_packets_error</source><translation>de punten bevatten full-waveform-golfpakketten, die niet gelezen kunnen worden; zet het om naar een puntformaat zonder golfvormen</translation></message>
  <message><source>empty_file_note</source><translation>%1 is leeg: er is niets uit gelezen</translation></message>
  <message><source>landxml_xml_error</source><translation>de XML is onjuist op regel %1, kolom %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Een %1-bestand bevat geen teksten: %2 teksten niet geschreven</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Een %1-bestand bevat alleen punten, weggelaten: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>lijnen %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polylijnen %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>cirkels %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Tekstattributen die niet behouden worden, weggelaten: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Lijntypen die niet behouden worden, als doorgetrokken lijnen getekend: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>breedtefactor in %1 teksten</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>schuine hoek in %1 teksten</translation></message>
  <message><source>dxf_text_styles</source><translation>tekststijl in %1 teksten</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>spiegeling in %1 teksten</translation></message>
  <message><source>text_points_load_error</source><translation>tekstbestanden met punten worden gelezen door de import van gescheiden tekst, die vraagt wat elke kolom bevat</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Een %1-bestand bevat alleen punten: de %2 driehoeken van de mesh zijn niet geschreven, alleen de hoekpunten</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Het %1-bestand bevat geen textuur: de mesh is zonder textuur opgeslagen (textuuratlassen: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>De mesh is zoals de opties vroegen zonder textuur opgeslagen (textuuratlassen: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Het %1-bestand bevat geen kleuren: de mesh is zonder de kleuren van de hoekpunten opgeslagen</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>De mesh is zoals de opties vroegen zonder de kleuren van de hoekpunten opgeslagen</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Het %1-bestand bevat geen normalen: de mesh is zonder de normalen van de hoekpunten opgeslagen</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>De mesh is zoals de opties vroegen zonder de normalen van de hoekpunten opgeslagen</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Het %1-bestand bevat geen kleuren: de puntenwolk is zonder de kleuren van de punten opgeslagen</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>De puntenwolk is zoals de opties vroegen zonder de kleuren van de punten opgeslagen</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Het %1-bestand bevat geen normalen: de puntenwolk is zonder de normalen van de punten opgeslagen</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>De puntenwolk is zoals de opties vroegen zonder de normalen van de punten opgeslagen</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Het %1-bestand bevat geen klassen: de puntenwolk is zonder de klassen van de punten opgeslagen</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Het %1-bestand bevat geen intensiteiten: de puntenwolk is zonder de intensiteiten van de punten opgeslagen</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Het %1-bestand bevat geen echo's: de puntenwolk is zonder de echonummers van de punten opgeslagen</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Het %1-bestand bevat geen GPS-tijden: de puntenwolk is zonder de GPS-tijden van de punten opgeslagen</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>De puntenwolk is zoals de opties vroegen zonder de GPS-tijden van de punten opgeslagen</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Orthofoto wordt geladen</translation></message>
  <message><source>saving_dof</source><translation>Orthofoto wordt opgeslagen</translation></message>
</context>
</TS>
