<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Osy</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Vyrovnaná ohnisková vzdálenost</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominální ohnisková vzdálenost</translation></message>
  <message><source>camera_images</source><translation>Snímky</translation></message>
  <message><source>camera_positions</source><translation>Polohy kamer</translation></message>
  <message><source>camera_size</source><translation>Velikost snímku</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>cell_size</source><translation>Velikost buňky</translation></message>
  <message><source>crs</source><translation>Souřadnicový systém</translation></message>
  <message><source>crs_local</source><translation>Místní souřadnice</translation></message>
  <message><source>date</source><translation>Datum</translation></message>
  <message><source>density</source><translation>Hustota bodů</translation></message>
  <message><source>dsm</source><translation>Digitální model povrchu</translation></message>
  <message><source>extent</source><translation>Rozsah</translation></message>
  <message><source>gcp_error_3d</source><translation>3D chyba</translation></message>
  <message><source>gcp_error_axis1</source><translation>Chyba %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Chyba %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Chyba %1</translation></message>
  <message><source>gcp_kind</source><translation>Druh</translation></message>
  <message><source>gcp_name</source><translation>Bod</translation></message>
  <message><source>grid_size</source><translation>Velikost mřížky</translation></message>
  <message><source>ground_control_point</source><translation>Vlícovací bod</translation></message>
  <message><source>ground_control_points</source><translation>Vlícovací body</translation></message>
  <message><source>heatmap_caption</source><translation>Mocnost násypu a výkopu</translation></message>
  <message><source>height_range</source><translation>Výšky</translation></message>
  <message><source>image</source><translation>Snímek</translation></message>
  <message><source>images</source><translation>Snímky</translation></message>
  <message><source>images_enabled</source><translation>Zapnuté snímky</translation></message>
  <message><source>images_oriented</source><translation>Orientované snímky</translation></message>
  <message><source>images_total</source><translation>Snímky</translation></message>
  <message><source>images_with_position</source><translation>Snímky s polohou</translation></message>
  <message><source>legend_cut</source><translation>Výkop</translation></message>
  <message><source>legend_fill</source><translation>Násyp</translation></message>
  <message><source>measurements_file_suffix</source><translation>měření</translation></message>
  <message><source>measurements_report</source><translation>Protokol měření</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>name</source><translation>Název</translation></message>
  <message><source>no_dsm</source><translation>Nebyl zvolen žádný digitální model povrchu.</translation></message>
  <message><source>no_ground_control_points</source><translation>Projekt nemá žádné vlícovací body.</translation></message>
  <message><source>no_images</source><translation>Projekt neobsahuje žádné snímky.</translation></message>
  <message><source>no_measurements</source><translation>Protokol neobsahuje žádné objemy ani profily.</translation></message>
  <message><source>no_orthophoto</source><translation>Nebylo zvoleno žádné ortofoto.</translation></message>
  <message><source>no_point_cloud</source><translation>Nebylo zvoleno žádné mračno bodů.</translation></message>
  <message><source>not_oriented</source><translation>Snímky nejsou orientovány.</translation></message>
  <message><source>not_triangulated</source><translation>Netriangulováno</translation></message>
  <message><source>orientation</source><translation>Orientace</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto</translation></message>
  <message><source>overlap</source><translation>Překryt snímků</translation></message>
  <message><source>overlap_caption</source><translation>Počet kamer, které vidí každé místo</translation></message>
  <message><source>overview</source><translation>Přehled</translation></message>
  <message><source>overview_caption</source><translation>Orientované kamery a zaměřené body</translation></message>
  <message><source>pixel_size</source><translation>Velikost pixelu</translation></message>
  <message><source>pixels</source><translation>Pixely</translation></message>
  <message><source>plan_caption</source><translation>Objemy a profily v půdorysu</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodů</translation></message>
  <message><source>points</source><translation>Body</translation></message>
  <message><source>profile_caption</source><translation>Převýšení %1×</translation></message>
  <message><source>profile_kind</source><translation>Druh</translation></message>
  <message><source>profile_length</source><translation>Délka</translation></message>
  <message><source>profile_longitudinal</source><translation>Podélný</translation></message>
  <message><source>profile_points</source><translation>Vzorkované body</translation></message>
  <message><source>profile_transverse</source><translation>Příčný</translation></message>
  <message><source>profile_without_points</source><translation>Profil nemá žádné vzorkované body.</translation></message>
  <message><source>profiles</source><translation>Profily</translation></message>
  <message><source>project_report</source><translation>Protokol projektu</translation></message>
  <message><source>report_file_suffix</source><translation>protokol</translation></message>
  <message><source>reprojection_error_mean</source><translation>Průměrná chyba reprojekce</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS chyba reprojekce</translation></message>
  <message><source>telemetry_deviation</source><translation>Odchylka od telemetrie</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS odchylka od telemetrie ve výšce</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS odchylka od telemetrie v poloze</translation></message>
  <message><source>tie_points</source><translation>Spojovací body</translation></message>
  <message><source>triangles</source><translation>Trojúhelníky</translation></message>
  <message><source>validation_point</source><translation>Kontrolní bod</translation></message>
  <message><source>volume_area_2d</source><translation>2D plocha</translation></message>
  <message><source>volume_area_3d</source><translation>3D plocha</translation></message>
  <message><source>volume_cut</source><translation>Výkop</translation></message>
  <message><source>volume_fill</source><translation>Násyp</translation></message>
  <message><source>volume_name</source><translation>Objem</translation></message>
  <message><source>volume_sum</source><translation>Součet</translation></message>
  <message><source>volume_total</source><translation>Celkem</translation></message>
  <message><source>volumes</source><translation>Objemy</translation></message>
  <message><source>gcp_error_sign</source><translation>Každá chyba je zaměřená poloha bodu minus poloha, kterou měří fotografie.</translation></message>
  <message><source>gcp_marks</source><translation>Značky bodů na fotografiích, nejhorší první</translation></message>
  <message><source>mark_residual</source><translation>Od značky k vyrovnanému bodu</translation></message>
  <message><source>drawn_accuracy</source><translation>Přesnost odvozená z proložení pro body, u nichž ji seznam neuvádí: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS polohově</translation></message>
  <message><source>rms_height</source><translation>RMS výškově</translation></message>
  <message><source>rms_total</source><translation>RMS celkem</translation></message>
  <message><source>rms_gcps</source><translation>Vlícovací body (%1)</translation></message>
  <message><source>rms_validation</source><translation>Kontrolní body (%1)</translation></message>
  <message><source>marked_once</source><translation>Označen jen na %1: bod potřebuje k použití značky na dvou fotografiích</translation></message>
</context>
</TS>
