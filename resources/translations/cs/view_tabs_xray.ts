<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Při %1 by na pixel připadal asi jeden bod.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1“ ukazuje bod na %2 svých pixelů při %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Jeho prostor obsahuje %1 bodů mračna, na %2 pixelů: %3 bodů na pixel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Vykresleno je %1 z nich (%2): ostatní leží na plochách natočených k pohledu, které se vytrácejí.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Hrubší pixely by je neukázaly.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Při %1 by na pixel připadal asi jeden vykreslený bod.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>I při %1, nejhrubším pixelu, který dialog přijme, by na pixel připadalo asi %2 vykreslených bodů.</translation></message>
  <message><source>nearly_empty_title</source><translation>Zobrazeno téměř nic</translation></message>
  <message><source>tools</source><translation>Nástroje</translation></message>
  <message><source>views</source><translation>Pohledy</translation></message>
  <message><source>align_xray_tooltip</source><translation>Zarovnat model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Vypočítat nový půdorys/řez</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Nástroj kreslení bodů</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Nástroj kreslení linií</translation></message>
  <message><source>snap_mode_point</source><translation>Bod</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Koncový bod</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Střed úsečky</translation></message>
  <message><source>snap_mode_nearest</source><translation>Nejbližší</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Kolmo</translation></message>
  <message><source>object_ucs</source><translation>Objektový USS</translation></message>
  <message><source>snapper_settings</source><translation>Nastavení přichytávání:</translation></message>
  <message><source>ucs_settings</source><translation>Nastavení USS:</translation></message>
  <message><source>select_all</source><translation>Vybrat vše</translation></message>
  <message><source>deselect_all</source><translation>Zrušit výběr všeho</translation></message>
  <message><source>recalculate</source><translation>Přepočítat</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Rentgen nelze přepočítat bez zdrojového mračna bodů</translation></message>
  <message><source>detect_lines</source><translation>Detekovat linie</translation></message>
  <message><source>save_as</source><translation>Uložit jako...</translation></message>
  <message><source>delete</source><translation>Smazat</translation></message>
  <message><source>confirm_delete</source><translation>Chcete smazat %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Standardní pohled nelze smazat</translation></message>
  <message><source>properties</source><translation>Vlastnosti</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Tento rentgen nelze přepočítat, protože zdrojové mračno bodů bylo smazáno.</translation></message>
  <message><source>calculating_xray</source><translation>Výpočet 2D pohledů</translation></message>
  <message><source>cloud_xray_process</source><translation>Zpracování pohledu %1</translation></message>
  <message><source>layout</source><translation>Půdorys</translation></message>
  <message><source>section</source><translation>Řez</translation></message>
  <message><source>detecting_lines</source><translation>Detekce linií</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Shora</translation></message>
  <message><source>front</source><translation>Zepředu</translation></message>
  <message><source>right</source><translation>Zprava</translation></message>
  <message><source>views</source><translation>Pohledy</translation></message>
</context>
</TS>
