<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Externí snímky</translation></message>
  <message><source>other</source><translation>Ostatní</translation></message>
  <message><source>point_clouds</source><translation>Mračna bodů</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>clip</source><translation>Oříznout</translation></message>
  <message><source>clip_popup_notice</source><translation>Každá vrstva bude nakonec samostatným objektem</translation></message>
  <message><source>clip_popup_title</source><translation>Oříznout objekty</translation></message>
  <message><source>save_as</source><translation>Uložit jako...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Automatická registrace</translation></message>
  <message><source>automatic_registration</source><translation>Automatická registrace</translation></message>
  <message><source>by_color</source><translation>Podle barvy</translation></message>
  <message><source>calculate_cloud_color</source><translation>Barva mračna bodů</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Chcete (znovu) vypočítat barvu mračna bodů?</translation></message>
  <message><source>calculate_colors</source><translation>Obarvit</translation></message>
  <message><source>calculate_normals</source><translation>Vypočítat normály</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Chcete vypočítat normály? Tím se odstraní historie.</translation></message>
  <message><source>calculate_profile</source><translation>Vypočítat profil</translation></message>
  <message><source>calculating_profiles</source><translation>Výpočet profilů</translation></message>
  <message><source>classify</source><translation>Klasifikace</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Obarvování mračna bodů</translation></message>
  <message><source>cloud_xray</source><translation>Rentgen</translation></message>
  <message><source>cloud_xray_process</source><translation>Výpočet rentgenu</translation></message>
  <message><source>duplicate</source><translation>Duplikovat</translation></message>
  <message><source>external_view_group_remove</source><translation>Odebrat skupinu externích snímků</translation></message>
  <message><source>external_view_remove</source><translation>Odebrat externí snímek</translation></message>
  <message><source>filtering_points</source><translation>Filtrování bodů</translation></message>
  <message><source>generate_points</source><translation>Generovat body CAD</translation></message>
  <message><source>generating_points</source><translation>Generování bodů CAD</translation></message>
  <message><source>invert_normals</source><translation>Obrátit normály</translation></message>
  <message><source>list_of_point_clouds</source><translation>Seznam mračen bodů:</translation></message>
  <message><source>max_points</source><translation>Max. vykreslených bodů:</translation></message>
  <message><source>merge</source><translation>Sloučit</translation></message>
  <message><source>point_class_remove</source><translation>Odebrat</translation></message>
  <message><source>point_render_size</source><translation>Velikost vykresleného bodu:</translation></message>
  <message><source>points_count</source><translation>Celkem: %1 bodů</translation></message>
  <message><source>points_to_class_process</source><translation>Přiřazování tříd bodů</translation></message>
  <message><source>polygon_selection</source><translation>Výběr polygonem:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Žádný bod zobrazených mračen bodů neleží podél linie profilu: profil není</translation></message>
  <message><source>reduce_no_points</source><translation>Ve zvolených třídách nezůstal žádný zobrazený bod k ponechání.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zredukovat mračno bodů</translation></message>
  <message><source>remove_external_view</source><translation>Odebrat externí snímek</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Chcete odebrat externí snímek?</translation></message>
  <message><source>remove_external_view_group</source><translation>Odebrat skupinu externích snímků</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Chcete odebrat skupinu externích snímků?</translation></message>
  <message><source>remove_gps_time</source><translation>Odebrat čas skenování</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Chcete odebrat čas skenování?</translation></message>
  <message><source>remove_intensity</source><translation>Odebrat intenzitu</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Chcete odebrat intenzitu?</translation></message>
  <message><source>remove_normals</source><translation>Odebrat normály</translation></message>
  <message><source>remove_normals_confirm</source><translation>Chcete odebrat normály?</translation></message>
  <message><source>remove_return_data</source><translation>Odebrat data odrazů</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Chcete odebrat data odrazů?</translation></message>
  <message><source>render_color_custom</source><translation>Vlastní</translation></message>
  <message><source>render_color_default</source><translation>Výchozí</translation></message>
  <message><source>render_color_dialog</source><translation>Vyberte vlastní barvu</translation></message>
  <message><source>render_color_point</source><translation>Barva bodů</translation></message>
  <message><source>selecting_points_by_color</source><translation>Výběr bodů podle barvy</translation></message>
  <message><source>set_class_to_points</source><translation>Nastavit třídu vybraným bodům</translation></message>
  <message><source>set_this_class_to_points</source><translation>Nastavit tuto třídu vybraným bodům</translation></message>
  <message><source>tools</source><translation>Nástroje:</translation></message>
  <message><source>transform</source><translation>Transformovat</translation></message>
  <message><source>unlimited</source><translation>neomezeně</translation></message>
  <message><source>view_options</source><translation>Možnosti zobrazení:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Průměrná výška...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Ve vybraných vrstvách CAD nebyly nalezeny žádné uzavřené linie.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Uzavřené linie z vybraných vrstev budou použity k výběru bodů.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Výběr bodů z CAD</translation></message>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>clear</source><translation>Vymazat</translation></message>
  <message><source>clip_progress</source><translation>Probíhá ořez objektu podle vrstvy: %1</translation></message>
  <message><source>clip_title</source><translation>Ořez objektů</translation></message>
  <message><source>confirm_delete</source><translation>Chcete smazat %1?</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>delete_other</source><translation>Smazat ostatní</translation></message>
  <message><source>delete_selected</source><translation>Smazat vybrané</translation></message>
  <message><source>deleting_objects</source><translation>Mazání objektů</translation></message>
  <message><source>deselect</source><translation>Zrušit výběr</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>height_dialog</source><translation>Výška [%1]:</translation></message>
  <message><source>heightmap</source><translation>Výšková mapa</translation></message>
  <message><source>heightmap_gps_time</source><translation>čas skenování</translation></message>
  <message><source>heightmap_height</source><translation>Výška</translation></message>
  <message><source>heightmap_intensity</source><translation>Intenzita</translation></message>
  <message><source>heightmap_none</source><translation>Žádná</translation></message>
  <message><source>heightmap_return_data</source><translation>Data odrazů</translation></message>
  <message><source>increase_height</source><translation>Zvýšit výšku...</translation></message>
  <message><source>increase_height_dialog</source><translation>Zvýšit výšku</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Zvýšit výšku o [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Úpravy bodů</translation></message>
  <message><source>manual_registration</source><translation>Ruční registrace</translation></message>
  <message><source>measurement</source><translation>Měření</translation></message>
  <message><source>move</source><translation>Posunout...</translation></message>
  <message><source>point_snapping</source><translation>Přichytávání k bodům</translation></message>
  <message><source>redo</source><translation>Znovu</translation></message>
  <message><source>select</source><translation>Vybrat</translation></message>
  <message><source>set_height</source><translation>Nastavit výšku na ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Srovnat do roviny</translation></message>
  <message><source>shading</source><translation>Stínování</translation></message>
  <message><source>undo</source><translation>Zpět</translation></message>
  <message><source>zoom_to</source><translation>Přiblížit na tento objekt</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Plné 3D sítě</translation></message>
  <message><source>other</source><translation>Ostatní</translation></message>
  <message><source>regular_grid_meshes</source><translation>Pravidelné mřížové sítě</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Chcete smazat %1?</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>deleting_contours</source><translation>Mazání vrstevnic</translation></message>
  <message><source>export</source><translation>Exportovat</translation></message>
  <message><source>export_2d</source><translation>DXF – 2D</translation></message>
  <message><source>export_3d</source><translation>DXF – 3D</translation></message>
  <message><source>export_dxf</source><translation>Exportovat DXF</translation></message>
  <message><source>export_pdf</source><translation>Exportovat PDF</translation></message>
  <message><source>exporting</source><translation>Export vrstevnic</translation></message>
  <message><source>list_of_contours</source><translation>Seznam vrstevnic:</translation></message>
  <message><source>no_contours_to_export</source><translation>Nejprve zaškrtněte vrstevnice k exportu.</translation></message>
  <message><source>save_contours_dxf</source><translation>Uložit vrstevnice jako DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Uložit vrstevnice jako PDF</translation></message>
  <message><source>sets_written</source><translation>Zapsáno do %1: %2, každá sada ve vrstvách pojmenovaných podle ní.</translation></message>
  <message><source>show_height</source><translation>Zobrazit výšku</translation></message>
  <message><source>simplify</source><translation>Zjednodušit</translation></message>
  <message><source>simplify_contour_lines</source><translation>Zjednodušit vrstevnice</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Chcete zjednodušit vrstevnice?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Vypočítat plochu</translation></message>
  <message><source>confirm_delete</source><translation>Chcete smazat %1?</translation></message>
  <message><source>cut</source><translation>Oříznout</translation></message>
  <message><source>cutting</source><translation>Ořezávání...</translation></message>
  <message><source>cutting_completed</source><translation>Ořez dokončen.</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>deleting_dofs</source><translation>Mazání ortofot</translation></message>
  <message><source>export_dof</source><translation>Exportovat</translation></message>
  <message><source>export_dof_as</source><translation>Export ortofota jako souboru PDF, JPEG nebo TIFF. Otevře se průvodce s dalšími parametry.</translation></message>
  <message><source>export_image</source><translation>Exportovat jako obrázek</translation></message>
  <message><source>export_pdf</source><translation>Exportovat jako PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Seznam ortofot:</translation></message>
  <message><source>merge</source><translation>Sloučit</translation></message>
  <message><source>recalculate_dof</source><translation>Přepočítat ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Přepočítávání ortofota</translation></message>
  <message><source>select</source><translation>Vybrat</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Promítání prvků CAD na síť</translation></message>
  <message><source>calculate_colors</source><translation>Obarvit</translation></message>
  <message><source>calculate_contour_lines</source><translation>Vypočítat vrstevnice</translation></message>
  <message><source>calculate_mesh_color</source><translation>Barva vrcholů sítě</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Chcete (znovu) vypočítat barvu vrcholů sítě?</translation></message>
  <message><source>calculate_texture</source><translation>Vypočítat texturu</translation></message>
  <message><source>calculate_volume</source><translation>Vypočítat objem</translation></message>
  <message><source>calculating_contours</source><translation>Výpočet vrstevnic ...</translation></message>
  <message><source>calculating_texture</source><translation>Výpočet textury z ortofota</translation></message>
  <message><source>calculating_volumes</source><translation>Výpočet objemů</translation></message>
  <message><source>convert_point_cloud</source><translation>Převést na mračno bodů</translation></message>
  <message><source>disabled</source><translation>Vypnuto</translation></message>
  <message><source>drape_orthophoto</source><translation>Potáhnout ortofotem</translation></message>
  <message><source>duplicate</source><translation>Duplikovat</translation></message>
  <message><source>flatten</source><translation>Srovnat</translation></message>
  <message><source>illegal_vector_size</source><translation>Objem potřebuje přesně dva povrchy</translation></message>
  <message><source>list_of_mesh</source><translation>Seznam sítí:</translation></message>
  <message><source>manual_registration</source><translation>Ruční registrace</translation></message>
  <message><source>merge</source><translation>Sloučit</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Obarvování vrcholů sítě</translation></message>
  <message><source>polygon_selection</source><translation>Výběr polygonem:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Promítnout CAD na síť</translation></message>
  <message><source>remove_texture</source><translation>Odebrat texturu</translation></message>
  <message><source>render_color_custom</source><translation>Vlastní</translation></message>
  <message><source>render_color_default</source><translation>Výchozí</translation></message>
  <message><source>render_color_dialog</source><translation>Vyberte vlastní barvu</translation></message>
  <message><source>render_color_surface</source><translation>Barva povrchu</translation></message>
  <message><source>show_grid</source><translation>Zobrazit mřížku</translation></message>
  <message><source>show_texture</source><translation>Zobrazit texturu</translation></message>
  <message><source>simplify</source><translation>Zjednodušit</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Zjednodušování vrstevnic ...</translation></message>
  <message><source>texture</source><translation>Textura</translation></message>
  <message><source>texture_compression_off</source><translation>Vypnuto</translation></message>
  <message><source>texture_compression_on</source><translation>Zapnuto</translation></message>
  <message><source>texture_compression_options</source><translation>Komprese textury</translation></message>
  <message><source>tools</source><translation>Nástroje:</translation></message>
  <message><source>transform</source><translation>Transformovat</translation></message>
  <message><source>triangles_count</source><translation>Celkem: %1 trojúhelníků</translation></message>
  <message><source>view_options</source><translation>Možnosti zobrazení:</translation></message>
  <message><source>volumes_calculated</source><translation>Objemy vypočítány</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nebyly nalezeny žádné vhodné výběry pro výpočet objemů</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Prázdný výběr</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Objem se měří tam, kde se oblast vybraná na počáteční ploše %1 překrývá s oblastí vybranou na koncové ploše %2. Vyberte oblast nástrojem Vybrat na obou plochách, nebo počítejte z polygonů CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Objem se měří v oblasti vybrané na %1. Vyberte oblast nástrojem Vybrat na této ploše, nebo počítejte z polygonů CAD.</translation></message>
  <message><source>wire_only</source><translation>Jen drátový model</translation></message>
  <message><source>wireframe_render_options</source><translation>Drátový model</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Text bodu:</translation></message>
  <message><source>confirm_delete</source><translation>Chcete smazat %1?</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>deleting_profiles</source><translation>Mazání profilů</translation></message>
  <message><source>list_of_profiles</source><translation>Seznam profilů:</translation></message>
  <message><source>profile_title</source><translation>Název profilu:</translation></message>
  <message><source>text_size</source><translation>Velikost textu:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Převýšení</translation></message>
  <message><source>x_axis</source><translation>Osa X:</translation></message>
  <message><source>y_axis</source><translation>Osa Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D plocha:</translation></message>
  <message><source>area_3d</source><translation>3D plocha:</translation></message>
  <message><source>confirm_delete</source><translation>Chcete smazat %1?</translation></message>
  <message><source>cut</source><translation>Výkop:</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>deleting_volumes</source><translation>Mazání objemů</translation></message>
  <message><source>fill</source><translation>Násyp:</translation></message>
  <message><source>heatmap</source><translation>Teplotní mapa:</translation></message>
  <message><source>list_of_volumes</source><translation>Seznam objemů</translation></message>
  <message><source>load</source><translation>Načíst</translation></message>
  <message><source>total</source><translation>Celkem:</translation></message>
  <message><source>total_results</source><translation>Celkové výsledky:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Vyberte barvu linie</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>VÝKOP</translation></message>
  <message><source>fill</source><translation>NÁSYP</translation></message>
  <message><source>maximum</source><translation>Maximum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
