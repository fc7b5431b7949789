<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Pri %1 bila bi otprilike jedna tačka po pikselu.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1” prikazuje tačku na %2 svojih piksela pri %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Njegov okvir sadrži %1 tačaka oblaka, na %2 piksela: %3 tačaka po pikselu.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Iscrtano ih je %1 (%2): ostale leže na površima okrenutim ka pogledu, koje blede.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Grublji pikseli ih ne bi prikazali.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Pri %1 bila bi otprilike jedna iscrtana tačka po pikselu.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Čak i pri %1, najgrubljem pikselu koji dijalog prihvata, bilo bi otprilike %2 iscrtanih tačaka po pikselu.</translation></message>
  <message><source>nearly_empty_title</source><translation>Gotovo ništa nije prikazano</translation></message>
  <message><source>tools</source><translation>Alati</translation></message>
  <message><source>views</source><translation>Pogledi</translation></message>
  <message><source>align_xray_tooltip</source><translation>Poravnaj model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Izračunaj novu osnovu/presek</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Alat za crtanje tačaka</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Alat za crtanje linija</translation></message>
  <message><source>snap_mode_point</source><translation>Tačka</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Krajnja tačka</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Središte</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbliža</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Upravno</translation></message>
  <message><source>object_ucs</source><translation>UCS objekta</translation></message>
  <message><source>snapper_settings</source><translation>Podešavanja privlačenja:</translation></message>
  <message><source>ucs_settings</source><translation>Podešavanja UCS:</translation></message>
  <message><source>select_all</source><translation>Izaberi sve</translation></message>
  <message><source>deselect_all</source><translation>Poništi ceo izbor</translation></message>
  <message><source>recalculate</source><translation>Ponovo izračunaj</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Rendgen nije moguće ponovo izračunati bez izvornog oblaka tačaka</translation></message>
  <message><source>detect_lines</source><translation>Detektuj linije</translation></message>
  <message><source>save_as</source><translation>Sačuvaj kao...</translation></message>
  <message><source>delete</source><translation>Obriši</translation></message>
  <message><source>confirm_delete</source><translation>Želite li da obrišete %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Standardni pogled nije moguće obrisati</translation></message>
  <message><source>properties</source><translation>Svojstva</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Ponovni proračun ovog rendgena nije moguć jer je izvorni oblak tačaka obrisan.</translation></message>
  <message><source>calculating_xray</source><translation>Proračun 2D pogleda</translation></message>
  <message><source>cloud_xray_process</source><translation>Obrada pogleda %1</translation></message>
  <message><source>layout</source><translation>Osnova</translation></message>
  <message><source>section</source><translation>Presek</translation></message>
  <message><source>detecting_lines</source><translation>Detekcija linija</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Odozgo</translation></message>
  <message><source>front</source><translation>Spreda</translation></message>
  <message><source>right</source><translation>Zdesna</translation></message>
  <message><source>views</source><translation>Pogledi</translation></message>
</context>
</TS>
