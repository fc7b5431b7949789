<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Zunanje slike</translation></message>
  <message><source>other</source><translation>Drugo</translation></message>
  <message><source>point_clouds</source><translation>Oblaki točk</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>clip</source><translation>Obreži</translation></message>
  <message><source>clip_popup_notice</source><translation>Vsak sloj bo na koncu svoj objekt</translation></message>
  <message><source>clip_popup_title</source><translation>Obreži objekte</translation></message>
  <message><source>save_as</source><translation>Shrani kot...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Samodejna registracija</translation></message>
  <message><source>automatic_registration</source><translation>Samodejna registracija</translation></message>
  <message><source>by_color</source><translation>Po barvi</translation></message>
  <message><source>calculate_cloud_color</source><translation>Barva oblaka točk</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Ali želite (ponovno) izračunati barvo oblaka točk?</translation></message>
  <message><source>calculate_colors</source><translation>Obarvaj</translation></message>
  <message><source>calculate_normals</source><translation>Izračunaj normale</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Ali želite izračunati normale? S tem bo zgodovina odstranjena.</translation></message>
  <message><source>calculate_profile</source><translation>Izračunaj profil</translation></message>
  <message><source>calculating_profiles</source><translation>Izračun profilov</translation></message>
  <message><source>classify</source><translation>Klasifikacija</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Barvanje oblaka točk</translation></message>
  <message><source>cloud_xray</source><translation>Rentgen</translation></message>
  <message><source>cloud_xray_process</source><translation>Izračun rentgena</translation></message>
  <message><source>duplicate</source><translation>Podvoji</translation></message>
  <message><source>external_view_group_remove</source><translation>Odstrani skupino zunanjih slik</translation></message>
  <message><source>external_view_remove</source><translation>Odstrani zunanjo sliko</translation></message>
  <message><source>filtering_points</source><translation>Filtriranje točk</translation></message>
  <message><source>generate_points</source><translation>Ustvari točke CAD</translation></message>
  <message><source>generating_points</source><translation>Ustvarjanje točk CAD</translation></message>
  <message><source>invert_normals</source><translation>Obrni normale</translation></message>
  <message><source>list_of_point_clouds</source><translation>Seznam oblakov točk:</translation></message>
  <message><source>max_points</source><translation>Največ izrisanih točk:</translation></message>
  <message><source>merge</source><translation>Združi</translation></message>
  <message><source>point_class_remove</source><translation>Odstrani</translation></message>
  <message><source>point_render_size</source><translation>Velikost izrisa točk:</translation></message>
  <message><source>points_count</source><translation>Skupaj točk: %1</translation></message>
  <message><source>points_to_class_process</source><translation>Dodeljevanje razredov točk</translation></message>
  <message><source>polygon_selection</source><translation>Izbor z mnogokotnikom:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Nobena točka prikazanih oblakov točk ne leži ob črti profila: profila ni</translation></message>
  <message><source>reduce_no_points</source><translation>V izbranih razredih ni ostala nobena prikazana točka, ki bi jo lahko obdržali.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zmanjšaj oblak točk</translation></message>
  <message><source>remove_external_view</source><translation>Odstrani zunanjo sliko</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Ali želite odstraniti zunanjo sliko?</translation></message>
  <message><source>remove_external_view_group</source><translation>Odstrani skupino zunanjih slik</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Ali želite odstraniti skupino zunanjih slik?</translation></message>
  <message><source>remove_gps_time</source><translation>Odstrani čas skeniranja</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Ali želite odstraniti čas skeniranja?</translation></message>
  <message><source>remove_intensity</source><translation>Odstrani intenziteto</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Ali želite odstraniti intenziteto?</translation></message>
  <message><source>remove_normals</source><translation>Odstrani normale</translation></message>
  <message><source>remove_normals_confirm</source><translation>Ali želite odstraniti normale?</translation></message>
  <message><source>remove_return_data</source><translation>Odstrani podatke o odbojih</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Ali želite odstraniti podatke o odbojih?</translation></message>
  <message><source>render_color_custom</source><translation>Po meri</translation></message>
  <message><source>render_color_default</source><translation>Privzeto</translation></message>
  <message><source>render_color_dialog</source><translation>Izberite barvo po meri</translation></message>
  <message><source>render_color_point</source><translation>Barva točk</translation></message>
  <message><source>selecting_points_by_color</source><translation>Izbiranje točk po barvi</translation></message>
  <message><source>set_class_to_points</source><translation>Dodeli razred izbranim točkam</translation></message>
  <message><source>set_this_class_to_points</source><translation>Dodeli ta razred izbranim točkam</translation></message>
  <message><source>tools</source><translation>Orodja:</translation></message>
  <message><source>transform</source><translation>Transformiraj</translation></message>
  <message><source>unlimited</source><translation>neomejeno</translation></message>
  <message><source>view_options</source><translation>Možnosti prikaza:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Povprečna višina...</translation></message>
  <message><source>cad_selection_no_data</source><translation>V izbranih slojih CAD ni bilo najdenih zaprtih linij.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Zaprte linije iz izbranih slojev bodo uporabljene za izbor točk.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Izbor točk iz CAD</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>clear</source><translation>Počisti</translation></message>
  <message><source>clip_progress</source><translation>Obrezovanje objekta po sloju: %1</translation></message>
  <message><source>clip_title</source><translation>Obrezovanje objektov</translation></message>
  <message><source>confirm_delete</source><translation>Ali želite izbrisati %1?</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>delete_other</source><translation>Izbriši ostalo</translation></message>
  <message><source>delete_selected</source><translation>Izbriši izbrano</translation></message>
  <message><source>deleting_objects</source><translation>Brisanje objektov</translation></message>
  <message><source>deselect</source><translation>Prekliči izbor</translation></message>
  <message><source>from_cad</source><translation>Iz CAD</translation></message>
  <message><source>height_dialog</source><translation>Višina [%1]:</translation></message>
  <message><source>heightmap</source><translation>Višinska karta</translation></message>
  <message><source>heightmap_gps_time</source><translation>čas skeniranja</translation></message>
  <message><source>heightmap_height</source><translation>Višina</translation></message>
  <message><source>heightmap_intensity</source><translation>Intenziteta</translation></message>
  <message><source>heightmap_none</source><translation>Brez</translation></message>
  <message><source>heightmap_return_data</source><translation>Podatki o odbojih</translation></message>
  <message><source>increase_height</source><translation>Povečaj višino...</translation></message>
  <message><source>increase_height_dialog</source><translation>Povečaj višino</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Povečaj višino za [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Urejanje točk</translation></message>
  <message><source>manual_registration</source><translation>Ročna registracija</translation></message>
  <message><source>measurement</source><translation>Merjenje</translation></message>
  <message><source>move</source><translation>Premakni...</translation></message>
  <message><source>point_snapping</source><translation>Pripenjanje na točke</translation></message>
  <message><source>redo</source><translation>Uveljavi</translation></message>
  <message><source>select</source><translation>Izberi</translation></message>
  <message><source>set_height</source><translation>Nastavi višino na ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Poravnaj v ravnino</translation></message>
  <message><source>shading</source><translation>Senčenje</translation></message>
  <message><source>undo</source><translation>Razveljavi</translation></message>
  <message><source>zoom_to</source><translation>Povečaj na ta objekt</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Polne 3D mreže</translation></message>
  <message><source>other</source><translation>Drugo</translation></message>
  <message><source>regular_grid_meshes</source><translation>Mreže pravilnega rastra</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Ali želite izbrisati %1?</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>deleting_contours</source><translation>Brisanje plastnic</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Izvozi DXF</translation></message>
  <message><source>export_pdf</source><translation>Izvozi PDF</translation></message>
  <message><source>exporting</source><translation>Izvažanje plastnic</translation></message>
  <message><source>list_of_contours</source><translation>Seznam plastnic:</translation></message>
  <message><source>no_contours_to_export</source><translation>Najprej označite plastnice za izvoz.</translation></message>
  <message><source>save_contours_dxf</source><translation>Shrani plastnice kot DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Shrani plastnice kot PDF</translation></message>
  <message><source>sets_written</source><translation>Zapisano v %1: %2, vsak na plasteh, poimenovanih po njem.</translation></message>
  <message><source>show_height</source><translation>Prikaži višino</translation></message>
  <message><source>simplify</source><translation>Poenostavi</translation></message>
  <message><source>simplify_contour_lines</source><translation>Poenostavi plastnice</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Ali želite poenostaviti plastnice?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Izračunaj površino</translation></message>
  <message><source>confirm_delete</source><translation>Ali želite izbrisati %1?</translation></message>
  <message><source>cut</source><translation>Izreži</translation></message>
  <message><source>cutting</source><translation>Izrezovanje...</translation></message>
  <message><source>cutting_completed</source><translation>Izrezovanje končano.</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>deleting_dofs</source><translation>Brisanje ortofotov</translation></message>
  <message><source>export_dof</source><translation>Izvozi</translation></message>
  <message><source>export_dof_as</source><translation>Izvozi ortofoto kot datoteko PDF, JPEG ali TIFF. Odpre se čarovnik z dodatnimi parametri.</translation></message>
  <message><source>export_image</source><translation>Izvozi kot sliko</translation></message>
  <message><source>export_pdf</source><translation>Izvozi kot PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Seznam ortofotov:</translation></message>
  <message><source>merge</source><translation>Združi</translation></message>
  <message><source>recalculate_dof</source><translation>Ponovno izračunaj ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Ponovni izračun ortofota</translation></message>
  <message><source>select</source><translation>Izberi</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Projiciranje elementov CAD na mrežo</translation></message>
  <message><source>calculate_colors</source><translation>Obarvaj</translation></message>
  <message><source>calculate_contour_lines</source><translation>Izračunaj plastnice</translation></message>
  <message><source>calculate_mesh_color</source><translation>Barva oglišč mreže</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Ali želite (ponovno) izračunati barvo oglišč mreže?</translation></message>
  <message><source>calculate_texture</source><translation>Izračunaj teksturo</translation></message>
  <message><source>calculate_volume</source><translation>Izračunaj prostornino</translation></message>
  <message><source>calculating_contours</source><translation>Izračun plastnic ...</translation></message>
  <message><source>calculating_texture</source><translation>Izračun teksture iz ortofota</translation></message>
  <message><source>calculating_volumes</source><translation>Izračun prostornin</translation></message>
  <message><source>convert_point_cloud</source><translation>Pretvori v oblak točk</translation></message>
  <message><source>disabled</source><translation>Onemogočeno</translation></message>
  <message><source>drape_orthophoto</source><translation>Prekrij z ortofotom</translation></message>
  <message><source>duplicate</source><translation>Podvoji</translation></message>
  <message><source>flatten</source><translation>Splošči</translation></message>
  <message><source>illegal_vector_size</source><translation>Prostornina potrebuje natanko dve ploskvi</translation></message>
  <message><source>list_of_mesh</source><translation>Seznam mrež:</translation></message>
  <message><source>manual_registration</source><translation>Ročna registracija</translation></message>
  <message><source>merge</source><translation>Združi</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Barvanje oglišč mreže</translation></message>
  <message><source>polygon_selection</source><translation>Izbor z mnogokotnikom:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Projiciraj CAD na mrežo</translation></message>
  <message><source>remove_texture</source><translation>Odstrani teksturo</translation></message>
  <message><source>render_color_custom</source><translation>Po meri</translation></message>
  <message><source>render_color_default</source><translation>Privzeto</translation></message>
  <message><source>render_color_dialog</source><translation>Izberite barvo po meri</translation></message>
  <message><source>render_color_surface</source><translation>Barva ploskve</translation></message>
  <message><source>show_grid</source><translation>Prikaži mrežo</translation></message>
  <message><source>show_texture</source><translation>Prikaži teksturo</translation></message>
  <message><source>simplify</source><translation>Poenostavi</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Poenostavljanje plastnic ...</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>texture_compression_off</source><translation>Izklopljeno</translation></message>
  <message><source>texture_compression_on</source><translation>Vklopljeno</translation></message>
  <message><source>texture_compression_options</source><translation>Stiskanje teksture</translation></message>
  <message><source>tools</source><translation>Orodja:</translation></message>
  <message><source>transform</source><translation>Transformiraj</translation></message>
  <message><source>triangles_count</source><translation>Skupaj trikotnikov: %1</translation></message>
  <message><source>view_options</source><translation>Možnosti prikaza:</translation></message>
  <message><source>volumes_calculated</source><translation>Prostornine izračunane</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Ni najdenih ustreznih izborov za izračun prostornin</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Prazen izbor</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Prostornina se meri tam, kjer se območje, izbrano na začetni površini %1, prekriva z območjem, izbranim na končni površini %2. Izberite območje z Izberi na obeh površinah ali računajte iz poligonov CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Prostornina se meri na območju, izbranem na %1. Izberite območje z Izberi na tej površini ali računajte iz poligonov CAD.</translation></message>
  <message><source>wire_only</source><translation>Samo žični model</translation></message>
  <message><source>wireframe_render_options</source><translation>Žični model</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Besedilo točke:</translation></message>
  <message><source>confirm_delete</source><translation>Ali želite izbrisati %1?</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>deleting_profiles</source><translation>Brisanje profilov</translation></message>
  <message><source>list_of_profiles</source><translation>Seznam profilov:</translation></message>
  <message><source>profile_title</source><translation>Naslov profila:</translation></message>
  <message><source>text_size</source><translation>Velikost besedila:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Vertikalno povečanje</translation></message>
  <message><source>x_axis</source><translation>Os X:</translation></message>
  <message><source>y_axis</source><translation>Os Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D površina:</translation></message>
  <message><source>area_3d</source><translation>3D površina:</translation></message>
  <message><source>confirm_delete</source><translation>Ali želite izbrisati %1?</translation></message>
  <message><source>cut</source><translation>Izkop:</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>deleting_volumes</source><translation>Brisanje prostornin</translation></message>
  <message><source>fill</source><translation>Nasip:</translation></message>
  <message><source>heatmap</source><translation>Toplotna karta:</translation></message>
  <message><source>list_of_volumes</source><translation>Seznam prostornin</translation></message>
  <message><source>load</source><translation>Naloži</translation></message>
  <message><source>total</source><translation>Skupaj:</translation></message>
  <message><source>total_results</source><translation>Skupni rezultati:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Izberite barvo linije</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>IZKOP</translation></message>
  <message><source>fill</source><translation>NASIP</translation></message>
  <message><source>maximum</source><translation>Največ:</translation></message>
  <message><source>minimum</source><translation>Najmanj:</translation></message>
</context>
</TS>
