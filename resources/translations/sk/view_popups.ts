<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Všetky</translation></message>
  <message><source>all_tooltip</source><translation>Všetky: párovať všetky dvojice snímok</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>feature_detection</source><translation>Detekcia význačných bodov</translation></message>
  <message><source>feature_extraction_mode</source><translation>Úroveň detekcie význačných bodov:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extrémna</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Vysoká</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normálna</translation></message>
  <message><source>generic_pair</source><translation>Všeobecné</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Všeobecné: párovať len podobné snímky</translation></message>
  <message><source>max_cpu_workers</source><translation>Maximum vlákien CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Maximum detegovaných bodov:</translation></message>
  <message><source>mode</source><translation>Režim</translation></message>
  <message><source>mode_global</source><translation>Globálny</translation></message>
  <message><source>mode_global_note</source><translation>Rýchlejší – vhodný pre väčšie súbory údajov</translation></message>
  <message><source>mode_hybrid</source><translation>Hybridný</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globálny + inkrementálny režim</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementálny</translation></message>
  <message><source>mode_incremental_note</source><translation>Pomalší – vhodný pre menšie súbory údajov</translation></message>
  <message><source>neighbours</source><translation>Susedia:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Počet po sebe idúcich snímok, s ktorými sa páruje.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Použiť telemetrické údaje:</translation></message>
  <message><source>orientation</source><translation>Orientácia</translation></message>
  <message><source>orientation_auto</source><translation>Automaticky</translation></message>
  <message><source>orientation_no</source><translation>Nie</translation></message>
  <message><source>orientation_yes</source><translation>Áno</translation></message>
  <message><source>pair_selection</source><translation>Výber dvojíc</translation></message>
  <message><source>pair_selection_mode</source><translation>Režim:</translation></message>
  <message><source>sequential_pair</source><translation>Sekvenčné</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sekvenčné: párovať len po sebe idúce snímky</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetria</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetria: použiť telemetriu na párovanie snímok</translation></message>
  <message><source>title</source><translation>Vyrovnanie zväzku lúčov</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamery</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Ohnisková vzdialenosť</translation></message>
  <message><source>global_shutter</source><translation>Globálna uzávierka</translation></message>
  <message><source>initial</source><translation>Počiatočné</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektív</translation></message>
  <message><source>load</source><translation>Načítať parametre kamery</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Tento súbor nie je kompatibilný s aktuálnou kamerou. Kompatibilné sú len súbory s rovnakou značkou, modelom, ohniskovou vzdialenosťou a objektívom.</translation></message>
  <message><source>load_failed_message</source><translation>Pri načítaní parametrov kamery nastala chyba.</translation></message>
  <message><source>load_failed_title</source><translation>Chyba pri načítaní parametrov kamery</translation></message>
  <message><source>load_title</source><translation>Načítať parametre kamery</translation></message>
  <message><source>locked</source><translation>Uzamknuté</translation></message>
  <message><source>no_data</source><translation>žiadne údaje</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Optimalizované</translation></message>
  <message><source>parameters</source><translation>Parametre</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Rozlíšenie</translation></message>
  <message><source>rolling_shutter</source><translation>Rolovacia uzávierka</translation></message>
  <message><source>save</source><translation>Uložiť parametre kamery</translation></message>
  <message><source>save_title</source><translation>Uložiť parametre kamery</translation></message>
  <message><source>shutter_type</source><translation>Typ uzávierky kamery</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametre kamery</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Počet najbližších susedov:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relatívna veľkosť zjednodušeného mračna:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Vypočítať textúru:</translation></message>
  <message><source>max_triangles</source><translation>Max. trojuholníkov:</translation></message>
  <message><source>simplification_factor</source><translation>Zredukovať sieť na:</translation></message>
  <message><source>texture_resolution</source><translation>Rozlíšenie textúry:</translation></message>
  <message><source>texture_resolution_full</source><translation>Plné</translation></message>
  <message><source>texture_resolution_half</source><translation>Polovičné</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Štvrtinové</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Túto správu už nezobrazovať</translation></message>
  <message><source>download_drivers</source><translation>Stiahnuť ovládače</translation></message>
  <message><source>text</source><translation>Verzia grafického ovládača nainštalovaná vo vašom systéme nepodporuje verziu behového prostredia CUDA %1, ktorú aplikácia vyžaduje. Táto nekompatibilita môže viesť k chybám pri spracovaní údajov. Najnovšie ovládače stiahnete a nainštalujete na webovej stránke výrobcu vašej grafickej karty alebo podľa jeho dokumentácie podpory.</translation></message>
  <message><source>title</source><translation>Nedostatočná verzia grafického ovládača</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>level_extreme</source><translation>Extrémna</translation></message>
  <message><source>level_high</source><translation>Vysoká</translation></message>
  <message><source>level_low</source><translation>Nízka</translation></message>
  <message><source>level_medium</source><translation>Stredná</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Úroveň rekonštrukcie:</translation></message>
  <message><source>title</source><translation>Hustá rekonštrukcia</translation></message>
  <message><source>use_gpu</source><translation>Použiť grafickú kartu (len NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Všetky</translation></message>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>bunka</numerusform><numerusform>bunky</numerusform><numerusform>buniek</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Výpočet pravidelnej mriežkovej siete</translation></message>
  <message><source>grid_cell_size</source><translation>Veľkosť bunky mriežky:</translation></message>
  <message><source>hole_filling_mode</source><translation>Režim vypĺňania dier:</translation></message>
  <message><source>none</source><translation>Žiadny</translation></message>
  <message><source>optimized</source><translation>Optimalizovaný</translation></message>
  <message><source>point_cloud</source><translation>Z mračna bodov:</translation></message>
  <message><source>point_cloud_classes</source><translation>Triedy bodov:</translation></message>
  <message><source>smoothing_size</source><translation>Veľkosť vyhladenia:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2D plochu nemožno vypočítať</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Možnosti súboru</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>load_point_cloud</source><translation>Možnosti mračna bodov</translation></message>
  <message><source>load_geometry_data</source><translation>Možnosti CAD</translation></message>
  <message><source>save_dof</source><translation>Možnosti ortofota</translation></message>
  <message><source>save_mesh</source><translation>Možnosti siete</translation></message>
  <message><source>save_point_cloud</source><translation>Možnosti mračna bodov</translation></message>
  <message><source>save_geometry_data</source><translation>Možnosti CAD</translation></message>
  <message><source>las_version</source><translation>Verzia LAS</translation></message>
  <message><source>las_point_format</source><translation>Formát bodov</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automaticky (2, alebo 3 s časmi GPS; 1.4 vo formáte 6 alebo 7 pre triedy nad 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automaticky (2, alebo 3 s časmi GPS; triedy nad 31 sa zapíšu ako 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: poloha, intenzita, trieda</translation></message>
  <message><source>las_point_format_1</source><translation>1: ako 0, s časom GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: ako 0, s farbou</translation></message>
  <message><source>las_point_format_3</source><translation>3: ako 0, s časom GPS a farbou</translation></message>
  <message><source>las_point_format_6</source><translation>6: rozšírený, s časom GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: rozšírený, s časom GPS a farbou</translation></message>
  <message><source>las_point_format_8</source><translation>8: rozšírený, s časom GPS, farbou a blízkym infračerveným</translation></message>
  <message><source>binary</source><translation>Binárny</translation></message>
  <message><source>global_coordinates</source><translation>Úplné súradnice (double)</translation></message>
  <message><source>colors</source><translation>Farby</translation></message>
  <message><source>normals</source><translation>Normály</translation></message>
  <message><source>separator</source><translation>Oddeľovač</translation></message>
  <message><source>decimals</source><translation>Desatinné miesta</translation></message>
  <message><source>point_name</source><translation>Čísla bodov</translation></message>
  <message><source>texture</source><translation>Textúra</translation></message>
  <message><source>point_code</source><translation>Kódy bodov</translation></message>
  <message><source>tessellate</source><translation>Položiť línie na terén</translation></message>
  <message><source>pixel_width</source><translation>Veľkosť pixela</translation></message>
  <message><source>split</source><translation>Rozdeliť na časti</translation></message>
  <message><source>max_tile_size</source><translation>Najväčšia časť [px]</translation></message>
  <message><source>companion</source><translation>Georeferencovanie</translation></message>
  <message><source>background</source><translation>Pozadie</translation></message>
  <message><source>layers</source><translation>Vrstvy</translation></message>
  <message><source>separator_space</source><translation>Medzera</translation></message>
  <message><source>separator_comma</source><translation>Čiarka [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulátor</translation></message>
  <message><source>companion_none</source><translation>Žiadne</translation></message>
  <message><source>companion_world_file</source><translation>Súbor world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Rám DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Značky GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>calculation_level</source><translation>Úroveň výpočtu:</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>from_images</source><translation>Zo snímok</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Najprv importujte snímky a vykonajte vyrovnanie zväzku</translation></message>
  <message><source>level_extreme</source><translation>Extrémna</translation></message>
  <message><source>level_high</source><translation>Vysoká</translation></message>
  <message><source>level_low</source><translation>Nízka</translation></message>
  <message><source>level_medium</source><translation>Stredná</translation></message>
  <message><source>mesh_calculation</source><translation>Výpočet siete</translation></message>
  <message><source>normals_calculation</source><translation>Výpočet normál</translation></message>
  <message><source>point_cloud_classes</source><translation>Triedy bodov:</translation></message>
  <message><source>point_clouds</source><translation>Mračná bodov:</translation></message>
  <message><source>source</source><translation>Zdroj:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>max_triangles</source><translation>Max. trojuholníkov:</translation></message>
  <message><source>mesh</source><translation>Sieť:</translation></message>
  <message><source>simplify</source><translation>Zjednodušiť</translation></message>
  <message><source>title</source><translation>Zjednodušenie siete</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>mesh</source><translation>Sieť:</translation></message>
  <message><source>title</source><translation>Výpočet textúry siete</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>mesh</source><translation>Sieť:</translation></message>
  <message><source>points_density</source><translation>Hustota bodov:</translation></message>
  <message><source>suffix</source><translation>b./%1</translation></message>
  <message><source>title</source><translation>Previesť sieť na mračno bodov</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Vlícovacie body:</translation></message>
  <message><source>import_gcp_data</source><translation>Importovať údaje GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>POZNÁMKA: Orientácia pomocou vlícovacích bodov funguje len s terčmi kompatibilnými s Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Informácie o orientácii:</translation></message>
  <message><source>telemetry_images</source><translation>Snímky s telemetriou:</translation></message>
  <message><source>validation_points</source><translation>Kontrolné body:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>desired_resolution</source><translation>Požadované rozlíšenie:</translation></message>
  <message><source>dof_calculation</source><translation>Výpočet digitálneho ortofota</translation></message>
  <message><source>dof_size</source><translation>Veľkosť ortofota:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Chyba: Ortofoto nemožno vypočítať. Vypočítajte sieť alebo mračno bodov a skúste to znova.</translation></message>
  <message><source>error_no_texture</source><translation>Chyba: Pravé ortofoto nemožno vypočítať. Sieť nemá textúru.</translation></message>
  <message><source>error_not_oriented</source><translation>Chyba: Ortofoto nemožno vypočítať. Orientujte projekt a skúste to znova.</translation></message>
  <message><source>mesh</source><translation>Sieť:</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodov:</translation></message>
  <message><source>source</source><translation>Zdroj:</translation></message>
  <message><source>traditional_orthophoto</source><translation>klasické ortofoto</translation></message>
  <message><source>true_orthophoto</source><translation>pravé ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Zadané rozlíšenie %1 sa pre tento zdroj nehodí (%2 až %3); teraz je %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Úroveň detekcie význačných bodov:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Vysoká</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normálna</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maximum vlákien CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maximum detegovaných bodov:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Vyrovnanie zväzku</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>general_autosave</source><translation>Povoliť automatické ukladanie:</translation></message>
  <message><source>general_decimal_places</source><translation>Počet desatinných miest</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Jazyk:</translation></message>
  <message><source>general_tab</source><translation>Všeobecné</translation></message>
  <message><source>general_units</source><translation>Jednotky:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Medzinárodná stopa</translation></message>
  <message><source>general_units_foot_other</source><translation>Iná</translation></message>
  <message><source>general_units_foot_us</source><translation>Americká geodetická stopa</translation></message>
  <message><source>general_units_imperial</source><translation>Imperiálne</translation></message>
  <message><source>general_units_meter</source><translation>Meter</translation></message>
  <message><source>general_units_metric</source><translation>Metrické</translation></message>
  <message><source>general_usage_reporting</source><translation>Povoliť hlásenie o používaní:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dostupné zariadenia s podporou CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Informácie</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frekvencia GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frekvencia pamäte:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Kapacita pamäte:</translation></message>
  <message><source>gpu_info_name</source><translation>Názov zariadenia:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Zbernica PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Zariadenie PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Doména PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Informácie o zariadení GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Nenašlo sa žiadne zariadenie s podporou CUDA: výpočty bežia na procesore.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maximum paralelných vlákien:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonštrukcia</translation></message>
  <message><source>restart_required</source><translation>Niektoré zmeny vyžadujú reštart aplikácie</translation></message>
  <message><source>title</source><translation>Nastavenia aplikácie</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(z predchádzajúceho kroku)</translation></message>
  <message><source>bundle_adjustment</source><translation>Vyrovnanie zväzku</translation></message>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>dense_reconstruction</source><translation>Hustá rekonštrukcia</translation></message>
  <message><source>dsm_calculation</source><translation>Pravidelná mriežková sieť (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Pravidelnú mriežkovú sieť nemožno vypočítať z mračna bodov kroku hustej rekonštrukcie, pretože tento krok nie je zapnutý</translation></message>
  <message><source>mesh3d_calculation</source><translation>Plná 3D sieť</translation></message>
  <message><source>mesh_calculation</source><translation>Výpočet siete</translation></message>
  <message><source>mesh_previous_step</source><translation>Plnú 3D sieť nemožno vypočítať z mračna bodov kroku hustej rekonštrukcie, pretože tento krok nie je zapnutý</translation></message>
  <message><source>no_steps_enabled</source><translation>Nie je zapnutý žiadny krok spracovania</translation></message>
  <message><source>options</source><translation>Možnosti kroku</translation></message>
  <message><source>orientation</source><translation>Orientácia</translation></message>
  <message><source>orientation_bundle_local</source><translation>Orientáciu nemožno vykonať, ak sú údaje GCP v miestnom súradnicovom systéme</translation></message>
  <message><source>orientation_previous_step</source><translation>Orientáciu nemožno vykonať, ak nie je zapnutý krok vyrovnania zväzku alebo zväzok projektu ešte nie je vyrovnaný</translation></message>
  <message><source>orthophoto_calculation</source><translation>Výpočet ortofota</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Ortofoto nemožno vypočítať zo siete kroku výpočtu siete, pretože vznikne sieť bez textúry</translation></message>
  <message><source>orthophoto_options_error</source><translation>Krok výpočtu ortofota obsahuje chybu; podrobnosti nájdete v možnostiach výpočtu ortofota</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Ortofoto nemožno vypočítať zo siete kroku výpočtu siete, pretože tento krok nie je zapnutý</translation></message>
  <message><source>recon_previous_step</source><translation>Hustú rekonštrukciu nemožno vykonať, ak nie je zapnutý krok vyrovnania zväzku alebo zväzok projektu ešte nie je vyrovnaný</translation></message>
  <message><source>run</source><translation>Spustiť</translation></message>
  <message><source>steps</source><translation>Kroky spracovania</translation></message>
  <message><source>title</source><translation>Dávkové spracovanie</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>continue</source><translation>Pokračovať</translation></message>
  <message><source>interval</source><translation>Interval vrstevníc:</translation></message>
  <message><source>mesh</source><translation>Sieť:</translation></message>
  <message><source>simplify</source><translation>Zjednodušiť:</translation></message>
  <message><source>title</source><translation>Vypočítať vrstevnice</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Plocha: </translation></message>
  <message><source>dof_area_result</source><translation>Výsledok plochy ortofota</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Obvod: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>dof_correction</source><translation>Oprava ortofota</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Export snímok bez skreslenia</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizovať hlavný bod (bude presunutý do stredu snímky)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Odstrániť pohyb kamery (odstráni skreslenie rolovacej uzávierky)</translation></message>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>export</source><translation>Exportovať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>output_directory</source><translation>Výstupný priečinok:</translation></message>
  <message><source>file_prefix</source><translation>Predpona súboru:</translation></message>
  <message><source>output_folder_missing</source><translation>Výstupný priečinok neexistuje.</translation></message>
  <message><source>output_overwrites_images</source><translation>S týmto priečinkom a predponou by sa prepísali samotné fotografie.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Predpona súboru je súčasťou názvu súboru a nesmie obsahovať znak %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Snímky nemožno nájsť</translation></message>
  <message><source>folder_not_found</source><translation>Priečinok so snímkami sa nenašiel.</translation></message>
  <message><source>ignore</source><translation>Ignorovať</translation></message>
  <message><source>images_not_found_list</source><translation>Nasledujúce snímky projektu nemožno nájsť: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Chýbajúce snímky (%1/%2) budú vypnuté.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>mesh</source><translation>Sieť:</translation></message>
  <message><source>note_override_texture</source><translation>Poznámka: táto akcia prepíše aktuálnu textúru</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Výpočet textúry z ortofota</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Nainštalovať aktualizáciu</translation></message>
  <message><source>new_version_available</source><translation>Je k dispozícii nová verzia Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Chcete aktualizovať teraz?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 je teraz k dispozícii (máte %2).</translation></message>
  <message><source>release_notes</source><translation>Poznámky k vydaniu:</translation></message>
  <message><source>remind_me_later</source><translation>Pripomenúť neskôr</translation></message>
  <message><source>skip_this_version</source><translation>Preskočiť túto verziu</translation></message>
  <message><source>title</source><translation>Aktualizácia softvéru</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Sťahovanie aktualizácie</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Aktualizácia softvéru</translation></message>
  <message><source>update_ready_note</source><translation>Poznámka: Počas aktualizácie sa Tollvik zatvorí.</translation></message>
  <message><source>update_ready_title</source><translation>Aktualizácia softvéru</translation></message>
  <message><source>update_ready_update_now</source><translation>Aktualizácia softvéru je pripravená na inštaláciu. Chcete aktualizovať teraz?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D sieť</translation></message>
  <message><source>desired_resolution</source><translation>Požadované rozlíšenie:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Poznámka: Vaša grafická karta NVIDIA je v nastaveniach softvéru vypnutá. Na úspešnú rekonštrukciu prejdite do &lt;b&gt;Možnosti → Nastavenia aplikácie → GPU&lt;/b&gt; a grafickú kartu NVIDIA zapnite.</translation></message>
  <message><source>no_gpu_notice</source><translation>Poznámka: Váš počítač nemá grafickú kartu NVIDIA. Na úspešnú rekonštrukciu použite počítač s grafickou kartou NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodov</translation></message>
  <message><source>title</source><translation>Rekonštrukcia</translation></message>
  <message><source>true_orthophoto</source><translation>Pravé ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>continue</source><translation>Pokračovať</translation></message>
  <message><source>select_language</source><translation>Vyberte si, prosím, jazyk: </translation></message>
  <message><source>title</source><translation>Úvodné informácie</translation></message>
  <message><source>usage_reporting</source><translation>Povoliť hlásenie o používaní: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Zvolený:</translation></message>
  <message><source>no_crs_chosen</source><translation>Nie je zvolený žiadny súradnicový systém</translation></message>
  <message><source>same_as_project</source><translation>Rovnaký ako projekt</translation></message>
  <message><source>search_crs</source><translation>Hľadať podľa kódu, názvu alebo oblasti; Enter prijme ľubovoľný text CRS</translation></message>
  <message><source>vertical_crs</source><translation>Výškový CRS:</translation></message>
  <message><source>vertical_none</source><translation>Žiadny</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>presnosť neznáma</translation></message>
  <message><source>coordinate_system</source><translation>Súradnicový systém</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Georeferencované súradnice</translation></message>
  <message><source>grid_files</source><translation>Súbory mriežok…</translation></message>
  <message><source>local_cs</source><translation>Miestne súradnice</translation></message>
  <message><source>local_cs_note</source><translation>Súradnice sa prevezmú tak, ako sú, v %1, bez súradnicového systému.</translation></message>
  <message><source>operation</source><translation>Transformácia:</translation></message>
  <message><source>operation_automatic</source><translation>Automaticky: najlepšia pre oblasť údajov</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — chýba súbor mriežky</translation></message>
  <message><source>project_crs</source><translation>%1 (projektu)</translation></message>
  <message><source>source_crs</source><translation>Vstupný CRS:</translation></message>
  <message><source>target_crs</source><translation>CRS projektu:</translation></message>
  <message><source>target_same_as_source</source><translation>Rovnaký ako vstup</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>convention</source><translation>Konvencia:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Súradnicový systém nemožno v tejto konvencii zapísať.</translation></message>
  <message><source>export</source><translation>Exportovať</translation></message>
  <message><source>export_error</source><translation>Chyba pri exporte objektu do WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Súbor nemožno zapísať.</translation></message>
  <message><source>file_open_fail</source><translation>Súbor nemožno otvoriť na zápis.</translation></message>
  <message><source>save_title</source><translation>Uložiť WKT</translation></message>
  <message><source>title</source><translation>Export súradnicového systému ako WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), zjednodušený</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), zjednodušený</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>download</source><translation>Stiahnuť</translation></message>
  <message><source>grid_bad_name</source><translation>Názov mriežky nie je jednoduchý názov súboru.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 nemožno stiahnuť: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 bol stiahnutý.</translation></message>
  <message><source>grid_downloading</source><translation>Sťahovanie %1…</translation></message>
  <message><source>grid_folder</source><translation>Súbory mriežok sú uložené v %1</translation></message>
  <message><source>grid_manual_install</source><translation>Nie je nastavená žiadna služba sťahovania. Chýbajúce súbory stiahnite sami, vložte ich do vyššie uvedeného priečinka a potom importujte znova.</translation></message>
  <message><source>grid_missing</source><translation>chýba</translation></message>
  <message><source>grid_name</source><translation>Súbor</translation></message>
  <message><source>grid_no_https</source><translation>Adresa služby musí začínať https.</translation></message>
  <message><source>grid_package</source><translation>Balík</translation></message>
  <message><source>grid_present</source><translation>k dispozícii</translation></message>
  <message><source>grid_state</source><translation>Stav</translation></message>
  <message><source>grid_write_failed</source><translation>%1 nemožno zapísať.</translation></message>
  <message><source>grids_needed</source><translation>Transformácia súradníc potrebuje tieto súbory mriežok:</translation></message>
  <message><source>open_folder</source><translation>Otvoriť priečinok</translation></message>
  <message><source>title</source><translation>Súbory mriežok</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Strieška [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čiarka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Zvislá čiara [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>Space</source><translation>Medzera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Biele znaky</translation></message>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>column_altitude</source><translation>Výška</translation></message>
  <message><source>column_blue</source><translation>Modrá</translation></message>
  <message><source>column_easting</source><translation>Východná súradnica</translation></message>
  <message><source>column_elevation</source><translation>Nadmorská výška</translation></message>
  <message><source>column_green</source><translation>Zelená</translation></message>
  <message><source>column_latitude</source><translation>Zemepisná šírka</translation></message>
  <message><source>column_longitude</source><translation>Zemepisná dĺžka</translation></message>
  <message><source>column_none</source><translation>ŽIADNY</translation></message>
  <message><source>column_northing</source><translation>Severná súradnica</translation></message>
  <message><source>column_red</source><translation>Červená</translation></message>
  <message><source>column_southing</source><translation>Južná súradnica</translation></message>
  <message><source>column_westing</source><translation>Západná súradnica</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Oddeľovač:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Považovať po sebe idúce oddeľovače za jeden</translation></message>
  <message><source>file_open_title</source><translation>Vyberte vstupný súbor</translation></message>
  <message><source>import</source><translation>Importovať</translation></message>
  <message><source>import_status_empty</source><translation>Neboli žiadne údaje na import</translation></message>
  <message><source>import_status_error</source><translation>Pri importe telemetrie nastala chyba</translation></message>
  <message><source>import_status_success</source><translation>Údaje boli úspešne importované</translation></message>
  <message><source>import_status_success_partial</source><translation>Údaje boli importované čiastočne</translation></message>
  <message><source>input_file</source><translation>Vstupný súbor:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Tieto riadky nemožno prečítať:</translation></message>
  <message><source>line_missing_field</source><translation>riadok %1: chýba stĺpec %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>riadok %1: „%2“ v stĺpci %3 (%4) nie je číslo</translation></message>
  <message><source>line_empty_field</source><translation>riadok %1: stĺpec %2 (%3) je prázdny</translation></message>
  <message><source>line_invalid_value</source><translation>riadok %1: „%2“ v stĺpci %3 (%4) nemožno použiť</translation></message>
  <message><source>line_out_of_range</source><translation>riadok %1: súradnice ležia mimo akéhokoľvek súradnicového systému</translation></message>
  <message><source>line_unusable</source><translation>riadok %1: bod nemožno použiť</translation></message>
  <message><source>rejected_lines_and_more</source><translation>a ďalších %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Riadky, ktoré nie sú textom UTF-8: %1. Boli prečítané v kódovej stránke %2 jazyka rozhrania.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Pri importe mračna bodov nastala chyba</translation></message>
  <message><source>import_error_cad_data</source><translation>Pri importe údajov CAD nastala chyba</translation></message>
  <message><source>import_error_gcps</source><translation>Pri importe vlícovacích bodov nastala chyba</translation></message>
  <message><source>import_error_external_images</source><translation>Pri importe externých snímok nastala chyba</translation></message>
  <message><source>import_blocked_no_records</source><translation>Súbor neobsahuje žiadny čitateľný riadok.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Priraďte jednému stĺpcu typ Názov.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Priraďte súradniciam stĺpce: %1, %2 a %3; %4, %5 a %6; alebo %7, %8 a %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Stĺpce miešajú druhy súradníc: použite len jeden z druhov %1, %2 a %3; %4, %5 a %6; alebo %7, %8 a %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 a %2 ani %3 a %4 nemožno použiť spolu.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Zemepisnú šírku a dĺžku možno importovať len do súradnicového systému: vyberte ho pre výsledok.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Typy %1, %2 a %3 vyžadujú pre súbor zemepisný súradnicový systém.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Súradnicový systém súboru je zemepisný: priraďte stĺpcom typy %1, %2 a %3, alebo vyberte projekčný systém.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Nie je známy prevod zo súradnicového systému súboru do systému projektu.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Vyberte súradnicový systém súboru v poli „%1“, alebo zvoľte „%2“.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Strieška [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čiarka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Zvislá čiara [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>Space</source><translation>Medzera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>camera_direction</source><translation>Smer kamery:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Os X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Os Y</translation></message>
  <message><source>column_image_name</source><translation>Názov snímky</translation></message>
  <message><source>column_orientation_w</source><translation>Orientácia (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientácia (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientácia (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientácia (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Stav importu externých snímok</translation></message>
  <message><source>external_images_loading</source><translation>Načítanie externých snímok</translation></message>
  <message><source>title</source><translation>Import externých snímok</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Strieška [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čiarka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Zvislá čiara [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>Space</source><translation>Medzera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Biele znaky</translation></message>
  <message><source>column_diameter</source><translation>Priemer</translation></message>
  <message><source>column_name</source><translation>Názov</translation></message>
  <message><source>column_validation</source><translation>Kontrola</translation></message>
  <message><source>gcp_import_status</source><translation>Stav importu vlícovacích bodov</translation></message>
  <message><source>subtitle</source><translation>Chcete pre svoj súbor údajov importovať vlícovacie body?</translation></message>
  <message><source>title</source><translation>Import vlícovacích bodov</translation></message>
  <message><source>repeated_gcp_names</source><translation>Tieto mená má viac ako jeden bod: %1.</translation></message>
  <message><source>import_points_read</source><translation>Importovať body, ktoré sa podarilo prečítať (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Späť na import</translation></message>
  <message><source>column_accuracy</source><translation>Presnosť</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Strieška [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čiarka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Zvislá čiara [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>Space</source><translation>Medzera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Biele znaky</translation></message>
  <message><source>column_point_code</source><translation>Kód bodu</translation></message>
  <message><source>column_point_name</source><translation>Názov bodu</translation></message>
  <message><source>geometry_data_title</source><translation>Import bodov geometrických údajov</translation></message>
  <message><source>loading_geometry_data</source><translation>Načítanie bodov geometrických údajov</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Strieška [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čiarka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Zvislá čiara [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>Space</source><translation>Medzera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>Whitespace</source><translation>Biele znaky</translation></message>
  <message><source>column_intensity</source><translation>Intenzita</translation></message>
  <message><source>column_normal_x</source><translation>Normála X</translation></message>
  <message><source>column_normal_y</source><translation>Normála Y</translation></message>
  <message><source>column_normal_z</source><translation>Normála Z</translation></message>
  <message><source>column_return_count</source><translation>Počet odrazov</translation></message>
  <message><source>column_return_index</source><translation>Poradie odrazu</translation></message>
  <message><source>column_scale</source><translation>Mierka</translation></message>
  <message><source>loading_point_cloud</source><translation>Načítanie mračna bodov</translation></message>
  <message><source>point_cloud_title</source><translation>Import mračna bodov</translation></message>
  <message><source>intensities_shifted</source><translation>Intenzity v súbore sú so znamienkom, od %1 do %2, ako ich zapisujú skenery. Ku každej bolo pripočítané %3, takže v mračne sú od 0 do %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Strieška [^]</translation></message>
  <message><source>Comma [,]</source><translation>Čiarka [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Zvislá čiara [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Bodkočiarka [;]</translation></message>
  <message><source>Space</source><translation>Medzera</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Vlnovka [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Polohová presnosť</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID snímky (od 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID snímky (od 1)</translation></message>
  <message><source>column_image_name</source><translation>Názov snímky</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Klopenie</translation></message>
  <message><source>column_pitch_offset</source><translation>Klopenie (posun)</translation></message>
  <message><source>column_relative_height</source><translation>Relatívna výška</translation></message>
  <message><source>column_roll</source><translation>Klonenie</translation></message>
  <message><source>column_roll_offset</source><translation>Klonenie (posun)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Čas čítania snímača</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Výšková presnosť</translation></message>
  <message><source>column_x_accuracy</source><translation>Presnosť X</translation></message>
  <message><source>column_x_speed</source><translation>Rýchlosť X</translation></message>
  <message><source>column_y_accuracy</source><translation>Presnosť Y</translation></message>
  <message><source>column_y_speed</source><translation>Rýchlosť Y</translation></message>
  <message><source>column_yaw</source><translation>Stáčanie</translation></message>
  <message><source>column_yaw_offset</source><translation>Stáčanie (posun)</translation></message>
  <message><source>column_z_accuracy</source><translation>Presnosť Z</translation></message>
  <message><source>file_open_title</source><translation>Vyberte súbor telemetrie</translation></message>
  <message><source>metadata_from_file</source><translation>Metadáta z externého súboru</translation></message>
  <message><source>metadata_from_images</source><translation>Metadáta zo snímok</translation></message>
  <message><source>no_image_has_position</source><translation>Žiadna z %1 fotografií nemá v značkách EXIF ani XMP polohu GPS, takže z nich nie je čo importovať: projekt zostáva v miestnych súradniciach. Ak chcete importovať polohy zo súboru, vyberte ho tlačidlom vedľa zdroja.</translation></message>
  <message><source>reimport</source><translation>Znova importovať</translation></message>
  <message><source>skip</source><translation>Preskočiť</translation></message>
  <message><source>telemetery_import_status</source><translation>Stav importu telemetrie</translation></message>
  <message><source>telemetry_loading</source><translation>Načítanie telemetrie</translation></message>
  <message><source>title</source><translation>Import telemetrie</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>current_crs</source><translation>Aktuálny: %1</translation></message>
  <message><source>local_cs</source><translation>Miestny súradnicový systém (žiadny)</translation></message>
  <message><source>no_reprojection_note</source><translation>Mení sa len súradnicový systém projektu: žiadne údaje sa nepresúvajú.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Súradnicový systém projektu</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Röntgen</translation></message>
  <message><source>object_name</source><translation>Názov objektu:</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodov:</translation></message>
  <message><source>point_cloud_classes</source><translation>Triedy bodov:</translation></message>
  <message><source>target_resolution</source><translation>Cieľové rozlíšenie:</translation></message>
  <message><source>color_transparency</source><translation>Priehľadnosť farby:</translation></message>
  <message><source>transparent_background</source><translation>Priehľadné pozadie:</translation></message>
  <message><source>generate</source><translation>Generovať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Zarovnať model</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>help_text</source><translation>Zarovnávanie modelu začnite kliknutím do pohľadu zhora, spredu alebo sprava.</translation></message>
  <message><source>view</source><translation>Pohľad:</translation></message>
  <message><source>angle</source><translation>Uhol:</translation></message>
  <message><source>view_top</source><translation>Zhora</translation></message>
  <message><source>view_front</source><translation>Spredu</translation></message>
  <message><source>view_right</source><translation>Sprava</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Vypočítať pôdorys/rez</translation></message>
  <message><source>title_layout</source><translation>Vypočítať pôdorys</translation></message>
  <message><source>title_section</source><translation>Vypočítať rez</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>help_text</source><translation>Nový pôdorys začnite počítať kliknutím do pohľadu spredu alebo sprava.&lt;br&gt;Nový rez začnite počítať kliknutím do pohľadu zhora.</translation></message>
  <message><source>object_name</source><translation>Názov objektu:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Výška prichytávacej roviny:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Ľavé odsadenie:</translation></message>
  <message><source>right_offset</source><translation>Pravé odsadenie:</translation></message>
  <message><source>create_as_new</source><translation>Vytvoriť nový:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Vlastnosti</translation></message>
  <message><source>object_name</source><translation>Názov objektu</translation></message>
  <message><source>calculation_parameters</source><translation>Parametre výpočtu</translation></message>
  <message><source>view_parameters</source><translation>Parametre zobrazenia</translation></message>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>transparent_background_yes</source><translation>Áno</translation></message>
  <message><source>transparent_background_no</source><translation>Nie</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Výpočet normál mračna</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>title</source><translation>Posunúť</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Farba:</translation></message>
  <message><source>live_preview</source><translation>Živý náhľad</translation></message>
  <message><source>title</source><translation>Vybrať podľa farby</translation></message>
  <message><source>tolerance</source><translation>Tolerancia:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Vrstva CAD</translation></message>
  <message><source>cad_lines</source><translation>Generovanie bodov v ploche línií CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Vo vybraných vrstvách CAD sa nenašli žiadne uzavreté línie</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>from_selection</source><translation>Z aktuálneho výberu</translation></message>
  <message><source>grid_cell_size</source><translation>Rozostup bodov mriežky:</translation></message>
  <message><source>interpolate_radius</source><translation>Polomer interpolácie:</translation></message>
  <message><source>layer_selection_notice</source><translation>Uzavreté línie z vybraných vrstiev sa použijú ako oblasť generovania bodov.</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodov:</translation></message>
  <message><source>point_cloud_classes</source><translation>Triedy bodov:</translation></message>
  <message><source>select</source><translation>Vybrať</translation></message>
  <message><source>select_lowest</source><translation>Prichytiť na najnižší:</translation></message>
  <message><source>select_option</source><translation>Vyberte možnosť:</translation></message>
  <message><source>title</source><translation>Generátor mriežky bodov CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>code</source><translation>Kód:</translation></message>
  <message><source>name</source><translation>Názov:</translation></message>
  <message><source>new_point_class</source><translation>Vytvoriť novú triedu</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Trieda bodov</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>new_number_points</source><translation>Nový počet bodov:</translation></message>
  <message><source>point_cloud</source><translation>Mračno bodov:</translation></message>
  <message><source>point_cloud_classes</source><translation>Triedy bodov:</translation></message>
  <message><source>reduce</source><translation>Zredukovať</translation></message>
  <message><source>title</source><translation>Redukcia bodov mračna</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Kruh</translation></message>
  <message><source>circle_parameter</source><translation>Priemer:</translation></message>
  <message><source>control</source><translation>Kontrolný</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Všeobecný parameter:</translation></message>
  <message><source>general_type</source><translation>Všeobecný typ terča:</translation></message>
  <message><source>import</source><translation>Importovať</translation></message>
  <message><source>import_gcp_data</source><translation>Importovať údaje GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import polôh GCP na snímkach</translation></message>
  <message><source>import_label</source><translation>Importujte polohy GCP na snímkach a preskočte ručné vyhľadávanie GCP na snímkach. Tento krok je voliteľný.</translation></message>
  <message><source>no_value</source><translation>bez hodnoty</translation></message>
  <message><source>other</source><translation>Ručný</translation></message>
  <message><source>parameter</source><translation>Parameter</translation></message>
  <message><source>square</source><translation>Šachovnica</translation></message>
  <message><source>square_parameter</source><translation>Veľkosť:</translation></message>
  <message><source>type</source><translation>Typ terča</translation></message>
  <message><source>replace_gcps_title</source><translation>Nahradiť vlícovacie body</translation></message>
  <message><source>replace_gcps_text</source><translation>Tieto body v súbore nie sú a boli by odstránené aj so značkami (značiek: %2): %1. Body rovnakého mena si ponechajú značky, roly a terče.</translation></message>
  <message><source>replace_gcps</source><translation>Nahradiť</translation></message>
  <message><source>keep_gcps</source><translation>Ponechať body bez zmeny</translation></message>
  <message><source>accuracy</source><translation>Presnosť</translation></message>
  <message><source>accuracy_from_fit</source><translation>Z vyrovnania</translation></message>
  <message><source>accuracy_tip</source><translation>Ako ďaleko môže byť zameraná poloha mimo, ako stredná kvadratická hodnota. „Z vyrovnania“ ju odvodí z toho, ako dobre k sebe všetky body pasujú.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Z %1 nemožno prečítať žiadnu polohu GCP na snímke. Značky zostávajú bez zmeny.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Import polôh GCP na snímkach</translation></message>
  <message><source>select_gcp_file</source><translation>Vyberte súbor GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>finalizing</source><translation>Dokončovanie orientácie ...</translation></message>
  <message><source>finish</source><translation>Dokončiť</translation></message>
  <message><source>next</source><translation>Ďalej</translation></message>
  <message><source>orientation</source><translation>Orientácia</translation></message>
  <message><source>unsaved_marks_title</source><translation>Opustiť georeferencovanie</translation></message>
  <message><source>unsaved_marks_text</source><translation>Vlícovacie body alebo ich značky sa zmenili. Ponechať ich v projekte bez georeferencovania, alebo ich zahodiť?</translation></message>
  <message><source>keep_marks</source><translation>Ponechať</translation></message>
  <message><source>discard_marks</source><translation>Zahodiť</translation></message>
  <message><source>go_on</source><translation>Pokračovať v georeferencovaní</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Vymazať všetky značky</translation></message>
  <message><source>clear_mark</source><translation>Vymazať značku</translation></message>
  <message><source>clear_unknown_marks</source><translation>Vymazať neznáme značky</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Potvrdiť neznáme značky</translation></message>
  <message><source>detect_targets</source><translation>Detegovať terče GCP</translation></message>
  <message><source>detecting_targets</source><translation>Detekcia terčov</translation></message>
  <message><source>estimated_errors</source><translation>Odhadované chyby GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Identifikácia terčov</translation></message>
  <message><source>locate_gcps</source><translation>Vyhľadať GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Vybraný GCP:</translation></message>
  <message><source>next_image</source><translation>Ďalšia snímka</translation></message>
  <message><source>previous_image</source><translation>Predchádzajúca snímka</translation></message>
  <message><source>mark_place_taken</source><translation>%1 je na tomto mieste fotografie už označený, preto tam %2 označený nie je.</translation></message>
  <message><source>mark_photograph_off</source><translation>Táto fotografia je vypnutá, preto na nej %1 označený nie je: jej značky sa nikde nepočítajú.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Táto fotografia nie je orientovaná, preto na nej %1 označený nie je: jej značky sa nikde nepočítajú.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Ak chcete pokračovať, označte aspoň tri vlícovacie body, ktoré neležia na jednej priamke, každý na dvoch fotografiách.</translation></message>
  <message><source>needs_second_photograph</source><translation>Potrebuje druhú fotografiu</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označený len na %1: bod potrebuje na použitie značky na dvoch fotografiách</translation></message>
  <message><source>marks_disagree</source><translation>Značky nesúhlasia</translation></message>
  <message><source>marks_disagree_tip</source><translation>Jeho značky sa nezbiehajú v jednom bode: skontrolujte, či každá leží na terči tohto bodu</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Vyrovnanie sa neskončilo. Projekt zostáva bez zmeny.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Vyrovnanie výrazne zmenilo modely kamier. Skontrolujte vlícovacie body a ich značky.</translation></message>
  <message><source>estimated_error</source><translation>Odhadovaná chyba:</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>orientation_summary</source><translation>Súhrn orientácie</translation></message>
  <message><source>progress_title</source><translation>Orientácia</translation></message>
  <message><source>total</source><translation>Spolu</translation></message>
  <message><source>residual_sign</source><translation>Každá chyba je zameraná poloha bodu mínus poloha zmeraná na fotografiách.</translation></message>
  <message><source>rms_gcps</source><translation>RMS vlícovacích bodov (%1): polohovo %2, výškovo %3, spolu %4</translation></message>
  <message><source>rms_validation</source><translation>RMS kontrolných bodov (%1): polohovo %2, výškovo %3, spolu %4</translation></message>
  <message><source>accuracy</source><translation>Presnosť</translation></message>
  <message><source>mark_point</source><translation>Značka bodu</translation></message>
  <message><source>mark_photograph</source><translation>Fotografia</translation></message>
  <message><source>mark_residual</source><translation>K vyrovnanému bodu</translation></message>
  <message><source>mark_residual_tip</source><translation>Ako ďaleko leží každá značka od miesta, kde jej fotografia ukazuje bod tak, ako ho umiestnilo vyrovnanie, v pixeloch. Karta snímok meria značku k zameranému bodu.</translation></message>
  <message><source>marked_once</source><translation>Označený len na %1: bod potrebuje na použitie značky na dvoch fotografiách</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detekcia terčov</translation></message>
  <message><source>detection_overview</source><translation>Prehľad detekcie</translation></message>
  <message><source>export</source><translation>Exportovať</translation></message>
  <message><source>export_failed</source><translation>Polohy GCP na snímkach nemožno zapísať do %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Export polôh GCP na snímkach</translation></message>
  <message><source>export_label</source><translation>Exportujte polohy GCP na snímkach. Pri opakovanej orientácii tak môžete preskočiť vyhľadávanie bodov GCP na snímkach. Tento krok je voliteľný.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Aktivovať</translation></message>
  <message><source>set_unactive_button</source><translation>Deaktivovať</translation></message>
  <message><source>zoom</source><translation>Priblíženie</translation></message>
  <message><source>detection_not_done</source><translation>Hľadanie terčov nedobehlo do konca: vráťte sa späť a prejdite na túto stránku znova.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Ak chcete pokračovať, aspoň tri vlícovacie body, ktoré neležia na jednej priamke, potrebujú aktívne značky na dvoch fotografiách.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Z %1 nemožno prečítať žiadnu polohu GCP na snímke. Značky zostávajú bez zmeny.</translation></message>
  <message><source>import</source><translation>Importovať</translation></message>
  <message><source>reimport</source><translation>Znova importovať</translation></message>
  <message><source>title</source><translation>Vyberte typ terča</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientácia</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Orientácia výrazne zmenila modely kamier. Skontrolujte telemetriu.</translation></message>
  <message><source>estimated_error</source><translation>Odhadovaná chyba:</translation></message>
  <message><source>label</source><translation>Tabuľka obsahuje chyby odhadnutých polôh kamier na základe údajov GPS.</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>orientation</source><translation>Orientácia</translation></message>
  <message><source>performing_orientation</source><translation>Prebieha orientácia</translation></message>
  <message><source>title</source><translation>Súhrn orientácie</translation></message>
  <message><source>total</source><translation>Spolu</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>contour_lines</source><translation>Vrstevnice</translation></message>
  <message><source>empty_region</source><translation>Oblasť je prázdna alebo príliš veľká pre danú veľkosť pixela.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixelov (%3 megapixelov)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Obrázok by mal %1, ale súbor JPEG pojme najviac %2 pixelov na stranu. Zvoľte väčšiu veľkosť pixela, menšiu oblasť alebo TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Obrázok by mal %1 a potreboval by %2 pamäte, ale k dispozícii je %3. Zvoľte väčšiu veľkosť pixela alebo menšiu oblasť.</translation></message>
  <message><source>image_large</source><translation>Obrázok bude mať %1: potrebuje %2 pamäte z dostupných %3 a až %4 na disku, kde je voľných %5. Exportovať ho?</translation></message>
  <message><source>export</source><translation>Exportovať</translation></message>
  <message><source>export_image_title</source><translation>Export ortofota ako obrázka</translation></message>
  <message><source>export_pdf_title</source><translation>Export ortofota ako PDF</translation></message>
  <message><source>exporting</source><translation>Export ortofota</translation></message>
  <message><source>file</source><translation>Súbor:</translation></message>
  <message><source>landscape</source><translation>Na šírku</translation></message>
  <message><source>nothing_to_export</source><translation>Najprv vyberte súbor a oblasť.</translation></message>
  <message><source>orientation</source><translation>Orientácia:</translation></message>
  <message><source>overlays</source><translation>Kresliť cez ortofoto</translation></message>
  <message><source>paper_size</source><translation>Veľkosť papiera:</translation></message>
  <message><source>pdf_filter</source><translation>Formát PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Veľkosť pixela:</translation></message>
  <message><source>portrait</source><translation>Na výšku</translation></message>
  <message><source>profiles</source><translation>Profily</translation></message>
  <message><source>scale</source><translation>Mierka:</translation></message>
  <message><source>unsupported_format</source><translation>Exportujte do JPEG, TIFF alebo PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Export ortofota – nepodporovaný formát</translation></message>
  <message><source>volumes</source><translation>Objemy</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Rozdiel: </translation></message>
  <message><source>dof_cut</source><translation>Orezať ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Max. súradnica: </translation></message>
  <message><source>min_coordinate</source><translation>Min. súradnica: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>dof_cut</source><translation>Orezať ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>finish</source><translation>Dokončiť</translation></message>
  <message><source>next</source><translation>Ďalej</translation></message>
  <message><source>region_of_interest</source><translation>Nastaviť oblasť záujmu</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Šírka prelínania:</translation></message>
  <message><source>failure_message</source><translation>Jedno alebo viac ortofot nemožno orezať na požadované rozlíšenie. Vyberte menšiu oblasť alebo nižšie rozlíšenie a skúste to znova.</translation></message>
  <message><source>failure_title</source><translation>Chyba pri príprave ortofot</translation></message>
  <message><source>merge_selection</source><translation>Zlúčiť výber</translation></message>
  <message><source>merging</source><translation>Zlučovanie ortofot</translation></message>
  <message><source>orthophoto_merge</source><translation>Zlúčiť ortofoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Vložiť vybrané ortofoto</translation></message>
  <message><source>preparing</source><translation>Príprava...</translation></message>
  <message><source>select_merge_area</source><translation>Vyberte oblasť zlúčenia</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>finish</source><translation>Dokončiť</translation></message>
  <message><source>merge_wizard</source><translation>Sprievodca zlúčením</translation></message>
  <message><source>next</source><translation>Ďalej</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>definition_line</source><translation>Definičná línia</translation></message>
  <message><source>depth_size</source><translation>Hĺbka:</translation></message>
  <message><source>desired_resolution</source><translation>Požadované rozlíšenie:</translation></message>
  <message><source>dof_size</source><translation>Veľkosť ortofota:</translation></message>
  <message><source>error_no_box</source><translation>Chyba: Ortofoto nemožno vypočítať. Nie je definovaná rovina ortofota.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Chyba: Ortofoto nemožno vypočítať. Vypočítajte sieť alebo mračno bodov a skúste to znova.</translation></message>
  <message><source>error_no_texture</source><translation>Chyba: Ortofoto nemožno vypočítať. Sieť nemá textúru.</translation></message>
  <message><source>flip_box</source><translation>Otočiť kváder</translation></message>
  <message><source>height_size</source><translation>Výška:</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>orthoplane_calculation</source><translation>Výpočet digitálneho ortofota (vlastná rovina)</translation></message>
  <message><source>pitch_rotation</source><translation>Klopenie:</translation></message>
  <message><source>position</source><translation>Poloha</translation></message>
  <message><source>roll_rotation</source><translation>Klonenie:</translation></message>
  <message><source>rotation</source><translation>Rotácia</translation></message>
  <message><source>size</source><translation>Veľkosť</translation></message>
  <message><source>source</source><translation>Zdroj:</translation></message>
  <message><source>width_size</source><translation>Šírka:</translation></message>
  <message><source>yaw_rotation</source><translation>Stáčanie:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Približná dĺžka úseku:</translation></message>
  <message><source>cad_lines</source><translation>Výpočet profilu podľa línií CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Vo vybraných vrstvách CAD sa nenašli žiadne línie</translation></message>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Vypočítať priečne profily:</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>consider_points_within</source><translation>Zohľadniť body do vzdialenosti:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Vzdialenosť medzi priečnymi profilmi:</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Na výpočet profilu sa použijú línie z vybraných vrstiev.</translation></message>
  <message><source>length_transverse_profile</source><translation>Dĺžka priečneho profilu na každú stranu:</translation></message>
  <message><source>profile_calculation</source><translation>Výpočet profilu</translation></message>
  <message><source>profile_definition_line</source><translation>Vyberte definičnú líniu profilu</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Výpočet objemu podľa línií CAD</translation></message>
  <message><source>cad_no_lines</source><translation>Vo vybraných vrstvách CAD sa nenašli žiadne uzavreté línie</translation></message>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>first_surface</source><translation>Počiatočný povrch:</translation></message>
  <message><source>from_cad</source><translation>Z CAD</translation></message>
  <message><source>from_selection</source><translation>Z aktuálneho výberu</translation></message>
  <message><source>interpolate_surface</source><translation>Interpolovať povrch</translation></message>
  <message><source>layer_selection_notice</source><translation>Uzavreté línie z vybraných vrstiev sa pri výpočte objemu použijú ako výber siete.</translation></message>
  <message><source>no_interpolation</source><translation>Pre plnú 3D sieť nie je interpolácia k dispozícii. Vyberte oba povrchy.</translation></message>
  <message><source>nothing_selected</source><translation>Na %1 v 3D zobrazení nie je nič vybraté: vyberte tam oblasť objemu alebo ju prevezmite z uzavretých čiar CAD pomocou Z CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nič nie je vybraté</translation></message>
  <message><source>second_surface</source><translation>Koncový povrch:</translation></message>
  <message><source>select_option</source><translation>Vyberte možnosť:</translation></message>
  <message><source>surfaces_same</source><translation>Vybrané povrchy sú rovnaké, vyberte rôzne povrchy</translation></message>
  <message><source>title</source><translation>Výpočet objemu</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Všetky objemy</translation></message>
  <message><source>area2d</source><translation>Plocha 2D:</translation></message>
  <message><source>area3d</source><translation>Plocha 3D:</translation></message>
  <message><source>cut</source><translation>Výkop:</translation></message>
  <message><source>fill</source><translation>Násyp:</translation></message>
  <message><source>name</source><translation>Názov:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Vybraný objem</translation></message>
  <message><source>total</source><translation>Spolu:</translation></message>
  <message><source>volume_results</source><translation>Výsledky objemov</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Vrstva CAD</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>detect</source><translation>Detegovať</translation></message>
  <message><source>threshold</source><translation>Prah</translation></message>
  <message><source>title</source><translation>Automatická detekcia línií</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>classification</source><translation>Klasifikácia</translation></message>
  <message><source>default</source><translation>Predvolené</translation></message>
  <message><source>finish</source><translation>Dokončiť</translation></message>
  <message><source>next</source><translation>Ďalej</translation></message>
  <message><source>recalculate</source><translation>Prepočítať</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Veľkosť bunky pravidelnej mriežkovej siete:</translation></message>
  <message><source>normal_angle</source><translation>Sklon terénu:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Mračno bodov z laserového skenovania (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Prevýšenie terénu:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikácia mračna bodov</translation></message>
  <message><source>select_cloud</source><translation>Vyberte mračno bodov:</translation></message>
  <message><source>smoothing_factor</source><translation>Faktor vyhladenia:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Max. vzdialenosť vyhladenia:</translation></message>
  <message><source>terrain_distance</source><translation>Minimálna výška:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Príprava údajov na prvý krok klasifikácie</translation></message>
  <message><source>select_classify_cloud</source><translation>Krok klasifikácie 1</translation></message>
  <message><source>step1_subtitle</source><translation>Vyberte niekoľko najväčších oblastí terénu vo všetkých častiach mračna bodov. Ak ste s výsledkom spokojní, môžete skončiť.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Príprava údajov na druhý krok klasifikácie</translation></message>
  <message><source>select_classify_cloud</source><translation>Krok klasifikácie 2</translation></message>
  <message><source>step2_subtitle</source><translation>Môžete vybrať chýbajúce časti terénu alebo zrušiť výber chybných klasifikácií a prepočítať. Ak ste s výsledkom spokojní, môžete skončiť.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>project</source><translation>Premietnuť</translation></message>
  <message><source>project_to</source><translation>Premietnuť na:</translation></message>
  <message><source>project_to_highest</source><translation>Najvyšší bod</translation></message>
  <message><source>project_to_lowest</source><translation>Najnižší bod</translation></message>
  <message><source>title</source><translation>Premietnuť prvky CAD na sieť</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Prihláste sa do cloudovej služby na %1.</translation></message>
  <message><source>login_title</source><translation>Prihlásenie</translation></message>
  <message><source>password</source><translation>Heslo:</translation></message>
  <message><source>project_id</source><translation>Cloudový projekt:</translation></message>
  <message><source>target_text</source><translation>Súbor projektu %1 sa nahrá do tohto projektu cloudovej služby.</translation></message>
  <message><source>target_title</source><translation>Cieľ</translation></message>
  <message><source>title</source><translation>Nahrať do cloudu</translation></message>
  <message><source>upload</source><translation>Nahrať</translation></message>
  <message><source>upload_name</source><translation>Názov nahrávky:</translation></message>
  <message><source>user</source><translation>Používateľ:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Prehľadávať:</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>create</source><translation>Vytvoriť</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Vstupné údaje</translation></message>
  <message><source>none</source><translation>žiadne</translation></message>
  <message><source>note</source><translation>POZNÁMKA: Na vytvorenie protokolu merania je potrebný názov projektu, výstupný priečinok a aspoň jeden objem alebo profil.</translation></message>
  <message><source>output_dir</source><translation>Výstupný priečinok:</translation></message>
  <message><source>output_params</source><translation>Výstupné parametre</translation></message>
  <message><source>profiles</source><translation>Profily:</translation></message>
  <message><source>project_name</source><translation>Názov projektu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte výstupný priečinok</translation></message>
  <message><source>title</source><translation>Možnosti protokolu merania</translation></message>
  <message><source>volumes</source><translation>Objemy:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>create</source><translation>Vytvoriť</translation></message>
  <message><source>input_data</source><translation>Vstupné údaje</translation></message>
  <message><source>input_data_dsm</source><translation>Pravidelná mriežková sieť:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Mračno bodov:</translation></message>
  <message><source>note</source><translation>POZNÁMKA: Na vytvorenie všeobecného protokolu je potrebný názov projektu, výstupný priečinok, orientovaná sada snímok a aspoň jedno mračno bodov, pravidelná mriežková sieť a ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Výstupný priečinok:</translation></message>
  <message><source>output_params</source><translation>Výstupné parametre</translation></message>
  <message><source>project_name</source><translation>Názov projektu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte výstupný priečinok</translation></message>
  <message><source>title</source><translation>Možnosti protokolu</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamery</translation></message>
  <message><source>file_open_fail</source><translation>Súbor nemožno otvoriť</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Chyba: nesúhlasí rozlíšenie snímky</translation></message>
  <message><source>initialization_fail</source><translation>Inicializácia zlyhala</translation></message>
  <message><source>path_list_name</source><translation>Trasy</translation></message>
  <message><source>video_duration</source><translation>Dĺžka</translation></message>
  <message><source>video_run</source><translation>Spustiť</translation></message>
  <message><source>video_run_completed</source><translation>Dokončené</translation></message>
  <message><source>video_run_preview</source><translation>Náhľad</translation></message>
  <message><source>video_run_previewing</source><translation>Prehrávanie náhľadu</translation></message>
  <message><source>video_run_record</source><translation>Nahrať</translation></message>
  <message><source>video_run_recording</source><translation>Nahrávanie</translation></message>
  <message><source>video_run_stop</source><translation>Zastaviť</translation></message>
  <message><source>video_run_stopped</source><translation>Zastavené</translation></message>
  <message><source>window_title</source><translation>Záznam videa</translation></message>
  <message><source>write_fail</source><translation>Zápis videa zlyhal</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Pridať</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Upraviť</translation></message>
  <message><source>camera_list_remove</source><translation>Odobrať</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nová trasa</translation></message>
  <message><source>path_create</source><translation>Vytvoriť</translation></message>
  <message><source>path_create_tooltip</source><translation>Vytvoriť novú trasu</translation></message>
  <message><source>path_delete_msg</source><translation>Chcete trasu vymazať</translation></message>
  <message><source>path_delete_title</source><translation>Vymazať trasu</translation></message>
  <message><source>path_delete_tooltip</source><translation>Vymazať trasu</translation></message>
  <message><source>path_edit_tooltip</source><translation>Vybrať a upraviť trasu</translation></message>
  <message><source>path_export_tooltip</source><translation>Exportovať trasu do súboru</translation></message>
  <message><source>path_import</source><translation>Importovať</translation></message>
  <message><source>path_import_tooltip</source><translation>Importovať trasu zo súboru</translation></message>
  <message><source>path_load</source><translation>Načítať trasu</translation></message>
  <message><source>path_loading</source><translation>Načítanie trasy</translation></message>
  <message><source>path_name_tooltip</source><translation>Dvojklikom zmeníte názov</translation></message>
  <message><source>path_save</source><translation>Uložiť trasu</translation></message>
  <message><source>path_saving</source><translation>Ukladanie trasy</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Dátový tok</translation></message>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>frame_rate</source><translation>Snímková frekvencia</translation></message>
  <message><source>output_file</source><translation>Výstupný súbor</translation></message>
  <message><source>save_to</source><translation>Uložiť video do</translation></message>
  <message><source>watermark</source><translation>Vodoznak</translation></message>
  <message><source>window_title</source><translation>Nastavenia exportu videa</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Výberom kľúčovej snímky do nej preletíte pohľadom; Upraviť ju nahradí aktuálnym pohľadom, Odobrať ju vymaže.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Trasy sa ukladajú s projektom a možno ich exportovať do súborov trás kamery a importovať z nich.</translation></message>
  <message><source>advanced_options_title</source><translation>Rozšírené možnosti:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Vytvorte trasu na karte Trasy, alebo tu jednoducho stlačte Pridať a začnite novú.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Presuňte 3D pohľad na prvé stanovisko letu a stlačte Pridať.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Prejdite na každé ďalšie stanovisko a znova stlačte Pridať; sú potrebné aspoň dve kľúčové snímky.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Nastavte dĺžku celého letu v sekundách.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Stlačením Náhľad sledujete let v pohľade v reálnom čase.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Stlačte Nahrať, vyberte súbor videa, snímkovú frekvenciu a dátový tok a potvrďte.</translation></message>
  <message><source>recording_instructions_title</source><translation>Pokyny na nahrávanie:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>flight_height</source><translation>Výška letu:</translation></message>
  <message><source>mixed</source><translation>rôzne</translation></message>
  <message><source>title</source><translation>Nastaviť výšku letu</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>mixed</source><translation>Rôzne</translation></message>
  <message><source>title</source><translation>Aktualizovať presnosť polohy</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimalizované parametre kamery sa výrazne líšia od počiatočných hodnôt. Ohnisková vzdialenosť sa zmenila o viac ako %1.</translation></message>
  <message><source>title</source><translation>Parametre kamery preoptimalizované</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetria a údaje vlícovacích bodov sa zdajú byť navzájom posunuté. Skontrolujte, či sú všetky údaje správne importované.</translation></message>
  <message><source>title</source><translation>Nesúhlasiace údaje</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetria</translation></message>
  <message><source>projection</source><translation>Projekcia</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>import</source><translation>Importovať</translation></message>
  <message><source>reimport</source><translation>Znova importovať</translation></message>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>manually_set_precision</source><translation>Ručne nastaviť presnosť</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Posun GPS/INS voči kamere</translation></message>
  <message><source>flight_height</source><translation>Výška letu</translation></message>
  <message><source>header_image</source><translation>Snímka</translation></message>
  <message><source>header_lat</source><translation>Zemepisná šírka</translation></message>
  <message><source>header_lon</source><translation>Zemepisná dĺžka</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Výška</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Výška nad terénom</translation></message>
  <message><source>header_precision</source><translation>Presnosť %1</translation></message>
  <message><source>header_yaw</source><translation>Stáčanie</translation></message>
  <message><source>header_pitch</source><translation>Klopenie</translation></message>
  <message><source>header_roll</source><translation>Klonenie</translation></message>
  <message><source>header_speed</source><translation>Rýchlosť %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Čas čítania snímača</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Aktualizovať posun kamery</translation></message>
  <message><source>forward</source><translation>Dopredu:</translation></message>
  <message><source>rightward</source><translation>Doprava:</translation></message>
  <message><source>downward</source><translation>Nadol:</translation></message>
  <message><source>yaw_relative</source><translation>Relatívne stáčanie:</translation></message>
  <message><source>pitch_relative</source><translation>Relatívne klopenie:</translation></message>
  <message><source>roll_relative</source><translation>Relatívne klonenie:</translation></message>
  <message><source>mixed</source><translation>rôzne</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Prevod videa na snímky</translation></message>
  <message><source>input_file</source><translation>Vstupný súbor</translation></message>
  <message><source>output_folder</source><translation>Výstupný priečinok</translation></message>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>mode_selection</source><translation>Režim</translation></message>
  <message><source>smart</source><translation>Automaticky</translation></message>
  <message><source>n_frame</source><translation>Každá N-tá snímka</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>N-tá snímka:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Očakávaný počet snímok:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Zavrieť</translation></message>
  <message><source>load_video</source><translation>Načítať video</translation></message>
  <message><source>video_invalid</source><translation>Neplatné video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Video nemožno načítať. Video môže byť poškodené</translation></message>
  <message><source>select_dir</source><translation>Vyberte výstupný priečinok</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>generate_report</source><translation>Vytvoriť protokol:</translation></message>
  <message><source>match</source><translation>Párovať</translation></message>
  <message><source>matching_mode</source><translation>Režim:</translation></message>
  <message><source>mode_fast</source><translation>Rýchly</translation></message>
  <message><source>mode_normal</source><translation>Normálny</translation></message>
  <message><source>mode_precise</source><translation>Presný</translation></message>
  <message><source>reference_cloud</source><translation>Referenčné mračno:</translation></message>
  <message><source>register_error</source><translation>Niektoré mračná bodov nemožno registrovať. Najprv ich registrujte ručne a potom automatickú registráciu zopakujte.</translation></message>
  <message><source>report_path</source><translation>Cesta k protokolu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte priečinok</translation></message>
  <message><source>source_clouds</source><translation>Zdrojové mračná:</translation></message>
  <message><source>title</source><translation>Automatická registrácia viacerých mračien</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>export_points</source><translation>Exportovať body</translation></message>
  <message><source>title</source><translation>Výpočet transformácie</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Prehľadávať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>fixed_scale</source><translation>Pevná mierka:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Pevná os Z:</translation></message>
  <message><source>generate_report</source><translation>Vytvoriť protokol:</translation></message>
  <message><source>meshes</source><translation>Siete:</translation></message>
  <message><source>none</source><translation>Žiadne</translation></message>
  <message><source>point_clouds</source><translation>Mračno bodov:</translation></message>
  <message><source>register</source><translation>Registrovať</translation></message>
  <message><source>report_path</source><translation>Cesta k protokolu:</translation></message>
  <message><source>select_dir</source><translation>Vyberte priečinok</translation></message>
  <message><source>source_data</source><translation>Vyberte objekt:</translation></message>
  <message><source>title</source><translation>Ručná párová registrácia</translation></message>
  <message><source>too_few_pairs</source><translation>Registrácia potrebuje aspoň %1 body s rovnakým názvom na oboch stranách; teraz ich je %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D chyba</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Body z vybraných vrstiev sa použijú pri výpočte transformácie.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Výber vrstvy CAD</translation></message>
  <message><source>dummy_text</source><translation>Zástupný text</translation></message>
  <message><source>export_points</source><translation>Exportovať body</translation></message>
  <message><source>from_points</source><translation>Východiskové body</translation></message>
  <message><source>import_points_cad</source><translation>Importovať body z CAD</translation></message>
  <message><source>import_points_file</source><translation>Importovať body zo súboru</translation></message>
  <message><source>select</source><translation>Vybrať</translation></message>
  <message><source>to_points</source><translation>Cieľové body</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Všetky zvolené súbory musia mať jeden formát. Súbory rôznych formátov načítajte osobitne.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Viac formátov</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Použiť transformáciu na projekt</translation></message>
  <message><source>apply_to_project_description</source><translation>polohy kamier, riedke mračno bodov, údaje CAD, mračná bodov a plné 3D siete</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Referenčný objekt „%1“ zostane na mieste.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modely povrchu, ortofotá, vrstevnice, objemy, profily a röntgeny zostanú na mieste.</translation></message>
  <message><source>calculate_parameters</source><translation>Vypočítať parametre</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>center_of_transformation</source><translation>Stred transformácie:</translation></message>
  <message><source>confirm</source><translation>Potvrdiť</translation></message>
  <message><source>factor</source><translation>Faktor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Názov objektu</translation></message>
  <message><source>offset</source><translation>Posun</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotácia</translation></message>
  <message><source>scale</source><translation>Mierka</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Transformovať objekt</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Počet registrovaných mračien: %1:</translation></message>
  <message><source>%1 correspondences found.</source><translation>Počet nájdených korešpondencií: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Protokol automatickej registrácie</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Mračno %1 je predregistrované na mračno %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Stredná chyba registrácie %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Zložky strednej chyby registrácie terčov %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID bodu, 3D chyba, chyba X, chyba Y, chyba Z</translation></message>
  <message><source>Point list registration report</source><translation>Protokol registrácie podľa zoznamu bodov</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Poradie registrácie v čitateľnej podobe:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transformačné matice:</translation></message>
  <message><source>report_error</source><translation>Protokol registrácie</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Tieto riadky súboru neboli použité:</translation></message>
  <message><source>line_field_count</source><translation>riadok %1: nemá päť polí oddelených „;“ (názov; fotografia; x; y; aktívny): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>riadok %1: žiadny vlícovací bod sa nevolá %2</translation></message>
  <message><source>line_unknown_image</source><translation>riadok %1: žiadna fotografia projektu sa nevolá %2, s príponou ani bez nej (alebo ich je viac, líšia sa len veľkosťou písmen)</translation></message>
  <message><source>line_bad_number</source><translation>riadok %1: pixelová súradnica nie je číslo</translation></message>
  <message><source>more_lines</source><translation>a ďalších %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>riadok %1: %2 leží %3 px od %4 (riadok %5) na %6; jeden z nich môže byť na terči druhého</translation></message>
  <message><source>line_repeated</source><translation>riadok %1: %2 je na %3 označený znova, namiesto riadku %4</translation></message>
  <message><source>doubtful_lines</source><translation>Tieto riadky boli použité; skontrolujte ich:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Rekonštrukcia povrchu</translation></message>
  <message><source>calculate</source><translation>Vypočítať</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>scene_min</source><translation>Minimum scény:</translation></message>
  <message><source>scene_max</source><translation>Maximum scény:</translation></message>
  <message><source>scene_range_note</source><translation>Poznámka: Rozsah scény možno nastaviť definovaním ohraničujúceho kvádra.</translation></message>
  <message><source>n_a</source><translation>nenastavené</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrované hĺbkové mapy (vytváranie):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Na vytváranie voxelov používať filtrované hĺbkové mapy namiesto surových.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrované hĺbkové mapy (hlasovanie):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Na hlasy o údajoch voxelov používať filtrované hĺbkové mapy namiesto surových.</translation></message>
  <message><source>iterations</source><translation>Iterácie:</translation></message>
  <message><source>iterations_tip</source><translation>Počet iterácií optimalizácie. Viac iterácií zvyšuje presnosť, ale predlžuje výpočet.</translation></message>
  <message><source>regularization</source><translation>Regularizácia:</translation></message>
  <message><source>regularization_tip</source><translation>Parameter regularizácie vyvažujúci vernosť údajom a hladkosť. Vyššie hodnoty priliehajú tesnejšie k vstupným údajom, nižšie dávajú hladšie povrchy.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaxácia TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parameter relaxácie: číselná veličina určujúca väzbu medzi rovnicami; má byť malá.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parameter theta metódy TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parameter alfa 1 metódy TGV (váha TGV prvého rádu).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parameter alfa 0 metódy TGV (váha TGV druhého rádu).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerancia TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerancia: najmenšia zmena funkcionálu energie, pri ktorej optimalizácia pokračuje. Nižšie hodnoty vyžadujú viac iterácií, ale môžu konvergovať k lepšiemu riešeniu.</translation></message>
  <message><source>level_offset</source><translation>Posun úrovne:</translation></message>
  <message><source>level_offset_tip</source><translation>Posun úrovne: kladný pre väčšie voxely, záporný pre menšie. 0 je úroveň daná hĺbkovými mapami.</translation></message>
  <message><source>empty_space_weight</source><translation>Váha prázdneho priestoru:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Váhový koeficient znižujúci vplyv chybných hĺbok za skutočným povrchom.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Max. voxelov v pamäti:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Najväčší počet voxelov (v miliónoch), ktorý možno držať v pamäti. Pri prekročení algoritmus použije disk. 0 znamená určiť podľa dostupnej pamäte.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min. vzoriek na voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Odstráni voxely, ktoré obsahujú menej vzoriek ako zadaný počet. Niektoré voxely môžu vzniknúť zo zašumených údajov; zvýšenie hodnoty ich obmedzí a urýchli výpočet.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min. hlasov na voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Odstráni hlasy voxelov, ktoré nemajú aspoň toľko hlasov. 1 vždy zachová všetky hlasy.</translation></message>
  <message><source>balancing_mode</source><translation>Režim vyvažovania:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Určuje, ako sa vyvažuje oktálový strom. Vyvažovanie vynucuje, aby sa úrovne susedných voxelov líšili najviac o 1. Tento režim určuje, ktoré voxely sa považujú za „susedov“.</translation></message>
  <message><source>use_gpu</source><translation>Použiť GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Počítať na grafickej karte. Vyžaduje grafickú kartu s podporou CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Metóda extrakcie siete:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Duálne konturovanie: menej trojuholníkov, čisté hranice častí, ale interpolované&#10;Primárne konturovanie: menej trojuholníkov&#10;Pochodujúce štvorsteny: veľmi veľa trojuholníkov</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Počet hrubších úrovní CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Koľko úrovní hrubších ako najvyššia úroveň stromu počítať pri postupe od hrubého k jemnému (CTF). -1 počíta všetky, 0 len koncovú úroveň.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Koeficient šírky pri povrchu:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Táto hodnota × polomer pixela hĺbkovej mapy = interval pri povrchu: dĺžka intervalu hlasovania pred povrchom (hodnoty od +1 do 0) v 3D priestore pre každý pixel hĺbkovej mapy.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Koeficient šírky zákrytu:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Táto hodnota × interval pri povrchu = dĺžka intervalu hlasovania za povrchom (hlasy od 0 do -1 a nasledujúce hlasy -1) v 3D priestore pre každý pixel hĺbkovej mapy.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxely bez hlasov ako plné:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Či po integrácii pridať voxelom bez hlasov z hĺbkových máp jeden hlas za plný priestor.</translation></message>
  <message><source>use_tgv</source><translation>Použiť TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Či použiť optimalizáciu TGV namiesto TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Použiť mipmapy:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Či vytvárať mipmapy hĺbkových máp a vzorkovať z nich.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Koeficient zjednodušenia siete:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Koľkokrát znížiť počet trojuholníkov siete. 1 dáva pôvodnú nezjednodušenú sieť. Nezjednodušená sieť vždy zostáva na disku.</translation></message>
  <message><source>cleanup_mesh</source><translation>Vyčistiť sieť:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Vyčistiť sieť automaticky (inak ju možno vyčistiť pravým tlačidlom myši).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Vzorkovanie najbližšieho suseda (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Vzorkovanie metódou najbližšieho suseda; funguje len na CPU a BEZ MIPMÁP.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Váha jadra (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Vážiť počet hlasov veľkosťou voxelu premietnutého na hĺbkovú mapu (len CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Zafarbiť sieť:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Zafarbiť trojuholníky (NEZNAMENÁ to výpočet textúry).</translation></message>
  <message><source>balancing_face</source><translation>Plocha</translation></message>
  <message><source>balancing_edge</source><translation>Hrana</translation></message>
  <message><source>balancing_corner</source><translation>Roh</translation></message>
  <message><source>primal_contouring</source><translation>Primárne konturovanie</translation></message>
  <message><source>dual_contouring</source><translation>Duálne konturovanie</translation></message>
  <message><source>marching_tetrahedra</source><translation>Pochodujúce štvorsteny</translation></message>
  <message><source>millions_suffix</source><translation> mil.</translation></message>
</context>
</TS>
