<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Sve</translation></message>
  <message><source>all_tooltip</source><translation>Sve: spajanje svih parova slika</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>feature_detection</source><translation>Detekcija značajki</translation></message>
  <message><source>feature_extraction_mode</source><translation>Razina detekcije značajki:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Ekstremna</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Visoka</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normalna</translation></message>
  <message><source>generic_pair</source><translation>Općenito</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Općenito: spajanje samo sličnih slika</translation></message>
  <message><source>max_cpu_workers</source><translation>Najveći broj CPU niti:</translation></message>
  <message><source>max_detected_features</source><translation>Najveći broj detektiranih značajki:</translation></message>
  <message><source>mode</source><translation>Način</translation></message>
  <message><source>mode_global</source><translation>Globalni</translation></message>
  <message><source>mode_global_note</source><translation>Brži - prikladan za veće skupove podataka</translation></message>
  <message><source>mode_hybrid</source><translation>Hibridni</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globalni + inkrementalni način</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementalni</translation></message>
  <message><source>mode_incremental_note</source><translation>Sporiji - prikladan za manje skupove podataka</translation></message>
  <message><source>neighbours</source><translation>Susjedi:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Broj uzastopnih slika s kojima se spaja.</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Koristi telemetrijske podatke:</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>orientation_auto</source><translation>Automatski</translation></message>
  <message><source>orientation_no</source><translation>Ne</translation></message>
  <message><source>orientation_yes</source><translation>Da</translation></message>
  <message><source>pair_selection</source><translation>Odabir parova</translation></message>
  <message><source>pair_selection_mode</source><translation>Način:</translation></message>
  <message><source>sequential_pair</source><translation>Uzastopno</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Uzastopno: spajanje samo uzastopnih slika</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetrija</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetrija: korištenje telemetrije za spajanje slika</translation></message>
  <message><source>title</source><translation>Izjednačenje snopova</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Žarišna duljina</translation></message>
  <message><source>global_shutter</source><translation>Globalni zatvarač</translation></message>
  <message><source>initial</source><translation>Početni</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektiv</translation></message>
  <message><source>load</source><translation>Učitaj parametre kamere</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Ova datoteka nije kompatibilna s trenutnom kamerom. Kompatibilne su samo datoteke s istim proizvođačem, modelom, žarišnom duljinom i objektivom.</translation></message>
  <message><source>load_failed_message</source><translation>Došlo je do pogreške pri učitavanju parametara kamere.</translation></message>
  <message><source>load_failed_title</source><translation>Pogreška pri učitavanju parametara kamere</translation></message>
  <message><source>load_title</source><translation>Učitaj parametre kamere</translation></message>
  <message><source>locked</source><translation>Zaključano</translation></message>
  <message><source>no_data</source><translation>nema podataka</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>optimized</source><translation>Optimizirano</translation></message>
  <message><source>parameters</source><translation>Parametri</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Rezolucija</translation></message>
  <message><source>rolling_shutter</source><translation>Rolo zatvarač</translation></message>
  <message><source>save</source><translation>Spremi parametre kamere</translation></message>
  <message><source>save_title</source><translation>Spremi parametre kamere</translation></message>
  <message><source>shutter_type</source><translation>Vrsta zatvarača kamere</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametri kamere</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Broj najbližih susjeda:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relativna veličina pojednostavljenog oblaka:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Izračunaj teksturu:</translation></message>
  <message><source>max_triangles</source><translation>Najviše trokuta:</translation></message>
  <message><source>simplification_factor</source><translation>Smanji mrežu na:</translation></message>
  <message><source>texture_resolution</source><translation>Rezolucija teksture:</translation></message>
  <message><source>texture_resolution_full</source><translation>Puna</translation></message>
  <message><source>texture_resolution_half</source><translation>Polovina</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Četvrtina</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Ne prikazuj više ovu poruku</translation></message>
  <message><source>download_drivers</source><translation>Preuzmi upravljačke programe</translation></message>
  <message><source>text</source><translation>Inačica upravljačkog programa grafičke kartice instalirana na vašem sustavu ne podržava inačicu %1 CUDA runtimea koju aplikacija zahtijeva. Ta nekompatibilnost može uzrokovati pogreške pri obradi podataka. Za preuzimanje i instalaciju najnovijih upravljačkih programa posjetite web-stranicu proizvođača grafičke kartice ili pogledajte njegovu dokumentaciju za podršku.</translation></message>
  <message><source>title</source><translation>Nedovoljna inačica upravljačkog programa grafičke kartice</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>level_extreme</source><translation>Ekstremna</translation></message>
  <message><source>level_high</source><translation>Visoka</translation></message>
  <message><source>level_low</source><translation>Niska</translation></message>
  <message><source>level_medium</source><translation>Srednja</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>reconstruction_level</source><translation>Razina rekonstrukcije:</translation></message>
  <message><source>title</source><translation>Gusta rekonstrukcija</translation></message>
  <message><source>use_gpu</source><translation>Koristi grafičku karticu (samo NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Sve</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>ćelija</numerusform><numerusform>ćelije</numerusform><numerusform>ćelija</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Izračun mreže pravilnog rastera</translation></message>
  <message><source>grid_cell_size</source><translation>Veličina ćelije rastera:</translation></message>
  <message><source>hole_filling_mode</source><translation>Način popunjavanja rupa:</translation></message>
  <message><source>none</source><translation>Bez</translation></message>
  <message><source>optimized</source><translation>Optimizirano</translation></message>
  <message><source>point_cloud</source><translation>Iz oblaka točaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase točaka:</translation></message>
  <message><source>smoothing_size</source><translation>Veličina zaglađivanja:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>nije moguće izračunati 2D površinu</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Mogućnosti datoteke</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>load_point_cloud</source><translation>Mogućnosti oblaka točaka</translation></message>
  <message><source>load_geometry_data</source><translation>Mogućnosti CAD-a</translation></message>
  <message><source>save_dof</source><translation>Mogućnosti ortofota</translation></message>
  <message><source>save_mesh</source><translation>Mogućnosti mreže</translation></message>
  <message><source>save_point_cloud</source><translation>Mogućnosti oblaka točaka</translation></message>
  <message><source>save_geometry_data</source><translation>Mogućnosti CAD-a</translation></message>
  <message><source>las_version</source><translation>Inačica LAS</translation></message>
  <message><source>las_point_format</source><translation>Format točaka</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatski (2, ili 3 s GPS vremenima; 1.4 u 6 ili 7 za klase iznad 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatski (2, ili 3 s GPS vremenima; klase iznad 31 zapisuju se kao 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: položaj, intenzitet, klasa</translation></message>
  <message><source>las_point_format_1</source><translation>1: kao 0, s GPS vremenom</translation></message>
  <message><source>las_point_format_2</source><translation>2: kao 0, s bojom</translation></message>
  <message><source>las_point_format_3</source><translation>3: kao 0, s GPS vremenom i bojom</translation></message>
  <message><source>las_point_format_6</source><translation>6: prošireni, s GPS vremenom</translation></message>
  <message><source>las_point_format_7</source><translation>7: prošireni, s GPS vremenom i bojom</translation></message>
  <message><source>las_point_format_8</source><translation>8: prošireni, s GPS vremenom, bojom i bliskim infracrvenim</translation></message>
  <message><source>binary</source><translation>Binarno</translation></message>
  <message><source>global_coordinates</source><translation>Pune koordinate (double)</translation></message>
  <message><source>colors</source><translation>Boje</translation></message>
  <message><source>normals</source><translation>Normale</translation></message>
  <message><source>separator</source><translation>Razdjelnik</translation></message>
  <message><source>decimals</source><translation>Decimale</translation></message>
  <message><source>point_name</source><translation>Brojevi točaka</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>point_code</source><translation>Kodovi točaka</translation></message>
  <message><source>tessellate</source><translation>Položi linije na teren</translation></message>
  <message><source>pixel_width</source><translation>Veličina piksela</translation></message>
  <message><source>split</source><translation>Podijeli na dijelove</translation></message>
  <message><source>max_tile_size</source><translation>Najveći dio [px]</translation></message>
  <message><source>companion</source><translation>Georeferenciranje</translation></message>
  <message><source>background</source><translation>Pozadina</translation></message>
  <message><source>layers</source><translation>Slojevi</translation></message>
  <message><source>separator_space</source><translation>Razmak</translation></message>
  <message><source>separator_comma</source><translation>Zarez [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Točka-zarez [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulator</translation></message>
  <message><source>companion_none</source><translation>Bez</translation></message>
  <message><source>companion_world_file</source><translation>Datoteka world</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF okvir</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF oznake</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>calculation_level</source><translation>Razina izračuna:</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>from_images</source><translation>Iz slika</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Najprije uvezite slike i pokrenite izjednačenje snopova</translation></message>
  <message><source>level_extreme</source><translation>Ekstremna</translation></message>
  <message><source>level_high</source><translation>Visoka</translation></message>
  <message><source>level_low</source><translation>Niska</translation></message>
  <message><source>level_medium</source><translation>Srednja</translation></message>
  <message><source>mesh_calculation</source><translation>Izračun mreže</translation></message>
  <message><source>normals_calculation</source><translation>Izračun normala</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase točaka:</translation></message>
  <message><source>point_clouds</source><translation>Oblaci točaka:</translation></message>
  <message><source>source</source><translation>Izvor:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>max_triangles</source><translation>Najviše trokuta:</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>simplify</source><translation>Pojednostavi</translation></message>
  <message><source>title</source><translation>Pojednostavljenje mreže</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>title</source><translation>Izračun teksture mreže</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>points_density</source><translation>Gustoća točaka:</translation></message>
  <message><source>suffix</source><translation>toč./%1</translation></message>
  <message><source>title</source><translation>Pretvori mrežu u oblak točaka</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Orijentacijske točke (GCP):</translation></message>
  <message><source>import_gcp_data</source><translation>Uvezi GCP podatke</translation></message>
  <message><source>note_ardentis_targets</source><translation>NAPOMENA: Orijentacija s orijentacijskim točkama radi samo s markerima kompatibilnima s Tollvikom</translation></message>
  <message><source>orientation_info</source><translation>Podaci o orijentaciji:</translation></message>
  <message><source>telemetry_images</source><translation>Slike s telemetrijom:</translation></message>
  <message><source>validation_points</source><translation>Kontrolne točke:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>desired_resolution</source><translation>Željena rezolucija:</translation></message>
  <message><source>dof_calculation</source><translation>Izračun digitalnog ortofota</translation></message>
  <message><source>dof_size</source><translation>Veličina ortofota:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Pogreška: Nije moguće izračunati ortofoto. Izračunajte mrežu ili oblak točaka i pokušajte ponovno.</translation></message>
  <message><source>error_no_texture</source><translation>Pogreška: Nije moguće izračunati pravi ortofoto. Mreža nema teksturu.</translation></message>
  <message><source>error_not_oriented</source><translation>Pogreška: Nije moguće izračunati ortofoto. Orijentirajte projekt i pokušajte ponovno.</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>point_cloud</source><translation>Oblak točaka:</translation></message>
  <message><source>source</source><translation>Izvor:</translation></message>
  <message><source>traditional_orthophoto</source><translation>klasični ortofoto</translation></message>
  <message><source>true_orthophoto</source><translation>pravi ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Upisana rezolucija %1 ne odgovara ovom izvoru (%2 do %3); sada je %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Razina detekcije značajki:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Visoka</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normalna</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Najviša</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Najveći broj CPU niti:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Najveći broj detektiranih značajki:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Izjednačenje snopova</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>general_autosave</source><translation>Dopusti automatsko spremanje:</translation></message>
  <message><source>general_decimal_places</source><translation>Broj decimalnih mjesta</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Jezik:</translation></message>
  <message><source>general_tab</source><translation>Općenito</translation></message>
  <message><source>general_units</source><translation>Jedinice:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Međunarodna stopa</translation></message>
  <message><source>general_units_foot_other</source><translation>Ostalo</translation></message>
  <message><source>general_units_foot_us</source><translation>Američka geodetska stopa</translation></message>
  <message><source>general_units_imperial</source><translation>Imperijalne</translation></message>
  <message><source>general_units_meter</source><translation>Metar</translation></message>
  <message><source>general_units_metric</source><translation>Metričke</translation></message>
  <message><source>general_usage_reporting</source><translation>Dopusti izvještavanje o korištenju:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dostupni uređaji s podrškom za CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Informacije</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frekvencija GPU-a:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frekvencija memorije:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Kapacitet memorije:</translation></message>
  <message><source>gpu_info_name</source><translation>Naziv uređaja:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI sabirnica:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI uređaj:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI domena:</translation></message>
  <message><source>gpu_info_title</source><translation>Informacije o GPU uređaju</translation></message>
  <message><source>gpu_no_device</source><translation>Nije pronađen nijedan uređaj s podrškom za CUDA: izračuni se izvode na procesoru.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Najveći broj paralelnih niti:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstrukcija</translation></message>
  <message><source>restart_required</source><translation>Neke promjene zahtijevaju ponovno pokretanje aplikacije</translation></message>
  <message><source>title</source><translation>Postavke aplikacije</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(iz prethodnog koraka)</translation></message>
  <message><source>bundle_adjustment</source><translation>Izjednačenje snopova</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>dense_reconstruction</source><translation>Gusta rekonstrukcija</translation></message>
  <message><source>dsm_calculation</source><translation>Mreža pravilnog rastera (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Izračun mreže pravilnog rastera iz oblaka točaka koraka guste rekonstrukcije nije moguć jer taj korak nije uključen</translation></message>
  <message><source>mesh3d_calculation</source><translation>Potpuna 3D mreža</translation></message>
  <message><source>mesh_calculation</source><translation>Izračun mreže</translation></message>
  <message><source>mesh_previous_step</source><translation>Izračun potpune 3D mreže iz oblaka točaka koraka guste rekonstrukcije nije moguć jer taj korak nije uključen</translation></message>
  <message><source>no_steps_enabled</source><translation>Nije uključen nijedan korak obrade</translation></message>
  <message><source>options</source><translation>Mogućnosti koraka</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>orientation_bundle_local</source><translation>Orijentacija nije moguća ako su GCP podaci u lokalnom koordinatnom sustavu</translation></message>
  <message><source>orientation_previous_step</source><translation>Orijentacija nije moguća ako korak izjednačenja snopova nije uključen ili snop projekta još nije izjednačen</translation></message>
  <message><source>orthophoto_calculation</source><translation>Izračun ortofota</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Izračun ortofota iz mreže koraka izračuna mreže nije moguć jer bi nastala mreža bez teksture</translation></message>
  <message><source>orthophoto_options_error</source><translation>Korak izračuna ortofota sadrži pogrešku; pojedinosti potražite u mogućnostima izračuna ortofota</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Izračun ortofota iz mreže koraka izračuna mreže nije moguć jer taj korak nije uključen</translation></message>
  <message><source>recon_previous_step</source><translation>Gusta rekonstrukcija nije moguća ako korak izjednačenja snopova nije uključen ili snop projekta još nije izjednačen</translation></message>
  <message><source>run</source><translation>Pokreni</translation></message>
  <message><source>steps</source><translation>Koraci obrade</translation></message>
  <message><source>title</source><translation>Skupna obrada</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>interval</source><translation>Ekvidistancija:</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>simplify</source><translation>Pojednostavi:</translation></message>
  <message><source>title</source><translation>Izračun izohipsa</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Površina: </translation></message>
  <message><source>dof_area_result</source><translation>Rezultat površine ortofota</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>perimeter</source><translation>Opseg: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>dof_correction</source><translation>Korekcija ortofota</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Izvoz slika bez distorzije</translation></message>
  <message><source>normalize_principal_point</source><translation>Normaliziraj glavnu točku (premjestit će se u središte slike)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Ukloni gibanje kamere (uklonit će distorziju rolo zatvarača)</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>output_directory</source><translation>Izlazna mapa:</translation></message>
  <message><source>file_prefix</source><translation>Prefiks datoteke:</translation></message>
  <message><source>output_folder_missing</source><translation>Izlazna mapa ne postoji.</translation></message>
  <message><source>output_overwrites_images</source><translation>S ovom mapom i prefiksom prepisale bi se same fotografije.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Prefiks datoteke dio je naziva datoteke i ne smije sadržavati znak %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Slike nisu pronađene</translation></message>
  <message><source>folder_not_found</source><translation>Mapa sa slikama nije pronađena.</translation></message>
  <message><source>ignore</source><translation>Zanemari</translation></message>
  <message><source>images_not_found_list</source><translation>Sljedeće slike projekta nisu pronađene: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Slike koje nedostaju (%1/%2) bit će isključene.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>note_override_texture</source><translation>Napomena: ova radnja zamijenit će trenutnu teksturu</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Izračun teksture iz ortofota</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Instaliraj ažuriranje</translation></message>
  <message><source>new_version_available</source><translation>Dostupna je nova inačica Tollvika!</translation></message>
  <message><source>new_version_eligible</source><translation>Želite li ažurirati sada?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 je sada dostupan (imate %2).</translation></message>
  <message><source>release_notes</source><translation>Bilješke o izdanju:</translation></message>
  <message><source>remind_me_later</source><translation>Podsjeti me kasnije</translation></message>
  <message><source>skip_this_version</source><translation>Preskoči ovu inačicu</translation></message>
  <message><source>title</source><translation>Ažuriranje softvera</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Preuzimanje ažuriranja</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Ažuriranje softvera</translation></message>
  <message><source>update_ready_note</source><translation>Napomena: Tollvik će se zatvoriti tijekom ažuriranja.</translation></message>
  <message><source>update_ready_title</source><translation>Ažuriranje softvera</translation></message>
  <message><source>update_ready_update_now</source><translation>Ažuriranje softvera spremno je za instalaciju. Želite li ažurirati sada?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D mreža</translation></message>
  <message><source>desired_resolution</source><translation>Željena rezolucija:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Napomena: Vaša NVIDIA grafička kartica trenutno je isključena u postavkama softvera. Za uspješnu rekonstrukciju idite na &lt;b&gt;Mogućnosti → Postavke aplikacije → GPU&lt;/b&gt; i uključite NVIDIA grafičku karticu.</translation></message>
  <message><source>no_gpu_notice</source><translation>Napomena: Vaše računalo nema NVIDIA grafičku karticu. Za uspješnu rekonstrukciju koristite računalo s NVIDIA grafičkom karticom.</translation></message>
  <message><source>point_cloud</source><translation>Oblak točaka</translation></message>
  <message><source>title</source><translation>Rekonstrukcija</translation></message>
  <message><source>true_orthophoto</source><translation>Pravi ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>select_language</source><translation>Odaberite svoj jezik: </translation></message>
  <message><source>title</source><translation>Informacije pri pokretanju</translation></message>
  <message><source>usage_reporting</source><translation>Dopusti izvještavanje o korištenju: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Odabrano:</translation></message>
  <message><source>no_crs_chosen</source><translation>Nije odabran koordinatni sustav</translation></message>
  <message><source>same_as_project</source><translation>Isto kao projekt</translation></message>
  <message><source>search_crs</source><translation>Traži po kodu, nazivu ili području; Return prihvaća bilo koji CRS tekst</translation></message>
  <message><source>vertical_crs</source><translation>Visinski CRS:</translation></message>
  <message><source>vertical_none</source><translation>Bez</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>točnost nepoznata</translation></message>
  <message><source>coordinate_system</source><translation>Koordinatni sustav</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Geolocirane koordinate</translation></message>
  <message><source>grid_files</source><translation>Datoteke mreže…</translation></message>
  <message><source>local_cs</source><translation>Lokalne koordinate</translation></message>
  <message><source>local_cs_note</source><translation>Koordinate se uzimaju kakve jesu, u %1, bez koordinatnog sustava.</translation></message>
  <message><source>operation</source><translation>Transformacija:</translation></message>
  <message><source>operation_automatic</source><translation>Automatski: najbolja za područje podataka</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — nedostaje datoteka mreže</translation></message>
  <message><source>project_crs</source><translation>%1 (projekta)</translation></message>
  <message><source>source_crs</source><translation>Ulazni CRS:</translation></message>
  <message><source>target_crs</source><translation>CRS projekta:</translation></message>
  <message><source>target_same_as_source</source><translation>Isto kao ulaz</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>convention</source><translation>Konvencija:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Koordinatni sustav nije moguće zapisati u ovoj konvenciji.</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_error</source><translation>Pogreška pri izvozu objekta u WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Datoteku nije moguće zapisati.</translation></message>
  <message><source>file_open_fail</source><translation>Datoteku nije moguće otvoriti za pisanje.</translation></message>
  <message><source>save_title</source><translation>Spremi WKT</translation></message>
  <message><source>title</source><translation>Izvoz koordinatnog sustava kao WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), pojednostavljeno</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), pojednostavljeno</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>download</source><translation>Preuzmi</translation></message>
  <message><source>grid_bad_name</source><translation>Naziv mreže nije običan naziv datoteke.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 nije moguće preuzeti: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 je preuzet.</translation></message>
  <message><source>grid_downloading</source><translation>Preuzimanje %1…</translation></message>
  <message><source>grid_folder</source><translation>Datoteke mreže čuvaju se u %1</translation></message>
  <message><source>grid_manual_install</source><translation>Nije postavljena usluga preuzimanja. Sami preuzmite datoteke koje nedostaju, stavite ih u gornju mapu i zatim ponovno uvezite.</translation></message>
  <message><source>grid_missing</source><translation>nedostaje</translation></message>
  <message><source>grid_name</source><translation>Datoteka</translation></message>
  <message><source>grid_no_https</source><translation>Adresa usluge mora počinjati s https.</translation></message>
  <message><source>grid_package</source><translation>Paket</translation></message>
  <message><source>grid_present</source><translation>postoji</translation></message>
  <message><source>grid_state</source><translation>Stanje</translation></message>
  <message><source>grid_write_failed</source><translation>%1 nije moguće zapisati.</translation></message>
  <message><source>grids_needed</source><translation>Transformacija koordinata treba ove datoteke mreže:</translation></message>
  <message><source>open_folder</source><translation>Otvori mapu</translation></message>
  <message><source>title</source><translation>Datoteke mreže</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Kvačice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Okomita crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Točka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Praznina</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>column_altitude</source><translation>Nadmorska visina</translation></message>
  <message><source>column_blue</source><translation>Plava</translation></message>
  <message><source>column_easting</source><translation>Istočno (E)</translation></message>
  <message><source>column_elevation</source><translation>Visina</translation></message>
  <message><source>column_green</source><translation>Zelena</translation></message>
  <message><source>column_latitude</source><translation>Geografska širina</translation></message>
  <message><source>column_longitude</source><translation>Geografska dužina</translation></message>
  <message><source>column_none</source><translation>NIŠTA</translation></message>
  <message><source>column_northing</source><translation>Sjeverno (N)</translation></message>
  <message><source>column_red</source><translation>Crvena</translation></message>
  <message><source>column_southing</source><translation>Južno (S)</translation></message>
  <message><source>column_westing</source><translation>Zapadno (W)</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Razdjelnik:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Uzastopne razdjelnike smatraj jednim</translation></message>
  <message><source>file_open_title</source><translation>Odaberite ulaznu datoteku</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>import_status_empty</source><translation>Nije bilo podataka za uvoz</translation></message>
  <message><source>import_status_error</source><translation>Došlo je do pogreške pri uvozu telemetrije</translation></message>
  <message><source>import_status_success</source><translation>Podaci su uspješno uvezeni</translation></message>
  <message><source>import_status_success_partial</source><translation>Podaci su djelomično uvezeni</translation></message>
  <message><source>input_file</source><translation>Ulazna datoteka:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Ovi retci nisu pročitani:</translation></message>
  <message><source>line_missing_field</source><translation>redak %1: nema stupca %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>redak %1: „%2” u stupcu %3 (%4) nije broj</translation></message>
  <message><source>line_empty_field</source><translation>redak %1: stupac %2 (%3) je prazan</translation></message>
  <message><source>line_invalid_value</source><translation>redak %1: „%2” u stupcu %3 (%4) nije upotrebljiv</translation></message>
  <message><source>line_out_of_range</source><translation>redak %1: koordinate su izvan svakog koordinatnog sustava</translation></message>
  <message><source>line_unusable</source><translation>redak %1: točku nije bilo moguće upotrijebiti</translation></message>
  <message><source>rejected_lines_and_more</source><translation>i još %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Retci koji nisu UTF-8 tekst: %1. Pročitani su u kodnoj stranici %2, onoj jezika sučelja.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Došlo je do pogreške pri uvozu oblaka točaka</translation></message>
  <message><source>import_error_cad_data</source><translation>Došlo je do pogreške pri uvozu CAD podataka</translation></message>
  <message><source>import_error_gcps</source><translation>Došlo je do pogreške pri uvozu orijentacijskih točaka</translation></message>
  <message><source>import_error_external_images</source><translation>Došlo je do pogreške pri uvozu vanjskih slika</translation></message>
  <message><source>import_blocked_no_records</source><translation>Datoteka nema nijedan redak koji se može pročitati.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Jednom stupcu dodijelite vrstu Naziv.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Koordinatama dodijelite stupce: %1, %2 i %3; %4, %5 i %6; ili %7, %8 i %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Stupci miješaju vrste koordinata: koristite samo jednu od %1, %2 i %3; %4, %5 i %6; ili %7, %8 i %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 i %2, ili %3 i %4, ne mogu se koristiti zajedno.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Geografska širina i dužina mogu se uvesti samo u koordinatni sustav: odaberite ga za rezultat.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Vrste %1, %2 i %3 trebaju geografski koordinatni sustav za datoteku.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Koordinatni sustav datoteke je geografski: stupcima dodijelite vrste %1, %2 i %3 ili odaberite projicirani sustav.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Nije poznata pretvorba iz koordinatnog sustava datoteke u sustav projekta.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Odaberite koordinatni sustav datoteke u polju „%1” ili odaberite „%2”.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Kvačice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Okomita crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Točka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>camera_direction</source><translation>Smjer kamere:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Os X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Os Y</translation></message>
  <message><source>column_image_name</source><translation>Naziv slike</translation></message>
  <message><source>column_orientation_w</source><translation>Orijentacija (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orijentacija (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orijentacija (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orijentacija (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Stanje uvoza vanjskih slika</translation></message>
  <message><source>external_images_loading</source><translation>Učitavanje vanjskih slika</translation></message>
  <message><source>title</source><translation>Uvoz vanjskih slika</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Kvačice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Okomita crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Točka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Praznina</translation></message>
  <message><source>column_diameter</source><translation>Promjer</translation></message>
  <message><source>column_name</source><translation>Naziv</translation></message>
  <message><source>column_validation</source><translation>Kontrola</translation></message>
  <message><source>gcp_import_status</source><translation>Stanje uvoza orijentacijskih točaka</translation></message>
  <message><source>subtitle</source><translation>Želite li uvesti orijentacijske točke za svoj skup podataka?</translation></message>
  <message><source>title</source><translation>Uvoz orijentacijskih točaka</translation></message>
  <message><source>repeated_gcp_names</source><translation>Ova imena ima više od jedne točke: %1.</translation></message>
  <message><source>import_points_read</source><translation>Uvesti točke koje su se mogle pročitati (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Natrag na uvoz</translation></message>
  <message><source>column_accuracy</source><translation>Točnost</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Kvačice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Okomita crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Točka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Praznina</translation></message>
  <message><source>column_point_code</source><translation>Kod točke</translation></message>
  <message><source>column_point_name</source><translation>Naziv točke</translation></message>
  <message><source>geometry_data_title</source><translation>Uvoz točaka geometrijskih podataka</translation></message>
  <message><source>loading_geometry_data</source><translation>Učitavanje točaka geometrijskih podataka</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Kvačice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Okomita crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Točka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Praznina</translation></message>
  <message><source>column_intensity</source><translation>Intenzitet</translation></message>
  <message><source>column_normal_x</source><translation>Normala X</translation></message>
  <message><source>column_normal_y</source><translation>Normala Y</translation></message>
  <message><source>column_normal_z</source><translation>Normala Z</translation></message>
  <message><source>column_return_count</source><translation>Broj odraza</translation></message>
  <message><source>column_return_index</source><translation>Redni broj odraza</translation></message>
  <message><source>column_scale</source><translation>Mjerilo</translation></message>
  <message><source>loading_point_cloud</source><translation>Učitavanje oblaka točaka</translation></message>
  <message><source>point_cloud_title</source><translation>Uvoz oblaka točaka</translation></message>
  <message><source>intensities_shifted</source><translation>Intenziteti u datoteci imaju predznak, od %1 do %2, kako ih zapisuju skeneri. Svakome je dodano %3, tako da su u oblaku od 0 do %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Kvačice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Okomita crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Točka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Horizontalna točnost</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID slike (od 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID slike (od 1)</translation></message>
  <message><source>column_image_name</source><translation>Naziv slike</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Pitch</translation></message>
  <message><source>column_pitch_offset</source><translation>Pitch (pomak)</translation></message>
  <message><source>column_relative_height</source><translation>Relativna visina</translation></message>
  <message><source>column_roll</source><translation>Roll</translation></message>
  <message><source>column_roll_offset</source><translation>Roll (pomak)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Vrijeme očitanja senzora</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Vertikalna točnost</translation></message>
  <message><source>column_x_accuracy</source><translation>Točnost X</translation></message>
  <message><source>column_x_speed</source><translation>Brzina X</translation></message>
  <message><source>column_y_accuracy</source><translation>Točnost Y</translation></message>
  <message><source>column_y_speed</source><translation>Brzina Y</translation></message>
  <message><source>column_yaw</source><translation>Yaw</translation></message>
  <message><source>column_yaw_offset</source><translation>Yaw (pomak)</translation></message>
  <message><source>column_z_accuracy</source><translation>Točnost Z</translation></message>
  <message><source>file_open_title</source><translation>Odaberite datoteku telemetrije</translation></message>
  <message><source>metadata_from_file</source><translation>Metapodaci iz vanjske datoteke</translation></message>
  <message><source>metadata_from_images</source><translation>Metapodaci iz slika</translation></message>
  <message><source>no_image_has_position</source><translation>Nijedna od %1 fotografija nema GPS položaj u oznakama EXIF ili XMP, pa se iz njih nema što uvesti: projekt ostaje u lokalnim koordinatama. Za uvoz položaja iz datoteke odaberite je gumbom pokraj izvora.</translation></message>
  <message><source>reimport</source><translation>Ponovno uvezi</translation></message>
  <message><source>skip</source><translation>Preskoči</translation></message>
  <message><source>telemetery_import_status</source><translation>Stanje uvoza telemetrije</translation></message>
  <message><source>telemetry_loading</source><translation>Učitavanje telemetrije</translation></message>
  <message><source>title</source><translation>Uvoz telemetrije</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>current_crs</source><translation>Trenutni: %1</translation></message>
  <message><source>local_cs</source><translation>Lokalni koordinatni sustav (bez)</translation></message>
  <message><source>no_reprojection_note</source><translation>Mijenja se samo koordinatni sustav projekta: nijedan podatak se ne pomiče.</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>title</source><translation>Koordinatni sustav projekta</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Rendgen</translation></message>
  <message><source>object_name</source><translation>Naziv objekta:</translation></message>
  <message><source>point_cloud</source><translation>Oblak točaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase točaka:</translation></message>
  <message><source>target_resolution</source><translation>Ciljna rezolucija:</translation></message>
  <message><source>color_transparency</source><translation>Prozirnost boje:</translation></message>
  <message><source>transparent_background</source><translation>Prozirna pozadina:</translation></message>
  <message><source>generate</source><translation>Generiraj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Poravnaj model</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>help_text</source><translation>Započnite poravnanje modela klikom na tlocrt, nacrt ili desni bokocrt.</translation></message>
  <message><source>view</source><translation>Pogled:</translation></message>
  <message><source>angle</source><translation>Kut:</translation></message>
  <message><source>view_top</source><translation>Tlocrt</translation></message>
  <message><source>view_front</source><translation>Nacrt</translation></message>
  <message><source>view_right</source><translation>Desno</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Izračun tlocrta/presjeka</translation></message>
  <message><source>title_layout</source><translation>Izračun tlocrta</translation></message>
  <message><source>title_section</source><translation>Izračun presjeka</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>help_text</source><translation>Za izračun novog tlocrta započnite klikom na nacrt ili desni pogled.&lt;br&gt;Za izračun novog presjeka započnite klikom na tlocrt.</translation></message>
  <message><source>object_name</source><translation>Naziv objekta:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X maks:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y maks:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z maks:</translation></message>
  <message><source>snapping_plane_height</source><translation>Visina ravnine hvatanja:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Lijevi pomak:</translation></message>
  <message><source>right_offset</source><translation>Desni pomak:</translation></message>
  <message><source>create_as_new</source><translation>Stvori novi:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Svojstva</translation></message>
  <message><source>object_name</source><translation>Naziv objekta</translation></message>
  <message><source>calculation_parameters</source><translation>Parametri izračuna</translation></message>
  <message><source>view_parameters</source><translation>Parametri prikaza</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>transparent_background_yes</source><translation>Da</translation></message>
  <message><source>transparent_background_no</source><translation>Ne</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Izračun normala oblaka</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>title</source><translation>Pomakni</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Boja:</translation></message>
  <message><source>live_preview</source><translation>Pregled uživo</translation></message>
  <message><source>title</source><translation>Odabir po boji</translation></message>
  <message><source>tolerance</source><translation>Tolerancija:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD sloj</translation></message>
  <message><source>cad_lines</source><translation>Generiranje točaka u području CAD linija</translation></message>
  <message><source>cad_no_lines</source><translation>U odabranim CAD slojevima nisu pronađene zatvorene linije</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>from_selection</source><translation>Iz trenutnog odabira</translation></message>
  <message><source>grid_cell_size</source><translation>Razmak točaka rastera:</translation></message>
  <message><source>interpolate_radius</source><translation>Polumjer interpolacije:</translation></message>
  <message><source>layer_selection_notice</source><translation>Zatvorene linije iz odabranih slojeva koristit će se kao područje generiranja točaka.</translation></message>
  <message><source>point_cloud</source><translation>Oblak točaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase točaka:</translation></message>
  <message><source>select</source><translation>Odaberi</translation></message>
  <message><source>select_lowest</source><translation>Hvataj najnižu:</translation></message>
  <message><source>select_option</source><translation>Odaberite mogućnost:</translation></message>
  <message><source>title</source><translation>Generator rastera CAD točaka</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>code</source><translation>Kod:</translation></message>
  <message><source>name</source><translation>Naziv:</translation></message>
  <message><source>new_point_class</source><translation>Stvori novu klasu</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>title</source><translation>Klasa točaka</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>new_number_points</source><translation>Novi broj točaka:</translation></message>
  <message><source>point_cloud</source><translation>Oblak točaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase točaka:</translation></message>
  <message><source>reduce</source><translation>Smanji</translation></message>
  <message><source>title</source><translation>Smanji broj točaka oblaka</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Krug</translation></message>
  <message><source>circle_parameter</source><translation>Promjer:</translation></message>
  <message><source>control</source><translation>Kontrola</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Opći parametar:</translation></message>
  <message><source>general_type</source><translation>Opća vrsta markera:</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>import_gcp_data</source><translation>Uvezi GCP podatke</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Uvoz položaja GCP-a na slikama</translation></message>
  <message><source>import_label</source><translation>Uvezite položaje GCP-a na slikama i preskočite ručno traženje GCP-a na slikama. Ovaj korak nije obavezan.</translation></message>
  <message><source>no_value</source><translation>nema vrijednosti</translation></message>
  <message><source>other</source><translation>Ručno</translation></message>
  <message><source>parameter</source><translation>Parametar</translation></message>
  <message><source>square</source><translation>Šahovnica</translation></message>
  <message><source>square_parameter</source><translation>Veličina:</translation></message>
  <message><source>type</source><translation>Vrsta markera</translation></message>
  <message><source>replace_gcps_title</source><translation>Zamijeniti orijentacijske točke</translation></message>
  <message><source>replace_gcps_text</source><translation>Ove točke nisu u datoteci i bile bi uklonjene sa svojim oznakama (oznaka: %2): %1. Točke istog naziva zadržavaju oznake, uloge i mete.</translation></message>
  <message><source>replace_gcps</source><translation>Zamijeni</translation></message>
  <message><source>keep_gcps</source><translation>Zadrži točke kakve jesu</translation></message>
  <message><source>accuracy</source><translation>Točnost</translation></message>
  <message><source>accuracy_from_fit</source><translation>Iz prilagodbe</translation></message>
  <message><source>accuracy_tip</source><translation>Koliko izmjereni položaj smije odstupati, kao srednja kvadratna vrijednost. „Iz prilagodbe“ izvodi je iz toga koliko se sve točke međusobno slažu.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Iz %1 nije bilo moguće pročitati nijedan položaj GCP-a na slici. Oznake ostaju kakve su bile.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Uvoz položaja GCP-a na slikama</translation></message>
  <message><source>select_gcp_file</source><translation>Odaberite GCP datoteku</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>finalizing</source><translation>Dovršavanje orijentacije ...</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>unsaved_marks_title</source><translation>Napustiti georeferenciranje</translation></message>
  <message><source>unsaved_marks_text</source><translation>Orijentacijske točke ili njihove oznake su se promijenile. Zadržati ih u projektu bez georeferenciranja ili ih odbaciti?</translation></message>
  <message><source>keep_marks</source><translation>Zadrži</translation></message>
  <message><source>discard_marks</source><translation>Odbaci</translation></message>
  <message><source>go_on</source><translation>Nastavi georeferenciranje</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Obriši sve oznake</translation></message>
  <message><source>clear_mark</source><translation>Obriši oznaku</translation></message>
  <message><source>clear_unknown_marks</source><translation>Obriši nepoznate oznake</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Potvrdi nepoznate oznake</translation></message>
  <message><source>detect_targets</source><translation>Detektiraj GCP markere</translation></message>
  <message><source>detecting_targets</source><translation>Detekcija markera</translation></message>
  <message><source>estimated_errors</source><translation>Procijenjene pogreške GCP-a:</translation></message>
  <message><source>identifying_targets</source><translation>Prepoznavanje identiteta markera</translation></message>
  <message><source>locate_gcps</source><translation>Pronađi GCP-ove</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Odabrani GCP:</translation></message>
  <message><source>next_image</source><translation>Sljedeća slika</translation></message>
  <message><source>previous_image</source><translation>Prethodna slika</translation></message>
  <message><source>mark_place_taken</source><translation>%1 je već označen na tom mjestu fotografije, pa %2 nije označen ondje.</translation></message>
  <message><source>mark_photograph_off</source><translation>Ova je fotografija isključena, pa %1 nije označen na njoj: njezine se oznake nigdje ne računaju.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Ova fotografija nije orijentirana, pa %1 nije označen na njoj: njezine se oznake nigdje ne računaju.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Za nastavak označite barem tri orijentacijske točke koje nisu na jednom pravcu, svaku na dvije fotografije.</translation></message>
  <message><source>needs_second_photograph</source><translation>Treba drugu fotografiju</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označena samo na %1: točki za uporabu trebaju oznake na dvjema fotografijama</translation></message>
  <message><source>marks_disagree</source><translation>Oznake se ne slažu</translation></message>
  <message><source>marks_disagree_tip</source><translation>Njegove se oznake ne sijeku u jednoj točki: provjerite leži li svaka na meti ove točke</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Izjednačenje nije završilo. Projekt ostaje kakav je bio.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Izjednačenje je znatno promijenilo modele kamere. Provjerite orijentacijske točke i njihove oznake.</translation></message>
  <message><source>estimated_error</source><translation>Procijenjena pogreška:</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>orientation_summary</source><translation>Sažetak orijentacije</translation></message>
  <message><source>progress_title</source><translation>Orijentacija</translation></message>
  <message><source>total</source><translation>Ukupno</translation></message>
  <message><source>residual_sign</source><translation>Svaka pogreška je izmjereni položaj točke umanjen za položaj koji mjere fotografije.</translation></message>
  <message><source>rms_gcps</source><translation>RMS orijentacijskih točaka (%1): %2 položajno, %3 visinski, %4 ukupno</translation></message>
  <message><source>rms_validation</source><translation>RMS kontrolnih točaka (%1): %2 položajno, %3 visinski, %4 ukupno</translation></message>
  <message><source>accuracy</source><translation>Točnost</translation></message>
  <message><source>mark_point</source><translation>Oznaka točke</translation></message>
  <message><source>mark_photograph</source><translation>Fotografija</translation></message>
  <message><source>mark_residual</source><translation>Do izjednačene točke</translation></message>
  <message><source>mark_residual_tip</source><translation>Koliko je svaka oznaka udaljena od mjesta na kojem njezina fotografija prikazuje točku kako ju je smjestilo izjednačenje, u pikselima. Kartica snimaka mjeri oznaku do izmjerene točke.</translation></message>
  <message><source>marked_once</source><translation>Označena samo na %1: točki za uporabu trebaju oznake na dvjema fotografijama</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detekcija markera</translation></message>
  <message><source>detection_overview</source><translation>Pregled detekcije</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_failed</source><translation>Položaje GCP-a na slikama nije bilo moguće zapisati u %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Izvoz položaja GCP-a na slikama</translation></message>
  <message><source>export_label</source><translation>Izvezite položaje GCP-a na slikama. Tako možete preskočiti traženje GCP točaka na slikama ako budete morali ponovno pokrenuti orijentaciju. Ovaj korak nije obavezan.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Aktiviraj</translation></message>
  <message><source>set_unactive_button</source><translation>Deaktiviraj</translation></message>
  <message><source>zoom</source><translation>Zumiraj</translation></message>
  <message><source>detection_not_done</source><translation>Traženje meta nije dovršeno: vratite se i ponovno dođite na ovu stranicu.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Za nastavak barem tri orijentacijske točke koje nisu na jednom pravcu trebaju aktivne oznake na po dvije fotografije.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Iz %1 nije bilo moguće pročitati nijedan položaj GCP-a na slici. Oznake ostaju kakve su bile.</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>reimport</source><translation>Ponovno uvezi</translation></message>
  <message><source>title</source><translation>Odaberite vrstu markera</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orijentacija</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Orijentacija je znatno promijenila modele kamere. Provjerite telemetriju.</translation></message>
  <message><source>estimated_error</source><translation>Procijenjena pogreška:</translation></message>
  <message><source>label</source><translation>Tablica sadrži pogreške procijenjenih položaja kamere na temelju GPS podataka.</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>performing_orientation</source><translation>Izvođenje orijentacije</translation></message>
  <message><source>title</source><translation>Sažetak orijentacije</translation></message>
  <message><source>total</source><translation>Ukupno</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>contour_lines</source><translation>Izohipse</translation></message>
  <message><source>empty_region</source><translation>Područje je prazno ili preveliko za veličinu piksela.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 piksela (%3 megapiksela)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Slika bi imala %1, ali JPEG datoteka sadrži najviše %2 piksela po stranici. Odaberite veću veličinu piksela, manje područje ili TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Slika bi imala %1 i trebala bi %2 memorije, a dostupno je %3. Odaberite veću veličinu piksela ili manje područje.</translation></message>
  <message><source>image_large</source><translation>Slika će imati %1: treba %2 memorije od dostupnih %3 i do %4 na disku, gdje je slobodno %5. Izvesti je?</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_image_title</source><translation>Izvoz ortofota kao slike</translation></message>
  <message><source>export_pdf_title</source><translation>Izvoz ortofota kao PDF</translation></message>
  <message><source>exporting</source><translation>Izvoz ortofota</translation></message>
  <message><source>file</source><translation>Datoteka:</translation></message>
  <message><source>landscape</source><translation>Položeno</translation></message>
  <message><source>nothing_to_export</source><translation>Najprije odaberite datoteku i područje.</translation></message>
  <message><source>orientation</source><translation>Orijentacija stranice:</translation></message>
  <message><source>overlays</source><translation>Iscrtaj preko ortofota</translation></message>
  <message><source>paper_size</source><translation>Veličina papira:</translation></message>
  <message><source>pdf_filter</source><translation>PDF format (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Veličina piksela:</translation></message>
  <message><source>portrait</source><translation>Uspravno</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>scale</source><translation>Mjerilo:</translation></message>
  <message><source>unsupported_format</source><translation>Izvezite u JPEG, TIFF ili PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Izvoz ortofota - Nepodržani format</translation></message>
  <message><source>volumes</source><translation>Volumeni</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Razlika: </translation></message>
  <message><source>dof_cut</source><translation>Izreži ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Najveća koordinata: </translation></message>
  <message><source>min_coordinate</source><translation>Najmanja koordinata: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>dof_cut</source><translation>Izreži ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
  <message><source>region_of_interest</source><translation>Postavi područje interesa</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Širina stapanja:</translation></message>
  <message><source>failure_message</source><translation>Jedan ili više ortofota nije moguće izrezati na željenu rezoluciju. Odaberite manje područje ili nižu rezoluciju i pokušajte ponovno.</translation></message>
  <message><source>failure_title</source><translation>Pogreška pri pripremi ortofota</translation></message>
  <message><source>merge_selection</source><translation>Odabir spajanja</translation></message>
  <message><source>merging</source><translation>Spajanje ortofota</translation></message>
  <message><source>orthophoto_merge</source><translation>Spoji ortofoto</translation></message>
  <message><source>paste_selected_dof</source><translation>Zalijepi odabrani ortofoto</translation></message>
  <message><source>preparing</source><translation>Priprema...</translation></message>
  <message><source>select_merge_area</source><translation>Odaberite područje spajanja</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>merge_wizard</source><translation>Čarobnjak za spajanje</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>definition_line</source><translation>Linija definicije</translation></message>
  <message><source>depth_size</source><translation>Dubina:</translation></message>
  <message><source>desired_resolution</source><translation>Željena rezolucija:</translation></message>
  <message><source>dof_size</source><translation>Veličina ortofota:</translation></message>
  <message><source>error_no_box</source><translation>Pogreška: Nije moguće izračunati ortofoto. Ortoravnina nije definirana.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Pogreška: Nije moguće izračunati ortofoto. Izračunajte mrežu ili oblak točaka i pokušajte ponovno.</translation></message>
  <message><source>error_no_texture</source><translation>Pogreška: Nije moguće izračunati ortofoto. Mreža nema teksturu.</translation></message>
  <message><source>flip_box</source><translation>Okreni okvir</translation></message>
  <message><source>height_size</source><translation>Visina:</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>orthoplane_calculation</source><translation>Izračun digitalnog ortofota (prilagođena ravnina)</translation></message>
  <message><source>pitch_rotation</source><translation>Pitch:</translation></message>
  <message><source>position</source><translation>Položaj</translation></message>
  <message><source>roll_rotation</source><translation>Roll:</translation></message>
  <message><source>rotation</source><translation>Rotacija</translation></message>
  <message><source>size</source><translation>Veličina</translation></message>
  <message><source>source</source><translation>Izvor:</translation></message>
  <message><source>width_size</source><translation>Širina:</translation></message>
  <message><source>yaw_rotation</source><translation>Yaw:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Približna duljina segmenta:</translation></message>
  <message><source>cad_lines</source><translation>Izračun profila iz CAD linija</translation></message>
  <message><source>cad_no_lines</source><translation>U odabranim CAD slojevima nisu pronađene linije</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Izračunaj poprečne profile:</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>consider_points_within</source><translation>Uzmi točke unutar udaljenosti:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Razmak između poprečnih profila:</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>layer_selection_notice</source><translation>Linije iz odabranih slojeva koristit će se za izračun profila.</translation></message>
  <message><source>length_transverse_profile</source><translation>Duljina poprečnog profila sa svake strane:</translation></message>
  <message><source>profile_calculation</source><translation>Izračun profila</translation></message>
  <message><source>profile_definition_line</source><translation>Odaberite liniju definicije profila</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Izračun volumena iz CAD linija</translation></message>
  <message><source>cad_no_lines</source><translation>U odabranim CAD slojevima nisu pronađene zatvorene linije</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>first_surface</source><translation>Početna ploha:</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>from_selection</source><translation>Iz trenutnog odabira</translation></message>
  <message><source>interpolate_surface</source><translation>Interpoliraj plohu</translation></message>
  <message><source>layer_selection_notice</source><translation>Zatvorene linije iz odabranih slojeva koristit će se kao odabir mreže u izračunu volumena.</translation></message>
  <message><source>no_interpolation</source><translation>Interpolacija nije dostupna za potpunu 3D mrežu. Odaberite obje plohe.</translation></message>
  <message><source>nothing_selected</source><translation>Na %1 u 3D prikazu ništa nije odabrano: ondje odaberite područje volumena ili ga preuzmite iz zatvorenih CAD linija pomoću Iz CAD-a.</translation></message>
  <message><source>nothing_selected_title</source><translation>Ništa nije odabrano</translation></message>
  <message><source>second_surface</source><translation>Završna ploha:</translation></message>
  <message><source>select_option</source><translation>Odaberite mogućnost:</translation></message>
  <message><source>surfaces_same</source><translation>Odabrane plohe su iste, odaberite različite plohe</translation></message>
  <message><source>title</source><translation>Izračun volumena</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Svi volumeni</translation></message>
  <message><source>area2d</source><translation>Površina 2D:</translation></message>
  <message><source>area3d</source><translation>Površina 3D:</translation></message>
  <message><source>cut</source><translation>Iskop:</translation></message>
  <message><source>fill</source><translation>Nasip:</translation></message>
  <message><source>name</source><translation>Naziv:</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>selected</source><translation>Odabrani volumen</translation></message>
  <message><source>total</source><translation>Ukupno:</translation></message>
  <message><source>volume_results</source><translation>Rezultati volumena</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD sloj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>detect</source><translation>Detektiraj</translation></message>
  <message><source>threshold</source><translation>Prag</translation></message>
  <message><source>title</source><translation>Automatska detekcija linija</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>classification</source><translation>Klasifikacija</translation></message>
  <message><source>default</source><translation>Zadano</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
  <message><source>recalculate</source><translation>Ponovno izračunaj</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Veličina ćelije mreže pravilnog rastera:</translation></message>
  <message><source>normal_angle</source><translation>Nagib terena:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Oblak točaka iz laserskog skeniranja (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Visina terena:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikacija oblaka točaka</translation></message>
  <message><source>select_cloud</source><translation>Odaberite oblak točaka:</translation></message>
  <message><source>smoothing_factor</source><translation>Faktor zaglađivanja:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Najveća udaljenost zaglađivanja:</translation></message>
  <message><source>terrain_distance</source><translation>Najmanja visina:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Priprema podataka za prvi korak klasifikacije</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikacija, korak 1</translation></message>
  <message><source>step1_subtitle</source><translation>Odaberite nekoliko najvećih područja terena u svim dijelovima oblaka točaka. Možete završiti ako ste zadovoljni rezultatom.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Priprema podataka za drugi korak klasifikacije</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikacija, korak 2</translation></message>
  <message><source>step2_subtitle</source><translation>Možete odabrati dijelove terena koji nedostaju ili poništiti odabir pogrešnih klasifikacija i ponovno izračunati. Možete završiti ako ste zadovoljni rezultatom.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>project</source><translation>Projiciraj</translation></message>
  <message><source>project_to</source><translation>Projiciraj na:</translation></message>
  <message><source>project_to_highest</source><translation>Najvišu točku</translation></message>
  <message><source>project_to_lowest</source><translation>Najnižu točku</translation></message>
  <message><source>title</source><translation>Projiciranje CAD elemenata na mrežu</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Prijavite se u uslugu oblaka na %1.</translation></message>
  <message><source>login_title</source><translation>Prijava</translation></message>
  <message><source>password</source><translation>Lozinka:</translation></message>
  <message><source>project_id</source><translation>Projekt u oblaku:</translation></message>
  <message><source>target_text</source><translation>Datoteka projekta %1 prenosi se u ovaj projekt usluge oblaka.</translation></message>
  <message><source>target_title</source><translation>Odredište</translation></message>
  <message><source>title</source><translation>Prijenos u oblak</translation></message>
  <message><source>upload</source><translation>Prenesi</translation></message>
  <message><source>upload_name</source><translation>Naziv prijenosa:</translation></message>
  <message><source>user</source><translation>Korisnik:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Pregledaj:</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>create</source><translation>Stvori</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Ulazni podaci</translation></message>
  <message><source>none</source><translation>ništa</translation></message>
  <message><source>note</source><translation>NAPOMENA: Za izradu izvješća o mjerenjima potrebni su naziv projekta, izlazna mapa i barem jedan volumen ili profil.</translation></message>
  <message><source>output_dir</source><translation>Izlazna mapa:</translation></message>
  <message><source>output_params</source><translation>Izlazni parametri</translation></message>
  <message><source>profiles</source><translation>Profili:</translation></message>
  <message><source>project_name</source><translation>Naziv projekta:</translation></message>
  <message><source>select_dir</source><translation>Odaberite izlaznu mapu</translation></message>
  <message><source>title</source><translation>Mogućnosti izvješća o mjerenjima</translation></message>
  <message><source>volumes</source><translation>Volumeni:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>create</source><translation>Stvori</translation></message>
  <message><source>input_data</source><translation>Ulazni podaci</translation></message>
  <message><source>input_data_dsm</source><translation>Mreža pravilnog rastera:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Oblak točaka:</translation></message>
  <message><source>note</source><translation>NAPOMENA: Za izradu općeg izvješća potrebni su naziv projekta, izlazna mapa, orijentirani skup slika te barem jedan oblak točaka, mreža pravilnog rastera i ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Izlazna mapa:</translation></message>
  <message><source>output_params</source><translation>Izlazni parametri</translation></message>
  <message><source>project_name</source><translation>Naziv projekta:</translation></message>
  <message><source>select_dir</source><translation>Odaberite izlaznu mapu</translation></message>
  <message><source>title</source><translation>Mogućnosti izvješća</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamere</translation></message>
  <message><source>file_open_fail</source><translation>Otvaranje datoteke nije uspjelo</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Pogreška: rezolucija okvira se ne podudara</translation></message>
  <message><source>initialization_fail</source><translation>Inicijalizacija nije uspjela</translation></message>
  <message><source>path_list_name</source><translation>Putanje</translation></message>
  <message><source>video_duration</source><translation>Trajanje</translation></message>
  <message><source>video_run</source><translation>Pokreni</translation></message>
  <message><source>video_run_completed</source><translation>Dovršeno</translation></message>
  <message><source>video_run_preview</source><translation>Pregled</translation></message>
  <message><source>video_run_previewing</source><translation>Pregledavanje</translation></message>
  <message><source>video_run_record</source><translation>Snimi</translation></message>
  <message><source>video_run_recording</source><translation>Snimanje</translation></message>
  <message><source>video_run_stop</source><translation>Zaustavi</translation></message>
  <message><source>video_run_stopped</source><translation>Zaustavljeno</translation></message>
  <message><source>window_title</source><translation>Snimač videa</translation></message>
  <message><source>write_fail</source><translation>Zapisivanje videa nije uspjelo</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Dodaj</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Izmijeni</translation></message>
  <message><source>camera_list_remove</source><translation>Ukloni</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nova putanja</translation></message>
  <message><source>path_create</source><translation>Stvori</translation></message>
  <message><source>path_create_tooltip</source><translation>Stvori novu putanju</translation></message>
  <message><source>path_delete_msg</source><translation>Želite li izbrisati putanju</translation></message>
  <message><source>path_delete_title</source><translation>Izbriši putanju</translation></message>
  <message><source>path_delete_tooltip</source><translation>Izbriši putanju</translation></message>
  <message><source>path_edit_tooltip</source><translation>Odaberi i uredi putanju</translation></message>
  <message><source>path_export_tooltip</source><translation>Izvezi putanju u datoteku</translation></message>
  <message><source>path_import</source><translation>Uvezi</translation></message>
  <message><source>path_import_tooltip</source><translation>Uvezi putanju iz datoteke</translation></message>
  <message><source>path_load</source><translation>Učitaj putanju</translation></message>
  <message><source>path_loading</source><translation>Učitavanje putanje</translation></message>
  <message><source>path_name_tooltip</source><translation>Dvaput kliknite za promjenu naziva</translation></message>
  <message><source>path_save</source><translation>Spremi putanju</translation></message>
  <message><source>path_saving</source><translation>Spremanje putanje</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Brzina prijenosa</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>frame_rate</source><translation>Broj sličica u sekundi</translation></message>
  <message><source>output_file</source><translation>Izlazna datoteka</translation></message>
  <message><source>save_to</source><translation>Spremi video u</translation></message>
  <message><source>watermark</source><translation>Vodeni žig</translation></message>
  <message><source>window_title</source><translation>Postavke izvoza videa</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Odaberite ključni kadar da biste pogled odveli onamo; Izmijeni ga zamjenjuje trenutnim pogledom, Ukloni ga briše.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Putanje se spremaju s projektom i mogu se izvesti u datoteke putanje kamere i uvesti iz njih.</translation></message>
  <message><source>advanced_options_title</source><translation>Napredne mogućnosti:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Stvorite putanju na kartici Putanje ili ovdje jednostavno pritisnite Dodaj za novu.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Pomaknite 3D pogled na prvo stajalište leta i pritisnite Dodaj.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Prijeđite na svako sljedeće stajalište i ponovno pritisnite Dodaj; potrebna su barem dva ključna kadra.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Postavite trajanje cijelog leta u sekundama.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Pritisnite Pregled da biste let gledali u pogledu u stvarnom vremenu.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Pritisnite Snimi, odaberite video datoteku, broj sličica i brzinu prijenosa te potvrdite.</translation></message>
  <message><source>recording_instructions_title</source><translation>Upute za snimanje:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>flight_height</source><translation>Visina leta:</translation></message>
  <message><source>mixed</source><translation>mješovito</translation></message>
  <message><source>title</source><translation>Postavi visinu leta</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>mixed</source><translation>Mješovito</translation></message>
  <message><source>title</source><translation>Ažuriraj točnost položaja</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimizirani parametri kamere znatno se razlikuju od početnih vrijednosti. Žarišna duljina promijenila se za više od %1.</translation></message>
  <message><source>title</source><translation>Parametri kamere previše optimizirani</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Čini se da telemetrija i orijentacijske točke nisu usklađene. Provjerite jesu li svi podaci ispravno uvezeni.</translation></message>
  <message><source>title</source><translation>Neusklađeni podaci</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetrija</translation></message>
  <message><source>projection</source><translation>Projekcija</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>reimport</source><translation>Ponovno uvezi</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>manually_set_precision</source><translation>Ručno postavi točnost</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Pomak GPS/INS prema kameri</translation></message>
  <message><source>flight_height</source><translation>Visina leta</translation></message>
  <message><source>header_image</source><translation>Slika</translation></message>
  <message><source>header_lat</source><translation>Geografska širina</translation></message>
  <message><source>header_lon</source><translation>Geografska dužina</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Nadmorska visina</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Visina iznad tla</translation></message>
  <message><source>header_precision</source><translation>Točnost %1</translation></message>
  <message><source>header_yaw</source><translation>Yaw</translation></message>
  <message><source>header_pitch</source><translation>Pitch</translation></message>
  <message><source>header_roll</source><translation>Roll</translation></message>
  <message><source>header_speed</source><translation>Brzina %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Vrijeme očitanja senzora</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Ažuriraj pomak kamere</translation></message>
  <message><source>forward</source><translation>Naprijed:</translation></message>
  <message><source>rightward</source><translation>Desno:</translation></message>
  <message><source>downward</source><translation>Dolje:</translation></message>
  <message><source>yaw_relative</source><translation>Relativni yaw:</translation></message>
  <message><source>pitch_relative</source><translation>Relativni pitch:</translation></message>
  <message><source>roll_relative</source><translation>Relativni roll:</translation></message>
  <message><source>mixed</source><translation>mješovito</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Pretvorba videa u slike</translation></message>
  <message><source>input_file</source><translation>Ulazna datoteka</translation></message>
  <message><source>output_folder</source><translation>Izlazna mapa</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>mode_selection</source><translation>Način</translation></message>
  <message><source>smart</source><translation>Automatski</translation></message>
  <message><source>n_frame</source><translation>Svaki N-ti kadar</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetrija</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Svaki N-ti kadar:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Očekivani broj kadrova:</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>load_video</source><translation>Učitaj video</translation></message>
  <message><source>video_invalid</source><translation>Nevažeći video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Video nije moguće učitati. Video je možda oštećen</translation></message>
  <message><source>select_dir</source><translation>Odaberite izlaznu mapu</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>generate_report</source><translation>Izradi izvješće:</translation></message>
  <message><source>match</source><translation>Spoji</translation></message>
  <message><source>matching_mode</source><translation>Način:</translation></message>
  <message><source>mode_fast</source><translation>Brzi</translation></message>
  <message><source>mode_normal</source><translation>Normalni</translation></message>
  <message><source>mode_precise</source><translation>Precizni</translation></message>
  <message><source>reference_cloud</source><translation>Referentni oblak:</translation></message>
  <message><source>register_error</source><translation>Neke oblake točaka nije bilo moguće registrirati. Najprije ih ručno registrirajte, a zatim ponovite automatsku registraciju.</translation></message>
  <message><source>report_path</source><translation>Putanja izvješća:</translation></message>
  <message><source>select_dir</source><translation>Odaberite mapu</translation></message>
  <message><source>source_clouds</source><translation>Izvorni oblaci:</translation></message>
  <message><source>title</source><translation>Automatska registracija više pogleda</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>error</source><translation>Pogreška</translation></message>
  <message><source>export_points</source><translation>Izvezi točke</translation></message>
  <message><source>title</source><translation>Izračun transformacije</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>error</source><translation>Pogreška</translation></message>
  <message><source>fixed_scale</source><translation>Fiksno mjerilo:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fiksna os Z:</translation></message>
  <message><source>generate_report</source><translation>Izradi izvješće:</translation></message>
  <message><source>meshes</source><translation>Mreže:</translation></message>
  <message><source>none</source><translation>Bez</translation></message>
  <message><source>point_clouds</source><translation>Oblak točaka:</translation></message>
  <message><source>register</source><translation>Registriraj</translation></message>
  <message><source>report_path</source><translation>Putanja izvješća:</translation></message>
  <message><source>select_dir</source><translation>Odaberite mapu</translation></message>
  <message><source>source_data</source><translation>Odaberite objekt:</translation></message>
  <message><source>title</source><translation>Ručna registracija u parovima</translation></message>
  <message><source>too_few_pairs</source><translation>Za registraciju su potrebne barem %1 točke istog imena na obje strane; sada ih ima %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D pogreška</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Točke iz odabranih slojeva koristit će se u izračunu transformacije.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Odabir CAD slojeva</translation></message>
  <message><source>dummy_text</source><translation>Primjer</translation></message>
  <message><source>export_points</source><translation>Izvezi točke</translation></message>
  <message><source>from_points</source><translation>Polazne točke</translation></message>
  <message><source>import_points_cad</source><translation>Uvezi točke iz CAD-a</translation></message>
  <message><source>import_points_file</source><translation>Uvezi točke iz datoteke</translation></message>
  <message><source>select</source><translation>Odaberi</translation></message>
  <message><source>to_points</source><translation>Ciljne točke</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Sve odabrane datoteke moraju biti istog formata. Datoteke različitih formata učitajte zasebno.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Više formata</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Primijeni transformaciju na projekt</translation></message>
  <message><source>apply_to_project_description</source><translation>položaji kamera, rijetki oblak točaka, CAD podaci, oblaci točaka i potpune 3D mreže</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Referenca „%1” ostaje gdje jest.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modeli površine, ortofoto snimke, izohipse, volumeni, profili i rendgenski prikazi ostaju gdje jesu.</translation></message>
  <message><source>calculate_parameters</source><translation>Izračunaj parametre</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>center_of_transformation</source><translation>Središte transformacije:</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>factor</source><translation>Faktor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Naziv objekta</translation></message>
  <message><source>offset</source><translation>Pomak</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotacija</translation></message>
  <message><source>scale</source><translation>Mjerilo</translation></message>
  <message><source>transform_project</source><translation>Projekt</translation></message>
  <message><source>transform_title</source><translation>Transformiraj objekt</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Registrirani su sljedeći oblaci (%1):</translation></message>
  <message><source>%1 correspondences found.</source><translation>Pronađeno podudaranja: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Izvješće o automatskoj registraciji</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Oblak %1 predregistriran je na oblak %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Srednja pogreška registracije %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Komponente srednje pogreške registracije ciljeva %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID točke, 3D pogreška, pogreška X, pogreška Y, pogreška Z</translation></message>
  <message><source>Point list registration report</source><translation>Izvješće o registraciji popisa točaka</translation></message>
  <message><source>Project: %1</source><translation>Projekt: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Redoslijed registracije u čitljivom obliku:</translation></message>
  <message><source>Transformation matrices:</source><translation>Matrice transformacije:</translation></message>
  <message><source>report_error</source><translation>Izvješće o registraciji</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Ovi retci datoteke nisu korišteni:</translation></message>
  <message><source>line_field_count</source><translation>redak %1: nema pet polja koja su odvojena znakom „;“ (naziv; fotografija; x; y; aktivno): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>redak %1: nijedna orijentacijska točka nema naziv %2</translation></message>
  <message><source>line_unknown_image</source><translation>redak %1: nijedna fotografija projekta nema naziv %2, s nastavkom ili bez njega (ili ih ima više, razlikuju se samo veličinom slova)</translation></message>
  <message><source>line_bad_number</source><translation>redak %1: koordinata u pikselima nije broj</translation></message>
  <message><source>more_lines</source><translation>i još %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>redak %1: %2 je %3 px od %4 (redak %5) na %6; jedna od njih možda je na meti druge</translation></message>
  <message><source>line_repeated</source><translation>redak %1: %2 je ponovno označena na %3, umjesto retka %4</translation></message>
  <message><source>doubtful_lines</source><translation>Ovi su retci upotrijebljeni; provjerite ih:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Rekonstrukcija površine</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>scene_min</source><translation>Minimum scene:</translation></message>
  <message><source>scene_max</source><translation>Maksimum scene:</translation></message>
  <message><source>scene_range_note</source><translation>Napomena: Opseg scene može se zadati definiranjem graničnog okvira.</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrirane karte dubine (stvaranje):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Za stvaranje voksela koristi filtrirane karte dubine umjesto sirovih.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrirane karte dubine (glasanje):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Za glasove o podacima voksela koristi filtrirane karte dubine umjesto sirovih.</translation></message>
  <message><source>iterations</source><translation>Iteracije:</translation></message>
  <message><source>iterations_tip</source><translation>Broj iteracija optimizacije. Više iteracija poboljšava točnost, ali produljuje izračun.</translation></message>
  <message><source>regularization</source><translation>Regularizacija:</translation></message>
  <message><source>regularization_tip</source><translation>Parametar regularizacije koji uravnotežuje vjernost podacima i glatkoću. Veće vrijednosti bliže prate ulazne podatke, manje daju glađe površine.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaksacija TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parametar relaksacije: brojčana veličina koja određuje spregu među jednadžbama; treba biti mala.</translation></message>
  <message><source>tgv_theta</source><translation>Theta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parametar theta metode TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parametar alfa 1 metode TGV (težina TGV-a prvog reda).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parametar alfa 0 metode TGV (težina TGV-a drugog reda).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerancija TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerancija: najmanja promjena funkcionala energije pri kojoj se optimizacija nastavlja. Manje vrijednosti traže više iteracija, ali mogu konvergirati boljem rješenju.</translation></message>
  <message><source>level_offset</source><translation>Pomak razine:</translation></message>
  <message><source>level_offset_tip</source><translation>Pomak razine: pozitivan za veće voksele, negativan za manje. 0 je razina koju daju karte dubine.</translation></message>
  <message><source>empty_space_weight</source><translation>Težina praznog prostora:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Težinski faktor koji smanjuje utjecaj pogrešnih dubina iza stvarne površine.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Najviše voksela u memoriji:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Najveći broj voksela (u milijunima) koji se može držati u memoriji. Ako se prekorači, algoritam koristi disk. 0 znači odrediti prema dostupnoj memoriji.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Najmanje uzoraka po vokselu:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Uklanja voksele koji sadrže manje uzoraka od zadanog broja. Neki vokseli mogu nastati iz šumovitih podataka; veća vrijednost ih smanjuje i ubrzava izračun.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Najmanje glasova po vokselu:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Uklanja glasove voksela koji nemaju barem toliko glasova. 1 uvijek zadržava sve glasove.</translation></message>
  <message><source>balancing_mode</source><translation>Način uravnoteženja:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Određuje kako se uravnotežuje oktalno stablo. Uravnoteženje nameće da se razine susjednih voksela razlikuju najviše za 1. Ovaj način određuje koji se vokseli smatraju „susjedima”.</translation></message>
  <message><source>use_gpu</source><translation>Koristi GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Računaj na grafičkoj kartici. Potrebna je grafička kartica s podrškom za CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Metoda izdvajanja mreže:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Dualno konturiranje: manje trokuta, uredne granice dijelova, ali interpolirano&#10;Primarno konturiranje: manje trokuta&#10;Koračajući tetraedri: vrlo mnogo trokuta</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Broj grubljih razina CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Koliko razina grubljih od najviše razine stabla izračunati u postupku od grubog prema finom (CTF). -1 izračunava sve, 0 samo završnu razinu.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Faktor širine uz površinu:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Ova vrijednost × polumjer piksela karte dubine = interval uz površinu: duljina intervala glasanja ispred površine (vrijednosti od +1 do 0) u 3D prostoru za svaki piksel karte dubine.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Faktor širine zaklanjanja:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Ova vrijednost × interval uz površinu = duljina intervala glasanja iza površine (glasovi od 0 do -1 i zatim glasovi -1) u 3D prostoru za svaki piksel karte dubine.</translation></message>
  <message><source>unvoted_to_full</source><translation>Vokseli bez glasova kao puni:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Treba li nakon integracije vokselima bez glasova iz karata dubine dodati jedan glas za pun prostor.</translation></message>
  <message><source>use_tgv</source><translation>Koristi TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Treba li koristiti optimizaciju TGV umjesto TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Koristi mipmape:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Treba li stvoriti mipmape karata dubine i uzorkovati iz njih.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Faktor pojednostavljenja mreže:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Koliko puta smanjiti broj trokuta mreže. 1 daje izvornu, nepojednostavljenu mrežu. Nepojednostavljena mreža uvijek ostaje na disku.</translation></message>
  <message><source>cleanup_mesh</source><translation>Očisti mrežu:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Automatski očisti mrežu (inače se može očistiti desnim klikom).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Uzorkovanje najbližeg susjeda (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Uzorkovanje po najbližem susjedu; radi samo na CPU-u i BEZ MIPMAPA.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Težina jezgre (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Ponderira broj glasova veličinom voksela projiciranog na kartu dubine (samo CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Oboji mrežu:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Boji trokute (to NE znači izračun teksture).</translation></message>
  <message><source>balancing_face</source><translation>Ploha</translation></message>
  <message><source>balancing_edge</source><translation>Brid</translation></message>
  <message><source>balancing_corner</source><translation>Vrh</translation></message>
  <message><source>primal_contouring</source><translation>Primarno konturiranje</translation></message>
  <message><source>dual_contouring</source><translation>Dualno konturiranje</translation></message>
  <message><source>marching_tetrahedra</source><translation>Koračajući tetraedri</translation></message>
  <message><source>millions_suffix</source><translation> mil.</translation></message>
</context>
</TS>
