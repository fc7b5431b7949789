<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Ose</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Izravnata žižna daljina</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominalna žižna daljina</translation></message>
  <message><source>camera_images</source><translation>Slike</translation></message>
  <message><source>camera_positions</source><translation>Položaji kamera</translation></message>
  <message><source>camera_size</source><translation>Veličina slike</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>cell_size</source><translation>Veličina ćelije</translation></message>
  <message><source>crs</source><translation>Koordinatni sistem</translation></message>
  <message><source>crs_local</source><translation>Lokalne koordinate</translation></message>
  <message><source>date</source><translation>Datum</translation></message>
  <message><source>density</source><translation>Gustina tačaka</translation></message>
  <message><source>dsm</source><translation>Digitalni model površi</translation></message>
  <message><source>extent</source><translation>Obuhvat</translation></message>
  <message><source>gcp_error_3d</source><translation>3D greška</translation></message>
  <message><source>gcp_error_axis1</source><translation>Greška %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Greška %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Greška %1</translation></message>
  <message><source>gcp_kind</source><translation>Vrsta</translation></message>
  <message><source>gcp_name</source><translation>Tačka</translation></message>
  <message><source>grid_size</source><translation>Veličina rastera</translation></message>
  <message><source>ground_control_point</source><translation>Orijentaciona tačka</translation></message>
  <message><source>ground_control_points</source><translation>Orijentacione tačke</translation></message>
  <message><source>heatmap_caption</source><translation>Debljina nasipa i iskopa</translation></message>
  <message><source>height_range</source><translation>Visine</translation></message>
  <message><source>image</source><translation>Slika</translation></message>
  <message><source>images</source><translation>Slike</translation></message>
  <message><source>images_enabled</source><translation>Uključene slike</translation></message>
  <message><source>images_oriented</source><translation>Orijentisane slike</translation></message>
  <message><source>images_total</source><translation>Slike</translation></message>
  <message><source>images_with_position</source><translation>Slike sa položajem</translation></message>
  <message><source>legend_cut</source><translation>Iskop</translation></message>
  <message><source>legend_fill</source><translation>Nasip</translation></message>
  <message><source>measurements_file_suffix</source><translation>merenja</translation></message>
  <message><source>measurements_report</source><translation>Izveštaj o merenjima</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>name</source><translation>Naziv</translation></message>
  <message><source>no_dsm</source><translation>Nije izabran digitalni model površi.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projekat nema orijentacionih tačaka.</translation></message>
  <message><source>no_images</source><translation>Projekat ne sadrži slike.</translation></message>
  <message><source>no_measurements</source><translation>Izveštaj ne sadrži zapremine ni profile.</translation></message>
  <message><source>no_orthophoto</source><translation>Nije izabran ortofoto.</translation></message>
  <message><source>no_point_cloud</source><translation>Nije izabran oblak tačaka.</translation></message>
  <message><source>not_oriented</source><translation>Slike nisu orijentisane.</translation></message>
  <message><source>not_triangulated</source><translation>Nije triangulisano</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Preklapanje slika</translation></message>
  <message><source>overlap_caption</source><translation>Broj kamera koje vide svako mesto</translation></message>
  <message><source>overview</source><translation>Pregled</translation></message>
  <message><source>overview_caption</source><translation>Orijentisane kamere i snimljene tačke</translation></message>
  <message><source>pixel_size</source><translation>Veličina piksela</translation></message>
  <message><source>pixels</source><translation>Pikseli</translation></message>
  <message><source>plan_caption</source><translation>Zapremine i profili u osnovi</translation></message>
  <message><source>point_cloud</source><translation>Oblak tačaka</translation></message>
  <message><source>points</source><translation>Tačke</translation></message>
  <message><source>profile_caption</source><translation>Vertikalno preuveličanje %1×</translation></message>
  <message><source>profile_kind</source><translation>Vrsta</translation></message>
  <message><source>profile_length</source><translation>Dužina</translation></message>
  <message><source>profile_longitudinal</source><translation>Podužni</translation></message>
  <message><source>profile_points</source><translation>Uzorkovane tačke</translation></message>
  <message><source>profile_transverse</source><translation>Poprečni</translation></message>
  <message><source>profile_without_points</source><translation>Profil nema uzorkovanih tačaka.</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>project_report</source><translation>Izveštaj o projektu</translation></message>
  <message><source>report_file_suffix</source><translation>izveštaj</translation></message>
  <message><source>reprojection_error_mean</source><translation>Srednja greška reprojekcije</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS greška reprojekcije</translation></message>
  <message><source>telemetry_deviation</source><translation>Odstupanje od telemetrije</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS odstupanje od telemetrije po visini</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS odstupanje od telemetrije u položaju</translation></message>
  <message><source>tie_points</source><translation>Vezne tačke</translation></message>
  <message><source>triangles</source><translation>Trouglovi</translation></message>
  <message><source>validation_point</source><translation>Kontrolna tačka</translation></message>
  <message><source>volume_area_2d</source><translation>2D površina</translation></message>
  <message><source>volume_area_3d</source><translation>3D površina</translation></message>
  <message><source>volume_cut</source><translation>Iskop</translation></message>
  <message><source>volume_fill</source><translation>Nasip</translation></message>
  <message><source>volume_name</source><translation>Zapremina</translation></message>
  <message><source>volume_sum</source><translation>Zbir</translation></message>
  <message><source>volume_total</source><translation>Ukupno</translation></message>
  <message><source>volumes</source><translation>Zapremine</translation></message>
  <message><source>gcp_error_sign</source><translation>Svaka greška je izmereni položaj tačke minus položaj koji mere fotografije.</translation></message>
  <message><source>gcp_marks</source><translation>Oznake tačaka na fotografijama, najgore prve</translation></message>
  <message><source>mark_residual</source><translation>Od oznake do izravnate tačke</translation></message>
  <message><source>drawn_accuracy</source><translation>Tačnost izvedena iz prilagođavanja za tačke za koje je spisak ne navodi: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS položajno</translation></message>
  <message><source>rms_height</source><translation>RMS visinski</translation></message>
  <message><source>rms_total</source><translation>RMS ukupno</translation></message>
  <message><source>rms_gcps</source><translation>Orijentacione tačke (%1)</translation></message>
  <message><source>rms_validation</source><translation>Kontrolne tačke (%1)</translation></message>
  <message><source>marked_once</source><translation>Označena samo na %1: tački za upotrebu trebaju oznake na dve fotografije</translation></message>
</context>
</TS>
