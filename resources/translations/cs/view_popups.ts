<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Vše</translation></message>
  <message><source>all_tooltip</source><translation>Vše: párovat všechny dvojice snímků</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>feature_detection</source><translation>Detekce význačných bodů</translation></message>
  <message><source>feature_extraction_mode</source><translation>Úroveň detekce význačných bodů:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extrémní</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Vysoká</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normální</translation></message>
  <message><source>generic_pair</source><translation>Obecné</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Obecné: párovat jen podobné snímky</translation></message>
  <message><source>max_cpu_workers</source><translation>Maximum vláken CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Maximum detekovaných bodů:</translation></message>
  <message><source>mode</source><translation>Režim</translation></message>
  <message><source>mode_global</source><translation>Globální</translation></message>
  <message><source>mode_global_note</source><translation>Rychlejší – vhodné pro větší datové sady</translation></message>
  <message><source>mode_hybrid</source><translation>Hybridní</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globální + inkrementální režim</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementální</translation></message>
  <message><source>mode_incremental_note</source><translation>Pomalejší – vhodné pro menší datové sady</translation></message>
  <message><source>neighbours</source><translation>Sousedé:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Počet po sobě jdoucích snímků, se kterými se páruje.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Použít telemetrická data:</translation></message>
  <message><source>orientation</source><translation>Orientace</translation></message>
  <message><source>orientation_auto</source><translation>Automaticky</translation></message>
  <message><source>orientation_no</source><translation>Ne</translation></message>
  <message><source>orientation_yes</source><translation>Ano</translation></message>
  <message><source>pair_selection</source><translation>Výběr dvojic</translation></message>
  <message><source>pair_selection_mode</source><translation>Režim:</translation></message>
  <message><source>sequential_pair</source><translation>Sekvenční</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sekvenční: párovat jen po sobě jdoucí snímky</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetrie</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetrie: použít telemetrii pro párování snímků</translation></message>
  <message><source>title</source><translation>Vyrovnání svazku paprsků</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Ohnisková vzdálenost</translation></message>
  <message><source>global_shutter</source><translation>Globální závěrka</translation></message>
  <message><source>initial</source><translation>Počáteční</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektiv</translation></message>
  <message><source>load</source><translation>Načíst parametry kamery</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Tento soubor není kompatibilní s aktuální kamerou. Kompatibilní jsou jen soubory se stejnou značkou, modelem, ohniskovou vzdáleností a objektivem.</translation></message>
  <message><source>load_failed_message</source><translation>Při načítání parametrů kamery došlo k chybě.</translation></message>
  <message><source>load_failed_title</source><translation>Chyba při načítání parametrů kamery</translation></message>
  <message><source>load_title</source><translation>Načíst parametry kamery</translation></message>
  <message><source>locked</source><translation>Zamčeno</translation></message>
  <message><source>no_data</source><translation>žádná data</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Optimalizované</translation></message>
  <message><source>parameters</source><translation>Parametry</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Rozlišení</translation></message>
  <message><source>rolling_shutter</source><translation>Rolovací závěrka</translation></message>
  <message><source>save</source><translation>Uložit parametry kamery</translation></message>
  <message><source>save_title</source><translation>Uložit parametry kamery</translation></message>
  <message><source>shutter_type</source><translation>Typ závěrky kamery</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametry kamery</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Počet nejbližších sousedů:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relativní velikost zjednodušeného mračna:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Vypočítat texturu:</translation></message>
  <message><source>max_triangles</source><translation>Max. trojúhelníků:</translation></message>
  <message><source>simplification_factor</source><translation>Zredukovat síť na:</translation></message>
  <message><source>texture_resolution</source><translation>Rozlišení textury:</translation></message>
  <message><source>texture_resolution_full</source><translation>Plné</translation></message>
  <message><source>texture_resolution_half</source><translation>Poloviční</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Čtvrtinové</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Tuto zprávu již nezobrazovat</translation></message>
  <message><source>download_drivers</source><translation>Stáhnout ovladače</translation></message>
  <message><source>text</source><translation>Verze grafického ovladače nainstalovaná ve vašem systému nepodporuje verzi běhového prostředí CUDA %1, kterou aplikace vyžaduje. Tato nekompatibilita může vést k chybám při zpracování dat. Nejnovější ovladače stáhnete a nainstalujete na webu výrobce vaší grafické karty nebo podle jeho dokumentace podpory.</translation></message>
  <message><source>title</source><translation>Nedostatečná verze grafického ovladače</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>level_extreme</source><translation>Extrémní</translation></message>
  <message><source>level_high</source><translation>Vysoká</translation></message>
  <message><source>level_low</source><translation>Nízká</translation></message>
  <message><source>level_medium</source><translation>Střední</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Úroveň rekonstrukce:</translation></message>
  <message><source>title</source><translation>Hustá rekonstrukce</translation></message>
  <message><source>use_gpu</source><translation>Použít grafickou kartu (jen NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Vše</translation></message>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>buňka</numerusform><numerusform>buňky</numerusform><numerusform>buněk</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Výpočet pravidelné mřížové sítě</translation></message>
  <message><source>grid_cell_size</source><translation>Velikost buňky mřížky:</translation></message>
  <message><source>hole_filling_mode</source><translation>Režim vyplňování děr:</translation></message>
  <message><source>none</source><translation>Žádný</translation></message>
  <message><source>optimized</source><translation>Optimalizovaný</translation></message>
  <message><source>point_cloud</source><translation>Z mračna bodů:</translation></message>
  <message><source>point_cloud_classes</source><translation>Třídy bodů:</translation></message>
  <message><source>smoothing_size</source><translation>Velikost vyhlazení:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2D plochu nelze vypočítat</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Možnosti souboru</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>load_point_cloud</source><translation>Možnosti mračna bodů</translation></message>
  <message><source>load_geometry_data</source><translation>Možnosti CAD</translation></message>
  <message><source>save_dof</source><translation>Možnosti ortofota</translation></message>
  <message><source>save_mesh</source><translation>Možnosti sítě</translation></message>
  <message><source>save_point_cloud</source><translation>Možnosti mračna bodů</translation></message>
  <message><source>save_geometry_data</source><translation>Možnosti CAD</translation></message>
  <message><source>las_version</source><translation>Verze LAS</translation></message>
  <message><source>las_point_format</source><translation>Formát bodů</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automaticky (2, nebo 3 s časy GPS; 1.4 ve formátu 6 nebo 7 pro třídy nad 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automaticky (2, nebo 3 s časy GPS; třídy nad 31 se zapíší jako 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: poloha, intenzita, třída</translation></message>
  <message><source>las_point_format_1</source><translation>1: jako 0, s časem GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: jako 0, s barvou</translation></message>
  <message><source>las_point_format_3</source><translation>3: jako 0, s časem GPS a barvou</translation></message>
  <message><source>las_point_format_6</source><translation>6: rozšířený, s časem GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: rozšířený, s časem GPS a barvou</translation></message>
  <message><source>las_point_format_8</source><translation>8: rozšířený, s časem GPS, barvou a blízkým infračerveným</translation></message>
  <message><source>binary</source><translation>Binární</translation></message>
  <message><source>global_coordinates</source><translation>Úplné souřadnice (double)</translation></message>
  <message><source>colors</source><translation>Barvy</translation></message>
  <message><source>normals</source><translation>Normály</translation></message>
  <message><source>separator</source><translation>Oddělovač</translation></message>
  <message><source>decimals</source><translation>Desetinná místa</translation></message>
  <message><source>point_name</source><translation>Čísla bodů</translation></message>
  <message><source>texture</source><translation>Textura</translation></message>
  <message><source>point_code</source><translation>Kódy bodů</translation></message>
  <message><source>tessellate</source><translation>Položit linie na terén</translation></message>
  <message><source>pixel_width</source><translation>Velikost pixelu</translation></message>
  <message><source>split</source><translation>Rozdělit na části</translation></message>
  <message><source>max_tile_size</source><translation>Největší část [px]</translation></message>
  <message><source>companion</source><translation>Georeferencování</translation></message>
  <message><source>background</source><translation>Pozadí</translation></message>
  <message><source>layers</source><translation>Vrstvy</translation></message>
  <message><source>separator_space</source><translation>Mezera</translation></message>
  <message><source>separator_comma</source><translation>Čárka [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Středník [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulátor</translation></message>
  <message><source>companion_none</source><translation>Žádné</translation></message>
  <message><source>companion_world_file</source><translation>Soubor world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Rámec DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Značky GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>calculation_level</source><translation>Úroveň výpočtu:</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>from_images</source><translation>Ze snímků</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Nejprve importujte snímky a proveďte vyrovnání svazku</translation></message>
  <message><source>level_extreme</source><translation>Extrémní</translation></message>
  <message><source>level_high</source><translation>Vysoká</translation></message>
  <message><source>level_low</source><translation>Nízká</translation></message>
  <message><source>level_medium</source><translation>Střední</translation></message>
  <message><source>mesh_calculation</source><translation>Výpočet sítě</translation></message>
  <message><source>normals_calculation</source><translation>Výpočet normál</translation></message>
  <message><source>point_cloud_classes</source><translation>Třídy bodů:</translation></message>
  <message><source>point_clouds</source><translation>Mračna bodů:</translation></message>
  <message><source>source</source><translation>Zdroj:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>max_triangles</source><translation>Max. trojúhelníků:</translation></message>
  <message><source>mesh</source><translation>Síť:</translation></message>
  <message><source>simplify</source><translation>Zjednodušit</translation></message>
  <message><source>title</source><translation>Zjednodušení sítě</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>mesh</source><translation>Síť:</translation></message>
  <message><source>title</source><translation>Výpočet textury sítě</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>mesh</source><translation>Síť:</translation></message>
  <message><source>points_density</source><translation>Hustota bodů:</translation></message>
  <message><source>suffix</source><translation>b./%1</translation></message>
  <message><source>title</source><translation>Převést síť na mračno bodů</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Vlícovací body:</translation></message>
  <message><source>import_gcp_data</source><translation>Importovat data GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>POZNÁMKA: Orientace pomocí vlícovacích bodů funguje jen s terči kompatibilními s Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Informace o orientaci:</translation></message>
  <message><source>telemetry_images</source><translation>Snímky s telemetrií:</translation></message>
  <message><source>validation_points</source><translation>Kontrolní body:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>desired_resolution</source><translation>Požadované rozlišení:</translation></message>
  <message><source>dof_calculation</source><translation>Výpočet digitálního ortofota</translation></message>
  <message><source>dof_size</source><translation>Velikost ortofota:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Chyba: Ortofoto nelze vypočítat. Vypočítejte síť nebo mračno bodů a zkuste to znovu.</translation></message>
  <message><source>error_no_texture</source><translation>Chyba: Pravé ortofoto nelze vypočítat. Síť nemá texturu.</translation></message>
  <message><source>error_not_oriented</source><translation>Chyba: Ortofoto nelze vypočítat. Orientujte projekt a zkuste to znovu.</translation></message>
  <message><source>mesh</source><translation>Síť:</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodů:</translation></message>
  <message><source>source</source><translation>Zdroj:</translation></message>
  <message><source>traditional_orthophoto</source><translation>klasické ortofoto</translation></message>
  <message><source>true_orthophoto</source><translation>pravé ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Zadané rozlišení %1 pro tento zdroj nelze použít (%2 až %3); nyní je %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Úroveň detekce význačných bodů:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Vysoká</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normální</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maximum vláken CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maximum detekovaných bodů:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Vyrovnání svazku</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>general_autosave</source><translation>Povolit automatické ukládání:</translation></message>
  <message><source>general_decimal_places</source><translation>Počet desetinných míst</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Jazyk:</translation></message>
  <message><source>general_tab</source><translation>Obecné</translation></message>
  <message><source>general_units</source><translation>Jednotky:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Mezinárodní stopa</translation></message>
  <message><source>general_units_foot_other</source><translation>Jiná</translation></message>
  <message><source>general_units_foot_us</source><translation>Americká geodetická stopa</translation></message>
  <message><source>general_units_imperial</source><translation>Imperiální</translation></message>
  <message><source>general_units_meter</source><translation>Metr</translation></message>
  <message><source>general_units_metric</source><translation>Metrické</translation></message>
  <message><source>general_usage_reporting</source><translation>Povolit hlášení o používání:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dostupná zařízení s podporou CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Informace</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frekvence GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frekvence paměti:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Kapacita paměti:</translation></message>
  <message><source>gpu_info_name</source><translation>Název zařízení:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Sběrnice PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Zařízení PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Doména PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Informace o zařízení GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Nebylo nalezeno žádné zařízení s podporou CUDA: výpočty běží na procesoru.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maximum paralelních vláken:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstrukce</translation></message>
  <message><source>restart_required</source><translation>Některé změny vyžadují restart aplikace</translation></message>
  <message><source>title</source><translation>Nastavení aplikace</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(z předchozího kroku)</translation></message>
  <message><source>bundle_adjustment</source><translation>Vyrovnání svazku</translation></message>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>dense_reconstruction</source><translation>Hustá rekonstrukce</translation></message>
  <message><source>dsm_calculation</source><translation>Pravidelná mřížová síť (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Pravidelnou mřížovou síť nelze vypočítat z mračna bodů kroku husté rekonstrukce, protože tento krok není zapnutý</translation></message>
  <message><source>mesh3d_calculation</source><translation>Plná 3D síť</translation></message>
  <message><source>mesh_calculation</source><translation>Výpočet sítě</translation></message>
  <message><source>mesh_previous_step</source><translation>Plnou 3D síť nelze vypočítat z mračna bodů kroku husté rekonstrukce, protože tento krok není zapnutý</translation></message>
  <message><source>no_steps_enabled</source><translation>Není zapnutý žádný krok zpracování</translation></message>
  <message><source>options</source><translation>Možnosti kroku</translation></message>
  <message><source>orientation</source><translation>Orientace</translation></message>
  <message><source>orientation_bundle_local</source><translation>Orientaci nelze provést, jsou-li data GCP v místním souřadnicovém systému</translation></message>
  <message><source>orientation_previous_step</source><translation>Orientaci nelze provést, není-li zapnutý krok vyrovnání svazku nebo není-li svazek projektu již vyrovnán</translation></message>
  <message><source>orthophoto_calculation</source><translation>Výpočet ortofota</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Ortofoto nelze vypočítat ze sítě kroku výpočtu sítě, protože vznikne síť bez textury</translation></message>
  <message><source>orthophoto_options_error</source><translation>Krok výpočtu ortofota obsahuje chybu; podrobnosti najdete v možnostech výpočtu ortofota</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Ortofoto nelze vypočítat ze sítě kroku výpočtu sítě, protože tento krok není zapnutý</translation></message>
  <message><source>recon_previous_step</source><translation>Hustou rekonstrukci nelze provést, není-li zapnutý krok vyrovnání svazku nebo není-li svazek projektu již vyrovnán</translation></message>
  <message><source>run</source><translation>Spustit</translation></message>
  <message><source>steps</source><translation>Kroky zpracování</translation></message>
  <message><source>title</source><translation>Dávkové zpracování</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>continue</source><translation>Pokračovat</translation></message>
  <message><source>interval</source><translation>Interval vrstevnic:</translation></message>
  <message><source>mesh</source><translation>Síť:</translation></message>
  <message><source>simplify</source><translation>Zjednodušit:</translation></message>
  <message><source>title</source><translation>Vypočítat vrstevnice</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Plocha: </translation></message>
  <message><source>dof_area_result</source><translation>Výsledek plochy ortofota</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Obvod: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>dof_correction</source><translation>Oprava ortofota</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Export snímků bez zkreslení</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizovat hlavní bod (bude přesunut do středu snímku)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Odstranit pohyb kamery (odstraní zkreslení rolovací závěrky)</translation></message>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>export</source><translation>Exportovat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>output_directory</source><translation>Výstupní složka:</translation></message>
  <message><source>file_prefix</source><translation>Předpona souboru:</translation></message>
  <message><source>output_folder_missing</source><translation>Výstupní složka neexistuje.</translation></message>
  <message><source>output_overwrites_images</source><translation>S touto složkou a předponou by byly přepsány samotné fotografie.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Předpona souboru je součástí názvu souboru a nesmí obsahovat znak %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Snímky nelze najít</translation></message>
  <message><source>folder_not_found</source><translation>Složka se snímky nebyla nalezena.</translation></message>
  <message><source>ignore</source><translation>Ignorovat</translation></message>
  <message><source>images_not_found_list</source><translation>Následující snímky projektu nelze najít: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Chybějící snímky (%1/%2) budou vypnuty.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>mesh</source><translation>Síť:</translation></message>
  <message><source>note_override_texture</source><translation>Poznámka: tato akce přepíše aktuální texturu</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Výpočet textury z ortofota</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Nainstalovat aktualizaci</translation></message>
  <message><source>new_version_available</source><translation>Je k dispozici nová verze Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Chcete aktualizovat nyní?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 je nyní k dispozici (máte %2).</translation></message>
  <message><source>release_notes</source><translation>Poznámky k vydání:</translation></message>
  <message><source>remind_me_later</source><translation>Připomenout později</translation></message>
  <message><source>skip_this_version</source><translation>Přeskočit tuto verzi</translation></message>
  <message><source>title</source><translation>Aktualizace softwaru</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Stahování aktualizace</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Aktualizace softwaru</translation></message>
  <message><source>update_ready_note</source><translation>Poznámka: Během aktualizace se Tollvik zavře.</translation></message>
  <message><source>update_ready_title</source><translation>Aktualizace softwaru</translation></message>
  <message><source>update_ready_update_now</source><translation>Aktualizace softwaru je připravena k instalaci. Chcete aktualizovat nyní?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D síť</translation></message>
  <message><source>desired_resolution</source><translation>Požadované rozlišení:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Poznámka: Vaše grafická karta NVIDIA je v nastavení softwaru vypnutá. Pro úspěšnou rekonstrukci přejděte do &lt;b&gt;Možnosti → Nastavení aplikace → GPU&lt;/b&gt; a grafickou kartu NVIDIA zapněte.</translation></message>
  <message><source>no_gpu_notice</source><translation>Poznámka: Váš počítač nemá grafickou kartu NVIDIA. Pro úspěšnou rekonstrukci použijte počítač s grafickou kartou NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodů</translation></message>
  <message><source>title</source><translation>Rekonstrukce</translation></message>
  <message><source>true_orthophoto</source><translation>Pravé ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>continue</source><translation>Pokračovat</translation></message>
  <message><source>select_language</source><translation>Vyberte prosím jazyk: </translation></message>
  <message><source>title</source><translation>Úvodní informace</translation></message>
  <message><source>usage_reporting</source><translation>Povolit hlášení o používání: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Zvoleno:</translation></message>
  <message><source>no_crs_chosen</source><translation>Není zvolen žádný souřadnicový systém</translation></message>
  <message><source>same_as_project</source><translation>Stejný jako projekt</translation></message>
  <message><source>search_crs</source><translation>Hledat podle kódu, názvu nebo oblasti; Enter přijme libovolný text CRS</translation></message>
  <message><source>vertical_crs</source><translation>Výškový CRS:</translation></message>
  <message><source>vertical_none</source><translation>Žádný</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>přesnost neznámá</translation></message>
  <message><source>coordinate_system</source><translation>Souřadnicový systém</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Georeferencované souřadnice</translation></message>
  <message><source>grid_files</source><translation>Soubory mřížek…</translation></message>
  <message><source>local_cs</source><translation>Místní souřadnice</translation></message>
  <message><source>local_cs_note</source><translation>Souřadnice se převezmou tak, jak jsou, v %1, bez souřadnicového systému.</translation></message>
  <message><source>operation</source><translation>Transformace:</translation></message>
  <message><source>operation_automatic</source><translation>Automaticky: nejlepší pro oblast dat</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — chybí soubor mřížky</translation></message>
  <message><source>project_crs</source><translation>%1 (projektu)</translation></message>
  <message><source>source_crs</source><translation>Vstupní CRS:</translation></message>
  <message><source>target_crs</source><translation>CRS projektu:</translation></message>
  <message><source>target_same_as_source</source><translation>Stejný jako vstup</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>convention</source><translation>Konvence:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Souřadnicový systém nelze v této konvenci zapsat.</translation></message>
  <message><source>export</source><translation>Exportovat</translation></message>
  <message><source>export_error</source><translation>Chyba při exportu objektu do WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Soubor nelze zapsat.</translation></message>
  <message><source>file_open_fail</source><translation>Soubor nelze otevřít pro zápis.</translation></message>
  <message><source>save_title</source><translation>Uložit WKT</translation></message>
  <message><source>title</source><translation>Export souřadnicového systému jako WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), zjednodušený</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), zjednodušený</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>download</source><translation>Stáhnout</translation></message>
  <message><source>grid_bad_name</source><translation>Název mřížky není prostý název souboru.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 nelze stáhnout: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 byl stažen.</translation></message>
  <message><source>grid_downloading</source><translation>Stahování %1…</translation></message>
  <message><source>grid_folder</source><translation>Soubory mřížek jsou uloženy v %1</translation></message>
  <message><source>grid_manual_install</source><translation>Není nastavena žádná služba stahování. Chybějící soubory stáhněte sami, vložte je do výše uvedené složky a poté importujte znovu.</translation></message>
  <message><source>grid_missing</source><translation>chybí</translation></message>
  <message><source>grid_name</source><translation>Soubor</translation></message>
  <message><source>grid_no_https</source><translation>Adresa služby musí začínat https.</translation></message>
  <message><source>grid_package</source><translation>Balíček</translation></message>
  <message><source>grid_present</source><translation>k dispozici</translation></message>
  <message><source>grid_state</source><translation>Stav</translation></message>
  <message><source>grid_write_failed</source><translation>%1 nelze zapsat.</translation></message>
  <message><source>grids_needed</source><translation>Transformace souřadnic potřebuje tyto soubory mřížek:</translation></message>
  <message><source>open_folder</source><translation>Otevřít složku</translation></message>
  <message><source>title</source><translation>Soubory mřížek</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Stříšky [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čárka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Svislá čára [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Středník [;]</translation></message>
  <message><source>Space</source><translation>Mezera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Bílé znaky</translation></message>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>column_altitude</source><translation>Výška</translation></message>
  <message><source>column_blue</source><translation>Modrá</translation></message>
  <message><source>column_easting</source><translation>Východní souřadnice</translation></message>
  <message><source>column_elevation</source><translation>Nadmořská výška</translation></message>
  <message><source>column_green</source><translation>Zelená</translation></message>
  <message><source>column_latitude</source><translation>Zeměpisná šířka</translation></message>
  <message><source>column_longitude</source><translation>Zeměpisná délka</translation></message>
  <message><source>column_none</source><translation>ŽÁDNÝ</translation></message>
  <message><source>column_northing</source><translation>Severní souřadnice</translation></message>
  <message><source>column_red</source><translation>Červená</translation></message>
  <message><source>column_southing</source><translation>Jižní souřadnice</translation></message>
  <message><source>column_westing</source><translation>Západní souřadnice</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Oddělovač:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Považovat po sobě jdoucí oddělovače za jeden</translation></message>
  <message><source>file_open_title</source><translation>Vyberte vstupní soubor</translation></message>
  <message><source>import</source><translation>Importovat</translation></message>
  <message><source>import_status_empty</source><translation>Nebyla žádná data k importu</translation></message>
  <message><source>import_status_error</source><translation>Při importu telemetrie došlo k chybě</translation></message>
  <message><source>import_status_success</source><translation>Data byla úspěšně importována</translation></message>
  <message><source>import_status_success_partial</source><translation>Data byla importována částečně</translation></message>
  <message><source>input_file</source><translation>Vstupní soubor:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Tyto řádky nelze přečíst:</translation></message>
  <message><source>line_missing_field</source><translation>řádek %1: chybí sloupec %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>řádek %1: „%2“ ve sloupci %3 (%4) není číslo</translation></message>
  <message><source>line_empty_field</source><translation>řádek %1: sloupec %2 (%3) je prázdný</translation></message>
  <message><source>line_invalid_value</source><translation>řádek %1: „%2“ ve sloupci %3 (%4) nelze použít</translation></message>
  <message><source>line_out_of_range</source><translation>řádek %1: souřadnice leží mimo jakýkoli souřadnicový systém</translation></message>
  <message><source>line_unusable</source><translation>řádek %1: bod nelze použít</translation></message>
  <message><source>rejected_lines_and_more</source><translation>a dalších %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Řádky, které nejsou textem UTF-8: %1. Byly přečteny v kódové stránce %2 jazyka rozhraní.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Při importu mračna bodů došlo k chybě</translation></message>
  <message><source>import_error_cad_data</source><translation>Při importu dat CAD došlo k chybě</translation></message>
  <message><source>import_error_gcps</source><translation>Při importu vlícovacích bodů došlo k chybě</translation></message>
  <message><source>import_error_external_images</source><translation>Při importu externích snímků došlo k chybě</translation></message>
  <message><source>import_blocked_no_records</source><translation>Soubor neobsahuje žádný čitelný řádek.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Přiřaďte jednomu sloupci typ Název.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Přiřaďte souřadnicím jejich sloupce: %1, %2 a %3; %4, %5 a %6; nebo %7, %8 a %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Sloupce mísí druhy souřadnic: použijte jen jeden z druhů %1, %2 a %3; %4, %5 a %6; nebo %7, %8 a %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 a %2 ani %3 a %4 nelze použít současně.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Zeměpisnou šířku a délku lze importovat jen do souřadnicového systému: vyberte jej pro výsledek.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Typy %1, %2 a %3 vyžadují pro soubor zeměpisný souřadnicový systém.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Souřadnicový systém souboru je zeměpisný: přiřaďte sloupcům typy %1, %2 a %3, nebo vyberte projekční systém.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Není známý převod ze souřadnicového systému souboru do systému projektu.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Vyberte souřadnicový systém souboru v poli „%1“, nebo zvolte „%2“.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Stříšky [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čárka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Svislá čára [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Středník [;]</translation></message>
  <message><source>Space</source><translation>Mezera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>camera_direction</source><translation>Směr kamery:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Osa X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Osa Y</translation></message>
  <message><source>column_image_name</source><translation>Název snímku</translation></message>
  <message><source>column_orientation_w</source><translation>Orientace (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientace (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientace (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientace (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Stav importu externích snímků</translation></message>
  <message><source>external_images_loading</source><translation>Načítání externích snímků</translation></message>
  <message><source>title</source><translation>Import externích snímků</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Stříšky [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čárka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Svislá čára [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Středník [;]</translation></message>
  <message><source>Space</source><translation>Mezera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Bílé znaky</translation></message>
  <message><source>column_diameter</source><translation>Průměr</translation></message>
  <message><source>column_name</source><translation>Název</translation></message>
  <message><source>column_validation</source><translation>Kontrola</translation></message>
  <message><source>gcp_import_status</source><translation>Stav importu vlícovacích bodů</translation></message>
  <message><source>subtitle</source><translation>Chcete pro svou datovou sadu importovat vlícovací body?</translation></message>
  <message><source>title</source><translation>Import vlícovacích bodů</translation></message>
  <message><source>repeated_gcp_names</source><translation>Tato jména má více než jeden bod: %1.</translation></message>
  <message><source>import_points_read</source><translation>Importovat body, které bylo možné přečíst (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Zpět do importu</translation></message>
  <message><source>column_accuracy</source><translation>Přesnost</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Stříšky [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čárka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Svislá čára [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Středník [;]</translation></message>
  <message><source>Space</source><translation>Mezera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Bílé znaky</translation></message>
  <message><source>column_point_code</source><translation>Kód bodu</translation></message>
  <message><source>column_point_name</source><translation>Název bodu</translation></message>
  <message><source>geometry_data_title</source><translation>Import bodů geometrických dat</translation></message>
  <message><source>loading_geometry_data</source><translation>Načítání bodů geometrických dat</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Stříšky [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čárka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Svislá čára [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Středník [;]</translation></message>
  <message><source>Space</source><translation>Mezera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Bílé znaky</translation></message>
  <message><source>column_intensity</source><translation>Intenzita</translation></message>
  <message><source>column_normal_x</source><translation>Normála X</translation></message>
  <message><source>column_normal_y</source><translation>Normála Y</translation></message>
  <message><source>column_normal_z</source><translation>Normála Z</translation></message>
  <message><source>column_return_count</source><translation>Počet odrazů</translation></message>
  <message><source>column_return_index</source><translation>Pořadí odrazu</translation></message>
  <message><source>column_scale</source><translation>Měřítko</translation></message>
  <message><source>loading_point_cloud</source><translation>Načítání mračna bodů</translation></message>
  <message><source>point_cloud_title</source><translation>Import mračna bodů</translation></message>
  <message><source>intensities_shifted</source><translation>Intenzity v souboru jsou se znaménkem, od %1 do %2, jak je zapisují skenery. Ke každé bylo přičteno %3, takže v mračnu jsou od 0 do %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Stříšky [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čárka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Svislá čára [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Středník [;]</translation></message>
  <message><source>Space</source><translation>Mezera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Polohová přesnost</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID snímku (od 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID snímku (od 1)</translation></message>
  <message><source>column_image_name</source><translation>Název snímku</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Klopení</translation></message>
  <message><source>column_pitch_offset</source><translation>Klopení (posun)</translation></message>
  <message><source>column_relative_height</source><translation>Relativní výška</translation></message>
  <message><source>column_roll</source><translation>Klonění</translation></message>
  <message><source>column_roll_offset</source><translation>Klonění (posun)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Doba čtení snímače</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Výšková přesnost</translation></message>
  <message><source>column_x_accuracy</source><translation>Přesnost X</translation></message>
  <message><source>column_x_speed</source><translation>Rychlost X</translation></message>
  <message><source>column_y_accuracy</source><translation>Přesnost Y</translation></message>
  <message><source>column_y_speed</source><translation>Rychlost Y</translation></message>
  <message><source>column_yaw</source><translation>Stáčení</translation></message>
  <message><source>column_yaw_offset</source><translation>Stáčení (posun)</translation></message>
  <message><source>column_z_accuracy</source><translation>Přesnost Z</translation></message>
  <message><source>file_open_title</source><translation>Vyberte soubor telemetrie</translation></message>
  <message><source>metadata_from_file</source><translation>Metadata z externího souboru</translation></message>
  <message><source>metadata_from_images</source><translation>Metadata ze snímků</translation></message>
  <message><source>no_image_has_position</source><translation>Žádná z %1 fotografií nemá v tazích EXIF ani XMP polohu GPS, takže z nich není co importovat: projekt zůstává v místních souřadnicích. Chcete-li importovat polohy ze souboru, zvolte jej tlačítkem vedle zdroje.</translation></message>
  <message><source>reimport</source><translation>Znovu importovat</translation></message>
  <message><source>skip</source><translation>Přeskočit</translation></message>
  <message><source>telemetery_import_status</source><translation>Stav importu telemetrie</translation></message>
  <message><source>telemetry_loading</source><translation>Načítání telemetrie</translation></message>
  <message><source>title</source><translation>Import telemetrie</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>current_crs</source><translation>Aktuální: %1</translation></message>
  <message><source>local_cs</source><translation>Místní souřadnicový systém (žádný)</translation></message>
  <message><source>no_reprojection_note</source><translation>Mění se jen souřadnicový systém projektu: žádná data se nepřesouvají.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Souřadnicový systém projektu</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Rentgen</translation></message>
  <message><source>object_name</source><translation>Název objektu:</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodů:</translation></message>
  <message><source>point_cloud_classes</source><translation>Třídy bodů:</translation></message>
  <message><source>target_resolution</source><translation>Cílové rozlišení:</translation></message>
  <message><source>color_transparency</source><translation>Průhlednost barvy:</translation></message>
  <message><source>transparent_background</source><translation>Průhledné pozadí:</translation></message>
  <message><source>generate</source><translation>Generovat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Zarovnat model</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>help_text</source><translation>Zarovnávání modelu začněte kliknutím do pohledu shora, zepředu nebo zprava.</translation></message>
  <message><source>view</source><translation>Pohled:</translation></message>
  <message><source>angle</source><translation>Úhel:</translation></message>
  <message><source>view_top</source><translation>Shora</translation></message>
  <message><source>view_front</source><translation>Zepředu</translation></message>
  <message><source>view_right</source><translation>Zprava</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Vypočítat půdorys/řez</translation></message>
  <message><source>title_layout</source><translation>Vypočítat půdorys</translation></message>
  <message><source>title_section</source><translation>Vypočítat řez</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>help_text</source><translation>Nový půdorys začněte počítat kliknutím do pohledu zepředu nebo zprava.&lt;br&gt;Nový řez začněte počítat kliknutím do pohledu shora.</translation></message>
  <message><source>object_name</source><translation>Název objektu:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Výška přichytávací roviny:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Levé odsazení:</translation></message>
  <message><source>right_offset</source><translation>Pravé odsazení:</translation></message>
  <message><source>create_as_new</source><translation>Vytvořit nový:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Vlastnosti</translation></message>
  <message><source>object_name</source><translation>Název objektu</translation></message>
  <message><source>calculation_parameters</source><translation>Parametry výpočtu</translation></message>
  <message><source>view_parameters</source><translation>Parametry zobrazení</translation></message>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>transparent_background_yes</source><translation>Ano</translation></message>
  <message><source>transparent_background_no</source><translation>Ne</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Výpočet normál mračna</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>title</source><translation>Posunout</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Barva:</translation></message>
  <message><source>live_preview</source><translation>Živý náhled</translation></message>
  <message><source>title</source><translation>Vybrat podle barvy</translation></message>
  <message><source>tolerance</source><translation>Tolerance:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Vrstva CAD</translation></message>
  <message><source>cad_lines</source><translation>Generování bodů v ploše linií CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Ve vybraných vrstvách CAD nebyly nalezeny žádné uzavřené linie</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>from_selection</source><translation>Z aktuálního výběru</translation></message>
  <message><source>grid_cell_size</source><translation>Rozestup bodů mřížky:</translation></message>
  <message><source>interpolate_radius</source><translation>Poloměr interpolace:</translation></message>
  <message><source>layer_selection_notice</source><translation>Uzavřené linie z vybraných vrstev budou použity jako oblast generování bodů.</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodů:</translation></message>
  <message><source>point_cloud_classes</source><translation>Třídy bodů:</translation></message>
  <message><source>select</source><translation>Vybrat</translation></message>
  <message><source>select_lowest</source><translation>Přichytit na nejnižší:</translation></message>
  <message><source>select_option</source><translation>Vyberte možnost:</translation></message>
  <message><source>title</source><translation>Generátor mřížky bodů CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>code</source><translation>Kód:</translation></message>
  <message><source>name</source><translation>Název:</translation></message>
  <message><source>new_point_class</source><translation>Vytvořit novou třídu</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Třída bodů</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>new_number_points</source><translation>Nový počet bodů:</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodů:</translation></message>
  <message><source>point_cloud_classes</source><translation>Třídy bodů:</translation></message>
  <message><source>reduce</source><translation>Zredukovat</translation></message>
  <message><source>title</source><translation>Redukce bodů mračna</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Kruh</translation></message>
  <message><source>circle_parameter</source><translation>Průměr:</translation></message>
  <message><source>control</source><translation>Kontrolní</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Obecný parametr:</translation></message>
  <message><source>general_type</source><translation>Obecný typ terče:</translation></message>
  <message><source>import</source><translation>Importovat</translation></message>
  <message><source>import_gcp_data</source><translation>Importovat data GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import poloh GCP na snímcích</translation></message>
  <message><source>import_label</source><translation>Importujte polohy GCP na snímcích a přeskočte ruční vyhledávání GCP na snímcích. Tento krok je volitelný.</translation></message>
  <message><source>no_value</source><translation>bez hodnoty</translation></message>
  <message><source>other</source><translation>Ruční</translation></message>
  <message><source>parameter</source><translation>Parametr</translation></message>
  <message><source>square</source><translation>Šachovnice</translation></message>
  <message><source>square_parameter</source><translation>Velikost:</translation></message>
  <message><source>type</source><translation>Typ terče</translation></message>
  <message><source>replace_gcps_title</source><translation>Nahradit vlícovací body</translation></message>
  <message><source>replace_gcps_text</source><translation>Tyto body v souboru nejsou a byly by odstraněny i se značkami (značek: %2): %1. Body stejného jména si ponechají značky, role a terče.</translation></message>
  <message><source>replace_gcps</source><translation>Nahradit</translation></message>
  <message><source>keep_gcps</source><translation>Ponechat body beze změny</translation></message>
  <message><source>accuracy</source><translation>Přesnost</translation></message>
  <message><source>accuracy_from_fit</source><translation>Z vyrovnání</translation></message>
  <message><source>accuracy_tip</source><translation>Jak daleko může být zaměřená poloha mimo, jako střední kvadratická hodnota. „Z vyrovnání“ ji odvodí z toho, jak dobře k sobě všechny body pasují.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Z %1 nelze přečíst žádnou polohu GCP na snímku. Značky zůstávají beze změny.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import poloh GCP na snímcích</translation></message>
  <message><source>select_gcp_file</source><translation>Vyberte soubor GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>finalizing</source><translation>Dokončování orientace ...</translation></message>
  <message><source>finish</source><translation>Dokončit</translation></message>
  <message><source>next</source><translation>Další</translation></message>
  <message><source>orientation</source><translation>Orientace</translation></message>
  <message><source>unsaved_marks_title</source><translation>Opustit georeferencování</translation></message>
  <message><source>unsaved_marks_text</source><translation>Vlícovací body nebo jejich značky se změnily. Ponechat je v projektu bez georeferencování, nebo je zahodit?</translation></message>
  <message><source>keep_marks</source><translation>Ponechat</translation></message>
  <message><source>discard_marks</source><translation>Zahodit</translation></message>
  <message><source>go_on</source><translation>Pokračovat v georeferencování</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Smazat všechny značky</translation></message>
  <message><source>clear_mark</source><translation>Smazat značku</translation></message>
  <message><source>clear_unknown_marks</source><translation>Smazat neznámé značky</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Potvrdit neznámé značky</translation></message>
  <message><source>detect_targets</source><translation>Detekovat terče GCP</translation></message>
  <message><source>detecting_targets</source><translation>Detekce terčů</translation></message>
  <message><source>estimated_errors</source><translation>Odhadované chyby GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Identifikace terčů</translation></message>
  <message><source>locate_gcps</source><translation>Vyhledat GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Vybraný GCP:</translation></message>
  <message><source>next_image</source><translation>Další snímek</translation></message>
  <message><source>previous_image</source><translation>Předchozí snímek</translation></message>
  <message><source>mark_place_taken</source><translation>%1 je na tomto místě fotografie již označen, proto tam %2 označen není.</translation></message>
  <message><source>mark_photograph_off</source><translation>Tato fotografie je vypnutá, proto na ní %1 označen není: její značky se nikde nepočítají.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Tato fotografie není orientovaná, proto na ní %1 označen není: její značky se nikde nepočítají.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Chcete-li pokračovat, označte aspoň tři vlícovací body, které neleží na jedné přímce, každý na dvou fotografiích.</translation></message>
  <message><source>needs_second_photograph</source><translation>Potřebuje druhou fotografii</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označen jen na %1: bod potřebuje k použití značky na dvou fotografiích</translation></message>
  <message><source>marks_disagree</source><translation>Značky nesouhlasí</translation></message>
  <message><source>marks_disagree_tip</source><translation>Jeho značky se nesbíhají v jednom bodě: zkontrolujte, zda každá leží na terči tohoto bodu</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Vyrovnání neskončilo. Projekt zůstává beze změny.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Vyrovnání výrazně změnilo modely kamer. Zkontrolujte vlícovací body a jejich značky.</translation></message>
  <message><source>estimated_error</source><translation>Odhadovaná chyba:</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>orientation_summary</source><translation>Souhrn orientace</translation></message>
  <message><source>progress_title</source><translation>Orientace</translation></message>
  <message><source>total</source><translation>Celkem</translation></message>
  <message><source>residual_sign</source><translation>Každá chyba je zaměřená poloha bodu minus poloha změřená na fotografiích.</translation></message>
  <message><source>rms_gcps</source><translation>RMS vlícovacích bodů (%1): polohově %2, výškově %3, celkem %4</translation></message>
  <message><source>rms_validation</source><translation>RMS kontrolních bodů (%1): polohově %2, výškově %3, celkem %4</translation></message>
  <message><source>accuracy</source><translation>Přesnost</translation></message>
  <message><source>mark_point</source><translation>Značka bodu</translation></message>
  <message><source>mark_photograph</source><translation>Fotografie</translation></message>
  <message><source>mark_residual</source><translation>K vyrovnanému bodu</translation></message>
  <message><source>mark_residual_tip</source><translation>Jak daleko leží každá značka od místa, kde její fotografie ukazuje bod tak, jak jej umístilo vyrovnání, v pixelech. Karta snímků měří značku k zaměřenému bodu.</translation></message>
  <message><source>marked_once</source><translation>Označen jen na %1: bod potřebuje k použití značky na dvou fotografiích</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detekce terčů</translation></message>
  <message><source>detection_overview</source><translation>Přehled detekce</translation></message>
  <message><source>export</source><translation>Exportovat</translation></message>
  <message><source>export_failed</source><translation>Polohy GCP na snímcích nelze zapsat do %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Export poloh GCP na snímcích</translation></message>
  <message><source>export_label</source><translation>Exportujte polohy GCP na snímcích. Při opakované orientaci tak můžete přeskočit vyhledávání GCP bodů na snímcích. Tento krok je volitelný.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Aktivovat</translation></message>
  <message><source>set_unactive_button</source><translation>Deaktivovat</translation></message>
  <message><source>zoom</source><translation>Přiblížení</translation></message>
  <message><source>detection_not_done</source><translation>Hledání terčů nedoběhlo do konce: vraťte se zpět a přejděte na tuto stránku znovu.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Chcete-li pokračovat, potřebují aspoň tři vlícovací body, které neleží na jedné přímce, aktivní značky na dvou fotografiích.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Z %1 nelze přečíst žádnou polohu GCP na snímku. Značky zůstávají beze změny.</translation></message>
  <message><source>import</source><translation>Importovat</translation></message>
  <message><source>reimport</source><translation>Znovu importovat</translation></message>
  <message><source>title</source><translation>Vyberte typ terče</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientace</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Orientace výrazně změnila modely kamer. Zkontrolujte telemetrii.</translation></message>
  <message><source>estimated_error</source><translation>Odhadovaná chyba:</translation></message>
  <message><source>label</source><translation>Tabulka obsahuje chyby odhadnutých poloh kamer na základě dat GPS.</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>orientation</source><translation>Orientace</translation></message>
  <message><source>performing_orientation</source><translation>Probíhá orientace</translation></message>
  <message><source>title</source><translation>Souhrn orientace</translation></message>
  <message><source>total</source><translation>Celkem</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>contour_lines</source><translation>Vrstevnice</translation></message>
  <message><source>empty_region</source><translation>Oblast je prázdná nebo příliš velká pro danou velikost pixelu.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixelů (%3 megapixelů)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Obrázek by měl %1, ale soubor JPEG pojme nejvýše %2 pixelů na stranu. Zvolte větší velikost pixelu, menší oblast nebo TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Obrázek by měl %1 a potřeboval by %2 paměti, ale k dispozici je %3. Zvolte větší velikost pixelu nebo menší oblast.</translation></message>
  <message><source>image_large</source><translation>Obrázek bude mít %1: potřebuje %2 paměti z dostupných %3 a až %4 na disku, kde je volných %5. Exportovat jej?</translation></message>
  <message><source>export</source><translation>Exportovat</translation></message>
  <message><source>export_image_title</source><translation>Export ortofota jako obrázku</translation></message>
  <message><source>export_pdf_title</source><translation>Export ortofota jako PDF</translation></message>
  <message><source>exporting</source><translation>Export ortofota</translation></message>
  <message><source>file</source><translation>Soubor:</translation></message>
  <message><source>landscape</source><translation>Na šířku</translation></message>
  <message><source>nothing_to_export</source><translation>Nejprve vyberte soubor a oblast.</translation></message>
  <message><source>orientation</source><translation>Orientace:</translation></message>
  <message><source>overlays</source><translation>Kreslit přes ortofoto</translation></message>
  <message><source>paper_size</source><translation>Velikost papíru:</translation></message>
  <message><source>pdf_filter</source><translation>Formát PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Velikost pixelu:</translation></message>
  <message><source>portrait</source><translation>Na výšku</translation></message>
  <message><source>profiles</source><translation>Profily</translation></message>
  <message><source>scale</source><translation>Měřítko:</translation></message>
  <message><source>unsupported_format</source><translation>Exportujte do JPEG, TIFF nebo PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Export ortofota – nepodporovaný formát</translation></message>
  <message><source>volumes</source><translation>Objemy</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Rozdíl: </translation></message>
  <message><source>dof_cut</source><translation>Oříznout ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Max. souřadnice: </translation></message>
  <message><source>min_coordinate</source><translation>Min. souřadnice: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>dof_cut</source><translation>Oříznout ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>finish</source><translation>Dokončit</translation></message>
  <message><source>next</source><translation>Další</translation></message>
  <message><source>region_of_interest</source><translation>Nastavit oblast zájmu</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Šířka prolnutí:</translation></message>
  <message><source>failure_message</source><translation>Jedno nebo více ortofot nelze oříznout na požadované rozlišení. Vyberte menší oblast nebo nižší rozlišení a zkuste to znovu.</translation></message>
  <message><source>failure_title</source><translation>Chyba při přípravě ortofot</translation></message>
  <message><source>merge_selection</source><translation>Sloučit výběr</translation></message>
  <message><source>merging</source><translation>Slučování ortofot</translation></message>
  <message><source>orthophoto_merge</source><translation>Sloučit ortofoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Vložit vybrané ortofoto</translation></message>
  <message><source>preparing</source><translation>Příprava...</translation></message>
  <message><source>select_merge_area</source><translation>Vyberte oblast sloučení</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>finish</source><translation>Dokončit</translation></message>
  <message><source>merge_wizard</source><translation>Průvodce sloučením</translation></message>
  <message><source>next</source><translation>Další</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>definition_line</source><translation>Definiční linie</translation></message>
  <message><source>depth_size</source><translation>Hloubka:</translation></message>
  <message><source>desired_resolution</source><translation>Požadované rozlišení:</translation></message>
  <message><source>dof_size</source><translation>Velikost ortofota:</translation></message>
  <message><source>error_no_box</source><translation>Chyba: Ortofoto nelze vypočítat. Není definována rovina ortofota.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Chyba: Ortofoto nelze vypočítat. Vypočítejte síť nebo mračno bodů a zkuste to znovu.</translation></message>
  <message><source>error_no_texture</source><translation>Chyba: Ortofoto nelze vypočítat. Síť nemá texturu.</translation></message>
  <message><source>flip_box</source><translation>Otočit kvádr</translation></message>
  <message><source>height_size</source><translation>Výška:</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>orthoplane_calculation</source><translation>Výpočet digitálního ortofota (vlastní rovina)</translation></message>
  <message><source>pitch_rotation</source><translation>Klopení:</translation></message>
  <message><source>position</source><translation>Poloha</translation></message>
  <message><source>roll_rotation</source><translation>Klonění:</translation></message>
  <message><source>rotation</source><translation>Rotace</translation></message>
  <message><source>size</source><translation>Velikost</translation></message>
  <message><source>source</source><translation>Zdroj:</translation></message>
  <message><source>width_size</source><translation>Šířka:</translation></message>
  <message><source>yaw_rotation</source><translation>Stáčení:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Přibližná délka úseku:</translation></message>
  <message><source>cad_lines</source><translation>Výpočet profilu podle linií CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Ve vybraných vrstvách CAD nebyly nalezeny žádné linie</translation></message>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Vypočítat příčné profily:</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>consider_points_within</source><translation>Uvažovat body do vzdálenosti:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Vzdálenost mezi příčnými profily:</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Pro výpočet profilu budou použity linie z vybraných vrstev.</translation></message>
  <message><source>length_transverse_profile</source><translation>Délka příčného profilu na každou stranu:</translation></message>
  <message><source>profile_calculation</source><translation>Výpočet profilu</translation></message>
  <message><source>profile_definition_line</source><translation>Vyberte definiční linii profilu</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Výpočet objemu podle linií CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Ve vybraných vrstvách CAD nebyly nalezeny žádné uzavřené linie</translation></message>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>first_surface</source><translation>Počáteční povrch:</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>from_selection</source><translation>Z aktuálního výběru</translation></message>
  <message><source>interpolate_surface</source><translation>Interpolovat povrch</translation></message>
  <message><source>layer_selection_notice</source><translation>Uzavřené linie z vybraných vrstev budou při výpočtu objemu použity jako výběr sítě.</translation></message>
  <message><source>no_interpolation</source><translation>Pro plnou 3D síť není interpolace k dispozici. Vyberte oba povrchy.</translation></message>
  <message><source>nothing_selected</source><translation>Na %1 ve 3D zobrazení není nic vybráno: vyberte tam oblast objemu, nebo ji převezměte z uzavřených čar CAD pomocí Z CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nic není vybráno</translation></message>
  <message><source>second_surface</source><translation>Koncový povrch:</translation></message>
  <message><source>select_option</source><translation>Vyberte možnost:</translation></message>
  <message><source>surfaces_same</source><translation>Vybrané povrchy jsou stejné, vyberte různé povrchy</translation></message>
  <message><source>title</source><translation>Výpočet objemu</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Všechny objemy</translation></message>
  <message><source>area2d</source><translation>Plocha 2D:</translation></message>
  <message><source>area3d</source><translation>Plocha 3D:</translation></message>
  <message><source>cut</source><translation>Výkop:</translation></message>
  <message><source>fill</source><translation>Násyp:</translation></message>
  <message><source>name</source><translation>Název:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Vybraný objem</translation></message>
  <message><source>total</source><translation>Celkem:</translation></message>
  <message><source>volume_results</source><translation>Výsledky objemů</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Vrstva CAD</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>detect</source><translation>Detekovat</translation></message>
  <message><source>threshold</source><translation>Práh</translation></message>
  <message><source>title</source><translation>Automatická detekce linií</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>classification</source><translation>Klasifikace</translation></message>
  <message><source>default</source><translation>Výchozí</translation></message>
  <message><source>finish</source><translation>Dokončit</translation></message>
  <message><source>next</source><translation>Další</translation></message>
  <message><source>recalculate</source><translation>Přepočítat</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Velikost buňky pravidelné mřížové sítě:</translation></message>
  <message><source>normal_angle</source><translation>Sklon terénu:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Mračno bodů z laserového skenování (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Převýšení terénu:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikace mračna bodů</translation></message>
  <message><source>select_cloud</source><translation>Vyberte mračno bodů:</translation></message>
  <message><source>smoothing_factor</source><translation>Faktor vyhlazení:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Max. vzdálenost vyhlazení:</translation></message>
  <message><source>terrain_distance</source><translation>Minimální výška:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Příprava dat pro první krok klasifikace</translation></message>
  <message><source>select_classify_cloud</source><translation>Krok klasifikace 1</translation></message>
  <message><source>step1_subtitle</source><translation>Vyberte několik největších oblastí terénu ve všech částech mračna bodů. Jste-li s výsledkem spokojeni, můžete skončit.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Příprava dat pro druhý krok klasifikace</translation></message>
  <message><source>select_classify_cloud</source><translation>Krok klasifikace 2</translation></message>
  <message><source>step2_subtitle</source><translation>Můžete vybrat chybějící části terénu nebo zrušit výběr chybných klasifikací a přepočítat. Jste-li s výsledkem spokojeni, můžete skončit.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>project</source><translation>Promítnout</translation></message>
  <message><source>project_to</source><translation>Promítnout na:</translation></message>
  <message><source>project_to_highest</source><translation>Nejvyšší bod</translation></message>
  <message><source>project_to_lowest</source><translation>Nejnižší bod</translation></message>
  <message><source>title</source><translation>Promítnout prvky CAD na síť</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Přihlaste se ke cloudové službě na %1.</translation></message>
  <message><source>login_title</source><translation>Přihlášení</translation></message>
  <message><source>password</source><translation>Heslo:</translation></message>
  <message><source>project_id</source><translation>Cloudový projekt:</translation></message>
  <message><source>target_text</source><translation>Soubor projektu %1 se nahraje do tohoto projektu cloudové služby.</translation></message>
  <message><source>target_title</source><translation>Cíl</translation></message>
  <message><source>title</source><translation>Nahrát do cloudu</translation></message>
  <message><source>upload</source><translation>Nahrát</translation></message>
  <message><source>upload_name</source><translation>Název nahrávky:</translation></message>
  <message><source>user</source><translation>Uživatel:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Procházet:</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>create</source><translation>Vytvořit</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Vstupní data</translation></message>
  <message><source>none</source><translation>žádné</translation></message>
  <message><source>note</source><translation>POZNÁMKA: K vytvoření protokolu měření je nutný název projektu, výstupní složka a alespoň jeden objem nebo profil.</translation></message>
  <message><source>output_dir</source><translation>Výstupní složka:</translation></message>
  <message><source>output_params</source><translation>Výstupní parametry</translation></message>
  <message><source>profiles</source><translation>Profily:</translation></message>
  <message><source>project_name</source><translation>Název projektu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte výstupní složku</translation></message>
  <message><source>title</source><translation>Možnosti protokolu měření</translation></message>
  <message><source>volumes</source><translation>Objemy:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>create</source><translation>Vytvořit</translation></message>
  <message><source>input_data</source><translation>Vstupní data</translation></message>
  <message><source>input_data_dsm</source><translation>Pravidelná mřížová síť:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Mračno bodů:</translation></message>
  <message><source>note</source><translation>POZNÁMKA: K vytvoření obecného protokolu je nutný název projektu, výstupní složka, orientovaná sada snímků a alespoň jedno mračno bodů, pravidelná mřížová síť a ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Výstupní složka:</translation></message>
  <message><source>output_params</source><translation>Výstupní parametry</translation></message>
  <message><source>project_name</source><translation>Název projektu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte výstupní složku</translation></message>
  <message><source>title</source><translation>Možnosti protokolu</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamery</translation></message>
  <message><source>file_open_fail</source><translation>Soubor nelze otevřít</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Chyba: nesouhlasí rozlišení snímku</translation></message>
  <message><source>initialization_fail</source><translation>Inicializace selhala</translation></message>
  <message><source>path_list_name</source><translation>Trasy</translation></message>
  <message><source>video_duration</source><translation>Délka</translation></message>
  <message><source>video_run</source><translation>Spustit</translation></message>
  <message><source>video_run_completed</source><translation>Dokončeno</translation></message>
  <message><source>video_run_preview</source><translation>Náhled</translation></message>
  <message><source>video_run_previewing</source><translation>Přehrávání náhledu</translation></message>
  <message><source>video_run_record</source><translation>Nahrát</translation></message>
  <message><source>video_run_recording</source><translation>Nahrávání</translation></message>
  <message><source>video_run_stop</source><translation>Zastavit</translation></message>
  <message><source>video_run_stopped</source><translation>Zastaveno</translation></message>
  <message><source>window_title</source><translation>Záznam videa</translation></message>
  <message><source>write_fail</source><translation>Zápis videa selhal</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Přidat</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Upravit</translation></message>
  <message><source>camera_list_remove</source><translation>Odebrat</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nová trasa</translation></message>
  <message><source>path_create</source><translation>Vytvořit</translation></message>
  <message><source>path_create_tooltip</source><translation>Vytvořit novou trasu</translation></message>
  <message><source>path_delete_msg</source><translation>Chcete trasu smazat</translation></message>
  <message><source>path_delete_title</source><translation>Smazat trasu</translation></message>
  <message><source>path_delete_tooltip</source><translation>Smazat trasu</translation></message>
  <message><source>path_edit_tooltip</source><translation>Vybrat a upravit trasu</translation></message>
  <message><source>path_export_tooltip</source><translation>Exportovat trasu do souboru</translation></message>
  <message><source>path_import</source><translation>Importovat</translation></message>
  <message><source>path_import_tooltip</source><translation>Importovat trasu ze souboru</translation></message>
  <message><source>path_load</source><translation>Načíst trasu</translation></message>
  <message><source>path_loading</source><translation>Načítání trasy</translation></message>
  <message><source>path_name_tooltip</source><translation>Dvojklikem změníte název</translation></message>
  <message><source>path_save</source><translation>Uložit trasu</translation></message>
  <message><source>path_saving</source><translation>Ukládání trasy</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Datový tok</translation></message>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>frame_rate</source><translation>Snímková frekvence</translation></message>
  <message><source>output_file</source><translation>Výstupní soubor</translation></message>
  <message><source>save_to</source><translation>Uložit video do</translation></message>
  <message><source>watermark</source><translation>Vodoznak</translation></message>
  <message><source>window_title</source><translation>Nastavení exportu videa</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Výběrem klíčového snímku do něj přeletíte pohledem; Upravit jej nahradí aktuálním pohledem, Odebrat jej smaže.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Trasy se ukládají s projektem a lze je exportovat do souborů tras kamery a importovat z nich.</translation></message>
  <message><source>advanced_options_title</source><translation>Pokročilé možnosti:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Vytvořte trasu na kartě Trasy, nebo zde jednoduše stiskněte Přidat a začněte novou.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Přesuňte 3D pohled na první stanovisko letu a stiskněte Přidat.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Přejděte na každé další stanovisko a znovu stiskněte Přidat; jsou potřeba alespoň dva klíčové snímky.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Nastavte délku celého letu v sekundách.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Stiskem Náhled sledujete let v pohledu v reálném čase.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Stiskněte Nahrát, vyberte soubor videa, snímkovou frekvenci a datový tok a potvrďte.</translation></message>
  <message><source>recording_instructions_title</source><translation>Pokyny k nahrávání:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>flight_height</source><translation>Výška letu:</translation></message>
  <message><source>mixed</source><translation>různé</translation></message>
  <message><source>title</source><translation>Nastavit výšku letu</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>mixed</source><translation>Různé</translation></message>
  <message><source>title</source><translation>Aktualizovat přesnost polohy</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimalizované parametry kamery se výrazně liší od počátečních hodnot. Ohnisková vzdálenost se změnila o více než %1.</translation></message>
  <message><source>title</source><translation>Parametry kamery přeoptimalizovány</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetrie a vlícovací data se zdají být vzájemně posunutá. Zkontrolujte, zda jsou všechna data správně importována.</translation></message>
  <message><source>title</source><translation>Nesouhlasící data</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetrie</translation></message>
  <message><source>projection</source><translation>Projekce</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>import</source><translation>Importovat</translation></message>
  <message><source>reimport</source><translation>Znovu importovat</translation></message>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>manually_set_precision</source><translation>Ručně nastavit přesnost</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Posun GPS/INS vůči kameře</translation></message>
  <message><source>flight_height</source><translation>Výška letu</translation></message>
  <message><source>header_image</source><translation>Snímek</translation></message>
  <message><source>header_lat</source><translation>Zeměpisná šířka</translation></message>
  <message><source>header_lon</source><translation>Zeměpisná délka</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Výška</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Výška nad terénem</translation></message>
  <message><source>header_precision</source><translation>Přesnost %1</translation></message>
  <message><source>header_yaw</source><translation>Stáčení</translation></message>
  <message><source>header_pitch</source><translation>Klopení</translation></message>
  <message><source>header_roll</source><translation>Klonění</translation></message>
  <message><source>header_speed</source><translation>Rychlost %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Doba čtení snímače</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Aktualizovat posun kamery</translation></message>
  <message><source>forward</source><translation>Vpřed:</translation></message>
  <message><source>rightward</source><translation>Vpravo:</translation></message>
  <message><source>downward</source><translation>Dolů:</translation></message>
  <message><source>yaw_relative</source><translation>Relativní stáčení:</translation></message>
  <message><source>pitch_relative</source><translation>Relativní klopení:</translation></message>
  <message><source>roll_relative</source><translation>Relativní klonění:</translation></message>
  <message><source>mixed</source><translation>různé</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Převod videa na snímky</translation></message>
  <message><source>input_file</source><translation>Vstupní soubor</translation></message>
  <message><source>output_folder</source><translation>Výstupní složka</translation></message>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>mode_selection</source><translation>Režim</translation></message>
  <message><source>smart</source><translation>Automaticky</translation></message>
  <message><source>n_frame</source><translation>Každý N-tý snímek</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetrie</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N-tý snímek:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Očekávaný počet snímků:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Zavřít</translation></message>
  <message><source>load_video</source><translation>Načíst video</translation></message>
  <message><source>video_invalid</source><translation>Neplatné video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Video nelze načíst. Video může být poškozené</translation></message>
  <message><source>select_dir</source><translation>Vyberte výstupní složku</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>generate_report</source><translation>Vytvořit protokol:</translation></message>
  <message><source>match</source><translation>Párovat</translation></message>
  <message><source>matching_mode</source><translation>Režim:</translation></message>
  <message><source>mode_fast</source><translation>Rychlý</translation></message>
  <message><source>mode_normal</source><translation>Normální</translation></message>
  <message><source>mode_precise</source><translation>Přesný</translation></message>
  <message><source>reference_cloud</source><translation>Referenční mračno:</translation></message>
  <message><source>register_error</source><translation>Některá mračna bodů nelze registrovat. Nejprve je registrujte ručně a pak automatickou registraci zopakujte.</translation></message>
  <message><source>report_path</source><translation>Cesta k protokolu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte složku</translation></message>
  <message><source>source_clouds</source><translation>Zdrojová mračna:</translation></message>
  <message><source>title</source><translation>Automatická registrace více mračen</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>export_points</source><translation>Exportovat body</translation></message>
  <message><source>title</source><translation>Výpočet transformace</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Procházet</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>fixed_scale</source><translation>Pevné měřítko:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Pevná osa Z:</translation></message>
  <message><source>generate_report</source><translation>Vytvořit protokol:</translation></message>
  <message><source>meshes</source><translation>Sítě:</translation></message>
  <message><source>none</source><translation>Žádné</translation></message>
  <message><source>point_clouds</source><translation>Mračno bodů:</translation></message>
  <message><source>register</source><translation>Registrovat</translation></message>
  <message><source>report_path</source><translation>Cesta k protokolu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte složku</translation></message>
  <message><source>source_data</source><translation>Vyberte objekt:</translation></message>
  <message><source>title</source><translation>Ruční párová registrace</translation></message>
  <message><source>too_few_pairs</source><translation>Registrace potřebuje alespoň %1 body se stejným názvem na obou stranách; nyní jich je %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D chyba</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Body z vybraných vrstev budou použity při výpočtu transformace.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Výběr vrstvy CAD</translation></message>
  <message><source>dummy_text</source><translation>Zástupný text</translation></message>
  <message><source>export_points</source><translation>Exportovat body</translation></message>
  <message><source>from_points</source><translation>Výchozí body</translation></message>
  <message><source>import_points_cad</source><translation>Importovat body z CAD</translation></message>
  <message><source>import_points_file</source><translation>Importovat body ze souboru</translation></message>
  <message><source>select</source><translation>Vybrat</translation></message>
  <message><source>to_points</source><translation>Cílové body</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Všechny zvolené soubory musí mít jeden formát. Soubory různých formátů načtěte zvlášť.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Více formátů</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Použít transformaci na projekt</translation></message>
  <message><source>apply_to_project_description</source><translation>polohy kamer, řídké mračno bodů, data CAD, mračna bodů a plné 3D sítě</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Referenční objekt „%1“ zůstane na místě.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modely povrchu, ortofota, vrstevnice, objemy, profily a rentgeny zůstanou na místě.</translation></message>
  <message><source>calculate_parameters</source><translation>Vypočítat parametry</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>center_of_transformation</source><translation>Střed transformace:</translation></message>
  <message><source>confirm</source><translation>Potvrdit</translation></message>
  <message><source>factor</source><translation>Faktor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Název objektu</translation></message>
  <message><source>offset</source><translation>Posun</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotace</translation></message>
  <message><source>scale</source><translation>Měřítko</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Transformovat objekt</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Registrováno mračen: %1:</translation></message>
  <message><source>%1 correspondences found.</source><translation>Nalezeno korespondencí: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Protokol automatické registrace</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Mračno %1 je předregistrováno na mračno %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Střední chyba registrace %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Složky střední chyby registrace terčů %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID bodu, 3D chyba, chyba X, chyba Y, chyba Z</translation></message>
  <message><source>Point list registration report</source><translation>Protokol registrace podle seznamu bodů</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Pořadí registrace v čitelné podobě:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transformační matice:</translation></message>
  <message><source>report_error</source><translation>Protokol registrace</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Tyto řádky souboru nebyly použity:</translation></message>
  <message><source>line_field_count</source><translation>řádek %1: nemá pět polí oddělených „;“ (název; fotografie; x; y; aktivní): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>řádek %1: žádný vlícovací bod se nejmenuje %2</translation></message>
  <message><source>line_unknown_image</source><translation>řádek %1: žádná fotografie projektu se nejmenuje %2, s příponou ani bez ní (nebo jich je více, liší se jen velikostí písmen)</translation></message>
  <message><source>line_bad_number</source><translation>řádek %1: pixelová souřadnice není číslo</translation></message>
  <message><source>more_lines</source><translation>a dalších %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>řádek %1: %2 leží %3 px od %4 (řádek %5) na %6; jeden z nich může být na terči druhého</translation></message>
  <message><source>line_repeated</source><translation>řádek %1: %2 je na %3 označen znovu, místo řádku %4</translation></message>
  <message><source>doubtful_lines</source><translation>Tyto řádky byly použity; zkontrolujte je:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Rekonstrukce povrchu</translation></message>
  <message><source>calculate</source><translation>Vypočítat</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>scene_min</source><translation>Minimum scény:</translation></message>
  <message><source>scene_max</source><translation>Maximum scény:</translation></message>
  <message><source>scene_range_note</source><translation>Poznámka: Rozsah scény lze nastavit definováním ohraničujícího kvádru.</translation></message>
  <message><source>n_a</source><translation>nenastaveno</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrované hloubkové mapy (vytváření):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>K vytváření voxelů používat filtrované hloubkové mapy místo surových.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrované hloubkové mapy (hlasování):</translation></message>
  <message><source>filtered_voting_tip</source><translation>K hlasům o datech voxelů používat filtrované hloubkové mapy místo surových.</translation></message>
  <message><source>iterations</source><translation>Iterace:</translation></message>
  <message><source>iterations_tip</source><translation>Počet iterací optimalizace. Více iterací zvyšuje přesnost, ale prodlužuje výpočet.</translation></message>
  <message><source>regularization</source><translation>Regularizace:</translation></message>
  <message><source>regularization_tip</source><translation>Parametr regularizace vyvažující věrnost datům a hladkost. Vyšší hodnoty přiléhají těsněji ke vstupním datům, nižší dávají hladší povrchy.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaxace TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parametr relaxace: číselná veličina určující vazbu mezi rovnicemi; má být malá.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parametr theta metody TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parametr alfa 1 metody TGV (váha TGV prvního řádu).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parametr alfa 0 metody TGV (váha TGV druhého řádu).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerance TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerance: nejmenší změna funkcionálu energie, při níž optimalizace pokračuje. Nižší hodnoty vyžadují více iterací, ale mohou konvergovat k lepšímu řešení.</translation></message>
  <message><source>level_offset</source><translation>Posun úrovně:</translation></message>
  <message><source>level_offset_tip</source><translation>Posun úrovně: kladný pro větší voxely, záporný pro menší. 0 je úroveň daná hloubkovými mapami.</translation></message>
  <message><source>empty_space_weight</source><translation>Váha prázdného prostoru:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Váhový koeficient snižující vliv chybných hloubek za skutečným povrchem.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Max. voxelů v paměti:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Největší počet voxelů (v milionech), který lze držet v paměti. Při překročení algoritmus použije disk. 0 znamená určit podle dostupné paměti.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min. vzorků na voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Odstraní voxely, které obsahují méně vzorků než zadaný počet. Některé voxely mohou vzniknout ze zašuměných dat; zvýšení hodnoty je omezí a urychlí výpočet.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min. hlasů na voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Odstraní hlasy voxelů, které nemají alespoň tolik hlasů. 1 vždy zachová všechny hlasy.</translation></message>
  <message><source>balancing_mode</source><translation>Režim vyvažování:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Určuje, jak se vyvažuje oktalový strom. Vyvažování vynucuje, aby se úrovně sousedních voxelů lišily nejvýše o 1. Tento režim určuje, které voxely se považují za „sousedy“.</translation></message>
  <message><source>use_gpu</source><translation>Použít GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Počítat na grafické kartě. Vyžaduje grafickou kartu s podporou CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Metoda extrakce sítě:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Duální konturování: méně trojúhelníků, čisté hranice částí, ale interpolované&#10;Primární konturování: méně trojúhelníků&#10;Pochodující čtyřstěny: velmi mnoho trojúhelníků</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Počet hrubších úrovní CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Kolik úrovní hrubších než nejvyšší úroveň stromu počítat při postupu od hrubého k jemnému (CTF). -1 počítá všechny, 0 jen koncovou úroveň.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Koeficient šířky u povrchu:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Tato hodnota × poloměr pixelu hloubkové mapy = interval u povrchu: délka intervalu hlasování před povrchem (hodnoty od +1 do 0) v 3D prostoru pro každý pixel hloubkové mapy.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Koeficient šířky zákrytu:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Tato hodnota × interval u povrchu = délka intervalu hlasování za povrchem (hlasy od 0 do -1 a následné hlasy -1) v 3D prostoru pro každý pixel hloubkové mapy.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxely bez hlasů jako plné:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Zda po integraci přidat voxelům bez hlasů z hloubkových map jeden hlas pro plný prostor.</translation></message>
  <message><source>use_tgv</source><translation>Použít TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Zda použít optimalizaci TGV místo TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Použít mipmapy:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Zda vytvářet mipmapy hloubkových map a vzorkovat z nich.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Koeficient zjednodušení sítě:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Kolikrát snížit počet trojúhelníků sítě. 1 dává původní nezjednodušenou síť. Nezjednodušená síť vždy zůstává na disku.</translation></message>
  <message><source>cleanup_mesh</source><translation>Vyčistit síť:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Vyčistit síť automaticky (jinak ji lze vyčistit pravým tlačítkem myši).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Vzorkování nejbližšího souseda (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Vzorkování metodou nejbližšího souseda; funguje jen na CPU a BEZ MIPMAP.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Váha jádra (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Vážit počet hlasů velikostí voxelu promítnutého na hloubkovou mapu (jen CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Obarvit síť:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Obarvit trojúhelníky (NEZNAMENÁ to výpočet textury).</translation></message>
  <message><source>balancing_face</source><translation>Plocha</translation></message>
  <message><source>balancing_edge</source><translation>Hrana</translation></message>
  <message><source>balancing_corner</source><translation>Roh</translation></message>
  <message><source>primal_contouring</source><translation>Primární konturování</translation></message>
  <message><source>dual_contouring</source><translation>Duální konturování</translation></message>
  <message><source>marching_tetrahedra</source><translation>Pochodující čtyřstěny</translation></message>
  <message><source>millions_suffix</source><translation> mil.</translation></message>
</context>
</TS>
