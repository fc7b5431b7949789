<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="pl">
<context><name>QvXrayTab</name>
  <message><source>nearly_empty_filling</source><translation>Przy %1 na piksel przypadałby mniej więcej jeden punkt.</translation></message>
  <message><source>nearly_empty_image</source><translation>„%1” pokazuje punkt na %2 swoich pikseli przy %3.</translation></message>
  <message><source>nearly_empty_cloud</source><translation>Jego prostopadłościan zawiera %1 punktów chmury, na %2 pikseli: %3 punktów na piksel.</translation></message>
  <message><source>nearly_empty_faded</source><translation>Narysowano %1 z nich (%2): pozostałe leżą na powierzchniach zwróconych ku widokowi, które zanikają.</translation></message>
  <message><source>nearly_empty_faded_only</source><translation>Większe piksele by ich nie pokazały.</translation></message>
  <message><source>nearly_empty_filling_drawn</source><translation>Przy %1 na piksel przypadałby mniej więcej jeden narysowany punkt.</translation></message>
  <message><source>nearly_empty_coarsest</source><translation>Nawet przy %1, największym pikselu, jaki przyjmuje okno dialogowe, na piksel przypadałoby około %2 narysowanych punktów.</translation></message>
  <message><source>nearly_empty_title</source><translation>Prawie nic nie zobrazowano</translation></message>
  <message><source>tools</source><translation>Narzędzia</translation></message>
  <message><source>views</source><translation>Widoki</translation></message>
  <message><source>align_xray_tooltip</source><translation>Wyrównaj model</translation></message>
  <message><source>layout_section_tooltip</source><translation>Oblicz nowy rzut/przekrój</translation></message>
  <message><source>cad_draw_points_tooltip</source><translation>Narzędzie rysowania punktów</translation></message>
  <message><source>cad_draw_lines_tooltip</source><translation>Narzędzie rysowania linii</translation></message>
  <message><source>snap_mode_point</source><translation>Punkt</translation></message>
  <message><source>snap_mode_endpoint</source><translation>Punkt końcowy</translation></message>
  <message><source>snap_mode_midpoint</source><translation>Punkt środkowy</translation></message>
  <message><source>snap_mode_nearest</source><translation>Najbliższy</translation></message>
  <message><source>snap_mode_perpendicular</source><translation>Prostopadle</translation></message>
  <message><source>object_ucs</source><translation>LUW obiektu</translation></message>
  <message><source>snapper_settings</source><translation>Ustawienia przyciągania:</translation></message>
  <message><source>ucs_settings</source><translation>Ustawienia LUW:</translation></message>
  <message><source>select_all</source><translation>Zaznacz wszystko</translation></message>
  <message><source>deselect_all</source><translation>Odznacz wszystko</translation></message>
  <message><source>recalculate</source><translation>Przelicz</translation></message>
  <message><source>cannot_recalculate_xray_with_no_pointcloud_tooltip</source><translation>Nie można przeliczyć prześwietlenia bez źródłowej chmury punktów</translation></message>
  <message><source>detect_lines</source><translation>Wykryj linie</translation></message>
  <message><source>save_as</source><translation>Zapisz jako...</translation></message>
  <message><source>delete</source><translation>Usuń</translation></message>
  <message><source>confirm_delete</source><translation>Czy chcesz usunąć %1?</translation></message>
  <message><source>cannot_delete_standard_view_tooltip</source><translation>Nie można usunąć widoku standardowego</translation></message>
  <message><source>properties</source><translation>Właściwości</translation></message>
  <message><source>no_point_cloud_in_xray</source><translation>Nie można przeliczyć tego prześwietlenia, ponieważ źródłowa chmura punktów została usunięta.</translation></message>
  <message><source>calculating_xray</source><translation>Obliczanie widoków 2D</translation></message>
  <message><source>cloud_xray_process</source><translation>Przetwarzanie widoku %1</translation></message>
  <message><source>layout</source><translation>Rzut</translation></message>
  <message><source>section</source><translation>Przekrój</translation></message>
  <message><source>detecting_lines</source><translation>Wykrywanie linii</translation></message>
</context>
<context><name>XrayListModel</name>
  <message><source>top</source><translation>Góra</translation></message>
  <message><source>front</source><translation>Przód</translation></message>
  <message><source>right</source><translation>Prawo</translation></message>
  <message><source>views</source><translation>Widoki</translation></message>
</context>
</TS>
