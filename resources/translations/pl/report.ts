<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Osie</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Wyrównana ogniskowa</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominalna ogniskowa</translation></message>
  <message><source>camera_images</source><translation>Zdjęcia</translation></message>
  <message><source>camera_positions</source><translation>Położenia kamer</translation></message>
  <message><source>camera_size</source><translation>Rozmiar zdjęcia</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>cell_size</source><translation>Rozmiar komórki</translation></message>
  <message><source>crs</source><translation>Układ współrzędnych</translation></message>
  <message><source>crs_local</source><translation>Współrzędne lokalne</translation></message>
  <message><source>date</source><translation>Data</translation></message>
  <message><source>density</source><translation>Gęstość punktów</translation></message>
  <message><source>dsm</source><translation>Numeryczny model pokrycia terenu</translation></message>
  <message><source>extent</source><translation>Zasięg</translation></message>
  <message><source>gcp_error_3d</source><translation>Błąd 3D</translation></message>
  <message><source>gcp_error_axis1</source><translation>Błąd %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Błąd %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Błąd %1</translation></message>
  <message><source>gcp_kind</source><translation>Rodzaj</translation></message>
  <message><source>gcp_name</source><translation>Punkt</translation></message>
  <message><source>grid_size</source><translation>Rozmiar siatki</translation></message>
  <message><source>ground_control_point</source><translation>Fotopunkt</translation></message>
  <message><source>ground_control_points</source><translation>Fotopunkty</translation></message>
  <message><source>heatmap_caption</source><translation>Miąższość nasypu i wykopu</translation></message>
  <message><source>height_range</source><translation>Wysokości</translation></message>
  <message><source>image</source><translation>Zdjęcie</translation></message>
  <message><source>images</source><translation>Zdjęcia</translation></message>
  <message><source>images_enabled</source><translation>Włączone zdjęcia</translation></message>
  <message><source>images_oriented</source><translation>Zorientowane zdjęcia</translation></message>
  <message><source>images_total</source><translation>Zdjęcia</translation></message>
  <message><source>images_with_position</source><translation>Zdjęcia z położeniem</translation></message>
  <message><source>legend_cut</source><translation>Wykop</translation></message>
  <message><source>legend_fill</source><translation>Nasyp</translation></message>
  <message><source>measurements_file_suffix</source><translation>pomiary</translation></message>
  <message><source>measurements_report</source><translation>Raport pomiarów</translation></message>
  <message><source>n_a</source><translation>b.d.</translation></message>
  <message><source>name</source><translation>Nazwa</translation></message>
  <message><source>no_dsm</source><translation>Nie wybrano numerycznego modelu pokrycia terenu.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projekt nie ma fotopunktów.</translation></message>
  <message><source>no_images</source><translation>Projekt nie zawiera zdjęć.</translation></message>
  <message><source>no_measurements</source><translation>Raport nie zawiera objętości ani profili.</translation></message>
  <message><source>no_orthophoto</source><translation>Nie wybrano ortofotomapy.</translation></message>
  <message><source>no_point_cloud</source><translation>Nie wybrano chmury punktów.</translation></message>
  <message><source>not_oriented</source><translation>Zdjęcia nie są zorientowane.</translation></message>
  <message><source>not_triangulated</source><translation>Nie striangulowano</translation></message>
  <message><source>orientation</source><translation>Orientacja</translation></message>
  <message><source>orthophoto</source><translation>Ortofotomapa</translation></message>
  <message><source>overlap</source><translation>Pokrycie zdjęć</translation></message>
  <message><source>overlap_caption</source><translation>Liczba kamer widzących każde miejsce</translation></message>
  <message><source>overview</source><translation>Przegląd</translation></message>
  <message><source>overview_caption</source><translation>Zorientowane kamery i pomierzone punkty</translation></message>
  <message><source>pixel_size</source><translation>Rozmiar piksela</translation></message>
  <message><source>pixels</source><translation>Piksele</translation></message>
  <message><source>plan_caption</source><translation>Objętości i profile w rzucie</translation></message>
  <message><source>point_cloud</source><translation>Chmura punktów</translation></message>
  <message><source>points</source><translation>Punkty</translation></message>
  <message><source>profile_caption</source><translation>Przewyższenie %1×</translation></message>
  <message><source>profile_kind</source><translation>Rodzaj</translation></message>
  <message><source>profile_length</source><translation>Długość</translation></message>
  <message><source>profile_longitudinal</source><translation>Podłużny</translation></message>
  <message><source>profile_points</source><translation>Punkty próbkowane</translation></message>
  <message><source>profile_transverse</source><translation>Poprzeczny</translation></message>
  <message><source>profile_without_points</source><translation>Profil nie ma punktów próbkowanych.</translation></message>
  <message><source>profiles</source><translation>Profile</translation></message>
  <message><source>project_report</source><translation>Raport projektu</translation></message>
  <message><source>report_file_suffix</source><translation>raport</translation></message>
  <message><source>reprojection_error_mean</source><translation>Średni błąd reprojekcji</translation></message>
  <message><source>reprojection_error_rms</source><translation>Błąd RMS reprojekcji</translation></message>
  <message><source>telemetry_deviation</source><translation>Odchyłka od telemetrii</translation></message>
  <message><source>telemetry_deviation_height</source><translation>Odchyłka RMS od telemetrii w wysokości</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>Odchyłka RMS od telemetrii w poziomie</translation></message>
  <message><source>tie_points</source><translation>Punkty wiążące</translation></message>
  <message><source>triangles</source><translation>Trójkąty</translation></message>
  <message><source>validation_point</source><translation>Punkt kontrolny</translation></message>
  <message><source>volume_area_2d</source><translation>Pole 2D</translation></message>
  <message><source>volume_area_3d</source><translation>Pole 3D</translation></message>
  <message><source>volume_cut</source><translation>Wykop</translation></message>
  <message><source>volume_fill</source><translation>Nasyp</translation></message>
  <message><source>volume_name</source><translation>Objętość</translation></message>
  <message><source>volume_sum</source><translation>Suma</translation></message>
  <message><source>volume_total</source><translation>Razem</translation></message>
  <message><source>volumes</source><translation>Objętości</translation></message>
  <message><source>gcp_error_sign</source><translation>Każdy błąd to pomierzona pozycja punktu minus pozycja zmierzona na zdjęciach.</translation></message>
  <message><source>gcp_marks</source><translation>Znaczniki punktów na zdjęciach, najgorsze najpierw</translation></message>
  <message><source>mark_residual</source><translation>Od znacznika do wyrównanego punktu</translation></message>
  <message><source>drawn_accuracy</source><translation>Dokładność wyznaczona z dopasowania dla punktów, dla których lista jej nie podaje: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS sytuacyjnie</translation></message>
  <message><source>rms_height</source><translation>RMS wysokościowo</translation></message>
  <message><source>rms_total</source><translation>RMS łącznie</translation></message>
  <message><source>rms_gcps</source><translation>Fotopunkty (%1)</translation></message>
  <message><source>rms_validation</source><translation>Punkty kontrolne (%1)</translation></message>
  <message><source>marked_once</source><translation>Oznaczony tylko na %1: punkt do użycia potrzebuje znaczników na dwóch zdjęciach</translation></message>
</context>
</TS>
