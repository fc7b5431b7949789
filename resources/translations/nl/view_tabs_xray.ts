<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Bij %1 zou er ongeveer één punt per pixel zijn.</translation></message>
  <message><source>nearly_empty_image</source><translation>“%1” toont een punt op %2 van zijn pixels bij %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Zijn kader bevat %1 punten van de puntenwolk, op %2 van de pixels: %3 punten per pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>%1 daarvan zijn getekend (%2): de andere liggen op vlakken die naar het aanzicht gekeerd zijn en vervagen.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Grovere pixels zouden ze niet tonen.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Bij %1 zou er ongeveer één getekend punt per pixel zijn.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Zelfs bij %1, de grofste pixel die het dialoogvenster aanvaardt, zouden er ongeveer %2 getekende punten per pixel zijn.</translation></message>
  <message><source>nearly_empty_title</source><translation>Vrijwel niets afgebeeld</translation></message>
  <message><source>tools</source><translation>Gereedschappen</translation></message>
  <message><source>views</source><translation>Aanzichten</translation></message>
  <message><source>align_xray_tooltip</source><translation>Model uitlijnen</translation></message>
  <message><source>layout_section_tooltip</source><translation>Nieuwe plattegrond/doorsnede berekenen</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Gereedschap punten tekenen</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Gereedschap lijnen tekenen</translation></message>
  <message><source>snap_mode_point</source><translation>Punt</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Eindpunt</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Middelpunt</translation></message>
  <message><source>snap_mode_nearest</source><translation>Dichtstbijzijnde</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Loodrecht</translation></message>
  <message><source>object_ucs</source><translation>Object-UCS</translation></message>
  <message><source>snapper_settings</source><translation>Snapinstellingen:</translation></message>
  <message><source>ucs_settings</source><translation>UCS-instellingen:</translation></message>
  <message><source>select_all</source><translation>Alles selecteren</translation></message>
  <message><source>deselect_all</source><translation>Alles deselecteren</translation></message>
  <message><source>recalculate</source><translation>Opnieuw berekenen</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Kan het röntgenaanzicht niet opnieuw berekenen zonder de bronpuntenwolk</translation></message>
  <message><source>detect_lines</source><translation>Lijnen detecteren</translation></message>
  <message><source>save_as</source><translation>Opslaan als...</translation></message>
  <message><source>delete</source><translation>Verwijderen</translation></message>
  <message><source>confirm_delete</source><translation>Wilt u %1 verwijderen?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Kan een standaardaanzicht niet verwijderen</translation></message>
  <message><source>properties</source><translation>Eigenschappen</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Dit röntgenaanzicht kan niet opnieuw worden berekend, omdat de bronpuntenwolk is verwijderd.</translation></message>
  <message><source>calculating_xray</source><translation>2D-aanzichten worden berekend</translation></message>
  <message><source>cloud_xray_process</source><translation>Aanzicht %1 wordt verwerkt</translation></message>
  <message><source>layout</source><translation>Plattegrond</translation></message>
  <message><source>section</source><translation>Doorsnede</translation></message>
  <message><source>detecting_lines</source><translation>Lijnen worden gedetecteerd</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Boven</translation></message>
  <message><source>front</source><translation>Voor</translation></message>
  <message><source>right</source><translation>Rechts</translation></message>
  <message><source>views</source><translation>Aanzichten</translation></message>
</context>
</TS>
