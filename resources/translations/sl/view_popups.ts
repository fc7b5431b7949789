<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Vse</translation></message>
  <message><source>all_tooltip</source><translation>Vse: ujemanje vseh parov slik</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>feature_detection</source><translation>Zaznavanje značilk</translation></message>
  <message><source>feature_extraction_mode</source><translation>Raven zaznavanja značilk:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Ekstremna</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Visoka</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Običajna</translation></message>
  <message><source>generic_pair</source><translation>Splošno</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Splošno: ujemanje samo podobnih slik</translation></message>
  <message><source>max_cpu_workers</source><translation>Največje število niti CPU:</translation></message>
  <message><source>max_detected_features</source><translation>Največje število zaznanih značilk:</translation></message>
  <message><source>mode</source><translation>Način</translation></message>
  <message><source>mode_global</source><translation>Globalni</translation></message>
  <message><source>mode_global_note</source><translation>Hitrejši - primeren za večje nabore podatkov</translation></message>
  <message><source>mode_hybrid</source><translation>Hibridni</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globalni + inkrementalni način</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementalni</translation></message>
  <message><source>mode_incremental_note</source><translation>Počasnejši - primeren za manjše nabore podatkov</translation></message>
  <message><source>neighbours</source><translation>Sosedje:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Število zaporednih slik, s katerimi se išče ujemanje.</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Uporabi telemetrijske podatke:</translation></message>
  <message><source>orientation</source><translation>Orientacija</translation></message>
  <message><source>orientation_auto</source><translation>Samodejno</translation></message>
  <message><source>orientation_no</source><translation>Ne</translation></message>
  <message><source>orientation_yes</source><translation>Da</translation></message>
  <message><source>pair_selection</source><translation>Izbira parov</translation></message>
  <message><source>pair_selection_mode</source><translation>Način:</translation></message>
  <message><source>sequential_pair</source><translation>Zaporedno</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Zaporedno: ujemanje samo zaporednih slik</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetrija</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetrija: uporaba telemetrije pri ujemanju slik</translation></message>
  <message><source>title</source><translation>Izravnava snopov</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Goriščna razdalja</translation></message>
  <message><source>global_shutter</source><translation>Globalni zaklop</translation></message>
  <message><source>initial</source><translation>Začetni</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektiv</translation></message>
  <message><source>load</source><translation>Naloži parametre kamere</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Ta datoteka ni združljiva s trenutno kamero. Združljive so samo datoteke z enakim proizvajalcem, modelom, goriščno razdaljo in objektivom.</translation></message>
  <message><source>load_failed_message</source><translation>Pri nalaganju parametrov kamere je prišlo do napake.</translation></message>
  <message><source>load_failed_title</source><translation>Napaka pri nalaganju parametrov kamere</translation></message>
  <message><source>load_title</source><translation>Naloži parametre kamere</translation></message>
  <message><source>locked</source><translation>Zaklenjeno</translation></message>
  <message><source>no_data</source><translation>ni podatkov</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>optimized</source><translation>Optimizirano</translation></message>
  <message><source>parameters</source><translation>Parametri</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Ločljivost</translation></message>
  <message><source>rolling_shutter</source><translation>Drsni zaklop</translation></message>
  <message><source>save</source><translation>Shrani parametre kamere</translation></message>
  <message><source>save_title</source><translation>Shrani parametre kamere</translation></message>
  <message><source>shutter_type</source><translation>Vrsta zaklopa kamere</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametri kamere</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Število najbližjih sosedov:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relativna velikost poenostavljenega oblaka:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Izračunaj teksturo:</translation></message>
  <message><source>max_triangles</source><translation>Največ trikotnikov:</translation></message>
  <message><source>simplification_factor</source><translation>Zmanjšaj mrežo na:</translation></message>
  <message><source>texture_resolution</source><translation>Ločljivost teksture:</translation></message>
  <message><source>texture_resolution_full</source><translation>Polna</translation></message>
  <message><source>texture_resolution_half</source><translation>Polovična</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Četrtinska</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Tega sporočila ne prikaži več</translation></message>
  <message><source>download_drivers</source><translation>Prenesi gonilnike</translation></message>
  <message><source>text</source><translation>Različica grafičnega gonilnika, nameščena v vašem sistemu, ne podpira različice CUDA runtime %1, ki jo potrebuje aplikacija. Ta nezdružljivost lahko povzroči napake pri obdelavi podatkov. Za prenos in namestitev najnovejših gonilnikov obiščite spletno mesto proizvajalca grafične kartice ali si oglejte njegovo dokumentacijo za podporo.</translation></message>
  <message><source>title</source><translation>Nezadostna različica grafičnega gonilnika</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>level_extreme</source><translation>Ekstremna</translation></message>
  <message><source>level_high</source><translation>Visoka</translation></message>
  <message><source>level_low</source><translation>Nizka</translation></message>
  <message><source>level_medium</source><translation>Srednja</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>reconstruction_level</source><translation>Raven rekonstrukcije:</translation></message>
  <message><source>title</source><translation>Gosta rekonstrukcija</translation></message>
  <message><source>use_gpu</source><translation>Uporabi grafično kartico (samo NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Vse</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>celica</numerusform><numerusform>celici</numerusform><numerusform>celice</numerusform><numerusform>celic</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Izračun mreže pravilnega rastra</translation></message>
  <message><source>grid_cell_size</source><translation>Velikost celice mreže:</translation></message>
  <message><source>hole_filling_mode</source><translation>Način zapolnjevanja lukenj:</translation></message>
  <message><source>none</source><translation>Brez</translation></message>
  <message><source>optimized</source><translation>Optimizirano</translation></message>
  <message><source>point_cloud</source><translation>Iz oblaka točk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Razredi točk:</translation></message>
  <message><source>smoothing_size</source><translation>Velikost glajenja:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>2D površine ni mogoče izračunati</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Možnosti datoteke</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>load_point_cloud</source><translation>Možnosti oblaka točk</translation></message>
  <message><source>load_geometry_data</source><translation>Možnosti CAD</translation></message>
  <message><source>save_dof</source><translation>Možnosti ortofota</translation></message>
  <message><source>save_mesh</source><translation>Možnosti mreže</translation></message>
  <message><source>save_point_cloud</source><translation>Možnosti oblaka točk</translation></message>
  <message><source>save_geometry_data</source><translation>Možnosti CAD</translation></message>
  <message><source>las_version</source><translation>Različica LAS</translation></message>
  <message><source>las_point_format</source><translation>Format točk</translation></message>
  <message><source>las_point_format_automatic</source><translation>Samodejno (2 ali 3 s časi GPS; 1.4 v 6 ali 7 za razrede nad 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Samodejno (2 ali 3 s časi GPS; razredi nad 31 se zapišejo kot 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: položaj, intenziteta, razred</translation></message>
  <message><source>las_point_format_1</source><translation>1: kot 0, s časom GPS</translation></message>
  <message><source>las_point_format_2</source><translation>2: kot 0, z barvo</translation></message>
  <message><source>las_point_format_3</source><translation>3: kot 0, s časom GPS in barvo</translation></message>
  <message><source>las_point_format_6</source><translation>6: razširjen, s časom GPS</translation></message>
  <message><source>las_point_format_7</source><translation>7: razširjen, s časom GPS in barvo</translation></message>
  <message><source>las_point_format_8</source><translation>8: razširjen, s časom GPS, barvo in bližnjim infrardečim</translation></message>
  <message><source>binary</source><translation>Binarno</translation></message>
  <message><source>global_coordinates</source><translation>Polne koordinate (double)</translation></message>
  <message><source>colors</source><translation>Barve</translation></message>
  <message><source>normals</source><translation>Normale</translation></message>
  <message><source>separator</source><translation>Ločilo</translation></message>
  <message><source>decimals</source><translation>Decimalna mesta</translation></message>
  <message><source>point_name</source><translation>Številke točk</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>point_code</source><translation>Kode točk</translation></message>
  <message><source>tessellate</source><translation>Položi linije na teren</translation></message>
  <message><source>pixel_width</source><translation>Velikost slikovne točke</translation></message>
  <message><source>split</source><translation>Razdeli na dele</translation></message>
  <message><source>max_tile_size</source><translation>Največji del [px]</translation></message>
  <message><source>companion</source><translation>Georeferenciranje</translation></message>
  <message><source>background</source><translation>Ozadje</translation></message>
  <message><source>layers</source><translation>Sloji</translation></message>
  <message><source>separator_space</source><translation>Presledek</translation></message>
  <message><source>separator_comma</source><translation>Vejica [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Podpičje [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulator</translation></message>
  <message><source>companion_none</source><translation>Brez</translation></message>
  <message><source>companion_world_file</source><translation>Datoteka world</translation></message>
  <message><source>companion_dxf_frame</source><translation>Okvir DXF</translation></message>
  <message><source>companion_geotiff</source><translation>Oznake GeoTIFF</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>calculation_level</source><translation>Raven izračuna:</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>from_images</source><translation>Iz slik</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Najprej uvozite slike in zaženite izravnavo snopov</translation></message>
  <message><source>level_extreme</source><translation>Ekstremna</translation></message>
  <message><source>level_high</source><translation>Visoka</translation></message>
  <message><source>level_low</source><translation>Nizka</translation></message>
  <message><source>level_medium</source><translation>Srednja</translation></message>
  <message><source>mesh_calculation</source><translation>Izračun mreže</translation></message>
  <message><source>normals_calculation</source><translation>Izračun normal</translation></message>
  <message><source>point_cloud_classes</source><translation>Razredi točk:</translation></message>
  <message><source>point_clouds</source><translation>Oblaki točk:</translation></message>
  <message><source>source</source><translation>Vir:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>max_triangles</source><translation>Največ trikotnikov:</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>simplify</source><translation>Poenostavi</translation></message>
  <message><source>title</source><translation>Poenostavitev mreže</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>title</source><translation>Izračun teksture mreže</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>points_density</source><translation>Gostota točk:</translation></message>
  <message><source>suffix</source><translation>točk/%1</translation></message>
  <message><source>title</source><translation>Pretvori mrežo v oblak točk</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Oslonilne točke:</translation></message>
  <message><source>import_gcp_data</source><translation>Uvozi podatke GCP</translation></message>
  <message><source>note_ardentis_targets</source><translation>OPOMBA: Orientacija z oslonilnimi točkami deluje samo s tarčami, združljivimi s programom Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Podatki o orientaciji:</translation></message>
  <message><source>telemetry_images</source><translation>Slike s telemetrijo:</translation></message>
  <message><source>validation_points</source><translation>Kontrolne točke:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>desired_resolution</source><translation>Želena ločljivost:</translation></message>
  <message><source>dof_calculation</source><translation>Izračun digitalnega ortofota</translation></message>
  <message><source>dof_size</source><translation>Velikost ortofota:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Napaka: ortofota ni mogoče izračunati. Izračunajte mrežo ali oblak točk in poskusite znova.</translation></message>
  <message><source>error_no_texture</source><translation>Napaka: pravega ortofota ni mogoče izračunati. Mreža nima teksture.</translation></message>
  <message><source>error_not_oriented</source><translation>Napaka: ortofota ni mogoče izračunati. Orientirajte projekt in poskusite znova.</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>point_cloud</source><translation>Oblak točk:</translation></message>
  <message><source>source</source><translation>Vir:</translation></message>
  <message><source>traditional_orthophoto</source><translation>klasični ortofoto</translation></message>
  <message><source>true_orthophoto</source><translation>pravi ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Vpisana ločljivost %1 ne ustreza temu viru (%2 do %3); zdaj je %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Raven zaznavanja značilk:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Visoka</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Običajna</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Zelo visoka</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Največje število niti CPU:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Največje število zaznanih značilk:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Izravnava snopov</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>general_autosave</source><translation>Dovoli samodejno shranjevanje:</translation></message>
  <message><source>general_decimal_places</source><translation>Število decimalnih mest</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Jezik:</translation></message>
  <message><source>general_tab</source><translation>Splošno</translation></message>
  <message><source>general_units</source><translation>Enote:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Mednarodni čevelj</translation></message>
  <message><source>general_units_foot_other</source><translation>Drugo</translation></message>
  <message><source>general_units_foot_us</source><translation>Ameriški geodetski čevelj</translation></message>
  <message><source>general_units_imperial</source><translation>Imperialne</translation></message>
  <message><source>general_units_meter</source><translation>Meter</translation></message>
  <message><source>general_units_metric</source><translation>Metrične</translation></message>
  <message><source>general_usage_reporting</source><translation>Dovoli poročanje o uporabi:</translation></message>
  <message><source>gpu_available_devices</source><translation>Razpoložljive naprave s podporo CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Podatki</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frekvenca GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frekvenca pomnilnika:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Velikost pomnilnika:</translation></message>
  <message><source>gpu_info_name</source><translation>Ime naprave:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>Vodilo PCI:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>Naprava PCI:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>Domena PCI:</translation></message>
  <message><source>gpu_info_title</source><translation>Podatki o napravi GPU</translation></message>
  <message><source>gpu_no_device</source><translation>Nobena naprava s podporo CUDA ni bila najdena: izračuni tečejo na procesorju.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Največje število vzporednih niti:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstrukcija</translation></message>
  <message><source>restart_required</source><translation>Nekatere spremembe zahtevajo ponovni zagon aplikacije</translation></message>
  <message><source>title</source><translation>Nastavitve aplikacije</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(iz prejšnjega koraka)</translation></message>
  <message><source>bundle_adjustment</source><translation>Izravnava snopov</translation></message>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>dense_reconstruction</source><translation>Gosta rekonstrukcija</translation></message>
  <message><source>dsm_calculation</source><translation>Mreža pravilnega rastra (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Izračuna mreže pravilnega rastra iz oblaka točk koraka goste rekonstrukcije ni mogoče zagnati, ker ta korak ni omogočen</translation></message>
  <message><source>mesh3d_calculation</source><translation>Polna 3D mreža</translation></message>
  <message><source>mesh_calculation</source><translation>Izračun mreže</translation></message>
  <message><source>mesh_previous_step</source><translation>Izračuna polne 3D mreže iz oblaka točk koraka goste rekonstrukcije ni mogoče zagnati, ker ta korak ni omogočen</translation></message>
  <message><source>no_steps_enabled</source><translation>Noben korak obdelave ni omogočen</translation></message>
  <message><source>options</source><translation>Možnosti koraka</translation></message>
  <message><source>orientation</source><translation>Orientacija</translation></message>
  <message><source>orientation_bundle_local</source><translation>Orientacije ni mogoče zagnati, če so podatki GCP v lokalnem koordinatnem sistemu</translation></message>
  <message><source>orientation_previous_step</source><translation>Orientacije ni mogoče zagnati, če korak izravnave snopov ni omogočen in snopi projekta še niso izravnani</translation></message>
  <message><source>orthophoto_calculation</source><translation>Izračun ortofota</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Izračuna ortofota iz mreže koraka izračuna mreže ni mogoče zagnati, ker bo ta korak ustvaril mrežo brez teksture</translation></message>
  <message><source>orthophoto_options_error</source><translation>Korak izračuna ortofota vsebuje napako; podrobnosti so v možnostih izračuna ortofota</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Izračuna ortofota iz mreže koraka izračuna mreže ni mogoče zagnati, ker ta korak ni omogočen</translation></message>
  <message><source>recon_previous_step</source><translation>Goste rekonstrukcije ni mogoče zagnati, če korak izravnave snopov ni omogočen in snopi projekta še niso izravnani</translation></message>
  <message><source>run</source><translation>Zaženi</translation></message>
  <message><source>steps</source><translation>Koraki obdelave</translation></message>
  <message><source>title</source><translation>Paketna obdelava</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>continue</source><translation>Nadaljuj</translation></message>
  <message><source>interval</source><translation>Ekvidistanca plastnic:</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>simplify</source><translation>Poenostavi:</translation></message>
  <message><source>title</source><translation>Izračunaj plastnice</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Površina: </translation></message>
  <message><source>dof_area_result</source><translation>Rezultat površine na ortofotu</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>perimeter</source><translation>Obseg: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>dof_correction</source><translation>Popravek ortofota</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Izvozi slike brez distorzije</translation></message>
  <message><source>normalize_principal_point</source><translation>Normaliziraj glavno točko (premaknjena bo v središče slike)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Odstrani gibanje kamere (odstranjena bo distorzija drsnega zaklopa)</translation></message>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>output_directory</source><translation>Izhodna mapa:</translation></message>
  <message><source>file_prefix</source><translation>Predpona datotek:</translation></message>
  <message><source>output_folder_missing</source><translation>Izhodna mapa ne obstaja.</translation></message>
  <message><source>output_overwrites_images</source><translation>S to mapo in predpono bi bile prepisane same fotografije.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Predpona datoteke je del imena datoteke in ne sme vsebovati znaka %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Slik ni mogoče najti</translation></message>
  <message><source>folder_not_found</source><translation>Mape s slikami ni mogoče najti.</translation></message>
  <message><source>ignore</source><translation>Prezri</translation></message>
  <message><source>images_not_found_list</source><translation>Naslednjih slik projekta ni mogoče najti: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Manjkajoče slike (%1/%2) bodo onemogočene.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>note_override_texture</source><translation>Opomba: to dejanje bo prepisalo trenutno teksturo</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Izračun teksture iz ortofota</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Namesti posodobitev</translation></message>
  <message><source>new_version_available</source><translation>Na voljo je nova različica programa Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Ali želite posodobiti zdaj?</translation></message>
  <message><source>new_version_updated</source><translation>Na voljo je Tollvik %1 (imate %2).</translation></message>
  <message><source>release_notes</source><translation>Opombe ob izdaji:</translation></message>
  <message><source>remind_me_later</source><translation>Opomni me pozneje</translation></message>
  <message><source>skip_this_version</source><translation>Preskoči to različico</translation></message>
  <message><source>title</source><translation>Posodobitev programa</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Prenašanje posodobitve</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Posodobitev programa</translation></message>
  <message><source>update_ready_note</source><translation>Opomba: Tollvik se bo med posodabljanjem zaprl.</translation></message>
  <message><source>update_ready_title</source><translation>Posodobitev programa</translation></message>
  <message><source>update_ready_update_now</source><translation>Posodobitev programa je pripravljena za namestitev. Ali želite posodobiti zdaj?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D mreža</translation></message>
  <message><source>desired_resolution</source><translation>Želena ločljivost:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Opomba: vaša grafična kartica NVIDIA je trenutno onemogočena v nastavitvah programa. Za uspešno rekonstrukcijo odprite &lt;b&gt;Možnosti → Nastavitve aplikacije → GPU&lt;/b&gt; in omogočite grafično kartico NVIDIA.</translation></message>
  <message><source>no_gpu_notice</source><translation>Opomba: vaš računalnik nima grafične kartice NVIDIA. Za uspešno rekonstrukcijo uporabite računalnik z grafično kartico NVIDIA.</translation></message>
  <message><source>point_cloud</source><translation>Oblak točk</translation></message>
  <message><source>title</source><translation>Rekonstrukcija</translation></message>
  <message><source>true_orthophoto</source><translation>Pravi ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>continue</source><translation>Nadaljuj</translation></message>
  <message><source>select_language</source><translation>Izberite jezik: </translation></message>
  <message><source>title</source><translation>Začetne informacije</translation></message>
  <message><source>usage_reporting</source><translation>Dovoli poročanje o uporabi: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Izbrano:</translation></message>
  <message><source>no_crs_chosen</source><translation>Koordinatni sistem ni izbran</translation></message>
  <message><source>same_as_project</source><translation>Enako kot projekt</translation></message>
  <message><source>search_crs</source><translation>Iščite po kodi, imenu ali območju; Enter sprejme poljubno besedilo CRS</translation></message>
  <message><source>vertical_crs</source><translation>Višinski CRS:</translation></message>
  <message><source>vertical_none</source><translation>Brez</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>natančnost neznana</translation></message>
  <message><source>coordinate_system</source><translation>Koordinatni sistem</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Georeferencirane koordinate</translation></message>
  <message><source>grid_files</source><translation>Datoteke mrež…</translation></message>
  <message><source>local_cs</source><translation>Lokalne koordinate</translation></message>
  <message><source>local_cs_note</source><translation>Koordinate so prevzete take, kot so, v %1, brez koordinatnega sistema.</translation></message>
  <message><source>operation</source><translation>Transformacija:</translation></message>
  <message><source>operation_automatic</source><translation>Samodejno: najboljša za območje podatkov</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — manjka datoteka mreže</translation></message>
  <message><source>project_crs</source><translation>%1 (projektni)</translation></message>
  <message><source>source_crs</source><translation>Vhodni CRS:</translation></message>
  <message><source>target_crs</source><translation>CRS projekta:</translation></message>
  <message><source>target_same_as_source</source><translation>Enako kot vhod</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>convention</source><translation>Konvencija:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Koordinatnega sistema ni mogoče zapisati v tej konvenciji.</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>export_error</source><translation>Napaka pri izvozu objekta v WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Datoteke ni mogoče zapisati.</translation></message>
  <message><source>file_open_fail</source><translation>Datoteke ni mogoče odpreti za pisanje.</translation></message>
  <message><source>save_title</source><translation>Shrani WKT</translation></message>
  <message><source>title</source><translation>Izvozi koordinatni sistem kot WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), poenostavljen</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), poenostavljen</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>download</source><translation>Prenesi</translation></message>
  <message><source>grid_bad_name</source><translation>Ime mreže ni navadno ime datoteke.</translation></message>
  <message><source>grid_download_failed</source><translation>Datoteke %1 ni bilo mogoče prenesti: %2</translation></message>
  <message><source>grid_downloaded</source><translation>Datoteka %1 je prenesena.</translation></message>
  <message><source>grid_downloading</source><translation>Prenašanje datoteke %1…</translation></message>
  <message><source>grid_folder</source><translation>Datoteke mrež so shranjene v %1</translation></message>
  <message><source>grid_manual_install</source><translation>Storitev za prenos ni nastavljena. Manjkajoče datoteke prenesite sami, jih shranite v zgornjo mapo in nato znova uvozite.</translation></message>
  <message><source>grid_missing</source><translation>manjka</translation></message>
  <message><source>grid_name</source><translation>Datoteka</translation></message>
  <message><source>grid_no_https</source><translation>Naslov storitve se mora začeti s https.</translation></message>
  <message><source>grid_package</source><translation>Paket</translation></message>
  <message><source>grid_present</source><translation>prisotna</translation></message>
  <message><source>grid_state</source><translation>Stanje</translation></message>
  <message><source>grid_write_failed</source><translation>Datoteke %1 ni bilo mogoče zapisati.</translation></message>
  <message><source>grids_needed</source><translation>Koordinatna transformacija potrebuje te datoteke mrež:</translation></message>
  <message><source>open_folder</source><translation>Odpri mapo</translation></message>
  <message><source>title</source><translation>Datoteke mrež</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Strešice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vejica [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Navpičnica [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Podpičje [;]</translation></message>
  <message><source>Space</source><translation>Presledek</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Prazni znaki</translation></message>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>column_altitude</source><translation>Višina</translation></message>
  <message><source>column_blue</source><translation>Modra</translation></message>
  <message><source>column_easting</source><translation>Vzhodna koordinata</translation></message>
  <message><source>column_elevation</source><translation>Nadmorska višina</translation></message>
  <message><source>column_green</source><translation>Zelena</translation></message>
  <message><source>column_latitude</source><translation>Geografska širina</translation></message>
  <message><source>column_longitude</source><translation>Geografska dolžina</translation></message>
  <message><source>column_none</source><translation>BREZ</translation></message>
  <message><source>column_northing</source><translation>Severna koordinata</translation></message>
  <message><source>column_red</source><translation>Rdeča</translation></message>
  <message><source>column_southing</source><translation>Južna koordinata</translation></message>
  <message><source>column_westing</source><translation>Zahodna koordinata</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Ločilo:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Zaporedna ločila obravnavaj kot eno</translation></message>
  <message><source>file_open_title</source><translation>Izberite vhodno datoteko</translation></message>
  <message><source>import</source><translation>Uvozi</translation></message>
  <message><source>import_status_empty</source><translation>Ni bilo podatkov za uvoz</translation></message>
  <message><source>import_status_error</source><translation>Pri uvozu telemetrije je prišlo do napake</translation></message>
  <message><source>import_status_success</source><translation>Podatki so bili uspešno uvoženi</translation></message>
  <message><source>import_status_success_partial</source><translation>Podatki so bili delno uvoženi</translation></message>
  <message><source>input_file</source><translation>Vhodna datoteka:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Teh vrstic ni bilo mogoče prebrati:</translation></message>
  <message><source>line_missing_field</source><translation>vrstica %1: ni stolpca %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>vrstica %1: »%2« v stolpcu %3 (%4) ni število</translation></message>
  <message><source>line_empty_field</source><translation>vrstica %1: stolpec %2 (%3) je prazen</translation></message>
  <message><source>line_invalid_value</source><translation>vrstica %1: »%2« v stolpcu %3 (%4) ni uporabno</translation></message>
  <message><source>line_out_of_range</source><translation>vrstica %1: koordinate so zunaj vsakega koordinatnega sistema</translation></message>
  <message><source>line_unusable</source><translation>vrstica %1: točke ni bilo mogoče uporabiti</translation></message>
  <message><source>rejected_lines_and_more</source><translation>in še %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Vrstice, ki niso besedilo UTF-8: %1. Prebrane so bile v kodni strani %2, tisti jezika vmesnika.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Pri uvozu oblaka točk je prišlo do napake</translation></message>
  <message><source>import_error_cad_data</source><translation>Pri uvozu podatkov CAD je prišlo do napake</translation></message>
  <message><source>import_error_gcps</source><translation>Pri uvozu oslonilnih točk je prišlo do napake</translation></message>
  <message><source>import_error_external_images</source><translation>Pri uvozu zunanjih slik je prišlo do napake</translation></message>
  <message><source>import_blocked_no_records</source><translation>Datoteka nima nobene berljive vrstice.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Enemu stolpcu določite vrsto Ime.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Koordinatam določite stolpce: %1, %2 in %3; %4, %5 in %6; ali %7, %8 in %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Stolpci mešajo vrste koordinat: uporabite le eno od %1, %2 in %3; %4, %5 in %6; ali %7, %8 in %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>Vrst %1 in %2 ali %3 in %4 ni mogoče uporabiti skupaj.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Širino in dolžino je mogoče uvoziti le v koordinatni sistem: izberite ga za rezultat.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Vrste %1, %2 in %3 potrebujejo za datoteko geografski koordinatni sistem.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Koordinatni sistem datoteke je geografski: stolpcem določite vrste %1, %2 in %3 ali izberite projekcijski sistem.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Pretvorba iz koordinatnega sistema datoteke v sistem projekta ni znana.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Izberite koordinatni sistem datoteke v polju »%1« ali izberite »%2«.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Strešice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vejica [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Navpičnica [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Podpičje [;]</translation></message>
  <message><source>Space</source><translation>Presledek</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>camera_direction</source><translation>Smer kamere:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Os X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Os Y</translation></message>
  <message><source>column_image_name</source><translation>Ime slike</translation></message>
  <message><source>column_orientation_w</source><translation>Orientacija (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orientacija (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orientacija (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orientacija (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Stanje uvoza zunanjih slik</translation></message>
  <message><source>external_images_loading</source><translation>Nalaganje zunanjih slik</translation></message>
  <message><source>title</source><translation>Uvoz zunanjih slik</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Strešice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vejica [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Navpičnica [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Podpičje [;]</translation></message>
  <message><source>Space</source><translation>Presledek</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Prazni znaki</translation></message>
  <message><source>column_diameter</source><translation>Premer</translation></message>
  <message><source>column_name</source><translation>Ime</translation></message>
  <message><source>column_validation</source><translation>Kontrola</translation></message>
  <message><source>gcp_import_status</source><translation>Stanje uvoza oslonilnih točk</translation></message>
  <message><source>subtitle</source><translation>Ali želite uvoziti oslonilne točke za svoj nabor podatkov?</translation></message>
  <message><source>title</source><translation>Uvoz oslonilnih točk</translation></message>
  <message><source>repeated_gcp_names</source><translation>Ta imena ima več kot ena točka: %1.</translation></message>
  <message><source>import_points_read</source><translation>Uvozim točke, ki jih je bilo mogoče prebrati (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Nazaj na uvoz</translation></message>
  <message><source>column_accuracy</source><translation>Natančnost</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Strešice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vejica [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Navpičnica [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Podpičje [;]</translation></message>
  <message><source>Space</source><translation>Presledek</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Prazni znaki</translation></message>
  <message><source>column_point_code</source><translation>Koda točke</translation></message>
  <message><source>column_point_name</source><translation>Ime točke</translation></message>
  <message><source>geometry_data_title</source><translation>Uvoz točk geometrijskih podatkov</translation></message>
  <message><source>loading_geometry_data</source><translation>Nalaganje točk geometrijskih podatkov</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Strešice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vejica [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Navpičnica [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Podpičje [;]</translation></message>
  <message><source>Space</source><translation>Presledek</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Prazni znaki</translation></message>
  <message><source>column_intensity</source><translation>Intenziteta</translation></message>
  <message><source>column_normal_x</source><translation>Normala X</translation></message>
  <message><source>column_normal_y</source><translation>Normala Y</translation></message>
  <message><source>column_normal_z</source><translation>Normala Z</translation></message>
  <message><source>column_return_count</source><translation>Število odbojev</translation></message>
  <message><source>column_return_index</source><translation>Zaporedna številka odboja</translation></message>
  <message><source>column_scale</source><translation>Merilo</translation></message>
  <message><source>loading_point_cloud</source><translation>Nalaganje oblaka točk</translation></message>
  <message><source>point_cloud_title</source><translation>Uvoz oblaka točk</translation></message>
  <message><source>intensities_shifted</source><translation>Intenzitete v datoteki imajo predznak, od %1 do %2, kot jih zapisujejo skenerji. Vsaki je bilo prišteto %3, tako da so v oblaku od 0 do %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Strešice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Vejica [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Navpičnica [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Podpičje [;]</translation></message>
  <message><source>Space</source><translation>Presledek</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Horizontalna natančnost</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID slike (od 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID slike (od 1)</translation></message>
  <message><source>column_image_name</source><translation>Ime slike</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Vzdolžni nagib</translation></message>
  <message><source>column_pitch_offset</source><translation>Vzdolžni nagib (zamik)</translation></message>
  <message><source>column_relative_height</source><translation>Relativna višina</translation></message>
  <message><source>column_roll</source><translation>Prečni nagib</translation></message>
  <message><source>column_roll_offset</source><translation>Prečni nagib (zamik)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Čas odčitavanja senzorja</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Vertikalna natančnost</translation></message>
  <message><source>column_x_accuracy</source><translation>Natančnost X</translation></message>
  <message><source>column_x_speed</source><translation>Hitrost X</translation></message>
  <message><source>column_y_accuracy</source><translation>Natančnost Y</translation></message>
  <message><source>column_y_speed</source><translation>Hitrost Y</translation></message>
  <message><source>column_yaw</source><translation>Zasuk</translation></message>
  <message><source>column_yaw_offset</source><translation>Zasuk (zamik)</translation></message>
  <message><source>column_z_accuracy</source><translation>Natančnost Z</translation></message>
  <message><source>file_open_title</source><translation>Izberite datoteko s telemetrijo</translation></message>
  <message><source>metadata_from_file</source><translation>Metapodatki iz zunanje datoteke</translation></message>
  <message><source>metadata_from_images</source><translation>Metapodatki iz slik</translation></message>
  <message><source>no_image_has_position</source><translation>Nobena od %1 fotografij nima položaja GPS v oznakah EXIF ali XMP, zato iz njih ni česa uvoziti: projekt ostane v lokalnih koordinatah. Za uvoz položajev iz datoteke jo izberite z gumbom ob viru.</translation></message>
  <message><source>reimport</source><translation>Ponovno uvozi</translation></message>
  <message><source>skip</source><translation>Preskoči</translation></message>
  <message><source>telemetery_import_status</source><translation>Stanje uvoza telemetrije</translation></message>
  <message><source>telemetry_loading</source><translation>Nalaganje telemetrije</translation></message>
  <message><source>title</source><translation>Uvoz telemetrije</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>current_crs</source><translation>Trenutni: %1</translation></message>
  <message><source>local_cs</source><translation>Lokalni koordinatni sistem (brez)</translation></message>
  <message><source>no_reprojection_note</source><translation>Spremeni se samo koordinatni sistem projekta: noben podatek se ne premakne.</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>title</source><translation>Koordinatni sistem projekta</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Rentgen</translation></message>
  <message><source>object_name</source><translation>Ime objekta:</translation></message>
  <message><source>point_cloud</source><translation>Oblak točk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Razredi točk:</translation></message>
  <message><source>target_resolution</source><translation>Ciljna ločljivost:</translation></message>
  <message><source>color_transparency</source><translation>Prosojnost barve:</translation></message>
  <message><source>transparent_background</source><translation>Prosojno ozadje:</translation></message>
  <message><source>generate</source><translation>Ustvari</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Poravnaj model</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>help_text</source><translation>Poravnavo modela začnite s klikom na pogled od zgoraj, od spredaj ali z desne.</translation></message>
  <message><source>view</source><translation>Pogled:</translation></message>
  <message><source>angle</source><translation>Kot:</translation></message>
  <message><source>view_top</source><translation>Zgoraj</translation></message>
  <message><source>view_front</source><translation>Spredaj</translation></message>
  <message><source>view_right</source><translation>Desno</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Izračunaj tloris/prerez</translation></message>
  <message><source>title_layout</source><translation>Izračunaj tloris</translation></message>
  <message><source>title_section</source><translation>Izračunaj prerez</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>help_text</source><translation>Za izračun novega tlorisa začnite s klikom na pogled od spredaj ali z desne.&lt;br&gt;Za izračun novega prereza začnite s klikom na pogled od zgoraj.</translation></message>
  <message><source>object_name</source><translation>Ime objekta:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Višina ravnine pripenjanja:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Levi odmik:</translation></message>
  <message><source>right_offset</source><translation>Desni odmik:</translation></message>
  <message><source>create_as_new</source><translation>Ustvari novo:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Lastnosti</translation></message>
  <message><source>object_name</source><translation>Ime objekta</translation></message>
  <message><source>calculation_parameters</source><translation>Parametri izračuna</translation></message>
  <message><source>view_parameters</source><translation>Parametri pogleda</translation></message>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>transparent_background_yes</source><translation>Da</translation></message>
  <message><source>transparent_background_no</source><translation>Ne</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Izračun normal oblaka</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>title</source><translation>Premakni</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Barva:</translation></message>
  <message><source>live_preview</source><translation>Sprotni predogled</translation></message>
  <message><source>title</source><translation>Izberi po barvi</translation></message>
  <message><source>tolerance</source><translation>Toleranca:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>Sloj CAD</translation></message>
  <message><source>cad_lines</source><translation>Ustvarjanje točk na območju linij CAD</translation></message>
  <message><source>cad_no_lines</source><translation>V izbranih slojih CAD ni bilo najdenih zaprtih linij</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>from_cad</source><translation>Iz CAD</translation></message>
  <message><source>from_selection</source><translation>Iz trenutnega izbora</translation></message>
  <message><source>grid_cell_size</source><translation>Razmik točk mreže:</translation></message>
  <message><source>interpolate_radius</source><translation>Polmer interpolacije:</translation></message>
  <message><source>layer_selection_notice</source><translation>Zaprte linije iz izbranih slojev bodo uporabljene kot območje ustvarjanja točk.</translation></message>
  <message><source>point_cloud</source><translation>Oblak točk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Razredi točk:</translation></message>
  <message><source>select</source><translation>Izberi</translation></message>
  <message><source>select_lowest</source><translation>Pripni na najnižjo:</translation></message>
  <message><source>select_option</source><translation>Izberite možnost:</translation></message>
  <message><source>title</source><translation>Ustvarjanje mreže točk CAD</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>code</source><translation>Koda:</translation></message>
  <message><source>name</source><translation>Ime:</translation></message>
  <message><source>new_point_class</source><translation>Ustvari nov razred</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>title</source><translation>Razred točk</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>new_number_points</source><translation>Novo število točk:</translation></message>
  <message><source>point_cloud</source><translation>Oblak točk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Razredi točk:</translation></message>
  <message><source>reduce</source><translation>Zmanjšaj</translation></message>
  <message><source>title</source><translation>Zmanjšaj število točk oblaka</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Krog</translation></message>
  <message><source>circle_parameter</source><translation>Premer:</translation></message>
  <message><source>control</source><translation>Kontrola</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Splošni parameter:</translation></message>
  <message><source>general_type</source><translation>Splošna vrsta tarče:</translation></message>
  <message><source>import</source><translation>Uvozi</translation></message>
  <message><source>import_gcp_data</source><translation>Uvozi podatke GCP</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Uvoz položajev GCP na slikah</translation></message>
  <message><source>import_label</source><translation>Uvozite položaje GCP na slikah in preskočite ročno iskanje GCP na slikah. Ta korak ni obvezen.</translation></message>
  <message><source>no_value</source><translation>ni vrednosti</translation></message>
  <message><source>other</source><translation>Ročno</translation></message>
  <message><source>parameter</source><translation>Parameter</translation></message>
  <message><source>square</source><translation>Šahovnica</translation></message>
  <message><source>square_parameter</source><translation>Velikost:</translation></message>
  <message><source>type</source><translation>Vrsta tarče</translation></message>
  <message><source>replace_gcps_title</source><translation>Zamenjaj oslonilne točke</translation></message>
  <message><source>replace_gcps_text</source><translation>Teh točk ni v datoteki in bi bile odstranjene z oznakami (oznak: %2): %1. Točke z istim imenom obdržijo oznake, vloge in tarče.</translation></message>
  <message><source>replace_gcps</source><translation>Zamenjaj</translation></message>
  <message><source>keep_gcps</source><translation>Pusti točke, kot so</translation></message>
  <message><source>accuracy</source><translation>Natančnost</translation></message>
  <message><source>accuracy_from_fit</source><translation>Iz prileganja</translation></message>
  <message><source>accuracy_tip</source><translation>Koliko lahko izmerjeni položaj odstopa, kot koren srednjega kvadrata. »Iz prileganja« jo izpelje iz tega, kako dobro se vse točke ujemajo med seboj.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Iz %1 ni bilo mogoče prebrati nobenega položaja GCP na slikah. Oznake ostanejo nespremenjene.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Uvoz položajev GCP na slikah</translation></message>
  <message><source>select_gcp_file</source><translation>Izberite datoteko GCP</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>finalizing</source><translation>Zaključevanje orientacije ...</translation></message>
  <message><source>finish</source><translation>Končaj</translation></message>
  <message><source>next</source><translation>Naprej</translation></message>
  <message><source>orientation</source><translation>Orientacija</translation></message>
  <message><source>unsaved_marks_title</source><translation>Zapusti georeferenciranje</translation></message>
  <message><source>unsaved_marks_text</source><translation>Oslonilne točke ali njihove oznake so se spremenile. Jih obdržim v projektu brez georeferenciranja ali jih zavržem?</translation></message>
  <message><source>keep_marks</source><translation>Obdrži</translation></message>
  <message><source>discard_marks</source><translation>Zavrzi</translation></message>
  <message><source>go_on</source><translation>Nadaljuj georeferenciranje</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Počisti vse oznake</translation></message>
  <message><source>clear_mark</source><translation>Počisti oznako</translation></message>
  <message><source>clear_unknown_marks</source><translation>Počisti neznane oznake</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Potrdi neznane oznake</translation></message>
  <message><source>detect_targets</source><translation>Zaznaj tarče GCP</translation></message>
  <message><source>detecting_targets</source><translation>Zaznavanje tarč</translation></message>
  <message><source>estimated_errors</source><translation>Ocenjeni pogreški GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Prepoznavanje identitete tarč</translation></message>
  <message><source>locate_gcps</source><translation>Poišči GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Izbrana točka GCP:</translation></message>
  <message><source>next_image</source><translation>Naslednja slika</translation></message>
  <message><source>previous_image</source><translation>Prejšnja slika</translation></message>
  <message><source>mark_place_taken</source><translation>%1 je na tem mestu fotografije že označena, zato %2 tam ni označena.</translation></message>
  <message><source>mark_photograph_off</source><translation>Ta fotografija je onemogočena, zato %1 na njej ni označena: njene oznake ne štejejo nikjer.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Ta fotografija ni orientirana, zato %1 na njej ni označena: njene oznake ne štejejo nikjer.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Za nadaljevanje označite vsaj tri oslonilne točke, ki niso na eni premici, vsako na dveh fotografijah.</translation></message>
  <message><source>needs_second_photograph</source><translation>Potrebuje drugo fotografijo</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označena le na %1: točka za uporabo potrebuje oznake na dveh fotografijah</translation></message>
  <message><source>marks_disagree</source><translation>Oznake se ne ujemajo</translation></message>
  <message><source>marks_disagree_tip</source><translation>Njegove oznake se ne stikajo v eni točki: preverite, ali vsaka leži na tarči te točke</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Izravnava se ni končala. Projekt ostane nespremenjen.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Izravnava je močno spremenila modele kamer. Preverite oslonilne točke in njihove oznake.</translation></message>
  <message><source>estimated_error</source><translation>Ocenjeni pogrešek:</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>orientation_summary</source><translation>Povzetek orientacije</translation></message>
  <message><source>progress_title</source><translation>Orientacija</translation></message>
  <message><source>total</source><translation>Skupaj</translation></message>
  <message><source>residual_sign</source><translation>Vsaka napaka je izmerjeni položaj točke minus položaj, ki ga izmerijo fotografije.</translation></message>
  <message><source>rms_gcps</source><translation>RMS oslonilnih točk (%1): %2 po legi, %3 po višini, %4 skupaj</translation></message>
  <message><source>rms_validation</source><translation>RMS kontrolnih točk (%1): %2 po legi, %3 po višini, %4 skupaj</translation></message>
  <message><source>accuracy</source><translation>Natančnost</translation></message>
  <message><source>mark_point</source><translation>Oznaka točke</translation></message>
  <message><source>mark_photograph</source><translation>Fotografija</translation></message>
  <message><source>mark_residual</source><translation>Do izravnane točke</translation></message>
  <message><source>mark_residual_tip</source><translation>Kako daleč leži vsaka oznaka od mesta, kjer njena fotografija kaže točko, kot jo je postavila izravnava, v pikslih. Zavihek posnetkov meri oznako do izmerjene točke.</translation></message>
  <message><source>marked_once</source><translation>Označena le na %1: točka za uporabo potrebuje oznake na dveh fotografijah</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Zaznavanje tarč</translation></message>
  <message><source>detection_overview</source><translation>Pregled zaznavanja</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>export_failed</source><translation>Položajev GCP na slikah ni bilo mogoče zapisati v %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Izvoz položajev GCP na slikah</translation></message>
  <message><source>export_label</source><translation>Izvozite položaje GCP na slikah. Tako lahko pri ponovni orientaciji preskočite iskanje točk GCP na slikah. Ta korak ni obvezen.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Aktiviraj</translation></message>
  <message><source>set_unactive_button</source><translation>Deaktiviraj</translation></message>
  <message><source>zoom</source><translation>Povečava</translation></message>
  <message><source>detection_not_done</source><translation>Iskanje tarč se ni izteklo do konca: vrnite se in ponovno pridite na to stran.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Za nadaljevanje potrebujejo vsaj tri oslonilne točke, ki niso na eni premici, dejavne oznake na po dveh fotografijah.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Iz %1 ni bilo mogoče prebrati nobenega položaja GCP na slikah. Oznake ostanejo nespremenjene.</translation></message>
  <message><source>import</source><translation>Uvozi</translation></message>
  <message><source>reimport</source><translation>Ponovno uvozi</translation></message>
  <message><source>title</source><translation>Izberite vrsto tarče</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orientacija</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Orientacija je močno spremenila modele kamer. Preverite telemetrijo.</translation></message>
  <message><source>estimated_error</source><translation>Ocenjeni pogrešek:</translation></message>
  <message><source>label</source><translation>Tabela vsebuje pogreške ocenjenih položajev kamer na podlagi podatkov GPS.</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>orientation</source><translation>Orientacija</translation></message>
  <message><source>performing_orientation</source><translation>Izvajanje orientacije</translation></message>
  <message><source>title</source><translation>Povzetek orientacije</translation></message>
  <message><source>total</source><translation>Skupaj</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>contour_lines</source><translation>Plastnice</translation></message>
  <message><source>empty_region</source><translation>Območje je prazno ali preveliko za to velikost slikovne točke.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 slikovnih pik (%3 milijonov)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Slika bi imela %1, datoteka JPEG pa hrani največ %2 slikovnih pik na stranico. Izberite večjo velikost slikovne pike, manjše območje ali TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Slika bi imela %1 in bi potrebovala %2 pomnilnika, na voljo pa je %3. Izberite večjo velikost slikovne pike ali manjše območje.</translation></message>
  <message><source>image_large</source><translation>Slika bo imela %1: potrebuje %2 pomnilnika od razpoložljivih %3 in do %4 na disku, kjer je prostih %5. Jo izvozim?</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>export_image_title</source><translation>Izvozi ortofoto kot sliko</translation></message>
  <message><source>export_pdf_title</source><translation>Izvozi ortofoto kot PDF</translation></message>
  <message><source>exporting</source><translation>Izvažanje ortofota</translation></message>
  <message><source>file</source><translation>Datoteka:</translation></message>
  <message><source>landscape</source><translation>Ležeče</translation></message>
  <message><source>nothing_to_export</source><translation>Najprej izberite datoteko in območje.</translation></message>
  <message><source>orientation</source><translation>Usmerjenost:</translation></message>
  <message><source>overlays</source><translation>Nariši čez ortofoto</translation></message>
  <message><source>paper_size</source><translation>Velikost papirja:</translation></message>
  <message><source>pdf_filter</source><translation>Format PDF (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Velikost slikovne točke:</translation></message>
  <message><source>portrait</source><translation>Pokončno</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>scale</source><translation>Merilo:</translation></message>
  <message><source>unsupported_format</source><translation>Izvozite v JPEG, TIFF ali PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Izvoz ortofota - nepodprt format</translation></message>
  <message><source>volumes</source><translation>Prostornine</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Razlika: </translation></message>
  <message><source>dof_cut</source><translation>Izreži ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Največja koordinata: </translation></message>
  <message><source>min_coordinate</source><translation>Najmanjša koordinata: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>dof_cut</source><translation>Izreži ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>finish</source><translation>Končaj</translation></message>
  <message><source>next</source><translation>Naprej</translation></message>
  <message><source>region_of_interest</source><translation>Nastavite območje zanimanja</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Širina prelivanja:</translation></message>
  <message><source>failure_message</source><translation>Enega ali več ortofotov ni mogoče izrezati v želeni ločljivosti. Izberite manjše območje ali nižjo ločljivost in poskusite znova.</translation></message>
  <message><source>failure_title</source><translation>Napaka pri pripravi ortofotov</translation></message>
  <message><source>merge_selection</source><translation>Združi izbor</translation></message>
  <message><source>merging</source><translation>Združevanje ortofotov</translation></message>
  <message><source>orthophoto_merge</source><translation>Združi ortofoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Prilepi izbrani ortofoto</translation></message>
  <message><source>preparing</source><translation>Pripravljanje...</translation></message>
  <message><source>select_merge_area</source><translation>Izberite območje združevanja</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>finish</source><translation>Končaj</translation></message>
  <message><source>merge_wizard</source><translation>Čarovnik za združevanje</translation></message>
  <message><source>next</source><translation>Naprej</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>definition_line</source><translation>Definicijska linija</translation></message>
  <message><source>depth_size</source><translation>Globina:</translation></message>
  <message><source>desired_resolution</source><translation>Želena ločljivost:</translation></message>
  <message><source>dof_size</source><translation>Velikost ortofota:</translation></message>
  <message><source>error_no_box</source><translation>Napaka: ortofota ni mogoče izračunati. Ortoravnina ni določena.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Napaka: ortofota ni mogoče izračunati. Izračunajte mrežo ali oblak točk in poskusite znova.</translation></message>
  <message><source>error_no_texture</source><translation>Napaka: ortofota ni mogoče izračunati. Mreža nima teksture.</translation></message>
  <message><source>flip_box</source><translation>Obrni kvader</translation></message>
  <message><source>height_size</source><translation>Višina:</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>orthoplane_calculation</source><translation>Izračun digitalnega ortofota (poljubna ravnina)</translation></message>
  <message><source>pitch_rotation</source><translation>Vzdolžni nagib:</translation></message>
  <message><source>position</source><translation>Položaj</translation></message>
  <message><source>roll_rotation</source><translation>Prečni nagib:</translation></message>
  <message><source>rotation</source><translation>Zasuk</translation></message>
  <message><source>size</source><translation>Velikost</translation></message>
  <message><source>source</source><translation>Vir:</translation></message>
  <message><source>width_size</source><translation>Širina:</translation></message>
  <message><source>yaw_rotation</source><translation>Zasuk:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Približna dolžina odseka:</translation></message>
  <message><source>cad_lines</source><translation>Izračun profila iz linij CAD</translation></message>
  <message><source>cad_no_lines</source><translation>V izbranih slojih CAD ni bilo najdenih linij</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Izračunaj prečne profile:</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>consider_points_within</source><translation>Upoštevaj točke na razdalji do:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Razdalja med prečnimi profili:</translation></message>
  <message><source>from_cad</source><translation>Iz CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Linije iz izbranih slojev bodo uporabljene za izračun profila.</translation></message>
  <message><source>length_transverse_profile</source><translation>Dolžina prečnega profila na vsaki strani:</translation></message>
  <message><source>profile_calculation</source><translation>Izračun profila</translation></message>
  <message><source>profile_definition_line</source><translation>Izberite definicijsko linijo profila</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Izračun prostornine iz linij CAD</translation></message>
  <message><source>cad_no_lines</source><translation>V izbranih slojih CAD ni bilo najdenih zaprtih linij</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>first_surface</source><translation>Začetna ploskev:</translation></message>
  <message><source>from_cad</source><translation>Iz CAD</translation></message>
  <message><source>from_selection</source><translation>Iz trenutnega izbora</translation></message>
  <message><source>interpolate_surface</source><translation>Interpoliraj ploskev</translation></message>
  <message><source>layer_selection_notice</source><translation>Zaprte linije iz izbranih slojev bodo uporabljene kot izbor mreže pri izračunu prostornine.</translation></message>
  <message><source>no_interpolation</source><translation>Interpolacija za polno 3D mrežo ni na voljo. Izberite obe ploskvi.</translation></message>
  <message><source>nothing_selected</source><translation>Na %1 v 3D-pogledu ni nič izbrano: tam izberite območje prostornine ali ga prevzemite iz zaprtih črt CAD z Iz CAD.</translation></message>
  <message><source>nothing_selected_title</source><translation>Nič ni izbrano</translation></message>
  <message><source>second_surface</source><translation>Končna ploskev:</translation></message>
  <message><source>select_option</source><translation>Izberite možnost:</translation></message>
  <message><source>surfaces_same</source><translation>Izbrani ploskvi sta enaki, izberite različni ploskvi</translation></message>
  <message><source>title</source><translation>Izračun prostornine</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Vse prostornine</translation></message>
  <message><source>area2d</source><translation>2D površina:</translation></message>
  <message><source>area3d</source><translation>3D površina:</translation></message>
  <message><source>cut</source><translation>Izkop:</translation></message>
  <message><source>fill</source><translation>Nasip:</translation></message>
  <message><source>name</source><translation>Ime:</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>selected</source><translation>Izbrana prostornina</translation></message>
  <message><source>total</source><translation>Skupaj:</translation></message>
  <message><source>volume_results</source><translation>Rezultati prostornin</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>Sloj CAD</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>detect</source><translation>Zaznaj</translation></message>
  <message><source>threshold</source><translation>Prag</translation></message>
  <message><source>title</source><translation>Samodejno zaznavanje linij</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>classification</source><translation>Klasifikacija</translation></message>
  <message><source>default</source><translation>Privzeto</translation></message>
  <message><source>finish</source><translation>Končaj</translation></message>
  <message><source>next</source><translation>Naprej</translation></message>
  <message><source>recalculate</source><translation>Ponovno izračunaj</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Velikost celice mreže pravilnega rastra:</translation></message>
  <message><source>normal_angle</source><translation>Naklon terena:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Oblak točk iz laserskega skeniranja (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Višina terena:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikacija oblaka točk</translation></message>
  <message><source>select_cloud</source><translation>Izberite oblak točk:</translation></message>
  <message><source>smoothing_factor</source><translation>Faktor glajenja:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Največja razdalja glajenja:</translation></message>
  <message><source>terrain_distance</source><translation>Najmanjša višina:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Priprava podatkov za prvi korak klasifikacije</translation></message>
  <message><source>select_classify_cloud</source><translation>1. korak klasifikacije</translation></message>
  <message><source>step1_subtitle</source><translation>Izberite nekaj največjih območij terena v vseh delih oblaka točk. Če ste z rezultatom zadovoljni, lahko končate.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Priprava podatkov za drugi korak klasifikacije</translation></message>
  <message><source>select_classify_cloud</source><translation>2. korak klasifikacije</translation></message>
  <message><source>step2_subtitle</source><translation>Izberete lahko manjkajoče dele terena ali odstranite napačne klasifikacije in ponovno izračunate. Če ste z rezultatom zadovoljni, lahko končate.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>project</source><translation>Projiciraj</translation></message>
  <message><source>project_to</source><translation>Projiciraj na:</translation></message>
  <message><source>project_to_highest</source><translation>Najvišjo točko</translation></message>
  <message><source>project_to_lowest</source><translation>Najnižjo točko</translation></message>
  <message><source>title</source><translation>Projiciraj elemente CAD na mrežo</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Prijavite se v storitev v oblaku na %1.</translation></message>
  <message><source>login_title</source><translation>Prijava</translation></message>
  <message><source>password</source><translation>Geslo:</translation></message>
  <message><source>project_id</source><translation>Projekt v oblaku:</translation></message>
  <message><source>target_text</source><translation>Projektna datoteka %1 se naloži v ta projekt storitve v oblaku.</translation></message>
  <message><source>target_title</source><translation>Cilj</translation></message>
  <message><source>title</source><translation>Naloži v oblak</translation></message>
  <message><source>upload</source><translation>Naloži</translation></message>
  <message><source>upload_name</source><translation>Ime nalaganja:</translation></message>
  <message><source>user</source><translation>Uporabnik:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Prebrskaj:</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>create</source><translation>Ustvari</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Vhodni podatki</translation></message>
  <message><source>none</source><translation>brez</translation></message>
  <message><source>note</source><translation>OPOMBA: za izdelavo poročila o meritvah so potrebni ime projekta, izhodna mapa in vsaj ena prostornina ali profil.</translation></message>
  <message><source>output_dir</source><translation>Izhodna mapa:</translation></message>
  <message><source>output_params</source><translation>Izhodni parametri</translation></message>
  <message><source>profiles</source><translation>Profili:</translation></message>
  <message><source>project_name</source><translation>Ime projekta:</translation></message>
  <message><source>select_dir</source><translation>Izberite izhodno mapo</translation></message>
  <message><source>title</source><translation>Možnosti poročila o meritvah</translation></message>
  <message><source>volumes</source><translation>Prostornine:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>create</source><translation>Ustvari</translation></message>
  <message><source>input_data</source><translation>Vhodni podatki</translation></message>
  <message><source>input_data_dsm</source><translation>Mreža pravilnega rastra:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Oblak točk:</translation></message>
  <message><source>note</source><translation>OPOMBA: za izdelavo splošnega poročila so potrebni ime projekta, izhodna mapa, orientiran nabor slik ter vsaj en oblak točk, mreža pravilnega rastra in ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Izhodna mapa:</translation></message>
  <message><source>output_params</source><translation>Izhodni parametri</translation></message>
  <message><source>project_name</source><translation>Ime projekta:</translation></message>
  <message><source>select_dir</source><translation>Izberite izhodno mapo</translation></message>
  <message><source>title</source><translation>Možnosti poročila</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamere</translation></message>
  <message><source>file_open_fail</source><translation>Datoteke ni bilo mogoče odpreti</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Napaka: ločljivost sličice se ne ujema</translation></message>
  <message><source>initialization_fail</source><translation>Inicializacija ni uspela</translation></message>
  <message><source>path_list_name</source><translation>Poti</translation></message>
  <message><source>video_duration</source><translation>Trajanje</translation></message>
  <message><source>video_run</source><translation>Zagon</translation></message>
  <message><source>video_run_completed</source><translation>Končano</translation></message>
  <message><source>video_run_preview</source><translation>Predogled</translation></message>
  <message><source>video_run_previewing</source><translation>Predogled poteka</translation></message>
  <message><source>video_run_record</source><translation>Snemaj</translation></message>
  <message><source>video_run_recording</source><translation>Snemanje</translation></message>
  <message><source>video_run_stop</source><translation>Ustavi</translation></message>
  <message><source>video_run_stopped</source><translation>Ustavljeno</translation></message>
  <message><source>window_title</source><translation>Snemalnik videa</translation></message>
  <message><source>write_fail</source><translation>Zapisovanje videa ni uspelo</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Dodaj</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Spremeni</translation></message>
  <message><source>camera_list_remove</source><translation>Odstrani</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nova pot</translation></message>
  <message><source>path_create</source><translation>Ustvari</translation></message>
  <message><source>path_create_tooltip</source><translation>Ustvari novo pot</translation></message>
  <message><source>path_delete_msg</source><translation>Ali želite izbrisati pot</translation></message>
  <message><source>path_delete_title</source><translation>Izbriši pot</translation></message>
  <message><source>path_delete_tooltip</source><translation>Izbriši pot</translation></message>
  <message><source>path_edit_tooltip</source><translation>Izberi in uredi pot</translation></message>
  <message><source>path_export_tooltip</source><translation>Izvozi pot v datoteko</translation></message>
  <message><source>path_import</source><translation>Uvozi</translation></message>
  <message><source>path_import_tooltip</source><translation>Uvozi pot iz datoteke</translation></message>
  <message><source>path_load</source><translation>Naloži pot</translation></message>
  <message><source>path_loading</source><translation>Nalaganje poti</translation></message>
  <message><source>path_name_tooltip</source><translation>Dvokliknite za spremembo imena</translation></message>
  <message><source>path_save</source><translation>Shrani pot</translation></message>
  <message><source>path_saving</source><translation>Shranjevanje poti</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bitna hitrost</translation></message>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>frame_rate</source><translation>Hitrost sličic</translation></message>
  <message><source>output_file</source><translation>Izhodna datoteka</translation></message>
  <message><source>save_to</source><translation>Shrani video v</translation></message>
  <message><source>watermark</source><translation>Vodni žig</translation></message>
  <message><source>window_title</source><translation>Nastavitve izvoza videa</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Izberite ključno sličico, da se pogled premakne tja; Spremeni jo zamenja s trenutnim pogledom, Odstrani jo izbriše.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Poti se shranijo s projektom ter jih je mogoče izvoziti v datoteke poti kamere in uvoziti iz njih.</translation></message>
  <message><source>advanced_options_title</source><translation>Napredne možnosti:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Ustvarite pot na zavihku Poti ali tukaj preprosto pritisnite Dodaj, da začnete novo.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Premaknite 3D pogled na prvo stojišče leta in pritisnite Dodaj.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Premaknite se na vsako nadaljnje stojišče in znova pritisnite Dodaj; potrebni sta vsaj dve ključni sličici.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Nastavite trajanje celotnega leta v sekundah.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Pritisnite Predogled, da si let ogledate v pogledu v realnem času.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Pritisnite Snemaj, izberite video datoteko, hitrost sličic in bitno hitrost ter potrdite.</translation></message>
  <message><source>recording_instructions_title</source><translation>Navodila za snemanje:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>flight_height</source><translation>Višina leta:</translation></message>
  <message><source>mixed</source><translation>mešano</translation></message>
  <message><source>title</source><translation>Nastavi višino leta</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>mixed</source><translation>Mešano</translation></message>
  <message><source>title</source><translation>Posodobi natančnost položaja</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimizirani parametri kamere se močno razlikujejo od začetnih vrednosti. Goriščna razdalja se je spremenila za več kot %1.</translation></message>
  <message><source>title</source><translation>Parametri kamere so preveč optimizirani</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetrija in podatki oslonilnih točk se zdijo neporavnani. Preverite, ali so vsi podatki pravilno uvoženi.</translation></message>
  <message><source>title</source><translation>Neporavnani podatki</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetrija</translation></message>
  <message><source>projection</source><translation>Projekcija</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>import</source><translation>Uvozi</translation></message>
  <message><source>reimport</source><translation>Ponovno uvozi</translation></message>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>manually_set_precision</source><translation>Ročno nastavi natančnost</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Zamik GPS/INS do kamere</translation></message>
  <message><source>flight_height</source><translation>Višina leta</translation></message>
  <message><source>header_image</source><translation>Slika</translation></message>
  <message><source>header_lat</source><translation>Geografska širina</translation></message>
  <message><source>header_lon</source><translation>Geografska dolžina</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Višina</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Višina nad tlemi</translation></message>
  <message><source>header_precision</source><translation>Natančnost %1</translation></message>
  <message><source>header_yaw</source><translation>Zasuk</translation></message>
  <message><source>header_pitch</source><translation>Vzdolžni nagib</translation></message>
  <message><source>header_roll</source><translation>Prečni nagib</translation></message>
  <message><source>header_speed</source><translation>Hitrost %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Čas odčitavanja senzorja</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Posodobi zamik kamere</translation></message>
  <message><source>forward</source><translation>Naprej:</translation></message>
  <message><source>rightward</source><translation>Desno:</translation></message>
  <message><source>downward</source><translation>Navzdol:</translation></message>
  <message><source>yaw_relative</source><translation>Relativni zasuk:</translation></message>
  <message><source>pitch_relative</source><translation>Relativni vzdolžni nagib:</translation></message>
  <message><source>roll_relative</source><translation>Relativni prečni nagib:</translation></message>
  <message><source>mixed</source><translation>mešano</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Pretvornik videa v slike</translation></message>
  <message><source>input_file</source><translation>Vhodna datoteka</translation></message>
  <message><source>output_folder</source><translation>Izhodna mapa</translation></message>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>mode_selection</source><translation>Način</translation></message>
  <message><source>smart</source><translation>Samodejno</translation></message>
  <message><source>n_frame</source><translation>Vsaka N-ta sličica</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetrija</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Vsaka N-ta sličica:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Pričakovano število sličic:</translation></message>
  <message><source>ok</source><translation>V redu</translation></message>
  <message><source>close</source><translation>Zapri</translation></message>
  <message><source>load_video</source><translation>Naloži video</translation></message>
  <message><source>video_invalid</source><translation>Neveljaven video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Videa ni mogoče naložiti. Video je morda poškodovan</translation></message>
  <message><source>select_dir</source><translation>Izberite izhodno mapo</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>generate_report</source><translation>Ustvari poročilo:</translation></message>
  <message><source>match</source><translation>Ujemi</translation></message>
  <message><source>matching_mode</source><translation>Način:</translation></message>
  <message><source>mode_fast</source><translation>Hitro</translation></message>
  <message><source>mode_normal</source><translation>Običajno</translation></message>
  <message><source>mode_precise</source><translation>Natančno</translation></message>
  <message><source>reference_cloud</source><translation>Referenčni oblak:</translation></message>
  <message><source>register_error</source><translation>Nekaterih oblakov točk ni bilo mogoče registrirati. Najprej jih registrirajte ročno, nato ponovite samodejno registracijo.</translation></message>
  <message><source>report_path</source><translation>Pot poročila:</translation></message>
  <message><source>select_dir</source><translation>Izberite mapo</translation></message>
  <message><source>source_clouds</source><translation>Izvorni oblaki:</translation></message>
  <message><source>title</source><translation>Samodejna registracija več pogledov</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>error</source><translation>Pogrešek</translation></message>
  <message><source>export_points</source><translation>Izvozi točke</translation></message>
  <message><source>title</source><translation>Izračunaj transformacijo</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Prebrskaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>error</source><translation>Pogrešek</translation></message>
  <message><source>fixed_scale</source><translation>Fiksno merilo:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fiksna os Z:</translation></message>
  <message><source>generate_report</source><translation>Ustvari poročilo:</translation></message>
  <message><source>meshes</source><translation>Mreže:</translation></message>
  <message><source>none</source><translation>Brez</translation></message>
  <message><source>point_clouds</source><translation>Oblak točk:</translation></message>
  <message><source>register</source><translation>Registriraj</translation></message>
  <message><source>report_path</source><translation>Pot poročila:</translation></message>
  <message><source>select_dir</source><translation>Izberite mapo</translation></message>
  <message><source>source_data</source><translation>Izberite objekt:</translation></message>
  <message><source>title</source><translation>Ročna registracija po parih</translation></message>
  <message><source>too_few_pairs</source><translation>Za registracijo so potrebne vsaj %1 točke z enakim imenom na obeh straneh; zdaj jih je %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D pogrešek</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Točke iz izbranih slojev bodo uporabljene pri izračunu transformacije.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Izbira sloja CAD</translation></message>
  <message><source>dummy_text</source><translation>Nadomestno besedilo</translation></message>
  <message><source>export_points</source><translation>Izvozi točke</translation></message>
  <message><source>from_points</source><translation>Izhodiščne točke</translation></message>
  <message><source>import_points_cad</source><translation>Uvozi točke iz CAD</translation></message>
  <message><source>import_points_file</source><translation>Uvozi točke iz datoteke</translation></message>
  <message><source>select</source><translation>Izberi</translation></message>
  <message><source>to_points</source><translation>Ciljne točke</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Vse izbrane datoteke morajo biti v enem formatu. Datoteke različnih formatov naložite ločeno.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Več formatov</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Uporabi transformacijo na projektu</translation></message>
  <message><source>apply_to_project_description</source><translation>položaji kamer, redki oblak točk, podatki CAD, oblaki točk in polne 3D mreže</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Referenca »%1« ostane na mestu.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modeli površja, ortofoto posnetki, plastnice, prostornine, profili in rentgenski prikazi ostanejo na mestu.</translation></message>
  <message><source>calculate_parameters</source><translation>Izračunaj parametre</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>center_of_transformation</source><translation>Središče transformacije:</translation></message>
  <message><source>confirm</source><translation>Potrdi</translation></message>
  <message><source>factor</source><translation>Faktor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Ime objekta</translation></message>
  <message><source>offset</source><translation>Zamik</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Zasuk</translation></message>
  <message><source>scale</source><translation>Merilo</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Transformiraj objekt</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Registrirani oblaki (%1):</translation></message>
  <message><source>%1 correspondences found.</source><translation>Najdena ujemanja: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Poročilo o samodejni registraciji</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Oblak %1 je predhodno registriran na oblak %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Povprečni pogrešek registracije %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Komponente povprečnega pogreška registracije tarč %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID točke, 3D pogrešek, pogrešek X, pogrešek Y, pogrešek Z</translation></message>
  <message><source>Point list registration report</source><translation>Poročilo o registraciji s seznamom točk</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Zaporedje registracije v berljivi obliki:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transformacijske matrike:</translation></message>
  <message><source>report_error</source><translation>Poročilo o registraciji</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Te vrstice datoteke niso bile uporabljene:</translation></message>
  <message><source>line_field_count</source><translation>vrstica %1: ni pet polj, ločenih z »;« (ime; fotografija; x; y; aktivno): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>vrstica %1: nobena oslonilna točka nima imena %2</translation></message>
  <message><source>line_unknown_image</source><translation>vrstica %1: nobena fotografija projekta nima imena %2, s pripono ali brez nje (ali pa jih je več, ki se razlikujejo le po velikosti črk)</translation></message>
  <message><source>line_bad_number</source><translation>vrstica %1: koordinata slikovne točke ni število</translation></message>
  <message><source>more_lines</source><translation>in še %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>vrstica %1: %2 je %3 px od %4 (vrstica %5) na %6; ena od njiju je morda na tarči druge</translation></message>
  <message><source>line_repeated</source><translation>vrstica %1: %2 je na %3 označena znova, namesto vrstice %4</translation></message>
  <message><source>doubtful_lines</source><translation>Te vrstice so bile uporabljene; preverite jih:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Rekonstrukcija površine</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>scene_min</source><translation>Najmanjša točka scene:</translation></message>
  <message><source>scene_max</source><translation>Največja točka scene:</translation></message>
  <message><source>scene_range_note</source><translation>Opomba: Obseg scene nastavite z omejevalnim okvirjem.</translation></message>
  <message><source>n_a</source><translation>ni nastavljeno</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrirane globinske karte (ustvarjanje):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Za ustvarjanje vokslov uporabi filtrirane globinske karte namesto surovih.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrirane globinske karte (glasovanje):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Za glasove o podatkih vokslov uporabi filtrirane globinske karte namesto surovih.</translation></message>
  <message><source>iterations</source><translation>Iteracije:</translation></message>
  <message><source>iterations_tip</source><translation>Število iteracij optimizacije. Več iteracij izboljša natančnost, a podaljša izračun.</translation></message>
  <message><source>regularization</source><translation>Regularizacija:</translation></message>
  <message><source>regularization_tip</source><translation>Parameter regularizacije, ki uravnava zvestobo podatkom in gladkost. Večje vrednosti se tesneje prilegajo vhodnim podatkom, manjše dajo bolj gladke površine.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaksacija TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parameter relaksacije: številska količina, ki določa sklopitev med enačbami; naj bo majhna.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parameter theta metode TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parameter alfa 1 metode TGV (utež TGV prvega reda).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parameter alfa 0 metode TGV (utež TGV drugega reda).</translation></message>
  <message><source>tgv_tolerance</source><translation>Toleranca TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Toleranca: najmanjša sprememba funkcionala energije, pri kateri se optimizacija nadaljuje. Manjše vrednosti zahtevajo več iteracij, a lahko konvergirajo k boljši rešitvi.</translation></message>
  <message><source>level_offset</source><translation>Zamik ravni:</translation></message>
  <message><source>level_offset_tip</source><translation>Zamik ravni: pozitiven za večje voksle, negativen za manjše. 0 je raven, ki jo dajo globinske karte.</translation></message>
  <message><source>empty_space_weight</source><translation>Utež praznega prostora:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Utežni faktor, ki zmanjša vpliv napačnih globin za pravo površino.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Največ vokslov v pomnilniku:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Največje število vokslov (v milijonih), ki jih je mogoče hraniti v pomnilniku. Ob prekoračitvi algoritem uporabi disk. 0 pomeni določitev glede na razpoložljivi pomnilnik.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Najmanj vzorcev na voksel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Odstrani voksle, ki vsebujejo manj vzorcev od danega števila. Nekateri vokseli lahko nastanejo iz šumnih podatkov; večja vrednost jih zmanjša in pospeši izračun.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Najmanj glasov na voksel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Odstrani glasove vokslov, ki nimajo vsaj toliko glasov. 1 vedno ohrani vse glasove.</translation></message>
  <message><source>balancing_mode</source><translation>Način uravnoteženja:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Določa, kako se uravnoteži osmiško drevo. Uravnoteženje zahteva, da se ravni sosednjih vokslov razlikujejo največ za 1. Ta način določa, kateri vokseli veljajo za »sosede«.</translation></message>
  <message><source>use_gpu</source><translation>Uporabi GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Računaj na grafični kartici. Potrebna je grafična kartica s podporo CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Način izločanja mreže:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Dualno konturiranje: manj trikotnikov, čiste meje delov, a interpolirano&#10;Primarno konturiranje: manj trikotnikov&#10;Korakajoči tetraedri: zelo veliko trikotnikov</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Število grobejših ravni CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Koliko ravni, grobejših od najvišje ravni drevesa, izračunati pri postopku od grobega k finemu (CTF). -1 izračuna vse, 0 le končno raven.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Faktor širine ob površini:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Ta vrednost × polmer slikovne točke globinske karte = interval ob površini: dolžina intervala glasovanja pred površino (vrednosti od +1 do 0) v 3D-prostoru za vsako slikovno točko globinske karte.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Faktor širine zakritja:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Ta vrednost × interval ob površini = dolžina intervala glasovanja za površino (glasovi od 0 do -1 in nato glasovi -1) v 3D-prostoru za vsako slikovno točko globinske karte.</translation></message>
  <message><source>unvoted_to_full</source><translation>Vokseli brez glasov kot polni:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Ali po integraciji dodati vokslom brez glasov iz globinskih kart en glas za poln prostor.</translation></message>
  <message><source>use_tgv</source><translation>Uporabi TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Ali uporabiti optimizacijo TGV namesto TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Uporabi mipmape:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Ali ustvariti mipmape globinskih kart in vzorčiti iz njih.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Faktor poenostavitve mreže:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Za kolikokrat zmanjšati število trikotnikov mreže. 1 da izvirno, nepoenostavljeno mrežo. Nepoenostavljena mreža vedno ostane na disku.</translation></message>
  <message><source>cleanup_mesh</source><translation>Počisti mrežo:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Samodejno počisti mrežo (sicer jo je mogoče počistiti z desnim klikom).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Vzorčenje najbližjega soseda (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Vzorčenje po najbližjem sosedu; deluje le na CPU in BREZ MIPMAP.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Utež jedra (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Uteži število glasov z velikostjo voksla, projiciranega na globinsko karto (le CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Obarvaj mrežo:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Obarva trikotnike (to NE pomeni izračuna teksture).</translation></message>
  <message><source>balancing_face</source><translation>Ploskev</translation></message>
  <message><source>balancing_edge</source><translation>Rob</translation></message>
  <message><source>balancing_corner</source><translation>Oglišče</translation></message>
  <message><source>primal_contouring</source><translation>Primarno konturiranje</translation></message>
  <message><source>dual_contouring</source><translation>Dualno konturiranje</translation></message>
  <message><source>marching_tetrahedra</source><translation>Korakajoči tetraedri</translation></message>
  <message><source>millions_suffix</source><translation> mio.</translation></message>
</context>
</TS>
