<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Układ współrzędnych</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Wystąpił błąd</translation></message>
  <message><source>starting_app</source><translation>Uruchamianie Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Nie można odczytać bazy układów współrzędnych dołączonej do programu: zainstaluj program ponownie</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 leży %2 km od pozostałych danych projektu, być może w innym układzie współrzędnych. „%3” pokazuje część z największą liczbą obiektów; „%4” w menu obiektu pokazuje %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 leży %2 km od pozostałych danych projektu, być może w innym układzie współrzędnych. Widok ortofotomap pokazuje część z największą liczbą ortofotomap; ukryj pozostałe, aby zobaczyć %1.</translation></message>
  <message><source>report_written</source><translation>Raport zapisano w %1</translation></message>
  <message><source>generate_report_tip</source><translation>Generuj raport PDF bieżącego projektu.</translation></message>
  <message><source>load_external_images_tip</source><translation>Wczytaj zdjęcia zewnętrzne, np. sferyczne zdjęcia 360 stopni</translation></message>
  <message><source>show_images</source><translation>Zdjęcie</translation></message>
  <message><source>show_maps</source><translation>Mapa</translation></message>
  <message><source>show_telemetry</source><translation>Telemetria</translation></message>
  <message><source>show_sparse_cloud</source><translation>Zorientowane kamery i rzadka chmura</translation></message>
  <message><source>telemetry_select</source><translation>Zaznacz zdjęcia</translation></message>
  <message><source>telemetry_deselect</source><translation>Odznacz zdjęcia</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Pokaż nazwy zdjęć</translation></message>
  <message><source>sparse_cloud_select</source><translation>Zaznacz kamery</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Odznacz kamery</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Konwertuj na chmurę punktów</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Pokaż nazwy kamer</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferencja z telemetrii</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Zorientowane zdjęcia nie mają pozycji z telemetrii, więc scena pozostaje w układzie lokalnym. Zaimportuj ich pozycje przez Zdjęcia &gt; Telemetria lub wykonaj georeferencję z fotopunktami.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferencja</translation></message>
  <message><source>import_gcps</source><translation>Importuj fotopunkty</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferencja z fotopunktami</translation></message>
  <message><source>about</source><translation>O programie</translation></message>
  <message><source>about_app</source><translation>O programie %1</translation></message>
  <message><source>about_version</source><translation>Wersja</translation></message>
  <message><source>automatic_registration</source><translation>Rejestracja automatyczna...</translation></message>
  <message><source>axes</source><translation>Osie</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Oblicz profil...</translation></message>
  <message><source>calculate_xray</source><translation>Oblicz prześwietlenie</translation></message>
  <message><source>command_line_not_opened</source><translation>Nie otwarto: %1. Z wiersza poleceń otwierany jest tylko projekt Tollvik (*.qvx). Aby dodać chmurę punktów lub inny plik do projektu, przeciągnij go na okno lub zaimportuj z menu.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Oblicz widoki prześwietlenia chmury punktów z góry, z przodu i z prawej</translation></message>
  <message><source>check_for_updates</source><translation>Sprawdź aktualizacje...</translation></message>
  <message><source>checking_for_update</source><translation>Sprawdzanie aktualizacji ...</translation></message>
  <message><source>classify</source><translation>Klasyfikacja...</translation></message>
  <message><source>cloud_xray</source><translation>Prześwietlenie...</translation></message>
  <message><source>contour_lines_tab</source><translation>Warstwice</translation></message>
  <message><source>create_new_project_tip</source><translation>Utwórz nowy projekt</translation></message>
  <message><source>exit</source><translation>Zakończ</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>export_cameras</source><translation>Eksportuj parametry kamer</translation></message>
  <message><source>export_cameras_failed</source><translation>Nie można zapisać parametrów kamer do %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 nie jest ani tabelą (.csv, .dsv), ani plikiem sceny (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Eksportuj układ współrzędnych jako WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Eksportuj zdjęcia bez dystorsji</translation></message>
  <message><source>exporting_cameras</source><translation>Eksportowanie parametrów kamer</translation></message>
  <message><source>exporting_geom</source><translation>Eksportowanie danych geometrycznych</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Eksportowanie zdjęć bez dystorsji</translation></message>
  <message><source>files_not_loaded</source><translation>Niewczytane, pominięte pliki: %1 z %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Generuj raport pomiarów ...</translation></message>
  <message><source>generate_points</source><translation>Generuj punkty CAD...</translation></message>
  <message><source>generate_report</source><translation>Generuj raport ...</translation></message>
  <message><source>generating_general_report</source><translation>Generowanie raportu</translation></message>
  <message><source>generating_measurements_report</source><translation>Generowanie raportu pomiarów</translation></message>
  <message><source>help</source><translation>Pomoc</translation></message>
  <message><source>import</source><translation>Importuj</translation></message>
  <message><source>importing_geom</source><translation>Importowanie danych geometrycznych</translation></message>
  <message><source>load_ardentis_project</source><translation>Wczytaj projekt Tollvik</translation></message>
  <message><source>load_dof</source><translation>Wczytaj ortofotomapę</translation></message>
  <message><source>load_external_images</source><translation>Wczytaj zdjęcia zewnętrzne</translation></message>
  <message><source>load_geometry_data</source><translation>Wczytaj CAD</translation></message>
  <message><source>load_mesh</source><translation>Wczytaj siatkę</translation></message>
  <message><source>load_point_cloud</source><translation>Wczytaj chmurę punktów</translation></message>
  <message><source>load_volume</source><translation>Wczytaj objętość</translation></message>
  <message><source>loading_ardentis_project</source><translation>Wczytywanie projektu Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Wczytywanie plików ortofotomapy</translation></message>
  <message><source>loading_image_metadata</source><translation>Wczytywanie metadanych ze zdjęć</translation></message>
  <message><source>loading_images</source><translation>Wczytywanie zdjęć</translation></message>
  <message><source>loading_meshes</source><translation>Wczytywanie siatek</translation></message>
  <message><source>loading_point_clouds</source><translation>Wczytywanie chmur punktów</translation></message>
  <message><source>loading_volume</source><translation>Wczytywanie objętości</translation></message>
  <message><source>manual_registration</source><translation>Rejestracja ręczna...</translation></message>
  <message><source>merge_point_clouds</source><translation>Scal widoczne chmury punktów</translation></message>
  <message><source>meshes_tab</source><translation>Siatki</translation></message>
  <message><source>missing_images_select_folder</source><translation>Wybierz folder</translation></message>
  <message><source>new_project</source><translation>Nowy projekt</translation></message>
  <message><source>no_open_gl</source><translation>Wymagany jest OpenGL %1 lub nowszy. Zaktualizuj sterowniki karty graficznej i uruchom ponownie aplikację.</translation></message>
  <message><source>no_version_update_message</source><translation>Gratulacje. Masz najnowszą wersję.</translation></message>
  <message><source>no_version_update_title</source><translation>Aktualizacja wersji</translation></message>
  <message><source>online_tutorials</source><translation>Samouczki online</translation></message>
  <message><source>open</source><translation>Otwórz</translation></message>
  <message><source>open_existing_file_tip</source><translation>Otwórz istniejący plik</translation></message>
  <message><source>options</source><translation>Opcje</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofotomapy</translation></message>
  <message><source>point_clouds_menu</source><translation>Chmury punktów</translation></message>
  <message><source>point_clouds_tab</source><translation>Chmury punktów</translation></message>
  <message><source>processing</source><translation>Przetwarzanie</translation></message>
  <message><source>profiles_tab</source><translation>Profile</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Układ współrzędnych...</translation></message>
  <message><source>ready</source><translation>Gotowe</translation></message>
  <message><source>recent_projects</source><translation>Ostatnie projekty</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zredukuj chmurę punktów...</translation></message>
  <message><source>save</source><translation>Zapisz</translation></message>
  <message><source>save_as</source><translation>Zapisz jako...</translation></message>
  <message><source>save_changes</source><translation>Czy chcesz zapisać zmiany w projekcie „%1”?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Plik %1 został zastąpiony przez inny program lub okno, odkąd to okno go otworzyło lub zapisało, być może pracą, której to okno nie zawiera. Zastąpić go projektem z tego okna? Nie zapisuje projekt z tego okna pod inną nazwą i zachowuje oba.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Te pliki powstały, zanim projekt miał folder, i leżą w folderze tymczasowym programu, który jest usuwany przy zamknięciu: %1. Zachować je w wybranym folderze?</translation></message>
  <message><source>keep_results_folder</source><translation>Zachowaj pliki w</translation></message>
  <message><source>results_not_kept</source><translation>Tych plików nie udało się przenieść do %1 i nadal są w folderze tymczasowym programu: %2</translation></message>
  <message><source>newer_autosave</source><translation>Autozapis %1 (zapisany %2) jest nowszy niż projekt %3 (zapisany %4): może zawierać niezapisaną pracę. Otworzyć zamiast niego autozapis? Żaden z plików nie zmieni się, dopóki nie zapiszesz.</translation></message>
  <message><source>save_dof_as</source><translation>Zapisz ortofotomapę jako...</translation></message>
  <message><source>save_geom_as</source><translation>Zapisz CAD jako...</translation></message>
  <message><source>save_mesh_as</source><translation>Zapisz siatkę jako...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Zapisz chmurę punktów jako...</translation></message>
  <message><source>save_project_as</source><translation>Zapisz projekt Tollvik jako...</translation></message>
  <message><source>save_project_as_tip</source><translation>Zapisz projekt jako...</translation></message>
  <message><source>save_project_tip</source><translation>Zapisz projekt</translation></message>
  <message><source>save_several_dofs</source><translation>Nie można zapisać kilku ortofotomap. Pokaż tylko tę, którą chcesz zapisać.</translation></message>
  <message><source>save_several_meshes</source><translation>Nie można zapisać wielu siatek. Podświetl tę do zapisania na karcie siatek lub pokaż tylko ją.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Nie można zapisać kilku chmur punktów. Pokaż tylko tę, którą chcesz zapisać.</translation></message>
  <message><source>save_several_volumes</source><translation>Nie można zapisać kilku objętości. Pokaż tylko tę, którą chcesz zapisać.</translation></message>
  <message><source>save_volume_as</source><translation>Zapisz objętość jako...</translation></message>
  <message><source>saving_dof</source><translation>Zapisywanie ortofotomapy</translation></message>
  <message><source>saving_mesh</source><translation>Zapisywanie siatki</translation></message>
  <message><source>saving_point_cloud</source><translation>Zapisywanie chmury punktów</translation></message>
  <message><source>saving_project</source><translation>Zapisywanie projektu</translation></message>
  <message><source>saving_volume</source><translation>Zapisywanie objętości</translation></message>
  <message><source>select_by_color</source><translation>Zaznacz punkty według koloru...</translation></message>
  <message><source>settings</source><translation>Ustawienia aplikacji</translation></message>
  <message><source>triangulate_mesh</source><translation>Trianguluj siatkę z danych CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Punkty z wybranych warstw zostaną użyte jako wierzchołki w triangulacji.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulacja siatki</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Zdjęcia bez dystorsji nadpisałyby fotografie. Wybierz inny folder lub prefiks.</translation></message>
  <message><source>uom</source><translation>Jednostka</translation></message>
  <message><source>upload_to_cloud</source><translation>Prześlij do chmury ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Przesyłanie do chmury</translation></message>
  <message><source>user_manual</source><translation>Podręcznik użytkownika</translation></message>
  <message><source>volumes_tab</source><translation>Objętości</translation></message>
  <message><source>xrays_tab</source><translation>Prześwietlenia</translation></message>
  <message><source>batch_process_orientation</source><translation>Wykonywanie orientacji</translation></message>
  <message><source>batch_processing</source><translation>Przetwarzanie wsadowe</translation></message>
  <message><source>batch_processing_tip</source><translation>Uruchom wieloetapowe przetwarzanie wsadowe</translation></message>
  <message><source>calculate_new_dof</source><translation>Oblicz nową (z góry)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Oblicz nową (własna płaszczyzna)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Oblicz nową siatkę regularną (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Oblicz nowe siatki regularne z wybranych chmur punktów.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Oblicz nową pełną siatkę 3D</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Oblicz nowe pełne siatki 3D z wybranych chmur punktów.</translation></message>
  <message><source>calculating_dof</source><translation>Obliczanie ortofotomapy</translation></message>
  <message><source>calculating_dsm</source><translation>Obliczanie siatki regularnej</translation></message>
  <message><source>calculating_mesh</source><translation>Obliczanie pełnej siatki 3D</translation></message>
  <message><source>dof</source><translation>Ortofotomapa</translation></message>
  <message><source>images</source><translation>Zdjęcia</translation></message>
  <message><source>load_gcp_observations</source><translation>Wczytaj obserwacje fotopunktów</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Nie odczytano żadnej obserwacji fotopunktu z %1. Obserwacje pozostają bez zmian.</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>extract_images_from_video</source><translation>Wyodrębnij zdjęcia z wideo</translation></message>
  <message><source>extracting_images</source><translation>Wyodrębnianie zdjęć z wideo</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Wyodrębnij zdjęcia z wideo</translation></message>
  <message><source>reload_images_text</source><translation>Czy chcesz wczytać wyodrębnione zdjęcia? Zastąpią one bieżące zdjęcia.</translation></message>
  <message><source>load_gcps</source><translation>Wczytaj fotopunkty</translation></message>
  <message><source>load_images</source><translation>Wczytaj zdjęcia</translation></message>
  <message><source>load_images_tip</source><translation>Wczytaj zdjęcia, z których obliczana jest chmura punktów</translation></message>
  <message><source>mesh</source><translation>Siatka</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Żadne włączone, zorientowane zdjęcie nie obejmuje modelu powierzchni</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametry kamer</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Otwórz listę parametrów kamer</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' dodano do projektu, ale nie można zapisać jego kopii w folderze wyników</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Brak tekstury na siatce</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Nie obliczono ortofotomapy: prostopadłościanu jej płaszczyzny nie ma już w widoku 3D. Wybierz ponownie „Oblicz nową (własna płaszczyzna)”.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Plik nie istnieje</translation></message>
  <message><source>new_project</source><translation>Nowy projekt</translation></message>
  <message><source>new_project_description</source><translation>Rozpocznij nowy projekt, wczytując zdjęcia</translation></message>
  <message><source>open_file_location</source><translation>Otwórz lokalizację pliku</translation></message>
  <message><source>open_project</source><translation>Otwórz projekt</translation></message>
  <message><source>open_project_description</source><translation>Wskaż istniejący projekt lub wybierz go z poniższej listy</translation></message>
  <message><source>recent_projects</source><translation>Ostatnie projekty</translation></message>
  <message><source>remove_from_list</source><translation>Usuń z listy</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Okrąg</translation></message>
  <message><source>error</source><translation>Błąd</translation></message>
  <message><source>gcp</source><translation>Fotopunkt</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n rzut</numerusform><numerusform>%n rzuty</numerusform><numerusform>%n rzutów</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Fotopunkt</translation></message>
  <message><source>other</source><translation>Ręczny</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Szachownica</translation></message>
  <message><source>type</source><translation>Typ sygnału</translation></message>
  <message><source>validation_text</source><translation>Punkt kontrolny</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>error_tip</source><translation>Dla punktu: jego pomierzone położenie minus położenie zmierzone na zdjęciach. Dla znacznika: jak daleko leży od miejsca, w którym jego zdjęcie pokazuje pomierzony punkt, w pikselach. Podsumowanie georeferencji mierzy znacznik do wyrównanego punktu.</translation></message>
  <message><source>mark_error_tip</source><translation>Jak daleko ten znacznik leży od miejsca, w którym jego zdjęcie pokazuje pomierzony punkt, w pikselach</translation></message>
  <message><source>needs_second_photograph</source><translation>Potrzebne drugie zdjęcie</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Oznaczony tylko na %1: punkt do użycia potrzebuje znaczników na dwóch zdjęciach</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Błąd</translation></message>
  <message><source>error_3d</source><translation>Błąd 3D</translation></message>
  <message><source>error_angle</source><translation>Błąd kątowy</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Nazwa zdjęcia</translation></message>
  <message><source>motion</source><translation>Ruch</translation></message>
  <message><source>projections</source><translation>Rzuty</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Wykonywanie gęstej rekonstrukcji</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Umieszczono według GPS %1 zdjęć; odchyłka w planie RMS %2 (największa %3), w wysokości RMS %4 (największa %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Wyrównanie wiązki</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>continue</source><translation>Dalej</translation></message>
  <message><source>dense_reconstruction</source><translation>Gęsta rekonstrukcja</translation></message>
  <message><source>disable_selected</source><translation>Wyłącz zaznaczone</translation></message>
  <message><source>enable_selected</source><translation>Włącz zaznaczone</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln zdjęcie</numerusform><numerusform>%Ln zdjęcia</numerusform><numerusform>%Ln zdjęć</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importuj telemetrię</translation></message>
  <message><source>list_of_gcps</source><translation>Lista sygnałów fotopunktów:</translation></message>
  <message><source>list_of_images</source><translation>Lista zdjęć:</translation></message>
  <message><source>load_images</source><translation>Wczytaj zdjęcia</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametry kamer</translation></message>
  <message><source>orientate</source><translation>Orientuj</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientuj z fotopunktami</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientuj z danymi telemetrii</translation></message>
  <message><source>rebundle_warning_text</source><translation>Czy na pewno chcesz ponownie wykonać wyrównanie wiązki? Może to chwilę potrwać.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Ponowne wyrównanie wiązki</translation></message>
  <message><source>reconstruction</source><translation>Rekonstrukcja</translation></message>
  <message><source>registered</source><translation>Zarejestrowane:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Błąd reprojekcji:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Resetuj orientację</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Wyrównanie wiązki</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstrukcja</translation></message>
  <message><source>selected</source><translation>Zaznaczone:</translation></message>
  <message><source>total</source><translation>Razem:</translation></message>
  <message><source>poor_placement_title</source><translation>Źle umieszczona scena</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS zdjęć źle umieszcza scenę: odchyłka RMS wynosi %1 sytuacyjnie i %2 wysokościowo.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Płaszczyzna przez kamery jest nachylona o %1 stopni.</translation></message>
  <message><source>poor_placement_advice</source><translation>Zmierzone w niej odległości, wysokości i objętości mogą być błędne. Wykonaj pomiar z fotopunktami.</translation></message>
</context>
</TS>
