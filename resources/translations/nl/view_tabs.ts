<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Externe beelden</translation></message>
  <message><source>other</source><translation>Overig</translation></message>
  <message><source>point_clouds</source><translation>Puntenwolken</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>clip</source><translation>Uitknippen</translation></message>
  <message><source>clip_popup_notice</source><translation>Elke laag wordt uiteindelijk een eigen object</translation></message>
  <message><source>clip_popup_title</source><translation>Objecten uitknippen</translation></message>
  <message><source>save_as</source><translation>Opslaan als...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Automatische registratie</translation></message>
  <message><source>automatic_registration</source><translation>Automatische registratie</translation></message>
  <message><source>by_color</source><translation>Op kleur</translation></message>
  <message><source>calculate_cloud_color</source><translation>Kleur van de puntenwolk</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Wilt u de kleur van de puntenwolk (opnieuw) berekenen?</translation></message>
  <message><source>calculate_colors</source><translation>Inkleuren</translation></message>
  <message><source>calculate_normals</source><translation>Normalen berekenen</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Wilt u de normalen berekenen? Hierdoor wordt de geschiedenis verwijderd.</translation></message>
  <message><source>calculate_profile</source><translation>Profiel berekenen</translation></message>
  <message><source>calculating_profiles</source><translation>Profielen worden berekend</translation></message>
  <message><source>classify</source><translation>Classificatie</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Puntenwolk wordt ingekleurd</translation></message>
  <message><source>cloud_xray</source><translation>Röntgen</translation></message>
  <message><source>cloud_xray_process</source><translation>Röntgen wordt berekend</translation></message>
  <message><source>duplicate</source><translation>Dupliceren</translation></message>
  <message><source>external_view_group_remove</source><translation>Groep externe beelden verwijderen</translation></message>
  <message><source>external_view_remove</source><translation>Extern beeld verwijderen</translation></message>
  <message><source>filtering_points</source><translation>Punten worden gefilterd</translation></message>
  <message><source>generate_points</source><translation>CAD-punten genereren</translation></message>
  <message><source>generating_points</source><translation>CAD-punten worden gegenereerd</translation></message>
  <message><source>invert_normals</source><translation>Normalen omkeren</translation></message>
  <message><source>list_of_point_clouds</source><translation>Lijst van puntenwolken:</translation></message>
  <message><source>max_points</source><translation>Maximum aantal weergegeven punten:</translation></message>
  <message><source>merge</source><translation>Samenvoegen</translation></message>
  <message><source>point_class_remove</source><translation>Verwijderen</translation></message>
  <message><source>point_render_size</source><translation>Weergavegrootte van de punten:</translation></message>
  <message><source>points_count</source><translation>Totaal: %1 punten</translation></message>
  <message><source>points_to_class_process</source><translation>Puntklassen worden toegewezen</translation></message>
  <message><source>polygon_selection</source><translation>Polygoonselectie:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Geen punt van de getoonde puntenwolken ligt langs de profiellijn: er is geen profiel</translation></message>
  <message><source>reduce_no_points</source><translation>Er is geen getoond punt van de gekozen klassen over om te behouden.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Puntenwolk reduceren</translation></message>
  <message><source>remove_external_view</source><translation>Extern beeld verwijderen</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Wilt u het externe beeld verwijderen?</translation></message>
  <message><source>remove_external_view_group</source><translation>Groep externe beelden verwijderen</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Wilt u de groep externe beelden verwijderen?</translation></message>
  <message><source>remove_gps_time</source><translation>Scantijd verwijderen</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Wilt u de scantijd verwijderen?</translation></message>
  <message><source>remove_intensity</source><translation>Intensiteit verwijderen</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Wilt u de intensiteit verwijderen?</translation></message>
  <message><source>remove_normals</source><translation>Normalen verwijderen</translation></message>
  <message><source>remove_normals_confirm</source><translation>Wilt u de normalen verwijderen?</translation></message>
  <message><source>remove_return_data</source><translation>Returngegevens verwijderen</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Wilt u de returngegevens verwijderen?</translation></message>
  <message><source>render_color_custom</source><translation>Aangepast</translation></message>
  <message><source>render_color_default</source><translation>Standaard</translation></message>
  <message><source>render_color_dialog</source><translation>Aangepaste kleur selecteren</translation></message>
  <message><source>render_color_point</source><translation>Puntkleur</translation></message>
  <message><source>selecting_points_by_color</source><translation>Punten worden op kleur geselecteerd</translation></message>
  <message><source>set_class_to_points</source><translation>Klasse toewijzen aan geselecteerde punten</translation></message>
  <message><source>set_this_class_to_points</source><translation>Deze klasse toewijzen aan geselecteerde punten</translation></message>
  <message><source>tools</source><translation>Gereedschappen:</translation></message>
  <message><source>transform</source><translation>Transformeren</translation></message>
  <message><source>unlimited</source><translation>onbeperkt</translation></message>
  <message><source>view_options</source><translation>Weergaveopties:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Gemiddelde hoogte...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Er zijn geen gesloten lijnen gevonden in de geselecteerde CAD-lagen.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Gesloten lijnen uit de geselecteerde lagen worden gebruikt om punten te selecteren.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Puntselectie uit CAD</translation></message>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>clear</source><translation>Wissen</translation></message>
  <message><source>clip_progress</source><translation>Object wordt uitgeknipt op basis van laag: %1</translation></message>
  <message><source>clip_title</source><translation>Objecten worden uitgeknipt</translation></message>
  <message><source>confirm_delete</source><translation>Wilt u %1 verwijderen?</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>delete_other</source><translation>Overige verwijderen</translation></message>
  <message><source>delete_selected</source><translation>Geselecteerde verwijderen</translation></message>
  <message><source>deleting_objects</source><translation>Objecten worden verwijderd</translation></message>
  <message><source>deselect</source><translation>Deselecteren</translation></message>
  <message><source>from_cad</source><translation>Uit CAD</translation></message>
  <message><source>height_dialog</source><translation>Hoogte [%1]:</translation></message>
  <message><source>heightmap</source><translation>Hoogtekaart</translation></message>
  <message><source>heightmap_gps_time</source><translation>scantijd</translation></message>
  <message><source>heightmap_height</source><translation>Hoogte</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensiteit</translation></message>
  <message><source>heightmap_none</source><translation>Geen</translation></message>
  <message><source>heightmap_return_data</source><translation>Returngegevens</translation></message>
  <message><source>increase_height</source><translation>Hoogte verhogen...</translation></message>
  <message><source>increase_height_dialog</source><translation>Hoogte verhogen</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Hoogte verhogen voor [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Punten bewerken</translation></message>
  <message><source>manual_registration</source><translation>Handmatige registratie</translation></message>
  <message><source>measurement</source><translation>Meting</translation></message>
  <message><source>move</source><translation>Verplaatsen...</translation></message>
  <message><source>point_snapping</source><translation>Puntsnapping</translation></message>
  <message><source>redo</source><translation>Opnieuw</translation></message>
  <message><source>select</source><translation>Selecteren</translation></message>
  <message><source>set_height</source><translation>Hoogte instellen op ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Vlak maken op</translation></message>
  <message><source>shading</source><translation>Schaduw</translation></message>
  <message><source>undo</source><translation>Ongedaan maken</translation></message>
  <message><source>zoom_to</source><translation>Inzoomen op dit object</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Volledige 3D-meshes</translation></message>
  <message><source>other</source><translation>Overig</translation></message>
  <message><source>regular_grid_meshes</source><translation>Regelmatig-rastermeshes</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Wilt u %1 verwijderen?</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>deleting_contours</source><translation>Hoogtelijnen worden verwijderd</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>DXF exporteren</translation></message>
  <message><source>export_pdf</source><translation>PDF exporteren</translation></message>
  <message><source>exporting</source><translation>Hoogtelijnen worden geëxporteerd</translation></message>
  <message><source>list_of_contours</source><translation>Lijst van hoogtelijnen:</translation></message>
  <message><source>no_contours_to_export</source><translation>Vink eerst de te exporteren hoogtelijnen aan.</translation></message>
  <message><source>save_contours_dxf</source><translation>Hoogtelijnen opslaan als DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Hoogtelijnen opslaan als PDF</translation></message>
  <message><source>sets_written</source><translation>Geschreven naar %1: %2, elk op lagen die naar de set zijn genoemd.</translation></message>
  <message><source>show_height</source><translation>Hoogte tonen</translation></message>
  <message><source>simplify</source><translation>Vereenvoudigen</translation></message>
  <message><source>simplify_contour_lines</source><translation>Hoogtelijnen vereenvoudigen</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Wilt u de hoogtelijnen vereenvoudigen?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Oppervlakte berekenen</translation></message>
  <message><source>confirm_delete</source><translation>Wilt u %1 verwijderen?</translation></message>
  <message><source>cut</source><translation>Uitsnijden</translation></message>
  <message><source>cutting</source><translation>Bezig met uitsnijden...</translation></message>
  <message><source>cutting_completed</source><translation>Uitsnijden voltooid.</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>deleting_dofs</source><translation>Orthofoto's worden verwijderd</translation></message>
  <message><source>export_dof</source><translation>Exporteren</translation></message>
  <message><source>export_dof_as</source><translation>Orthofoto exporteren als PDF-, JPEG- of TIFF-bestand. Er wordt een wizard met extra parameters geopend.</translation></message>
  <message><source>export_image</source><translation>Exporteren als afbeelding</translation></message>
  <message><source>export_pdf</source><translation>Exporteren als PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Lijst van orthofoto's:</translation></message>
  <message><source>merge</source><translation>Samenvoegen</translation></message>
  <message><source>recalculate_dof</source><translation>Orthofoto opnieuw berekenen</translation></message>
  <message><source>recalculating_dof</source><translation>Orthofoto wordt opnieuw berekend</translation></message>
  <message><source>select</source><translation>Selecteren</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>CAD-elementen worden op de mesh geprojecteerd</translation></message>
  <message><source>calculate_colors</source><translation>Inkleuren</translation></message>
  <message><source>calculate_contour_lines</source><translation>Hoogtelijnen berekenen</translation></message>
  <message><source>calculate_mesh_color</source><translation>Kleur van de meshhoekpunten</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Wilt u de kleur van de meshhoekpunten (opnieuw) berekenen?</translation></message>
  <message><source>calculate_texture</source><translation>Textuur berekenen</translation></message>
  <message><source>calculate_volume</source><translation>Volume berekenen</translation></message>
  <message><source>calculating_contours</source><translation>Hoogtelijnen worden berekend ...</translation></message>
  <message><source>calculating_texture</source><translation>Textuur wordt uit de orthofoto berekend</translation></message>
  <message><source>calculating_volumes</source><translation>Volumes worden berekend</translation></message>
  <message><source>convert_point_cloud</source><translation>Omzetten naar puntenwolk</translation></message>
  <message><source>disabled</source><translation>Uitgeschakeld</translation></message>
  <message><source>drape_orthophoto</source><translation>Orthofoto draperen</translation></message>
  <message><source>duplicate</source><translation>Dupliceren</translation></message>
  <message><source>flatten</source><translation>Afvlakken</translation></message>
  <message><source>illegal_vector_size</source><translation>Een volume heeft precies twee oppervlakken nodig</translation></message>
  <message><source>list_of_mesh</source><translation>Lijst van meshes:</translation></message>
  <message><source>manual_registration</source><translation>Handmatige registratie</translation></message>
  <message><source>merge</source><translation>Samenvoegen</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Meshhoekpunten worden ingekleurd</translation></message>
  <message><source>polygon_selection</source><translation>Polygoonselectie:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>CAD op de mesh projecteren</translation></message>
  <message><source>remove_texture</source><translation>Textuur verwijderen</translation></message>
  <message><source>render_color_custom</source><translation>Aangepast</translation></message>
  <message><source>render_color_default</source><translation>Standaard</translation></message>
  <message><source>render_color_dialog</source><translation>Aangepaste kleur selecteren</translation></message>
  <message><source>render_color_surface</source><translation>Oppervlaktekleur</translation></message>
  <message><source>show_grid</source><translation>Raster tonen</translation></message>
  <message><source>show_texture</source><translation>Textuur tonen</translation></message>
  <message><source>simplify</source><translation>Vereenvoudigen</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Hoogtelijnen worden vereenvoudigd ...</translation></message>
  <message><source>texture</source><translation>Textuur</translation></message>
  <message><source>texture_compression_off</source><translation>Uit</translation></message>
  <message><source>texture_compression_on</source><translation>Aan</translation></message>
  <message><source>texture_compression_options</source><translation>Textuurcompressie</translation></message>
  <message><source>tools</source><translation>Gereedschappen:</translation></message>
  <message><source>transform</source><translation>Transformeren</translation></message>
  <message><source>triangles_count</source><translation>Totaal: %1 driehoeken</translation></message>
  <message><source>view_options</source><translation>Weergaveopties:</translation></message>
  <message><source>volumes_calculated</source><translation>Volumes berekend</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Geen geschikte selecties gevonden om volumes uit te berekenen</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Lege selectie</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Een volume wordt gemeten waar een op het beginoppervlak %1 geselecteerd gebied een op het eindoppervlak %2 geselecteerd gebied overlapt. Selecteer het gebied met Selecteren op beide oppervlakken, of bereken uit CAD-polygonen.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Een volume wordt gemeten over het op %1 geselecteerde gebied. Selecteer het gebied met Selecteren op dat oppervlak, of bereken uit CAD-polygonen.</translation></message>
  <message><source>wire_only</source><translation>Alleen draden</translation></message>
  <message><source>wireframe_render_options</source><translation>Draadmodel</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Punttekst:</translation></message>
  <message><source>confirm_delete</source><translation>Wilt u %1 verwijderen?</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>deleting_profiles</source><translation>Profielen worden verwijderd</translation></message>
  <message><source>list_of_profiles</source><translation>Lijst van profielen:</translation></message>
  <message><source>profile_title</source><translation>Profieltitel:</translation></message>
  <message><source>text_size</source><translation>Tekstgrootte:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Verticale overdrijving</translation></message>
  <message><source>x_axis</source><translation>X-as:</translation></message>
  <message><source>y_axis</source><translation>Y-as:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D-oppervlakte:</translation></message>
  <message><source>area_3d</source><translation>3D-oppervlakte:</translation></message>
  <message><source>confirm_delete</source><translation>Wilt u %1 verwijderen?</translation></message>
  <message><source>cut</source><translation>Ontgraving:</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>deleting_volumes</source><translation>Volumes worden verwijderd</translation></message>
  <message><source>fill</source><translation>Ophoging:</translation></message>
  <message><source>heatmap</source><translation>Warmtekaart:</translation></message>
  <message><source>list_of_volumes</source><translation>Lijst van volumes</translation></message>
  <message><source>load</source><translation>Laden</translation></message>
  <message><source>total</source><translation>Totaal:</translation></message>
  <message><source>total_results</source><translation>Totale resultaten:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Lijnkleur selecteren</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>ONTGRAVING</translation></message>
  <message><source>fill</source><translation>OPHOGING</translation></message>
  <message><source>maximum</source><translation>Maximum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
