<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Wszystkie</translation></message>
  <message><source>all_tooltip</source><translation>Wszystkie: dopasuj wszystkie pary zdjęć</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>feature_detection</source><translation>Wykrywanie punktów charakterystycznych</translation></message>
  <message><source>feature_extraction_mode</source><translation>Poziom wykrywania punktów charakterystycznych:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Ekstremalny</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Wysoki</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normalny</translation></message>
  <message><source>generic_pair</source><translation>Ogólny</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Ogólny: dopasuj tylko podobne zdjęcia</translation></message>
  <message><source>max_cpu_workers</source><translation>Maksymalna liczba wątków CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Maksymalna liczba wykrytych punktów:</translation></message>
  <message><source>mode</source><translation>Tryb</translation></message>
  <message><source>mode_global</source><translation>Globalny</translation></message>
  <message><source>mode_global_note</source><translation>Szybszy - odpowiedni dla większych zbiorów danych</translation></message>
  <message><source>mode_hybrid</source><translation>Hybrydowy</translation></message>
  <message><source>mode_hybrid_note</source><translation>Tryb globalny + przyrostowy</translation></message>
  <message><source>mode_incremental</source><translation>Przyrostowy</translation></message>
  <message><source>mode_incremental_note</source><translation>Wolniejszy - odpowiedni dla mniejszych zbiorów danych</translation></message>
  <message><source>neighbours</source><translation>Sąsiedzi:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Liczba kolejnych zdjęć, z którymi następuje dopasowanie.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Użyj danych telemetrii:</translation></message>
  <message><source>orientation</source><translation>Orientacja</translation></message>
  <message><source>orientation_auto</source><translation>Automatycznie</translation></message>
  <message><source>orientation_no</source><translation>Nie</translation></message>
  <message><source>orientation_yes</source><translation>Tak</translation></message>
  <message><source>pair_selection</source><translation>Wybór par</translation></message>
  <message><source>pair_selection_mode</source><translation>Tryb:</translation></message>
  <message><source>sequential_pair</source><translation>Sekwencyjny</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sekwencyjny: dopasuj tylko kolejne zdjęcia</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetria</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetria: użyj telemetrii do dopasowania zdjęć</translation></message>
  <message><source>title</source><translation>Wyrównanie wiązki</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Ogniskowa</translation></message>
  <message><source>global_shutter</source><translation>Migawka globalna</translation></message>
  <message><source>initial</source><translation>Początkowe</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Obiektyw</translation></message>
  <message><source>load</source><translation>Wczytaj parametry kamery</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Ten plik jest niezgodny z bieżącą kamerą. Zgodne są tylko pliki z tym samym producentem, modelem, ogniskową i obiektywem.</translation></message>
  <message><source>load_failed_message</source><translation>Wystąpił błąd podczas wczytywania parametrów kamery.</translation></message>
  <message><source>load_failed_title</source><translation>Błąd wczytywania parametrów kamery</translation></message>
  <message><source>load_title</source><translation>Wczytaj parametry kamery</translation></message>
  <message><source>locked</source><translation>Zablokowane</translation></message>
  <message><source>no_data</source><translation>brak danych</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Zoptymalizowane</translation></message>
  <message><source>parameters</source><translation>Parametry</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Rozdzielczość</translation></message>
  <message><source>rolling_shutter</source><translation>Migawka szczelinowa (rolling shutter)</translation></message>
  <message><source>save</source><translation>Zapisz parametry kamery</translation></message>
  <message><source>save_title</source><translation>Zapisz parametry kamery</translation></message>
  <message><source>shutter_type</source><translation>Typ migawki kamery</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametry kamery</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Liczba najbliższych sąsiadów:</translation></message>
  <message><source>simp_cloud_size</source><translation>Względny rozmiar uproszczonej chmury:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Oblicz teksturę:</translation></message>
  <message><source>max_triangles</source><translation>Maks. liczba trójkątów:</translation></message>
  <message><source>simplification_factor</source><translation>Zredukuj siatkę do:</translation></message>
  <message><source>texture_resolution</source><translation>Rozdzielczość tekstury:</translation></message>
  <message><source>texture_resolution_full</source><translation>Pełna</translation></message>
  <message><source>texture_resolution_half</source><translation>Połowa</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Ćwierć</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Nie pokazuj ponownie tego komunikatu</translation></message>
  <message><source>download_drivers</source><translation>Pobierz sterowniki</translation></message>
  <message><source>text</source><translation>Wersja sterownika graficznego zainstalowana w systemie nie obsługuje wersji %1 środowiska CUDA wymaganej przez aplikację. Ta niezgodność może prowadzić do błędów podczas przetwarzania danych. Aby pobrać i zainstalować najnowsze sterowniki, odwiedź stronę producenta karty graficznej lub zapoznaj się z jego dokumentacją pomocy technicznej.</translation></message>
  <message><source>title</source><translation>Niewystarczająca wersja sterownika graficznego</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>level_extreme</source><translation>Ekstremalny</translation></message>
  <message><source>level_high</source><translation>Wysoki</translation></message>
  <message><source>level_low</source><translation>Niski</translation></message>
  <message><source>level_medium</source><translation>Średni</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Poziom rekonstrukcji:</translation></message>
  <message><source>title</source><translation>Gęsta rekonstrukcja</translation></message>
  <message><source>use_gpu</source><translation>Użyj karty graficznej (tylko NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Wszystkie</translation></message>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>komórka</numerusform><numerusform>komórki</numerusform><numerusform>komórek</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Obliczanie siatki regularnej</translation></message>
  <message><source>grid_cell_size</source><translation>Rozmiar komórki siatki:</translation></message>
  <message><source>hole_filling_mode</source><translation>Tryb wypełniania dziur:</translation></message>
  <message><source>none</source><translation>Brak</translation></message>
  <message><source>optimized</source><translation>Zoptymalizowany</translation></message>
  <message><source>point_cloud</source><translation>Z chmury punktów:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klasy punktów:</translation></message>
  <message><source>smoothing_size</source><translation>Zakres wygładzania:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>nie można obliczyć pola 2D</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Opcje pliku</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>load_point_cloud</source><translation>Opcje chmury punktów</translation></message>
  <message><source>load_geometry_data</source><translation>Opcje CAD</translation></message>
  <message><source>save_dof</source><translation>Opcje ortofotomapy</translation></message>
  <message><source>save_mesh</source><translation>Opcje siatki</translation></message>
  <message><source>save_point_cloud</source><translation>Opcje chmury punktów</translation></message>
  <message><source>save_geometry_data</source><translation>Opcje CAD</translation></message>
  <message><source>las_version</source><translation>Wersja LAS</translation></message>
  <message><source>las_point_format</source><translation>Format punktów</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatyczny (2 lub 3 z czasami GPS; 1.4 w formacie 6 lub 7 dla klas powyżej 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatyczny (2 lub 3 z czasami GPS; klasy powyżej 31 zapisywane są jako 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: położenie, intensywność, klasa</translation></message>
  <message><source>las_point_format_1</source><translation>1: jak 0, z czasem GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: jak 0, z kolorem</translation></message>
  <message><source>las_point_format_3</source><translation>3: jak 0, z czasem GPS i kolorem</translation></message>
  <message><source>las_point_format_6</source><translation>6: rozszerzony, z czasem GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: rozszerzony, z czasem GPS i kolorem</translation></message>
  <message><source>las_point_format_8</source><translation>8: rozszerzony, z czasem GPS, kolorem i bliską podczerwienią</translation></message>
  <message><source>binary</source><translation>Binarny</translation></message>
  <message><source>global_coordinates</source><translation>Pełne współrzędne (double)</translation></message>
  <message><source>colors</source><translation>Kolory</translation></message>
  <message><source>normals</source><translation>Normalne</translation></message>
  <message><source>separator</source><translation>Separator</translation></message>
  <message><source>decimals</source><translation>Miejsca dziesiętne</translation></message>
  <message><source>point_name</source><translation>Numery punktów</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>point_code</source><translation>Kody punktów</translation></message>
  <message><source>tessellate</source><translation>Nałóż linie na teren</translation></message>
  <message><source>pixel_width</source><translation>Rozmiar piksela</translation></message>
  <message><source>split</source><translation>Podziel na części</translation></message>
  <message><source>max_tile_size</source><translation>Największa część [px]</translation></message>
  <message><source>companion</source><translation>Georeferencja</translation></message>
  <message><source>background</source><translation>Tło</translation></message>
  <message><source>layers</source><translation>Warstwy</translation></message>
  <message><source>separator_space</source><translation>Spacja</translation></message>
  <message><source>separator_comma</source><translation>Przecinek [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Średnik [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulator</translation></message>
  <message><source>companion_none</source><translation>Brak</translation></message>
  <message><source>companion_world_file</source><translation>Plik world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Ramka DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Znaczniki GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>calculation_level</source><translation>Poziom obliczeń:</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>from_images</source><translation>Ze zdjęć</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Najpierw zaimportuj zdjęcia i wykonaj wyrównanie wiązki</translation></message>
  <message><source>level_extreme</source><translation>Ekstremalny</translation></message>
  <message><source>level_high</source><translation>Wysoki</translation></message>
  <message><source>level_low</source><translation>Niski</translation></message>
  <message><source>level_medium</source><translation>Średni</translation></message>
  <message><source>mesh_calculation</source><translation>Obliczanie siatki</translation></message>
  <message><source>normals_calculation</source><translation>Obliczanie normalnych</translation></message>
  <message><source>point_cloud_classes</source><translation>Klasy punktów:</translation></message>
  <message><source>point_clouds</source><translation>Chmury punktów:</translation></message>
  <message><source>source</source><translation>Źródło:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>max_triangles</source><translation>Maks. liczba trójkątów:</translation></message>
  <message><source>mesh</source><translation>Siatka:</translation></message>
  <message><source>simplify</source><translation>Uprość</translation></message>
  <message><source>title</source><translation>Upraszczanie siatki</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>mesh</source><translation>Siatka:</translation></message>
  <message><source>title</source><translation>Obliczanie tekstury siatki</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>mesh</source><translation>Siatka:</translation></message>
  <message><source>points_density</source><translation>Gęstość punktów:</translation></message>
  <message><source>suffix</source><translation>pkt/%1</translation></message>
  <message><source>title</source><translation>Konwertuj siatkę na chmurę punktów</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Fotopunkty:</translation></message>
  <message><source>import_gcp_data</source><translation>Importuj fotopunkty</translation></message>
  <message><source>note_ardentis_targets</source><translation>UWAGA: orientacja z fotopunktami działa tylko z sygnałami zgodnymi z Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Informacje o orientacji:</translation></message>
  <message><source>telemetry_images</source><translation>Zdjęcia z telemetrią:</translation></message>
  <message><source>validation_points</source><translation>Punkty kontrolne:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>desired_resolution</source><translation>Żądana rozdzielczość:</translation></message>
  <message><source>dof_calculation</source><translation>Obliczanie cyfrowej ortofotomapy</translation></message>
  <message><source>dof_size</source><translation>Rozmiar ortofotomapy:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Błąd: nie można obliczyć ortofotomapy. Oblicz siatkę lub chmurę punktów i spróbuj ponownie.</translation></message>
  <message><source>error_no_texture</source><translation>Błąd: nie można obliczyć prawdziwej ortofotomapy. Siatka nie ma tekstury.</translation></message>
  <message><source>error_not_oriented</source><translation>Błąd: nie można obliczyć ortofotomapy. Zorientuj projekt i spróbuj ponownie.</translation></message>
  <message><source>mesh</source><translation>Siatka:</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>point_cloud</source><translation>Chmura punktów:</translation></message>
  <message><source>source</source><translation>Źródło:</translation></message>
  <message><source>traditional_orthophoto</source><translation>tradycyjna ortofotomapa</translation></message>
  <message><source>true_orthophoto</source><translation>prawdziwa ortofotomapa</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Wpisana rozdzielczość %1 nie pasuje do tego źródła (%2 do %3); teraz wynosi %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Poziom wykrywania punktów charakterystycznych:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Wysoki</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normalny</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maksymalna liczba wątków CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maksymalna liczba wykrytych punktów:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Wyrównanie wiązki</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>general_autosave</source><translation>Zezwól na autozapis:</translation></message>
  <message><source>general_decimal_places</source><translation>Liczba miejsc dziesiętnych</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Język:</translation></message>
  <message><source>general_tab</source><translation>Ogólne</translation></message>
  <message><source>general_units</source><translation>Jednostki:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Stopa międzynarodowa</translation></message>
  <message><source>general_units_foot_other</source><translation>Inna</translation></message>
  <message><source>general_units_foot_us</source><translation>Stopa geodezyjna USA</translation></message>
  <message><source>general_units_imperial</source><translation>Imperialne</translation></message>
  <message><source>general_units_meter</source><translation>Metr</translation></message>
  <message><source>general_units_metric</source><translation>Metryczne</translation></message>
  <message><source>general_usage_reporting</source><translation>Zezwól na raportowanie użycia:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dostępne urządzenia obsługujące CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Informacje</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Częstotliwość GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Częstotliwość pamięci:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Pojemność pamięci:</translation></message>
  <message><source>gpu_info_name</source><translation>Nazwa urządzenia:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Magistrala PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Urządzenie PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Domena PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Informacje o urządzeniu GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Nie znaleziono urządzenia obsługującego CUDA: obliczenia są wykonywane na procesorze.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maksymalna liczba wątków równoległych:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstrukcja</translation></message>
  <message><source>restart_required</source><translation>Niektóre zmiany wymagają ponownego uruchomienia aplikacji</translation></message>
  <message><source>title</source><translation>Ustawienia aplikacji</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(z poprzedniego kroku)</translation></message>
  <message><source>bundle_adjustment</source><translation>Wyrównanie wiązki</translation></message>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>dense_reconstruction</source><translation>Gęsta rekonstrukcja</translation></message>
  <message><source>dsm_calculation</source><translation>Siatka regularna (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Nie można obliczyć siatki regularnej z chmury punktów kroku gęstej rekonstrukcji, ponieważ nie jest on włączony</translation></message>
  <message><source>mesh3d_calculation</source><translation>Pełna siatka 3D</translation></message>
  <message><source>mesh_calculation</source><translation>Obliczanie siatki</translation></message>
  <message><source>mesh_previous_step</source><translation>Nie można obliczyć pełnej siatki 3D z chmury punktów kroku gęstej rekonstrukcji, ponieważ nie jest on włączony</translation></message>
  <message><source>no_steps_enabled</source><translation>Nie włączono żadnego kroku przetwarzania</translation></message>
  <message><source>options</source><translation>Opcje kroku</translation></message>
  <message><source>orientation</source><translation>Orientacja</translation></message>
  <message><source>orientation_bundle_local</source><translation>Nie można wykonać orientacji, jeśli fotopunkty są w lokalnym układzie współrzędnych</translation></message>
  <message><source>orientation_previous_step</source><translation>Nie można wykonać orientacji, jeśli krok wyrównania wiązki nie jest włączony lub blok projektu nie jest jeszcze wyrównany</translation></message>
  <message><source>orthophoto_calculation</source><translation>Obliczanie ortofotomapy</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Nie można obliczyć ortofotomapy z siatki kroku obliczania siatki, ponieważ powstanie siatka bez tekstury</translation></message>
  <message><source>orthophoto_options_error</source><translation>Krok obliczania ortofotomapy zawiera błąd; szczegóły w opcjach obliczania ortofotomapy</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Nie można obliczyć ortofotomapy z siatki kroku obliczania siatki, ponieważ nie jest on włączony</translation></message>
  <message><source>recon_previous_step</source><translation>Nie można wykonać gęstej rekonstrukcji, jeśli krok wyrównania wiązki nie jest włączony lub blok projektu nie jest jeszcze wyrównany</translation></message>
  <message><source>run</source><translation>Uruchom</translation></message>
  <message><source>steps</source><translation>Kroki przetwarzania</translation></message>
  <message><source>title</source><translation>Przetwarzanie wsadowe</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>continue</source><translation>Dalej</translation></message>
  <message><source>interval</source><translation>Cięcie warstwicowe:</translation></message>
  <message><source>mesh</source><translation>Siatka:</translation></message>
  <message><source>simplify</source><translation>Uprość:</translation></message>
  <message><source>title</source><translation>Oblicz warstwice</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Pole: </translation></message>
  <message><source>dof_area_result</source><translation>Wynik pola na ortofotomapie</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Obwód: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>dof_correction</source><translation>Korekta ortofotomapy</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Eksportuj zdjęcia bez dystorsji</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizuj punkt główny (zostanie przesunięty na środek zdjęcia)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Usuń ruch kamery (usunie zniekształcenie migawki szczelinowej)</translation></message>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>output_directory</source><translation>Folder wyjściowy:</translation></message>
  <message><source>file_prefix</source><translation>Prefiks pliku:</translation></message>
  <message><source>output_folder_missing</source><translation>Folder wyjściowy nie istnieje.</translation></message>
  <message><source>output_overwrites_images</source><translation>Przy tym folderze i prefiksie zostałyby nadpisane same zdjęcia.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Prefiks pliku jest częścią nazwy pliku i nie może zawierać znaku %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Nie można znaleźć zdjęć</translation></message>
  <message><source>folder_not_found</source><translation>Nie znaleziono folderu ze zdjęciami.</translation></message>
  <message><source>ignore</source><translation>Ignoruj</translation></message>
  <message><source>images_not_found_list</source><translation>Nie można znaleźć następujących zdjęć projektu: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Brakujące zdjęcia (%1/%2) zostaną wyłączone.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>mesh</source><translation>Siatka:</translation></message>
  <message><source>note_override_texture</source><translation>Uwaga: ta operacja nadpisze bieżącą teksturę</translation></message>
  <message><source>orthophoto</source><translation>Ortofotomapa:</translation></message>
  <message><source>title</source><translation>Obliczanie tekstury z ortofotomapy</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Zainstaluj aktualizację</translation></message>
  <message><source>new_version_available</source><translation>Dostępna jest nowa wersja Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Czy chcesz zaktualizować teraz?</translation></message>
  <message><source>new_version_updated</source><translation>Dostępny jest Tollvik %1 (masz wersję %2).</translation></message>
  <message><source>release_notes</source><translation>Informacje o wydaniu:</translation></message>
  <message><source>remind_me_later</source><translation>Przypomnij później</translation></message>
  <message><source>skip_this_version</source><translation>Pomiń tę wersję</translation></message>
  <message><source>title</source><translation>Aktualizacja oprogramowania</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Pobieranie aktualizacji</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Aktualizacja oprogramowania</translation></message>
  <message><source>update_ready_note</source><translation>Uwaga: Tollvik zostanie zamknięty podczas aktualizacji.</translation></message>
  <message><source>update_ready_title</source><translation>Aktualizacja oprogramowania</translation></message>
  <message><source>update_ready_update_now</source><translation>Aktualizacja oprogramowania jest gotowa do instalacji. Czy chcesz zaktualizować teraz?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>Siatka 3D</translation></message>
  <message><source>desired_resolution</source><translation>Żądana rozdzielczość:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Uwaga: karta graficzna NVIDIA jest obecnie wyłączona w ustawieniach programu. Aby rekonstrukcja się powiodła, przejdź do &lt;b&gt;Opcje → Ustawienia aplikacji → GPU&lt;/b&gt; i włącz kartę graficzną NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Uwaga: ten komputer nie ma karty graficznej NVIDIA. Aby rekonstrukcja się powiodła, użyj komputera wyposażonego w kartę graficzną NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Chmura punktów</translation></message>
  <message><source>title</source><translation>Rekonstrukcja</translation></message>
  <message><source>true_orthophoto</source><translation>Prawdziwa ortofotomapa</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>continue</source><translation>Dalej</translation></message>
  <message><source>select_language</source><translation>Wybierz język: </translation></message>
  <message><source>title</source><translation>Informacje startowe</translation></message>
  <message><source>usage_reporting</source><translation>Zezwól na raportowanie użycia: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Wybrany:</translation></message>
  <message><source>no_crs_chosen</source><translation>Nie wybrano układu współrzędnych</translation></message>
  <message><source>same_as_project</source><translation>Taki jak w projekcie</translation></message>
  <message><source>search_crs</source><translation>Szukaj według kodu, nazwy lub obszaru; Enter przyjmuje dowolny tekst CRS</translation></message>
  <message><source>vertical_crs</source><translation>Wysokościowy CRS:</translation></message>
  <message><source>vertical_none</source><translation>Brak</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>dokładność nieznana</translation></message>
  <message><source>coordinate_system</source><translation>Układ współrzędnych</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Współrzędne georeferencyjne</translation></message>
  <message><source>grid_files</source><translation>Pliki siatek…</translation></message>
  <message><source>local_cs</source><translation>Współrzędne lokalne</translation></message>
  <message><source>local_cs_note</source><translation>Współrzędne są przyjmowane bez zmian, w %1, bez układu współrzędnych.</translation></message>
  <message><source>operation</source><translation>Transformacja:</translation></message>
  <message><source>operation_automatic</source><translation>Automatyczna: najlepsza dla obszaru danych</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — brak pliku siatki</translation></message>
  <message><source>project_crs</source><translation>%1 (projektu)</translation></message>
  <message><source>source_crs</source><translation>CRS wejściowy:</translation></message>
  <message><source>target_crs</source><translation>CRS projektu:</translation></message>
  <message><source>target_same_as_source</source><translation>Taki jak wejściowy</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>convention</source><translation>Konwencja:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Nie można zapisać układu współrzędnych w tej konwencji.</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>export_error</source><translation>Błąd eksportu obiektu do WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Nie można zapisać pliku.</translation></message>
  <message><source>file_open_fail</source><translation>Nie można otworzyć pliku do zapisu.</translation></message>
  <message><source>save_title</source><translation>Zapisz WKT</translation></message>
  <message><source>title</source><translation>Eksportuj układ współrzędnych jako WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), uproszczony</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), uproszczony</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>download</source><translation>Pobierz</translation></message>
  <message><source>grid_bad_name</source><translation>Nazwa siatki nie jest zwykłą nazwą pliku.</translation></message>
  <message><source>grid_download_failed</source><translation>Nie można pobrać %1: %2</translation></message>
  <message><source>grid_downloaded</source><translation>Pobrano %1.</translation></message>
  <message><source>grid_downloading</source><translation>Pobieranie %1…</translation></message>
  <message><source>grid_folder</source><translation>Pliki siatek są przechowywane w %1</translation></message>
  <message><source>grid_manual_install</source><translation>Nie ustawiono usługi pobierania. Pobierz brakujące pliki samodzielnie, umieść je w powyższym folderze i zaimportuj ponownie.</translation></message>
  <message><source>grid_missing</source><translation>brak</translation></message>
  <message><source>grid_name</source><translation>Plik</translation></message>
  <message><source>grid_no_https</source><translation>Adres usługi musi zaczynać się od https.</translation></message>
  <message><source>grid_package</source><translation>Pakiet</translation></message>
  <message><source>grid_present</source><translation>obecny</translation></message>
  <message><source>grid_state</source><translation>Stan</translation></message>
  <message><source>grid_write_failed</source><translation>Nie można zapisać %1.</translation></message>
  <message><source>grids_needed</source><translation>Transformacja współrzędnych wymaga tych plików siatek:</translation></message>
  <message><source>open_folder</source><translation>Otwórz folder</translation></message>
  <message><source>title</source><translation>Pliki siatek</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Daszek [^]</translation></message>
  <message><source>Comma [,]</source><translation>Przecinek [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Kreska pionowa [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Średnik [;]</translation></message>
  <message><source>Space</source><translation>Spacja</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tylda [~]</translation></message>
  <message><source>Whitespace</source><translation>Białe znaki</translation></message>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>column_altitude</source><translation>Wysokość</translation></message>
  <message><source>column_blue</source><translation>Niebieski</translation></message>
  <message><source>column_easting</source><translation>Wschód</translation></message>
  <message><source>column_elevation</source><translation>Rzędna</translation></message>
  <message><source>column_green</source><translation>Zielony</translation></message>
  <message><source>column_latitude</source><translation>Szerokość geograficzna</translation></message>
  <message><source>column_longitude</source><translation>Długość geograficzna</translation></message>
  <message><source>column_none</source><translation>Brak</translation></message>
  <message><source>column_northing</source><translation>Północ</translation></message>
  <message><source>column_red</source><translation>Czerwony</translation></message>
  <message><source>column_southing</source><translation>Południe</translation></message>
  <message><source>column_westing</source><translation>Zachód</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Separator:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Traktuj kolejne separatory jako jeden</translation></message>
  <message><source>file_open_title</source><translation>Wybierz plik wejściowy</translation></message>
  <message><source>import</source><translation>Importuj</translation></message>
  <message><source>import_status_empty</source><translation>Brak danych do zaimportowania</translation></message>
  <message><source>import_status_error</source><translation>Wystąpił błąd podczas importu telemetrii</translation></message>
  <message><source>import_status_success</source><translation>Dane zostały pomyślnie zaimportowane</translation></message>
  <message><source>import_status_success_partial</source><translation>Dane zostały zaimportowane częściowo</translation></message>
  <message><source>input_file</source><translation>Plik wejściowy:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Nie można odczytać tych wierszy:</translation></message>
  <message><source>line_missing_field</source><translation>wiersz %1: brak kolumny %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>wiersz %1: „%2” w kolumnie %3 (%4) nie jest liczbą</translation></message>
  <message><source>line_empty_field</source><translation>wiersz %1: kolumna %2 (%3) jest pusta</translation></message>
  <message><source>line_invalid_value</source><translation>wiersz %1: „%2” w kolumnie %3 (%4) nie nadaje się do użycia</translation></message>
  <message><source>line_out_of_range</source><translation>wiersz %1: współrzędne leżą poza każdym układem współrzędnych</translation></message>
  <message><source>line_unusable</source><translation>wiersz %1: nie można użyć punktu</translation></message>
  <message><source>rejected_lines_and_more</source><translation>i %1 więcej</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Wiersze, które nie są tekstem UTF-8: %1. Odczytano je w stronie kodowej %2 języka interfejsu.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Wystąpił błąd podczas importu chmury punktów</translation></message>
  <message><source>import_error_cad_data</source><translation>Wystąpił błąd podczas importu danych CAD</translation></message>
  <message><source>import_error_gcps</source><translation>Wystąpił błąd podczas importu fotopunktów</translation></message>
  <message><source>import_error_external_images</source><translation>Wystąpił błąd podczas importu obrazów zewnętrznych</translation></message>
  <message><source>import_blocked_no_records</source><translation>Plik nie zawiera żadnego czytelnego wiersza.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Nadaj jednej kolumnie typ Nazwa.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Przypisz współrzędnym kolumny: %1, %2 i %3; %4, %5 i %6; albo %7, %8 i %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Kolumny mieszają rodzaje współrzędnych: użyj tylko jednego z: %1, %2 i %3; %4, %5 i %6; albo %7, %8 i %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>Typów %1 i %2 ani %3 i %4 nie można używać razem.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Szerokość i długość geograficzną można zaimportować tylko do układu współrzędnych: wybierz go dla wyniku.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Typy %1, %2 i %3 wymagają dla pliku geograficznego układu współrzędnych.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Układ współrzędnych pliku jest geograficzny: nadaj kolumnom typy %1, %2 i %3 albo wybierz układ odwzorowania.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Nie jest znane przeliczenie z układu współrzędnych pliku do układu projektu.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Wybierz układ współrzędnych pliku w polu „%1” albo wybierz „%2”.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Daszek [^]</translation></message>
  <message><source>Comma [,]</source><translation>Przecinek [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Kreska pionowa [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Średnik [;]</translation></message>
  <message><source>Space</source><translation>Spacja</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tylda [~]</translation></message>
  <message><source>camera_direction</source><translation>Kierunek kamery:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Oś X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Oś Y</translation></message>
  <message><source>column_image_name</source><translation>Nazwa zdjęcia</translation></message>
  <message><source>column_orientation_w</source><translation>Orientacja (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientacja (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientacja (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientacja (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Stan importu zdjęć zewnętrznych</translation></message>
  <message><source>external_images_loading</source><translation>Wczytywanie zdjęć zewnętrznych</translation></message>
  <message><source>title</source><translation>Import zdjęć zewnętrznych</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Daszek [^]</translation></message>
  <message><source>Comma [,]</source><translation>Przecinek [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Kreska pionowa [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Średnik [;]</translation></message>
  <message><source>Space</source><translation>Spacja</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tylda [~]</translation></message>
  <message><source>Whitespace</source><translation>Białe znaki</translation></message>
  <message><source>column_diameter</source><translation>Średnica</translation></message>
  <message><source>column_name</source><translation>Nazwa</translation></message>
  <message><source>column_validation</source><translation>Kontrola</translation></message>
  <message><source>gcp_import_status</source><translation>Stan importu fotopunktów</translation></message>
  <message><source>subtitle</source><translation>Czy chcesz zaimportować fotopunkty dla tego zbioru danych?</translation></message>
  <message><source>title</source><translation>Import fotopunktów</translation></message>
  <message><source>repeated_gcp_names</source><translation>Te nazwy ma więcej niż jeden punkt: %1.</translation></message>
  <message><source>import_points_read</source><translation>Zaimportować punkty, które udało się odczytać (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Wróć do importu</translation></message>
  <message><source>column_accuracy</source><translation>Dokładność</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Daszek [^]</translation></message>
  <message><source>Comma [,]</source><translation>Przecinek [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Kreska pionowa [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Średnik [;]</translation></message>
  <message><source>Space</source><translation>Spacja</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tylda [~]</translation></message>
  <message><source>Whitespace</source><translation>Białe znaki</translation></message>
  <message><source>column_point_code</source><translation>Kod punktu</translation></message>
  <message><source>column_point_name</source><translation>Nazwa punktu</translation></message>
  <message><source>geometry_data_title</source><translation>Import punktów danych geometrycznych</translation></message>
  <message><source>loading_geometry_data</source><translation>Wczytywanie punktów danych geometrycznych</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Daszek [^]</translation></message>
  <message><source>Comma [,]</source><translation>Przecinek [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Kreska pionowa [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Średnik [;]</translation></message>
  <message><source>Space</source><translation>Spacja</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tylda [~]</translation></message>
  <message><source>Whitespace</source><translation>Białe znaki</translation></message>
  <message><source>column_intensity</source><translation>Intensywność</translation></message>
  <message><source>column_normal_x</source><translation>Normalna X</translation></message>
  <message><source>column_normal_y</source><translation>Normalna Y</translation></message>
  <message><source>column_normal_z</source><translation>Normalna Z</translation></message>
  <message><source>column_return_count</source><translation>Liczba odbić</translation></message>
  <message><source>column_return_index</source><translation>Numer odbicia</translation></message>
  <message><source>column_scale</source><translation>Skala</translation></message>
  <message><source>loading_point_cloud</source><translation>Wczytywanie chmury punktów</translation></message>
  <message><source>point_cloud_title</source><translation>Import chmury punktów</translation></message>
  <message><source>intensities_shifted</source><translation>Intensywności w pliku są ze znakiem, od %1 do %2, tak jak zapisują je skanery. Do każdej dodano %3, tak że w chmurze mieszczą się od 0 do %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Daszek [^]</translation></message>
  <message><source>Comma [,]</source><translation>Przecinek [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Kreska pionowa [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Średnik [;]</translation></message>
  <message><source>Space</source><translation>Spacja</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tylda [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Dokładność pozioma</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID zdjęcia (od 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID zdjęcia (od 1)</translation></message>
  <message><source>column_image_name</source><translation>Nazwa zdjęcia</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Pochylenie</translation></message>
  <message><source>column_pitch_offset</source><translation>Pochylenie (przesunięcie)</translation></message>
  <message><source>column_relative_height</source><translation>Wysokość względna</translation></message>
  <message><source>column_roll</source><translation>Przechylenie</translation></message>
  <message><source>column_roll_offset</source><translation>Przechylenie (przesunięcie)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Czas odczytu matrycy</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Dokładność pionowa</translation></message>
  <message><source>column_x_accuracy</source><translation>Dokładność X</translation></message>
  <message><source>column_x_speed</source><translation>Prędkość X</translation></message>
  <message><source>column_y_accuracy</source><translation>Dokładność Y</translation></message>
  <message><source>column_y_speed</source><translation>Prędkość Y</translation></message>
  <message><source>column_yaw</source><translation>Odchylenie</translation></message>
  <message><source>column_yaw_offset</source><translation>Odchylenie (przesunięcie)</translation></message>
  <message><source>column_z_accuracy</source><translation>Dokładność Z</translation></message>
  <message><source>file_open_title</source><translation>Wybierz plik telemetrii</translation></message>
  <message><source>metadata_from_file</source><translation>Metadane z pliku zewnętrznego</translation></message>
  <message><source>metadata_from_images</source><translation>Metadane ze zdjęć</translation></message>
  <message><source>no_image_has_position</source><translation>Żadne z %1 zdjęć nie ma pozycji GPS w znacznikach EXIF ani XMP, więc nie ma z nich czego importować: projekt pozostaje we współrzędnych lokalnych. Aby zaimportować pozycje z pliku, wybierz go przyciskiem obok źródła.</translation></message>
  <message><source>reimport</source><translation>Importuj ponownie</translation></message>
  <message><source>skip</source><translation>Pomiń</translation></message>
  <message><source>telemetery_import_status</source><translation>Stan importu telemetrii</translation></message>
  <message><source>telemetry_loading</source><translation>Wczytywanie telemetrii</translation></message>
  <message><source>title</source><translation>Import telemetrii</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>current_crs</source><translation>Bieżący: %1</translation></message>
  <message><source>local_cs</source><translation>Lokalny układ współrzędnych (brak)</translation></message>
  <message><source>no_reprojection_note</source><translation>Zmienia się tylko układ współrzędnych projektu: żadne dane nie są przesuwane.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Układ współrzędnych projektu</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Prześwietlenie</translation></message>
  <message><source>object_name</source><translation>Nazwa obiektu:</translation></message>
  <message><source>point_cloud</source><translation>Chmura punktów:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klasy punktów:</translation></message>
  <message><source>target_resolution</source><translation>Docelowa rozdzielczość:</translation></message>
  <message><source>color_transparency</source><translation>Przezroczystość koloru:</translation></message>
  <message><source>transparent_background</source><translation>Przezroczyste tło:</translation></message>
  <message><source>generate</source><translation>Generuj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Wyrównaj model</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>help_text</source><translation>Rozpocznij wyrównywanie modelu, klikając widok z góry, z przodu lub z prawej.</translation></message>
  <message><source>view</source><translation>Widok:</translation></message>
  <message><source>angle</source><translation>Kąt:</translation></message>
  <message><source>view_top</source><translation>Góra</translation></message>
  <message><source>view_front</source><translation>Przód</translation></message>
  <message><source>view_right</source><translation>Prawo</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Oblicz rzut/przekrój</translation></message>
  <message><source>title_layout</source><translation>Oblicz rzut</translation></message>
  <message><source>title_section</source><translation>Oblicz przekrój</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>help_text</source><translation>Aby obliczyć nowy rzut, zacznij od kliknięcia widoku z przodu lub z prawej.&lt;br&gt;Aby obliczyć nowy przekrój, zacznij od kliknięcia widoku z góry.</translation></message>
  <message><source>object_name</source><translation>Nazwa obiektu:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X maks:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y maks:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z maks:</translation></message>
  <message><source>snapping_plane_height</source><translation>Wysokość płaszczyzny przyciągania:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Odsunięcie w lewo:</translation></message>
  <message><source>right_offset</source><translation>Odsunięcie w prawo:</translation></message>
  <message><source>create_as_new</source><translation>Utwórz nowy:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Właściwości</translation></message>
  <message><source>object_name</source><translation>Nazwa obiektu</translation></message>
  <message><source>calculation_parameters</source><translation>Parametry obliczeń</translation></message>
  <message><source>view_parameters</source><translation>Parametry widoku</translation></message>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>transparent_background_yes</source><translation>Tak</translation></message>
  <message><source>transparent_background_no</source><translation>Nie</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Obliczanie normalnych chmury</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>title</source><translation>Przesuń</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Kolor:</translation></message>
  <message><source>live_preview</source><translation>Podgląd na żywo</translation></message>
  <message><source>title</source><translation>Zaznacz według koloru</translation></message>
  <message><source>tolerance</source><translation>Tolerancja:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Warstwa CAD</translation></message>
  <message><source>cad_lines</source><translation>Generowanie punktów w obszarze linii CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nie znaleziono zamkniętych linii w wybranych warstwach CAD</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>from_selection</source><translation>Z bieżącego zaznaczenia</translation></message>
  <message><source>grid_cell_size</source><translation>Odstęp punktów siatki:</translation></message>
  <message><source>interpolate_radius</source><translation>Promień interpolacji:</translation></message>
  <message><source>layer_selection_notice</source><translation>Zamknięte linie z wybranych warstw zostaną użyte jako obszar generowania punktów.</translation></message>
  <message><source>point_cloud</source><translation>Chmura punktów:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klasy punktów:</translation></message>
  <message><source>select</source><translation>Wybierz</translation></message>
  <message><source>select_lowest</source><translation>Przyciągaj do najniższego:</translation></message>
  <message><source>select_option</source><translation>Wybierz opcję:</translation></message>
  <message><source>title</source><translation>Generator siatki punktów CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>code</source><translation>Kod:</translation></message>
  <message><source>name</source><translation>Nazwa:</translation></message>
  <message><source>new_point_class</source><translation>Utwórz nową klasę</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Klasa punktów</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>new_number_points</source><translation>Nowa liczba punktów:</translation></message>
  <message><source>point_cloud</source><translation>Chmura punktów:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klasy punktów:</translation></message>
  <message><source>reduce</source><translation>Zredukuj</translation></message>
  <message><source>title</source><translation>Redukcja punktów chmury</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Okrąg</translation></message>
  <message><source>circle_parameter</source><translation>Średnica:</translation></message>
  <message><source>control</source><translation>Kontrola</translation></message>
  <message><source>gcp</source><translation>Fotopunkt</translation></message>
  <message><source>general_parameter</source><translation>Parametr ogólny:</translation></message>
  <message><source>general_type</source><translation>Ogólny typ sygnału:</translation></message>
  <message><source>import</source><translation>Importuj</translation></message>
  <message><source>import_gcp_data</source><translation>Importuj fotopunkty</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import położeń fotopunktów na zdjęciach</translation></message>
  <message><source>import_label</source><translation>Zaimportuj położenia fotopunktów na zdjęciach i pomiń ręczne wskazywanie fotopunktów na zdjęciach. Ten krok jest opcjonalny.</translation></message>
  <message><source>no_value</source><translation>brak wartości</translation></message>
  <message><source>other</source><translation>Ręczny</translation></message>
  <message><source>parameter</source><translation>Parametr</translation></message>
  <message><source>square</source><translation>Szachownica</translation></message>
  <message><source>square_parameter</source><translation>Rozmiar:</translation></message>
  <message><source>type</source><translation>Typ sygnału</translation></message>
  <message><source>replace_gcps_title</source><translation>Zastąp fotopunkty</translation></message>
  <message><source>replace_gcps_text</source><translation>Tych punktów nie ma w pliku i zostałyby usunięte wraz z pomiarami (pomiary: %2): %1. Punkty o tej samej nazwie zachowują pomiary, role i znaczki.</translation></message>
  <message><source>replace_gcps</source><translation>Zastąp</translation></message>
  <message><source>keep_gcps</source><translation>Zostaw punkty bez zmian</translation></message>
  <message><source>accuracy</source><translation>Dokładność</translation></message>
  <message><source>accuracy_from_fit</source><translation>Z dopasowania</translation></message>
  <message><source>accuracy_tip</source><translation>Jak daleko może odbiegać pomierzone położenie, jako średnia kwadratowa. „Z dopasowania” wyznacza ją z tego, jak dobrze wszystkie punkty do siebie pasują.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Nie odczytano żadnego położenia fotopunktu na zdjęciach z %1. Pomiary pozostają bez zmian.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import położeń fotopunktów na zdjęciach</translation></message>
  <message><source>select_gcp_file</source><translation>Wybierz plik fotopunktów</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>finalizing</source><translation>Kończenie orientacji ...</translation></message>
  <message><source>finish</source><translation>Zakończ</translation></message>
  <message><source>next</source><translation>Dalej</translation></message>
  <message><source>orientation</source><translation>Orientacja</translation></message>
  <message><source>unsaved_marks_title</source><translation>Opuść georeferencję</translation></message>
  <message><source>unsaved_marks_text</source><translation>Fotopunkty lub ich pomiary zmieniły się. Zachować je w projekcie bez georeferencji czy odrzucić?</translation></message>
  <message><source>keep_marks</source><translation>Zachowaj</translation></message>
  <message><source>discard_marks</source><translation>Odrzuć</translation></message>
  <message><source>go_on</source><translation>Kontynuuj georeferencję</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Usuń wszystkie pomiary</translation></message>
  <message><source>clear_mark</source><translation>Usuń pomiar</translation></message>
  <message><source>clear_unknown_marks</source><translation>Usuń nieznane pomiary</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Potwierdź nieznane pomiary</translation></message>
  <message><source>detect_targets</source><translation>Wykryj sygnały fotopunktów</translation></message>
  <message><source>detecting_targets</source><translation>Wykrywanie sygnałów</translation></message>
  <message><source>estimated_errors</source><translation>Szacowane błędy fotopunktów:</translation></message>
  <message><source>identifying_targets</source><translation>Identyfikacja sygnałów</translation></message>
  <message><source>locate_gcps</source><translation>Wskaż fotopunkty</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Wybrany fotopunkt:</translation></message>
  <message><source>next_image</source><translation>Następne zdjęcie</translation></message>
  <message><source>previous_image</source><translation>Poprzednie zdjęcie</translation></message>
  <message><source>mark_place_taken</source><translation>%1 jest już pomierzony w tym miejscu zdjęcia, więc %2 nie zostaje tam pomierzony.</translation></message>
  <message><source>mark_photograph_off</source><translation>To zdjęcie jest wyłączone, więc %1 nie zostaje na nim pomierzony: jego pomiary nigdzie się nie liczą.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>To zdjęcie nie jest zorientowane, więc %1 nie zostaje na nim pomierzony: jego pomiary nigdzie się nie liczą.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Aby przejść dalej, oznacz co najmniej trzy fotopunkty nieleżące na jednej prostej, każdy na dwóch zdjęciach.</translation></message>
  <message><source>needs_second_photograph</source><translation>Potrzebne drugie zdjęcie</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Oznaczony tylko na %1: punkt do użycia potrzebuje znaczników na dwóch zdjęciach</translation></message>
  <message><source>marks_disagree</source><translation>Znaczniki się nie zgadzają</translation></message>
  <message><source>marks_disagree_tip</source><translation>Jego znaczniki nie zbiegają się w jednym punkcie: sprawdź, czy każdy leży na tarczy tego punktu</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Wyrównanie nie zostało ukończone. Projekt pozostaje bez zmian.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Wyrównanie znacznie zmieniło modele kamer. Sprawdź fotopunkty i ich pomiary.</translation></message>
  <message><source>estimated_error</source><translation>Szacowany błąd:</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>orientation_summary</source><translation>Podsumowanie orientacji</translation></message>
  <message><source>progress_title</source><translation>Orientacja</translation></message>
  <message><source>total</source><translation>Razem</translation></message>
  <message><source>residual_sign</source><translation>Każdy błąd to pomierzone położenie fotopunktu minus położenie zmierzone na zdjęciach.</translation></message>
  <message><source>rms_gcps</source><translation>RMS fotopunktów (%1): %2 sytuacyjnie, %3 wysokościowo, %4 łącznie</translation></message>
  <message><source>rms_validation</source><translation>RMS punktów kontrolnych (%1): %2 sytuacyjnie, %3 wysokościowo, %4 łącznie</translation></message>
  <message><source>accuracy</source><translation>Dokładność</translation></message>
  <message><source>mark_point</source><translation>Znacznik</translation></message>
  <message><source>mark_photograph</source><translation>Zdjęcie</translation></message>
  <message><source>mark_residual</source><translation>Do wyrównanego punktu</translation></message>
  <message><source>mark_residual_tip</source><translation>Jak daleko każdy znacznik leży od miejsca, w którym jego zdjęcie pokazuje punkt tak, jak umieściło go wyrównanie, w pikselach. Karta zdjęć mierzy znacznik do pomierzonego punktu.</translation></message>
  <message><source>marked_once</source><translation>Oznaczony tylko na %1: punkt do użycia potrzebuje znaczników na dwóch zdjęciach</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Wykrywanie sygnałów</translation></message>
  <message><source>detection_overview</source><translation>Przegląd wykrywania</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>export_failed</source><translation>Nie można zapisać położeń fotopunktów na zdjęciach do %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Eksport położeń fotopunktów na zdjęciach</translation></message>
  <message><source>export_label</source><translation>Eksportuj położenia fotopunktów na zdjęciach. Pozwala to pominąć wskazywanie fotopunktów na zdjęciach, jeśli trzeba ponownie wykonać orientację. Ten krok jest opcjonalny.</translation></message>
  <message><source>gcp</source><translation>Fotopunkt: </translation></message>
  <message><source>set_active_button</source><translation>Aktywuj</translation></message>
  <message><source>set_unactive_button</source><translation>Dezaktywuj</translation></message>
  <message><source>zoom</source><translation>Powiększenie</translation></message>
  <message><source>detection_not_done</source><translation>Wyszukiwanie znaczników nie dobiegło końca: wróć i przejdź na tę stronę ponownie.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Aby przejść dalej, co najmniej trzy fotopunkty nieleżące na jednej prostej muszą mieć aktywne znaczniki na dwóch zdjęciach każdy.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Nie odczytano żadnego położenia fotopunktu na zdjęciach z %1. Pomiary pozostają bez zmian.</translation></message>
  <message><source>import</source><translation>Importuj</translation></message>
  <message><source>reimport</source><translation>Importuj ponownie</translation></message>
  <message><source>title</source><translation>Wybierz typ sygnału</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientacja</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Orientacja znacznie zmieniła modele kamer. Sprawdź telemetrię.</translation></message>
  <message><source>estimated_error</source><translation>Szacowany błąd:</translation></message>
  <message><source>label</source><translation>Tabela zawiera błędy szacowanych położeń kamer na podstawie danych GPS.</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>orientation</source><translation>Orientacja</translation></message>
  <message><source>performing_orientation</source><translation>Wykonywanie orientacji</translation></message>
  <message><source>title</source><translation>Podsumowanie orientacji</translation></message>
  <message><source>total</source><translation>Razem</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>contour_lines</source><translation>Warstwice</translation></message>
  <message><source>empty_region</source><translation>Obszar jest pusty lub zbyt duży dla rozmiaru piksela.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pikseli (%3 megapikseli)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Obraz miałby %1, a plik JPEG mieści najwyżej %2 pikseli na bok. Wybierz większy rozmiar piksela, mniejszy obszar albo TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Obraz miałby %1 i wymagałby %2 pamięci, a dostępne jest %3. Wybierz większy rozmiar piksela albo mniejszy obszar.</translation></message>
  <message><source>image_large</source><translation>Obraz będzie miał %1: potrzebuje %2 pamięci z dostępnych %3 i do %4 na dysku, na którym wolne jest %5. Eksportować go?</translation></message>
  <message><source>export</source><translation>Eksportuj</translation></message>
  <message><source>export_image_title</source><translation>Eksportuj ortofotomapę jako obraz</translation></message>
  <message><source>export_pdf_title</source><translation>Eksportuj ortofotomapę jako PDF</translation></message>
  <message><source>exporting</source><translation>Eksportowanie ortofotomapy</translation></message>
  <message><source>file</source><translation>Plik:</translation></message>
  <message><source>landscape</source><translation>Pozioma</translation></message>
  <message><source>nothing_to_export</source><translation>Najpierw wybierz plik i obszar.</translation></message>
  <message><source>orientation</source><translation>Orientacja:</translation></message>
  <message><source>overlays</source><translation>Rysuj na ortofotomapie</translation></message>
  <message><source>paper_size</source><translation>Rozmiar papieru:</translation></message>
  <message><source>pdf_filter</source><translation>Format PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Rozmiar piksela:</translation></message>
  <message><source>portrait</source><translation>Pionowa</translation></message>
  <message><source>profiles</source><translation>Profile</translation></message>
  <message><source>scale</source><translation>Skala:</translation></message>
  <message><source>unsupported_format</source><translation>Eksportuj do JPEG, TIFF lub PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Eksport ortofotomapy - nieobsługiwany format</translation></message>
  <message><source>volumes</source><translation>Objętości</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Różnica: </translation></message>
  <message><source>dof_cut</source><translation>Przytnij ortofotomapę</translation></message>
  <message><source>max_coordinate</source><translation>Maks. współrzędna: </translation></message>
  <message><source>min_coordinate</source><translation>Min. współrzędna: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>dof_cut</source><translation>Przytnij ortofotomapę</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>finish</source><translation>Zakończ</translation></message>
  <message><source>next</source><translation>Dalej</translation></message>
  <message><source>region_of_interest</source><translation>Ustaw obszar zainteresowania</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Zakres mieszania:</translation></message>
  <message><source>failure_message</source><translation>Co najmniej jednej ortofotomapy nie można przyciąć do żądanej rozdzielczości. Wybierz mniejszy obszar lub niższą rozdzielczość i spróbuj ponownie.</translation></message>
  <message><source>failure_title</source><translation>Błąd przygotowania ortofotomap</translation></message>
  <message><source>merge_selection</source><translation>Scal zaznaczenie</translation></message>
  <message><source>merging</source><translation>Scalanie ortofotomap</translation></message>
  <message><source>orthophoto_merge</source><translation>Scal ortofotomapę</translation></message>
  <message><source>paste_selected_dof</source><translation>Wklej wybraną ortofotomapę</translation></message>
  <message><source>preparing</source><translation>Przygotowywanie...</translation></message>
  <message><source>select_merge_area</source><translation>Wybierz obszar scalania</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>finish</source><translation>Zakończ</translation></message>
  <message><source>merge_wizard</source><translation>Kreator scalania</translation></message>
  <message><source>next</source><translation>Dalej</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>definition_line</source><translation>Linia definiująca</translation></message>
  <message><source>depth_size</source><translation>Głębokość:</translation></message>
  <message><source>desired_resolution</source><translation>Żądana rozdzielczość:</translation></message>
  <message><source>dof_size</source><translation>Rozmiar ortofotomapy:</translation></message>
  <message><source>error_no_box</source><translation>Błąd: nie można obliczyć ortofotomapy. Płaszczyzna ortofotomapy nie jest zdefiniowana.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Błąd: nie można obliczyć ortofotomapy. Oblicz siatkę lub chmurę punktów i spróbuj ponownie.</translation></message>
  <message><source>error_no_texture</source><translation>Błąd: nie można obliczyć ortofotomapy. Siatka nie ma tekstury.</translation></message>
  <message><source>flip_box</source><translation>Odwróć prostopadłościan</translation></message>
  <message><source>height_size</source><translation>Wysokość:</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>orthoplane_calculation</source><translation>Obliczanie cyfrowej ortofotomapy (własna płaszczyzna)</translation></message>
  <message><source>pitch_rotation</source><translation>Pochylenie:</translation></message>
  <message><source>position</source><translation>Położenie</translation></message>
  <message><source>roll_rotation</source><translation>Przechylenie:</translation></message>
  <message><source>rotation</source><translation>Obrót</translation></message>
  <message><source>size</source><translation>Rozmiar</translation></message>
  <message><source>source</source><translation>Źródło:</translation></message>
  <message><source>width_size</source><translation>Szerokość:</translation></message>
  <message><source>yaw_rotation</source><translation>Odchylenie:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Przybliżona długość odcinka:</translation></message>
  <message><source>cad_lines</source><translation>Obliczanie profilu z linii CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nie znaleziono linii w wybranych warstwach CAD</translation></message>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Oblicz przekroje poprzeczne:</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>consider_points_within</source><translation>Uwzględnij punkty w odległości:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Odległość między przekrojami poprzecznymi:</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Linie z wybranych warstw zostaną użyte do obliczenia profilu.</translation></message>
  <message><source>length_transverse_profile</source><translation>Długość przekroju poprzecznego po każdej stronie:</translation></message>
  <message><source>profile_calculation</source><translation>Obliczanie profilu</translation></message>
  <message><source>profile_definition_line</source><translation>Wybierz linię definiującą profil</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Obliczanie objętości z linii CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Nie znaleziono zamkniętych linii w wybranych warstwach CAD</translation></message>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>first_surface</source><translation>Powierzchnia początkowa:</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>from_selection</source><translation>Z bieżącego zaznaczenia</translation></message>
  <message><source>interpolate_surface</source><translation>Interpoluj powierzchnię</translation></message>
  <message><source>layer_selection_notice</source><translation>Zamknięte linie z wybranych warstw zostaną użyte jako zaznaczenie siatki w obliczeniu objętości.</translation></message>
  <message><source>no_interpolation</source><translation>Interpolacja nie jest dostępna dla pełnej siatki 3D. Wybierz obie powierzchnie.</translation></message>
  <message><source>nothing_selected</source><translation>Na %1 w widoku 3D nic nie zaznaczono: zaznacz tam obszar objętości albo weź go z zamkniętych linii CAD przyciskiem Z CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nic nie zaznaczono</translation></message>
  <message><source>second_surface</source><translation>Powierzchnia końcowa:</translation></message>
  <message><source>select_option</source><translation>Wybierz opcję:</translation></message>
  <message><source>surfaces_same</source><translation>Wybrane powierzchnie są takie same, wybierz różne powierzchnie</translation></message>
  <message><source>title</source><translation>Obliczanie objętości</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Wszystkie objętości</translation></message>
  <message><source>area2d</source><translation>Pole 2D:</translation></message>
  <message><source>area3d</source><translation>Pole 3D:</translation></message>
  <message><source>cut</source><translation>Wykop:</translation></message>
  <message><source>fill</source><translation>Nasyp:</translation></message>
  <message><source>name</source><translation>Nazwa:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Wybrana objętość</translation></message>
  <message><source>total</source><translation>Razem:</translation></message>
  <message><source>volume_results</source><translation>Wyniki objętości</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Warstwa CAD</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>detect</source><translation>Wykryj</translation></message>
  <message><source>threshold</source><translation>Próg</translation></message>
  <message><source>title</source><translation>Automatyczne wykrywanie linii</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>classification</source><translation>Klasyfikacja</translation></message>
  <message><source>default</source><translation>Domyślne</translation></message>
  <message><source>finish</source><translation>Zakończ</translation></message>
  <message><source>next</source><translation>Dalej</translation></message>
  <message><source>recalculate</source><translation>Przelicz</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Rozmiar komórki siatki regularnej:</translation></message>
  <message><source>normal_angle</source><translation>Nachylenie terenu:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Chmura punktów ze skaningu laserowego (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Wyniesienie terenu:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasyfikacja chmury punktów</translation></message>
  <message><source>select_cloud</source><translation>Wybierz chmurę punktów:</translation></message>
  <message><source>smoothing_factor</source><translation>Współczynnik wygładzania:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Maks. odległość wygładzania:</translation></message>
  <message><source>terrain_distance</source><translation>Minimalna wysokość:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Przygotowywanie danych do pierwszego kroku klasyfikacji</translation></message>
  <message><source>select_classify_cloud</source><translation>Krok 1 klasyfikacji</translation></message>
  <message><source>step1_subtitle</source><translation>Zaznacz kilka największych obszarów terenu we wszystkich częściach chmury punktów. Jeśli wynik jest zadowalający, możesz zakończyć.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Przygotowywanie danych do drugiego kroku klasyfikacji</translation></message>
  <message><source>select_classify_cloud</source><translation>Krok 2 klasyfikacji</translation></message>
  <message><source>step2_subtitle</source><translation>Możesz zaznaczyć brakujące części terenu lub odznaczyć błędne klasyfikacje i przeliczyć. Jeśli wynik jest zadowalający, możesz zakończyć.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>project</source><translation>Rzutuj</translation></message>
  <message><source>project_to</source><translation>Rzutuj na:</translation></message>
  <message><source>project_to_highest</source><translation>Najwyższy punkt</translation></message>
  <message><source>project_to_lowest</source><translation>Najniższy punkt</translation></message>
  <message><source>title</source><translation>Rzutuj elementy CAD na siatkę</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Zaloguj się do usługi w chmurze pod adresem %1.</translation></message>
  <message><source>login_title</source><translation>Logowanie</translation></message>
  <message><source>password</source><translation>Hasło:</translation></message>
  <message><source>project_id</source><translation>Projekt w chmurze:</translation></message>
  <message><source>target_text</source><translation>Plik projektu %1 zostanie przesłany do tego projektu usługi w chmurze.</translation></message>
  <message><source>target_title</source><translation>Cel</translation></message>
  <message><source>title</source><translation>Prześlij do chmury</translation></message>
  <message><source>upload</source><translation>Prześlij</translation></message>
  <message><source>upload_name</source><translation>Nazwa przesyłki:</translation></message>
  <message><source>user</source><translation>Użytkownik:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Przeglądaj:</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>create</source><translation>Utwórz</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofotomapa:</translation></message>
  <message><source>input_data</source><translation>Dane wejściowe</translation></message>
  <message><source>none</source><translation>brak</translation></message>
  <message><source>note</source><translation>UWAGA: do wygenerowania raportu pomiarów wymagane są nazwa projektu, folder wyjściowy i co najmniej jedna objętość lub jeden profil.</translation></message>
  <message><source>output_dir</source><translation>Folder wyjściowy:</translation></message>
  <message><source>output_params</source><translation>Parametry wyjściowe</translation></message>
  <message><source>profiles</source><translation>Profile:</translation></message>
  <message><source>project_name</source><translation>Nazwa projektu:</translation></message>
  <message><source>select_dir</source><translation>Wybierz folder wyjściowy</translation></message>
  <message><source>title</source><translation>Opcje raportu pomiarów</translation></message>
  <message><source>volumes</source><translation>Objętości:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>create</source><translation>Utwórz</translation></message>
  <message><source>input_data</source><translation>Dane wejściowe</translation></message>
  <message><source>input_data_dsm</source><translation>Siatka regularna:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofotomapa:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Chmura punktów:</translation></message>
  <message><source>note</source><translation>UWAGA: do wygenerowania raportu ogólnego wymagane są nazwa projektu, folder wyjściowy, zorientowany zestaw zdjęć oraz co najmniej jedna chmura punktów, siatka regularna i ortofotomapa.</translation></message>
  <message><source>output_dir</source><translation>Folder wyjściowy:</translation></message>
  <message><source>output_params</source><translation>Parametry wyjściowe</translation></message>
  <message><source>project_name</source><translation>Nazwa projektu:</translation></message>
  <message><source>select_dir</source><translation>Wybierz folder wyjściowy</translation></message>
  <message><source>title</source><translation>Opcje raportu</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamery</translation></message>
  <message><source>file_open_fail</source><translation>Nie udało się otworzyć pliku</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Błąd: niezgodna rozdzielczość klatki</translation></message>
  <message><source>initialization_fail</source><translation>Inicjalizacja nie powiodła się</translation></message>
  <message><source>path_list_name</source><translation>Ścieżki</translation></message>
  <message><source>video_duration</source><translation>Czas trwania</translation></message>
  <message><source>video_run</source><translation>Uruchom</translation></message>
  <message><source>video_run_completed</source><translation>Ukończono</translation></message>
  <message><source>video_run_preview</source><translation>Podgląd</translation></message>
  <message><source>video_run_previewing</source><translation>Trwa podgląd</translation></message>
  <message><source>video_run_record</source><translation>Nagraj</translation></message>
  <message><source>video_run_recording</source><translation>Trwa nagrywanie</translation></message>
  <message><source>video_run_stop</source><translation>Zatrzymaj</translation></message>
  <message><source>video_run_stopped</source><translation>Zatrzymano</translation></message>
  <message><source>window_title</source><translation>Rejestrator wideo</translation></message>
  <message><source>write_fail</source><translation>Zapis wideo nie powiódł się</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Dodaj</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Zmień</translation></message>
  <message><source>camera_list_remove</source><translation>Usuń</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nowa ścieżka</translation></message>
  <message><source>path_create</source><translation>Utwórz</translation></message>
  <message><source>path_create_tooltip</source><translation>Utwórz nową ścieżkę</translation></message>
  <message><source>path_delete_msg</source><translation>Czy chcesz usunąć ścieżkę</translation></message>
  <message><source>path_delete_title</source><translation>Usuń ścieżkę</translation></message>
  <message><source>path_delete_tooltip</source><translation>Usuń ścieżkę</translation></message>
  <message><source>path_edit_tooltip</source><translation>Wybierz i edytuj ścieżkę</translation></message>
  <message><source>path_export_tooltip</source><translation>Eksportuj ścieżkę do pliku</translation></message>
  <message><source>path_import</source><translation>Importuj</translation></message>
  <message><source>path_import_tooltip</source><translation>Importuj ścieżkę z pliku</translation></message>
  <message><source>path_load</source><translation>Wczytaj ścieżkę</translation></message>
  <message><source>path_loading</source><translation>Wczytywanie ścieżki</translation></message>
  <message><source>path_name_tooltip</source><translation>Kliknij dwukrotnie, aby zmienić nazwę</translation></message>
  <message><source>path_save</source><translation>Zapisz ścieżkę</translation></message>
  <message><source>path_saving</source><translation>Zapisywanie ścieżki</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Przepływność</translation></message>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>frame_rate</source><translation>Liczba klatek na sekundę</translation></message>
  <message><source>output_file</source><translation>Plik wyjściowy</translation></message>
  <message><source>save_to</source><translation>Zapisz wideo w</translation></message>
  <message><source>watermark</source><translation>Znak wodny</translation></message>
  <message><source>window_title</source><translation>Ustawienia eksportu wideo</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Wybierz klatkę kluczową, aby przenieść tam widok; Zmień zastępuje ją bieżącym widokiem, Usuń ją usuwa.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Ścieżki są zapisywane z projektem i mogą być eksportowane do plików ścieżek kamery oraz z nich importowane.</translation></message>
  <message><source>advanced_options_title</source><translation>Opcje zaawansowane:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Utwórz ścieżkę na karcie Ścieżki lub po prostu naciśnij tutaj Dodaj, aby rozpocząć nową.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Ustaw widok 3D w pierwszym punkcie widzenia przelotu i naciśnij Dodaj.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Przejdź do każdego kolejnego punktu widzenia i ponownie naciśnij Dodaj; potrzebne są co najmniej dwie klatki kluczowe.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Ustaw czas trwania całego przelotu w sekundach.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Naciśnij Podgląd, aby obejrzeć przelot w widoku w czasie rzeczywistym.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Naciśnij Nagraj, wybierz plik wideo, liczbę klatek na sekundę i przepływność, a następnie potwierdź.</translation></message>
  <message><source>recording_instructions_title</source><translation>Instrukcja nagrywania:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>flight_height</source><translation>Wysokość lotu:</translation></message>
  <message><source>mixed</source><translation>różne</translation></message>
  <message><source>title</source><translation>Ustaw wysokość lotu</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>mixed</source><translation>Różne</translation></message>
  <message><source>title</source><translation>Aktualizuj dokładność położenia</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Zoptymalizowane parametry kamery znacznie różnią się od wartości początkowych. Ogniskowa zmieniła się o ponad %1.</translation></message>
  <message><source>title</source><translation>Parametry kamery nadmiernie zoptymalizowane</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Dane telemetrii i fotopunktów wydają się niezgodne. Sprawdź, czy wszystkie dane zostały poprawnie zaimportowane.</translation></message>
  <message><source>title</source><translation>Niezgodne dane</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetria</translation></message>
  <message><source>projection</source><translation>Odwzorowanie</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>import</source><translation>Importuj</translation></message>
  <message><source>reimport</source><translation>Importuj ponownie</translation></message>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>manually_set_precision</source><translation>Ustaw dokładność ręcznie</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Przesunięcie GPS/INS względem kamery</translation></message>
  <message><source>flight_height</source><translation>Wysokość lotu</translation></message>
  <message><source>header_image</source><translation>Zdjęcie</translation></message>
  <message><source>header_lat</source><translation>Szerokość</translation></message>
  <message><source>header_lon</source><translation>Długość</translation></message>
  <message><source>header_degree</source><translation>stopnie</translation></message>
  <message><source>header_alt</source><translation>Wysokość</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Wysokość nad poziomem terenu</translation></message>
  <message><source>header_precision</source><translation>Dokładność %1</translation></message>
  <message><source>header_yaw</source><translation>Odchylenie</translation></message>
  <message><source>header_pitch</source><translation>Pochylenie</translation></message>
  <message><source>header_roll</source><translation>Przechylenie</translation></message>
  <message><source>header_speed</source><translation>Prędkość %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Czas odczytu matrycy</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Aktualizuj przesunięcie kamery</translation></message>
  <message><source>forward</source><translation>Do przodu:</translation></message>
  <message><source>rightward</source><translation>W prawo:</translation></message>
  <message><source>downward</source><translation>W dół:</translation></message>
  <message><source>yaw_relative</source><translation>Względne odchylenie:</translation></message>
  <message><source>pitch_relative</source><translation>Względne pochylenie:</translation></message>
  <message><source>roll_relative</source><translation>Względne przechylenie:</translation></message>
  <message><source>mixed</source><translation>różne</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Konwerter wideo na zdjęcia</translation></message>
  <message><source>input_file</source><translation>Plik wejściowy</translation></message>
  <message><source>output_folder</source><translation>Folder wyjściowy</translation></message>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>mode_selection</source><translation>Tryb</translation></message>
  <message><source>smart</source><translation>Automatyczny</translation></message>
  <message><source>n_frame</source><translation>Co N-ta klatka</translation></message>
  <message><source>fps</source><translation>Kl./s</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Co N-ta klatka:</translation></message>
  <message><source>fps_spinbox</source><translation>Kl./s:</translation></message>
  <message><source>total_expected_frames</source><translation>Oczekiwana liczba klatek:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Zamknij</translation></message>
  <message><source>load_video</source><translation>Wczytaj wideo</translation></message>
  <message><source>video_invalid</source><translation>Nieprawidłowe wideo</translation></message>
  <message><source>video_invalid_meassage</source><translation>Nie można wczytać wideo. Plik wideo może być uszkodzony</translation></message>
  <message><source>select_dir</source><translation>Wybierz folder wyjściowy</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>generate_report</source><translation>Generuj raport:</translation></message>
  <message><source>match</source><translation>Dopasuj</translation></message>
  <message><source>matching_mode</source><translation>Tryb:</translation></message>
  <message><source>mode_fast</source><translation>Szybki</translation></message>
  <message><source>mode_normal</source><translation>Normalny</translation></message>
  <message><source>mode_precise</source><translation>Dokładny</translation></message>
  <message><source>reference_cloud</source><translation>Chmura referencyjna:</translation></message>
  <message><source>register_error</source><translation>Niektórych chmur punktów nie udało się zarejestrować. Najpierw zarejestruj je ręcznie, a następnie powtórz rejestrację automatyczną.</translation></message>
  <message><source>report_path</source><translation>Ścieżka raportu:</translation></message>
  <message><source>select_dir</source><translation>Wybierz folder</translation></message>
  <message><source>source_clouds</source><translation>Chmury źródłowe:</translation></message>
  <message><source>title</source><translation>Automatyczna rejestracja wielowidokowa</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>error</source><translation>Błąd</translation></message>
  <message><source>export_points</source><translation>Eksportuj punkty</translation></message>
  <message><source>title</source><translation>Oblicz transformację</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Przeglądaj</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>error</source><translation>Błąd</translation></message>
  <message><source>fixed_scale</source><translation>Ustal skalę:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Ustal oś Z:</translation></message>
  <message><source>generate_report</source><translation>Generuj raport:</translation></message>
  <message><source>meshes</source><translation>Siatki:</translation></message>
  <message><source>none</source><translation>Brak</translation></message>
  <message><source>point_clouds</source><translation>Chmura punktów:</translation></message>
  <message><source>register</source><translation>Zarejestruj</translation></message>
  <message><source>report_path</source><translation>Ścieżka raportu:</translation></message>
  <message><source>select_dir</source><translation>Wybierz folder</translation></message>
  <message><source>source_data</source><translation>Wybierz obiekt:</translation></message>
  <message><source>title</source><translation>Ręczna rejestracja parami</translation></message>
  <message><source>too_few_pairs</source><translation>Rejestracja wymaga co najmniej %1 punktów o tej samej nazwie po obu stronach; jest ich %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>Błąd 3D</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Punkty z wybranych warstw zostaną użyte do obliczenia transformacji.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Wybór warstwy CAD</translation></message>
  <message><source>dummy_text</source><translation>Tekst zastępczy</translation></message>
  <message><source>export_points</source><translation>Eksportuj punkty</translation></message>
  <message><source>from_points</source><translation>Punkty źródłowe</translation></message>
  <message><source>import_points_cad</source><translation>Importuj punkty z CAD</translation></message>
  <message><source>import_points_file</source><translation>Importuj punkty z pliku</translation></message>
  <message><source>select</source><translation>Wybierz</translation></message>
  <message><source>to_points</source><translation>Punkty docelowe</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Wszystkie wybrane pliki muszą mieć jeden format. Pliki w różnych formatach wczytaj osobno.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Kilka formatów</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Zastosuj transformację do projektu</translation></message>
  <message><source>apply_to_project_description</source><translation>położenia kamer, rzadka chmura punktów, dane CAD, chmury punktów i pełne siatki 3D</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Odniesienie „%1” pozostaje na miejscu.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modele powierzchni, ortofotomapy, warstwice, objętości, profile i prześwietlenia pozostają na miejscu.</translation></message>
  <message><source>calculate_parameters</source><translation>Oblicz parametry</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>center_of_transformation</source><translation>Środek transformacji:</translation></message>
  <message><source>confirm</source><translation>Potwierdź</translation></message>
  <message><source>factor</source><translation>Współczynnik:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Nazwa obiektu</translation></message>
  <message><source>offset</source><translation>Przesunięcie</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Obrót</translation></message>
  <message><source>scale</source><translation>Skala</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Przekształć obiekt</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Zarejestrowano chmury (%1):</translation></message>
  <message><source>%1 correspondences found.</source><translation>Znaleziono odpowiedniki: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Raport rejestracji automatycznej</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Chmura %1 jest wstępnie zarejestrowana na chmurze %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Średni błąd rejestracji %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Składowe średniego błędu rejestracji punktów %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID punktu, błąd 3D, błąd X, błąd Y, błąd Z</translation></message>
  <message><source>Point list registration report</source><translation>Raport rejestracji z listy punktów</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Sekwencja rejestracji w czytelnej postaci:</translation></message>
  <message><source>Transformation matrices:</source><translation>Macierze transformacji:</translation></message>
  <message><source>report_error</source><translation>Raport rejestracji</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Te wiersze pliku nie zostały użyte:</translation></message>
  <message><source>line_field_count</source><translation>wiersz %1: nie ma pięciu pól rozdzielonych „;” (nazwa; zdjęcie; x; y; aktywny): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>wiersz %1: żaden fotopunkt nie nazywa się %2</translation></message>
  <message><source>line_unknown_image</source><translation>wiersz %1: żadne zdjęcie projektu nie nazywa się %2, z rozszerzeniem ani bez (albo kilka, różniących się tylko wielkością liter)</translation></message>
  <message><source>line_bad_number</source><translation>wiersz %1: współrzędna piksela nie jest liczbą</translation></message>
  <message><source>more_lines</source><translation>i %1 więcej</translation></message>
  <message><source>line_close_to_other_mark</source><translation>wiersz %1: %2 leży %3 px od %4 (wiersz %5) na %6; jeden z nich może być na znaczniku drugiego</translation></message>
  <message><source>line_repeated</source><translation>wiersz %1: %2 jest na %3 oznaczony ponownie, zamiast wiersza %4</translation></message>
  <message><source>doubtful_lines</source><translation>Te wiersze zostały użyte; sprawdź je:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Rekonstrukcja powierzchni</translation></message>
  <message><source>calculate</source><translation>Oblicz</translation></message>
  <message><source>cancel</source><translation>Anuluj</translation></message>
  <message><source>scene_min</source><translation>Minimum sceny:</translation></message>
  <message><source>scene_max</source><translation>Maksimum sceny:</translation></message>
  <message><source>scene_range_note</source><translation>Uwaga: zakres sceny można ustawić, definiując prostopadłościan ograniczający.</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrowane mapy głębi (tworzenie):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Do tworzenia wokseli używaj filtrowanych map głębi zamiast surowych.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrowane mapy głębi (głosowanie):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Do oddawania głosów na dane wokseli używaj filtrowanych map głębi zamiast surowych.</translation></message>
  <message><source>iterations</source><translation>Liczba iteracji:</translation></message>
  <message><source>iterations_tip</source><translation>Liczba iteracji optymalizacji. Więcej iteracji poprawia dokładność, ale wydłuża obliczenia.</translation></message>
  <message><source>regularization</source><translation>Regularyzacja:</translation></message>
  <message><source>regularization_tip</source><translation>Parametr regularyzacji, który równoważy wierność danym i gładkość. Większe wartości ściślej dopasowują powierzchnię do danych wejściowych, mniejsze dają gładsze powierzchnie.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaksacja TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parametr relaksacji: wielkość liczbowa określająca sprzężenie między równaniami; powinna być mała.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parametr theta metody TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parametr alfa 1 metody TGV (waga TGV pierwszego rzędu).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parametr alfa 0 metody TGV (waga TGV drugiego rzędu).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerancja TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerancja: najmniejsza zmiana funkcjonału energii, przy której optymalizacja trwa dalej. Mniejsze wartości wymagają więcej iteracji, ale mogą dać lepsze rozwiązanie.</translation></message>
  <message><source>level_offset</source><translation>Przesunięcie poziomu:</translation></message>
  <message><source>level_offset_tip</source><translation>Przesunięcie poziomu: dodatnie daje większe woksele, ujemne mniejsze. 0 to poziom wynikający z map głębi.</translation></message>
  <message><source>empty_space_weight</source><translation>Waga pustej przestrzeni:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Współczynnik wagowy zmniejszający wpływ błędnych głębokości leżących za rzeczywistą powierzchnią.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Maks. wokseli w pamięci:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Największa liczba wokseli (w milionach), jaką można przechowywać w pamięci. Po jej przekroczeniu algorytm korzysta z dysku. 0 oznacza dobór na podstawie dostępnej pamięci.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min. próbek na woksel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Usuwa woksele zawierające mniej próbek niż podana liczba. Część wokseli może powstać z zaszumionych danych; zwiększenie tej wartości ogranicza je i przyspiesza obliczenia.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min. głosów na woksel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Usuwa głosy wokseli, które nie mają co najmniej tylu głosów. 1 zawsze zachowuje wszystkie głosy.</translation></message>
  <message><source>balancing_mode</source><translation>Tryb równoważenia:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Określa sposób równoważenia drzewa ósemkowego. Równoważenie wymusza, by poziomy sąsiednich wokseli różniły się najwyżej o 1. Ten tryb określa, które woksele uznaje się za „sąsiadów”.</translation></message>
  <message><source>use_gpu</source><translation>Użyj GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Obliczenia na karcie graficznej. Wymaga karty graficznej zgodnej z CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Metoda wyodrębniania siatki:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Konturowanie dualne: mniej trójkątów, ładne granice części, ale interpolowane&#10;Konturowanie pierwotne: mniej trójkątów&#10;Maszerujące czworościany: bardzo dużo trójkątów</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Liczba zgrubnych poziomów CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Ile poziomów zgrubniejszych niż najwyższy poziom drzewa obliczać w podejściu od zgrubnego do dokładnego (CTF). -1 oblicza wszystkie, 0 tylko poziom końcowy.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Współczynnik szerokości przy powierzchni:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Ta wartość × promień piksela mapy głębi = przedział przy powierzchni: długość w przestrzeni 3D przedziału głosowania przed powierzchnią (wartości od +1 do 0) dla każdego piksela mapy głębi.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Współczynnik szerokości przesłonięcia:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Ta wartość × przedział przy powierzchni = długość w przestrzeni 3D przedziału głosowania za powierzchnią (głosy od 0 do -1 i następujące po nich głosy -1) dla każdego piksela mapy głębi.</translation></message>
  <message><source>unvoted_to_full</source><translation>Woksele bez głosów jako pełne:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Czy po integracji dodać jeden głos za pełną przestrzenią wokselom bez głosów z map głębi.</translation></message>
  <message><source>use_tgv</source><translation>Użyj TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Czy użyć optymalizacji TGV zamiast TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Użyj mipmap:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Czy tworzyć mipmapy map głębi i z nich próbkować.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Współczynnik upraszczania siatki:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Ile razy zmniejszyć liczbę trójkątów siatki. 1 daje oryginalną, nieuproszczoną siatkę. Nieuproszczona siatka zawsze pozostaje na dysku.</translation></message>
  <message><source>cleanup_mesh</source><translation>Oczyść siatkę:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Oczyść siatkę automatycznie (w przeciwnym razie można ją oczyścić z menu prawego przycisku myszy).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Próbkowanie najbliższego sąsiada (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Próbkowanie metodą najbliższego sąsiada; działa tylko na CPU i BEZ MIPMAP.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Waga jądra (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Waży liczbę głosów rozmiarem woksela rzutowanego na mapę głębi (tylko CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Koloruj siatkę:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Koloruje trójkąty (NIE oznacza to obliczania tekstury).</translation></message>
  <message><source>balancing_face</source><translation>Ściana</translation></message>
  <message><source>balancing_edge</source><translation>Krawędź</translation></message>
  <message><source>balancing_corner</source><translation>Narożnik</translation></message>
  <message><source>primal_contouring</source><translation>Konturowanie pierwotne</translation></message>
  <message><source>dual_contouring</source><translation>Konturowanie dualne</translation></message>
  <message><source>marching_tetrahedra</source><translation>Maszerujące czworościany</translation></message>
  <message><source>millions_suffix</source><translation> mln</translation></message>
</context>
</TS>
