<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Spoljne slike</translation></message>
  <message><source>other</source><translation>Ostalo</translation></message>
  <message><source>point_clouds</source><translation>Oblaci tačaka</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>clip</source><translation>Iseci</translation></message>
  <message><source>clip_popup_notice</source><translation>Svaki sloj će na kraju biti zaseban objekat</translation></message>
  <message><source>clip_popup_title</source><translation>Isecanje objekata</translation></message>
  <message><source>save_as</source><translation>Sačuvaj kao...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Automatska registracija</translation></message>
  <message><source>automatic_registration</source><translation>Automatska registracija</translation></message>
  <message><source>by_color</source><translation>Po boji</translation></message>
  <message><source>calculate_cloud_color</source><translation>Boja oblaka tačaka</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Želite li da (ponovo) izračunate boju oblaka tačaka?</translation></message>
  <message><source>calculate_colors</source><translation>Oboji</translation></message>
  <message><source>calculate_normals</source><translation>Izračunaj normale</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Želite li da izračunate normale? Ovo će ukloniti istoriju.</translation></message>
  <message><source>calculate_profile</source><translation>Izračunaj profil</translation></message>
  <message><source>calculating_profiles</source><translation>Proračun profila</translation></message>
  <message><source>classify</source><translation>Klasifikacija</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Bojenje oblaka tačaka</translation></message>
  <message><source>cloud_xray</source><translation>Rendgen</translation></message>
  <message><source>cloud_xray_process</source><translation>Proračun rendgena</translation></message>
  <message><source>duplicate</source><translation>Dupliraj</translation></message>
  <message><source>external_view_group_remove</source><translation>Ukloni grupu spoljnih slika</translation></message>
  <message><source>external_view_remove</source><translation>Ukloni spoljnu sliku</translation></message>
  <message><source>filtering_points</source><translation>Filtriranje tačaka</translation></message>
  <message><source>generate_points</source><translation>Generiši CAD tačke</translation></message>
  <message><source>generating_points</source><translation>Generisanje CAD tačaka</translation></message>
  <message><source>invert_normals</source><translation>Obrni normale</translation></message>
  <message><source>list_of_point_clouds</source><translation>Lista oblaka tačaka:</translation></message>
  <message><source>max_points</source><translation>Najviše prikazanih tačaka:</translation></message>
  <message><source>merge</source><translation>Spoji</translation></message>
  <message><source>point_class_remove</source><translation>Ukloni</translation></message>
  <message><source>point_render_size</source><translation>Veličina prikaza tačke:</translation></message>
  <message><source>points_count</source><translation>Ukupno: %1 tačaka</translation></message>
  <message><source>points_to_class_process</source><translation>Dodeljivanje klasa tačkama</translation></message>
  <message><source>polygon_selection</source><translation>Izbor poligonom:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Nijedna tačka prikazanih oblaka tačaka ne leži duž linije profila: nema profila</translation></message>
  <message><source>reduce_no_points</source><translation>U izabranim klasama nije ostala nijedna prikazana tačka koja bi se zadržala.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Smanji oblak tačaka</translation></message>
  <message><source>remove_external_view</source><translation>Ukloni spoljnu sliku</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Želite li da uklonite spoljnu sliku?</translation></message>
  <message><source>remove_external_view_group</source><translation>Ukloni grupu spoljnih slika</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Želite li da uklonite grupu spoljnih slika?</translation></message>
  <message><source>remove_gps_time</source><translation>Ukloni vreme skeniranja</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Želite li da uklonite vreme skeniranja?</translation></message>
  <message><source>remove_intensity</source><translation>Ukloni intenzitet</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Želite li da uklonite intenzitet?</translation></message>
  <message><source>remove_normals</source><translation>Ukloni normale</translation></message>
  <message><source>remove_normals_confirm</source><translation>Želite li da uklonite normale?</translation></message>
  <message><source>remove_return_data</source><translation>Ukloni podatke o odzivima</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Želite li da uklonite podatke o odzivima?</translation></message>
  <message><source>render_color_custom</source><translation>Prilagođena</translation></message>
  <message><source>render_color_default</source><translation>Podrazumevana</translation></message>
  <message><source>render_color_dialog</source><translation>Izaberite prilagođenu boju</translation></message>
  <message><source>render_color_point</source><translation>Boja tačaka</translation></message>
  <message><source>selecting_points_by_color</source><translation>Izbor tačaka po boji</translation></message>
  <message><source>set_class_to_points</source><translation>Dodeli klasu izabranim tačkama</translation></message>
  <message><source>set_this_class_to_points</source><translation>Dodeli ovu klasu izabranim tačkama</translation></message>
  <message><source>tools</source><translation>Alati:</translation></message>
  <message><source>transform</source><translation>Transformiši</translation></message>
  <message><source>unlimited</source><translation>neograničeno</translation></message>
  <message><source>view_options</source><translation>Opcije prikaza:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Prosečna visina...</translation></message>
  <message><source>cad_selection_no_data</source><translation>U izabranim CAD slojevima nisu pronađene zatvorene linije.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Zatvorene linije iz izabranih slojeva koristiće se za izbor tačaka.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Izbor tačaka iz CAD-a</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>clear</source><translation>Očisti</translation></message>
  <message><source>clip_progress</source><translation>Isecanje objekta prema sloju: %1</translation></message>
  <message><source>clip_title</source><translation>Isecanje objekata</translation></message>
  <message><source>confirm_delete</source><translation>Želite li da obrišete %1?</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>delete_other</source><translation>Obriši ostalo</translation></message>
  <message><source>delete_selected</source><translation>Obriši izabrano</translation></message>
  <message><source>deleting_objects</source><translation>Brisanje objekata</translation></message>
  <message><source>deselect</source><translation>Poništi izbor</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>height_dialog</source><translation>Visina [%1]:</translation></message>
  <message><source>heightmap</source><translation>Visinska karta</translation></message>
  <message><source>heightmap_gps_time</source><translation>vreme skeniranja</translation></message>
  <message><source>heightmap_height</source><translation>Visina</translation></message>
  <message><source>heightmap_intensity</source><translation>Intenzitet</translation></message>
  <message><source>heightmap_none</source><translation>Bez</translation></message>
  <message><source>heightmap_return_data</source><translation>Podaci o odzivima</translation></message>
  <message><source>increase_height</source><translation>Povećaj visinu...</translation></message>
  <message><source>increase_height_dialog</source><translation>Povećanje visine</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Povećaj visinu za [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Rad sa tačkama</translation></message>
  <message><source>manual_registration</source><translation>Ručna registracija</translation></message>
  <message><source>measurement</source><translation>Merenje</translation></message>
  <message><source>move</source><translation>Pomeri...</translation></message>
  <message><source>point_snapping</source><translation>Privlačenje na tačke</translation></message>
  <message><source>redo</source><translation>Ponovi</translation></message>
  <message><source>select</source><translation>Izaberi</translation></message>
  <message><source>set_height</source><translation>Postavi visinu na ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Postavi ravan na</translation></message>
  <message><source>shading</source><translation>Senčenje</translation></message>
  <message><source>undo</source><translation>Opozovi</translation></message>
  <message><source>zoom_to</source><translation>Zumiraj na ovaj objekat</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Potpune 3D mreže</translation></message>
  <message><source>other</source><translation>Ostalo</translation></message>
  <message><source>regular_grid_meshes</source><translation>Mreže pravilnog rastera</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Želite li da obrišete %1?</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>deleting_contours</source><translation>Brisanje izohipsi</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Izvezi DXF</translation></message>
  <message><source>export_pdf</source><translation>Izvezi PDF</translation></message>
  <message><source>exporting</source><translation>Izvoz izohipsi</translation></message>
  <message><source>list_of_contours</source><translation>Lista izohipsi:</translation></message>
  <message><source>no_contours_to_export</source><translation>Najpre označite izohipse za izvoz.</translation></message>
  <message><source>save_contours_dxf</source><translation>Sačuvaj izohipse kao DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Sačuvaj izohipse kao PDF</translation></message>
  <message><source>sets_written</source><translation>Zapisano u %1: %2, svaki na slojevima nazvanim po njemu.</translation></message>
  <message><source>show_height</source><translation>Prikaži visinu</translation></message>
  <message><source>simplify</source><translation>Pojednostavi</translation></message>
  <message><source>simplify_contour_lines</source><translation>Pojednostavljenje izohipsi</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Želite li da pojednostavite izohipse?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Izračunaj površinu</translation></message>
  <message><source>confirm_delete</source><translation>Želite li da obrišete %1?</translation></message>
  <message><source>cut</source><translation>Iseci</translation></message>
  <message><source>cutting</source><translation>Isecanje...</translation></message>
  <message><source>cutting_completed</source><translation>Isecanje je završeno.</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>deleting_dofs</source><translation>Brisanje ortofota</translation></message>
  <message><source>export_dof</source><translation>Izvezi</translation></message>
  <message><source>export_dof_as</source><translation>Izvezite ortofoto kao PDF, JPEG ili TIFF datoteku. Otvoriće se čarobnjak sa dodatnim parametrima.</translation></message>
  <message><source>export_image</source><translation>Izvezi kao sliku</translation></message>
  <message><source>export_pdf</source><translation>Izvezi kao PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Lista ortofota:</translation></message>
  <message><source>merge</source><translation>Spoji</translation></message>
  <message><source>recalculate_dof</source><translation>Ponovo izračunaj ortofoto</translation></message>
  <message><source>recalculating_dof</source><translation>Ponovni proračun ortofota</translation></message>
  <message><source>select</source><translation>Izaberi</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Projektovanje CAD elemenata na mrežu</translation></message>
  <message><source>calculate_colors</source><translation>Oboji</translation></message>
  <message><source>calculate_contour_lines</source><translation>Izračunaj izohipse</translation></message>
  <message><source>calculate_mesh_color</source><translation>Boja temena mreže</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Želite li da (ponovo) izračunate boju temena mreže?</translation></message>
  <message><source>calculate_texture</source><translation>Izračunaj teksturu</translation></message>
  <message><source>calculate_volume</source><translation>Izračunaj zapreminu</translation></message>
  <message><source>calculating_contours</source><translation>Proračun izohipsi ...</translation></message>
  <message><source>calculating_texture</source><translation>Proračun teksture iz ortofota</translation></message>
  <message><source>calculating_volumes</source><translation>Proračun zapremina</translation></message>
  <message><source>convert_point_cloud</source><translation>Pretvori u oblak tačaka</translation></message>
  <message><source>disabled</source><translation>Isključeno</translation></message>
  <message><source>drape_orthophoto</source><translation>Prevuci ortofoto</translation></message>
  <message><source>duplicate</source><translation>Dupliraj</translation></message>
  <message><source>flatten</source><translation>Izravnaj</translation></message>
  <message><source>illegal_vector_size</source><translation>Za zapreminu su potrebne tačno dve površi</translation></message>
  <message><source>list_of_mesh</source><translation>Lista mreža:</translation></message>
  <message><source>manual_registration</source><translation>Ručna registracija</translation></message>
  <message><source>merge</source><translation>Spoji</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Bojenje temena mreže</translation></message>
  <message><source>polygon_selection</source><translation>Izbor poligonom:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Projektuj CAD na mrežu</translation></message>
  <message><source>remove_texture</source><translation>Ukloni teksturu</translation></message>
  <message><source>render_color_custom</source><translation>Prilagođena</translation></message>
  <message><source>render_color_default</source><translation>Podrazumevana</translation></message>
  <message><source>render_color_dialog</source><translation>Izaberite prilagođenu boju</translation></message>
  <message><source>render_color_surface</source><translation>Boja površi</translation></message>
  <message><source>show_grid</source><translation>Prikaži mrežu linija</translation></message>
  <message><source>show_texture</source><translation>Prikaži teksturu</translation></message>
  <message><source>simplify</source><translation>Pojednostavi</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Pojednostavljivanje izohipsi ...</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>texture_compression_off</source><translation>Isključena</translation></message>
  <message><source>texture_compression_on</source><translation>Uključena</translation></message>
  <message><source>texture_compression_options</source><translation>Kompresija teksture</translation></message>
  <message><source>tools</source><translation>Alati:</translation></message>
  <message><source>transform</source><translation>Transformiši</translation></message>
  <message><source>triangles_count</source><translation>Ukupno: %1 trouglova</translation></message>
  <message><source>view_options</source><translation>Opcije prikaza:</translation></message>
  <message><source>volumes_calculated</source><translation>Zapremine su izračunate</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nije pronađen odgovarajući izbor za proračun zapremina</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Prazan izbor</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Zapremina se meri tamo gde se oblast izabrana na početnoj površi %1 preklapa sa oblašću izabranom na završnoj površi %2. Izaberite oblast alatom Izaberi na obe površi ili računajte iz CAD poligona.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Zapremina se meri nad oblašću izabranom na %1. Izaberite oblast alatom Izaberi na toj površi ili računajte iz CAD poligona.</translation></message>
  <message><source>wire_only</source><translation>Samo žičani model</translation></message>
  <message><source>wireframe_render_options</source><translation>Žičani model</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Tekst tačke:</translation></message>
  <message><source>confirm_delete</source><translation>Želite li da obrišete %1?</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>deleting_profiles</source><translation>Brisanje profila</translation></message>
  <message><source>list_of_profiles</source><translation>Lista profila:</translation></message>
  <message><source>profile_title</source><translation>Naslov profila:</translation></message>
  <message><source>text_size</source><translation>Veličina teksta:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Vertikalno preuveličanje</translation></message>
  <message><source>x_axis</source><translation>Osa X:</translation></message>
  <message><source>y_axis</source><translation>Osa Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>2D površina:</translation></message>
  <message><source>area_3d</source><translation>3D površina:</translation></message>
  <message><source>confirm_delete</source><translation>Želite li da obrišete %1?</translation></message>
  <message><source>cut</source><translation>Iskop:</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>deleting_volumes</source><translation>Brisanje zapremina</translation></message>
  <message><source>fill</source><translation>Nasip:</translation></message>
  <message><source>heatmap</source><translation>Toplotna karta:</translation></message>
  <message><source>list_of_volumes</source><translation>Lista zapremina</translation></message>
  <message><source>load</source><translation>Učitaj</translation></message>
  <message><source>total</source><translation>Ukupno:</translation></message>
  <message><source>total_results</source><translation>Ukupni rezultati:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Izaberite boju linije</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>ISKOP</translation></message>
  <message><source>fill</source><translation>NASIP</translation></message>
  <message><source>maximum</source><translation>Maksimum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
