<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Externé snímky</translation></message>
  <message><source>other</source><translation>Ostatné</translation></message>
  <message><source>point_clouds</source><translation>Mračná bodov</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>clip</source><translation>Orezať</translation></message>
  <message><source>clip_popup_notice</source><translation>Každá vrstva bude nakoniec samostatným objektom</translation></message>
  <message><source>clip_popup_title</source><translation>Orezať objekty</translation></message>
  <message><source>save_as</source><translation>Uložiť ako...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Automatická registrácia</translation></message>
  <message><source>automatic_registration</source><translation>Automatická registrácia</translation></message>
  <message><source>by_color</source><translation>Podľa farby</translation></message>
  <message><source>calculate_cloud_color</source><translation>Farba mračna bodov</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Chcete (znova) vypočítať farbu mračna bodov?</translation></message>
  <message><source>calculate_colors</source><translation>Zafarbiť</translation></message>
  <message><source>calculate_normals</source><translation>Vypočítať normály</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Chcete vypočítať normály? Tým sa odstráni história.</translation></message>
  <message><source>calculate_profile</source><translation>Vypočítať profil</translation></message>
  <message><source>calculating_profiles</source><translation>Výpočet profilov</translation></message>
  <message><source>classify</source><translation>Klasifikácia</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Farbenie mračna bodov</translation></message>
  <message><source>cloud_xray</source><translation>Röntgen</translation></message>
  <message><source>cloud_xray_process</source><translation>Výpočet röntgenu</translation></message>
  <message><source>duplicate</source><translation>Duplikovať</translation></message>
  <message><source>external_view_group_remove</source><translation>Odobrať skupinu externých snímok</translation></message>
  <message><source>external_view_remove</source><translation>Odobrať externú snímku</translation></message>
  <message><source>filtering_points</source><translation>Filtrovanie bodov</translation></message>
  <message><source>generate_points</source><translation>Generovať body CAD</translation></message>
  <message><source>generating_points</source><translation>Generovanie bodov CAD</translation></message>
  <message><source>invert_normals</source><translation>Obrátiť normály</translation></message>
  <message><source>list_of_point_clouds</source><translation>Zoznam mračien bodov:</translation></message>
  <message><source>max_points</source><translation>Max. vykreslených bodov:</translation></message>
  <message><source>merge</source><translation>Zlúčiť</translation></message>
  <message><source>point_class_remove</source><translation>Odobrať</translation></message>
  <message><source>point_render_size</source><translation>Veľkosť vykresleného bodu:</translation></message>
  <message><source>points_count</source><translation>Spolu: %1 bodov</translation></message>
  <message><source>points_to_class_process</source><translation>Priraďovanie tried bodov</translation></message>
  <message><source>polygon_selection</source><translation>Výber polygónom:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Žiadny bod zobrazených mračien bodov neleží pozdĺž línie profilu: profil nie je</translation></message>
  <message><source>reduce_no_points</source><translation>Vo zvolených triedach nezostal žiadny zobrazený bod na ponechanie.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zredukovať mračno bodov</translation></message>
  <message><source>remove_external_view</source><translation>Odobrať externú snímku</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Chcete odobrať externú snímku?</translation></message>
  <message><source>remove_external_view_group</source><translation>Odobrať skupinu externých snímok</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Chcete odobrať skupinu externých snímok?</translation></message>
  <message><source>remove_gps_time</source><translation>Odobrať čas skenovania</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Chcete odobrať čas skenovania?</translation></message>
  <message><source>remove_intensity</source><translation>Odobrať intenzitu</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Chcete odobrať intenzitu?</translation></message>
  <message><source>remove_normals</source><translation>Odobrať normály</translation></message>
  <message><source>remove_normals_confirm</source><translation>Chcete odobrať normály?</translation></message>
  <message><source>remove_return_data</source><translation>Odobrať údaje o odrazoch</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Chcete odobrať údaje o odrazoch?</translation></message>
  <message><source>render_color_custom</source><translation>Vlastná</translation></message>
  <message><source>render_color_default</source><translation>Predvolená</translation></message>
  <message><source>render_color_dialog</source><translation>Vyberte vlastnú farbu</translation></message>
  <message><source>render_color_point</source><translation>Farba bodov</translation></message>
  <message><source>selecting_points_by_color</source><translation>Výber bodov podľa farby</translation></message>
  <message><source>set_class_to_points</source><translation>Nastaviť triedu vybraným bodom</translation></message>
  <message><source>set_this_class_to_points</source><translation>Nastaviť túto triedu vybraným bodom</translation></message>
  <message><source>tools</source><translation>Nástroje:</translation></message>
  <message><source>transform</source><translation>Transformovať</translation></message>
  <message><source>unlimited</source><translation>neobmedzene</translation></message>
  <message><source>view_options</source><translation>Možnosti zobrazenia:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Priemerná výška...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Vo vybraných vrstvách CAD sa nenašli žiadne uzavreté línie.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Uzavreté línie z vybraných vrstiev sa použijú na výber bodov.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Výber bodov z CAD</translation></message>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>clear</source><translation>Vymazať</translation></message>
  <message><source>clip_progress</source><translation>Prebieha orezanie objektu podľa vrstvy: %1</translation></message>
  <message><source>clip_title</source><translation>Orezanie objektov</translation></message>
  <message><source>confirm_delete</source><translation>Chcete vymazať %1?</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>delete_other</source><translation>Vymazať ostatné</translation></message>
  <message><source>delete_selected</source><translation>Vymazať vybrané</translation></message>
  <message><source>deleting_objects</source><translation>Mazanie objektov</translation></message>
  <message><source>deselect</source><translation>Zrušiť výber</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>height_dialog</source><translation>Výška [%1]:</translation></message>
  <message><source>heightmap</source><translation>Výšková mapa</translation></message>
  <message><source>heightmap_gps_time</source><translation>čas skenovania</translation></message>
  <message><source>heightmap_height</source><translation>Výška</translation></message>
  <message><source>heightmap_intensity</source><translation>Intenzita</translation></message>
  <message><source>heightmap_none</source><translation>Žiadna</translation></message>
  <message><source>heightmap_return_data</source><translation>Údaje o odrazoch</translation></message>
  <message><source>increase_height</source><translation>Zvýšiť výšku...</translation></message>
  <message><source>increase_height_dialog</source><translation>Zvýšiť výšku</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Zvýšiť výšku o [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Úpravy bodov</translation></message>
  <message><source>manual_registration</source><translation>Ručná registrácia</translation></message>
  <message><source>measurement</source><translation>Meranie</translation></message>
  <message><source>move</source><translation>Posunúť...</translation></message>
  <message><source>point_snapping</source><translation>Prichytávanie k bodom</translation></message>
  <message><source>redo</source><translation>Znova</translation></message>
  <message><source>select</source><translation>Vybrať</translation></message>
  <message><source>set_height</source><translation>Nastaviť výšku na ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Zarovnať do roviny</translation></message>
  <message><source>shading</source><translation>Tieňovanie</translation></message>
  <message><source>undo</source><translation>Späť</translation></message>
  <message><source>zoom_to</source><translation>Priblížiť na tento objekt</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Plné 3D siete</translation></message>
  <message><source>other</source><translation>Ostatné</translation></message>
  <message><source>regular_grid_meshes</source><translation>Pravidelné mriežkové siete</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Chcete vymazať %1?</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>deleting_contours</source><translation>Mazanie vrstevníc</translation></message>
  <message><source>export</source><translation>Exportovať</translation></message>
  <message><source>export_2d</source><translation>DXF – 2D</translation></message>
  <message><source>export_3d</source><translation>DXF – 3D</translation></message>
  <message><source>export_dxf</source><translation>Exportovať DXF</translation></message>
  <message><source>export_pdf</source><translation>Exportovať PDF</translation></message>
  <message><source>exporting</source><translation>Export vrstevníc</translation></message>
  <message><source>list_of_contours</source><translation>Zoznam vrstevníc:</translation></message>
  <message><source>no_contours_to_export</source><translation>Najprv začiarknite vrstevnice na export.</translation></message>
  <message><source>save_contours_dxf</source><translation>Uložiť vrstevnice ako DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Uložiť vrstevnice ako PDF</translation></message>
  <message><source>sets_written</source><translation>Zapísané do %1: %2, každá sada vo vrstvách pomenovaných podľa nej.</translation></message>
  <message><source>show_height</source><translation>Zobraziť výšku</translation></message>
  <message><source>simplify</source><translation>Zjednodušiť</translation></message>
  <message><source>simplify_contour_lines</source><translation>Zjednodušiť vrstevnice</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Chcete zjednodušiť vrstevnice?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Vypočítať plochu</translation></message>
  <message><source>confirm_delete</source><translation>Chcete vymazať %1?</translation></message>
  <message><source>cut</source><translation>Orezať</translation></message>
  <message><source>cutting</source><translation>Orezávanie...</translation></message>
  <message><source>cutting_completed</source><translation>Orezanie dokončené.</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>deleting_dofs</source><translation>Mazanie ortofot</translation></message>
  <message><source>export_dof</source><translation>Exportovať</translation></message>
  <message><source>export_dof_as</source><translation>Export ortofota ako súboru PDF, JPEG alebo TIFF. Otvorí sa sprievodca s ďalšími parametrami.</translation></message>
  <message><source>export_image</source><translation>Exportovať ako obrázok</translation></message>
  <message><source>export_pdf</source><translation>Exportovať ako PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Zoznam ortofot:</translation></message>
  <message><source>merge</source><translation>Zlúčiť</translation></message>
  <message><source>recalculate_dof</source><translation>Prepočítať ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Prepočítavanie ortofota</translation></message>
  <message><source>select</source><translation>Vybrať</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Premietanie prvkov CAD na sieť</translation></message>
  <message><source>calculate_colors</source><translation>Zafarbiť</translation></message>
  <message><source>calculate_contour_lines</source><translation>Vypočítať vrstevnice</translation></message>
  <message><source>calculate_mesh_color</source><translation>Farba vrcholov siete</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Chcete (znova) vypočítať farbu vrcholov siete?</translation></message>
  <message><source>calculate_texture</source><translation>Vypočítať textúru</translation></message>
  <message><source>calculate_volume</source><translation>Vypočítať objem</translation></message>
  <message><source>calculating_contours</source><translation>Výpočet vrstevníc ...</translation></message>
  <message><source>calculating_texture</source><translation>Výpočet textúry z ortofota</translation></message>
  <message><source>calculating_volumes</source><translation>Výpočet objemov</translation></message>
  <message><source>convert_point_cloud</source><translation>Previesť na mračno bodov</translation></message>
  <message><source>disabled</source><translation>Vypnuté</translation></message>
  <message><source>drape_orthophoto</source><translation>Potiahnuť ortofotom</translation></message>
  <message><source>duplicate</source><translation>Duplikovať</translation></message>
  <message><source>flatten</source><translation>Sploštiť</translation></message>
  <message><source>illegal_vector_size</source><translation>Objem potrebuje presne dva povrchy</translation></message>
  <message><source>list_of_mesh</source><translation>Zoznam sietí:</translation></message>
  <message><source>manual_registration</source><translation>Ručná registrácia</translation></message>
  <message><source>merge</source><translation>Zlúčiť</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Farbenie vrcholov siete</translation></message>
  <message><source>polygon_selection</source><translation>Výber polygónom:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Premietnuť CAD na sieť</translation></message>
  <message><source>remove_texture</source><translation>Odobrať textúru</translation></message>
  <message><source>render_color_custom</source><translation>Vlastná</translation></message>
  <message><source>render_color_default</source><translation>Predvolená</translation></message>
  <message><source>render_color_dialog</source><translation>Vyberte vlastnú farbu</translation></message>
  <message><source>render_color_surface</source><translation>Farba povrchu</translation></message>
  <message><source>show_grid</source><translation>Zobraziť mriežku</translation></message>
  <message><source>show_texture</source><translation>Zobraziť textúru</translation></message>
  <message><source>simplify</source><translation>Zjednodušiť</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Zjednodušovanie vrstevníc ...</translation></message>
  <message><source>texture</source><translation>Textúra</translation></message>
  <message><source>texture_compression_off</source><translation>Vypnutá</translation></message>
  <message><source>texture_compression_on</source><translation>Zapnutá</translation></message>
  <message><source>texture_compression_options</source><translation>Kompresia textúry</translation></message>
  <message><source>tools</source><translation>Nástroje:</translation></message>
  <message><source>transform</source><translation>Transformovať</translation></message>
  <message><source>triangles_count</source><translation>Spolu: %1 trojuholníkov</translation></message>
  <message><source>view_options</source><translation>Možnosti zobrazenia:</translation></message>
  <message><source>volumes_calculated</source><translation>Objemy vypočítané</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nenašli sa žiadne vhodné výbery na výpočet objemov</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Prázdny výber</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Objem sa meria tam, kde sa oblasť vybraná na počiatočnej ploche %1 prekrýva s oblasťou vybranou na koncovej ploche %2. Vyberte oblasť nástrojom Vybrať na oboch plochách, alebo počítajte z polygónov CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Objem sa meria v oblasti vybranej na %1. Vyberte oblasť nástrojom Vybrať na tejto ploche, alebo počítajte z polygónov CAD.</translation></message>
  <message><source>wire_only</source><translation>Len drôtový model</translation></message>
  <message><source>wireframe_render_options</source><translation>Drôtový model</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Text bodu:</translation></message>
  <message><source>confirm_delete</source><translation>Chcete vymazať %1?</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>deleting_profiles</source><translation>Mazanie profilov</translation></message>
  <message><source>list_of_profiles</source><translation>Zoznam profilov:</translation></message>
  <message><source>profile_title</source><translation>Názov profilu:</translation></message>
  <message><source>text_size</source><translation>Veľkosť textu:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Prevýšenie</translation></message>
  <message><source>x_axis</source><translation>Os X:</translation></message>
  <message><source>y_axis</source><translation>Os Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D plocha:</translation></message>
  <message><source>area_3d</source><translation>3D plocha:</translation></message>
  <message><source>confirm_delete</source><translation>Chcete vymazať %1?</translation></message>
  <message><source>cut</source><translation>Výkop:</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>deleting_volumes</source><translation>Mazanie objemov</translation></message>
  <message><source>fill</source><translation>Násyp:</translation></message>
  <message><source>heatmap</source><translation>Teplotná mapa:</translation></message>
  <message><source>list_of_volumes</source><translation>Zoznam objemov</translation></message>
  <message><source>load</source><translation>Načítať</translation></message>
  <message><source>total</source><translation>Spolu:</translation></message>
  <message><source>total_results</source><translation>Celkové výsledky:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Vyberte farbu línie</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>VÝKOP</translation></message>
  <message><source>fill</source><translation>NÁSYP</translation></message>
  <message><source>maximum</source><translation>Maximum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
