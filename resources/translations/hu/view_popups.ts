<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Összes</translation></message>
  <message><source>all_tooltip</source><translation>Összes: minden képpár illesztése</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>feature_detection</source><translation>Jellemzőpont-keresés</translation></message>
  <message><source>feature_extraction_mode</source><translation>Jellemzőpont-keresés szintje:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extrém</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Magas</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normál</translation></message>
  <message><source>generic_pair</source><translation>Általános</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Általános: csak a hasonló képek illesztése</translation></message>
  <message><source>max_cpu_workers</source><translation>CPU-szálak legnagyobb száma:</translation></message>
  <message><source>max_detected_features</source><translation>Talált jellemzőpontok legnagyobb száma:</translation></message>
  <message><source>mode</source><translation>Mód</translation></message>
  <message><source>mode_global</source><translation>Globális</translation></message>
  <message><source>mode_global_note</source><translation>Gyorsabb - nagyobb adatkészletekhez</translation></message>
  <message><source>mode_hybrid</source><translation>Hibrid</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globális + inkrementális mód</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementális</translation></message>
  <message><source>mode_incremental_note</source><translation>Lassabb - kisebb adatkészletekhez</translation></message>
  <message><source>neighbours</source><translation>Szomszédok:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Az egymást követő képek száma, amelyekkel illeszt.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Telemetriai adatok használata:</translation></message>
  <message><source>orientation</source><translation>Tájékozás</translation></message>
  <message><source>orientation_auto</source><translation>Automatikus</translation></message>
  <message><source>orientation_no</source><translation>Nem</translation></message>
  <message><source>orientation_yes</source><translation>Igen</translation></message>
  <message><source>pair_selection</source><translation>Párkiválasztás</translation></message>
  <message><source>pair_selection_mode</source><translation>Mód:</translation></message>
  <message><source>sequential_pair</source><translation>Sorrendi</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sorrendi: csak az egymást követő képek illesztése</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetria</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetria: telemetria használata a képillesztéshez</translation></message>
  <message><source>title</source><translation>Kötegkiegyenlítés</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamerák</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Fókusztávolság</translation></message>
  <message><source>global_shutter</source><translation>Globális zár</translation></message>
  <message><source>initial</source><translation>Kezdeti</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektív</translation></message>
  <message><source>load</source><translation>Kameraparaméterek betöltése</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Ez a fájl nem kompatibilis a jelenlegi kamerával. Csak azonos gyártójú, típusú, fókusztávolságú és objektívű fájlok kompatibilisek.</translation></message>
  <message><source>load_failed_message</source><translation>Hiba történt a kameraparaméterek betöltésekor.</translation></message>
  <message><source>load_failed_title</source><translation>Hiba a kameraparaméterek betöltésekor</translation></message>
  <message><source>load_title</source><translation>Kameraparaméterek betöltése</translation></message>
  <message><source>locked</source><translation>Rögzített</translation></message>
  <message><source>no_data</source><translation>nincs adat</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Optimalizált</translation></message>
  <message><source>parameters</source><translation>Paraméterek</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Felbontás</translation></message>
  <message><source>rolling_shutter</source><translation>Gördülő zár</translation></message>
  <message><source>save</source><translation>Kameraparaméterek mentése</translation></message>
  <message><source>save_title</source><translation>Kameraparaméterek mentése</translation></message>
  <message><source>shutter_type</source><translation>Kamera zártípusa</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Kameraparaméterek</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Legközelebbi szomszédok száma:</translation></message>
  <message><source>simp_cloud_size</source><translation>Egyszerűsített felhő relatív mérete:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Textúra számítása:</translation></message>
  <message><source>max_triangles</source><translation>Háromszögek legnagyobb száma:</translation></message>
  <message><source>simplification_factor</source><translation>Háló csökkentése erre:</translation></message>
  <message><source>texture_resolution</source><translation>Textúra felbontása:</translation></message>
  <message><source>texture_resolution_full</source><translation>Teljes</translation></message>
  <message><source>texture_resolution_half</source><translation>Fél</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Negyed</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Ne jelenjen meg többé ez az üzenet</translation></message>
  <message><source>download_drivers</source><translation>Illesztőprogramok letöltése</translation></message>
  <message><source>text</source><translation>A rendszerére telepített grafikus illesztőprogram verziója nem támogatja az alkalmazás által igényelt %1 verziójú CUDA runtime-ot. Ez az összeférhetetlenség hibákat okozhat az adatfeldolgozás során. A legújabb illesztőprogramok letöltéséhez és telepítéséhez keresse fel a grafikus kártya gyártójának webhelyét, vagy nézze meg a támogatási dokumentációját.</translation></message>
  <message><source>title</source><translation>Elégtelen grafikus illesztőprogram-verzió</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>level_extreme</source><translation>Extrém</translation></message>
  <message><source>level_high</source><translation>Magas</translation></message>
  <message><source>level_low</source><translation>Alacsony</translation></message>
  <message><source>level_medium</source><translation>Közepes</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Rekonstrukció szintje:</translation></message>
  <message><source>title</source><translation>Sűrű rekonstrukció</translation></message>
  <message><source>use_gpu</source><translation>Grafikus kártya használata (csak NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Összes</translation></message>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>cella</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Szabályos rácsú háló számítása</translation></message>
  <message><source>grid_cell_size</source><translation>Rácscella mérete:</translation></message>
  <message><source>hole_filling_mode</source><translation>Lyukkitöltés módja:</translation></message>
  <message><source>none</source><translation>Nincs</translation></message>
  <message><source>optimized</source><translation>Optimalizált</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhőből:</translation></message>
  <message><source>point_cloud_classes</source><translation>Pontosztályok:</translation></message>
  <message><source>smoothing_size</source><translation>Simítás mérete:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>a 2D terület nem számítható</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Fájlbeállítások</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>load_point_cloud</source><translation>Pontfelhő-beállítások</translation></message>
  <message><source>load_geometry_data</source><translation>CAD-beállítások</translation></message>
  <message><source>save_dof</source><translation>Ortofotó-beállítások</translation></message>
  <message><source>save_mesh</source><translation>Hálóbeállítások</translation></message>
  <message><source>save_point_cloud</source><translation>Pontfelhő-beállítások</translation></message>
  <message><source>save_geometry_data</source><translation>CAD-beállítások</translation></message>
  <message><source>las_version</source><translation>LAS-verzió</translation></message>
  <message><source>las_point_format</source><translation>Pontformátum</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatikus (2, vagy 3 GPS-idővel; 1.4 a 6-os vagy 7-es formátumban 31 feletti osztályokhoz)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatikus (2, vagy 3 GPS-idővel; a 31 feletti osztályok 0-ként íródnak)</translation></message>
  <message><source>las_point_format_0</source><translation>0: helyzet, intenzitás, osztály</translation></message>
  <message><source>las_point_format_1</source><translation>1: mint 0, GPS-idővel</translation></message>
  <message><source>las_point_format_2</source><translation>2: mint 0, színnel</translation></message>
  <message><source>las_point_format_3</source><translation>3: mint 0, GPS-idővel és színnel</translation></message>
  <message><source>las_point_format_6</source><translation>6: bővített, GPS-idővel</translation></message>
  <message><source>las_point_format_7</source><translation>7: bővített, GPS-idővel és színnel</translation></message>
  <message><source>las_point_format_8</source><translation>8: bővített, GPS-idővel, színnel és közeli infravörössel</translation></message>
  <message><source>binary</source><translation>Bináris</translation></message>
  <message><source>global_coordinates</source><translation>Teljes koordináták (double)</translation></message>
  <message><source>colors</source><translation>Színek</translation></message>
  <message><source>normals</source><translation>Normálisok</translation></message>
  <message><source>separator</source><translation>Elválasztó</translation></message>
  <message><source>decimals</source><translation>Tizedesjegyek</translation></message>
  <message><source>point_name</source><translation>Pontszámok</translation></message>
  <message><source>texture</source><translation>Textúra</translation></message>
  <message><source>point_code</source><translation>Pontkódok</translation></message>
  <message><source>tessellate</source><translation>Vonalak terepre vetítése</translation></message>
  <message><source>pixel_width</source><translation>Pixelméret</translation></message>
  <message><source>split</source><translation>Felosztás részekre</translation></message>
  <message><source>max_tile_size</source><translation>Legnagyobb rész [px]</translation></message>
  <message><source>companion</source><translation>Georeferálás</translation></message>
  <message><source>background</source><translation>Háttér</translation></message>
  <message><source>layers</source><translation>Rétegek</translation></message>
  <message><source>separator_space</source><translation>Szóköz</translation></message>
  <message><source>separator_comma</source><translation>Vessző [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Pontosvessző [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulátor</translation></message>
  <message><source>companion_none</source><translation>Nincs</translation></message>
  <message><source>companion_world_file</source><translation>World fájl</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF keret</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF címkék</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>calculation_level</source><translation>Számítás szintje:</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>from_images</source><translation>Képekből</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Először importáljon képeket, és futtassa a kötegkiegyenlítést</translation></message>
  <message><source>level_extreme</source><translation>Extrém</translation></message>
  <message><source>level_high</source><translation>Magas</translation></message>
  <message><source>level_low</source><translation>Alacsony</translation></message>
  <message><source>level_medium</source><translation>Közepes</translation></message>
  <message><source>mesh_calculation</source><translation>Hálószámítás</translation></message>
  <message><source>normals_calculation</source><translation>Normálisok számítása</translation></message>
  <message><source>point_cloud_classes</source><translation>Pontosztályok:</translation></message>
  <message><source>point_clouds</source><translation>Pontfelhők:</translation></message>
  <message><source>source</source><translation>Forrás:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>max_triangles</source><translation>Háromszögek legnagyobb száma:</translation></message>
  <message><source>mesh</source><translation>Háló:</translation></message>
  <message><source>simplify</source><translation>Egyszerűsítés</translation></message>
  <message><source>title</source><translation>Háló egyszerűsítése</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>mesh</source><translation>Háló:</translation></message>
  <message><source>title</source><translation>Hálótextúra számítása</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>mesh</source><translation>Háló:</translation></message>
  <message><source>points_density</source><translation>Pontsűrűség:</translation></message>
  <message><source>suffix</source><translation>pont/%1</translation></message>
  <message><source>title</source><translation>Háló átalakítása pontfelhővé</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Illesztőpontok (GCP):</translation></message>
  <message><source>import_gcp_data</source><translation>GCP-adatok importálása</translation></message>
  <message><source>note_ardentis_targets</source><translation>MEGJEGYZÉS: Az illesztőpontos tájékozás csak Tollvik-kompatibilis jelekkel működik</translation></message>
  <message><source>orientation_info</source><translation>Tájékozási adatok:</translation></message>
  <message><source>telemetry_images</source><translation>Telemetriás képek:</translation></message>
  <message><source>validation_points</source><translation>Ellenőrző pontok:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>desired_resolution</source><translation>Kívánt felbontás:</translation></message>
  <message><source>dof_calculation</source><translation>Digitális ortofotó számítása</translation></message>
  <message><source>dof_size</source><translation>Ortofotó mérete:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Hiba: Az ortofotó nem számítható. Számítson hálót vagy pontfelhőt, és próbálja újra.</translation></message>
  <message><source>error_no_texture</source><translation>Hiba: A valódi ortofotó nem számítható. A hálónak nincs textúrája.</translation></message>
  <message><source>error_not_oriented</source><translation>Hiba: Az ortofotó nem számítható. Tájékozza a projektet, majd próbálja újra.</translation></message>
  <message><source>mesh</source><translation>Háló:</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhő:</translation></message>
  <message><source>source</source><translation>Forrás:</translation></message>
  <message><source>traditional_orthophoto</source><translation>hagyományos ortofotó</translation></message>
  <message><source>true_orthophoto</source><translation>valódi ortofotó</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>A beírt %1 felbontás nem illik ehhez a forráshoz (%2 – %3); most %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Jellemzőpont-keresés szintje:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Magas</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normál</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>CPU-szálak legnagyobb száma:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Talált jellemzőpontok legnagyobb száma:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Kötegkiegyenlítés</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>general_autosave</source><translation>Automatikus mentés engedélyezése:</translation></message>
  <message><source>general_decimal_places</source><translation>Tizedesjegyek száma</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Nyelv:</translation></message>
  <message><source>general_tab</source><translation>Általános</translation></message>
  <message><source>general_units</source><translation>Mértékegységek:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Nemzetközi láb</translation></message>
  <message><source>general_units_foot_other</source><translation>Egyéb</translation></message>
  <message><source>general_units_foot_us</source><translation>USA földmérési láb</translation></message>
  <message><source>general_units_imperial</source><translation>Angolszász</translation></message>
  <message><source>general_units_meter</source><translation>Méter</translation></message>
  <message><source>general_units_metric</source><translation>Metrikus</translation></message>
  <message><source>general_usage_reporting</source><translation>Használati adatok küldésének engedélyezése:</translation></message>
  <message><source>gpu_available_devices</source><translation>Elérhető CUDA-képes eszközök:</translation></message>
  <message><source>gpu_info_button</source><translation>Információ</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU-frekvencia:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Memóriafrekvencia:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Memória mérete:</translation></message>
  <message><source>gpu_info_name</source><translation>Eszköz neve:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI-busz:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI-eszköz:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI-tartomány:</translation></message>
  <message><source>gpu_info_title</source><translation>GPU-eszköz adatai</translation></message>
  <message><source>gpu_no_device</source><translation>Nem található CUDA-képes eszköz: a számítások a processzoron futnak.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Párhuzamos szálak legnagyobb száma:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstrukció</translation></message>
  <message><source>restart_required</source><translation>Egyes módosításokhoz újra kell indítani az alkalmazást</translation></message>
  <message><source>title</source><translation>Alkalmazásbeállítások</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(az előző lépésből)</translation></message>
  <message><source>bundle_adjustment</source><translation>Kötegkiegyenlítés</translation></message>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>dense_reconstruction</source><translation>Sűrű rekonstrukció</translation></message>
  <message><source>dsm_calculation</source><translation>Szabályos rácsú háló (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>A szabályos rácsú háló nem számítható a sűrű rekonstrukciós lépés pontfelhőjéből, mert az a lépés nincs bekapcsolva</translation></message>
  <message><source>mesh3d_calculation</source><translation>Teljes 3D háló</translation></message>
  <message><source>mesh_calculation</source><translation>Hálószámítás</translation></message>
  <message><source>mesh_previous_step</source><translation>A teljes 3D háló nem számítható a sűrű rekonstrukciós lépés pontfelhőjéből, mert az a lépés nincs bekapcsolva</translation></message>
  <message><source>no_steps_enabled</source><translation>Nincs bekapcsolt feldolgozási lépés</translation></message>
  <message><source>options</source><translation>Lépés beállításai</translation></message>
  <message><source>orientation</source><translation>Tájékozás</translation></message>
  <message><source>orientation_bundle_local</source><translation>A tájékozás nem futtatható, ha a GCP-adatok helyi koordináta-rendszerben vannak</translation></message>
  <message><source>orientation_previous_step</source><translation>A tájékozás nem futtatható, ha a kötegkiegyenlítési lépés nincs bekapcsolva, vagy a projekt kötege még nincs kiegyenlítve</translation></message>
  <message><source>orthophoto_calculation</source><translation>Ortofotó számítása</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Az ortofotó nem számítható a hálószámítási lépés hálójából, mert textúra nélküli háló keletkezne</translation></message>
  <message><source>orthophoto_options_error</source><translation>Az ortofotó-számítási lépés hibás; a részleteket lásd az ortofotó-számítás beállításaiban</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Az ortofotó nem számítható a hálószámítási lépés hálójából, mert az a lépés nincs bekapcsolva</translation></message>
  <message><source>recon_previous_step</source><translation>A sűrű rekonstrukció nem futtatható, ha a kötegkiegyenlítési lépés nincs bekapcsolva, vagy a projekt kötege még nincs kiegyenlítve</translation></message>
  <message><source>run</source><translation>Futtatás</translation></message>
  <message><source>steps</source><translation>Feldolgozási lépések</translation></message>
  <message><source>title</source><translation>Kötegelt feldolgozás</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>continue</source><translation>Folytatás</translation></message>
  <message><source>interval</source><translation>Alapszintköz:</translation></message>
  <message><source>mesh</source><translation>Háló:</translation></message>
  <message><source>simplify</source><translation>Egyszerűsítés:</translation></message>
  <message><source>title</source><translation>Szintvonalak számítása</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Terület: </translation></message>
  <message><source>dof_area_result</source><translation>Ortofotó területének eredménye</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>perimeter</source><translation>Kerület: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>dof_correction</source><translation>Ortofotó javítása</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Torzításmentes képek exportálása</translation></message>
  <message><source>normalize_principal_point</source><translation>Főpont normalizálása (a kép közepére kerül)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Kameramozgás eltávolítása (eltávolítja a gördülő zár torzítását)</translation></message>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>output_directory</source><translation>Kimeneti mappa:</translation></message>
  <message><source>file_prefix</source><translation>Fájlnév-előtag:</translation></message>
  <message><source>output_folder_missing</source><translation>A kimeneti mappa nem létezik.</translation></message>
  <message><source>output_overwrites_images</source><translation>Ezzel a mappával és előtaggal magukat a fényképeket írná felül.</translation></message>
  <message><source>prefix_not_a_name</source><translation>A fájlelőtag a fájlnév része, ezért nem tartalmazhatja a(z) %1 karaktert.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>cannot_find_images_popup</source><translation>A képek nem találhatók</translation></message>
  <message><source>folder_not_found</source><translation>A képeket tartalmazó mappa nem található.</translation></message>
  <message><source>ignore</source><translation>Kihagyás</translation></message>
  <message><source>images_not_found_list</source><translation>A projekt következő képei nem találhatók: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>A hiányzó képek (%1/%2) ki lesznek kapcsolva.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>mesh</source><translation>Háló:</translation></message>
  <message><source>note_override_texture</source><translation>Megjegyzés: ez a művelet felülírja a jelenlegi textúrát</translation></message>
  <message><source>orthophoto</source><translation>Ortofotó:</translation></message>
  <message><source>title</source><translation>Textúra számítása ortofotóból</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Frissítés telepítése</translation></message>
  <message><source>new_version_available</source><translation>Elérhető a Tollvik új verziója!</translation></message>
  <message><source>new_version_eligible</source><translation>Szeretné most frissíteni?</translation></message>
  <message><source>new_version_updated</source><translation>A Tollvik %1 már elérhető (az Öné: %2).</translation></message>
  <message><source>release_notes</source><translation>Kiadási megjegyzések:</translation></message>
  <message><source>remind_me_later</source><translation>Emlékeztessen később</translation></message>
  <message><source>skip_this_version</source><translation>Ennek a verziónak a kihagyása</translation></message>
  <message><source>title</source><translation>Szoftverfrissítés</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Frissítés letöltése</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Szoftverfrissítés</translation></message>
  <message><source>update_ready_note</source><translation>Megjegyzés: A Tollvik a frissítés idejére bezárul.</translation></message>
  <message><source>update_ready_title</source><translation>Szoftverfrissítés</translation></message>
  <message><source>update_ready_update_now</source><translation>A szoftverfrissítés telepítésre kész. Szeretné most frissíteni?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D háló</translation></message>
  <message><source>desired_resolution</source><translation>Kívánt felbontás:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Megjegyzés: Az NVIDIA grafikus kártyája jelenleg ki van kapcsolva a szoftver beállításaiban. A sikeres rekonstrukcióhoz lépjen a &lt;b&gt;Beállítások → Alkalmazásbeállítások → GPU&lt;/b&gt; menübe, és kapcsolja be az NVIDIA grafikus kártyát.</translation></message>
  <message><source>no_gpu_notice</source><translation>Megjegyzés: A számítógépében nincs NVIDIA grafikus kártya. A sikeres rekonstrukcióhoz NVIDIA grafikus kártyával felszerelt számítógépet használjon.</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhő</translation></message>
  <message><source>title</source><translation>Rekonstrukció</translation></message>
  <message><source>true_orthophoto</source><translation>Valódi ortofotó</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>continue</source><translation>Folytatás</translation></message>
  <message><source>select_language</source><translation>Kérjük, válasszon nyelvet: </translation></message>
  <message><source>title</source><translation>Indítási információk</translation></message>
  <message><source>usage_reporting</source><translation>Használati adatok küldésének engedélyezése: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Kiválasztva:</translation></message>
  <message><source>no_crs_chosen</source><translation>Nincs kiválasztott koordináta-rendszer</translation></message>
  <message><source>same_as_project</source><translation>Ugyanaz, mint a projekté</translation></message>
  <message><source>search_crs</source><translation>Keresés kód, név vagy terület szerint; a Return bármilyen CRS-szöveget elfogad</translation></message>
  <message><source>vertical_crs</source><translation>Magassági CRS:</translation></message>
  <message><source>vertical_none</source><translation>Nincs</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>ismeretlen pontosság</translation></message>
  <message><source>coordinate_system</source><translation>Koordináta-rendszer</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Földrajzilag helymeghatározott koordináták</translation></message>
  <message><source>grid_files</source><translation>Rácsfájlok…</translation></message>
  <message><source>local_cs</source><translation>Helyi koordináták</translation></message>
  <message><source>local_cs_note</source><translation>A koordináták változatlanul, %1 egységben, koordináta-rendszer nélkül kerülnek átvételre.</translation></message>
  <message><source>operation</source><translation>Transzformáció:</translation></message>
  <message><source>operation_automatic</source><translation>Automatikus: a legjobb az adatok területére</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — hiányzik a rácsfájl</translation></message>
  <message><source>project_crs</source><translation>%1 (a projekté)</translation></message>
  <message><source>source_crs</source><translation>Bemeneti CRS:</translation></message>
  <message><source>target_crs</source><translation>Projekt CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>Ugyanaz, mint a bemenet</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>convention</source><translation>Konvenció:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>A koordináta-rendszer nem írható ki ebben a konvencióban.</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>export_error</source><translation>Hiba az objektum WKT-be exportálásakor</translation></message>
  <message><source>file_cannot_write</source><translation>A fájl nem írható.</translation></message>
  <message><source>file_open_fail</source><translation>A fájl nem nyitható meg írásra.</translation></message>
  <message><source>save_title</source><translation>WKT mentése</translation></message>
  <message><source>title</source><translation>Koordináta-rendszer exportálása WKT-ként</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), egyszerűsített</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), egyszerűsített</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>download</source><translation>Letöltés</translation></message>
  <message><source>grid_bad_name</source><translation>A rács neve nem egyszerű fájlnév.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 nem tölthető le: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 letöltve.</translation></message>
  <message><source>grid_downloading</source><translation>%1 letöltése…</translation></message>
  <message><source>grid_folder</source><translation>A rácsfájlok helye: %1</translation></message>
  <message><source>grid_manual_install</source><translation>Nincs beállított letöltési szolgáltatás. Töltse le saját maga a hiányzó fájlokat, tegye őket a fenti mappába, majd importáljon újra.</translation></message>
  <message><source>grid_missing</source><translation>hiányzik</translation></message>
  <message><source>grid_name</source><translation>Fájl</translation></message>
  <message><source>grid_no_https</source><translation>A szolgáltatás címének https-sel kell kezdődnie.</translation></message>
  <message><source>grid_package</source><translation>Csomag</translation></message>
  <message><source>grid_present</source><translation>megvan</translation></message>
  <message><source>grid_state</source><translation>Állapot</translation></message>
  <message><source>grid_write_failed</source><translation>%1 nem írható.</translation></message>
  <message><source>grids_needed</source><translation>A koordináta-transzformációhoz ezek a rácsfájlok kellenek:</translation></message>
  <message><source>open_folder</source><translation>Mappa megnyitása</translation></message>
  <message><source>title</source><translation>Rácsfájlok</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Kalapok [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vessző [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Függőleges vonal [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Pontosvessző [;]</translation></message>
  <message><source>Space</source><translation>Szóköz</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Hullámvonal [~]</translation></message>
  <message><source>Whitespace</source><translation>Üres karakter</translation></message>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>column_altitude</source><translation>Tengerszint feletti magasság</translation></message>
  <message><source>column_blue</source><translation>Kék</translation></message>
  <message><source>column_easting</source><translation>Keleti (E)</translation></message>
  <message><source>column_elevation</source><translation>Magasság</translation></message>
  <message><source>column_green</source><translation>Zöld</translation></message>
  <message><source>column_latitude</source><translation>Földrajzi szélesség</translation></message>
  <message><source>column_longitude</source><translation>Földrajzi hosszúság</translation></message>
  <message><source>column_none</source><translation>NINCS</translation></message>
  <message><source>column_northing</source><translation>Északi (N)</translation></message>
  <message><source>column_red</source><translation>Piros</translation></message>
  <message><source>column_southing</source><translation>Déli (S)</translation></message>
  <message><source>column_westing</source><translation>Nyugati (W)</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Elválasztó:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Az egymást követő elválasztók egynek számítanak</translation></message>
  <message><source>file_open_title</source><translation>Bemeneti fájl kiválasztása</translation></message>
  <message><source>import</source><translation>Importálás</translation></message>
  <message><source>import_status_empty</source><translation>Nem volt importálható adat</translation></message>
  <message><source>import_status_error</source><translation>Hiba történt a telemetria importálásakor</translation></message>
  <message><source>import_status_success</source><translation>Az adatok importálása sikerült</translation></message>
  <message><source>import_status_success_partial</source><translation>Az adatok részben importálódtak</translation></message>
  <message><source>input_file</source><translation>Bemeneti fájl:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Ezek a sorok nem olvashatók:</translation></message>
  <message><source>line_missing_field</source><translation>%1. sor: nincs %2. oszlop (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>%1. sor: a(z) „%2” a(z) %3. oszlopban (%4) nem szám</translation></message>
  <message><source>line_empty_field</source><translation>%1. sor: a(z) %2. oszlop (%3) üres</translation></message>
  <message><source>line_invalid_value</source><translation>%1. sor: a(z) „%2” a(z) %3. oszlopban (%4) nem használható</translation></message>
  <message><source>line_out_of_range</source><translation>%1. sor: a koordináták minden koordináta-rendszeren kívül esnek</translation></message>
  <message><source>line_unusable</source><translation>%1. sor: a pont nem használható</translation></message>
  <message><source>rejected_lines_and_more</source><translation>és további %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Nem UTF-8 szövegű sorok: %1. Ezek a felület nyelvének %2 kódlapjával lettek beolvasva.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Hiba történt a pontfelhő importálása közben</translation></message>
  <message><source>import_error_cad_data</source><translation>Hiba történt a CAD-adatok importálása közben</translation></message>
  <message><source>import_error_gcps</source><translation>Hiba történt az illesztőpontok importálása közben</translation></message>
  <message><source>import_error_external_images</source><translation>Hiba történt a külső képek importálása közben</translation></message>
  <message><source>import_blocked_no_records</source><translation>A fájl nem tartalmaz olvasható sort.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Adjon egy oszlopnak Név típust.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Adja meg a koordináták oszlopait: %1, %2 és %3; %4, %5 és %6; vagy %7, %8 és %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Az oszlopok többféle koordinátát kevernek: csak egyet használjon ezek közül: %1, %2 és %3; %4, %5 és %6; vagy %7, %8 és %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>A(z) %1 és a(z) %2, illetve a(z) %3 és a(z) %4 nem használható együtt.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>A szélesség és a hosszúság csak koordináta-rendszerbe importálható: válasszon egyet az eredménynek.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>A(z) %1, %2 és %3 oszlopokhoz földrajzi koordináta-rendszer kell a fájlnak.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>A fájl koordináta-rendszere földrajzi: adjon az oszlopoknak %1, %2 és %3 típust, vagy válasszon vetületi rendszert.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Nem ismert átszámítás a fájl koordináta-rendszeréből a projektébe.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Válassza ki a fájl koordináta-rendszerét a „%1” mezőben, vagy válassza a „%2” lehetőséget.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Kalapok [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vessző [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Függőleges vonal [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Pontosvessző [;]</translation></message>
  <message><source>Space</source><translation>Szóköz</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Hullámvonal [~]</translation></message>
  <message><source>camera_direction</source><translation>Kamera iránya:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X tengely</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y tengely</translation></message>
  <message><source>column_image_name</source><translation>Kép neve</translation></message>
  <message><source>column_orientation_w</source><translation>Tájolás (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Tájolás (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Tájolás (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Tájolás (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Külső képek importálásának állapota</translation></message>
  <message><source>external_images_loading</source><translation>Külső képek betöltése</translation></message>
  <message><source>title</source><translation>Külső képek importálása</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Kalapok [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vessző [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Függőleges vonal [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Pontosvessző [;]</translation></message>
  <message><source>Space</source><translation>Szóköz</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Hullámvonal [~]</translation></message>
  <message><source>Whitespace</source><translation>Üres karakter</translation></message>
  <message><source>column_diameter</source><translation>Átmérő</translation></message>
  <message><source>column_name</source><translation>Név</translation></message>
  <message><source>column_validation</source><translation>Ellenőrzés</translation></message>
  <message><source>gcp_import_status</source><translation>Illesztőpontok importálásának állapota</translation></message>
  <message><source>subtitle</source><translation>Szeretne illesztőpontokat importálni az adatkészlethez?</translation></message>
  <message><source>title</source><translation>Illesztőpontok importálása</translation></message>
  <message><source>repeated_gcp_names</source><translation>Ezeket a neveket több pont is viseli: %1.</translation></message>
  <message><source>import_points_read</source><translation>Importálja a beolvasható pontokat (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Vissza az importáláshoz</translation></message>
  <message><source>column_accuracy</source><translation>Pontosság</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Kalapok [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vessző [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Függőleges vonal [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Pontosvessző [;]</translation></message>
  <message><source>Space</source><translation>Szóköz</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Hullámvonal [~]</translation></message>
  <message><source>Whitespace</source><translation>Üres karakter</translation></message>
  <message><source>column_point_code</source><translation>Pontkód</translation></message>
  <message><source>column_point_name</source><translation>Pontnév</translation></message>
  <message><source>geometry_data_title</source><translation>Geometriai adatpontok importálása</translation></message>
  <message><source>loading_geometry_data</source><translation>Geometriai adatpontok betöltése</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Kalapok [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vessző [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Függőleges vonal [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Pontosvessző [;]</translation></message>
  <message><source>Space</source><translation>Szóköz</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Hullámvonal [~]</translation></message>
  <message><source>Whitespace</source><translation>Üres karakter</translation></message>
  <message><source>column_intensity</source><translation>Intenzitás</translation></message>
  <message><source>column_normal_x</source><translation>Normális X</translation></message>
  <message><source>column_normal_y</source><translation>Normális Y</translation></message>
  <message><source>column_normal_z</source><translation>Normális Z</translation></message>
  <message><source>column_return_count</source><translation>Visszaverődések száma</translation></message>
  <message><source>column_return_index</source><translation>Visszaverődés sorszáma</translation></message>
  <message><source>column_scale</source><translation>Méretarány</translation></message>
  <message><source>loading_point_cloud</source><translation>Pontfelhő betöltése</translation></message>
  <message><source>point_cloud_title</source><translation>Pontfelhő importálása</translation></message>
  <message><source>intensities_shifted</source><translation>A fájl intenzitásai előjelesek, %1 és %2 között, ahogy a szkennerek írják. Mindegyikhez hozzá lett adva %3, így a felhőben 0 és %4 között vannak.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Kalapok [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vessző [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Függőleges vonal [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Pontosvessző [;]</translation></message>
  <message><source>Space</source><translation>Szóköz</translation></message>
  <message><source>Tab</source><translation>Tabulátor</translation></message>
  <message><source>Tilde [~]</source><translation>Hullámvonal [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Vízszintes pontosság</translation></message>
  <message><source>column_image_id_0_based</source><translation>Képazonosító (0-tól)</translation></message>
  <message><source>column_image_id_1_based</source><translation>Képazonosító (1-től)</translation></message>
  <message><source>column_image_name</source><translation>Kép neve</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Pitch</translation></message>
  <message><source>column_pitch_offset</source><translation>Pitch (eltolás)</translation></message>
  <message><source>column_relative_height</source><translation>Relatív magasság</translation></message>
  <message><source>column_roll</source><translation>Roll</translation></message>
  <message><source>column_roll_offset</source><translation>Roll (eltolás)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Érzékelő kiolvasási ideje</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Magassági pontosság</translation></message>
  <message><source>column_x_accuracy</source><translation>X pontosság</translation></message>
  <message><source>column_x_speed</source><translation>X sebesség</translation></message>
  <message><source>column_y_accuracy</source><translation>Y pontosság</translation></message>
  <message><source>column_y_speed</source><translation>Y sebesség</translation></message>
  <message><source>column_yaw</source><translation>Yaw</translation></message>
  <message><source>column_yaw_offset</source><translation>Yaw (eltolás)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z pontosság</translation></message>
  <message><source>file_open_title</source><translation>Telemetriafájl kiválasztása</translation></message>
  <message><source>metadata_from_file</source><translation>Metaadatok külső fájlból</translation></message>
  <message><source>metadata_from_images</source><translation>Metaadatok a képekből</translation></message>
  <message><source>no_image_has_position</source><translation>A(z) %1 fénykép egyikének EXIF- vagy XMP-címkéi sem tartalmaznak GPS-pozíciót, így nincs mit importálni belőlük: a projekt helyi koordinátákban marad. Fájlból származó pozíciók importálásához válassza ki a fájlt a forrás melletti gombbal.</translation></message>
  <message><source>reimport</source><translation>Újraimportálás</translation></message>
  <message><source>skip</source><translation>Kihagyás</translation></message>
  <message><source>telemetery_import_status</source><translation>Telemetria importálásának állapota</translation></message>
  <message><source>telemetry_loading</source><translation>Telemetria betöltése</translation></message>
  <message><source>title</source><translation>Telemetria importálása</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>current_crs</source><translation>Jelenlegi: %1</translation></message>
  <message><source>local_cs</source><translation>Helyi koordináta-rendszer (nincs)</translation></message>
  <message><source>no_reprojection_note</source><translation>Csak a projekt koordináta-rendszere változik: semmilyen adat nem mozdul el.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Projekt koordináta-rendszere</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Röntgen</translation></message>
  <message><source>object_name</source><translation>Objektum neve:</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhő:</translation></message>
  <message><source>point_cloud_classes</source><translation>Pontosztályok:</translation></message>
  <message><source>target_resolution</source><translation>Célfelbontás:</translation></message>
  <message><source>color_transparency</source><translation>Szín átlátszósága:</translation></message>
  <message><source>transparent_background</source><translation>Átlátszó háttér:</translation></message>
  <message><source>generate</source><translation>Létrehozás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Modell igazítása</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>help_text</source><translation>Kezdje a modell igazítását a felülnézetre, elölnézetre vagy jobb oldalnézetre kattintva.</translation></message>
  <message><source>view</source><translation>Nézet:</translation></message>
  <message><source>angle</source><translation>Szög:</translation></message>
  <message><source>view_top</source><translation>Felülnézet</translation></message>
  <message><source>view_front</source><translation>Elölnézet</translation></message>
  <message><source>view_right</source><translation>Jobb oldalnézet</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Alaprajz/metszet számítása</translation></message>
  <message><source>title_layout</source><translation>Alaprajz számítása</translation></message>
  <message><source>title_section</source><translation>Metszet számítása</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>help_text</source><translation>Új alaprajz számításához kattintson az elölnézetre vagy a jobb oldalnézetre.&lt;br&gt;Új metszet számításához kattintson a felülnézetre.</translation></message>
  <message><source>object_name</source><translation>Objektum neve:</translation></message>
  <message><source>x_min</source><translation>X min.:</translation></message>
  <message><source>x_max</source><translation>X max.:</translation></message>
  <message><source>y_min</source><translation>Y min.:</translation></message>
  <message><source>y_max</source><translation>Y max.:</translation></message>
  <message><source>z_min</source><translation>Z min.:</translation></message>
  <message><source>z_max</source><translation>Z max.:</translation></message>
  <message><source>snapping_plane_height</source><translation>Illesztési sík magassága:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Bal eltolás:</translation></message>
  <message><source>right_offset</source><translation>Jobb eltolás:</translation></message>
  <message><source>create_as_new</source><translation>Létrehozás újként:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Tulajdonságok</translation></message>
  <message><source>object_name</source><translation>Objektum neve</translation></message>
  <message><source>calculation_parameters</source><translation>Számítási paraméterek</translation></message>
  <message><source>view_parameters</source><translation>Nézet paraméterei</translation></message>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>transparent_background_yes</source><translation>Igen</translation></message>
  <message><source>transparent_background_no</source><translation>Nem</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Felhő normálisainak számítása</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>title</source><translation>Mozgatás</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Szín:</translation></message>
  <message><source>live_preview</source><translation>Élő előnézet</translation></message>
  <message><source>title</source><translation>Kijelölés szín szerint</translation></message>
  <message><source>tolerance</source><translation>Tűrés:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD-réteg</translation></message>
  <message><source>cad_lines</source><translation>Pontok létrehozása CAD-vonalak területén</translation></message>
  <message><source>cad_no_lines</source><translation>A kijelölt CAD-rétegekben nem található zárt vonal</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>from_cad</source><translation>CAD-ből</translation></message>
  <message><source>from_selection</source><translation>A jelenlegi kijelölésből</translation></message>
  <message><source>grid_cell_size</source><translation>Rácspontok távolsága:</translation></message>
  <message><source>interpolate_radius</source><translation>Interpolációs sugár:</translation></message>
  <message><source>layer_selection_notice</source><translation>A kijelölt rétegek zárt vonalai lesznek a pontlétrehozás területe.</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhő:</translation></message>
  <message><source>point_cloud_classes</source><translation>Pontosztályok:</translation></message>
  <message><source>select</source><translation>Kijelölés</translation></message>
  <message><source>select_lowest</source><translation>Illesztés a legalacsonyabbra:</translation></message>
  <message><source>select_option</source><translation>Válasszon lehetőséget:</translation></message>
  <message><source>title</source><translation>CAD-pontrács létrehozása</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>code</source><translation>Kód:</translation></message>
  <message><source>name</source><translation>Név:</translation></message>
  <message><source>new_point_class</source><translation>Új osztály létrehozása</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Pontosztály</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>new_number_points</source><translation>Pontok új száma:</translation></message>
  <message><source>point_cloud</source><translation>Pontfelhő:</translation></message>
  <message><source>point_cloud_classes</source><translation>Pontosztályok:</translation></message>
  <message><source>reduce</source><translation>Csökkentés</translation></message>
  <message><source>title</source><translation>Pontfelhő pontjainak csökkentése</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Kör</translation></message>
  <message><source>circle_parameter</source><translation>Átmérő:</translation></message>
  <message><source>control</source><translation>Ellenőrzés</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Általános paraméter:</translation></message>
  <message><source>general_type</source><translation>Általános jeltípus:</translation></message>
  <message><source>import</source><translation>Importálás</translation></message>
  <message><source>import_gcp_data</source><translation>GCP-adatok importálása</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP-képpozíciók importálása</translation></message>
  <message><source>import_label</source><translation>GCP-képpozíciók importálásával kihagyhatja a GCP-k kézi megkeresését a képeken. Ez a lépés nem kötelező.</translation></message>
  <message><source>no_value</source><translation>nincs érték</translation></message>
  <message><source>other</source><translation>Kézi</translation></message>
  <message><source>parameter</source><translation>Paraméter</translation></message>
  <message><source>square</source><translation>Sakktábla</translation></message>
  <message><source>square_parameter</source><translation>Méret:</translation></message>
  <message><source>type</source><translation>Jeltípus</translation></message>
  <message><source>replace_gcps_title</source><translation>Illesztőpontok cseréje</translation></message>
  <message><source>replace_gcps_text</source><translation>Ezek a pontok nincsenek a fájlban, és jelöléseikkel együtt törlődnének (jelölések: %2): %1. Az azonos nevű pontok megtartják jelöléseiket, szerepüket és jeleiket.</translation></message>
  <message><source>replace_gcps</source><translation>Csere</translation></message>
  <message><source>keep_gcps</source><translation>Pontok megtartása változatlanul</translation></message>
  <message><source>accuracy</source><translation>Pontosság</translation></message>
  <message><source>accuracy_from_fit</source><translation>Az illesztésből</translation></message>
  <message><source>accuracy_tip</source><translation>Mennyivel térhet el a bemért helyzet, négyzetes középként. „Az illesztésből” abból számítja, mennyire illenek egymáshoz a pontok.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>A(z) %1 fájlból egyetlen GCP-képpozíció sem olvasható. A jelölések változatlanok maradnak.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP-képpozíciók importálása</translation></message>
  <message><source>select_gcp_file</source><translation>GCP-fájl kiválasztása</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>finalizing</source><translation>Tájékozás befejezése ...</translation></message>
  <message><source>finish</source><translation>Befejezés</translation></message>
  <message><source>next</source><translation>Tovább</translation></message>
  <message><source>orientation</source><translation>Tájékozás</translation></message>
  <message><source>unsaved_marks_title</source><translation>Kilépés a georeferálásból</translation></message>
  <message><source>unsaved_marks_text</source><translation>Az illesztőpontok vagy jelöléseik megváltoztak. Megtartja őket a projektben georeferálás nélkül, vagy elveti őket?</translation></message>
  <message><source>keep_marks</source><translation>Megtartás</translation></message>
  <message><source>discard_marks</source><translation>Elvetés</translation></message>
  <message><source>go_on</source><translation>Georeferálás folytatása</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Összes jelölés törlése</translation></message>
  <message><source>clear_mark</source><translation>Jelölés törlése</translation></message>
  <message><source>clear_unknown_marks</source><translation>Ismeretlen jelölések törlése</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Ismeretlen jelölések megerősítése</translation></message>
  <message><source>detect_targets</source><translation>GCP-jelek felismerése</translation></message>
  <message><source>detecting_targets</source><translation>Jelek felismerése</translation></message>
  <message><source>estimated_errors</source><translation>Becsült GCP-hibák:</translation></message>
  <message><source>identifying_targets</source><translation>Jelek azonosítása</translation></message>
  <message><source>locate_gcps</source><translation>GCP-k megkeresése</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Kijelölt GCP:</translation></message>
  <message><source>next_image</source><translation>Következő kép</translation></message>
  <message><source>previous_image</source><translation>Előző kép</translation></message>
  <message><source>mark_place_taken</source><translation>Ezen a helyen a fényképen már %1 van megjelölve, ezért %2 nem lesz ott megjelölve.</translation></message>
  <message><source>mark_photograph_off</source><translation>Ez a fénykép ki van kapcsolva, ezért %1 nem lesz rajta megjelölve: a jelölései sehol sem számítanak.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Ez a fénykép nincs tájékozva, ezért %1 nem lesz rajta megjelölve: a jelölései sehol sem számítanak.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>A folytatáshoz jelöljön meg legalább három, nem egy egyenesre eső illesztőpontot, mindegyiket két fényképen.</translation></message>
  <message><source>needs_second_photograph</source><translation>Második fénykép kell</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Csak itt jelölve: %1; egy pont használatához két fényképen kell jelölés</translation></message>
  <message><source>marks_disagree</source><translation>A jelölései nem egyeznek</translation></message>
  <message><source>marks_disagree_tip</source><translation>A jelölései nem egy pontban találkoznak: ellenőrizze, hogy mindegyik ennek a pontnak a céljelén van-e</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>A kiegyenlítés nem fejeződött be. A projekt változatlan marad.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>A kiegyenlítés erősen megváltoztatta a kameramodelleket. Ellenőrizze az illesztőpontokat és jelöléseiket.</translation></message>
  <message><source>estimated_error</source><translation>Becsült hiba:</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>orientation_summary</source><translation>Tájékozás összegzése</translation></message>
  <message><source>progress_title</source><translation>Tájékozás</translation></message>
  <message><source>total</source><translation>Összesen</translation></message>
  <message><source>residual_sign</source><translation>Minden hiba a pont bemért helyzete mínusz a fényképek által mért helyzet.</translation></message>
  <message><source>rms_gcps</source><translation>Illesztőpontok RMS-e (%1): vízszintesen %2, magasságban %3, összesen %4</translation></message>
  <message><source>rms_validation</source><translation>Ellenőrző pontok RMS-e (%1): vízszintesen %2, magasságban %3, összesen %4</translation></message>
  <message><source>accuracy</source><translation>Pontosság</translation></message>
  <message><source>mark_point</source><translation>Jelölés pontja</translation></message>
  <message><source>mark_photograph</source><translation>Fénykép</translation></message>
  <message><source>mark_residual</source><translation>A kiegyenlített pontig</translation></message>
  <message><source>mark_residual_tip</source><translation>Milyen messze van minden jelölés attól a helytől, ahol a fényképe a pontot mutatja, ahogy a kiegyenlítés elhelyezi, pixelben. A képek lapja a jelölést a bemért pontig méri.</translation></message>
  <message><source>marked_once</source><translation>Csak itt jelölve: %1; egy pont használatához két fényképen kell jelölés</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Jelek felismerése</translation></message>
  <message><source>detection_overview</source><translation>Felismerés áttekintése</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>export_failed</source><translation>A GCP-képpozíciók nem írhatók ide: %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>GCP-képpozíciók exportálása</translation></message>
  <message><source>export_label</source><translation>GCP-képpozíciók exportálása. Így kihagyhatja a GCP-pontok megkeresését a képeken, ha újra kell futtatnia a tájékozást. Ez a lépés nem kötelező.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Aktiválás</translation></message>
  <message><source>set_unactive_button</source><translation>Inaktiválás</translation></message>
  <message><source>zoom</source><translation>Nagyítás</translation></message>
  <message><source>detection_not_done</source><translation>A jelek keresése nem futott végig: lépjen vissza, majd jöjjön újra erre az oldalra.</translation></message>
  <message><source>too_few_active_gcps</source><translation>A folytatáshoz legalább három, nem egy egyenesre eső illesztőpontnak kell aktív jelölés két-két fényképen.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>A(z) %1 fájlból egyetlen GCP-képpozíció sem olvasható. A jelölések változatlanok maradnak.</translation></message>
  <message><source>import</source><translation>Importálás</translation></message>
  <message><source>reimport</source><translation>Újraimportálás</translation></message>
  <message><source>title</source><translation>Jeltípus kiválasztása</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Tájékozás</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>A tájékozás erősen megváltoztatta a kameramodelleket. Ellenőrizze a telemetriát.</translation></message>
  <message><source>estimated_error</source><translation>Becsült hiba:</translation></message>
  <message><source>label</source><translation>A táblázat a GPS-adatok alapján becsült kamerapozíciók hibáit tartalmazza.</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>orientation</source><translation>Tájékozás</translation></message>
  <message><source>performing_orientation</source><translation>Tájékozás végrehajtása</translation></message>
  <message><source>title</source><translation>Tájékozás összegzése</translation></message>
  <message><source>total</source><translation>Összesen</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>contour_lines</source><translation>Szintvonalak</translation></message>
  <message><source>empty_region</source><translation>A terület üres, vagy túl nagy a pixelmérethez.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 képpont (%3 megapixel)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>A kép %1 lenne, de egy JPEG-fájl oldalanként legfeljebb %2 képpontot tárol. Válasszon nagyobb képpontméretet, kisebb területet vagy TIFF-et.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>A kép %1 lenne, és %2 memóriát igényelne, de csak %3 áll rendelkezésre. Válasszon nagyobb képpontméretet vagy kisebb területet.</translation></message>
  <message><source>image_large</source><translation>A kép %1 lesz: %2 memóriát igényel a rendelkezésre álló %3-ból, és legfeljebb %4 helyet a lemezen, ahol %5 szabad. Exportálja?</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>export_image_title</source><translation>Ortofotó exportálása képként</translation></message>
  <message><source>export_pdf_title</source><translation>Ortofotó exportálása PDF-ként</translation></message>
  <message><source>exporting</source><translation>Ortofotó exportálása</translation></message>
  <message><source>file</source><translation>Fájl:</translation></message>
  <message><source>landscape</source><translation>Fekvő</translation></message>
  <message><source>nothing_to_export</source><translation>Először válasszon fájlt és területet.</translation></message>
  <message><source>orientation</source><translation>Tájolás:</translation></message>
  <message><source>overlays</source><translation>Rajzolás az ortofotóra</translation></message>
  <message><source>paper_size</source><translation>Papírméret:</translation></message>
  <message><source>pdf_filter</source><translation>PDF formátum (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Pixelméret:</translation></message>
  <message><source>portrait</source><translation>Álló</translation></message>
  <message><source>profiles</source><translation>Szelvények</translation></message>
  <message><source>scale</source><translation>Méretarány:</translation></message>
  <message><source>unsupported_format</source><translation>Exportáljon JPEG, TIFF vagy PNG formátumba.</translation></message>
  <message><source>unsupported_format_title</source><translation>Ortofotó exportálása - Nem támogatott formátum</translation></message>
  <message><source>volumes</source><translation>Térfogatok</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Különbség: </translation></message>
  <message><source>dof_cut</source><translation>Ortofotó kivágása</translation></message>
  <message><source>max_coordinate</source><translation>Legnagyobb koordináta: </translation></message>
  <message><source>min_coordinate</source><translation>Legkisebb koordináta: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>dof_cut</source><translation>Ortofotó kivágása</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>finish</source><translation>Befejezés</translation></message>
  <message><source>next</source><translation>Tovább</translation></message>
  <message><source>region_of_interest</source><translation>Vizsgált terület megadása</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Átmenet szélessége:</translation></message>
  <message><source>failure_message</source><translation>Egy vagy több ortofotó nem vágható ki a kívánt felbontásra. Válasszon kisebb területet vagy kisebb felbontást, és próbálja újra.</translation></message>
  <message><source>failure_title</source><translation>Hiba az ortofotók előkészítésekor</translation></message>
  <message><source>merge_selection</source><translation>Egyesítési kijelölés</translation></message>
  <message><source>merging</source><translation>Ortofotók egyesítése</translation></message>
  <message><source>orthophoto_merge</source><translation>Ortofotó egyesítése</translation></message>
  <message><source>paste_selected_dof</source><translation>Kijelölt ortofotó beillesztése</translation></message>
  <message><source>preparing</source><translation>Előkészítés...</translation></message>
  <message><source>select_merge_area</source><translation>Egyesítési terület kijelölése</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>finish</source><translation>Befejezés</translation></message>
  <message><source>merge_wizard</source><translation>Egyesítő varázsló</translation></message>
  <message><source>next</source><translation>Tovább</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>definition_line</source><translation>Meghatározó vonal</translation></message>
  <message><source>depth_size</source><translation>Mélység:</translation></message>
  <message><source>desired_resolution</source><translation>Kívánt felbontás:</translation></message>
  <message><source>dof_size</source><translation>Ortofotó mérete:</translation></message>
  <message><source>error_no_box</source><translation>Hiba: Az ortofotó nem számítható. Nincs megadva ortosík.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Hiba: Az ortofotó nem számítható. Számítson hálót vagy pontfelhőt, és próbálja újra.</translation></message>
  <message><source>error_no_texture</source><translation>Hiba: Az ortofotó nem számítható. A hálónak nincs textúrája.</translation></message>
  <message><source>flip_box</source><translation>Doboz megfordítása</translation></message>
  <message><source>height_size</source><translation>Magasság:</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>orthoplane_calculation</source><translation>Digitális ortofotó számítása (egyéni sík)</translation></message>
  <message><source>pitch_rotation</source><translation>Pitch:</translation></message>
  <message><source>position</source><translation>Helyzet</translation></message>
  <message><source>roll_rotation</source><translation>Roll:</translation></message>
  <message><source>rotation</source><translation>Elforgatás</translation></message>
  <message><source>size</source><translation>Méret</translation></message>
  <message><source>source</source><translation>Forrás:</translation></message>
  <message><source>width_size</source><translation>Szélesség:</translation></message>
  <message><source>yaw_rotation</source><translation>Yaw:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Szakasz közelítő hossza:</translation></message>
  <message><source>cad_lines</source><translation>Szelvényszámítás CAD-vonalakból</translation></message>
  <message><source>cad_no_lines</source><translation>A kijelölt CAD-rétegekben nem található vonal</translation></message>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Keresztszelvények számítása:</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>consider_points_within</source><translation>Pontok figyelembevétele ezen a távolságon belül:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Keresztszelvények távolsága:</translation></message>
  <message><source>from_cad</source><translation>CAD-ből</translation></message>
  <message><source>layer_selection_notice</source><translation>A kijelölt rétegek vonalai lesznek felhasználva a szelvényszámításhoz.</translation></message>
  <message><source>length_transverse_profile</source><translation>Keresztszelvény hossza oldalanként:</translation></message>
  <message><source>profile_calculation</source><translation>Szelvényszámítás</translation></message>
  <message><source>profile_definition_line</source><translation>Szelvény meghatározó vonalának kijelölése</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Térfogatszámítás CAD-vonalakból</translation></message>
  <message><source>cad_no_lines</source><translation>A kijelölt CAD-rétegekben nem található zárt vonal</translation></message>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>first_surface</source><translation>Kezdeti felület:</translation></message>
  <message><source>from_cad</source><translation>CAD-ből</translation></message>
  <message><source>from_selection</source><translation>A jelenlegi kijelölésből</translation></message>
  <message><source>interpolate_surface</source><translation>Felület interpolálása</translation></message>
  <message><source>layer_selection_notice</source><translation>A kijelölt rétegek zárt vonalai lesznek a hálókijelölés a térfogatszámításban.</translation></message>
  <message><source>no_interpolation</source><translation>Teljes 3D hálóhoz nem érhető el interpoláció. Jelölje ki mindkét felületet.</translation></message>
  <message><source>nothing_selected</source><translation>A 3D nézetben semmi sincs kijelölve ezen: %1. Jelölje ki ott a térfogat területét, vagy vegye zárt CAD-vonalakból a CAD-ből gombbal.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nincs kijelölés</translation></message>
  <message><source>second_surface</source><translation>Végső felület:</translation></message>
  <message><source>select_option</source><translation>Válasszon lehetőséget:</translation></message>
  <message><source>surfaces_same</source><translation>A kijelölt felületek azonosak, válasszon különböző felületeket</translation></message>
  <message><source>title</source><translation>Térfogatszámítás</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Összes térfogat</translation></message>
  <message><source>area2d</source><translation>2D terület:</translation></message>
  <message><source>area3d</source><translation>3D terület:</translation></message>
  <message><source>cut</source><translation>Bevágás:</translation></message>
  <message><source>fill</source><translation>Töltés:</translation></message>
  <message><source>name</source><translation>Név:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>selected</source><translation>Kijelölt térfogat</translation></message>
  <message><source>total</source><translation>Összesen:</translation></message>
  <message><source>volume_results</source><translation>Térfogateredmények</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD-réteg</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>detect</source><translation>Felismerés</translation></message>
  <message><source>threshold</source><translation>Küszöb</translation></message>
  <message><source>title</source><translation>Automatikus vonalfelismerés</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>classification</source><translation>Osztályozás</translation></message>
  <message><source>default</source><translation>Alapértelmezett</translation></message>
  <message><source>finish</source><translation>Befejezés</translation></message>
  <message><source>next</source><translation>Tovább</translation></message>
  <message><source>recalculate</source><translation>Újraszámítás</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Szabályos rácsú háló cellamérete:</translation></message>
  <message><source>normal_angle</source><translation>Terep lejtése:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Lézerszkenneléses pontfelhő (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Terep magassága:</translation></message>
  <message><source>select_classify_cloud</source><translation>Pontfelhő osztályozása</translation></message>
  <message><source>select_cloud</source><translation>Pontfelhő kiválasztása:</translation></message>
  <message><source>smoothing_factor</source><translation>Simítási tényező:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Simítás legnagyobb távolsága:</translation></message>
  <message><source>terrain_distance</source><translation>Legkisebb magasság:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Adatok előkészítése az osztályozás első lépéséhez</translation></message>
  <message><source>select_classify_cloud</source><translation>Osztályozás, 1. lépés</translation></message>
  <message><source>step1_subtitle</source><translation>Jelöljön ki néhányat a legnagyobb terepfelületek közül a pontfelhő minden részén. Befejezheti, ha elégedett az eredménnyel.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Adatok előkészítése az osztályozás második lépéséhez</translation></message>
  <message><source>select_classify_cloud</source><translation>Osztályozás, 2. lépés</translation></message>
  <message><source>step2_subtitle</source><translation>Kijelölheti a terep hiányzó részeit, vagy megszüntetheti a téves osztályozások kijelölését, és újraszámíthat. Befejezheti, ha elégedett az eredménnyel.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>project</source><translation>Vetítés</translation></message>
  <message><source>project_to</source><translation>Vetítés erre:</translation></message>
  <message><source>project_to_highest</source><translation>Legmagasabb pont</translation></message>
  <message><source>project_to_lowest</source><translation>Legalacsonyabb pont</translation></message>
  <message><source>title</source><translation>CAD-elemek vetítése a hálóra</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Bejelentkezés a felhőszolgáltatásba itt: %1.</translation></message>
  <message><source>login_title</source><translation>Bejelentkezés</translation></message>
  <message><source>password</source><translation>Jelszó:</translation></message>
  <message><source>project_id</source><translation>Felhőprojekt:</translation></message>
  <message><source>target_text</source><translation>A(z) %1 projektfájl a felhőszolgáltatás ezen projektjébe töltődik fel.</translation></message>
  <message><source>target_title</source><translation>Cél</translation></message>
  <message><source>title</source><translation>Feltöltés a felhőbe</translation></message>
  <message><source>upload</source><translation>Feltöltés</translation></message>
  <message><source>upload_name</source><translation>Feltöltés neve:</translation></message>
  <message><source>user</source><translation>Felhasználó:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Tallózás:</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>create</source><translation>Létrehozás</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofotó:</translation></message>
  <message><source>input_data</source><translation>Bemeneti adatok</translation></message>
  <message><source>none</source><translation>nincs</translation></message>
  <message><source>note</source><translation>MEGJEGYZÉS: A mérési jelentés létrehozásához projektnév, kimeneti mappa és legalább egy térfogat vagy szelvény szükséges.</translation></message>
  <message><source>output_dir</source><translation>Kimeneti mappa:</translation></message>
  <message><source>output_params</source><translation>Kimeneti paraméterek</translation></message>
  <message><source>profiles</source><translation>Szelvények:</translation></message>
  <message><source>project_name</source><translation>Projekt neve:</translation></message>
  <message><source>select_dir</source><translation>Kimeneti mappa kiválasztása</translation></message>
  <message><source>title</source><translation>Mérési jelentés beállításai</translation></message>
  <message><source>volumes</source><translation>Térfogatok:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>create</source><translation>Létrehozás</translation></message>
  <message><source>input_data</source><translation>Bemeneti adatok</translation></message>
  <message><source>input_data_dsm</source><translation>Szabályos rácsú háló:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofotó:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Pontfelhő:</translation></message>
  <message><source>note</source><translation>MEGJEGYZÉS: Az általános jelentés létrehozásához projektnév, kimeneti mappa, tájékozott képkészlet, valamint legalább egy pontfelhő, szabályos rácsú háló és ortofotó szükséges.</translation></message>
  <message><source>output_dir</source><translation>Kimeneti mappa:</translation></message>
  <message><source>output_params</source><translation>Kimeneti paraméterek</translation></message>
  <message><source>project_name</source><translation>Projekt neve:</translation></message>
  <message><source>select_dir</source><translation>Kimeneti mappa kiválasztása</translation></message>
  <message><source>title</source><translation>Jelentés beállításai</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamerák</translation></message>
  <message><source>file_open_fail</source><translation>A fájl megnyitása sikertelen</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Hiba: eltérő képkocka-felbontás</translation></message>
  <message><source>initialization_fail</source><translation>Az inicializálás sikertelen</translation></message>
  <message><source>path_list_name</source><translation>Útvonalak</translation></message>
  <message><source>video_duration</source><translation>Időtartam</translation></message>
  <message><source>video_run</source><translation>Futtatás</translation></message>
  <message><source>video_run_completed</source><translation>Kész</translation></message>
  <message><source>video_run_preview</source><translation>Előnézet</translation></message>
  <message><source>video_run_previewing</source><translation>Előnézet folyamatban</translation></message>
  <message><source>video_run_record</source><translation>Felvétel</translation></message>
  <message><source>video_run_recording</source><translation>Felvétel folyamatban</translation></message>
  <message><source>video_run_stop</source><translation>Leállítás</translation></message>
  <message><source>video_run_stopped</source><translation>Leállítva</translation></message>
  <message><source>window_title</source><translation>Videórögzítő</translation></message>
  <message><source>write_fail</source><translation>A videó írása sikertelen</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Hozzáadás</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Módosítás</translation></message>
  <message><source>camera_list_remove</source><translation>Eltávolítás</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Új útvonal</translation></message>
  <message><source>path_create</source><translation>Létrehozás</translation></message>
  <message><source>path_create_tooltip</source><translation>Új útvonal létrehozása</translation></message>
  <message><source>path_delete_msg</source><translation>Törli az útvonalat</translation></message>
  <message><source>path_delete_title</source><translation>Útvonal törlése</translation></message>
  <message><source>path_delete_tooltip</source><translation>Útvonal törlése</translation></message>
  <message><source>path_edit_tooltip</source><translation>Útvonal kijelölése és szerkesztése</translation></message>
  <message><source>path_export_tooltip</source><translation>Útvonal exportálása fájlba</translation></message>
  <message><source>path_import</source><translation>Importálás</translation></message>
  <message><source>path_import_tooltip</source><translation>Útvonal importálása fájlból</translation></message>
  <message><source>path_load</source><translation>Útvonal betöltése</translation></message>
  <message><source>path_loading</source><translation>Útvonal betöltése</translation></message>
  <message><source>path_name_tooltip</source><translation>Kattintson duplán a név módosításához</translation></message>
  <message><source>path_save</source><translation>Útvonal mentése</translation></message>
  <message><source>path_saving</source><translation>Útvonal mentése</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bitsebesség</translation></message>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>frame_rate</source><translation>Képkockasebesség</translation></message>
  <message><source>output_file</source><translation>Kimeneti fájl</translation></message>
  <message><source>save_to</source><translation>Videó mentése ide</translation></message>
  <message><source>watermark</source><translation>Vízjel</translation></message>
  <message><source>window_title</source><translation>Videóexportálás beállításai</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Jelöljön ki egy kulcskockát, hogy a nézet odarepüljön; a Módosítás a jelenlegi nézettel cseréli le, az Eltávolítás törli.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Az útvonalak a projekttel együtt mentődnek, és kameraútvonal-fájlokba exportálhatók, illetve azokból importálhatók.</translation></message>
  <message><source>advanced_options_title</source><translation>Speciális beállítások:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Hozzon létre útvonalat az Útvonalak lapon, vagy új útvonal kezdéséhez egyszerűen nyomja meg itt a Hozzáadás gombot.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Vigye a 3D nézetet a repülés első nézőpontjába, és nyomja meg a Hozzáadás gombot.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Lépjen tovább minden további nézőpontra, és nyomja meg ismét a Hozzáadás gombot; legalább két kulcskocka szükséges.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Adja meg a teljes repülés időtartamát másodpercben.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Nyomja meg az Előnézet gombot a repülés valós idejű megtekintéséhez a nézetben.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Nyomja meg a Felvétel gombot, válassza ki a videófájlt, a képkockasebességet és a bitsebességet, majd erősítse meg.</translation></message>
  <message><source>recording_instructions_title</source><translation>Felvételi útmutató:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>flight_height</source><translation>Repülési magasság:</translation></message>
  <message><source>mixed</source><translation>vegyes</translation></message>
  <message><source>title</source><translation>Repülési magasság beállítása</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>mixed</source><translation>Vegyes</translation></message>
  <message><source>title</source><translation>Helyzeti pontosság frissítése</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Az optimalizált kameraparaméterek jelentősen eltérnek a kezdeti értékektől. A fókusztávolság több mint %1-kal változott.</translation></message>
  <message><source>title</source><translation>Túloptimalizált kameraparaméterek</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Úgy tűnik, a telemetria és az illesztőpontok nincsenek összhangban. Ellenőrizze, hogy minden adat helyesen lett-e importálva.</translation></message>
  <message><source>title</source><translation>Eltérő adatok</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetria</translation></message>
  <message><source>projection</source><translation>Vetület</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>import</source><translation>Importálás</translation></message>
  <message><source>reimport</source><translation>Újraimportálás</translation></message>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>manually_set_precision</source><translation>Pontosság kézi beállítása</translation></message>
  <message><source>gps_to_camera_offset</source><translation>GPS/INS–kamera eltolás</translation></message>
  <message><source>flight_height</source><translation>Repülési magasság</translation></message>
  <message><source>header_image</source><translation>Kép</translation></message>
  <message><source>header_lat</source><translation>Földrajzi szélesség</translation></message>
  <message><source>header_lon</source><translation>Földrajzi hosszúság</translation></message>
  <message><source>header_degree</source><translation>fok</translation></message>
  <message><source>header_alt</source><translation>Tengerszint feletti magasság</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Terep feletti magasság</translation></message>
  <message><source>header_precision</source><translation>%1 pontosság</translation></message>
  <message><source>header_yaw</source><translation>Yaw</translation></message>
  <message><source>header_pitch</source><translation>Pitch</translation></message>
  <message><source>header_roll</source><translation>Roll</translation></message>
  <message><source>header_speed</source><translation>%1 sebesség</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Érzékelő kiolvasási ideje</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Kameraeltolás frissítése</translation></message>
  <message><source>forward</source><translation>Előre:</translation></message>
  <message><source>rightward</source><translation>Jobbra:</translation></message>
  <message><source>downward</source><translation>Lefelé:</translation></message>
  <message><source>yaw_relative</source><translation>Relatív yaw:</translation></message>
  <message><source>pitch_relative</source><translation>Relatív pitch:</translation></message>
  <message><source>roll_relative</source><translation>Relatív roll:</translation></message>
  <message><source>mixed</source><translation>vegyes</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Videó–kép átalakító</translation></message>
  <message><source>input_file</source><translation>Bemeneti fájl</translation></message>
  <message><source>output_folder</source><translation>Kimeneti mappa</translation></message>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>mode_selection</source><translation>Mód</translation></message>
  <message><source>smart</source><translation>Automatikus</translation></message>
  <message><source>n_frame</source><translation>Minden N-edik képkocka</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Minden N-edik képkocka:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Várható képkockák száma:</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>close</source><translation>Bezárás</translation></message>
  <message><source>load_video</source><translation>Videó betöltése</translation></message>
  <message><source>video_invalid</source><translation>Érvénytelen videó</translation></message>
  <message><source>video_invalid_meassage</source><translation>A videó nem tölthető be. Lehet, hogy sérült</translation></message>
  <message><source>select_dir</source><translation>Kimeneti mappa kiválasztása</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>generate_report</source><translation>Jelentés készítése:</translation></message>
  <message><source>match</source><translation>Illesztés</translation></message>
  <message><source>matching_mode</source><translation>Mód:</translation></message>
  <message><source>mode_fast</source><translation>Gyors</translation></message>
  <message><source>mode_normal</source><translation>Normál</translation></message>
  <message><source>mode_precise</source><translation>Pontos</translation></message>
  <message><source>reference_cloud</source><translation>Referenciafelhő:</translation></message>
  <message><source>register_error</source><translation>Néhány pontfelhő nem regisztrálható. Először regisztrálja őket kézzel, majd ismételje meg az automatikus regisztrációt.</translation></message>
  <message><source>report_path</source><translation>Jelentés útvonala:</translation></message>
  <message><source>select_dir</source><translation>Mappa kiválasztása</translation></message>
  <message><source>source_clouds</source><translation>Forrásfelhők:</translation></message>
  <message><source>title</source><translation>Automatikus többnézetes regisztráció</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>error</source><translation>Hiba</translation></message>
  <message><source>export_points</source><translation>Pontok exportálása</translation></message>
  <message><source>title</source><translation>Transzformáció számítása</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Tallózás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>error</source><translation>Hiba</translation></message>
  <message><source>fixed_scale</source><translation>Rögzített méretarány:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Rögzített Z tengely:</translation></message>
  <message><source>generate_report</source><translation>Jelentés készítése:</translation></message>
  <message><source>meshes</source><translation>Hálók:</translation></message>
  <message><source>none</source><translation>Nincs</translation></message>
  <message><source>point_clouds</source><translation>Pontfelhő:</translation></message>
  <message><source>register</source><translation>Regisztrálás</translation></message>
  <message><source>report_path</source><translation>Jelentés útvonala:</translation></message>
  <message><source>select_dir</source><translation>Mappa kiválasztása</translation></message>
  <message><source>source_data</source><translation>Objektum kiválasztása:</translation></message>
  <message><source>title</source><translation>Kézi páronkénti regisztráció</translation></message>
  <message><source>too_few_pairs</source><translation>A regisztrációhoz legalább %1 azonos nevű pont kell mindkét oldalon; most %2 van.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>Azonosító</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D hiba</translation></message>
  <message><source>id</source><translation>Azonosító</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>A kijelölt rétegek pontjai lesznek felhasználva a transzformáció számításához.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>CAD-réteg kijelölése</translation></message>
  <message><source>dummy_text</source><translation>Minta</translation></message>
  <message><source>export_points</source><translation>Pontok exportálása</translation></message>
  <message><source>from_points</source><translation>Kiinduló pontok</translation></message>
  <message><source>import_points_cad</source><translation>Pontok importálása CAD-ből</translation></message>
  <message><source>import_points_file</source><translation>Pontok importálása fájlból</translation></message>
  <message><source>select</source><translation>Kijelölés</translation></message>
  <message><source>to_points</source><translation>Célpontok</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Minden kiválasztott fájlnak azonos formátumúnak kell lennie. A különböző formátumú fájlokat külön töltse be.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Több formátum</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Transzformáció alkalmazása a projektre</translation></message>
  <message><source>apply_to_project_description</source><translation>kamerapozíciók, ritka pontfelhő, CAD-adatok, pontfelhők és teljes 3D hálók</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>A(z) „%1” referencia a helyén marad.</translation></message>
  <message><source>apply_to_project_stays</source><translation>A felületmodellek, ortofotók, szintvonalak, térfogatok, szelvények és röntgennézetek a helyükön maradnak.</translation></message>
  <message><source>calculate_parameters</source><translation>Paraméterek számítása</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>center_of_transformation</source><translation>Transzformáció középpontja:</translation></message>
  <message><source>confirm</source><translation>Megerősítés</translation></message>
  <message><source>factor</source><translation>Tényező:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Objektum neve</translation></message>
  <message><source>offset</source><translation>Eltolás</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Elforgatás</translation></message>
  <message><source>scale</source><translation>Méretarány</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Objektum transzformálása</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 felhő regisztrálva:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 megfeleltetés található.</translation></message>
  <message><source>Automatic registration report</source><translation>Automatikus regisztráció jelentése</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>A(z) %1 felhő előregisztrálva a(z) %2 felhőre.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Átlagos regisztrációs hiba %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>A célok átlagos regisztrációs hibájának összetevői %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>Pontazonosító, 3D hiba, X hiba, Y hiba, Z hiba</translation></message>
  <message><source>Point list registration report</source><translation>Pontlista regisztrációjának jelentése</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Regisztrációs sorrend olvasható formában:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transzformációs mátrixok:</translation></message>
  <message><source>report_error</source><translation>Regisztrációs jelentés</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>A fájl alábbi sorai nem lettek felhasználva:</translation></message>
  <message><source>line_field_count</source><translation>%1. sor: nem öt, „;” jellel elválasztott mező (név; fénykép; x; y; aktív): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>%1. sor: nincs %2 nevű illesztőpont</translation></message>
  <message><source>line_unknown_image</source><translation>%1. sor: a projektben nincs %2 nevű fénykép, sem kiterjesztéssel, sem anélkül (vagy több is van, csak a kis- és nagybetűkben eltérve)</translation></message>
  <message><source>line_bad_number</source><translation>%1. sor: egy képpont-koordináta nem szám</translation></message>
  <message><source>more_lines</source><translation>és még %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>%1. sor: %2 %3 px-re van %4 pontól (%5. sor) a(z) %6 képen; egyikük talán a másik jelén ül</translation></message>
  <message><source>line_repeated</source><translation>%1. sor: %2 újra meg van jelölve a(z) %3 képen, a(z) %4. sor helyett</translation></message>
  <message><source>doubtful_lines</source><translation>Ezeket a sorokat felhasználta; ellenőrizze őket:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Felület-rekonstrukció</translation></message>
  <message><source>calculate</source><translation>Számítás</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>scene_min</source><translation>Jelenet minimuma:</translation></message>
  <message><source>scene_max</source><translation>Jelenet maximuma:</translation></message>
  <message><source>scene_range_note</source><translation>Megjegyzés: A jelenet tartománya befoglaló doboz megadásával állítható be.</translation></message>
  <message><source>n_a</source><translation>nincs megadva</translation></message>
  <message><source>filtered_spawning</source><translation>Szűrt mélységtérképek (létrehozás):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>A voxelek létrehozásához a nyers helyett szűrt mélységtérképek használata.</translation></message>
  <message><source>filtered_voting</source><translation>Szűrt mélységtérképek (szavazás):</translation></message>
  <message><source>filtered_voting_tip</source><translation>A voxeladatokra leadott szavazatokhoz a nyers helyett szűrt mélységtérképek használata.</translation></message>
  <message><source>iterations</source><translation>Iterációk:</translation></message>
  <message><source>iterations_tip</source><translation>Az optimalizálás iterációinak száma. Több iteráció javítja a pontosságot, de növeli a számítási időt.</translation></message>
  <message><source>regularization</source><translation>Regularizáció:</translation></message>
  <message><source>regularization_tip</source><translation>Regularizációs paraméter, amely az adathűség és a simaság között egyensúlyoz. Nagyobb értékek szorosabban követik a bemeneti adatokat, kisebbek simább felületet adnak.</translation></message>
  <message><source>tv_relaxation</source><translation>TV-relaxáció:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Relaxációs paraméter: az egyenletek közötti csatolást meghatározó számérték; kicsinek kell lennie.</translation></message>
  <message><source>tgv_theta</source><translation>TGV théta:</translation></message>
  <message><source>tgv_theta_tip</source><translation>A TGV théta paramétere.</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV alfa 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>A TGV alfa 1 paramétere (az elsőrendű TGV súlya).</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV alfa 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>A TGV alfa 0 paramétere (a másodrendű TGV súlya).</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV tűrés:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tűrés: az energiafunkcionál legkisebb változása, amelynél az optimalizálás folytatódik. Kisebb értékek több iterációt igényelnek, de jobb megoldáshoz konvergálhatnak.</translation></message>
  <message><source>level_offset</source><translation>Szinteltolás:</translation></message>
  <message><source>level_offset_tip</source><translation>A szint eltolása: pozitív érték nagyobb, negatív kisebb voxeleket ad. A 0 a mélységtérképekből adódó szint.</translation></message>
  <message><source>empty_space_weight</source><translation>Üres tér súlya:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Súlytényező, amely csökkenti a valódi felület mögötti hibás mélységértékek hatását.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Max. voxelszám a memóriában:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>A memóriában tartható voxelek legnagyobb száma (millióban). Ha túllépi, az algoritmus lemezt használ. A 0 azt jelenti, hogy a szabad memória alapján dönt.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min. minta voxelenként:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Eltávolítja azokat a voxeleket, amelyek a megadottnál kevesebb mintát tartalmaznak. Egyes voxelek zajos adatokból keletkezhetnek; az érték növelése csökkenti ezeket és gyorsítja a számítást.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min. szavazat voxelenként:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Eltávolítja azon voxelek szavazatait, amelyeknek nincs legalább ennyi szavazatuk. Az 1 mindig minden szavazatot megtart.</translation></message>
  <message><source>balancing_mode</source><translation>Kiegyensúlyozási mód:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Meghatározza, hogyan legyen kiegyensúlyozva az oktális fa. A kiegyensúlyozás biztosítja, hogy a szomszédos voxelek szintje legfeljebb 1-gyel térjen el. Ez a mód határozza meg, mely voxelek számítanak „szomszédnak”.</translation></message>
  <message><source>use_gpu</source><translation>GPU használata:</translation></message>
  <message><source>use_gpu_tip</source><translation>Számítás a grafikus kártyán. CUDA-képes grafikus kártyát igényel.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Hálókinyerési módszer:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Duális kontúrozás: kevesebb háromszög, szép részhatárok, de interpolált&#10;Primális kontúrozás: kevesebb háromszög&#10;Masírozó tetraéderek: nagyon sok háromszög</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Durvább CTF-szintek száma:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>A durvától a finom felé (CTF) haladó számításban hány, a fa legfelső szintjénél durvább szintet számítson. A -1 mindet, a 0 csak a végső szintet számítja.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Felületközeli szélességtényező:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Ez az érték × a mélységtérkép pixelének sugara = felületközeli intervallum: a felület előtti szavazási intervallum (értékek +1-től 0-ig) hossza a 3D térben, a mélységtérkép minden pixelére.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Takarási szélességtényező:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Ez az érték × a felületközeli intervallum = a felület mögötti szavazási intervallum (0 és -1 közötti szavazatok, majd -1-es szavazatok) hossza a 3D térben, a mélységtérkép minden pixelére.</translation></message>
  <message><source>unvoted_to_full</source><translation>Szavazat nélküli voxel teli:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Az integráció után kapjanak-e a mélységtérképekből szavazatot nem kapott voxelek egy szavazatot a teli térre.</translation></message>
  <message><source>use_tgv</source><translation>TGV használata:</translation></message>
  <message><source>use_tgv_tip</source><translation>TV helyett TGV-optimalizálás használata.</translation></message>
  <message><source>use_mipmaps</source><translation>Mipmapek használata:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>A mélységtérképekből mipmapek készítése és azokból mintavételezés.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Háló egyszerűsítési tényezője:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Hányadára csökkenjen a háló háromszögeinek száma. Az 1 az eredeti, egyszerűsítetlen hálót adja. Az egyszerűsítetlen háló mindig a lemezen marad.</translation></message>
  <message><source>cleanup_mesh</source><translation>Háló tisztítása:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>A háló automatikus tisztítása (különben jobb kattintással tisztítható).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Legközelebbi szomszéd mintavétel (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Mintavételezés a legközelebbi szomszéddal; csak CPU-n és MIPMAPEK NÉLKÜL működik.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Kernelsúlyozás (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>A szavazatok számának súlyozása a mélységtérképre vetített voxel méretével (csak CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Háló színezése:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>A háromszögek színezése (NEM a textúra kiszámítása).</translation></message>
  <message><source>balancing_face</source><translation>Lap</translation></message>
  <message><source>balancing_edge</source><translation>Él</translation></message>
  <message><source>balancing_corner</source><translation>Csúcs</translation></message>
  <message><source>primal_contouring</source><translation>Primális kontúrozás</translation></message>
  <message><source>dual_contouring</source><translation>Duális kontúrozás</translation></message>
  <message><source>marching_tetrahedra</source><translation>Masírozó tetraéderek</translation></message>
  <message><source>millions_suffix</source><translation> millió</translation></message>
</context>
</TS>
