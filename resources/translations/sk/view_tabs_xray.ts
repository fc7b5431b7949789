<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Pri %1 by na pixel pripadal asi jeden bod.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1“ ukazuje bod na %2 svojich pixelov pri %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Jeho priestor obsahuje %1 bodov mračna, na %2 pixelov: %3 bodov na pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Vykreslených je %1 z nich (%2): ostatné ležia na plochách natočených k pohľadu, ktoré sa strácajú.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Hrubšie pixely by ich neukázali.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Pri %1 by na pixel pripadal asi jeden vykreslený bod.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Aj pri %1, najhrubšom pixeli, ktorý dialóg prijme, by na pixel pripadalo asi %2 vykreslených bodov.</translation></message>
  <message><source>nearly_empty_title</source><translation>Zobrazené takmer nič</translation></message>
  <message><source>tools</source><translation>Nástroje</translation></message>
  <message><source>views</source><translation>Pohľady</translation></message>
  <message><source>align_xray_tooltip</source><translation>Zarovnať model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Vypočítať nový pôdorys/rez</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Nástroj kreslenia bodov</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Nástroj kreslenia línií</translation></message>
  <message><source>snap_mode_point</source><translation>Bod</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Koncový bod</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Stred úsečky</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbližší</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Kolmo</translation></message>
  <message><source>object_ucs</source><translation>Objektový USS</translation></message>
  <message><source>snapper_settings</source><translation>Nastavenia prichytávania:</translation></message>
  <message><source>ucs_settings</source><translation>Nastavenia USS:</translation></message>
  <message><source>select_all</source><translation>Vybrať všetko</translation></message>
  <message><source>deselect_all</source><translation>Zrušiť výber všetkého</translation></message>
  <message><source>recalculate</source><translation>Prepočítať</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Röntgen nemožno prepočítať bez zdrojového mračna bodov</translation></message>
  <message><source>detect_lines</source><translation>Detegovať línie</translation></message>
  <message><source>save_as</source><translation>Uložiť ako...</translation></message>
  <message><source>delete</source><translation>Vymazať</translation></message>
  <message><source>confirm_delete</source><translation>Chcete vymazať %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Štandardný pohľad nemožno vymazať</translation></message>
  <message><source>properties</source><translation>Vlastnosti</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Tento röntgen nemožno prepočítať, pretože zdrojové mračno bodov bolo vymazané.</translation></message>
  <message><source>calculating_xray</source><translation>Výpočet 2D pohľadov</translation></message>
  <message><source>cloud_xray_process</source><translation>Spracovanie pohľadu %1</translation></message>
  <message><source>layout</source><translation>Pôdorys</translation></message>
  <message><source>section</source><translation>Rez</translation></message>
  <message><source>detecting_lines</source><translation>Detekcia línií</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Zhora</translation></message>
  <message><source>front</source><translation>Spredu</translation></message>
  <message><source>right</source><translation>Sprava</translation></message>
  <message><source>views</source><translation>Pohľady</translation></message>
</context>
</TS>
