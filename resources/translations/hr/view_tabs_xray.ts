<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Pri %1 bila bi otprilike jedna točka po pikselu.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1” prikazuje točku na %2 svojih piksela pri %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Njegov okvir sadrži %1 točaka oblaka, na %2 piksela: %3 točaka po pikselu.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Iscrtano ih je %1 (%2): ostale leže na plohama okrenutima prema pogledu, koje blijede.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Grublji pikseli ne bi ih prikazali.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Pri %1 bila bi otprilike jedna iscrtana točka po pikselu.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Čak i pri %1, najgrubljem pikselu koji dijalog prihvaća, bilo bi otprilike %2 iscrtanih točaka po pikselu.</translation></message>
  <message><source>nearly_empty_title</source><translation>Gotovo ništa nije prikazano</translation></message>
  <message><source>tools</source><translation>Alati</translation></message>
  <message><source>views</source><translation>Pogledi</translation></message>
  <message><source>align_xray_tooltip</source><translation>Poravnaj model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Izračunaj novi tlocrt/presjek</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Alat za crtanje točaka</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Alat za crtanje linija</translation></message>
  <message><source>snap_mode_point</source><translation>Točka</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Krajnja točka</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Polovište</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbliže</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Okomito</translation></message>
  <message><source>object_ucs</source><translation>UCS objekta</translation></message>
  <message><source>snapper_settings</source><translation>Postavke hvatanja:</translation></message>
  <message><source>ucs_settings</source><translation>Postavke UCS-a:</translation></message>
  <message><source>select_all</source><translation>Odaberi sve</translation></message>
  <message><source>deselect_all</source><translation>Poništi sav odabir</translation></message>
  <message><source>recalculate</source><translation>Ponovno izračunaj</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Rendgen nije moguće ponovno izračunati bez izvornog oblaka točaka</translation></message>
  <message><source>detect_lines</source><translation>Detektiraj linije</translation></message>
  <message><source>save_as</source><translation>Spremi kao...</translation></message>
  <message><source>delete</source><translation>Izbriši</translation></message>
  <message><source>confirm_delete</source><translation>Želite li izbrisati %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Standardni pogled nije moguće izbrisati</translation></message>
  <message><source>properties</source><translation>Svojstva</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Ponovni izračun ovog rendgena nije moguć jer je izvorni oblak točaka izbrisan.</translation></message>
  <message><source>calculating_xray</source><translation>Izračun 2D pogleda</translation></message>
  <message><source>cloud_xray_process</source><translation>Obrada pogleda %1</translation></message>
  <message><source>layout</source><translation>Tlocrt</translation></message>
  <message><source>section</source><translation>Presjek</translation></message>
  <message><source>detecting_lines</source><translation>Detekcija linija</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Odozgo</translation></message>
  <message><source>front</source><translation>Sprijeda</translation></message>
  <message><source>right</source><translation>Zdesna</translation></message>
  <message><source>views</source><translation>Pogledi</translation></message>
</context>
</TS>
