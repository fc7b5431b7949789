<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>MorReport</name>
  <message><source>axes</source><translation>Assen</translation></message>
  <message><source>camera</source><translation>Camera</translation></message>
  <message><source>camera_focal_adjusted</source><translation>Vereffende brandpuntsafstand</translation></message>
  <message><source>camera_focal_nominal</source><translation>Nominale brandpuntsafstand</translation></message>
  <message><source>camera_images</source><translation>Beelden</translation></message>
  <message><source>camera_positions</source><translation>Cameraposities</translation></message>
  <message><source>camera_size</source><translation>Beeldgrootte</translation></message>
  <message><source>cameras</source><translation>Camera's</translation></message>
  <message><source>cell_size</source><translation>Celgrootte</translation></message>
  <message><source>crs</source><translation>Coördinatenstelsel</translation></message>
  <message><source>crs_local</source><translation>Lokale coördinaten</translation></message>
  <message><source>date</source><translation>Datum</translation></message>
  <message><source>density</source><translation>Puntdichtheid</translation></message>
  <message><source>dsm</source><translation>Digitaal oppervlaktemodel</translation></message>
  <message><source>extent</source><translation>Omvang</translation></message>
  <message><source>gcp_error_3d</source><translation>3D-fout</translation></message>
  <message><source>gcp_error_axis1</source><translation>Fout %1</translation></message>
  <message><source>gcp_error_axis2</source><translation>Fout %1</translation></message>
  <message><source>gcp_error_axis3</source><translation>Fout %1</translation></message>
  <message><source>gcp_kind</source><translation>Soort</translation></message>
  <message><source>gcp_name</source><translation>Punt</translation></message>
  <message><source>grid_size</source><translation>Rastergrootte</translation></message>
  <message><source>ground_control_point</source><translation>Paspunt</translation></message>
  <message><source>ground_control_points</source><translation>Paspunten</translation></message>
  <message><source>heatmap_caption</source><translation>Dikte van ophoging en ontgraving</translation></message>
  <message><source>height_range</source><translation>Hoogten</translation></message>
  <message><source>image</source><translation>Beeld</translation></message>
  <message><source>images</source><translation>Beelden</translation></message>
  <message><source>images_enabled</source><translation>Ingeschakelde beelden</translation></message>
  <message><source>images_oriented</source><translation>Georiënteerde beelden</translation></message>
  <message><source>images_total</source><translation>Beelden</translation></message>
  <message><source>images_with_position</source><translation>Beelden met een positie</translation></message>
  <message><source>legend_cut</source><translation>Ontgraving</translation></message>
  <message><source>legend_fill</source><translation>Ophoging</translation></message>
  <message><source>measurements_file_suffix</source><translation>metingen</translation></message>
  <message><source>measurements_report</source><translation>Meetrapport</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>name</source><translation>Naam</translation></message>
  <message><source>no_dsm</source><translation>Er is geen digitaal oppervlaktemodel gekozen.</translation></message>
  <message><source>no_ground_control_points</source><translation>Het project heeft geen paspunten.</translation></message>
  <message><source>no_images</source><translation>Het project bevat geen beelden.</translation></message>
  <message><source>no_measurements</source><translation>Het rapport bevat geen volumes en geen profielen.</translation></message>
  <message><source>no_orthophoto</source><translation>Er is geen orthofoto gekozen.</translation></message>
  <message><source>no_point_cloud</source><translation>Er is geen puntenwolk gekozen.</translation></message>
  <message><source>not_oriented</source><translation>De beelden zijn niet georiënteerd.</translation></message>
  <message><source>not_triangulated</source><translation>Niet getrianguleerd</translation></message>
  <message><source>orientation</source><translation>Oriëntatie</translation></message>
  <message><source>orthophoto</source><translation>Orthofoto</translation></message>
  <message><source>overlap</source><translation>Beeldoverlap</translation></message>
  <message><source>overlap_caption</source><translation>Aantal camera's dat elke plek ziet</translation></message>
  <message><source>overview</source><translation>Overzicht</translation></message>
  <message><source>overview_caption</source><translation>Georiënteerde camera's en ingemeten punten</translation></message>
  <message><source>pixel_size</source><translation>Pixelgrootte</translation></message>
  <message><source>pixels</source><translation>Pixels</translation></message>
  <message><source>plan_caption</source><translation>Volumes en profielen in bovenaanzicht</translation></message>
  <message><source>point_cloud</source><translation>Puntenwolk</translation></message>
  <message><source>points</source><translation>Punten</translation></message>
  <message><source>profile_caption</source><translation>Verticale overdrijving %1×</translation></message>
  <message><source>profile_kind</source><translation>Soort</translation></message>
  <message><source>profile_length</source><translation>Lengte</translation></message>
  <message><source>profile_longitudinal</source><translation>Lengteprofiel</translation></message>
  <message><source>profile_points</source><translation>Bemonsterde punten</translation></message>
  <message><source>profile_transverse</source><translation>Dwarsprofiel</translation></message>
  <message><source>profile_without_points</source><translation>Het profiel heeft geen bemonsterde punten.</translation></message>
  <message><source>profiles</source><translation>Profielen</translation></message>
  <message><source>project_report</source><translation>Projectrapport</translation></message>
  <message><source>report_file_suffix</source><translation>rapport</translation></message>
  <message><source>reprojection_error_mean</source><translation>Gemiddelde herprojectiefout</translation></message>
  <message><source>reprojection_error_rms</source><translation>RMS-herprojectiefout</translation></message>
  <message><source>telemetry_deviation</source><translation>Afwijking ten opzichte van de telemetrie</translation></message>
  <message><source>telemetry_deviation_height</source><translation>RMS-afwijking ten opzichte van de telemetrie in hoogte</translation></message>
  <message><source>telemetry_deviation_plan</source><translation>RMS-afwijking ten opzichte van de telemetrie in ligging</translation></message>
  <message><source>tie_points</source><translation>Verbindingspunten</translation></message>
  <message><source>triangles</source><translation>Driehoeken</translation></message>
  <message><source>validation_point</source><translation>Controlepunt</translation></message>
  <message><source>volume_area_2d</source><translation>2D-oppervlakte</translation></message>
  <message><source>volume_area_3d</source><translation>3D-oppervlakte</translation></message>
  <message><source>volume_cut</source><translation>Ontgraving</translation></message>
  <message><source>volume_fill</source><translation>Ophoging</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>volume_sum</source><translation>Som</translation></message>
  <message><source>volume_total</source><translation>Totaal</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
  <message><source>gcp_error_sign</source><translation>Elke fout is de ingemeten positie van het punt min de positie die de foto's meten.</translation></message>
  <message><source>gcp_marks</source><translation>Markeringen van de punten in de foto's, slechtste eerst</translation></message>
  <message><source>mark_residual</source><translation>Van de markering tot het vereffende punt</translation></message>
  <message><source>drawn_accuracy</source><translation>Uit de aanpassing afgeleide nauwkeurigheid voor de punten waarvoor de lijst er geen geeft: %1</translation></message>
  <message><source>rms_plan</source><translation>RMS in ligging</translation></message>
  <message><source>rms_height</source><translation>RMS in hoogte</translation></message>
  <message><source>rms_total</source><translation>RMS in totaal</translation></message>
  <message><source>rms_gcps</source><translation>Grondcontrolepunten (%1)</translation></message>
  <message><source>rms_validation</source><translation>Controlepunten (%1)</translation></message>
  <message><source>marked_once</source><translation>Alleen in %1 gemarkeerd: een punt heeft markeringen in twee foto's nodig om gebruikt te worden</translation></message>
</context>
</TS>
