<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Immagini esterne</translation></message>
  <message><source>other</source><translation>Altro</translation></message>
  <message><source>point_clouds</source><translation>Nuvole di punti</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>clip</source><translation>Ritaglia</translation></message>
  <message><source>clip_popup_notice</source><translation>Ogni layer diventerà un oggetto a sé al termine</translation></message>
  <message><source>clip_popup_title</source><translation>Ritaglia oggetti</translation></message>
  <message><source>save_as</source><translation>Salva con nome...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Registrazione automatica</translation></message>
  <message><source>automatic_registration</source><translation>Registrazione automatica</translation></message>
  <message><source>by_color</source><translation>Per colore</translation></message>
  <message><source>calculate_cloud_color</source><translation>Colore della nuvola di punti</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>(Ri)calcolare il colore della nuvola di punti?</translation></message>
  <message><source>calculate_colors</source><translation>Colora</translation></message>
  <message><source>calculate_normals</source><translation>Calcola normali</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Calcolare le normali? La cronologia verrà rimossa.</translation></message>
  <message><source>calculate_profile</source><translation>Calcola profilo</translation></message>
  <message><source>calculating_profiles</source><translation>Calcolo dei profili</translation></message>
  <message><source>classify</source><translation>Classificazione</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Colorazione della nuvola di punti</translation></message>
  <message><source>cloud_xray</source><translation>Raggi X</translation></message>
  <message><source>cloud_xray_process</source><translation>Calcolo dei raggi X</translation></message>
  <message><source>duplicate</source><translation>Duplica</translation></message>
  <message><source>external_view_group_remove</source><translation>Rimuovi gruppo di immagini esterne</translation></message>
  <message><source>external_view_remove</source><translation>Rimuovi immagine esterna</translation></message>
  <message><source>filtering_points</source><translation>Filtraggio dei punti</translation></message>
  <message><source>generate_points</source><translation>Genera punti CAD</translation></message>
  <message><source>generating_points</source><translation>Generazione dei punti CAD</translation></message>
  <message><source>invert_normals</source><translation>Inverti normali</translation></message>
  <message><source>list_of_point_clouds</source><translation>Elenco delle nuvole di punti:</translation></message>
  <message><source>max_points</source><translation>Punti massimi visualizzati:</translation></message>
  <message><source>merge</source><translation>Unisci</translation></message>
  <message><source>point_class_remove</source><translation>Rimuovi</translation></message>
  <message><source>point_render_size</source><translation>Dimensione di visualizzazione dei punti:</translation></message>
  <message><source>points_count</source><translation>Totale: %1 punti</translation></message>
  <message><source>points_to_class_process</source><translation>Assegnazione delle classi ai punti</translation></message>
  <message><source>polygon_selection</source><translation>Selezione poligonale:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Nessun punto delle nuvole di punti mostrate si trova lungo la linea del profilo: non c'è alcun profilo</translation></message>
  <message><source>reduce_no_points</source><translation>Non resta alcun punto visibile delle classi scelte da conservare.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Riduci nuvola di punti</translation></message>
  <message><source>remove_external_view</source><translation>Rimuovi immagine esterna</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Rimuovere l'immagine esterna?</translation></message>
  <message><source>remove_external_view_group</source><translation>Rimuovi gruppo di immagini esterne</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Rimuovere il gruppo di immagini esterne?</translation></message>
  <message><source>remove_gps_time</source><translation>Rimuovi tempo di scansione</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Rimuovere il tempo di scansione?</translation></message>
  <message><source>remove_intensity</source><translation>Rimuovi intensità</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Rimuovere l'intensità?</translation></message>
  <message><source>remove_normals</source><translation>Rimuovi normali</translation></message>
  <message><source>remove_normals_confirm</source><translation>Rimuovere le normali?</translation></message>
  <message><source>remove_return_data</source><translation>Rimuovi dati di ritorno</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Rimuovere i dati di ritorno?</translation></message>
  <message><source>render_color_custom</source><translation>Personalizzato</translation></message>
  <message><source>render_color_default</source><translation>Predefinito</translation></message>
  <message><source>render_color_dialog</source><translation>Seleziona colore personalizzato</translation></message>
  <message><source>render_color_point</source><translation>Colore dei punti</translation></message>
  <message><source>selecting_points_by_color</source><translation>Selezione dei punti per colore</translation></message>
  <message><source>set_class_to_points</source><translation>Assegna la classe ai punti selezionati</translation></message>
  <message><source>set_this_class_to_points</source><translation>Assegna questa classe ai punti selezionati</translation></message>
  <message><source>tools</source><translation>Strumenti:</translation></message>
  <message><source>transform</source><translation>Trasforma</translation></message>
  <message><source>unlimited</source><translation>illimitato</translation></message>
  <message><source>view_options</source><translation>Opzioni di visualizzazione:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Quota media...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Nessuna linea chiusa trovata nei layer CAD selezionati.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Le linee chiuse dei layer selezionati verranno usate per selezionare i punti.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Selezione dei punti da CAD</translation></message>
  <message><source>calculate</source><translation>Calcola</translation></message>
  <message><source>clear</source><translation>Cancella</translation></message>
  <message><source>clip_progress</source><translation>Ritaglio dell'oggetto in base al layer: %1</translation></message>
  <message><source>clip_title</source><translation>Ritaglio degli oggetti</translation></message>
  <message><source>confirm_delete</source><translation>Eliminare %1?</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>delete_other</source><translation>Elimina gli altri</translation></message>
  <message><source>delete_selected</source><translation>Elimina selezionati</translation></message>
  <message><source>deleting_objects</source><translation>Eliminazione degli oggetti</translation></message>
  <message><source>deselect</source><translation>Deseleziona</translation></message>
  <message><source>from_cad</source><translation>Da CAD</translation></message>
  <message><source>height_dialog</source><translation>Quota [%1]:</translation></message>
  <message><source>heightmap</source><translation>Mappa altimetrica</translation></message>
  <message><source>heightmap_gps_time</source><translation>tempo di scansione</translation></message>
  <message><source>heightmap_height</source><translation>Quota</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensità</translation></message>
  <message><source>heightmap_none</source><translation>Nessuna</translation></message>
  <message><source>heightmap_return_data</source><translation>Dati di ritorno</translation></message>
  <message><source>increase_height</source><translation>Aumenta quota...</translation></message>
  <message><source>increase_height_dialog</source><translation>Aumenta quota</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Aumenta quota di [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Modifica punti</translation></message>
  <message><source>manual_registration</source><translation>Registrazione manuale</translation></message>
  <message><source>measurement</source><translation>Misura</translation></message>
  <message><source>move</source><translation>Sposta...</translation></message>
  <message><source>point_snapping</source><translation>Aggancio ai punti</translation></message>
  <message><source>redo</source><translation>Ripeti</translation></message>
  <message><source>select</source><translation>Seleziona</translation></message>
  <message><source>set_height</source><translation>Imposta quota a ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Imposta piano a</translation></message>
  <message><source>shading</source><translation>Ombreggiatura</translation></message>
  <message><source>undo</source><translation>Annulla</translation></message>
  <message><source>zoom_to</source><translation>Zoom su questo oggetto</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Mesh 3D complete</translation></message>
  <message><source>other</source><translation>Altro</translation></message>
  <message><source>regular_grid_meshes</source><translation>Mesh a griglia regolare</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Eliminare %1?</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>deleting_contours</source><translation>Eliminazione delle curve di livello</translation></message>
  <message><source>export</source><translation>Esporta</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Esporta DXF</translation></message>
  <message><source>export_pdf</source><translation>Esporta PDF</translation></message>
  <message><source>exporting</source><translation>Esportazione delle curve di livello</translation></message>
  <message><source>list_of_contours</source><translation>Elenco delle curve di livello:</translation></message>
  <message><source>no_contours_to_export</source><translation>Spuntare prima le curve di livello da esportare.</translation></message>
  <message><source>save_contours_dxf</source><translation>Salva curve di livello come DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Salva curve di livello come PDF</translation></message>
  <message><source>sets_written</source><translation>Scritto in %1: %2, ciascuno su layer che ne portano il nome.</translation></message>
  <message><source>show_height</source><translation>Mostra quota</translation></message>
  <message><source>simplify</source><translation>Semplifica</translation></message>
  <message><source>simplify_contour_lines</source><translation>Semplifica curve di livello</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Semplificare le curve di livello?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Calcola area</translation></message>
  <message><source>confirm_delete</source><translation>Eliminare %1?</translation></message>
  <message><source>cut</source><translation>Taglia</translation></message>
  <message><source>cutting</source><translation>Taglio in corso...</translation></message>
  <message><source>cutting_completed</source><translation>Taglio completato.</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>deleting_dofs</source><translation>Eliminazione delle ortofoto</translation></message>
  <message><source>export_dof</source><translation>Esporta</translation></message>
  <message><source>export_dof_as</source><translation>Esporta l'ortofoto come file PDF, JPEG o TIFF. Si aprirà una procedura guidata con parametri aggiuntivi.</translation></message>
  <message><source>export_image</source><translation>Esporta come immagine</translation></message>
  <message><source>export_pdf</source><translation>Esporta come PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Elenco delle ortofoto:</translation></message>
  <message><source>merge</source><translation>Unisci</translation></message>
  <message><source>recalculate_dof</source><translation>Ricalcola ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Ricalcolo dell'ortofoto</translation></message>
  <message><source>select</source><translation>Seleziona</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Proiezione degli elementi CAD sulla mesh</translation></message>
  <message><source>calculate_colors</source><translation>Colora</translation></message>
  <message><source>calculate_contour_lines</source><translation>Calcola curve di livello</translation></message>
  <message><source>calculate_mesh_color</source><translation>Colore dei vertici della mesh</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>(Ri)calcolare il colore dei vertici della mesh?</translation></message>
  <message><source>calculate_texture</source><translation>Calcola texture</translation></message>
  <message><source>calculate_volume</source><translation>Calcola volume</translation></message>
  <message><source>calculating_contours</source><translation>Calcolo delle curve di livello ...</translation></message>
  <message><source>calculating_texture</source><translation>Calcolo della texture dall'ortofoto</translation></message>
  <message><source>calculating_volumes</source><translation>Calcolo dei volumi</translation></message>
  <message><source>convert_point_cloud</source><translation>Converti in nuvola di punti</translation></message>
  <message><source>disabled</source><translation>Disattivato</translation></message>
  <message><source>drape_orthophoto</source><translation>Drappeggia ortofoto</translation></message>
  <message><source>duplicate</source><translation>Duplica</translation></message>
  <message><source>flatten</source><translation>Appiattisci</translation></message>
  <message><source>illegal_vector_size</source><translation>Un volume richiede esattamente due superfici</translation></message>
  <message><source>list_of_mesh</source><translation>Elenco delle mesh:</translation></message>
  <message><source>manual_registration</source><translation>Registrazione manuale</translation></message>
  <message><source>merge</source><translation>Unisci</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Colorazione dei vertici della mesh</translation></message>
  <message><source>polygon_selection</source><translation>Selezione poligonale:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Proietta CAD sulla mesh</translation></message>
  <message><source>remove_texture</source><translation>Rimuovi texture</translation></message>
  <message><source>render_color_custom</source><translation>Personalizzato</translation></message>
  <message><source>render_color_default</source><translation>Predefinito</translation></message>
  <message><source>render_color_dialog</source><translation>Seleziona colore personalizzato</translation></message>
  <message><source>render_color_surface</source><translation>Colore della superficie</translation></message>
  <message><source>show_grid</source><translation>Mostra griglia</translation></message>
  <message><source>show_texture</source><translation>Mostra texture</translation></message>
  <message><source>simplify</source><translation>Semplifica</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Semplificazione delle curve di livello ...</translation></message>
  <message><source>texture</source><translation>Texture</translation></message>
  <message><source>texture_compression_off</source><translation>Disattivata</translation></message>
  <message><source>texture_compression_on</source><translation>Attivata</translation></message>
  <message><source>texture_compression_options</source><translation>Compressione della texture</translation></message>
  <message><source>tools</source><translation>Strumenti:</translation></message>
  <message><source>transform</source><translation>Trasforma</translation></message>
  <message><source>triangles_count</source><translation>Totale: %1 triangoli</translation></message>
  <message><source>view_options</source><translation>Opzioni di visualizzazione:</translation></message>
  <message><source>volumes_calculated</source><translation>Volumi calcolati</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nessuna selezione adatta trovata per il calcolo dei volumi</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Selezione vuota</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Un volume viene misurato dove una regione selezionata sulla superficie iniziale, %1, si sovrappone a una regione selezionata sulla superficie finale, %2. Selezionare l'area con Seleziona su entrambe le superfici, oppure calcolare da poligoni CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Un volume viene misurato sulla regione selezionata su %1. Selezionare l'area con Seleziona su quella superficie, oppure calcolare da poligoni CAD.</translation></message>
  <message><source>wire_only</source><translation>Solo wireframe</translation></message>
  <message><source>wireframe_render_options</source><translation>Wireframe</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Testo del punto:</translation></message>
  <message><source>confirm_delete</source><translation>Eliminare %1?</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>deleting_profiles</source><translation>Eliminazione dei profili</translation></message>
  <message><source>list_of_profiles</source><translation>Elenco dei profili:</translation></message>
  <message><source>profile_title</source><translation>Titolo del profilo:</translation></message>
  <message><source>text_size</source><translation>Dimensione del testo:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Esagerazione verticale</translation></message>
  <message><source>x_axis</source><translation>Asse X:</translation></message>
  <message><source>y_axis</source><translation>Asse Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Area 2D:</translation></message>
  <message><source>area_3d</source><translation>Area 3D:</translation></message>
  <message><source>confirm_delete</source><translation>Eliminare %1?</translation></message>
  <message><source>cut</source><translation>Sterro:</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>deleting_volumes</source><translation>Eliminazione dei volumi</translation></message>
  <message><source>fill</source><translation>Riporto:</translation></message>
  <message><source>heatmap</source><translation>Mappa di calore:</translation></message>
  <message><source>list_of_volumes</source><translation>Elenco dei volumi</translation></message>
  <message><source>load</source><translation>Carica</translation></message>
  <message><source>total</source><translation>Totale:</translation></message>
  <message><source>total_results</source><translation>Risultati totali:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Seleziona colore della linea</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>STERRO</translation></message>
  <message><source>fill</source><translation>RIPORTO</translation></message>
  <message><source>maximum</source><translation>Massimo:</translation></message>
  <message><source>minimum</source><translation>Minimo:</translation></message>
</context>
</TS>
