<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>PointCloudListModel</name>
  <message><source>external_views</source><translation>Zdjęcia zewnętrzne</translation></message>
  <message><source>other</source><translation>Inne</translation></message>
  <message><source>point_clouds</source><translation>Chmury punktów</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>clip</source><translation>Przytnij</translation></message>
  <message><source>clip_popup_notice</source><translation>Na końcu każda warstwa będzie osobnym obiektem</translation></message>
  <message><source>clip_popup_title</source><translation>Przytnij obiekty</translation></message>
  <message><source>save_as</source><translation>Zapisz jako...</translation></message>
</context>
<context><name>QvPointCloudTab</name>
  <message><source>automatic_matching_process</source><translation>Rejestracja automatyczna</translation></message>
  <message><source>automatic_registration</source><translation>Rejestracja automatyczna</translation></message>
  <message><source>by_color</source><translation>Według koloru</translation></message>
  <message><source>calculate_cloud_color</source><translation>Kolor chmury punktów</translation></message>
  <message><source>calculate_cloud_color_confirm</source><translation>Czy chcesz (ponownie) obliczyć kolor chmury punktów?</translation></message>
  <message><source>calculate_colors</source><translation>Koloruj</translation></message>
  <message><source>calculate_normals</source><translation>Oblicz normalne</translation></message>
  <message><source>calculate_normals_confirm</source><translation>Czy chcesz obliczyć normalne? Spowoduje to usunięcie historii.</translation></message>
  <message><source>calculate_profile</source><translation>Oblicz profil</translation></message>
  <message><source>calculating_profiles</source><translation>Obliczanie profili</translation></message>
  <message><source>classify</source><translation>Klasyfikacja</translation></message>
  <message><source>cloud_color_calculation_process</source><translation>Kolorowanie chmury punktów</translation></message>
  <message><source>cloud_xray</source><translation>Prześwietlenie</translation></message>
  <message><source>cloud_xray_process</source><translation>Obliczanie prześwietlenia</translation></message>
  <message><source>duplicate</source><translation>Duplikuj</translation></message>
  <message><source>external_view_group_remove</source><translation>Usuń grupę zdjęć zewnętrznych</translation></message>
  <message><source>external_view_remove</source><translation>Usuń zdjęcie zewnętrzne</translation></message>
  <message><source>filtering_points</source><translation>Filtrowanie punktów</translation></message>
  <message><source>generate_points</source><translation>Generuj punkty CAD</translation></message>
  <message><source>generating_points</source><translation>Generowanie punktów CAD</translation></message>
  <message><source>invert_normals</source><translation>Odwróć normalne</translation></message>
  <message><source>list_of_point_clouds</source><translation>Lista chmur punktów:</translation></message>
  <message><source>max_points</source><translation>Maks. liczba wyświetlanych punktów:</translation></message>
  <message><source>merge</source><translation>Scal</translation></message>
  <message><source>point_class_remove</source><translation>Usuń</translation></message>
  <message><source>point_render_size</source><translation>Rozmiar wyświetlanych punktów:</translation></message>
  <message><source>points_count</source><translation>Razem: %1 punktów</translation></message>
  <message><source>points_to_class_process</source><translation>Przypisywanie klas punktów</translation></message>
  <message><source>polygon_selection</source><translation>Zaznaczenie wielobokiem:</translation></message>
  <message><source>profile_outside_clouds</source><translation>Żaden punkt pokazanych chmur punktów nie leży wzdłuż linii profilu: nie ma profilu</translation></message>
  <message><source>reduce_no_points</source><translation>W wybranych klasach nie pozostał żaden wyświetlany punkt do zachowania.</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zredukuj chmurę punktów</translation></message>
  <message><source>remove_external_view</source><translation>Usuń zdjęcie zewnętrzne</translation></message>
  <message><source>remove_external_view_confirm</source><translation>Czy chcesz usunąć zdjęcie zewnętrzne?</translation></message>
  <message><source>remove_external_view_group</source><translation>Usuń grupę zdjęć zewnętrznych</translation></message>
  <message><source>remove_external_view_group_confirm</source><translation>Czy chcesz usunąć grupę zdjęć zewnętrznych?</translation></message>
  <message><source>remove_gps_time</source><translation>Usuń czas skanowania</translation></message>
  <message><source>remove_gps_time_confirm</source><translation>Czy chcesz usunąć czas skanowania?</translation></message>
  <message><source>remove_intensity</source><translation>Usuń intensywność</translation></message>
  <message><source>remove_intensity_confirm</source><translation>Czy chcesz usunąć intensywność?</translation></message>
  <message><source>remove_normals</source><translation>Usuń normalne</translation></message>
  <message><source>remove_normals_confirm</source><translation>Czy chcesz usunąć normalne?</translation></message>
  <message><source>remove_return_data</source><translation>Usuń dane odbić</translation></message>
  <message><source>remove_return_data_confirm</source><translation>Czy chcesz usunąć dane odbić?</translation></message>
  <message><source>render_color_custom</source><translation>Własny</translation></message>
  <message><source>render_color_default</source><translation>Domyślny</translation></message>
  <message><source>render_color_dialog</source><translation>Wybierz własny kolor</translation></message>
  <message><source>render_color_point</source><translation>Kolor punktów</translation></message>
  <message><source>selecting_points_by_color</source><translation>Zaznaczanie punktów według koloru</translation></message>
  <message><source>set_class_to_points</source><translation>Przypisz klasę zaznaczonym punktom</translation></message>
  <message><source>set_this_class_to_points</source><translation>Przypisz tę klasę zaznaczonym punktom</translation></message>
  <message><source>tools</source><translation>Narzędzia:</translation></message>
  <message><source>transform</source><translation>Przekształć</translation></message>
  <message><source>unlimited</source><translation>bez ograniczeń</translation></message>
  <message><source>view_options</source><translation>Opcje widoku:</translation></message>
</context>
<context><name>QvTab</name>
  <message><source>average_height</source><translation>Średnia wysokość...</translation></message>
  <message><source>cad_selection_no_data</source><translation>Nie znaleziono zamkniętych linii w wybranych warstwach CAD.</translation></message>
  <message><source>cad_selection_popup_notice</source><translation>Zamknięte linie z wybranych warstw zostaną użyte do zaznaczenia punktów.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Zaznaczanie punktów z CAD</translation></message>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>clear</source><translation>Wyczyść</translation></message>
  <message><source>clip_progress</source><translation>Przycinanie obiektu według warstwy: %1</translation></message>
  <message><source>clip_title</source><translation>Przycinanie obiektów</translation></message>
  <message><source>confirm_delete</source><translation>Czy chcesz usunąć %1?</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>delete_other</source><translation>Usuń pozostałe</translation></message>
  <message><source>delete_selected</source><translation>Usuń zaznaczone</translation></message>
  <message><source>deleting_objects</source><translation>Usuwanie obiektów</translation></message>
  <message><source>deselect</source><translation>Odznacz</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>height_dialog</source><translation>Wysokość [%1]:</translation></message>
  <message><source>heightmap</source><translation>Mapa wysokości</translation></message>
  <message><source>heightmap_gps_time</source><translation>czas skanowania</translation></message>
  <message><source>heightmap_height</source><translation>Wysokość</translation></message>
  <message><source>heightmap_intensity</source><translation>Intensywność</translation></message>
  <message><source>heightmap_none</source><translation>Brak</translation></message>
  <message><source>heightmap_return_data</source><translation>Dane odbić</translation></message>
  <message><source>increase_height</source><translation>Zwiększ wysokość...</translation></message>
  <message><source>increase_height_dialog</source><translation>Zwiększ wysokość</translation></message>
  <message><source>increase_height_for_dialog</source><translation>Zwiększ wysokość o [%1]:</translation></message>
  <message><source>manipulate_points</source><translation>Edytuj punkty</translation></message>
  <message><source>manual_registration</source><translation>Rejestracja ręczna</translation></message>
  <message><source>measurement</source><translation>Pomiar</translation></message>
  <message><source>move</source><translation>Przesuń...</translation></message>
  <message><source>point_snapping</source><translation>Przyciąganie do punktów</translation></message>
  <message><source>redo</source><translation>Ponów</translation></message>
  <message><source>select</source><translation>Zaznacz</translation></message>
  <message><source>set_height</source><translation>Ustaw wysokość na ...</translation></message>
  <message><source>set_planar_to_dialog</source><translation>Ustaw płaszczyznę na</translation></message>
  <message><source>shading</source><translation>Cieniowanie</translation></message>
  <message><source>undo</source><translation>Cofnij</translation></message>
  <message><source>zoom_to</source><translation>Przybliż do tego obiektu</translation></message>
</context>
<context><name>MeshListModel</name>
  <message><source>full_3d_meshes</source><translation>Pełne siatki 3D</translation></message>
  <message><source>other</source><translation>Inne</translation></message>
  <message><source>regular_grid_meshes</source><translation>Siatki regularne</translation></message>
</context>
<context><name>QvContoursTab</name>
  <message><source>confirm_delete</source><translation>Czy chcesz usunąć %1?</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>deleting_contours</source><translation>Usuwanie warstwic</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>export_2d</source><translation>DXF - 2D</translation></message>
  <message><source>export_3d</source><translation>DXF - 3D</translation></message>
  <message><source>export_dxf</source><translation>Eksportuj DXF</translation></message>
  <message><source>export_pdf</source><translation>Eksportuj PDF</translation></message>
  <message><source>exporting</source><translation>Eksportowanie warstwic</translation></message>
  <message><source>list_of_contours</source><translation>Lista warstwic:</translation></message>
  <message><source>no_contours_to_export</source><translation>Najpierw zaznacz warstwice do eksportu.</translation></message>
  <message><source>save_contours_dxf</source><translation>Zapisz warstwice jako DXF</translation></message>
  <message><source>save_contours_pdf</source><translation>Zapisz warstwice jako PDF</translation></message>
  <message><source>sets_written</source><translation>Zapisano do %1: %2, każdy na warstwach nazwanych jego nazwą.</translation></message>
  <message><source>show_height</source><translation>Pokaż wysokość</translation></message>
  <message><source>simplify</source><translation>Uprość</translation></message>
  <message><source>simplify_contour_lines</source><translation>Uprość warstwice</translation></message>
  <message><source>simplify_contour_lines_confirm</source><translation>Czy chcesz uprościć warstwice?</translation></message>
</context>
<context><name>QvDofTab</name>
  <message><source>calculate_area</source><translation>Oblicz pole</translation></message>
  <message><source>confirm_delete</source><translation>Czy chcesz usunąć %1?</translation></message>
  <message><source>cut</source><translation>Przytnij</translation></message>
  <message><source>cutting</source><translation>Przycinanie...</translation></message>
  <message><source>cutting_completed</source><translation>Przycinanie zakończone.</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>deleting_dofs</source><translation>Usuwanie ortofotomap</translation></message>
  <message><source>export_dof</source><translation>Eksportuj</translation></message>
  <message><source>export_dof_as</source><translation>Eksportuj ortofotomapę jako plik PDF, JPEG lub TIFF. Otworzy się kreator z dodatkowymi parametrami.</translation></message>
  <message><source>export_image</source><translation>Eksportuj jako obraz</translation></message>
  <message><source>export_pdf</source><translation>Eksportuj jako PDF</translation></message>
  <message><source>list_of_dofs</source><translation>Lista ortofotomap:</translation></message>
  <message><source>merge</source><translation>Scal</translation></message>
  <message><source>recalculate_dof</source><translation>Przelicz ortofotomapę</translation></message>
  <message><source>recalculating_dof</source><translation>Przeliczanie ortofotomapy</translation></message>
  <message><source>select</source><translation>Zaznacz</translation></message>
</context>
<context><name>QvMeshTab</name>
  <message><source>projecting_cad_elements_to_mesh</source><translation>Rzutowanie elementów CAD na siatkę</translation></message>
  <message><source>calculate_colors</source><translation>Koloruj</translation></message>
  <message><source>calculate_contour_lines</source><translation>Oblicz warstwice</translation></message>
  <message><source>calculate_mesh_color</source><translation>Kolor wierzchołków siatki</translation></message>
  <message><source>calculate_mesh_color_confirm</source><translation>Czy chcesz (ponownie) obliczyć kolor wierzchołków siatki?</translation></message>
  <message><source>calculate_texture</source><translation>Oblicz teksturę</translation></message>
  <message><source>calculate_volume</source><translation>Oblicz objętość</translation></message>
  <message><source>calculating_contours</source><translation>Obliczanie warstwic ...</translation></message>
  <message><source>calculating_texture</source><translation>Obliczanie tekstury z ortofotomapy</translation></message>
  <message><source>calculating_volumes</source><translation>Obliczanie objętości</translation></message>
  <message><source>convert_point_cloud</source><translation>Konwertuj na chmurę punktów</translation></message>
  <message><source>disabled</source><translation>Wyłączone</translation></message>
  <message><source>drape_orthophoto</source><translation>Nałóż ortofotomapę</translation></message>
  <message><source>duplicate</source><translation>Duplikuj</translation></message>
  <message><source>flatten</source><translation>Spłaszcz</translation></message>
  <message><source>illegal_vector_size</source><translation>Objętość wymaga dokładnie dwóch powierzchni</translation></message>
  <message><source>list_of_mesh</source><translation>Lista siatek:</translation></message>
  <message><source>manual_registration</source><translation>Rejestracja ręczna</translation></message>
  <message><source>merge</source><translation>Scal</translation></message>
  <message><source>mesh_color_calculation_process</source><translation>Kolorowanie wierzchołków siatki</translation></message>
  <message><source>polygon_selection</source><translation>Zaznaczenie wielobokiem:</translation></message>
  <message><source>project_cad_to_mesh</source><translation>Rzutuj CAD na siatkę</translation></message>
  <message><source>remove_texture</source><translation>Usuń teksturę</translation></message>
  <message><source>render_color_custom</source><translation>Własny</translation></message>
  <message><source>render_color_default</source><translation>Domyślny</translation></message>
  <message><source>render_color_dialog</source><translation>Wybierz własny kolor</translation></message>
  <message><source>render_color_surface</source><translation>Kolor powierzchni</translation></message>
  <message><source>show_grid</source><translation>Pokaż siatkę</translation></message>
  <message><source>show_texture</source><translation>Pokaż teksturę</translation></message>
  <message><source>simplify</source><translation>Uprość</translation></message>
  <message><source>simplifying_contour_lines</source><translation>Upraszczanie warstwic ...</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>texture_compression_off</source><translation>Wyłączona</translation></message>
  <message><source>texture_compression_on</source><translation>Włączona</translation></message>
  <message><source>texture_compression_options</source><translation>Kompresja tekstury</translation></message>
  <message><source>tools</source><translation>Narzędzia:</translation></message>
  <message><source>transform</source><translation>Przekształć</translation></message>
  <message><source>triangles_count</source><translation>Razem: %1 trójkątów</translation></message>
  <message><source>view_options</source><translation>Opcje widoku:</translation></message>
  <message><source>volumes_calculated</source><translation>Obliczono objętości</translation></message>
  <message><source>volumes_calculation_empty_selection_message</source><translation>Nie znaleziono odpowiednich zaznaczeń do obliczenia objętości</translation></message>
  <message><source>volumes_calculation_empty_selection_title</source><translation>Puste zaznaczenie</translation></message>
  <message><source>volumes_selection_expected_both</source><translation>Objętość jest mierzona tam, gdzie obszar zaznaczony na powierzchni początkowej %1 pokrywa się z obszarem zaznaczonym na powierzchni końcowej %2. Zaznacz obszar narzędziem Zaznacz na obu powierzchniach lub oblicz z wielokątów CAD.</translation></message>
  <message><source>volumes_selection_expected_one</source><translation>Objętość jest mierzona w obszarze zaznaczonym na %1. Zaznacz obszar narzędziem Zaznacz na tej powierzchni lub oblicz z wielokątów CAD.</translation></message>
  <message><source>wire_only</source><translation>Tylko krawędzie</translation></message>
  <message><source>wireframe_render_options</source><translation>Model krawędziowy</translation></message>
</context>
<context><name>QvProfileTab</name>
  <message><source>annotation</source><translation>Tekst punktu:</translation></message>
  <message><source>confirm_delete</source><translation>Czy chcesz usunąć %1?</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>deleting_profiles</source><translation>Usuwanie profili</translation></message>
  <message><source>list_of_profiles</source><translation>Lista profili:</translation></message>
  <message><source>profile_title</source><translation>Tytuł profilu:</translation></message>
  <message><source>text_size</source><translation>Rozmiar tekstu:</translation></message>
  <message><source>vertical_exaggeration</source><translation>Przewyższenie</translation></message>
  <message><source>x_axis</source><translation>Oś X:</translation></message>
  <message><source>y_axis</source><translation>Oś Y:</translation></message>
</context>
<context><name>QvVolumesTab</name>
  <message><source>area_2d</source><translation>Pole 2D:</translation></message>
  <message><source>area_3d</source><translation>Pole 3D:</translation></message>
  <message><source>confirm_delete</source><translation>Czy chcesz usunąć %1?</translation></message>
  <message><source>cut</source><translation>Wykop:</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>deleting_volumes</source><translation>Usuwanie objętości</translation></message>
  <message><source>fill</source><translation>Nasyp:</translation></message>
  <message><source>heatmap</source><translation>Mapa cieplna:</translation></message>
  <message><source>list_of_volumes</source><translation>Lista objętości</translation></message>
  <message><source>load</source><translation>Wczytaj</translation></message>
  <message><source>total</source><translation>Razem:</translation></message>
  <message><source>total_results</source><translation>Wyniki łączne:</translation></message>
</context>
<context><name>VolumeHeatmapColorboxSelector</name>
  <message><source>select_line_color</source><translation>Wybierz kolor linii</translation></message>
</context>
<context><name>VolumeHeatmapWidget</name>
  <message><source>cut</source><translation>WYKOP</translation></message>
  <message><source>fill</source><translation>NASYP</translation></message>
  <message><source>maximum</source><translation>Maksimum:</translation></message>
  <message><source>minimum</source><translation>Minimum:</translation></message>
</context>
</TS>
