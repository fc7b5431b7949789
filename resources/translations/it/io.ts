<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Errore nel caricamento della nuvola di punti %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Errore nel caricamento della mesh %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Errore nel caricamento dell'ortofoto %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Errore nel caricamento dei dati geometrici %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Errore nel caricamento del volume %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Errore nel caricamento delle immagini esterne %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Errore nel salvataggio della nuvola di punti %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Errore nel salvataggio della mesh %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Errore nel salvataggio dell'ortofoto %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Errore nel salvataggio dei dati geometrici %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Errore nel salvataggio del volume %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Errore nel salvataggio dei profili %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Errore nel caricamento di %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Errore nel salvataggio dei dati geometrici TXT</translation></message>
  <message><source>load_txt_cad_error</source><translation>Errore nel caricamento dei dati geometrici TXT</translation></message>
  <message><source>load_txt_points_error</source><translation>Errore nel caricamento del file di punti TXT</translation></message>
  <message><source>crs_converter_error</source><translation>Errore interno nella creazione del convertitore del sistema di coordinate</translation></message>
  <message><source>nothing_read_error</source><translation>non è stato possibile leggere nulla dal file</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 estremi di linea indicano punti che il file non contiene: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Entità dello spazio carta (layout e relative finestre) non lette: %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Entità dello spazio modello di altri tipi non lette: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>il disegno è in DXF binario; si può leggere solo il DXF di testo</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>Il disegno dichiara come unità %1 ($INSUNITS %2); le sue coordinate sono state prese così come sono, nell'unità del progetto (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Particelle non lette: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Fuori dagli elementi planimetrici e dagli assi, non letti: %1 linee, %2 curve</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Curve di elementi planimetrici e assi che non sono cerchi interi, non lette: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>il file contiene %1 punti, meno dei %2 che conta la sua intestazione</translation></message>
  <message><source>las_points_not_counted_note</source><translation>L'intestazione conta %1 punti, ma il file ne contiene %2: i punti dopo i primi %1 non sono stati letti</translation></message>
  <message><source>las_record_length_error</source><translation>i record dei punti sono lunghi %1 byte, ma il formato di punto %2 ne richiede %3</translation></message>
  <message><source>las_extended_format_note</source><translation>La nuvola contiene ciò che LAS %1 non può contenere (classi oltre 31, più di 7 ritorni o più punti di quanti ne conti): è stata scritta come LAS 1.4 nel formato di punto %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Il formato di punto %1 contiene solo classi fino a 31 e al più 7 ritorni: %2 punti sono stati scritti con la classe 0 o con al più 7 ritorni; LAS 1.4 li contiene nei formati di punto 6, 7 o 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>I valori nel vicino infrarosso dei punti non vengono conservati</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>I %1 byte aggiuntivi di ogni punto non vengono conservati</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>Questi campi dei punti non vengono conservati: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>Questi campi dei punti non vengono letti dai loro strati compressi, e i valori che contengono non vengono conservati: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>Questi campi dei punti non vengono conservati: %1; questi altri non vengono letti dai loro strati compressi, e nemmeno i valori che contengono vengono conservati: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>flag di punto sintetico</translation></message>
  <message><source>las_key_point_flags</source><translation>flag di punto chiave</translation></message>
  <message><source>las_withheld_flags</source><translation>flag di punto escluso</translation></message>
  <message><source>las_overlap_flags</source><translation>flag di sovrapposizione</translation></message>
  <message><source>las_scanner_channels</source><translation>canali dello scanner</translation></message>
  <message><source>las_scan_direction_flags</source><translation>flag di direzione di scansione</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>flag di bordo della linea di volo</translation></message>
  <message><source>las_scan_angles</source><translation>angoli di scansione</translation></message>
  <message><source>las_user_data</source><translation>dati utente</translation></message>
  <message><source>las_point_source_ids</source><translation>ID della sorgente dei punti</translation></message>
  <message><source>las_wave_packets</source><translation>pacchetti d'onda</translation></message>
  <message><source>geographic_coordinates_error</source><translation>le coordinate del file sono geografiche, longitudini e latitudini in gradi o in un altro angolo, non lunghezze: proiettare prima il file in un sistema di coordinate in metri o piedi</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS è un formato chiuso, che non si può né leggere né scrivere; convertirlo in LAS o LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>l'intestazione PLY ha una riga che non viene compresa</translation></message>
  <message><source>ply_element_line_error</source><translation>la riga %1 (%2 numero %3) contiene %4 valori dove l'intestazione ne dichiara %5</translation></message>
  <message><source>obj_index_error</source><translation>riga %1: l'angolo di faccia %2 indica un vertice, una posizione di texture o una normale che il file non ha</translation></message>
  <message><source>obj_no_face_error</source><translation>il file contiene vertici ma nessuna faccia; potrebbe essere stato troncato</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Impossibile leggere la texture %1 indicata dal file dei materiali: le facce del suo materiale non hanno texture</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elementi del file OBJ che una mesh non contiene, non letti, per parola chiave: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Impossibile leggere il file dei materiali %1 indicato dal file OBJ: la mesh è stata caricata senza la sua texture</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Impossibile leggere il file dei materiali %1 indicato dal file OBJ: le facce dei suoi materiali non hanno texture</translation></message>
  <message><source>ply_no_faces</source><translation>Il file contiene %1 vertici ma nessuna faccia, quindi la mesh non ha triangoli; il caricamento di una nuvola di punti legge i vertici come punti</translation></message>
  <message><source>ply_face_colors_note</source><translation>I colori delle facce sono stati dati ai loro vertici: ogni vertice ha il colore medio delle facce che lo circondano</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>I colori delle facce non sono stati usati, perché i vertici hanno colori propri</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>Le proprietà dei vertici %1 del file PLY non vengono conservate</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>Le proprietà delle facce %1 del file PLY non vengono conservate</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>Le intensità dei punti non sono conservate, perché %1 dei %2 punti del file non ne hanno</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>I numeri di ritorno dei punti non sono conservati, perché %1 dei %2 punti del file non ne hanno</translation></message>
  <message><source>stl_origin_note</source><translation>STL conserva le posizioni in precisione singola: il file contiene gli scostamenti in metri dall'origine della mesh, x %1, y %2, z %3, che indica all'inizio</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>l'intestazione conta %1 triangoli, il file ne contiene %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>L'intestazione conta %1 triangoli, ma il file ne contiene %2: i triangoli dopo i primi %1 non sono stati letti</translation></message>
  <message><source>faces_left_out</source><translation>Facce tralasciate: %1 triangoli che ripetono un vertice, %2 facce con meno di tre angoli</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Linee di elementi di piano e tracciati senza due estremi né elenco di punti, non lette: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>Le %1 superfici del file (%2) sono state unite in una sola mesh</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>Uno shapefile non contiene testi: %1 testi non scritti</translation></message>
  <message><source>shapefile_values_cut</source><translation>Nomi più lunghi dei 254 byte di un campo di shapefile, troncati: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Ci sono punti fino a %1 m dall'origine della nuvola, dove le posizioni sono conservate solo a %2 m: punti più vicini tra loro nel file possono diventare uno</translation></message>
  <message><source>orthophoto_bands_error</source><translation>un'ortofoto richiede RGB o RGBA di numeri interi fino a 15 bit, una banda di grigio a 8 o 16 bit, oppure una tavolozza fino a 8 bit</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Bande non usate, che il file non dichiara alfa: %1. L'ortofoto mostra le bande da 1 a 3 come rosso, verde e blu</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>I campioni a %1 bit del raster sono stati scalati agli 8 bit di un'ortofoto, dall'intero loro intervallo</translation></message>
  <message><source>orthophoto_inks_error</source><translation>i colori dell'immagine sono di quattro inchiostri (CMYK), e un'ortofoto richiede RGB o grigio</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>Un file JPEG non contiene trasparenza: l'area fuori dall'ortofoto è stata salvata in bianco</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>Un file JPEG non contiene trasparenza: l'area fuori dall'ortofoto è stata salvata nel colore di sfondo %1</translation></message>
  <message><source>elevation_bands_error</source><translation>un raster di quote richiede una banda di numeri reali o interi</translation></message>
  <message><source>elevation_cells_error</source><translation>le celle del raster sono larghe %1 m e alte %2 m, e un modello di superficie richiede celle quadrate</translation></message>
  <message><source>elevation_memory_error</source><translation>il raster di %1 × %2 celle richiede %3 GB di memoria, e ne sono liberi %4 GB</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 celle del raster sono state tralasciate: le loro quote sono infinite o troppo grandi per essere conservate</translation></message>
  <message><source>raster_other_system_note</source><translation>Le coordinate del file sono in %1 e vengono prese così come sono nel sistema %2 del progetto: non vengono convertite</translation></message>
  <message><source>raster_system_in_local_note</source><translation>Le coordinate del file sono in %1 e vengono prese così come sono nelle coordinate locali del progetto: non vengono convertite</translation></message>
  <message><source>raster_unnamed_system</source><translation>un sistema di coordinate proprio</translation></message>
  <message><source>elevation_precision_warning</source><translation>Alcune celle distano fino a %1 m dall'origine del modello di superficie, dove le posizioni sono conservate solo a %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>il raster non è georeferenziato: non ha punto di aggancio e scala del pixel GeoTIFF, né file world</translation></message>
  <message><source>raster_rotated_error</source><translation>il raster è ruotato, o i suoi pixel non sono quadrati</translation></message>
  <message><source>folder_missing_error</source><translation>la cartella non esiste</translation></message>
  <message><source>checksum_error</source><translation>una parte del file non supera il checksum: il file è danneggiato</translation></message>
  <message><source>cut_short_error</source><translation>il file è più corto di quanto indica la sua intestazione: è stato troncato, come da una copia o un download non completati</translation></message>
  <message><source>wave_packets_error</source><translation>i suoi punti portano pacchetti d'onda completa, che non si possono leggere; convertirlo in un formato di punti senza forme d'onda</translation></message>
  <message><source>empty_file_note</source><translation>%1 è vuoto: non è stato letto nulla</translation></message>
  <message><source>landxml_xml_error</source><translation>l&apos;XML non è ben formato alla riga %1, colonna %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Un file %1 non contiene testi: %2 testi non scritti</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Un file %1 contiene solo punti, tralasciati: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>linee %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polilinee %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>cerchi %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Attributi dei testi non conservati, tralasciati: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Tipi di linea non conservati, disegnati come linee continue: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>fattore di larghezza in %1 testi</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>angolo obliquo in %1 testi</translation></message>
  <message><source>dxf_text_styles</source><translation>stile di testo in %1 testi</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>specchiatura in %1 testi</translation></message>
  <message><source>text_points_load_error</source><translation>i file di punti in testo si leggono con l'importazione di testo delimitato, che chiede cosa contiene ogni colonna</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Un file %1 contiene solo punti: i %2 triangoli della mesh non sono stati scritti, solo i suoi vertici</translation></message>
  <message><source>mesh_texture_not_written</source><translation>Il file %1 non contiene texture: la mesh è stata salvata senza la sua texture (atlanti di texture: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>La mesh è stata salvata senza la sua texture, come chiedevano le opzioni (atlanti di texture: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>Il file %1 non contiene colori: la mesh è stata salvata senza i colori dei suoi vertici</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>La mesh è stata salvata senza i colori dei suoi vertici, come chiedevano le opzioni</translation></message>
  <message><source>mesh_normals_not_written</source><translation>Il file %1 non contiene normali: la mesh è stata salvata senza le normali dei suoi vertici</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>La mesh è stata salvata senza le normali dei suoi vertici, come chiedevano le opzioni</translation></message>
  <message><source>cloud_colors_not_written</source><translation>Il file %1 non contiene colori: la nuvola è stata salvata senza i colori dei suoi punti</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>La nuvola è stata salvata senza i colori dei suoi punti, come chiedevano le opzioni</translation></message>
  <message><source>cloud_normals_not_written</source><translation>Il file %1 non contiene normali: la nuvola è stata salvata senza le normali dei suoi punti</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>La nuvola è stata salvata senza le normali dei suoi punti, come chiedevano le opzioni</translation></message>
  <message><source>cloud_classes_not_written</source><translation>Il file %1 non contiene classi: la nuvola è stata salvata senza le classi dei suoi punti</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>Il file %1 non contiene intensità: la nuvola è stata salvata senza le intensità dei suoi punti</translation></message>
  <message><source>cloud_returns_not_written</source><translation>Il file %1 non contiene ritorni: la nuvola è stata salvata senza i numeri di ritorno dei suoi punti</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>Il file %1 non contiene tempi GPS: la nuvola è stata salvata senza i tempi GPS dei suoi punti</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>La nuvola è stata salvata senza i tempi GPS dei suoi punti, come chiedevano le opzioni</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Caricamento dell'ortofoto</translation></message>
  <message><source>saving_dof</source><translation>Salvataggio dell'ortofoto</translation></message>
</context>
</TS>
