<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Pri %1 bi bila na piko približno ena točka.</translation></message>
  <message><source>nearly_empty_image</source><translation>»%1« prikazuje točko na %2 svojih slikovnih pik pri %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Njegov kvader vsebuje %1 točk oblaka, na %2 slikovnih pik: %3 točk na piko.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Narisanih je %1 od njih (%2): ostale ležijo na ploskvah, obrnjenih proti pogledu, ki zbledijo.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Večje slikovne pike jih ne bi prikazale.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Pri %1 bi bila na piko približno ena narisana točka.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Tudi pri %1, največji piki, ki jo pogovorno okno sprejme, bi bilo na piko približno %2 narisanih točk.</translation></message>
  <message><source>nearly_empty_title</source><translation>Prikazano skoraj nič</translation></message>
  <message><source>tools</source><translation>Orodja</translation></message>
  <message><source>views</source><translation>Pogledi</translation></message>
  <message><source>align_xray_tooltip</source><translation>Poravnaj model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Izračunaj nov tloris/prerez</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Orodje za risanje točk</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Orodje za risanje linij</translation></message>
  <message><source>snap_mode_point</source><translation>Točka</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Končna točka</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Središčna točka</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbližja</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Pravokotno</translation></message>
  <message><source>object_ucs</source><translation>UCS objekta</translation></message>
  <message><source>snapper_settings</source><translation>Nastavitve pripenjanja:</translation></message>
  <message><source>ucs_settings</source><translation>Nastavitve UCS:</translation></message>
  <message><source>select_all</source><translation>Izberi vse</translation></message>
  <message><source>deselect_all</source><translation>Prekliči izbor vseh</translation></message>
  <message><source>recalculate</source><translation>Ponovno izračunaj</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Rentgena ni mogoče ponovno izračunati brez izvornega oblaka točk</translation></message>
  <message><source>detect_lines</source><translation>Zaznaj linije</translation></message>
  <message><source>save_as</source><translation>Shrani kot...</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>confirm_delete</source><translation>Ali želite izbrisati %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Standardnega pogleda ni mogoče izbrisati</translation></message>
  <message><source>properties</source><translation>Lastnosti</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Ponovni izračun tega rentgena ni mogoč, ker je bil izvorni oblak točk izbrisan.</translation></message>
  <message><source>calculating_xray</source><translation>Izračun 2D pogledov</translation></message>
  <message><source>cloud_xray_process</source><translation>Obdelava pogleda %1</translation></message>
  <message><source>layout</source><translation>Tloris</translation></message>
  <message><source>section</source><translation>Prerez</translation></message>
  <message><source>detecting_lines</source><translation>Zaznavanje linij</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Zgoraj</translation></message>
  <message><source>front</source><translation>Spredaj</translation></message>
  <message><source>right</source><translation>Desno</translation></message>
  <message><source>views</source><translation>Pogledi</translation></message>
</context>
</TS>
