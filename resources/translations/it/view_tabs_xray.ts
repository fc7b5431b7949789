<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>A %1 ci sarebbe circa un punto per pixel.</translation></message>
  <message><source>nearly_empty_image</source><translation>«%1» mostra un punto sul %2 dei suoi pixel a %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Il suo riquadro contiene %1 punti della nuvola, sul %2 dei pixel: %3 punti per pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Ne sono disegnati %1 (%2): gli altri si trovano su superfici rivolte verso la vista, che sfumano.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Pixel più grandi non li mostrerebbero.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>A %1 ci sarebbe circa un punto disegnato per pixel.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Anche a %1, il pixel più grande che la finestra di dialogo accetta, ci sarebbero circa %2 punti disegnati per pixel.</translation></message>
  <message><source>nearly_empty_title</source><translation>Quasi nulla rappresentato</translation></message>
  <message><source>tools</source><translation>Strumenti</translation></message>
  <message><source>views</source><translation>Viste</translation></message>
  <message><source>align_xray_tooltip</source><translation>Allinea modello</translation></message>
  <message><source>layout_section_tooltip</source><translation>Calcola nuova planimetria/sezione</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Strumento di disegno punti</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Strumento di disegno linee</translation></message>
  <message><source>snap_mode_point</source><translation>Punto</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Estremità</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Punto medio</translation></message>
  <message><source>snap_mode_nearest</source><translation>Vicino</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Perpendicolare</translation></message>
  <message><source>object_ucs</source><translation>UCS dell'oggetto</translation></message>
  <message><source>snapper_settings</source><translation>Impostazioni di snap:</translation></message>
  <message><source>ucs_settings</source><translation>Impostazioni UCS:</translation></message>
  <message><source>select_all</source><translation>Seleziona tutto</translation></message>
  <message><source>deselect_all</source><translation>Deseleziona tutto</translation></message>
  <message><source>recalculate</source><translation>Ricalcola</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Impossibile ricalcolare la vista a raggi X senza la nuvola di punti di origine</translation></message>
  <message><source>detect_lines</source><translation>Rileva linee</translation></message>
  <message><source>save_as</source><translation>Salva con nome...</translation></message>
  <message><source>delete</source><translation>Elimina</translation></message>
  <message><source>confirm_delete</source><translation>Eliminare %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Impossibile eliminare una vista standard</translation></message>
  <message><source>properties</source><translation>Proprietà</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Impossibile ricalcolare questa vista a raggi X perché la nuvola di punti di origine è stata eliminata.</translation></message>
  <message><source>calculating_xray</source><translation>Calcolo delle viste 2D</translation></message>
  <message><source>cloud_xray_process</source><translation>Elaborazione della vista %1</translation></message>
  <message><source>layout</source><translation>Planimetria</translation></message>
  <message><source>section</source><translation>Sezione</translation></message>
  <message><source>detecting_lines</source><translation>Rilevamento delle linee</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Alto</translation></message>
  <message><source>front</source><translation>Fronte</translation></message>
  <message><source>right</source><translation>Destra</translation></message>
  <message><source>views</source><translation>Viste</translation></message>
</context>
</TS>
