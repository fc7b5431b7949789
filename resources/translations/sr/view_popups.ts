<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Sve</translation></message>
  <message><source>all_tooltip</source><translation>Sve: uparivanje svih parova slika</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>feature_detection</source><translation>Detekcija karakterističnih tačaka</translation></message>
  <message><source>feature_extraction_mode</source><translation>Nivo detekcije karakterističnih tačaka:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Ekstremni</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Visoki</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normalni</translation></message>
  <message><source>generic_pair</source><translation>Opšte</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Opšte: uparivanje samo sličnih slika</translation></message>
  <message><source>max_cpu_workers</source><translation>Najveći broj CPU niti:</translation></message>
  <message><source>max_detected_features</source><translation>Najveći broj detektovanih karakterističnih tačaka:</translation></message>
  <message><source>mode</source><translation>Režim</translation></message>
  <message><source>mode_global</source><translation>Globalni</translation></message>
  <message><source>mode_global_note</source><translation>Brži - pogodan za veće skupove podataka</translation></message>
  <message><source>mode_hybrid</source><translation>Hibridni</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globalni + inkrementalni režim</translation></message>
  <message><source>mode_incremental</source><translation>Inkrementalni</translation></message>
  <message><source>mode_incremental_note</source><translation>Sporiji - pogodan za manje skupove podataka</translation></message>
  <message><source>neighbours</source><translation>Susedi:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Broj uzastopnih slika sa kojima se vrši uparivanje.</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Koristi telemetrijske podatke:</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>orientation_auto</source><translation>Automatski</translation></message>
  <message><source>orientation_no</source><translation>Ne</translation></message>
  <message><source>orientation_yes</source><translation>Da</translation></message>
  <message><source>pair_selection</source><translation>Izbor parova</translation></message>
  <message><source>pair_selection_mode</source><translation>Režim:</translation></message>
  <message><source>sequential_pair</source><translation>Sekvencijalno</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Sekvencijalno: uparivanje samo uzastopnih slika</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetrija</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetrija: koristi telemetriju za uparivanje slika</translation></message>
  <message><source>title</source><translation>Izravnanje snopova</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Kamera</translation></message>
  <message><source>cameras</source><translation>Kamere</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Žižna daljina</translation></message>
  <message><source>global_shutter</source><translation>Globalni zatvarač</translation></message>
  <message><source>initial</source><translation>Početni</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Objektiv</translation></message>
  <message><source>load</source><translation>Učitaj parametre kamere</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Ova datoteka nije kompatibilna sa trenutnom kamerom. Kompatibilne su samo datoteke sa istim proizvođačem, modelom, žižnom daljinom i objektivom.</translation></message>
  <message><source>load_failed_message</source><translation>Došlo je do greške pri učitavanju parametara kamere.</translation></message>
  <message><source>load_failed_title</source><translation>Greška pri učitavanju parametara kamere</translation></message>
  <message><source>load_title</source><translation>Učitaj parametre kamere</translation></message>
  <message><source>locked</source><translation>Zaključano</translation></message>
  <message><source>no_data</source><translation>nema podataka</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>optimized</source><translation>Optimizovani</translation></message>
  <message><source>parameters</source><translation>Parametri</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Rezolucija</translation></message>
  <message><source>rolling_shutter</source><translation>Klizni zatvarač</translation></message>
  <message><source>save</source><translation>Sačuvaj parametre kamere</translation></message>
  <message><source>save_title</source><translation>Sačuvaj parametre kamere</translation></message>
  <message><source>shutter_type</source><translation>Tip zatvarača kamere</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Parametri kamere</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Broj najbližih suseda:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relativna veličina pojednostavljenog oblaka:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Izračunaj teksturu:</translation></message>
  <message><source>max_triangles</source><translation>Najviše trouglova:</translation></message>
  <message><source>simplification_factor</source><translation>Smanji mrežu na:</translation></message>
  <message><source>texture_resolution</source><translation>Rezolucija teksture:</translation></message>
  <message><source>texture_resolution_full</source><translation>Puna</translation></message>
  <message><source>texture_resolution_half</source><translation>Polovina</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Četvrtina</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Ne prikazuj više ovu poruku</translation></message>
  <message><source>download_drivers</source><translation>Preuzmi drajvere</translation></message>
  <message><source>text</source><translation>Verzija grafičkog drajvera instalirana na vašem sistemu ne podržava verziju CUDA okruženja %1 koju aplikacija zahteva. Ova nekompatibilnost može dovesti do grešaka pri obradi podataka. Da biste preuzeli i instalirali najnovije drajvere, posetite veb-sajt proizvođača vaše grafičke kartice ili pogledajte njihovu dokumentaciju za podršku.</translation></message>
  <message><source>title</source><translation>Nedovoljna verzija grafičkog drajvera</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>level_extreme</source><translation>Ekstremni</translation></message>
  <message><source>level_high</source><translation>Visoki</translation></message>
  <message><source>level_low</source><translation>Niski</translation></message>
  <message><source>level_medium</source><translation>Srednji</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>reconstruction_level</source><translation>Nivo rekonstrukcije:</translation></message>
  <message><source>title</source><translation>Gusta rekonstrukcija</translation></message>
  <message><source>use_gpu</source><translation>Koristi grafičku karticu (samo NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Sve</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>ćelija</numerusform><numerusform>ćelije</numerusform><numerusform>ćelija</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Proračun mreže pravilnog rastera</translation></message>
  <message><source>grid_cell_size</source><translation>Veličina ćelije rastera:</translation></message>
  <message><source>hole_filling_mode</source><translation>Režim popunjavanja rupa:</translation></message>
  <message><source>none</source><translation>Bez</translation></message>
  <message><source>optimized</source><translation>Optimizovano</translation></message>
  <message><source>point_cloud</source><translation>Iz oblaka tačaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase tačaka:</translation></message>
  <message><source>smoothing_size</source><translation>Veličina zaglađivanja:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>nije moguće izračunati 2D površinu</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Opcije datoteke</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>load_point_cloud</source><translation>Opcije oblaka tačaka</translation></message>
  <message><source>load_geometry_data</source><translation>CAD opcije</translation></message>
  <message><source>save_dof</source><translation>Opcije ortofota</translation></message>
  <message><source>save_mesh</source><translation>Opcije mreže</translation></message>
  <message><source>save_point_cloud</source><translation>Opcije oblaka tačaka</translation></message>
  <message><source>save_geometry_data</source><translation>CAD opcije</translation></message>
  <message><source>las_version</source><translation>Verzija LAS</translation></message>
  <message><source>las_point_format</source><translation>Format tačaka</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatski (2, ili 3 sa GPS vremenima; 1.4 u 6 ili 7 za klase iznad 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatski (2, ili 3 sa GPS vremenima; klase iznad 31 zapisuju se kao 0)</translation></message>
  <message><source>las_point_format_0</source><translation>0: položaj, intenzitet, klasa</translation></message>
  <message><source>las_point_format_1</source><translation>1: kao 0, sa GPS vremenom</translation></message>
  <message><source>las_point_format_2</source><translation>2: kao 0, sa bojom</translation></message>
  <message><source>las_point_format_3</source><translation>3: kao 0, sa GPS vremenom i bojom</translation></message>
  <message><source>las_point_format_6</source><translation>6: prošireni, sa GPS vremenom</translation></message>
  <message><source>las_point_format_7</source><translation>7: prošireni, sa GPS vremenom i bojom</translation></message>
  <message><source>las_point_format_8</source><translation>8: prošireni, sa GPS vremenom, bojom i bliskim infracrvenim</translation></message>
  <message><source>binary</source><translation>Binarno</translation></message>
  <message><source>global_coordinates</source><translation>Pune koordinate (double)</translation></message>
  <message><source>colors</source><translation>Boje</translation></message>
  <message><source>normals</source><translation>Normale</translation></message>
  <message><source>separator</source><translation>Separator</translation></message>
  <message><source>decimals</source><translation>Decimale</translation></message>
  <message><source>point_name</source><translation>Brojevi tačaka</translation></message>
  <message><source>texture</source><translation>Tekstura</translation></message>
  <message><source>point_code</source><translation>Kodovi tačaka</translation></message>
  <message><source>tessellate</source><translation>Prevuci linije po terenu</translation></message>
  <message><source>pixel_width</source><translation>Veličina piksela</translation></message>
  <message><source>split</source><translation>Podeli na delove</translation></message>
  <message><source>max_tile_size</source><translation>Najveći deo [px]</translation></message>
  <message><source>companion</source><translation>Georeferenciranje</translation></message>
  <message><source>background</source><translation>Pozadina</translation></message>
  <message><source>layers</source><translation>Slojevi</translation></message>
  <message><source>separator_space</source><translation>Razmak</translation></message>
  <message><source>separator_comma</source><translation>Zarez [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>separator_tab</source><translation>Tabulator</translation></message>
  <message><source>companion_none</source><translation>Bez</translation></message>
  <message><source>companion_world_file</source><translation>World datoteka</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF okvir</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF oznake</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>calculation_level</source><translation>Nivo proračuna:</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>from_images</source><translation>Iz slika</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Najpre uvezite slike i pokrenite izravnanje snopova</translation></message>
  <message><source>level_extreme</source><translation>Ekstremni</translation></message>
  <message><source>level_high</source><translation>Visoki</translation></message>
  <message><source>level_low</source><translation>Niski</translation></message>
  <message><source>level_medium</source><translation>Srednji</translation></message>
  <message><source>mesh_calculation</source><translation>Proračun mreže</translation></message>
  <message><source>normals_calculation</source><translation>Proračun normala</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase tačaka:</translation></message>
  <message><source>point_clouds</source><translation>Oblaci tačaka:</translation></message>
  <message><source>source</source><translation>Izvor:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>max_triangles</source><translation>Najviše trouglova:</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>simplify</source><translation>Pojednostavi</translation></message>
  <message><source>title</source><translation>Pojednostavljenje mreže</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>title</source><translation>Proračun teksture mreže</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>points_density</source><translation>Gustina tačaka:</translation></message>
  <message><source>suffix</source><translation>tač./%1</translation></message>
  <message><source>title</source><translation>Pretvori mrežu u oblak tačaka</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Orijentacione tačke (GCP):</translation></message>
  <message><source>import_gcp_data</source><translation>Uvezi GCP podatke</translation></message>
  <message><source>note_ardentis_targets</source><translation>NAPOMENA: Orijentacija pomoću orijentacionih tačaka radi samo sa markerima kompatibilnim sa programom Tollvik</translation></message>
  <message><source>orientation_info</source><translation>Podaci o orijentaciji:</translation></message>
  <message><source>telemetry_images</source><translation>Slike sa telemetrijom:</translation></message>
  <message><source>validation_points</source><translation>Kontrolne tačke:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>desired_resolution</source><translation>Željena rezolucija:</translation></message>
  <message><source>dof_calculation</source><translation>Proračun digitalnog ortofota</translation></message>
  <message><source>dof_size</source><translation>Veličina ortofota:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Greška: Nije moguće izračunati ortofoto. Izračunajte mrežu ili oblak tačaka i pokušajte ponovo.</translation></message>
  <message><source>error_no_texture</source><translation>Greška: Nije moguće izračunati pravi ortofoto. Mreža nema teksturu.</translation></message>
  <message><source>error_not_oriented</source><translation>Greška: Nije moguće izračunati ortofoto. Orijentišite projekat i pokušajte ponovo.</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>point_cloud</source><translation>Oblak tačaka:</translation></message>
  <message><source>source</source><translation>Izvor:</translation></message>
  <message><source>traditional_orthophoto</source><translation>klasični ortofoto</translation></message>
  <message><source>true_orthophoto</source><translation>pravi ortofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>Upisana rezolucija %1 ne odgovara ovom izvoru (%2 do %3); sada je %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Nivo detekcije karakterističnih tačaka:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Visoki</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normalni</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Najveći broj CPU niti:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Najveći broj detektovanih karakterističnih tačaka:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Izravnanje snopova</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>general_autosave</source><translation>Dozvoli automatsko čuvanje:</translation></message>
  <message><source>general_decimal_places</source><translation>Broj decimalnih mesta</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Jezik:</translation></message>
  <message><source>general_tab</source><translation>Opšte</translation></message>
  <message><source>general_units</source><translation>Jedinice:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Međunarodna stopa</translation></message>
  <message><source>general_units_foot_other</source><translation>Ostalo</translation></message>
  <message><source>general_units_foot_us</source><translation>Američka geodetska stopa</translation></message>
  <message><source>general_units_imperial</source><translation>Imperijalne</translation></message>
  <message><source>general_units_meter</source><translation>Metar</translation></message>
  <message><source>general_units_metric</source><translation>Metričke</translation></message>
  <message><source>general_usage_reporting</source><translation>Dozvoli slanje statistike korišćenja:</translation></message>
  <message><source>gpu_available_devices</source><translation>Dostupni uređaji sa podrškom za CUDA:</translation></message>
  <message><source>gpu_info_button</source><translation>Informacije</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>Frekvencija GPU:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Frekvencija memorije:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Kapacitet memorije:</translation></message>
  <message><source>gpu_info_name</source><translation>Naziv uređaja:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI magistrala:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI uređaj:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI domen:</translation></message>
  <message><source>gpu_info_title</source><translation>Informacije o GPU uređaju</translation></message>
  <message><source>gpu_no_device</source><translation>Nije pronađen nijedan uređaj sa podrškom za CUDA: proračuni se izvršavaju na procesoru.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Najveći broj paralelnih niti:</translation></message>
  <message><source>reconstruction_tab</source><translation>Rekonstrukcija</translation></message>
  <message><source>restart_required</source><translation>Neke izmene zahtevaju ponovno pokretanje aplikacije</translation></message>
  <message><source>title</source><translation>Podešavanja aplikacije</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(iz prethodnog koraka)</translation></message>
  <message><source>bundle_adjustment</source><translation>Izravnanje snopova</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>dense_reconstruction</source><translation>Gusta rekonstrukcija</translation></message>
  <message><source>dsm_calculation</source><translation>Mreža pravilnog rastera (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Nije moguće pokrenuti proračun mreže pravilnog rastera iz oblaka tačaka koraka guste rekonstrukcije jer taj korak nije uključen</translation></message>
  <message><source>mesh3d_calculation</source><translation>Potpuna 3D mreža</translation></message>
  <message><source>mesh_calculation</source><translation>Proračun mreže</translation></message>
  <message><source>mesh_previous_step</source><translation>Nije moguće pokrenuti proračun potpune 3D mreže iz oblaka tačaka koraka guste rekonstrukcije jer taj korak nije uključen</translation></message>
  <message><source>no_steps_enabled</source><translation>Nijedan korak obrade nije uključen</translation></message>
  <message><source>options</source><translation>Opcije koraka</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>orientation_bundle_local</source><translation>Nije moguće pokrenuti orijentaciju ako su GCP podaci u lokalnom koordinatnom sistemu</translation></message>
  <message><source>orientation_previous_step</source><translation>Nije moguće pokrenuti orijentaciju ako korak izravnanja snopova nije uključen ili snopovi projekta još nisu izravnati</translation></message>
  <message><source>orthophoto_calculation</source><translation>Proračun ortofota</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Nije moguće pokrenuti proračun ortofota iz mreže koraka proračuna mreže jer bi nastala mreža bez teksture</translation></message>
  <message><source>orthophoto_options_error</source><translation>Korak proračuna ortofota sadrži grešku; detalje potražite u opcijama proračuna ortofota</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Nije moguće pokrenuti proračun ortofota iz mreže koraka proračuna mreže jer taj korak nije uključen</translation></message>
  <message><source>recon_previous_step</source><translation>Nije moguće pokrenuti gustu rekonstrukciju ako korak izravnanja snopova nije uključen ili snopovi projekta još nisu izravnati</translation></message>
  <message><source>run</source><translation>Pokreni</translation></message>
  <message><source>steps</source><translation>Koraci obrade</translation></message>
  <message><source>title</source><translation>Paketna obrada</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>interval</source><translation>Ekvidistancija:</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>simplify</source><translation>Pojednostavi:</translation></message>
  <message><source>title</source><translation>Proračun izohipsi</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Površina: </translation></message>
  <message><source>dof_area_result</source><translation>Rezultat površine ortofota</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>perimeter</source><translation>Obim: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>dof_correction</source><translation>Korekcija ortofota</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Izvoz slika bez distorzije</translation></message>
  <message><source>normalize_principal_point</source><translation>Normalizuj glavnu tačku (biće pomerena u centar slike)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Ukloni kretanje kamere (uklanja distorziju kliznog zatvarača)</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>output_directory</source><translation>Izlazni direktorijum:</translation></message>
  <message><source>file_prefix</source><translation>Prefiks datoteke:</translation></message>
  <message><source>output_folder_missing</source><translation>Izlazna fascikla ne postoji.</translation></message>
  <message><source>output_overwrites_images</source><translation>Sa ovom fasciklom i prefiksom bile bi prepisane same fotografije.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Prefiks datoteke je deo naziva datoteke i ne sme da sadrži znak %1.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Nije moguće pronaći slike</translation></message>
  <message><source>folder_not_found</source><translation>Fascikla sa slikama nije pronađena.</translation></message>
  <message><source>ignore</source><translation>Zanemari</translation></message>
  <message><source>images_not_found_list</source><translation>Sledeće slike projekta nisu pronađene: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Slike koje nedostaju (%1/%2) biće isključene.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>mesh</source><translation>Mreža:</translation></message>
  <message><source>note_override_texture</source><translation>Napomena: ova radnja će zameniti trenutnu teksturu</translation></message>
  <message><source>orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>title</source><translation>Proračun teksture iz ortofota</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Instaliraj ažuriranje</translation></message>
  <message><source>new_version_available</source><translation>Dostupna je nova verzija programa Tollvik!</translation></message>
  <message><source>new_version_eligible</source><translation>Želite li da ažurirate sada?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 je sada dostupan (vi imate %2).</translation></message>
  <message><source>release_notes</source><translation>Beleške o izdanju:</translation></message>
  <message><source>remind_me_later</source><translation>Podseti me kasnije</translation></message>
  <message><source>skip_this_version</source><translation>Preskoči ovu verziju</translation></message>
  <message><source>title</source><translation>Ažuriranje softvera</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Preuzimanje ažuriranja</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Ažuriranje softvera</translation></message>
  <message><source>update_ready_note</source><translation>Napomena: Tollvik će se zatvoriti tokom ažuriranja.</translation></message>
  <message><source>update_ready_title</source><translation>Ažuriranje softvera</translation></message>
  <message><source>update_ready_update_now</source><translation>Ažuriranje softvera je spremno za instalaciju. Želite li da ažurirate sada?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D mreža</translation></message>
  <message><source>desired_resolution</source><translation>Željena rezolucija:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Napomena: Vaša NVIDIA grafička kartica je trenutno isključena u podešavanjima programa. Za uspešnu rekonstrukciju idite na &lt;b&gt;Opcije → Podešavanja aplikacije → GPU&lt;/b&gt; i uključite NVIDIA grafičku karticu.</translation></message>
  <message><source>no_gpu_notice</source><translation>Napomena: Vaš računar nema NVIDIA grafičku karticu. Za uspešnu rekonstrukciju koristite računar sa NVIDIA grafičkom karticom.</translation></message>
  <message><source>point_cloud</source><translation>Oblak tačaka</translation></message>
  <message><source>title</source><translation>Rekonstrukcija</translation></message>
  <message><source>true_orthophoto</source><translation>Pravi ortofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>select_language</source><translation>Izaberite jezik: </translation></message>
  <message><source>title</source><translation>Informacije pri pokretanju</translation></message>
  <message><source>usage_reporting</source><translation>Dozvoli slanje statistike korišćenja: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Izabrano:</translation></message>
  <message><source>no_crs_chosen</source><translation>Koordinatni sistem nije izabran</translation></message>
  <message><source>same_as_project</source><translation>Isto kao projekat</translation></message>
  <message><source>search_crs</source><translation>Pretraga po kodu, nazivu ili oblasti; Enter prihvata bilo koji CRS tekst</translation></message>
  <message><source>vertical_crs</source><translation>Visinski CRS:</translation></message>
  <message><source>vertical_none</source><translation>Bez</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>tačnost nepoznata</translation></message>
  <message><source>coordinate_system</source><translation>Koordinatni sistem</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Georeferencirane koordinate</translation></message>
  <message><source>grid_files</source><translation>Datoteke grida…</translation></message>
  <message><source>local_cs</source><translation>Lokalne koordinate</translation></message>
  <message><source>local_cs_note</source><translation>Koordinate se uzimaju onakve kakve jesu, u %1, bez koordinatnog sistema.</translation></message>
  <message><source>operation</source><translation>Transformacija:</translation></message>
  <message><source>operation_automatic</source><translation>Automatski: najbolja za oblast podataka</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — nedostaje datoteka grida</translation></message>
  <message><source>project_crs</source><translation>%1 (projekta)</translation></message>
  <message><source>source_crs</source><translation>Ulazni CRS:</translation></message>
  <message><source>target_crs</source><translation>CRS projekta:</translation></message>
  <message><source>target_same_as_source</source><translation>Isto kao ulaz</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>convention</source><translation>Konvencija:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Koordinatni sistem nije moguće zapisati u ovoj konvenciji.</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_error</source><translation>Greška pri izvozu objekta u WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Datoteku nije moguće zapisati.</translation></message>
  <message><source>file_open_fail</source><translation>Datoteku nije moguće otvoriti za pisanje.</translation></message>
  <message><source>save_title</source><translation>Sačuvaj WKT</translation></message>
  <message><source>title</source><translation>Izvoz koordinatnog sistema kao WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), pojednostavljen</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), pojednostavljen</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>download</source><translation>Preuzmi</translation></message>
  <message><source>grid_bad_name</source><translation>Naziv grida nije običan naziv datoteke.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 nije moguće preuzeti: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 je preuzet.</translation></message>
  <message><source>grid_downloading</source><translation>Preuzimanje %1…</translation></message>
  <message><source>grid_folder</source><translation>Datoteke grida se čuvaju u %1</translation></message>
  <message><source>grid_manual_install</source><translation>Servis za preuzimanje nije podešen. Sami preuzmite datoteke koje nedostaju, stavite ih u gornju fasciklu, a zatim ponovo uvezite.</translation></message>
  <message><source>grid_missing</source><translation>nedostaje</translation></message>
  <message><source>grid_name</source><translation>Datoteka</translation></message>
  <message><source>grid_no_https</source><translation>Adresa servisa mora počinjati sa https.</translation></message>
  <message><source>grid_package</source><translation>Paket</translation></message>
  <message><source>grid_present</source><translation>prisutna</translation></message>
  <message><source>grid_state</source><translation>Stanje</translation></message>
  <message><source>grid_write_failed</source><translation>%1 nije moguće zapisati.</translation></message>
  <message><source>grids_needed</source><translation>Transformacija koordinata zahteva sledeće datoteke grida:</translation></message>
  <message><source>open_folder</source><translation>Otvori fasciklu</translation></message>
  <message><source>title</source><translation>Datoteke grida</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Kapice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Uspravna crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Beline</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>column_altitude</source><translation>Nadmorska visina</translation></message>
  <message><source>column_blue</source><translation>Plava</translation></message>
  <message><source>column_easting</source><translation>Istok (E)</translation></message>
  <message><source>column_elevation</source><translation>Visina</translation></message>
  <message><source>column_green</source><translation>Zelena</translation></message>
  <message><source>column_latitude</source><translation>Geografska širina</translation></message>
  <message><source>column_longitude</source><translation>Geografska dužina</translation></message>
  <message><source>column_none</source><translation>NIŠTA</translation></message>
  <message><source>column_northing</source><translation>Sever (N)</translation></message>
  <message><source>column_red</source><translation>Crvena</translation></message>
  <message><source>column_southing</source><translation>Jug (S)</translation></message>
  <message><source>column_westing</source><translation>Zapad (W)</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Graničnik:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Tretiraj uzastopne graničnike kao jedan</translation></message>
  <message><source>file_open_title</source><translation>Izaberite ulaznu datoteku</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>import_status_empty</source><translation>Nije bilo podataka za uvoz</translation></message>
  <message><source>import_status_error</source><translation>Došlo je do greške pri uvozu telemetrije</translation></message>
  <message><source>import_status_success</source><translation>Podaci su uspešno uvezeni</translation></message>
  <message><source>import_status_success_partial</source><translation>Podaci su delimično uvezeni</translation></message>
  <message><source>input_file</source><translation>Ulazna datoteka:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Ovi redovi nisu pročitani:</translation></message>
  <message><source>line_missing_field</source><translation>red %1: nema kolone %2 (%3)</translation></message>
  <message><source>line_not_a_number</source><translation>red %1: „%2” u koloni %3 (%4) nije broj</translation></message>
  <message><source>line_empty_field</source><translation>red %1: kolona %2 (%3) je prazna</translation></message>
  <message><source>line_invalid_value</source><translation>red %1: „%2” u koloni %3 (%4) nije upotrebljivo</translation></message>
  <message><source>line_out_of_range</source><translation>red %1: koordinate su van svakog koordinatnog sistema</translation></message>
  <message><source>line_unusable</source><translation>red %1: tačku nije bilo moguće upotrebiti</translation></message>
  <message><source>rejected_lines_and_more</source><translation>i još %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Redovi koji nisu UTF-8 tekst: %1. Pročitani su u kodnoj strani %2, onoj jezika interfejsa.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Došlo je do greške pri uvozu oblaka tačaka</translation></message>
  <message><source>import_error_cad_data</source><translation>Došlo je do greške pri uvozu CAD podataka</translation></message>
  <message><source>import_error_gcps</source><translation>Došlo je do greške pri uvozu orijentacionih tačaka</translation></message>
  <message><source>import_error_external_images</source><translation>Došlo je do greške pri uvozu spoljnih slika</translation></message>
  <message><source>import_blocked_no_records</source><translation>Datoteka nema nijedan red koji može da se pročita.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Jednoj koloni dodelite tip Naziv.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Koordinatama dodelite kolone: %1, %2 i %3; %4, %5 i %6; ili %7, %8 i %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>Kolone mešaju vrste koordinata: koristite samo jednu od %1, %2 i %3; %4, %5 i %6; ili %7, %8 i %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 i %2, ili %3 i %4, ne mogu da se koriste zajedno.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Geografska širina i dužina mogu da se uvezu samo u koordinatni sistem: izaberite ga za rezultat.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>Tipovi %1, %2 i %3 traže geografski koordinatni sistem za datoteku.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Koordinatni sistem datoteke je geografski: kolonama dodelite tipove %1, %2 i %3 ili izaberite projektovani sistem.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Nije poznato pretvaranje iz koordinatnog sistema datoteke u sistem projekta.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Izaberite koordinatni sistem datoteke u polju „%1” ili izaberite „%2”.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Kapice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Uspravna crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>camera_direction</source><translation>Smer kamere:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>Osa X</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Osa Y</translation></message>
  <message><source>column_image_name</source><translation>Naziv slike</translation></message>
  <message><source>column_orientation_w</source><translation>Orijentacija (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Orijentacija (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Orijentacija (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Orijentacija (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Status uvoza spoljnih slika</translation></message>
  <message><source>external_images_loading</source><translation>Učitavanje spoljnih slika</translation></message>
  <message><source>title</source><translation>Uvoz spoljnih slika</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Kapice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Uspravna crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Beline</translation></message>
  <message><source>column_diameter</source><translation>Prečnik</translation></message>
  <message><source>column_name</source><translation>Naziv</translation></message>
  <message><source>column_validation</source><translation>Kontrola</translation></message>
  <message><source>gcp_import_status</source><translation>Status uvoza orijentacionih tačaka</translation></message>
  <message><source>subtitle</source><translation>Želite li da uvezete orijentacione tačke za svoj skup podataka?</translation></message>
  <message><source>title</source><translation>Uvoz orijentacionih tačaka</translation></message>
  <message><source>repeated_gcp_names</source><translation>Ova imena ima više od jedne tačke: %1.</translation></message>
  <message><source>import_points_read</source><translation>Uvesti tačke koje su mogle da se pročitaju (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Nazad na uvoz</translation></message>
  <message><source>column_accuracy</source><translation>Tačnost</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Kapice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Uspravna crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Beline</translation></message>
  <message><source>column_point_code</source><translation>Kod tačke</translation></message>
  <message><source>column_point_name</source><translation>Naziv tačke</translation></message>
  <message><source>geometry_data_title</source><translation>Uvoz tačaka geometrijskih podataka</translation></message>
  <message><source>loading_geometry_data</source><translation>Učitavanje tačaka geometrijskih podataka</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Kapice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Uspravna crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>Whitespace</source><translation>Beline</translation></message>
  <message><source>column_intensity</source><translation>Intenzitet</translation></message>
  <message><source>column_normal_x</source><translation>Normala X</translation></message>
  <message><source>column_normal_y</source><translation>Normala Y</translation></message>
  <message><source>column_normal_z</source><translation>Normala Z</translation></message>
  <message><source>column_return_count</source><translation>Broj odziva</translation></message>
  <message><source>column_return_index</source><translation>Redni broj odziva</translation></message>
  <message><source>column_scale</source><translation>Razmera</translation></message>
  <message><source>loading_point_cloud</source><translation>Učitavanje oblaka tačaka</translation></message>
  <message><source>point_cloud_title</source><translation>Uvoz oblaka tačaka</translation></message>
  <message><source>intensities_shifted</source><translation>Intenziteti u datoteci imaju predznak, od %1 do %2, kako ih skeneri zapisuju. Svakom je dodato %3, tako da su u oblaku od 0 do %4.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Kapice [^]</translation></message>
  <message><source>Comma [,]</source><translation>Zarez [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Uspravna crta [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Tačka-zarez [;]</translation></message>
  <message><source>Space</source><translation>Razmak</translation></message>
  <message><source>Tab</source><translation>Tabulator</translation></message>
  <message><source>Tilde [~]</source><translation>Tilda [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Horizontalna tačnost</translation></message>
  <message><source>column_image_id_0_based</source><translation>ID slike (od 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>ID slike (od 1)</translation></message>
  <message><source>column_image_name</source><translation>Naziv slike</translation></message>
  <message><source>column_kappa</source><translation>Kapa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Fi</translation></message>
  <message><source>column_pitch</source><translation>Propinjanje (pitch)</translation></message>
  <message><source>column_pitch_offset</source><translation>Propinjanje (pomak)</translation></message>
  <message><source>column_relative_height</source><translation>Relativna visina</translation></message>
  <message><source>column_roll</source><translation>Valjanje (roll)</translation></message>
  <message><source>column_roll_offset</source><translation>Valjanje (pomak)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Vreme očitavanja senzora</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Vertikalna tačnost</translation></message>
  <message><source>column_x_accuracy</source><translation>Tačnost X</translation></message>
  <message><source>column_x_speed</source><translation>Brzina X</translation></message>
  <message><source>column_y_accuracy</source><translation>Tačnost Y</translation></message>
  <message><source>column_y_speed</source><translation>Brzina Y</translation></message>
  <message><source>column_yaw</source><translation>Skretanje (yaw)</translation></message>
  <message><source>column_yaw_offset</source><translation>Skretanje (pomak)</translation></message>
  <message><source>column_z_accuracy</source><translation>Tačnost Z</translation></message>
  <message><source>file_open_title</source><translation>Izaberite datoteku telemetrije</translation></message>
  <message><source>metadata_from_file</source><translation>Metapodaci iz spoljne datoteke</translation></message>
  <message><source>metadata_from_images</source><translation>Metapodaci iz slika</translation></message>
  <message><source>no_image_has_position</source><translation>Nijedna od %1 fotografija nema GPS položaj u oznakama EXIF ili XMP, pa iz njih nema šta da se uveze: projekat ostaje u lokalnim koordinatama. Za uvoz položaja iz datoteke izaberite je dugmetom pored izvora.</translation></message>
  <message><source>reimport</source><translation>Ponovo uvezi</translation></message>
  <message><source>skip</source><translation>Preskoči</translation></message>
  <message><source>telemetery_import_status</source><translation>Status uvoza telemetrije</translation></message>
  <message><source>telemetry_loading</source><translation>Učitavanje telemetrije</translation></message>
  <message><source>title</source><translation>Uvoz telemetrije</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>current_crs</source><translation>Trenutni: %1</translation></message>
  <message><source>local_cs</source><translation>Lokalni koordinatni sistem (bez)</translation></message>
  <message><source>no_reprojection_note</source><translation>Menja se samo koordinatni sistem projekta: nijedan podatak se ne pomera.</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>title</source><translation>Koordinatni sistem projekta</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Rendgen</translation></message>
  <message><source>object_name</source><translation>Naziv objekta:</translation></message>
  <message><source>point_cloud</source><translation>Oblak tačaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase tačaka:</translation></message>
  <message><source>target_resolution</source><translation>Ciljna rezolucija:</translation></message>
  <message><source>color_transparency</source><translation>Providnost boje:</translation></message>
  <message><source>transparent_background</source><translation>Providna pozadina:</translation></message>
  <message><source>generate</source><translation>Generiši</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Poravnaj model</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>help_text</source><translation>Započnite poravnanje modela klikom na pogled odozgo, spreda ili zdesna.</translation></message>
  <message><source>view</source><translation>Pogled:</translation></message>
  <message><source>angle</source><translation>Ugao:</translation></message>
  <message><source>view_top</source><translation>Odozgo</translation></message>
  <message><source>view_front</source><translation>Spreda</translation></message>
  <message><source>view_right</source><translation>Zdesna</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Proračun osnove/preseka</translation></message>
  <message><source>title_layout</source><translation>Proračun osnove</translation></message>
  <message><source>title_section</source><translation>Proračun preseka</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>help_text</source><translation>Da biste izračunali novu osnovu, započnite klikom na pogled spreda ili zdesna.&lt;br&gt;Da biste izračunali novi presek, započnite klikom na pogled odozgo.</translation></message>
  <message><source>object_name</source><translation>Naziv objekta:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X maks:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y maks:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z maks:</translation></message>
  <message><source>snapping_plane_height</source><translation>Visina ravni privlačenja:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Levi odmak:</translation></message>
  <message><source>right_offset</source><translation>Desni odmak:</translation></message>
  <message><source>create_as_new</source><translation>Napravi novi:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Svojstva</translation></message>
  <message><source>object_name</source><translation>Naziv objekta</translation></message>
  <message><source>calculation_parameters</source><translation>Parametri proračuna</translation></message>
  <message><source>view_parameters</source><translation>Parametri prikaza</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>transparent_background_yes</source><translation>Da</translation></message>
  <message><source>transparent_background_no</source><translation>Ne</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Proračun normala oblaka</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>title</source><translation>Pomeri</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Boja:</translation></message>
  <message><source>live_preview</source><translation>Pregled uživo</translation></message>
  <message><source>title</source><translation>Izbor po boji</translation></message>
  <message><source>tolerance</source><translation>Tolerancija:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD sloj</translation></message>
  <message><source>cad_lines</source><translation>Generisanje tačaka u oblasti CAD linija</translation></message>
  <message><source>cad_no_lines</source><translation>U izabranim CAD slojevima nisu pronađene zatvorene linije</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>from_selection</source><translation>Iz trenutnog izbora</translation></message>
  <message><source>grid_cell_size</source><translation>Razmak tačaka rastera:</translation></message>
  <message><source>interpolate_radius</source><translation>Radijus interpolacije:</translation></message>
  <message><source>layer_selection_notice</source><translation>Zatvorene linije iz izabranih slojeva koristiće se kao oblast generisanja tačaka.</translation></message>
  <message><source>point_cloud</source><translation>Oblak tačaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase tačaka:</translation></message>
  <message><source>select</source><translation>Izaberi</translation></message>
  <message><source>select_lowest</source><translation>Privuci na najnižu:</translation></message>
  <message><source>select_option</source><translation>Izaberite opciju:</translation></message>
  <message><source>title</source><translation>Generator rastera tačaka iz CAD-a</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>code</source><translation>Kod:</translation></message>
  <message><source>name</source><translation>Naziv:</translation></message>
  <message><source>new_point_class</source><translation>Napravi novu klasu</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>title</source><translation>Klasa tačaka</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>new_number_points</source><translation>Novi broj tačaka:</translation></message>
  <message><source>point_cloud</source><translation>Oblak tačaka:</translation></message>
  <message><source>point_cloud_classes</source><translation>Klase tačaka:</translation></message>
  <message><source>reduce</source><translation>Smanji</translation></message>
  <message><source>title</source><translation>Smanjenje broja tačaka oblaka</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Krug</translation></message>
  <message><source>circle_parameter</source><translation>Prečnik:</translation></message>
  <message><source>control</source><translation>Kontrola</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Opšti parametar:</translation></message>
  <message><source>general_type</source><translation>Opšti tip markera:</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>import_gcp_data</source><translation>Uvezi GCP podatke</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Uvoz položaja GCP na slikama</translation></message>
  <message><source>import_label</source><translation>Uvezite položaje GCP na slikama i preskočite ručno lociranje GCP na slikama. Ovaj korak nije obavezan.</translation></message>
  <message><source>no_value</source><translation>bez vrednosti</translation></message>
  <message><source>other</source><translation>Ručno</translation></message>
  <message><source>parameter</source><translation>Parametar</translation></message>
  <message><source>square</source><translation>Šahovsko polje</translation></message>
  <message><source>square_parameter</source><translation>Veličina:</translation></message>
  <message><source>type</source><translation>Tip markera</translation></message>
  <message><source>replace_gcps_title</source><translation>Zameniti orijentacione tačke</translation></message>
  <message><source>replace_gcps_text</source><translation>Ovih tačaka nema u datoteci i bile bi uklonjene sa svojim oznakama (oznaka: %2): %1. Tačke istog naziva zadržavaju oznake, uloge i mete.</translation></message>
  <message><source>replace_gcps</source><translation>Zameni</translation></message>
  <message><source>keep_gcps</source><translation>Zadrži tačke kakve jesu</translation></message>
  <message><source>accuracy</source><translation>Tačnost</translation></message>
  <message><source>accuracy_from_fit</source><translation>Iz prilagođavanja</translation></message>
  <message><source>accuracy_tip</source><translation>Koliko izmereni položaj sme da odstupa, kao srednja kvadratna vrednost. „Iz prilagođavanja“ izvodi je iz toga koliko se sve tačke međusobno slažu.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Iz %1 nije moguće pročitati nijedan položaj GCP na slikama. Oznake ostaju nepromenjene.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>Uvoz položaja GCP na slikama</translation></message>
  <message><source>select_gcp_file</source><translation>Izaberite GCP datoteku</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>finalizing</source><translation>Završavanje orijentacije ...</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>unsaved_marks_title</source><translation>Napustiti georeferenciranje</translation></message>
  <message><source>unsaved_marks_text</source><translation>Orijentacione tačke ili njihove oznake su se promenile. Zadržati ih u projektu bez georeferenciranja ili ih odbaciti?</translation></message>
  <message><source>keep_marks</source><translation>Zadrži</translation></message>
  <message><source>discard_marks</source><translation>Odbaci</translation></message>
  <message><source>go_on</source><translation>Nastavi georeferenciranje</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Obriši sve oznake</translation></message>
  <message><source>clear_mark</source><translation>Obriši oznaku</translation></message>
  <message><source>clear_unknown_marks</source><translation>Obriši nepoznate oznake</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Potvrdi nepoznate oznake</translation></message>
  <message><source>detect_targets</source><translation>Detektuj GCP markere</translation></message>
  <message><source>detecting_targets</source><translation>Detekcija markera</translation></message>
  <message><source>estimated_errors</source><translation>Procenjene greške GCP:</translation></message>
  <message><source>identifying_targets</source><translation>Identifikacija markera</translation></message>
  <message><source>locate_gcps</source><translation>Lociraj GCP</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Izabrana GCP:</translation></message>
  <message><source>next_image</source><translation>Sledeća slika</translation></message>
  <message><source>previous_image</source><translation>Prethodna slika</translation></message>
  <message><source>mark_place_taken</source><translation>%1 je već označena na tom mestu fotografije, pa %2 nije označena tamo.</translation></message>
  <message><source>mark_photograph_off</source><translation>Ova fotografija je isključena, pa %1 nije označena na njoj: njene oznake se nigde ne računaju.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Ova fotografija nije orijentisana, pa %1 nije označena na njoj: njene oznake se nigde ne računaju.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Za nastavak označite bar tri orijentacione tačke koje nisu na jednoj pravoj, svaku na dve fotografije.</translation></message>
  <message><source>needs_second_photograph</source><translation>Treba drugu fotografiju</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označena samo na %1: tački za upotrebu trebaju oznake na dve fotografije</translation></message>
  <message><source>marks_disagree</source><translation>Oznake se ne slažu</translation></message>
  <message><source>marks_disagree_tip</source><translation>Njegove oznake se ne seku u jednoj tački: proverite da li svaka leži na meti ove tačke</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>Izravnanje nije završeno. Projekat ostaje nepromenjen.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>Izravnanje je znatno promenilo modele kamera. Proverite orijentacione tačke i njihove oznake.</translation></message>
  <message><source>estimated_error</source><translation>Procenjena greška:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation_summary</source><translation>Pregled orijentacije</translation></message>
  <message><source>progress_title</source><translation>Orijentacija</translation></message>
  <message><source>total</source><translation>Ukupno</translation></message>
  <message><source>residual_sign</source><translation>Svaka greška je izmereni položaj tačke umanjen za položaj koji mere fotografije.</translation></message>
  <message><source>rms_gcps</source><translation>RMS orijentacionih tačaka (%1): %2 položajno, %3 visinski, %4 ukupno</translation></message>
  <message><source>rms_validation</source><translation>RMS kontrolnih tačaka (%1): %2 položajno, %3 visinski, %4 ukupno</translation></message>
  <message><source>accuracy</source><translation>Tačnost</translation></message>
  <message><source>mark_point</source><translation>Oznaka tačke</translation></message>
  <message><source>mark_photograph</source><translation>Fotografija</translation></message>
  <message><source>mark_residual</source><translation>Do izravnate tačke</translation></message>
  <message><source>mark_residual_tip</source><translation>Koliko je svaka oznaka udaljena od mesta na kojem njena fotografija prikazuje tačku kako ju je smestilo izravnanje, u pikselima. Kartica snimaka meri oznaku do izmerene tačke.</translation></message>
  <message><source>marked_once</source><translation>Označena samo na %1: tački za upotrebu trebaju oznake na dve fotografije</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Detekcija markera</translation></message>
  <message><source>detection_overview</source><translation>Pregled detekcije</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_failed</source><translation>Položaje GCP na slikama nije moguće zapisati u %1.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>Izvoz položaja GCP na slikama</translation></message>
  <message><source>export_label</source><translation>Izvezite položaje GCP na slikama. Tako možete preskočiti lociranje GCP tačaka na slikama ako budete morali ponovo da pokrenete orijentaciju. Ovaj korak nije obavezan.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Aktiviraj</translation></message>
  <message><source>set_unactive_button</source><translation>Deaktiviraj</translation></message>
  <message><source>zoom</source><translation>Zumiranje</translation></message>
  <message><source>detection_not_done</source><translation>Traženje meta nije dovršeno: vratite se i ponovo dođite na ovu stranicu.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Za nastavak bar tri orijentacione tačke koje nisu na jednoj pravoj trebaju aktivne oznake na po dve fotografije.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Iz %1 nije moguće pročitati nijedan položaj GCP na slikama. Oznake ostaju nepromenjene.</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>reimport</source><translation>Ponovo uvezi</translation></message>
  <message><source>title</source><translation>Izaberite tip markera</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Orijentacija</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>Orijentacija je znatno promenila modele kamera. Proverite telemetriju.</translation></message>
  <message><source>estimated_error</source><translation>Procenjena greška:</translation></message>
  <message><source>label</source><translation>Tabela sadrži greške procenjenih položaja kamera na osnovu GPS podataka.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orientation</source><translation>Orijentacija</translation></message>
  <message><source>performing_orientation</source><translation>Izvođenje orijentacije</translation></message>
  <message><source>title</source><translation>Pregled orijentacije</translation></message>
  <message><source>total</source><translation>Ukupno</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>contour_lines</source><translation>Izohipse</translation></message>
  <message><source>empty_region</source><translation>Oblast je prazna ili prevelika za veličinu piksela.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 piksela (%3 megapiksela)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>Slika bi imala %1, a JPEG datoteka sadrži najviše %2 piksela po stranici. Izaberite veću veličinu piksela, manju oblast ili TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>Slika bi imala %1 i trebalo bi joj %2 memorije, a dostupno je %3. Izaberite veću veličinu piksela ili manju oblast.</translation></message>
  <message><source>image_large</source><translation>Slika će imati %1: potrebno joj je %2 memorije od dostupnih %3 i do %4 na disku, gde je slobodno %5. Izvesti je?</translation></message>
  <message><source>export</source><translation>Izvezi</translation></message>
  <message><source>export_image_title</source><translation>Izvoz ortofota kao slike</translation></message>
  <message><source>export_pdf_title</source><translation>Izvoz ortofota kao PDF</translation></message>
  <message><source>exporting</source><translation>Izvoz ortofota</translation></message>
  <message><source>file</source><translation>Datoteka:</translation></message>
  <message><source>landscape</source><translation>Položeno</translation></message>
  <message><source>nothing_to_export</source><translation>Najpre izaberite datoteku i oblast.</translation></message>
  <message><source>orientation</source><translation>Orijentacija:</translation></message>
  <message><source>overlays</source><translation>Iscrtaj preko ortofota</translation></message>
  <message><source>paper_size</source><translation>Veličina papira:</translation></message>
  <message><source>pdf_filter</source><translation>PDF format (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Veličina piksela:</translation></message>
  <message><source>portrait</source><translation>Uspravno</translation></message>
  <message><source>profiles</source><translation>Profili</translation></message>
  <message><source>scale</source><translation>Razmera:</translation></message>
  <message><source>unsupported_format</source><translation>Izvezite u JPEG, TIFF ili PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Izvoz ortofota - Nepodržan format</translation></message>
  <message><source>volumes</source><translation>Zapremine</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Razlika: </translation></message>
  <message><source>dof_cut</source><translation>Iseci ortofoto</translation></message>
  <message><source>max_coordinate</source><translation>Maks. koordinata: </translation></message>
  <message><source>min_coordinate</source><translation>Min. koordinata: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>dof_cut</source><translation>Iseci ortofoto</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
  <message><source>region_of_interest</source><translation>Podesite oblast od interesa</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Veličina pretapanja:</translation></message>
  <message><source>failure_message</source><translation>Jedan ili više ortofota nije moguće iseći na željenu rezoluciju. Izaberite manju oblast ili nižu rezoluciju i pokušajte ponovo.</translation></message>
  <message><source>failure_title</source><translation>Greška pri pripremi ortofota</translation></message>
  <message><source>merge_selection</source><translation>Spoji izbor</translation></message>
  <message><source>merging</source><translation>Spajanje ortofota</translation></message>
  <message><source>orthophoto_merge</source><translation>Spajanje ortofota</translation></message>
  <message><source>paste_selected_dof</source><translation>Nalepi izabrani ortofoto</translation></message>
  <message><source>preparing</source><translation>Priprema...</translation></message>
  <message><source>select_merge_area</source><translation>Izaberite oblast spajanja</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>merge_wizard</source><translation>Čarobnjak za spajanje</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>definition_line</source><translation>Definiciona linija</translation></message>
  <message><source>depth_size</source><translation>Dubina:</translation></message>
  <message><source>desired_resolution</source><translation>Željena rezolucija:</translation></message>
  <message><source>dof_size</source><translation>Veličina ortofota:</translation></message>
  <message><source>error_no_box</source><translation>Greška: Nije moguće izračunati ortofoto. Ortoravan nije definisana.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Greška: Nije moguće izračunati ortofoto. Izračunajte mrežu ili oblak tačaka i pokušajte ponovo.</translation></message>
  <message><source>error_no_texture</source><translation>Greška: Nije moguće izračunati ortofoto. Mreža nema teksturu.</translation></message>
  <message><source>flip_box</source><translation>Okreni kvadar</translation></message>
  <message><source>height_size</source><translation>Visina:</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>orthoplane_calculation</source><translation>Proračun digitalnog ortofota (proizvoljna ravan)</translation></message>
  <message><source>pitch_rotation</source><translation>Propinjanje:</translation></message>
  <message><source>position</source><translation>Položaj</translation></message>
  <message><source>roll_rotation</source><translation>Valjanje:</translation></message>
  <message><source>rotation</source><translation>Rotacija</translation></message>
  <message><source>size</source><translation>Veličina</translation></message>
  <message><source>source</source><translation>Izvor:</translation></message>
  <message><source>width_size</source><translation>Širina:</translation></message>
  <message><source>yaw_rotation</source><translation>Skretanje:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Približna dužina segmenta:</translation></message>
  <message><source>cad_lines</source><translation>Proračun profila po CAD linijama</translation></message>
  <message><source>cad_no_lines</source><translation>U izabranim CAD slojevima nisu pronađene linije</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Izračunaj poprečne profile:</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>consider_points_within</source><translation>Uzmi u obzir tačke unutar rastojanja:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Rastojanje između poprečnih profila:</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>layer_selection_notice</source><translation>Linije iz izabranih slojeva koristiće se za proračun profila.</translation></message>
  <message><source>length_transverse_profile</source><translation>Dužina poprečnog profila sa svake strane:</translation></message>
  <message><source>profile_calculation</source><translation>Proračun profila</translation></message>
  <message><source>profile_definition_line</source><translation>Izaberite definicionu liniju profila</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Proračun zapremine po CAD linijama</translation></message>
  <message><source>cad_no_lines</source><translation>U izabranim CAD slojevima nisu pronađene zatvorene linije</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>first_surface</source><translation>Početna površ:</translation></message>
  <message><source>from_cad</source><translation>Iz CAD-a</translation></message>
  <message><source>from_selection</source><translation>Iz trenutnog izbora</translation></message>
  <message><source>interpolate_surface</source><translation>Interpoliraj površ</translation></message>
  <message><source>layer_selection_notice</source><translation>Zatvorene linije iz izabranih slojeva koristiće se kao izbor mreže pri proračunu zapremine.</translation></message>
  <message><source>no_interpolation</source><translation>Interpolacija nije dostupna za potpunu 3D mrežu. Izaberite obe površi.</translation></message>
  <message><source>nothing_selected</source><translation>Na %1 u 3D prikazu ništa nije izabrano: tamo izaberite oblast zapremine ili je preuzmite iz zatvorenih CAD linija pomoću Iz CAD-a.</translation></message>
  <message><source>nothing_selected_title</source><translation>Ništa nije izabrano</translation></message>
  <message><source>second_surface</source><translation>Završna površ:</translation></message>
  <message><source>select_option</source><translation>Izaberite opciju:</translation></message>
  <message><source>surfaces_same</source><translation>Izabrane površi su iste, izaberite različite površi</translation></message>
  <message><source>title</source><translation>Proračun zapremine</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Sve zapremine</translation></message>
  <message><source>area2d</source><translation>2D površina:</translation></message>
  <message><source>area3d</source><translation>3D površina:</translation></message>
  <message><source>cut</source><translation>Iskop:</translation></message>
  <message><source>fill</source><translation>Nasip:</translation></message>
  <message><source>name</source><translation>Naziv:</translation></message>
  <message><source>ok</source><translation>U redu</translation></message>
  <message><source>selected</source><translation>Izabrana zapremina</translation></message>
  <message><source>total</source><translation>Ukupno:</translation></message>
  <message><source>volume_results</source><translation>Rezultati zapremine</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD sloj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>detect</source><translation>Detektuj</translation></message>
  <message><source>threshold</source><translation>Prag</translation></message>
  <message><source>title</source><translation>Automatska detekcija linija</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>classification</source><translation>Klasifikacija</translation></message>
  <message><source>default</source><translation>Podrazumevano</translation></message>
  <message><source>finish</source><translation>Završi</translation></message>
  <message><source>next</source><translation>Dalje</translation></message>
  <message><source>recalculate</source><translation>Ponovo izračunaj</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Veličina ćelije mreže pravilnog rastera:</translation></message>
  <message><source>normal_angle</source><translation>Nagib terena:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Oblak tačaka iz laserskog skeniranja (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Visina terena:</translation></message>
  <message><source>select_classify_cloud</source><translation>Klasifikacija oblaka tačaka</translation></message>
  <message><source>select_cloud</source><translation>Izaberite oblak tačaka:</translation></message>
  <message><source>smoothing_factor</source><translation>Faktor zaglađivanja:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Najveće rastojanje zaglađivanja:</translation></message>
  <message><source>terrain_distance</source><translation>Najmanja visina:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Priprema podataka za prvi korak klasifikacije</translation></message>
  <message><source>select_classify_cloud</source><translation>Korak klasifikacije 1</translation></message>
  <message><source>step1_subtitle</source><translation>Izaberite nekoliko najvećih oblasti terena u svim delovima oblaka tačaka. Možete završiti ako ste zadovoljni rezultatom.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Priprema podataka za drugi korak klasifikacije</translation></message>
  <message><source>select_classify_cloud</source><translation>Korak klasifikacije 2</translation></message>
  <message><source>step2_subtitle</source><translation>Možete izabrati delove terena koji nedostaju ili poništiti izbor pogrešnih klasifikacija i ponovo izračunati. Možete završiti ako ste zadovoljni rezultatom.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>project</source><translation>Projektuj</translation></message>
  <message><source>project_to</source><translation>Projektuj na:</translation></message>
  <message><source>project_to_highest</source><translation>Najvišu tačku</translation></message>
  <message><source>project_to_lowest</source><translation>Najnižu tačku</translation></message>
  <message><source>title</source><translation>Projektovanje CAD elemenata na mrežu</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Prijavite se na servis u oblaku na %1.</translation></message>
  <message><source>login_title</source><translation>Prijava</translation></message>
  <message><source>password</source><translation>Lozinka:</translation></message>
  <message><source>project_id</source><translation>Projekat u oblaku:</translation></message>
  <message><source>target_text</source><translation>Datoteka projekta %1 otprema se u ovaj projekat servisa u oblaku.</translation></message>
  <message><source>target_title</source><translation>Odredište</translation></message>
  <message><source>title</source><translation>Otpremanje u oblak</translation></message>
  <message><source>upload</source><translation>Otpremi</translation></message>
  <message><source>upload_name</source><translation>Naziv otpremanja:</translation></message>
  <message><source>user</source><translation>Korisnik:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Pregledaj:</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>create</source><translation>Napravi</translation></message>
  <message><source>digital_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data</source><translation>Ulazni podaci</translation></message>
  <message><source>none</source><translation>nijedan</translation></message>
  <message><source>note</source><translation>NAPOMENA: Za izradu izveštaja o merenjima potrebni su naziv projekta, izlazni direktorijum i bar jedna zapremina ili profil.</translation></message>
  <message><source>output_dir</source><translation>Izlazni direktorijum:</translation></message>
  <message><source>output_params</source><translation>Izlazni parametri</translation></message>
  <message><source>profiles</source><translation>Profili:</translation></message>
  <message><source>project_name</source><translation>Naziv projekta:</translation></message>
  <message><source>select_dir</source><translation>Izaberite izlazni direktorijum</translation></message>
  <message><source>title</source><translation>Opcije izveštaja o merenjima</translation></message>
  <message><source>volumes</source><translation>Zapremine:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>create</source><translation>Napravi</translation></message>
  <message><source>input_data</source><translation>Ulazni podaci</translation></message>
  <message><source>input_data_dsm</source><translation>Mreža pravilnog rastera:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Ortofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Oblak tačaka:</translation></message>
  <message><source>note</source><translation>NAPOMENA: Za izradu opšteg izveštaja potrebni su naziv projekta, izlazni direktorijum, orijentisan skup slika i bar po jedan oblak tačaka, mreža pravilnog rastera i ortofoto.</translation></message>
  <message><source>output_dir</source><translation>Izlazni direktorijum:</translation></message>
  <message><source>output_params</source><translation>Izlazni parametri</translation></message>
  <message><source>project_name</source><translation>Naziv projekta:</translation></message>
  <message><source>select_dir</source><translation>Izaberite izlazni direktorijum</translation></message>
  <message><source>title</source><translation>Opcije izveštaja</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Kamere</translation></message>
  <message><source>file_open_fail</source><translation>Otvaranje datoteke nije uspelo</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Greška: neodgovarajuća rezolucija kadra</translation></message>
  <message><source>initialization_fail</source><translation>Inicijalizacija nije uspela</translation></message>
  <message><source>path_list_name</source><translation>Putanje</translation></message>
  <message><source>video_duration</source><translation>Trajanje</translation></message>
  <message><source>video_run</source><translation>Pokreni</translation></message>
  <message><source>video_run_completed</source><translation>Završeno</translation></message>
  <message><source>video_run_preview</source><translation>Pregled</translation></message>
  <message><source>video_run_previewing</source><translation>Pregled u toku</translation></message>
  <message><source>video_run_record</source><translation>Snimi</translation></message>
  <message><source>video_run_recording</source><translation>Snimanje</translation></message>
  <message><source>video_run_stop</source><translation>Zaustavi</translation></message>
  <message><source>video_run_stopped</source><translation>Zaustavljeno</translation></message>
  <message><source>window_title</source><translation>Video snimač</translation></message>
  <message><source>write_fail</source><translation>Zapisivanje videa nije uspelo</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Dodaj</translation></message>
  <message><source>camera_list_item</source><translation>Kamera</translation></message>
  <message><source>camera_list_modify</source><translation>Izmeni</translation></message>
  <message><source>camera_list_remove</source><translation>Ukloni</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nova putanja</translation></message>
  <message><source>path_create</source><translation>Napravi</translation></message>
  <message><source>path_create_tooltip</source><translation>Napravi novu putanju</translation></message>
  <message><source>path_delete_msg</source><translation>Želite li da obrišete putanju</translation></message>
  <message><source>path_delete_title</source><translation>Brisanje putanje</translation></message>
  <message><source>path_delete_tooltip</source><translation>Obriši putanju</translation></message>
  <message><source>path_edit_tooltip</source><translation>Izaberi i uredi putanju</translation></message>
  <message><source>path_export_tooltip</source><translation>Izvezi putanju u datoteku</translation></message>
  <message><source>path_import</source><translation>Uvezi</translation></message>
  <message><source>path_import_tooltip</source><translation>Uvezi putanju iz datoteke</translation></message>
  <message><source>path_load</source><translation>Učitaj putanju</translation></message>
  <message><source>path_loading</source><translation>Učitavanje putanje</translation></message>
  <message><source>path_name_tooltip</source><translation>Dvaput kliknite da biste promenili naziv</translation></message>
  <message><source>path_save</source><translation>Sačuvaj putanju</translation></message>
  <message><source>path_saving</source><translation>Čuvanje putanje</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Protok bitova</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>frame_rate</source><translation>Broj kadrova u sekundi</translation></message>
  <message><source>output_file</source><translation>Izlazna datoteka</translation></message>
  <message><source>save_to</source><translation>Sačuvaj video u</translation></message>
  <message><source>watermark</source><translation>Vodeni žig</translation></message>
  <message><source>window_title</source><translation>Podešavanja izvoza videa</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Izaberite ključni kadar da bi pogled odleteo do njega; Izmeni ga zamenjuje trenutnim pogledom, Ukloni ga briše.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Putanje se čuvaju sa projektom i mogu se izvoziti u datoteke putanja kamere i uvoziti iz njih.</translation></message>
  <message><source>advanced_options_title</source><translation>Napredne opcije:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Napravite putanju na kartici Putanje ili ovde jednostavno pritisnite Dodaj da biste započeli novu.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Pomerite 3D prikaz na prvu tačku gledišta leta i pritisnite Dodaj.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Pređite na svaku sledeću tačku gledišta i ponovo pritisnite Dodaj; potrebna su bar dva ključna kadra.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Podesite trajanje celog leta u sekundama.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Pritisnite Pregled da biste gledali let u prikazu u realnom vremenu.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Pritisnite Snimi, izaberite video datoteku, broj kadrova u sekundi i protok bitova, i potvrdite.</translation></message>
  <message><source>recording_instructions_title</source><translation>Uputstvo za snimanje:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>flight_height</source><translation>Visina leta:</translation></message>
  <message><source>mixed</source><translation>različito</translation></message>
  <message><source>title</source><translation>Podesi visinu leta</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>mixed</source><translation>Različito</translation></message>
  <message><source>title</source><translation>Ažuriranje tačnosti položaja</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>Optimizovani parametri kamere znatno se razlikuju od početnih vrednosti. Žižna daljina se promenila za više od %1.</translation></message>
  <message><source>title</source><translation>Parametri kamere su preoptimizovani</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Izgleda da telemetrija i podaci orijentacionih tačaka nisu usklađeni. Proverite da li su svi podaci ispravno uvezeni.</translation></message>
  <message><source>title</source><translation>Neusklađeni podaci</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetrija</translation></message>
  <message><source>projection</source><translation>Projekcija</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>import</source><translation>Uvezi</translation></message>
  <message><source>reimport</source><translation>Ponovo uvezi</translation></message>
  <message><source>close</source><translation>Zatvori</translation></message>
  <message><source>manually_set_precision</source><translation>Ručno podesi tačnost</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Pomak GPS/INS u odnosu na kameru</translation></message>
  <message><source>flight_height</source><translation>Visina leta</translation></message>
  <message><source>header_image</source><translation>Slika</translation></message>
  <message><source>header_lat</source><translation>Geografska širina</translation></message>
  <message><source>header_lon</source><translation>Geografska dužina</translation></message>
  <message><source>header_degree</source><translation>°</translation></message>
  <message><source>header_alt</source><translation>Nadmorska visina</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Visina iznad terena</translation></message>
  <message><source>header_precision</source><translation>Tačnost %1</translation></message>
  <message><source>header_yaw</source><translation>Skretanje</translation></message>
  <message><source>header_pitch</source><translation>Propinjanje</translation></message>
  <message><source>header_roll</source><translation>Valjanje</translation></message>
  <message><source>header_speed</source><translation>Brzina %1</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Vreme očitavanja senzora</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Ažuriranje pomaka kamere</translation></message>
  <message><source>forward</source><translation>Napred:</translation></message>
  <message><source>rightward</source><translation>Desno:</translation></message>
  <message><source>downward</source><translation>Dole:</translation></message>
  <message><source>yaw_relative</source><translation>Relativno skretanje:</translation></message>
  <message><source>pitch_relative</source><translation>Relativno propinjanje:</translation></message>
  <message><source>roll_relative</source><translation>Relativno valjanje:</translation></message>
  <message><source>mixed</source><translation>različito</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Pretvaranje videa u slike</translation></message>
  <message><source>input_file</source><translation>Ulazna datoteka</translation></message>
  <message><source>output_folder</source><translation>Izlazna fascikla</translation></message>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>mode_selection</source><translation>Režim</translation></message>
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
  <message><source>video_invalid</source><translation>Neispravan video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Video nije moguće učitati. Video je možda oštećen</translation></message>
  <message><source>select_dir</source><translation>Izaberite izlazni direktorijum</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>generate_report</source><translation>Napravi izveštaj:</translation></message>
  <message><source>match</source><translation>Upari</translation></message>
  <message><source>matching_mode</source><translation>Režim:</translation></message>
  <message><source>mode_fast</source><translation>Brzi</translation></message>
  <message><source>mode_normal</source><translation>Normalni</translation></message>
  <message><source>mode_precise</source><translation>Precizni</translation></message>
  <message><source>reference_cloud</source><translation>Referentni oblak:</translation></message>
  <message><source>register_error</source><translation>Neke oblake tačaka nije bilo moguće registrovati. Najpre ih ručno registrujte, a zatim ponovite automatsku registraciju.</translation></message>
  <message><source>report_path</source><translation>Putanja izveštaja:</translation></message>
  <message><source>select_dir</source><translation>Izaberite direktorijum</translation></message>
  <message><source>source_clouds</source><translation>Izvorni oblaci:</translation></message>
  <message><source>title</source><translation>Automatska registracija više pogleda</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>error</source><translation>Greška</translation></message>
  <message><source>export_points</source><translation>Izvezi tačke</translation></message>
  <message><source>title</source><translation>Proračun transformacije</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Pregledaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>error</source><translation>Greška</translation></message>
  <message><source>fixed_scale</source><translation>Fiksiraj razmeru:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Fiksiraj osu Z:</translation></message>
  <message><source>generate_report</source><translation>Napravi izveštaj:</translation></message>
  <message><source>meshes</source><translation>Mreže:</translation></message>
  <message><source>none</source><translation>Bez</translation></message>
  <message><source>point_clouds</source><translation>Oblak tačaka:</translation></message>
  <message><source>register</source><translation>Registruj</translation></message>
  <message><source>report_path</source><translation>Putanja izveštaja:</translation></message>
  <message><source>select_dir</source><translation>Izaberite direktorijum</translation></message>
  <message><source>source_data</source><translation>Izaberite objekat:</translation></message>
  <message><source>title</source><translation>Ručna registracija parova</translation></message>
  <message><source>too_few_pairs</source><translation>Za registraciju su potrebne najmanje %1 tačke istog imena na obe strane; sada ih ima %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D greška</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Tačke iz izabranih slojeva koristiće se pri proračunu transformacije.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Izbor CAD slojeva</translation></message>
  <message><source>dummy_text</source><translation>Primer</translation></message>
  <message><source>export_points</source><translation>Izvezi tačke</translation></message>
  <message><source>from_points</source><translation>Polazne tačke</translation></message>
  <message><source>import_points_cad</source><translation>Uvezi tačke iz CAD-a</translation></message>
  <message><source>import_points_file</source><translation>Uvezi tačke iz datoteke</translation></message>
  <message><source>select</source><translation>Izaberi</translation></message>
  <message><source>to_points</source><translation>Ciljne tačke</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Sve izabrane datoteke moraju biti istog formata. Datoteke različitih formata učitajte zasebno.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Više formata</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Primeni transformaciju na projekat</translation></message>
  <message><source>apply_to_project_description</source><translation>položaji kamera, retki oblak tačaka, CAD podaci, oblaci tačaka i potpune 3D mreže</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>Referenca „%1” ostaje gde jeste.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Modeli površi, ortofoto snimci, izohipse, zapremine, profili i rendgenski prikazi ostaju gde jesu.</translation></message>
  <message><source>calculate_parameters</source><translation>Izračunaj parametre</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>center_of_transformation</source><translation>Centar transformacije:</translation></message>
  <message><source>confirm</source><translation>Potvrdi</translation></message>
  <message><source>factor</source><translation>Faktor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kapa:</translation></message>
  <message><source>object_name</source><translation>Naziv objekta</translation></message>
  <message><source>offset</source><translation>Pomak</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Fi:</translation></message>
  <message><source>rotation</source><translation>Rotacija</translation></message>
  <message><source>scale</source><translation>Razmera</translation></message>
  <message><source>transform_project</source><translation>Projekat</translation></message>
  <message><source>transform_title</source><translation>Transformacija objekta</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>Registrovani oblaci (%1):</translation></message>
  <message><source>%1 correspondences found.</source><translation>Pronađeno je korespondencija: %1.</translation></message>
  <message><source>Automatic registration report</source><translation>Izveštaj o automatskoj registraciji</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Oblak %1 je preliminarno registrovan na oblak %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Srednja greška registracije %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Komponente srednje greške registracije markera %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>ID tačke, 3D greška, greška X, greška Y, greška Z</translation></message>
  <message><source>Point list registration report</source><translation>Izveštaj o registraciji po listi tačaka</translation></message>
  <message><source>Project: %1</source><translation>Projekat: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Redosled registracije u čitljivom obliku:</translation></message>
  <message><source>Transformation matrices:</source><translation>Matrice transformacije:</translation></message>
  <message><source>report_error</source><translation>Izveštaj o registraciji</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Ovi redovi datoteke nisu korišćeni:</translation></message>
  <message><source>line_field_count</source><translation>red %1: nema pet polja odvojenih znakom „;“ (naziv; fotografija; x; y; aktivno): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>red %1: nijedna orijentaciona tačka nema naziv %2</translation></message>
  <message><source>line_unknown_image</source><translation>red %1: nijedna fotografija projekta nema naziv %2, sa nastavkom ili bez njega (ili ih ima više, razlikuju se samo veličinom slova)</translation></message>
  <message><source>line_bad_number</source><translation>red %1: koordinata piksela nije broj</translation></message>
  <message><source>more_lines</source><translation>i još %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>red %1: %2 je %3 px od %4 (red %5) na %6; jedna od njih je možda na meti druge</translation></message>
  <message><source>line_repeated</source><translation>red %1: %2 je ponovo označena na %3, umesto reda %4</translation></message>
  <message><source>doubtful_lines</source><translation>Ovi redovi su upotrebljeni; proverite ih:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Rekonstrukcija površine</translation></message>
  <message><source>calculate</source><translation>Izračunaj</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>scene_min</source><translation>Minimum scene:</translation></message>
  <message><source>scene_max</source><translation>Maksimum scene:</translation></message>
  <message><source>scene_range_note</source><translation>Napomena: Opseg scene može se zadati definisanjem graničnog okvira.</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>filtered_spawning</source><translation>Filtrirane mape dubine (stvaranje):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Za stvaranje voksela koristi filtrirane mape dubine umesto sirovih.</translation></message>
  <message><source>filtered_voting</source><translation>Filtrirane mape dubine (glasanje):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Za glasove o podacima voksela koristi filtrirane mape dubine umesto sirovih.</translation></message>
  <message><source>iterations</source><translation>Iteracije:</translation></message>
  <message><source>iterations_tip</source><translation>Broj iteracija optimizacije. Više iteracija poboljšava tačnost, ali produžava proračun.</translation></message>
  <message><source>regularization</source><translation>Regularizacija:</translation></message>
  <message><source>regularization_tip</source><translation>Parametar regularizacije koji uravnotežuje vernost podacima i glatkoću. Veće vrednosti bliže prate ulazne podatke, manje daju glađe površi.</translation></message>
  <message><source>tv_relaxation</source><translation>Relaksacija TV:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Parametar relaksacije: brojčana veličina koja određuje spregu među jednačinama; treba da bude mala.</translation></message>
  <message><source>tgv_theta</source><translation>Teta TGV:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Parametar teta metode TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>Alfa 1 TGV:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Parametar alfa 1 metode TGV (težina TGV-a prvog reda).</translation></message>
  <message><source>tgv_alpha0</source><translation>Alfa 0 TGV:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Parametar alfa 0 metode TGV (težina TGV-a drugog reda).</translation></message>
  <message><source>tgv_tolerance</source><translation>Tolerancija TGV:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerancija: najmanja promena funkcionala energije pri kojoj se optimizacija nastavlja. Manje vrednosti traže više iteracija, ali mogu da konvergiraju boljem rešenju.</translation></message>
  <message><source>level_offset</source><translation>Pomak nivoa:</translation></message>
  <message><source>level_offset_tip</source><translation>Pomak nivoa: pozitivan za veće voksele, negativan za manje. 0 je nivo koji daju mape dubine.</translation></message>
  <message><source>empty_space_weight</source><translation>Težina praznog prostora:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Težinski faktor koji smanjuje uticaj pogrešnih dubina iza stvarne površi.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Najviše voksela u memoriji:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Najveći broj voksela (u milionima) koji može da se drži u memoriji. Ako se prekorači, algoritam koristi disk. 0 znači odrediti prema dostupnoj memoriji.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Najmanje uzoraka po vokselu:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Uklanja voksele koji sadrže manje uzoraka od zadatog broja. Neki vokseli mogu da nastanu iz šumovitih podataka; veća vrednost ih smanjuje i ubrzava proračun.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Najmanje glasova po vokselu:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Uklanja glasove voksela koji nemaju bar toliko glasova. 1 uvek zadržava sve glasove.</translation></message>
  <message><source>balancing_mode</source><translation>Način uravnoteženja:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Određuje kako se uravnotežuje oktalno stablo. Uravnoteženje nameće da se nivoi susednih voksela razlikuju najviše za 1. Ovaj način određuje koji se vokseli smatraju „susedima”.</translation></message>
  <message><source>use_gpu</source><translation>Koristi GPU:</translation></message>
  <message><source>use_gpu_tip</source><translation>Računaj na grafičkoj kartici. Potrebna je grafička kartica sa podrškom za CUDA.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Metoda izdvajanja mreže:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Dualno konturisanje: manje trouglova, uredne granice delova, ali interpolirano&#10;Primarno konturisanje: manje trouglova&#10;Koračajući tetraedri: veoma mnogo trouglova</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Broj grubljih nivoa CTF:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Koliko nivoa grubljih od najvišeg nivoa stabla izračunati u postupku od grubog ka finom (CTF). -1 izračunava sve, 0 samo završni nivo.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Faktor širine uz površ:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Ova vrednost × poluprečnik piksela mape dubine = interval uz površ: dužina intervala glasanja ispred površi (vrednosti od +1 do 0) u 3D prostoru za svaki piksel mape dubine.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Faktor širine zaklanjanja:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Ova vrednost × interval uz površ = dužina intervala glasanja iza površi (glasovi od 0 do -1 i zatim glasovi -1) u 3D prostoru za svaki piksel mape dubine.</translation></message>
  <message><source>unvoted_to_full</source><translation>Vokseli bez glasova kao puni:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Da li posle integracije vokselima bez glasova iz mapa dubine dodati jedan glas za pun prostor.</translation></message>
  <message><source>use_tgv</source><translation>Koristi TGV:</translation></message>
  <message><source>use_tgv_tip</source><translation>Da li koristiti optimizaciju TGV umesto TV.</translation></message>
  <message><source>use_mipmaps</source><translation>Koristi mipmape:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Da li napraviti mipmape mapa dubine i uzorkovati iz njih.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Faktor pojednostavljenja mreže:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Koliko puta smanjiti broj trouglova mreže. 1 daje izvornu, nepojednostavljenu mrežu. Nepojednostavljena mreža uvek ostaje na disku.</translation></message>
  <message><source>cleanup_mesh</source><translation>Očisti mrežu:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>Automatski očisti mrežu (inače može da se očisti desnim klikom).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Uzorkovanje najbližeg suseda (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Uzorkovanje po najbližem susedu; radi samo na CPU-u i BEZ MIPMAPA.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Težina jezgra (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Ponderiše broj glasova veličinom voksela projektovanog na mapu dubine (samo CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Oboji mrežu:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>Boji trouglove (to NE znači proračun teksture).</translation></message>
  <message><source>balancing_face</source><translation>Površ</translation></message>
  <message><source>balancing_edge</source><translation>Ivica</translation></message>
  <message><source>balancing_corner</source><translation>Teme</translation></message>
  <message><source>primal_contouring</source><translation>Primarno konturisanje</translation></message>
  <message><source>dual_contouring</source><translation>Dualno konturisanje</translation></message>
  <message><source>marching_tetrahedra</source><translation>Koračajući tetraedri</translation></message>
  <message><source>millions_suffix</source><translation> mil.</translation></message>
</context>
</TS>
