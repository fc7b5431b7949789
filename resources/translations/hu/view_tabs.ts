<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Külső képek</translation></message>
  <message><source>other</source><translation>Egyéb</translation></message>
  <message><source>point_clouds</source><translation>Pontfelhők</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>clip</source><translation>Kivágás</translation></message>
  <message><source>clip_popup_notice</source><translation>A végén minden réteg külön objektum lesz</translation></message>
  <message><source>clip_popup_title</source><translation>Objektumok kivágása</translation></message>
  <message><source>save_as</source><translation>Mentés másként...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Automatikus regisztráció</translation></message>
  <message><source>automatic_registration</source><translation>Automatikus regisztráció</translation></message>
  <message><source>by_color</source><translation>Szín szerint</translation></message>
  <message><source>calculate_cloud_color</source><translation>Pontfelhő színe</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Szeretné (újra)számítani a pontfelhő színét?</translation></message>
  <message><source>calculate_colors</source><translation>Színezés</translation></message>
  <message><source>calculate_normals</source><translation>Normálisok számítása</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Szeretné kiszámítani a normálisokat? Ez törli az előzményeket.</translation></message>
  <message><source>calculate_profile</source><translation>Szelvény számítása</translation></message>
  <message><source>calculating_profiles</source><translation>Szelvények számítása</translation></message>
  <message><source>classify</source><translation>Osztályozás</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Pontfelhő színezése</translation></message>
  <message><source>cloud_xray</source><translation>Röntgen</translation></message>
  <message><source>cloud_xray_process</source><translation>Röntgen számítása</translation></message>
  <message><source>duplicate</source><translation>Másolat</translation></message>
  <message><source>external_view_group_remove</source><translation>Külső képcsoport eltávolítása</translation></message>
  <message><source>external_view_remove</source><translation>Külső kép eltávolítása</translation></message>
  <message><source>filtering_points</source><translation>Pontok szűrése</translation></message>
  <message><source>generate_points</source><translation>CAD-pontok létrehozása</translation></message>
  <message><source>generating_points</source><translation>CAD-pontok létrehozása</translation></message>
  <message><source>invert_normals</source><translation>Normálisok megfordítása</translation></message>
  <message><source>list_of_point_clouds</source><translation>Pontfelhők listája:</translation></message>
  <message><source>max_points</source><translation>Megjelenített pontok legnagyobb száma:</translation></message>
  <message><source>merge</source><translation>Egyesítés</translation></message>
  <message><source>point_class_remove</source><translation>Eltávolítás</translation></message>
  <message><source>point_render_size</source><translation>Pontok megjelenítési mérete:</translation></message>
  <message><source>points_count</source><translation>Összesen: %1 pont</translation></message>
  <message><source>points_to_class_process</source><translation>Pontosztályok hozzárendelése</translation></message>
  <message><source>polygon_selection</source><translation>Kijelölés sokszöggel:</translation></message>
  <message><source>profile_outside_clouds</source><translation>A megjelenített pontfelhők egyetlen pontja sem esik a szelvényvonal mentén: nincs szelvény</translation></message>
  <message><source>reduce_no_points</source><translation>A kiválasztott osztályokban nem maradt megtartható megjelenített pont.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Pontfelhő csökkentése</translation></message>
  <message><source>remove_external_view</source><translation>Külső kép eltávolítása</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Szeretné eltávolítani a külső képet?</translation></message>
  <message><source>remove_external_view_group</source><translation>Külső képcsoport eltávolítása</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Szeretné eltávolítani a külső képcsoportot?</translation></message>
  <message><source>remove_gps_time</source><translation>Szkennelési idő eltávolítása</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Szeretné eltávolítani a szkennelési időt?</translation></message>
  <message><source>remove_intensity</source><translation>Intenzitás eltávolítása</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Szeretné eltávolítani az intenzitást?</translation></message>
  <message><source>remove_normals</source><translation>Normálisok eltávolítása</translation></message>
  <message><source>remove_normals_confirm</source><translation>Szeretné eltávolítani a normálisokat?</translation></message>
  <message><source>remove_return_data</source><translation>Visszaverődési adatok eltávolítása</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Szeretné eltávolítani a visszaverődési adatokat?</translation></message>
  <message><source>render_color_custom</source><translation>Egyéni</translation></message>
  <message><source>render_color_default</source><translation>Alapértelmezett</translation></message>
  <message><source>render_color_dialog</source><translation>Egyéni szín kiválasztása</translation></message>
  <message><source>render_color_point</source><translation>Pontszín</translation></message>
  <message><source>selecting_points_by_color</source><translation>Pontok kijelölése szín szerint</translation></message>
  <message><source>set_class_to_points</source><translation>Osztály beállítása a kijelölt pontokra</translation></message>
  <message><source>set_this_class_to_points</source><translation>Ennek az osztálynak a beállítása a kijelölt pontokra</translation></message>
  <message><source>tools</source><translation>Eszközök:</translation></message>
  <message><source>transform</source><translation>Transzformáció</translation></message>
  <message><source>unlimited</source><translation>korlátlan</translation></message>
  <message><source>view_options</source><translation>Nézetbeállítások:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Átlagos magasság...</translation></message>
  <message><source>cad_selection_no_data</source><translation>A kijelölt CAD-rétegekben nem található zárt vonal.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>A kijelölt rétegek zárt vonalai lesznek felhasználva a pontok kijelöléséhez.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Pontkijelölés CAD-ből</translation></message>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>clear</source><translation>Törlés</translation></message>
  <message><source>clip_progress</source><translation>Objektum kivágása a réteg alapján: %1</translation></message>
  <message><source>clip_title</source><translation>Objektumok kivágása</translation></message>
  <message><source>confirm_delete</source><translation>Törli ezt: %1?</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>delete_other</source><translation>A többi törlése</translation></message>
  <message><source>delete_selected</source><translation>Kijelöltek törlése</translation></message>
  <message><source>deleting_objects</source><translation>Objektumok törlése</translation></message>
  <message><source>deselect</source><translation>Kijelölés megszüntetése</translation></message>
  <message><source>from_cad</source><translation>CAD-ből</translation></message>
  <message><source>height_dialog</source><translation>Magasság [%1]:</translation></message>
  <message><source>heightmap</source><translation>Magassági térkép</translation></message>
  <message><source>heightmap_gps_time</source><translation>szkennelési idő</translation></message>
  <message><source>heightmap_height</source><translation>Magasság</translation></message>
  <message><source>heightmap_intensity</source><translation>Intenzitás</translation></message>
  <message><source>heightmap_none</source><translation>Nincs</translation></message>
  <message><source>heightmap_return_data</source><translation>Visszaverődési adatok</translation></message>
  <message><source>increase_height</source><translation>Magasság növelése...</translation></message>
  <message><source>increase_height_dialog</source><translation>Magasság növelése</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Magasság növelése ennyivel [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Pontok kezelése</translation></message>
  <message><source>manual_registration</source><translation>Kézi regisztráció</translation></message>
  <message><source>measurement</source><translation>Mérés</translation></message>
  <message><source>move</source><translation>Mozgatás...</translation></message>
  <message><source>point_snapping</source><translation>Pontra illesztés</translation></message>
  <message><source>redo</source><translation>Újra</translation></message>
  <message><source>select</source><translation>Kijelölés</translation></message>
  <message><source>set_height</source><translation>Magasság beállítása erre ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Sík beállítása erre</translation></message>
  <message><source>shading</source><translation>Árnyalás</translation></message>
  <message><source>undo</source><translation>Visszavonás</translation></message>
  <message><source>zoom_to</source><translation>Nagyítás erre az objektumra</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Teljes 3D hálók</translation></message>
  <message><source>other</source><translation>Egyéb</translation></message>
  <message><source>regular_grid_meshes</source><translation>Szabályos rácsú hálók</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Törli ezt: %1?</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>deleting_contours</source><translation>Szintvonalak törlése</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>DXF exportálása</translation></message>
  <message><source>export_pdf</source><translation>PDF exportálása</translation></message>
  <message><source>exporting</source><translation>Szintvonalak exportálása</translation></message>
  <message><source>list_of_contours</source><translation>Szintvonalak listája:</translation></message>
  <message><source>no_contours_to_export</source><translation>Először jelölje be az exportálandó szintvonalakat.</translation></message>
  <message><source>save_contours_dxf</source><translation>Szintvonalak mentése DXF-ként</translation></message>
  <message><source>save_contours_pdf</source><translation>Szintvonalak mentése PDF-ként</translation></message>
  <message><source>sets_written</source><translation>Kiírva ide: %1: %2, mindegyik a róla elnevezett rétegeken.</translation></message>
  <message><source>show_height</source><translation>Magasság megjelenítése</translation></message>
  <message><source>simplify</source><translation>Egyszerűsítés</translation></message>
  <message><source>simplify_contour_lines</source><translation>Szintvonalak egyszerűsítése</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Szeretné egyszerűsíteni a szintvonalakat?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Terület számítása</translation></message>
  <message><source>confirm_delete</source><translation>Törli ezt: %1?</translation></message>
  <message><source>cut</source><translation>Kivágás</translation></message>
  <message><source>cutting</source><translation>Kivágás...</translation></message>
  <message><source>cutting_completed</source><translation>A kivágás befejeződött.</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>deleting_dofs</source><translation>Ortofotók törlése</translation></message>
  <message><source>export_dof</source><translation>Exportálás</translation></message>
  <message><source>export_dof_as</source><translation>Ortofotó exportálása PDF, JPEG vagy TIFF fájlba. Megnyílik egy varázsló további paraméterekkel.</translation></message>
  <message><source>export_image</source><translation>Exportálás képként</translation></message>
  <message><source>export_pdf</source><translation>Exportálás PDF-ként</translation></message>
  <message><source>list_of_dofs</source><translation>Ortofotók listája:</translation></message>
  <message><source>merge</source><translation>Egyesítés</translation></message>
  <message><source>recalculate_dof</source><translation>Ortofotó újraszámítása</translation></message>
  <message><source>recalculating_dof</source><translation>Ortofotó újraszámítása</translation></message>
  <message><source>select</source><translation>Kijelölés</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>CAD-elemek vetítése a hálóra</translation></message>
  <message><source>calculate_colors</source><translation>Színezés</translation></message>
  <message><source>calculate_contour_lines</source><translation>Szintvonalak számítása</translation></message>
  <message><source>calculate_mesh_color</source><translation>Hálócsúcsok színe</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Szeretné (újra)számítani a hálócsúcsok színét?</translation></message>
  <message><source>calculate_texture</source><translation>Textúra számítása</translation></message>
  <message><source>calculate_volume</source><translation>Térfogat számítása</translation></message>
  <message><source>calculating_contours</source><translation>Szintvonalak számítása ...</translation></message>
  <message><source>calculating_texture</source><translation>Textúra számítása ortofotóból</translation></message>
  <message><source>calculating_volumes</source><translation>Térfogatok számítása</translation></message>
  <message><source>convert_point_cloud</source><translation>Átalakítás pontfelhővé</translation></message>
  <message><source>disabled</source><translation>Kikapcsolva</translation></message>
  <message><source>drape_orthophoto</source><translation>Ortofotó ráfeszítése</translation></message>
  <message><source>duplicate</source><translation>Másolat</translation></message>
  <message><source>flatten</source><translation>Simítás síkba</translation></message>
  <message><source>illegal_vector_size</source><translation>A térfogathoz pontosan két felület kell</translation></message>
  <message><source>list_of_mesh</source><translation>Hálók listája:</translation></message>
  <message><source>manual_registration</source><translation>Kézi regisztráció</translation></message>
  <message><source>merge</source><translation>Egyesítés</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Hálócsúcsok színezése</translation></message>
  <message><source>polygon_selection</source><translation>Kijelölés sokszöggel:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>CAD vetítése a hálóra</translation></message>
  <message><source>remove_texture</source><translation>Textúra eltávolítása</translation></message>
  <message><source>render_color_custom</source><translation>Egyéni</translation></message>
  <message><source>render_color_default</source><translation>Alapértelmezett</translation></message>
  <message><source>render_color_dialog</source><translation>Egyéni szín kiválasztása</translation></message>
  <message><source>render_color_surface</source><translation>Felület színe</translation></message>
  <message><source>show_grid</source><translation>Rács megjelenítése</translation></message>
  <message><source>show_texture</source><translation>Textúra megjelenítése</translation></message>
  <message><source>simplify</source><translation>Egyszerűsítés</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Szintvonalak egyszerűsítése ...</translation></message>
  <message><source>texture</source><translation>Textúra</translation></message>
  <message><source>texture_compression_off</source><translation>Ki</translation></message>
  <message><source>texture_compression_on</source><translation>Be</translation></message>
  <message><source>texture_compression_options</source><translation>Textúratömörítés</translation></message>
  <message><source>tools</source><translation>Eszközök:</translation></message>
  <message><source>transform</source><translation>Transzformáció</translation></message>
  <message><source>triangles_count</source><translation>Összesen: %1 háromszög</translation></message>
  <message><source>view_options</source><translation>Nézetbeállítások:</translation></message>
  <message><source>volumes_calculated</source><translation>A térfogatok kiszámítva</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nem található a térfogatszámításhoz alkalmas kijelölés</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Üres kijelölés</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>A térfogat ott mérhető, ahol a kezdeti felületen (%1) kijelölt terület átfedi a végső felületen (%2) kijelölt területet. Jelölje ki a területet a Kijelölés eszközzel mindkét felületen, vagy számoljon CAD-sokszögekből.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>A térfogat a(z) %1 felületen kijelölt terület fölött mérhető. Jelölje ki a területet a Kijelölés eszközzel ezen a felületen, vagy számoljon CAD-sokszögekből.</translation></message>
  <message><source>wire_only</source><translation>Csak drótváz</translation></message>
  <message><source>wireframe_render_options</source><translation>Drótváz</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Pont felirata:</translation></message>
  <message><source>confirm_delete</source><translation>Törli ezt: %1?</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>deleting_profiles</source><translation>Szelvények törlése</translation></message>
  <message><source>list_of_profiles</source><translation>Szelvények listája:</translation></message>
  <message><source>profile_title</source><translation>Szelvény címe:</translation></message>
  <message><source>text_size</source><translation>Szövegméret:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Magassági torzítás</translation></message>
  <message><source>x_axis</source><translation>X tengely:</translation></message>
  <message><source>y_axis</source><translation>Y tengely:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D terület:</translation></message>
  <message><source>area_3d</source><translation>3D terület:</translation></message>
  <message><source>confirm_delete</source><translation>Törli ezt: %1?</translation></message>
  <message><source>cut</source><translation>Bevágás:</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>deleting_volumes</source><translation>Térfogatok törlése</translation></message>
  <message><source>fill</source><translation>Töltés:</translation></message>
  <message><source>heatmap</source><translation>Hőtérkép:</translation></message>
  <message><source>list_of_volumes</source><translation>Térfogatok listája</translation></message>
  <message><source>load</source><translation>Betöltés</translation></message>
  <message><source>total</source><translation>Összesen:</translation></message>
  <message><source>total_results</source><translation>Összesített eredmények:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Vonalszín kiválasztása</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>BEVÁGÁS</translation></message>
  <message><source>fill</source><translation>TÖLTÉS</translation></message>
  <message><source>maximum</source><translation>Maximum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
