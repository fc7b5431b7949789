<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Osi</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Vyrovnaná ohnisková vzdialenosť</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominálna ohnisková vzdialenosť</translation></message>
  <message><source>camera_images</source><translation>Snímky</translation></message>
  <message><source>camera_positions</source><translation>Polohy kamier</translation></message>
  <message><source>camera_size</source><translation>Veľkosť snímky</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>cell_size</source><translation>Veľkosť bunky</translation></message>
  <message><source>crs</source><translation>Súradnicový systém</translation></message>
  <message><source>crs_local</source><translation>Miestne súradnice</translation></message>
  <message><source>date</source><translation>Dátum</translation></message>
  <message><source>density</source><translation>Hustota bodov</translation></message>
  <message><source>dsm</source><translation>Digitálny model povrchu</translation></message>
  <message><source>extent</source><translation>Rozsah</translation></message>
  <message><source>gcp_error_3d</source><translation>3D chyba</translation></message>
  <message><source>gcp_error_axis1</source><translation>Chyba %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Chyba %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Chyba %1</translation></message>
  <message><source>gcp_kind</source><translation>Druh</translation></message>
  <message><source>gcp_name</source><translation>Bod</translation></message>
  <message><source>grid_size</source><translation>Veľkosť mriežky</translation></message>
  <message><source>ground_control_point</source><translation>Vlícovací bod</translation></message>
  <message><source>ground_control_points</source><translation>Vlícovacie body</translation></message>
  <message><source>heatmap_caption</source><translation>Hrúbka násypu a výkopu</translation></message>
  <message><source>height_range</source><translation>Výšky</translation></message>
  <message><source>image</source><translation>Snímka</translation></message>
  <message><source>images</source><translation>Snímky</translation></message>
  <message><source>images_enabled</source><translation>Zapnuté snímky</translation></message>
  <message><source>images_oriented</source><translation>Orientované snímky</translation></message>
  <message><source>images_total</source><translation>Snímky</translation></message>
  <message><source>images_with_position</source><translation>Snímky s polohou</translation></message>
  <message><source>legend_cut</source><translation>Výkop</translation></message>
  <message><source>legend_fill</source><translation>Násyp</translation></message>
  <message><source>measurements_file_suffix</source><translation>merania</translation></message>
  <message><source>measurements_report</source><translation>Protokol merania</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>name</source><translation>Názov</translation></message>
  <message><source>no_dsm</source><translation>Nebol zvolený žiadny digitálny model povrchu.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projekt nemá žiadne vlícovacie body.</translation></message>
  <message><source>no_images</source><translation>Projekt neobsahuje žiadne snímky.</translation></message>
  <message><source>no_measurements</source><translation>Protokol neobsahuje žiadne objemy ani profily.</translation></message>
  <message><source>no_orthophoto</source><translation>Nebolo zvolené žiadne ortofoto.</translation></message>
  <message><source>no_point_cloud</source><translation>Nebolo zvolené žiadne mračno bodov.</translation></message>
  <message><source>not_oriented</source><translation>Snímky nie sú orientované.</translation></message>
  <message><source>not_triangulated</source><translation>Netriangulované</translation></message>
  <message><source>orientation</source><translation>Orientácia</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Prekryv snímok</translation></message>
  <message><source>overlap_caption</source><translation>Počet kamier, ktoré vidia každé miesto</translation></message>
  <message><source>overview</source><translation>Prehľad</translation></message>
  <message><source>overview_caption</source><translation>Orientované kamery a zamerané body</translation></message>
  <message><source>pixel_size</source><translation>Veľkosť pixela</translation></message>
  <message><source>pixels</source><translation>Pixely</translation></message>
  <message><source>plan_caption</source><translation>Objemy a profily v pôdoryse</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodov</translation></message>
  <message><source>points</source><translation>Body</translation></message>
  <message><source>profile_caption</source><translation>Prevýšenie %1×</translation></message>
  <message><source>profile_kind</source><translation>Druh</translation></message>
  <message><source>profile_length</source><translation>Dĺžka</translation></message>
  <message><source>profile_longitudinal</source><translation>Pozdĺžny</translation></message>
  <message><source>profile_points</source><translation>Vzorkované body</translation></message>
  <message><source>profile_transverse</source><translation>Priečny</translation></message>
  <message><source>profile_without_points</source><translation>Profil nemá žiadne vzorkované body.</translation></message>
  <message><source>profiles</source><translation>Profily</translation></message>
  <message><source>project_report</source><translation>Protokol projektu</translation></message>
  <message><source>report_file_suffix</source><translation>protokol</translation></message>
  <message><source>reprojection_error_mean</source><translation>Priemerná chyba reprojekcie</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS chyba reprojekcie</translation></message>
  <message><source>telemetry_deviation</source><translation>Odchýlka od telemetrie</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS odchýlka od telemetrie vo výške</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS odchýlka od telemetrie v polohe</translation></message>
  <message><source>tie_points</source><translation>Spojovacie body</translation></message>
  <message><source>triangles</source><translation>Trojuholníky</translation></message>
  <message><source>validation_point</source><translation>Kontrolný bod</translation></message>
  <message><source>volume_area_2d</source><translation>2D plocha</translation></message>
  <message><source>volume_area_3d</source><translation>3D plocha</translation></message>
  <message><source>volume_cut</source><translation>Výkop</translation></message>
  <message><source>volume_fill</source><translation>Násyp</translation></message>
  <message><source>volume_name</source><translation>Objem</translation></message>
  <message><source>volume_sum</source><translation>Súčet</translation></message>
  <message><source>volume_total</source><translation>Spolu</translation></message>
  <message><source>volumes</source><translation>Objemy</translation></message>
  <message><source>gcp_error_sign</source><translation>Každá chyba je zameraná poloha bodu mínus poloha, ktorú merajú fotografie.</translation></message>
  <message><source>gcp_marks</source><translation>Značky bodov na fotografiách, najhoršie prvé</translation></message>
  <message><source>mark_residual</source><translation>Od značky k vyrovnanému bodu</translation></message>
  <message><source>drawn_accuracy</source><translation>Presnosť odvodená z preloženia pre body, pri ktorých ju zoznam neuvádza: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS polohovo</translation></message>
  <message><source>rms_height</source><translation>RMS výškovo</translation></message>
  <message><source>rms_total</source><translation>RMS spolu</translation></message>
  <message><source>rms_gcps</source><translation>Vlícovacie body (%1)</translation></message>
  <message><source>rms_validation</source><translation>Kontrolné body (%1)</translation></message>
  <message><source>marked_once</source><translation>Označený len na %1: bod potrebuje na použitie značky na dvoch fotografiách</translation></message>
</context>
</TS>
