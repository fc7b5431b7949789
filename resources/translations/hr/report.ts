<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Osi</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Izjednačena žarišna duljina</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nazivna žarišna duljina</translation></message>
  <message><source>camera_images</source><translation>Slike</translation></message>
  <message><source>camera_positions</source><translation>Položaji kamere</translation></message>
  <message><source>camera_size</source><translation>Veličina slike</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>cell_size</source><translation>Veličina ćelije</translation></message>
  <message><source>crs</source><translation>Koordinatni sustav</translation></message>
  <message><source>crs_local</source><translation>Lokalne koordinate</translation></message>
  <message><source>date</source><translation>Datum</translation></message>
  <message><source>density</source><translation>Gustoća točaka</translation></message>
  <message><source>dsm</source><translation>Digitalni model površine</translation></message>
  <message><source>extent</source><translation>Obuhvat</translation></message>
  <message><source>gcp_error_3d</source><translation>3D pogreška</translation></message>
  <message><source>gcp_error_axis1</source><translation>Pogreška %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Pogreška %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Pogreška %1</translation></message>
  <message><source>gcp_kind</source><translation>Vrsta</translation></message>
  <message><source>gcp_name</source><translation>Točka</translation></message>
  <message><source>grid_size</source><translation>Veličina rastera</translation></message>
  <message><source>ground_control_point</source><translation>Orijentacijska točka</translation></message>
  <message><source>ground_control_points</source><translation>Orijentacijske točke</translation></message>
  <message><source>heatmap_caption</source><translation>Debljina nasipa i iskopa</translation></message>
  <message><source>height_range</source><translation>Visine</translation></message>
  <message><source>image</source><translation>Slika</translation></message>
  <message><source>images</source><translation>Slike</translation></message>
  <message><source>images_enabled</source><translation>Uključene slike</translation></message>
  <message><source>images_oriented</source><translation>Orijentirane slike</translation></message>
  <message><source>images_total</source><translation>Slike</translation></message>
  <message><source>images_with_position</source><translation>Slike s položajem</translation></message>
  <message><source>legend_cut</source><translation>Iskop</translation></message>
  <message><source>legend_fill</source><translation>Nasip</translation></message>
  <message><source>measurements_file_suffix</source><translation>mjerenja</translation></message>
  <message><source>measurements_report</source><translation>Izvješće o mjerenjima</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>name</source><translation>Naziv</translation></message>
  <message><source>no_dsm</source><translation>Nije odabran digitalni model površine.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projekt nema orijentacijskih točaka.</translation></message>
  <message><source>no_images</source><translation>Projekt ne sadrži slike.</translation></message>
  <message><source>no_measurements</source><translation>Izvješće ne sadrži ni volumene ni profile.</translation></message>
  <message><source>no_orthophoto</source><translation>Nije odabran ortofoto.</translation></message>
  <message><source>no_point_cloud</source><translation>Nije odabran oblak točaka.</translation></message>
  <message><source>not_oriented</source><translation>Slike nisu orijentirane.</translation></message>
  <message><source>not_triangulated</source><translation>Nije triangulirano</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Preklop slika</translation></message>
  <message><source>overlap_caption</source><translation>Broj kamera koje vide svako mjesto</translation></message>
  <message><source>overview</source><translation>Pregled</translation></message>
  <message><source>overview_caption</source><translation>Orijentirane kamere i izmjerene točke</translation></message>
  <message><source>pixel_size</source><translation>Veličina piksela</translation></message>
  <message><source>pixels</source><translation>Pikseli</translation></message>
  <message><source>plan_caption</source><translation>Volumeni i profili u tlocrtu</translation></message>
  <message><source>point_cloud</source><translation>Oblak točaka</translation></message>
  <message><source>points</source><translation>Točke</translation></message>
  <message><source>profile_caption</source><translation>Vertikalno preuveličanje %1×</translation></message>
  <message><source>profile_kind</source><translation>Vrsta</translation></message>
  <message><source>profile_length</source><translation>Duljina</translation></message>
  <message><source>profile_longitudinal</source><translation>Uzdužni</translation></message>
  <message><source>profile_points</source><translation>Uzorkovane točke</translation></message>
  <message><source>profile_transverse</source><translation>Poprečni</translation></message>
  <message><source>profile_without_points</source><translation>Profil nema uzorkovanih točaka.</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>project_report</source><translation>Izvješće o projektu</translation></message>
  <message><source>report_file_suffix</source><translation>izvješće</translation></message>
  <message><source>reprojection_error_mean</source><translation>Srednja pogreška reprojekcije</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS pogreška reprojekcije</translation></message>
  <message><source>telemetry_deviation</source><translation>Odstupanje od telemetrije</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS odstupanje od telemetrije po visini</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS odstupanje od telemetrije u položaju</translation></message>
  <message><source>tie_points</source><translation>Vezne točke</translation></message>
  <message><source>triangles</source><translation>Trokuti</translation></message>
  <message><source>validation_point</source><translation>Kontrolna točka</translation></message>
  <message><source>volume_area_2d</source><translation>2D površina</translation></message>
  <message><source>volume_area_3d</source><translation>3D površina</translation></message>
  <message><source>volume_cut</source><translation>Iskop</translation></message>
  <message><source>volume_fill</source><translation>Nasip</translation></message>
  <message><source>volume_name</source><translation>Volumen</translation></message>
  <message><source>volume_sum</source><translation>Zbroj</translation></message>
  <message><source>volume_total</source><translation>Ukupno</translation></message>
  <message><source>volumes</source><translation>Volumeni</translation></message>
  <message><source>gcp_error_sign</source><translation>Svaka pogreška je izmjereni položaj točke minus položaj koji mjere fotografije.</translation></message>
  <message><source>gcp_marks</source><translation>Oznake točaka na fotografijama, najlošije prve</translation></message>
  <message><source>mark_residual</source><translation>Od oznake do izjednačene točke</translation></message>
  <message><source>drawn_accuracy</source><translation>Točnost izvedena iz prilagodbe za točke za koje je popis ne navodi: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS položajno</translation></message>
  <message><source>rms_height</source><translation>RMS visinski</translation></message>
  <message><source>rms_total</source><translation>RMS ukupno</translation></message>
  <message><source>rms_gcps</source><translation>Orijentacijske točke (%1)</translation></message>
  <message><source>rms_validation</source><translation>Kontrolne točke (%1)</translation></message>
  <message><source>marked_once</source><translation>Označena samo na %1: točki za uporabu trebaju oznake na dvjema fotografijama</translation></message>
</context>
</TS>
