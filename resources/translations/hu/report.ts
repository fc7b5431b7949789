<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Tengelyek</translation></message>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Kiegyenlített fókusztávolság</translation></message>
  <message><source>camera_focal_nominal</source><translation>Névleges fókusztávolság</translation></message>
  <message><source>camera_images</source><translation>Képek</translation></message>
  <message><source>camera_positions</source><translation>Kamerapozíciók</translation></message>
  <message><source>camera_size</source><translation>Képméret</translation></message>
  <message><source>cameras</source><translation>Kamerák</translation></message>
  <message><source>cell_size</source><translation>Cellaméret</translation></message>
  <message><source>crs</source><translation>Koordináta-rendszer</translation></message>
  <message><source>crs_local</source><translation>Helyi koordináták</translation></message>
  <message><source>date</source><translation>Dátum</translation></message>
  <message><source>density</source><translation>Pontsűrűség</translation></message>
  <message><source>dsm</source><translation>Digitális felületmodell</translation></message>
  <message><source>extent</source><translation>Kiterjedés</translation></message>
  <message><source>gcp_error_3d</source><translation>3D hiba</translation></message>
  <message><source>gcp_error_axis1</source><translation>%1 hiba</translation></message>
  <message><source>gcp_error_axis2</source><translation>%1 hiba</translation></message>
  <message><source>gcp_error_axis3</source><translation>%1 hiba</translation></message>
  <message><source>gcp_kind</source><translation>Fajta</translation></message>
  <message><source>gcp_name</source><translation>Pont</translation></message>
  <message><source>grid_size</source><translation>Rácsméret</translation></message>
  <message><source>ground_control_point</source><translation>Illesztőpont</translation></message>
  <message><source>ground_control_points</source><translation>Illesztőpontok</translation></message>
  <message><source>heatmap_caption</source><translation>Töltés és bevágás vastagsága</translation></message>
  <message><source>height_range</source><translation>Magasságok</translation></message>
  <message><source>image</source><translation>Kép</translation></message>
  <message><source>images</source><translation>Képek</translation></message>
  <message><source>images_enabled</source><translation>Bekapcsolt képek</translation></message>
  <message><source>images_oriented</source><translation>Tájékozott képek</translation></message>
  <message><source>images_total</source><translation>Képek</translation></message>
  <message><source>images_with_position</source><translation>Pozícióval rendelkező képek</translation></message>
  <message><source>legend_cut</source><translation>Bevágás</translation></message>
  <message><source>legend_fill</source><translation>Töltés</translation></message>
  <message><source>measurements_file_suffix</source><translation>mérések</translation></message>
  <message><source>measurements_report</source><translation>Mérési jelentés</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>name</source><translation>Név</translation></message>
  <message><source>no_dsm</source><translation>Nincs kiválasztott digitális felületmodell.</translation></message>
  <message><source>no_ground_control_points</source><translation>A projektnek nincsenek illesztőpontjai.</translation></message>
  <message><source>no_images</source><translation>A projekt nem tartalmaz képeket.</translation></message>
  <message><source>no_measurements</source><translation>A jelentés nem tartalmaz sem térfogatot, sem szelvényt.</translation></message>
  <message><source>no_orthophoto</source><translation>Nincs kiválasztott ortofotó.</translation></message>
  <message><source>no_point_cloud</source><translation>Nincs kiválasztott pontfelhő.</translation></message>
  <message><source>not_oriented</source><translation>A képek nincsenek tájékozva.</translation></message>
  <message><source>not_triangulated</source><translation>Nincs háromszögelve</translation></message>
  <message><source>orientation</source><translation>Tájékozás</translation></message>
  <message><source>orthophoto</source><translation>Ortofotó</translation></message>
  <message><source>overlap</source><translation>Képátfedés</translation></message>
  <message><source>overlap_caption</source><translation>Az egyes helyeket látó kamerák száma</translation></message>
  <message><source>overview</source><translation>Áttekintés</translation></message>
  <message><source>overview_caption</source><translation>Tájékozott kamerák és felmért pontok</translation></message>
  <message><source>pixel_size</source><translation>Pixelméret</translation></message>
  <message><source>pixels</source><translation>Pixelek</translation></message>
  <message><source>plan_caption</source><translation>Térfogatok és szelvények alaprajzon</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhő</translation></message>
  <message><source>points</source><translation>Pontok</translation></message>
  <message><source>profile_caption</source><translation>Magassági torzítás %1×</translation></message>
  <message><source>profile_kind</source><translation>Fajta</translation></message>
  <message><source>profile_length</source><translation>Hossz</translation></message>
  <message><source>profile_longitudinal</source><translation>Hossz-szelvény</translation></message>
  <message><source>profile_points</source><translation>Mintavételezett pontok</translation></message>
  <message><source>profile_transverse</source><translation>Keresztszelvény</translation></message>
  <message><source>profile_without_points</source><translation>A szelvénynek nincsenek mintavételezett pontjai.</translation></message>
  <message><source>profiles</source><translation>Szelvények</translation></message>
  <message><source>project_report</source><translation>Projektjelentés</translation></message>
  <message><source>report_file_suffix</source><translation>jelentés</translation></message>
  <message><source>reprojection_error_mean</source><translation>Átlagos visszavetítési hiba</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS visszavetítési hiba</translation></message>
  <message><source>telemetry_deviation</source><translation>Eltérés a telemetriától</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS eltérés a telemetriától magasságban</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS eltérés a telemetriától vízszintesen</translation></message>
  <message><source>tie_points</source><translation>Kötőpontok</translation></message>
  <message><source>triangles</source><translation>Háromszögek</translation></message>
  <message><source>validation_point</source><translation>Ellenőrző pont</translation></message>
  <message><source>volume_area_2d</source><translation>2D terület</translation></message>
  <message><source>volume_area_3d</source><translation>3D terület</translation></message>
  <message><source>volume_cut</source><translation>Bevágás</translation></message>
  <message><source>volume_fill</source><translation>Töltés</translation></message>
  <message><source>volume_name</source><translation>Térfogat</translation></message>
  <message><source>volume_sum</source><translation>Összeg</translation></message>
  <message><source>volume_total</source><translation>Összesen</translation></message>
  <message><source>volumes</source><translation>Térfogatok</translation></message>
  <message><source>gcp_error_sign</source><translation>Minden hiba a pont bemért helyzete mínusz a fényképek által mért helyzet.</translation></message>
  <message><source>gcp_marks</source><translation>A pontok jelölései a fényképeken, a legrosszabbak elöl</translation></message>
  <message><source>mark_residual</source><translation>A jelöléstől a kiegyenlített pontig</translation></message>
  <message><source>drawn_accuracy</source><translation>Az illesztésből kapott pontosság azokra a pontokra, amelyekre a lista nem ad meg: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS vízszintesen</translation></message>
  <message><source>rms_height</source><translation>RMS magasságban</translation></message>
  <message><source>rms_total</source><translation>RMS összesen</translation></message>
  <message><source>rms_gcps</source><translation>Illesztőpontok (%1)</translation></message>
  <message><source>rms_validation</source><translation>Ellenőrző pontok (%1)</translation></message>
  <message><source>marked_once</source><translation>Csak itt jelölve: %1; egy pont használatához két fényképen kell jelölés</translation></message>
</context>
</TS>
