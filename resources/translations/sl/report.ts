<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Osi</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Izravnana goriščna razdalja</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nazivna goriščna razdalja</translation></message>
  <message><source>camera_images</source><translation>Slike</translation></message>
  <message><source>camera_positions</source><translation>Položaji kamer</translation></message>
  <message><source>camera_size</source><translation>Velikost slike</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>cell_size</source><translation>Velikost celice</translation></message>
  <message><source>crs</source><translation>Koordinatni sistem</translation></message>
  <message><source>crs_local</source><translation>Lokalne koordinate</translation></message>
  <message><source>date</source><translation>Datum</translation></message>
  <message><source>density</source><translation>Gostota točk</translation></message>
  <message><source>dsm</source><translation>Digitalni model površja</translation></message>
  <message><source>extent</source><translation>Obseg</translation></message>
  <message><source>gcp_error_3d</source><translation>3D pogrešek</translation></message>
  <message><source>gcp_error_axis1</source><translation>Pogrešek %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Pogrešek %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Pogrešek %1</translation></message>
  <message><source>gcp_kind</source><translation>Vrsta</translation></message>
  <message><source>gcp_name</source><translation>Točka</translation></message>
  <message><source>grid_size</source><translation>Velikost mreže</translation></message>
  <message><source>ground_control_point</source><translation>Oslonilna točka</translation></message>
  <message><source>ground_control_points</source><translation>Oslonilne točke</translation></message>
  <message><source>heatmap_caption</source><translation>Debelina nasipa in izkopa</translation></message>
  <message><source>height_range</source><translation>Višine</translation></message>
  <message><source>image</source><translation>Slika</translation></message>
  <message><source>images</source><translation>Slike</translation></message>
  <message><source>images_enabled</source><translation>Omogočene slike</translation></message>
  <message><source>images_oriented</source><translation>Orientirane slike</translation></message>
  <message><source>images_total</source><translation>Slike</translation></message>
  <message><source>images_with_position</source><translation>Slike s položajem</translation></message>
  <message><source>legend_cut</source><translation>Izkop</translation></message>
  <message><source>legend_fill</source><translation>Nasip</translation></message>
  <message><source>measurements_file_suffix</source><translation>meritve</translation></message>
  <message><source>measurements_report</source><translation>Poročilo o meritvah</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>name</source><translation>Ime</translation></message>
  <message><source>no_dsm</source><translation>Digitalni model površja ni bil izbran.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projekt nima oslonilnih točk.</translation></message>
  <message><source>no_images</source><translation>Projekt ne vsebuje slik.</translation></message>
  <message><source>no_measurements</source><translation>Poročilo ne vsebuje prostornin niti profilov.</translation></message>
  <message><source>no_orthophoto</source><translation>Ortofoto ni bil izbran.</translation></message>
  <message><source>no_point_cloud</source><translation>Oblak točk ni bil izbran.</translation></message>
  <message><source>not_oriented</source><translation>Slike niso orientirane.</translation></message>
  <message><source>not_triangulated</source><translation>Ni triangulirano</translation></message>
  <message><source>orientation</source><translation>Orientacija</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Prekrivanje slik</translation></message>
  <message><source>overlap_caption</source><translation>Število kamer, ki vidijo posamezno mesto</translation></message>
  <message><source>overview</source><translation>Pregled</translation></message>
  <message><source>overview_caption</source><translation>Orientirane kamere in izmerjene točke</translation></message>
  <message><source>pixel_size</source><translation>Velikost slikovne točke</translation></message>
  <message><source>pixels</source><translation>Slikovne točke</translation></message>
  <message><source>plan_caption</source><translation>Prostornine in profili v tlorisu</translation></message>
  <message><source>point_cloud</source><translation>Oblak točk</translation></message>
  <message><source>points</source><translation>Točke</translation></message>
  <message><source>profile_caption</source><translation>Vertikalno povečanje %1×</translation></message>
  <message><source>profile_kind</source><translation>Vrsta</translation></message>
  <message><source>profile_length</source><translation>Dolžina</translation></message>
  <message><source>profile_longitudinal</source><translation>Vzdolžni</translation></message>
  <message><source>profile_points</source><translation>Vzorčene točke</translation></message>
  <message><source>profile_transverse</source><translation>Prečni</translation></message>
  <message><source>profile_without_points</source><translation>Profil nima vzorčenih točk.</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>project_report</source><translation>Poročilo o projektu</translation></message>
  <message><source>report_file_suffix</source><translation>porocilo</translation></message>
  <message><source>reprojection_error_mean</source><translation>Povprečni pogrešek reprojekcije</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS pogrešek reprojekcije</translation></message>
  <message><source>telemetry_deviation</source><translation>Odstopanje od telemetrije</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS odstopanje od telemetrije po višini</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS odstopanje od telemetrije v tlorisu</translation></message>
  <message><source>tie_points</source><translation>Vezne točke</translation></message>
  <message><source>triangles</source><translation>Trikotniki</translation></message>
  <message><source>validation_point</source><translation>Kontrolna točka</translation></message>
  <message><source>volume_area_2d</source><translation>2D površina</translation></message>
  <message><source>volume_area_3d</source><translation>3D površina</translation></message>
  <message><source>volume_cut</source><translation>Izkop</translation></message>
  <message><source>volume_fill</source><translation>Nasip</translation></message>
  <message><source>volume_name</source><translation>Prostornina</translation></message>
  <message><source>volume_sum</source><translation>Vsota</translation></message>
  <message><source>volume_total</source><translation>Skupaj</translation></message>
  <message><source>volumes</source><translation>Prostornine</translation></message>
  <message><source>gcp_error_sign</source><translation>Vsaka napaka je izmerjeni položaj točke minus položaj, ki ga merijo fotografije.</translation></message>
  <message><source>gcp_marks</source><translation>Oznake točk na fotografijah, najslabše najprej</translation></message>
  <message><source>mark_residual</source><translation>Od oznake do izravnane točke</translation></message>
  <message><source>drawn_accuracy</source><translation>Natančnost, izpeljana iz prileganja za točke, za katere je seznam ne navaja: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS po legi</translation></message>
  <message><source>rms_height</source><translation>RMS po višini</translation></message>
  <message><source>rms_total</source><translation>RMS skupaj</translation></message>
  <message><source>rms_gcps</source><translation>Oslonilne točke (%1)</translation></message>
  <message><source>rms_validation</source><translation>Kontrolne točke (%1)</translation></message>
  <message><source>marked_once</source><translation>Označena le na %1: točka za uporabo potrebuje oznake na dveh fotografijah</translation></message>
</context>
</TS>
