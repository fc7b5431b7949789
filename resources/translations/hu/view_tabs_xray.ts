<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>%1 mellett nagyjából egy pont jutna egy képpontra.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1” képpontjainak %2-án látszik pont %3 mellett.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>A doboza a felhő %1 pontját tartalmazza, a képpontok %2-án: %3 pont képpontonként.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Ezek közül %1 látszik (%2): a többi a nézet felé forduló felületeken fekszik, amelyek elhalványulnak.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Durvább képpontok sem mutatnák meg őket.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>%1 mellett nagyjából egy megjelenített pont jutna egy képpontra.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Még %1 mellett is, amely a párbeszédablakban megadható legdurvább képpont, nagyjából %2 megjelenített pont jutna egy képpontra.</translation></message>
  <message><source>nearly_empty_title</source><translation>Szinte semmi sem látszik</translation></message>
  <message><source>tools</source><translation>Eszközök</translation></message>
  <message><source>views</source><translation>Nézetek</translation></message>
  <message><source>align_xray_tooltip</source><translation>Modell igazítása</translation></message>
  <message><source>layout_section_tooltip</source><translation>Új alaprajz/metszet számítása</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Pontrajzoló eszköz</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Vonalrajzoló eszköz</translation></message>
  <message><source>snap_mode_point</source><translation>Pont</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Végpont</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Felezőpont</translation></message>
  <message><source>snap_mode_nearest</source><translation>Legközelebbi</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Merőleges</translation></message>
  <message><source>object_ucs</source><translation>Objektum UCS</translation></message>
  <message><source>snapper_settings</source><translation>Illesztés beállításai:</translation></message>
  <message><source>ucs_settings</source><translation>UCS beállításai:</translation></message>
  <message><source>select_all</source><translation>Összes kijelölése</translation></message>
  <message><source>deselect_all</source><translation>Kijelölés megszüntetése</translation></message>
  <message><source>recalculate</source><translation>Újraszámítás</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>A röntgen nem számítható újra forráspontfelhő nélkül</translation></message>
  <message><source>detect_lines</source><translation>Vonalak felismerése</translation></message>
  <message><source>save_as</source><translation>Mentés másként...</translation></message>
  <message><source>delete</source><translation>Törlés</translation></message>
  <message><source>confirm_delete</source><translation>Törli ezt: %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>A szabványos nézet nem törölhető</translation></message>
  <message><source>properties</source><translation>Tulajdonságok</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Ez a röntgen nem számítható újra, mert a forráspontfelhőt törölték.</translation></message>
  <message><source>calculating_xray</source><translation>2D nézetek számítása</translation></message>
  <message><source>cloud_xray_process</source><translation>%1 nézet feldolgozása</translation></message>
  <message><source>layout</source><translation>Alaprajz</translation></message>
  <message><source>section</source><translation>Metszet</translation></message>
  <message><source>detecting_lines</source><translation>Vonalak felismerése</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Felül</translation></message>
  <message><source>front</source><translation>Elöl</translation></message>
  <message><source>right</source><translation>Jobbra</translation></message>
  <message><source>views</source><translation>Nézetek</translation></message>
</context>
</TS>
