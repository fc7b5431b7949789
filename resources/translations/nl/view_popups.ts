<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>BundleAdjustmentWidget</name>
  <message><source>all</source><translation>Alle</translation></message>
  <message><source>all_tooltip</source><translation>Alle: alle beeldparen matchen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>feature_detection</source><translation>Kenmerkdetectie</translation></message>
  <message><source>feature_extraction_mode</source><translation>Niveau van kenmerkdetectie:</translation></message>
  <message><source>feature_extraction_mode_extreme</source><translation>Extreem</translation></message>
  <message><source>feature_extraction_mode_high</source><translation>Hoog</translation></message>
  <message><source>feature_extraction_mode_normal</source><translation>Normaal</translation></message>
  <message><source>generic_pair</source><translation>Algemeen</translation></message>
  <message><source>generic_pair_tooltip</source><translation>Algemeen: alleen gelijkende beelden matchen</translation></message>
  <message><source>max_cpu_workers</source><translation>Maximum aantal CPU-processen:</translation></message>
  <message><source>max_detected_features</source><translation>Maximum aantal gedetecteerde kenmerken:</translation></message>
  <message><source>mode</source><translation>Modus</translation></message>
  <message><source>mode_global</source><translation>Globaal</translation></message>
  <message><source>mode_global_note</source><translation>Sneller - geschikt voor grotere datasets</translation></message>
  <message><source>mode_hybrid</source><translation>Hybride</translation></message>
  <message><source>mode_hybrid_note</source><translation>Globale + incrementele modus</translation></message>
  <message><source>mode_incremental</source><translation>Incrementeel</translation></message>
  <message><source>mode_incremental_note</source><translation>Langzamer - geschikt voor kleinere datasets</translation></message>
  <message><source>neighbours</source><translation>Buren:</translation></message>
  <message><source>neighbours_tooltip</source><translation>Aantal opeenvolgende beelden om mee te matchen.</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Telemetriegegevens gebruiken:</translation></message>
  <message><source>orientation</source><translation>Oriëntatie</translation></message>
  <message><source>orientation_auto</source><translation>Automatisch</translation></message>
  <message><source>orientation_no</source><translation>Nee</translation></message>
  <message><source>orientation_yes</source><translation>Ja</translation></message>
  <message><source>pair_selection</source><translation>Paarselectie</translation></message>
  <message><source>pair_selection_mode</source><translation>Modus:</translation></message>
  <message><source>sequential_pair</source><translation>Opeenvolgend</translation></message>
  <message><source>sequential_pair_tooltip</source><translation>Opeenvolgend: alleen opeenvolgende beelden matchen</translation></message>
  <message><source>telemetry_pair</source><translation>Telemetrie</translation></message>
  <message><source>telemetry_pair_tooltip</source><translation>Telemetrie: telemetrie gebruiken voor het matchen van beelden</translation></message>
  <message><source>title</source><translation>Bundelblokvereffening</translation></message>
</context>
<context><name>CameraParametersDialog</name>
  <message><source>camera</source><translation>Camera</translation></message>
  <message><source>cameras</source><translation>Camera's</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>f</source><translation>f</translation></message>
  <message><source>focal_length</source><translation>Brandpuntsafstand</translation></message>
  <message><source>global_shutter</source><translation>Global shutter</translation></message>
  <message><source>initial</source><translation>Initieel</translation></message>
  <message><source>k1</source><translation>k1</translation></message>
  <message><source>k2</source><translation>k2</translation></message>
  <message><source>k3</source><translation>k3</translation></message>
  <message><source>k4</source><translation>k4</translation></message>
  <message><source>lens</source><translation>Lens</translation></message>
  <message><source>load</source><translation>Cameraparameters laden</translation></message>
  <message><source>load_failed_camera_type_mismatch</source><translation>Dit bestand is niet compatibel met de huidige camera. Alleen bestanden met hetzelfde merk, model, dezelfde brandpuntsafstand en lens zijn compatibel.</translation></message>
  <message><source>load_failed_message</source><translation>Er is een fout opgetreden bij het laden van de cameraparameters.</translation></message>
  <message><source>load_failed_title</source><translation>Fout bij het laden van de cameraparameters</translation></message>
  <message><source>load_title</source><translation>Cameraparameters laden</translation></message>
  <message><source>locked</source><translation>Vergrendeld</translation></message>
  <message><source>no_data</source><translation>geen gegevens</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>optimized</source><translation>Geoptimaliseerd</translation></message>
  <message><source>parameters</source><translation>Parameters</translation></message>
  <message><source>ppx</source><translation>ppx</translation></message>
  <message><source>ppy</source><translation>ppy</translation></message>
  <message><source>resolution</source><translation>Resolutie</translation></message>
  <message><source>rolling_shutter</source><translation>Rolling shutter</translation></message>
  <message><source>save</source><translation>Cameraparameters opslaan</translation></message>
  <message><source>save_title</source><translation>Cameraparameters opslaan</translation></message>
  <message><source>shutter_type</source><translation>Sluitertype van de camera</translation></message>
  <message><source>t1</source><translation>t1</translation></message>
  <message><source>t2</source><translation>t2</translation></message>
  <message><source>title</source><translation>Cameraparameters</translation></message>
</context>
<context><name>CloudNormalsCalculationWidget</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>number_nearest_neighbours</source><translation>Aantal naaste buren:</translation></message>
  <message><source>simp_cloud_size</source><translation>Relatieve grootte van de vereenvoudigde wolk:</translation></message>
</context>
<context><name>CommonMeshOptionsWidget</name>
  <message><source>calculate_texture</source><translation>Textuur berekenen:</translation></message>
  <message><source>max_triangles</source><translation>Maximum aantal driehoeken:</translation></message>
  <message><source>simplification_factor</source><translation>Mesh reduceren tot:</translation></message>
  <message><source>texture_resolution</source><translation>Textuurresolutie:</translation></message>
  <message><source>texture_resolution_full</source><translation>Volledig</translation></message>
  <message><source>texture_resolution_half</source><translation>Half</translation></message>
  <message><source>texture_resolution_quarter</source><translation>Kwart</translation></message>
</context>
<context><name>CudaUnsupportedRuntimeDialog</name>
  <message><source>dont_show_again</source><translation>Dit bericht niet meer tonen</translation></message>
  <message><source>download_drivers</source><translation>Drivers downloaden</translation></message>
  <message><source>text</source><translation>De op uw systeem geïnstalleerde versie van het grafische stuurprogramma ondersteunt de door de toepassing vereiste CUDA-runtimeversie %1 niet. Deze incompatibiliteit kan tot fouten bij het verwerken van gegevens leiden. Bezoek de website van de fabrikant van uw grafische kaart of raadpleeg diens ondersteuningsdocumentatie om de nieuwste drivers te downloaden en te installeren.</translation></message>
  <message><source>title</source><translation>Onvoldoende versie van het grafische stuurprogramma</translation></message>
</context>
<context><name>DenseReconstructionWidget</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>level_extreme</source><translation>Extreem</translation></message>
  <message><source>level_high</source><translation>Hoog</translation></message>
  <message><source>level_low</source><translation>Laag</translation></message>
  <message><source>level_medium</source><translation>Gemiddeld</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_level</source><translation>Reconstructieniveau:</translation></message>
  <message><source>title</source><translation>Dichte reconstructie</translation></message>
  <message><source>use_gpu</source><translation>Grafische kaart gebruiken (alleen NVIDIA)</translation></message>
</context>
<context><name>DsmCalculationWidget</name>
  <message><source>all</source><translation>Alle</translation></message>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message numerus="yes"><source>cells</source><translation><numerusform>cel</numerusform><numerusform>cellen</numerusform></translation></message>
  <message><source>dsm_calculation</source><translation>Berekening van regelmatig-rastermesh</translation></message>
  <message><source>grid_cell_size</source><translation>Celgrootte van het raster:</translation></message>
  <message><source>hole_filling_mode</source><translation>Modus voor het vullen van gaten:</translation></message>
  <message><source>none</source><translation>Geen</translation></message>
  <message><source>optimized</source><translation>Geoptimaliseerd</translation></message>
  <message><source>point_cloud</source><translation>Uit puntenwolk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Puntklassen:</translation></message>
  <message><source>smoothing_size</source><translation>Afvlakgrootte:</translation></message>
</context>
<context><name>GeomDataPropertyListModel</name>
  <message><source>parameter_area_2d_incalculable</source><translation>kan 2D-oppervlakte niet berekenen</translation></message>
</context>
<context><name>LoadSaveDialog</name>
  <message><source>title</source><translation>Bestandsopties</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>load_point_cloud</source><translation>Puntenwolkopties</translation></message>
  <message><source>load_geometry_data</source><translation>CAD-opties</translation></message>
  <message><source>save_dof</source><translation>Orthofoto-opties</translation></message>
  <message><source>save_mesh</source><translation>Mesh-opties</translation></message>
  <message><source>save_point_cloud</source><translation>Puntenwolkopties</translation></message>
  <message><source>save_geometry_data</source><translation>CAD-opties</translation></message>
  <message><source>las_version</source><translation>LAS-versie</translation></message>
  <message><source>las_point_format</source><translation>Puntformaat</translation></message>
  <message><source>las_point_format_automatic</source><translation>Automatisch (2, of 3 met GPS-tijden; 1.4 in 6 of 7 voor klassen boven 31)</translation></message>
  <message><source>las_point_format_automatic_laz</source><translation>Automatisch (2, of 3 met GPS-tijden; klassen boven 31 worden als 0 geschreven)</translation></message>
  <message><source>las_point_format_0</source><translation>0: positie, intensiteit, klasse</translation></message>
  <message><source>las_point_format_1</source><translation>1: als 0, met GPS-tijd</translation></message>
  <message><source>las_point_format_2</source><translation>2: als 0, met kleur</translation></message>
  <message><source>las_point_format_3</source><translation>3: als 0, met GPS-tijd en kleur</translation></message>
  <message><source>las_point_format_6</source><translation>6: uitgebreid, met GPS-tijd</translation></message>
  <message><source>las_point_format_7</source><translation>7: uitgebreid, met GPS-tijd en kleur</translation></message>
  <message><source>las_point_format_8</source><translation>8: uitgebreid, met GPS-tijd, kleur en nabij-infrarood</translation></message>
  <message><source>binary</source><translation>Binair</translation></message>
  <message><source>global_coordinates</source><translation>Volledige coördinaten (doubles)</translation></message>
  <message><source>colors</source><translation>Kleuren</translation></message>
  <message><source>normals</source><translation>Normalen</translation></message>
  <message><source>separator</source><translation>Scheidingsteken</translation></message>
  <message><source>decimals</source><translation>Decimalen</translation></message>
  <message><source>point_name</source><translation>Puntnummers</translation></message>
  <message><source>texture</source><translation>Textuur</translation></message>
  <message><source>point_code</source><translation>Puntcodes</translation></message>
  <message><source>tessellate</source><translation>Lijnen op het terrein projecteren</translation></message>
  <message><source>pixel_width</source><translation>Pixelgrootte</translation></message>
  <message><source>split</source><translation>Opsplitsen in delen</translation></message>
  <message><source>max_tile_size</source><translation>Grootste deel [px]</translation></message>
  <message><source>companion</source><translation>Georeferentie</translation></message>
  <message><source>background</source><translation>Achtergrond</translation></message>
  <message><source>layers</source><translation>Lagen</translation></message>
  <message><source>separator_space</source><translation>Spatie</translation></message>
  <message><source>separator_comma</source><translation>Komma [,]</translation></message>
  <message><source>separator_semicolon</source><translation>Puntkomma [;]</translation></message>
  <message><source>separator_tab</source><translation>Tab</translation></message>
  <message><source>companion_none</source><translation>Geen</translation></message>
  <message><source>companion_world_file</source><translation>World-bestand</translation></message>
  <message><source>companion_dxf_frame</source><translation>DXF-kader</translation></message>
  <message><source>companion_geotiff</source><translation>GeoTIFF-tags</translation></message>
</context>
<context><name>MeshCalculationWidget</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>calculation_level</source><translation>Berekeningsniveau:</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>from_images</source><translation>Uit beelden</translation></message>
  <message><source>from_images_tooltip_for_disabled</source><translation>Importeer eerst beelden en voer de bundelblokvereffening uit</translation></message>
  <message><source>level_extreme</source><translation>Extreem</translation></message>
  <message><source>level_high</source><translation>Hoog</translation></message>
  <message><source>level_low</source><translation>Laag</translation></message>
  <message><source>level_medium</source><translation>Gemiddeld</translation></message>
  <message><source>mesh_calculation</source><translation>Meshberekening</translation></message>
  <message><source>normals_calculation</source><translation>Berekening van normalen</translation></message>
  <message><source>point_cloud_classes</source><translation>Puntklassen:</translation></message>
  <message><source>point_clouds</source><translation>Puntenwolken:</translation></message>
  <message><source>source</source><translation>Bron:</translation></message>
</context>
<context><name>MeshSimplificationDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>max_triangles</source><translation>Maximum aantal driehoeken:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Vereenvoudigen</translation></message>
  <message><source>title</source><translation>Meshvereenvoudiging</translation></message>
</context>
<context><name>MeshTexturizerDialog</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>title</source><translation>Berekening van de meshtextuur</translation></message>
</context>
<context><name>MeshToPointCloudDialog</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>points_density</source><translation>Puntdichtheid:</translation></message>
  <message><source>suffix</source><translation>ptn/%1</translation></message>
  <message><source>title</source><translation>Mesh omzetten naar puntenwolk</translation></message>
</context>
<context><name>OrientationWidget</name>
  <message><source>ground_control_points</source><translation>Paspunten:</translation></message>
  <message><source>import_gcp_data</source><translation>GCP-gegevens importeren</translation></message>
  <message><source>note_ardentis_targets</source><translation>LET OP: oriëntatie met paspunten werkt alleen met Tollvik-compatibele doelen</translation></message>
  <message><source>orientation_info</source><translation>Oriëntatie-informatie:</translation></message>
  <message><source>telemetry_images</source><translation>Beelden met telemetrie:</translation></message>
  <message><source>validation_points</source><translation>Controlepunten:</translation></message>
</context>
<context><name>OrthophotoCalculationWidget</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>desired_resolution</source><translation>Gewenste resolutie:</translation></message>
  <message><source>dof_calculation</source><translation>Berekening van de digitale orthofoto</translation></message>
  <message><source>dof_size</source><translation>Grootte van de orthofoto:</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Fout: kan de orthofoto niet berekenen. Bereken een mesh of puntenwolk en probeer het opnieuw.</translation></message>
  <message><source>error_no_texture</source><translation>Fout: kan de ware orthofoto niet berekenen. De mesh heeft geen textuur.</translation></message>
  <message><source>error_not_oriented</source><translation>Fout: kan de orthofoto niet berekenen. Oriënteer het project en probeer het opnieuw.</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>point_cloud</source><translation>Puntenwolk:</translation></message>
  <message><source>source</source><translation>Bron:</translation></message>
  <message><source>traditional_orthophoto</source><translation>traditionele orthofoto</translation></message>
  <message><source>true_orthophoto</source><translation>ware orthofoto</translation></message>
  <message><source>typed_resolution_out_of_range</source><translation>De getypte resolutie %1 past niet bij deze bron (%2 tot %3); ze is nu %4.</translation></message>
</context>
<context><name>QvApplicationSettings</name>
  <message><source>bundle_adjustment_features_level</source><translation>Niveau van kenmerkdetectie:</translation></message>
  <message><source>bundle_adjustment_features_level_high</source><translation>Hoog</translation></message>
  <message><source>bundle_adjustment_features_level_normal</source><translation>Normaal</translation></message>
  <message><source>bundle_adjustment_features_level_ultra</source><translation>Ultra</translation></message>
  <message><source>bundle_adjustment_max_cpu_workers</source><translation>Maximum aantal CPU-processen:</translation></message>
  <message><source>bundle_adjustment_max_features</source><translation>Maximum aantal gedetecteerde kenmerken:</translation></message>
  <message><source>bundle_adjustment_tab</source><translation>Bundelblokvereffening</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>general_autosave</source><translation>Automatisch opslaan toestaan:</translation></message>
  <message><source>general_decimal_places</source><translation>Aantal decimalen</translation></message>
  <message><source>general_decimal_places_cad</source><translation>CAD:</translation></message>
  <message><source>general_language</source><translation>Taal:</translation></message>
  <message><source>general_tab</source><translation>Algemeen</translation></message>
  <message><source>general_units</source><translation>Eenheden:</translation></message>
  <message><source>general_units_foot_intl</source><translation>Internationale voet</translation></message>
  <message><source>general_units_foot_other</source><translation>Overig</translation></message>
  <message><source>general_units_foot_us</source><translation>Amerikaanse landmetersvoet</translation></message>
  <message><source>general_units_imperial</source><translation>Imperiaal</translation></message>
  <message><source>general_units_meter</source><translation>Meter</translation></message>
  <message><source>general_units_metric</source><translation>Metrisch</translation></message>
  <message><source>general_usage_reporting</source><translation>Gebruiksrapportage toestaan:</translation></message>
  <message><source>gpu_available_devices</source><translation>Beschikbare CUDA-compatibele apparaten:</translation></message>
  <message><source>gpu_info_button</source><translation>Info</translation></message>
  <message><source>gpu_info_gpu_freq</source><translation>GPU-frequentie:</translation></message>
  <message><source>gpu_info_mem_freq</source><translation>Geheugenfrequentie:</translation></message>
  <message><source>gpu_info_mem_size</source><translation>Geheugencapaciteit:</translation></message>
  <message><source>gpu_info_name</source><translation>Apparaatnaam:</translation></message>
  <message><source>gpu_info_pci_bus</source><translation>PCI-bus:</translation></message>
  <message><source>gpu_info_pci_device</source><translation>PCI-apparaat:</translation></message>
  <message><source>gpu_info_pci_domain</source><translation>PCI-domein:</translation></message>
  <message><source>gpu_info_title</source><translation>Informatie over het GPU-apparaat</translation></message>
  <message><source>gpu_no_device</source><translation>Er is geen CUDA-compatibel apparaat gevonden: de berekeningen worden op de processor uitgevoerd.</translation></message>
  <message><source>gpu_tab</source><translation>GPU</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>reconstruction_max_threads</source><translation>Maximum aantal parallelle threads:</translation></message>
  <message><source>reconstruction_tab</source><translation>Reconstructie</translation></message>
  <message><source>restart_required</source><translation>Sommige wijzigingen vereisen een herstart van de toepassing</translation></message>
  <message><source>title</source><translation>Toepassingsinstellingen</translation></message>
</context>
<context><name>QvBatchProcessingDialog</name>
  <message><source>from_prev_step</source><translation>(uit de vorige stap)</translation></message>
  <message><source>bundle_adjustment</source><translation>Bundelblokvereffening</translation></message>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>dense_reconstruction</source><translation>Dichte reconstructie</translation></message>
  <message><source>dsm_calculation</source><translation>Regelmatig-rastermesh (DSM)</translation></message>
  <message><source>dsm_previous_step</source><translation>Kan de regelmatig-rastermesh niet berekenen uit een puntenwolk van de stap dichte reconstructie, omdat die stap niet is ingeschakeld</translation></message>
  <message><source>mesh3d_calculation</source><translation>Volledige 3D-mesh</translation></message>
  <message><source>mesh_calculation</source><translation>Meshberekening</translation></message>
  <message><source>mesh_previous_step</source><translation>Kan de volledige 3D-mesh niet berekenen uit een puntenwolk van de stap dichte reconstructie, omdat die stap niet is ingeschakeld</translation></message>
  <message><source>no_steps_enabled</source><translation>Geen verwerkingsstappen ingeschakeld</translation></message>
  <message><source>options</source><translation>Stapopties</translation></message>
  <message><source>orientation</source><translation>Oriëntatie</translation></message>
  <message><source>orientation_bundle_local</source><translation>Kan de oriëntatie niet uitvoeren als de GCP-gegevens in een lokaal coördinatenstelsel staan</translation></message>
  <message><source>orientation_previous_step</source><translation>Kan de oriëntatie niet uitvoeren als de stap bundelblokvereffening niet is ingeschakeld of het blok van het project nog niet is vereffend</translation></message>
  <message><source>orthophoto_calculation</source><translation>Orthofotoberekening</translation></message>
  <message><source>orthophoto_mesh_no_texturizer</source><translation>Kan de orthofoto niet berekenen uit een mesh van de stap meshberekening, omdat die een mesh zonder textuur oplevert</translation></message>
  <message><source>orthophoto_options_error</source><translation>De stap orthofotoberekening bevat een fout; zie de opties van de orthofotoberekening voor details</translation></message>
  <message><source>orthophoto_previous_step</source><translation>Kan de orthofoto niet berekenen uit een mesh van de stap meshberekening, omdat die stap niet is ingeschakeld</translation></message>
  <message><source>recon_previous_step</source><translation>Kan de dichte reconstructie niet uitvoeren als de stap bundelblokvereffening niet is ingeschakeld of het blok van het project nog niet is vereffend</translation></message>
  <message><source>run</source><translation>Uitvoeren</translation></message>
  <message><source>steps</source><translation>Verwerkingsstappen</translation></message>
  <message><source>title</source><translation>Batchverwerking</translation></message>
</context>
<context><name>QvContourLinesOptions</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>continue</source><translation>Doorgaan</translation></message>
  <message><source>interval</source><translation>Hoogtelijninterval:</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>simplify</source><translation>Vereenvoudigen:</translation></message>
  <message><source>title</source><translation>Hoogtelijnen berekenen</translation></message>
</context>
<context><name>QvDofAreaResult</name>
  <message><source>area</source><translation>Oppervlakte: </translation></message>
  <message><source>dof_area_result</source><translation>Oppervlakteresultaat op de orthofoto</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>perimeter</source><translation>Omtrek: </translation></message>
</context>
<context><name>QvDofRecalcPopup</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>dof_correction</source><translation>Orthofotocorrectie</translation></message>
</context>
<context><name>QvExportUndistortedImagesDialog</name>
  <message><source>title</source><translation>Onvervormde beelden exporteren</translation></message>
  <message><source>normalize_principal_point</source><translation>Hoofdpunt normaliseren (het wordt naar het midden van het beeld verplaatst)</translation></message>
  <message><source>normalize_camera_motion</source><translation>Camerabeweging verwijderen (verwijdert de rolling-shuttervervorming)</translation></message>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>output_directory</source><translation>Uitvoermap:</translation></message>
  <message><source>file_prefix</source><translation>Bestandsvoorvoegsel:</translation></message>
  <message><source>output_folder_missing</source><translation>De uitvoermap bestaat niet.</translation></message>
  <message><source>output_overwrites_images</source><translation>Met deze map en dit voorvoegsel zouden de foto's zelf worden overschreven.</translation></message>
  <message><source>prefix_not_a_name</source><translation>Een bestandsvoorvoegsel is deel van een bestandsnaam en mag het teken %1 niet bevatten.</translation></message>
</context>
<context><name>QvImageSearch</name>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>cannot_find_images_popup</source><translation>Kan de beelden niet vinden</translation></message>
  <message><source>folder_not_found</source><translation>Map met beelden niet gevonden.</translation></message>
  <message><source>ignore</source><translation>Negeren</translation></message>
  <message><source>images_not_found_list</source><translation>De volgende beelden van het project zijn niet gevonden: </translation></message>
  <message><source>missing_images_will_be_disabled</source><translation>Ontbrekende beelden (%1/%2) worden uitgeschakeld.</translation></message>
</context>
<context><name>QvMeshDofTextureCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>mesh</source><translation>Mesh:</translation></message>
  <message><source>note_override_texture</source><translation>Let op: deze actie overschrijft de huidige textuur</translation></message>
  <message><source>orthophoto</source><translation>Orthofoto:</translation></message>
  <message><source>title</source><translation>Textuurberekening uit orthofoto</translation></message>
</context>
<context><name>QvUpdateDialog</name>
  <message><source>install_update</source><translation>Update installeren</translation></message>
  <message><source>new_version_available</source><translation>Er is een nieuwe versie van Tollvik beschikbaar!</translation></message>
  <message><source>new_version_eligible</source><translation>Wilt u nu bijwerken?</translation></message>
  <message><source>new_version_updated</source><translation>Tollvik %1 is nu beschikbaar (u hebt %2).</translation></message>
  <message><source>release_notes</source><translation>Releaseopmerkingen:</translation></message>
  <message><source>remind_me_later</source><translation>Later herinneren</translation></message>
  <message><source>skip_this_version</source><translation>Deze versie overslaan</translation></message>
  <message><source>title</source><translation>Software-update</translation></message>
  <message><source>update_downloading_progress_message</source><translation>Update wordt gedownload</translation></message>
  <message><source>update_downloading_progress_title</source><translation>Software-update</translation></message>
  <message><source>update_ready_note</source><translation>Let op: Tollvik wordt tijdens de update afgesloten.</translation></message>
  <message><source>update_ready_title</source><translation>Software-update</translation></message>
  <message><source>update_ready_update_now</source><translation>De software-update is klaar voor installatie. Wilt u nu bijwerken?</translation></message>
</context>
<context><name>ReconstructionOptions</name>
  <message><source>3d_mesh</source><translation>3D-mesh</translation></message>
  <message><source>desired_resolution</source><translation>Gewenste resolutie:</translation></message>
  <message><source>no_active_gpu_notice</source><translation>Let op: uw NVIDIA-grafische kaart is uitgeschakeld in de software-instellingen. Ga voor een geslaagde reconstructie naar &lt;b&gt;Opties → Toepassingsinstellingen → GPU&lt;/b&gt; en schakel uw NVIDIA-grafische kaart in.</translation></message>
  <message><source>no_gpu_notice</source><translation>Let op: uw computer heeft geen NVIDIA-grafische kaart. Gebruik voor een geslaagde reconstructie een computer met een NVIDIA-grafische kaart.</translation></message>
  <message><source>point_cloud</source><translation>Puntenwolk</translation></message>
  <message><source>title</source><translation>Reconstructie</translation></message>
  <message><source>true_orthophoto</source><translation>Ware orthofoto</translation></message>
</context>
<context><name>StartUpDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>continue</source><translation>Doorgaan</translation></message>
  <message><source>select_language</source><translation>Kies uw taal: </translation></message>
  <message><source>title</source><translation>Opstartinformatie</translation></message>
  <message><source>usage_reporting</source><translation>Gebruiksrapportage toestaan: </translation></message>
</context>
<context><name>CrsComponentSelector</name>
  <message><source>chosen_crs</source><translation>Gekozen:</translation></message>
  <message><source>no_crs_chosen</source><translation>Geen coördinatenstelsel gekozen</translation></message>
  <message><source>same_as_project</source><translation>Gelijk aan het project</translation></message>
  <message><source>search_crs</source><translation>Zoek op code, naam of gebied; Enter accepteert elke CRS-tekst</translation></message>
  <message><source>vertical_crs</source><translation>Verticaal CRS:</translation></message>
  <message><source>vertical_none</source><translation>Geen</translation></message>
</context>
<context><name>CrsSelectorWidget</name>
  <message><source>accuracy_metres</source><translation>±%1 m</translation></message>
  <message><source>accuracy_unknown</source><translation>nauwkeurigheid onbekend</translation></message>
  <message><source>coordinate_system</source><translation>Coördinatenstelsel</translation></message>
  <message><source>crs</source><translation>CRS:</translation></message>
  <message><source>geolocated_cs</source><translation>Gegeorefereerde coördinaten</translation></message>
  <message><source>grid_files</source><translation>Gridbestanden…</translation></message>
  <message><source>local_cs</source><translation>Lokale coördinaten</translation></message>
  <message><source>local_cs_note</source><translation>De coördinaten worden genomen zoals ze zijn, in %1, zonder coördinatenstelsel.</translation></message>
  <message><source>operation</source><translation>Transformatie:</translation></message>
  <message><source>operation_automatic</source><translation>Automatisch: de beste voor het gebied van de gegevens</translation></message>
  <message><source>operation_missing_grid</source><translation>%1 — gridbestand ontbreekt</translation></message>
  <message><source>project_crs</source><translation>%1 (van het project)</translation></message>
  <message><source>source_crs</source><translation>Invoer-CRS:</translation></message>
  <message><source>target_crs</source><translation>Project-CRS:</translation></message>
  <message><source>target_same_as_source</source><translation>Gelijk aan de invoer</translation></message>
</context>
<context><name>CrsWktExport</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>convention</source><translation>Conventie:</translation></message>
  <message><source>crs_wkt_creation_failed</source><translation>Het coördinatenstelsel kan niet in deze conventie worden geschreven.</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>export_error</source><translation>Fout bij het exporteren van het object naar WKT</translation></message>
  <message><source>file_cannot_write</source><translation>Het bestand kan niet worden geschreven.</translation></message>
  <message><source>file_open_fail</source><translation>Het bestand kan niet worden geopend om te schrijven.</translation></message>
  <message><source>save_title</source><translation>WKT opslaan</translation></message>
  <message><source>title</source><translation>Coördinatenstelsel exporteren als WKT</translation></message>
  <message><source>wkt1_esri</source><translation>WKT1 (ESRI)</translation></message>
  <message><source>wkt1_gdal</source><translation>WKT1 (GDAL)</translation></message>
  <message><source>wkt2_2015</source><translation>WKT2 (2015)</translation></message>
  <message><source>wkt2_2015_simplified</source><translation>WKT2 (2015), vereenvoudigd</translation></message>
  <message><source>wkt2_2019</source><translation>WKT2 (2019)</translation></message>
  <message><source>wkt2_2019_simplified</source><translation>WKT2 (2019), vereenvoudigd</translation></message>
</context>
<context><name>GridFilesDialog</name>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>download</source><translation>Downloaden</translation></message>
  <message><source>grid_bad_name</source><translation>De naam van het grid is geen gewone bestandsnaam.</translation></message>
  <message><source>grid_download_failed</source><translation>%1 kon niet worden gedownload: %2</translation></message>
  <message><source>grid_downloaded</source><translation>%1 is gedownload.</translation></message>
  <message><source>grid_downloading</source><translation>%1 downloaden…</translation></message>
  <message><source>grid_folder</source><translation>Gridbestanden worden bewaard in %1</translation></message>
  <message><source>grid_manual_install</source><translation>Er is geen downloadservice ingesteld. Download de ontbrekende bestanden zelf, plaats ze in de map hierboven en importeer opnieuw.</translation></message>
  <message><source>grid_missing</source><translation>ontbreekt</translation></message>
  <message><source>grid_name</source><translation>Bestand</translation></message>
  <message><source>grid_no_https</source><translation>Het serviceadres moet met https beginnen.</translation></message>
  <message><source>grid_package</source><translation>Pakket</translation></message>
  <message><source>grid_present</source><translation>aanwezig</translation></message>
  <message><source>grid_state</source><translation>Status</translation></message>
  <message><source>grid_write_failed</source><translation>%1 kon niet worden geschreven.</translation></message>
  <message><source>grids_needed</source><translation>De coördinatentransformatie heeft deze gridbestanden nodig:</translation></message>
  <message><source>open_folder</source><translation>Map openen</translation></message>
  <message><source>title</source><translation>Gridbestanden</translation></message>
</context>
<context><name>LoadDsvDialog</name>
  <message><source>Carets [^]</source><translation>Dakjes [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Verticale streep [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Puntkomma [;]</translation></message>
  <message><source>Space</source><translation>Spatie</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Witruimte</translation></message>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>column_altitude</source><translation>Hoogte (altitude)</translation></message>
  <message><source>column_blue</source><translation>Blauw</translation></message>
  <message><source>column_easting</source><translation>Oostwaarde</translation></message>
  <message><source>column_elevation</source><translation>Hoogte</translation></message>
  <message><source>column_green</source><translation>Groen</translation></message>
  <message><source>column_latitude</source><translation>Breedtegraad</translation></message>
  <message><source>column_longitude</source><translation>Lengtegraad</translation></message>
  <message><source>column_none</source><translation>GEEN</translation></message>
  <message><source>column_northing</source><translation>Noordwaarde</translation></message>
  <message><source>column_red</source><translation>Rood</translation></message>
  <message><source>column_southing</source><translation>Zuidwaarde</translation></message>
  <message><source>column_westing</source><translation>Westwaarde</translation></message>
  <message><source>column_x</source><translation>X</translation></message>
  <message><source>column_y</source><translation>Y</translation></message>
  <message><source>column_z</source><translation>Z</translation></message>
  <message><source>delimiter</source><translation>Scheidingsteken:</translation></message>
  <message><source>delimiter_consecutive_as_one</source><translation>Opeenvolgende scheidingstekens als één behandelen</translation></message>
  <message><source>file_open_title</source><translation>Invoerbestand selecteren</translation></message>
  <message><source>import</source><translation>Importeren</translation></message>
  <message><source>import_status_empty</source><translation>Er waren geen gegevens om te importeren</translation></message>
  <message><source>import_status_error</source><translation>Er is een fout opgetreden bij het importeren van de telemetrie</translation></message>
  <message><source>import_status_success</source><translation>De gegevens zijn met succes geïmporteerd</translation></message>
  <message><source>import_status_success_partial</source><translation>De gegevens zijn gedeeltelijk geïmporteerd</translation></message>
  <message><source>input_file</source><translation>Invoerbestand:</translation></message>
  <message><source>rejected_lines_heading</source><translation>Deze regels konden niet worden gelezen:</translation></message>
  <message><source>line_missing_field</source><translation>regel %1: kolom %2 (%3) ontbreekt</translation></message>
  <message><source>line_not_a_number</source><translation>regel %1: ‘%2’ in kolom %3 (%4) is geen getal</translation></message>
  <message><source>line_empty_field</source><translation>regel %1: kolom %2 (%3) is leeg</translation></message>
  <message><source>line_invalid_value</source><translation>regel %1: ‘%2’ in kolom %3 (%4) is niet bruikbaar</translation></message>
  <message><source>line_out_of_range</source><translation>regel %1: de coördinaten liggen buiten elk coördinatenstelsel</translation></message>
  <message><source>line_unusable</source><translation>regel %1: het punt kon niet worden gebruikt</translation></message>
  <message><source>rejected_lines_and_more</source><translation>en nog %1</translation></message>
  <message><source>legacy_code_page_lines</source><translation>Regels die geen UTF-8-tekst zijn: %1. Ze zijn gelezen in codetabel %2, die van de taal van de interface.</translation></message>
  <message><source>import_error_point_cloud</source><translation>Er is een fout opgetreden bij het importeren van de puntenwolk</translation></message>
  <message><source>import_error_cad_data</source><translation>Er is een fout opgetreden bij het importeren van de CAD-gegevens</translation></message>
  <message><source>import_error_gcps</source><translation>Er is een fout opgetreden bij het importeren van de paspunten</translation></message>
  <message><source>import_error_external_images</source><translation>Er is een fout opgetreden bij het importeren van de externe afbeeldingen</translation></message>
  <message><source>import_blocked_no_records</source><translation>Het bestand bevat geen leesbare regel.</translation></message>
  <message><source>import_blocked_no_name</source><translation>Geef één kolom het type Naam.</translation></message>
  <message><source>import_blocked_no_coordinates</source><translation>Geef de coördinaten hun kolommen: %1, %2 en %3; %4, %5 en %6; of %7, %8 en %9.</translation></message>
  <message><source>import_blocked_mixed_coordinates</source><translation>De kolommen mengen soorten coördinaten: gebruik alleen %1, %2 en %3; %4, %5 en %6; of %7, %8 en %9.</translation></message>
  <message><source>import_blocked_opposite_axes</source><translation>%1 en %2, of %3 en %4, kunnen niet samen worden gebruikt.</translation></message>
  <message><source>import_blocked_geographic_target</source><translation>Breedte en lengte kunnen alleen in een coördinatenstelsel worden geïmporteerd: kies er een voor het resultaat.</translation></message>
  <message><source>import_blocked_geographic_source</source><translation>%1, %2 en %3 vragen een geografisch coördinatenstelsel voor het bestand.</translation></message>
  <message><source>import_blocked_grid_source</source><translation>Het coördinatenstelsel van het bestand is geografisch: geef de kolommen de typen %1, %2 en %3, of kies een geprojecteerd stelsel.</translation></message>
  <message><source>import_blocked_no_operation</source><translation>Er is geen omrekening bekend van het coördinatenstelsel van het bestand naar dat van het project.</translation></message>
  <message><source>import_blocked_no_source_crs</source><translation>Kies het coördinatenstelsel van het bestand bij ‘%1’, of kies ‘%2’.</translation></message>
</context>
<context><name>LoadExternalViewsDsv</name>
  <message><source>Carets [^]</source><translation>Dakjes [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Verticale streep [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Puntkomma [;]</translation></message>
  <message><source>Space</source><translation>Spatie</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>camera_direction</source><translation>Camerarichting:</translation></message>
  <message><source>camera_direction_x_axis</source><translation>X-as</translation></message>
  <message><source>camera_direction_y_axis</source><translation>Y-as</translation></message>
  <message><source>column_image_name</source><translation>Beeldnaam</translation></message>
  <message><source>column_orientation_w</source><translation>Oriëntatie (W)</translation></message>
  <message><source>column_orientation_x</source><translation>Oriëntatie (X)</translation></message>
  <message><source>column_orientation_y</source><translation>Oriëntatie (Y)</translation></message>
  <message><source>column_orientation_z</source><translation>Oriëntatie (Z)</translation></message>
  <message><source>external_images_import_status</source><translation>Importstatus van externe beelden</translation></message>
  <message><source>external_images_loading</source><translation>Externe beelden worden geladen</translation></message>
  <message><source>title</source><translation>Importeur van externe beelden</translation></message>
</context>
<context><name>LoadGcpDialog</name>
  <message><source>Carets [^]</source><translation>Dakjes [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Verticale streep [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Puntkomma [;]</translation></message>
  <message><source>Space</source><translation>Spatie</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Witruimte</translation></message>
  <message><source>column_diameter</source><translation>Diameter</translation></message>
  <message><source>column_name</source><translation>Naam</translation></message>
  <message><source>column_validation</source><translation>Controle</translation></message>
  <message><source>gcp_import_status</source><translation>Importstatus van de paspunten</translation></message>
  <message><source>subtitle</source><translation>Wilt u paspunten importeren voor uw dataset?</translation></message>
  <message><source>title</source><translation>Importeur van paspunten</translation></message>
  <message><source>repeated_gcp_names</source><translation>Deze namen zijn aan meer dan één punt gegeven: %1.</translation></message>
  <message><source>import_points_read</source><translation>De punten importeren die gelezen konden worden (%1)?</translation></message>
  <message><source>back_to_importer</source><translation>Terug naar het importeren</translation></message>
  <message><source>column_accuracy</source><translation>Nauwkeurigheid</translation></message>
</context>
<context><name>LoadGeometryDataDialog</name>
  <message><source>Carets [^]</source><translation>Dakjes [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Verticale streep [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Puntkomma [;]</translation></message>
  <message><source>Space</source><translation>Spatie</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Witruimte</translation></message>
  <message><source>column_point_code</source><translation>Puntcode</translation></message>
  <message><source>column_point_name</source><translation>Puntnaam</translation></message>
  <message><source>geometry_data_title</source><translation>Importeur van geometriepunten</translation></message>
  <message><source>loading_geometry_data</source><translation>Geometriepunten worden geladen</translation></message>
</context>
<context><name>LoadPointCloudDialog</name>
  <message><source>Carets [^]</source><translation>Dakjes [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Verticale streep [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Puntkomma [;]</translation></message>
  <message><source>Space</source><translation>Spatie</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>Whitespace</source><translation>Witruimte</translation></message>
  <message><source>column_intensity</source><translation>Intensiteit</translation></message>
  <message><source>column_normal_x</source><translation>Normaal X</translation></message>
  <message><source>column_normal_y</source><translation>Normaal Y</translation></message>
  <message><source>column_normal_z</source><translation>Normaal Z</translation></message>
  <message><source>column_return_count</source><translation>Aantal returns</translation></message>
  <message><source>column_return_index</source><translation>Returnindex</translation></message>
  <message><source>column_scale</source><translation>Schaal</translation></message>
  <message><source>loading_point_cloud</source><translation>Puntenwolk wordt geladen</translation></message>
  <message><source>point_cloud_title</source><translation>Importeur van puntenwolken</translation></message>
  <message><source>intensities_shifted</source><translation>De intensiteiten in het bestand hebben een teken, van %1 tot %2, zoals scanners ze schrijven. Bij elke is %3 opgeteld, zodat ze in de puntenwolk van 0 tot %4 lopen.</translation></message>
</context>
<context><name>LoadTelemetryDialog</name>
  <message><source>Carets [^]</source><translation>Dakjes [^]</translation></message>
  <message><source>Comma [,]</source><translation>Komma [,]</translation></message>
  <message><source>Pipe [|]</source><translation>Verticale streep [|]</translation></message>
  <message><source>Semi-colon [;]</source><translation>Puntkomma [;]</translation></message>
  <message><source>Space</source><translation>Spatie</translation></message>
  <message><source>Tab</source><translation>Tab</translation></message>
  <message><source>Tilde [~]</source><translation>Tilde [~]</translation></message>
  <message><source>column_horizontal_accuracy</source><translation>Horizontale nauwkeurigheid</translation></message>
  <message><source>column_image_id_0_based</source><translation>Beeld-ID (vanaf 0)</translation></message>
  <message><source>column_image_id_1_based</source><translation>Beeld-ID (vanaf 1)</translation></message>
  <message><source>column_image_name</source><translation>Beeldnaam</translation></message>
  <message><source>column_kappa</source><translation>Kappa</translation></message>
  <message><source>column_omega</source><translation>Omega</translation></message>
  <message><source>column_phi</source><translation>Phi</translation></message>
  <message><source>column_pitch</source><translation>Pitch</translation></message>
  <message><source>column_pitch_offset</source><translation>Pitch (offset)</translation></message>
  <message><source>column_relative_height</source><translation>Relatieve hoogte</translation></message>
  <message><source>column_roll</source><translation>Roll</translation></message>
  <message><source>column_roll_offset</source><translation>Roll (offset)</translation></message>
  <message><source>column_sensor_readout_time</source><translation>Uitleestijd van de sensor</translation></message>
  <message><source>column_vertical_accuracy</source><translation>Verticale nauwkeurigheid</translation></message>
  <message><source>column_x_accuracy</source><translation>X-nauwkeurigheid</translation></message>
  <message><source>column_x_speed</source><translation>X-snelheid</translation></message>
  <message><source>column_y_accuracy</source><translation>Y-nauwkeurigheid</translation></message>
  <message><source>column_y_speed</source><translation>Y-snelheid</translation></message>
  <message><source>column_yaw</source><translation>Yaw</translation></message>
  <message><source>column_yaw_offset</source><translation>Yaw (offset)</translation></message>
  <message><source>column_z_accuracy</source><translation>Z-nauwkeurigheid</translation></message>
  <message><source>file_open_title</source><translation>Telemetriebestand selecteren</translation></message>
  <message><source>metadata_from_file</source><translation>Metadata uit extern bestand</translation></message>
  <message><source>metadata_from_images</source><translation>Metadata uit beelden</translation></message>
  <message><source>no_image_has_position</source><translation>Geen van de %1 foto's heeft een GPS-positie in zijn EXIF- of XMP-tags, dus er valt niets uit te importeren: het project blijft in lokale coördinaten. Kies een bestand met de knop naast de bron om posities daaruit te importeren.</translation></message>
  <message><source>reimport</source><translation>Opnieuw importeren</translation></message>
  <message><source>skip</source><translation>Overslaan</translation></message>
  <message><source>telemetery_import_status</source><translation>Importstatus van de telemetrie</translation></message>
  <message><source>telemetry_loading</source><translation>Telemetrie wordt geladen</translation></message>
  <message><source>title</source><translation>Importeur van telemetrie</translation></message>
</context>
<context><name>QvProjectCrsSelectorDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>current_crs</source><translation>Huidig: %1</translation></message>
  <message><source>local_cs</source><translation>Lokaal coördinatenstelsel (geen)</translation></message>
  <message><source>no_reprojection_note</source><translation>Alleen het coördinatenstelsel van het project verandert: er worden geen gegevens verplaatst.</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Coördinatenstelsel van het project</translation></message>
</context>
<context><name>PointCloudXrayDialog</name>
  <message><source>title</source><translation>Röntgen</translation></message>
  <message><source>object_name</source><translation>Objectnaam:</translation></message>
  <message><source>point_cloud</source><translation>Puntenwolk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Puntklassen:</translation></message>
  <message><source>target_resolution</source><translation>Doelresolutie:</translation></message>
  <message><source>color_transparency</source><translation>Kleurtransparantie:</translation></message>
  <message><source>transparent_background</source><translation>Transparante achtergrond:</translation></message>
  <message><source>generate</source><translation>Genereren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
</context>
<context><name>QvXrayAlignDialog</name>
  <message><source>title</source><translation>Model uitlijnen</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>help_text</source><translation>Begin het model uit te lijnen door in het boven-, voor- of rechteraanzicht te klikken.</translation></message>
  <message><source>view</source><translation>Aanzicht:</translation></message>
  <message><source>angle</source><translation>Hoek:</translation></message>
  <message><source>view_top</source><translation>Boven</translation></message>
  <message><source>view_front</source><translation>Voor</translation></message>
  <message><source>view_right</source><translation>Rechts</translation></message>
</context>
<context><name>QvXrayLayoutSectionDialog</name>
  <message><source>title_uninitialized</source><translation>Plattegrond/doorsnede berekenen</translation></message>
  <message><source>title_layout</source><translation>Plattegrond berekenen</translation></message>
  <message><source>title_section</source><translation>Doorsnede berekenen</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>help_text</source><translation>Klik om een nieuwe plattegrond te berekenen eerst in een voor- of rechteraanzicht.&lt;br&gt;Klik om een nieuwe doorsnede te berekenen eerst in een bovenaanzicht.</translation></message>
  <message><source>object_name</source><translation>Objectnaam:</translation></message>
  <message><source>x_min</source><translation>X min:</translation></message>
  <message><source>x_max</source><translation>X max:</translation></message>
  <message><source>y_min</source><translation>Y min:</translation></message>
  <message><source>y_max</source><translation>Y max:</translation></message>
  <message><source>z_min</source><translation>Z min:</translation></message>
  <message><source>z_max</source><translation>Z max:</translation></message>
  <message><source>snapping_plane_height</source><translation>Hoogte van het snapvlak:</translation></message>
  <message><source>line_x1</source><translation>X1:</translation></message>
  <message><source>line_y1</source><translation>Y1:</translation></message>
  <message><source>line_x2</source><translation>X2:</translation></message>
  <message><source>line_y2</source><translation>Y2:</translation></message>
  <message><source>left_offset</source><translation>Offset links:</translation></message>
  <message><source>right_offset</source><translation>Offset rechts:</translation></message>
  <message><source>create_as_new</source><translation>Nieuw maken:</translation></message>
</context>
<context><name>XrayProperitesDialog</name>
  <message><source>title</source><translation>Eigenschappen</translation></message>
  <message><source>object_name</source><translation>Objectnaam</translation></message>
  <message><source>calculation_parameters</source><translation>Berekeningsparameters</translation></message>
  <message><source>view_parameters</source><translation>Weergaveparameters</translation></message>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>transparent_background_yes</source><translation>Ja</translation></message>
  <message><source>transparent_background_no</source><translation>Nee</translation></message>
</context>
<context><name>CloudNormalsCalculationDialog</name>
  <message><source>title</source><translation>Berekening van de wolknormalen</translation></message>
</context>
<context><name>CloudOffsetDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>title</source><translation>Verplaatsen</translation></message>
</context>
<context><name>ColorBasedSelectionDialog</name>
  <message><source>color</source><translation>Kleur:</translation></message>
  <message><source>live_preview</source><translation>Live voorbeeld</translation></message>
  <message><source>title</source><translation>Selecteren op kleur</translation></message>
  <message><source>tolerance</source><translation>Tolerantie:</translation></message>
</context>
<context><name>GeneratePointsDialog</name>
  <message><source>cad_layer</source><translation>CAD-laag</translation></message>
  <message><source>cad_lines</source><translation>Puntgeneratie binnen CAD-lijnen</translation></message>
  <message><source>cad_no_lines</source><translation>Er zijn geen gesloten lijnen gevonden in de geselecteerde CAD-lagen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>from_cad</source><translation>Uit CAD</translation></message>
  <message><source>from_selection</source><translation>Uit de huidige selectie</translation></message>
  <message><source>grid_cell_size</source><translation>Afstand van het puntraster:</translation></message>
  <message><source>interpolate_radius</source><translation>Interpolatiestraal:</translation></message>
  <message><source>layer_selection_notice</source><translation>Gesloten lijnen uit de geselecteerde lagen worden gebruikt als gebied voor de puntgeneratie.</translation></message>
  <message><source>point_cloud</source><translation>Puntenwolk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Puntklassen:</translation></message>
  <message><source>select</source><translation>Selecteren</translation></message>
  <message><source>select_lowest</source><translation>Snappen op laagste:</translation></message>
  <message><source>select_option</source><translation>Kies een optie:</translation></message>
  <message><source>title</source><translation>CAD-puntrastergenerator</translation></message>
</context>
<context><name>PointClassDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>code</source><translation>Code:</translation></message>
  <message><source>name</source><translation>Naam:</translation></message>
  <message><source>new_point_class</source><translation>Nieuwe klasse maken</translation></message>
  <message><source>ok</source><translation>OK</translation></message>
  <message><source>title</source><translation>Puntklasse</translation></message>
</context>
<context><name>RandomSamplingDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>new_number_points</source><translation>Nieuw aantal punten:</translation></message>
  <message><source>point_cloud</source><translation>Puntenwolk:</translation></message>
  <message><source>point_cloud_classes</source><translation>Puntklassen:</translation></message>
  <message><source>reduce</source><translation>Reduceren</translation></message>
  <message><source>title</source><translation>Punten van de puntenwolk reduceren</translation></message>
</context>
<context><name>GcpConfiguration</name>
  <message><source>apriltag</source><translation>AprilTag</translation></message>
  <message><source>circle</source><translation>Cirkel</translation></message>
  <message><source>circle_parameter</source><translation>Diameter:</translation></message>
  <message><source>control</source><translation>Controle</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message><source>general_parameter</source><translation>Algemene parameter:</translation></message>
  <message><source>general_type</source><translation>Algemeen type doel:</translation></message>
  <message><source>import</source><translation>Importeren</translation></message>
  <message><source>import_gcp_data</source><translation>GCP-gegevens importeren</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP-beeldposities worden geïmporteerd</translation></message>
  <message><source>import_label</source><translation>Importeer GCP-beeldposities en sla het handmatig lokaliseren van de GCP in de beelden over. Deze stap is optioneel.</translation></message>
  <message><source>no_value</source><translation>geen waarde</translation></message>
  <message><source>other</source><translation>Handmatig</translation></message>
  <message><source>parameter</source><translation>Parameter</translation></message>
  <message><source>square</source><translation>Dambord</translation></message>
  <message><source>square_parameter</source><translation>Grootte:</translation></message>
  <message><source>type</source><translation>Type doel</translation></message>
  <message><source>replace_gcps_title</source><translation>De paspunten vervangen</translation></message>
  <message><source>replace_gcps_text</source><translation>Deze punten staan niet in het bestand en zouden met hun markeringen worden verwijderd (markeringen: %2): %1. Punten met dezelfde naam houden hun markeringen, rol en doel.</translation></message>
  <message><source>replace_gcps</source><translation>Vervangen</translation></message>
  <message><source>keep_gcps</source><translation>De punten laten zoals ze zijn</translation></message>
  <message><source>accuracy</source><translation>Nauwkeurigheid</translation></message>
  <message><source>accuracy_from_fit</source><translation>Uit de passing</translation></message>
  <message><source>accuracy_tip</source><translation>Hoe ver de gemeten positie ernaast kan liggen, als kwadratisch gemiddelde. "Uit de passing" leidt die af uit hoe goed alle punten bij elkaar passen.</translation></message>
</context>
<context><name>QvGcpConfigurationPage</name>
  <message><source>gcp_image_positions_unreadable</source><translation>Er kon geen GCP-beeldpositie worden gelezen uit %1. De markeringen blijven zoals ze waren.</translation></message>
  <message><source>import_gcp_image_positions</source><translation>GCP-beeldposities worden geïmporteerd</translation></message>
  <message><source>select_gcp_file</source><translation>GCP-bestand selecteren</translation></message>
</context>
<context><name>QvGeoOrientationWizard</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>finalizing</source><translation>Oriëntatie wordt afgerond ...</translation></message>
  <message><source>finish</source><translation>Voltooien</translation></message>
  <message><source>next</source><translation>Volgende</translation></message>
  <message><source>orientation</source><translation>Oriëntatie</translation></message>
  <message><source>unsaved_marks_title</source><translation>Georefereren verlaten</translation></message>
  <message><source>unsaved_marks_text</source><translation>De paspunten of hun markeringen zijn gewijzigd. Bewaren in het project zonder het te georefereren, of verwerpen?</translation></message>
  <message><source>keep_marks</source><translation>Bewaren</translation></message>
  <message><source>discard_marks</source><translation>Verwerpen</translation></message>
  <message><source>go_on</source><translation>Doorgaan met georefereren</translation></message>
</context>
<context><name>QvOrientationLocatePage</name>
  <message><source>clear_all_marks</source><translation>Alle markeringen wissen</translation></message>
  <message><source>clear_mark</source><translation>Markering wissen</translation></message>
  <message><source>clear_unknown_marks</source><translation>Onbekende markeringen wissen</translation></message>
  <message><source>confirm_unknown_marks</source><translation>Onbekende markeringen bevestigen</translation></message>
  <message><source>detect_targets</source><translation>GCP-doelen detecteren</translation></message>
  <message><source>detecting_targets</source><translation>Doelen worden gedetecteerd</translation></message>
  <message><source>estimated_errors</source><translation>Geschatte GCP-fouten:</translation></message>
  <message><source>identifying_targets</source><translation>Identiteit van het doel wordt bepaald</translation></message>
  <message><source>locate_gcps</source><translation>GCP lokaliseren</translation></message>
  <message><source>minimap_gcp_list_label</source><translation>Geselecteerde GCP:</translation></message>
  <message><source>next_image</source><translation>Volgend beeld</translation></message>
  <message><source>previous_image</source><translation>Vorig beeld</translation></message>
  <message><source>mark_place_taken</source><translation>%1 is op die plek in deze foto al gemarkeerd, dus %2 wordt daar niet gemarkeerd.</translation></message>
  <message><source>mark_photograph_off</source><translation>Deze foto is uitgeschakeld, dus %1 wordt er niet in gemarkeerd: de markeringen erop tellen nergens mee.</translation></message>
  <message><source>mark_photograph_not_oriented</source><translation>Deze foto is niet georiënteerd, dus %1 wordt er niet in gemarkeerd: de markeringen erop tellen nergens mee.</translation></message>
  <message><source>too_few_marked_gcps</source><translation>Om verder te gaan markeert u minstens drie grondcontrolepunten die niet op één lijn liggen, elk in twee foto's.</translation></message>
  <message><source>needs_second_photograph</source><translation>Heeft een tweede foto nodig</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Alleen in %1 gemarkeerd: een punt heeft markeringen in twee foto's nodig om gebruikt te worden</translation></message>
  <message><source>marks_disagree</source><translation>Markeringen komen niet overeen</translation></message>
  <message><source>marks_disagree_tip</source><translation>De markeringen komen niet in één punt samen: controleer of elk ervan op het doel van dit punt ligt</translation></message>
</context>
<context><name>QvOrientationSummaryPage</name>
  <message><source>adjustment_failed</source><translation>De vereffening is niet voltooid. Het project blijft zoals het was.</translation></message>
  <message><source>camera_model_overadjusted</source><translation>De vereffening heeft de cameramodellen sterk veranderd. Controleer de paspunten en hun markeringen.</translation></message>
  <message><source>estimated_error</source><translation>Geschatte fout:</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>orientation_summary</source><translation>Samenvatting van de oriëntatie</translation></message>
  <message><source>progress_title</source><translation>Oriëntatie</translation></message>
  <message><source>total</source><translation>Totaal</translation></message>
  <message><source>residual_sign</source><translation>Elke fout is de ingemeten positie van het paspunt min de positie die de foto's meten.</translation></message>
  <message><source>rms_gcps</source><translation>RMS van de paspunten (%1): %2 in ligging, %3 in hoogte, %4 in totaal</translation></message>
  <message><source>rms_validation</source><translation>RMS van de controlepunten (%1): %2 in ligging, %3 in hoogte, %4 in totaal</translation></message>
  <message><source>accuracy</source><translation>Nauwkeurigheid</translation></message>
  <message><source>mark_point</source><translation>Markering van</translation></message>
  <message><source>mark_photograph</source><translation>Foto</translation></message>
  <message><source>mark_residual</source><translation>Tot het vereffende punt</translation></message>
  <message><source>mark_residual_tip</source><translation>Hoe ver elke markering ligt van waar haar foto het punt toont zoals de vereffening het plaatst, in pixels. Het tabblad met beelden meet een markering in plaats daarvan tot het ingemeten punt.</translation></message>
  <message><source>marked_once</source><translation>Alleen in %1 gemarkeerd: een punt heeft markeringen in twee foto's nodig om gebruikt te worden</translation></message>
</context>
<context><name>QvOrientationVerifyPage</name>
  <message><source>detecting_targets</source><translation>Doelen worden gedetecteerd</translation></message>
  <message><source>detection_overview</source><translation>Overzicht van de detectie</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>export_failed</source><translation>De GCP-beeldposities konden niet naar %1 worden geschreven.</translation></message>
  <message><source>export_gcp_image_positions</source><translation>GCP-beeldposities worden geëxporteerd</translation></message>
  <message><source>export_label</source><translation>Exporteer GCP-beeldposities. Zo kunt u het lokaliseren van GCP in de beelden overslaan als u de oriëntatie opnieuw moet uitvoeren. Deze stap is optioneel.</translation></message>
  <message><source>gcp</source><translation>GCP: </translation></message>
  <message><source>set_active_button</source><translation>Activeren</translation></message>
  <message><source>set_unactive_button</source><translation>Deactiveren</translation></message>
  <message><source>zoom</source><translation>Zoomen</translation></message>
  <message><source>detection_not_done</source><translation>Het zoeken naar doelen is niet afgemaakt: ga terug en kom opnieuw naar deze pagina.</translation></message>
  <message><source>too_few_active_gcps</source><translation>Om verder te gaan hebben minstens drie grondcontrolepunten die niet op één lijn liggen actieve markeringen in elk twee foto's nodig.</translation></message>
</context>
<context><name>GcpConfigurationPopup</name>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>gcp_image_positions_unreadable</source><translation>Er kon geen GCP-beeldpositie worden gelezen uit %1. De markeringen blijven zoals ze waren.</translation></message>
  <message><source>import</source><translation>Importeren</translation></message>
  <message><source>reimport</source><translation>Opnieuw importeren</translation></message>
  <message><source>title</source><translation>Type doel selecteren</translation></message>
</context>
<context><name>QvOrientationTelemetryOverviewPage</name>
  <message><source>title</source><translation>Oriëntatie</translation></message>
</context>
<context><name>QvOrientationTelemetrySummaryPage</name>
  <message><source>camera_model_overadjusted</source><translation>De oriëntatie heeft de cameramodellen sterk veranderd. Controleer de telemetrie.</translation></message>
  <message><source>estimated_error</source><translation>Geschatte fout:</translation></message>
  <message><source>label</source><translation>De tabel bevat de fouten van de geschatte cameraposities op basis van de GPS-gegevens.</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>orientation</source><translation>Oriëntatie</translation></message>
  <message><source>performing_orientation</source><translation>Oriëntatie wordt uitgevoerd</translation></message>
  <message><source>title</source><translation>Samenvatting van de oriëntatie</translation></message>
  <message><source>total</source><translation>Totaal</translation></message>
</context>
<context><name>DOFExportWizard</name>
  <message><source>cad</source><translation>CAD</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>contour_lines</source><translation>Hoogtelijnen</translation></message>
  <message><source>empty_region</source><translation>Het gebied is leeg of te groot voor de pixelgrootte.</translation></message>
  <message><source>image_pixels</source><translation>%1 × %2 pixels (%3 megapixel)</translation></message>
  <message><source>image_too_large_for_jpeg</source><translation>De afbeelding zou %1 zijn, maar een JPEG-bestand bevat hoogstens %2 pixels per zijde. Kies een grotere pixelgrootte, een kleiner gebied of TIFF.</translation></message>
  <message><source>image_too_large_for_memory</source><translation>De afbeelding zou %1 zijn en %2 geheugen nodig hebben, maar er is %3 beschikbaar. Kies een grotere pixelgrootte of een kleiner gebied.</translation></message>
  <message><source>image_large</source><translation>De afbeelding wordt %1: ze heeft %2 geheugen nodig, van %3 beschikbaar, en tot %4 op schijf, waar %5 vrij is. Exporteren?</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>export_image_title</source><translation>Orthofoto exporteren als afbeelding</translation></message>
  <message><source>export_pdf_title</source><translation>Orthofoto exporteren als PDF</translation></message>
  <message><source>exporting</source><translation>Orthofoto wordt geëxporteerd</translation></message>
  <message><source>file</source><translation>Bestand:</translation></message>
  <message><source>landscape</source><translation>Liggend</translation></message>
  <message><source>nothing_to_export</source><translation>Kies eerst een bestand en een gebied.</translation></message>
  <message><source>orientation</source><translation>Oriëntatie:</translation></message>
  <message><source>overlays</source><translation>Over de orthofoto tekenen</translation></message>
  <message><source>paper_size</source><translation>Papierformaat:</translation></message>
  <message><source>pdf_filter</source><translation>PDF-formaat (*.pdf)</translation></message>
  <message><source>pixel_size</source><translation>Pixelgrootte:</translation></message>
  <message><source>portrait</source><translation>Staand</translation></message>
  <message><source>profiles</source><translation>Profielen</translation></message>
  <message><source>scale</source><translation>Schaal:</translation></message>
  <message><source>unsupported_format</source><translation>Exporteren naar JPEG, TIFF of PNG.</translation></message>
  <message><source>unsupported_format_title</source><translation>Orthofoto-export - niet-ondersteund formaat</translation></message>
  <message><source>volumes</source><translation>Volumes</translation></message>
</context>
<context><name>QvDofCut</name>
  <message><source>difference</source><translation>Verschil: </translation></message>
  <message><source>dof_cut</source><translation>Orthofoto uitsnijden</translation></message>
  <message><source>max_coordinate</source><translation>Max. coördinaat: </translation></message>
  <message><source>min_coordinate</source><translation>Min. coördinaat: </translation></message>
</context>
<context><name>QvDofCutDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>dof_cut</source><translation>Orthofoto uitsnijden</translation></message>
</context>
<context><name>QvDofCutPage</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>finish</source><translation>Voltooien</translation></message>
  <message><source>next</source><translation>Volgende</translation></message>
  <message><source>region_of_interest</source><translation>Interessegebied instellen</translation></message>
</context>
<context><name>QvDofMergePage</name>
  <message><source>alpha</source><translation>Alfa: </translation></message>
  <message><source>blending_size</source><translation>Overvloeigrootte:</translation></message>
  <message><source>failure_message</source><translation>Een of meer orthofoto's kunnen niet op de gewenste resolutie worden uitgesneden. Kies een kleiner gebied of een lagere resolutie en probeer het opnieuw.</translation></message>
  <message><source>failure_title</source><translation>Fout bij het voorbereiden van de orthofoto('s)</translation></message>
  <message><source>merge_selection</source><translation>Selectie samenvoegen</translation></message>
  <message><source>merging</source><translation>Orthofoto's worden samengevoegd</translation></message>
  <message><source>orthophoto_merge</source><translation>Orthofoto samenvoegen</translation></message>
  <message><source>paste_selected_dof</source><translation>Geselecteerde orthofoto plakken</translation></message>
  <message><source>preparing</source><translation>Bezig met voorbereiden...</translation></message>
  <message><source>select_merge_area</source><translation>Samenvoeggebied selecteren</translation></message>
</context>
<context><name>QvDofMergeWizard</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>finish</source><translation>Voltooien</translation></message>
  <message><source>merge_wizard</source><translation>Samenvoegwizard</translation></message>
  <message><source>next</source><translation>Volgende</translation></message>
</context>
<context><name>QvOrthoplaneCalcOptionsPopup</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>definition_line</source><translation>Definitielijn</translation></message>
  <message><source>depth_size</source><translation>Diepte:</translation></message>
  <message><source>desired_resolution</source><translation>Gewenste resolutie:</translation></message>
  <message><source>dof_size</source><translation>Grootte van de orthofoto:</translation></message>
  <message><source>error_no_box</source><translation>Fout: kan de orthofoto niet berekenen. Er is een orthovlak niet gedefinieerd.</translation></message>
  <message><source>error_no_mesh_or_point_cloud</source><translation>Fout: kan de orthofoto niet berekenen. Bereken een mesh of puntenwolk en probeer het opnieuw.</translation></message>
  <message><source>error_no_texture</source><translation>Fout: kan de orthofoto niet berekenen. De mesh heeft geen textuur.</translation></message>
  <message><source>flip_box</source><translation>Kader omdraaien</translation></message>
  <message><source>height_size</source><translation>Hoogte:</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>orthoplane_calculation</source><translation>Berekening van de digitale orthofoto (eigen vlak)</translation></message>
  <message><source>pitch_rotation</source><translation>Pitch:</translation></message>
  <message><source>position</source><translation>Positie</translation></message>
  <message><source>roll_rotation</source><translation>Roll:</translation></message>
  <message><source>rotation</source><translation>Rotatie</translation></message>
  <message><source>size</source><translation>Grootte</translation></message>
  <message><source>source</source><translation>Bron:</translation></message>
  <message><source>width_size</source><translation>Breedte:</translation></message>
  <message><source>yaw_rotation</source><translation>Yaw:</translation></message>
</context>
<context><name>QvProfileCalculationDialog</name>
  <message><source>approximate_segment_length</source><translation>Geschatte segmentlengte:</translation></message>
  <message><source>cad_lines</source><translation>Profielberekening langs CAD-lijnen</translation></message>
  <message><source>cad_no_lines</source><translation>Er zijn geen lijnen gevonden in de geselecteerde CAD-lagen</translation></message>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>calculate_transverse_profiles</source><translation>Dwarsprofielen berekenen:</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>consider_points_within</source><translation>Punten binnen afstand meenemen:</translation></message>
  <message><source>distance_between_transverse_profiles</source><translation>Afstand tussen dwarsprofielen:</translation></message>
  <message><source>from_cad</source><translation>Uit CAD</translation></message>
  <message><source>layer_selection_notice</source><translation>Lijnen uit de geselecteerde lagen worden gebruikt voor de profielberekening.</translation></message>
  <message><source>length_transverse_profile</source><translation>Lengte van het dwarsprofiel aan elke zijde:</translation></message>
  <message><source>profile_calculation</source><translation>Profielberekening</translation></message>
  <message><source>profile_definition_line</source><translation>Definitielijn van het profiel selecteren</translation></message>
</context>
<context><name>QvVolumeCalculationDialog</name>
  <message><source>cad_lines</source><translation>Volumeberekening binnen CAD-lijnen</translation></message>
  <message><source>cad_no_lines</source><translation>Er zijn geen gesloten lijnen gevonden in de geselecteerde CAD-lagen</translation></message>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>first_surface</source><translation>Beginoppervlak:</translation></message>
  <message><source>from_cad</source><translation>Uit CAD</translation></message>
  <message><source>from_selection</source><translation>Uit de huidige selectie</translation></message>
  <message><source>interpolate_surface</source><translation>Oppervlak interpoleren</translation></message>
  <message><source>layer_selection_notice</source><translation>Gesloten lijnen uit de geselecteerde lagen worden gebruikt als meshselectie in de volumeberekening.</translation></message>
  <message><source>no_interpolation</source><translation>Interpolatie is niet beschikbaar voor een volledige 3D-mesh. Selecteer beide oppervlakken.</translation></message>
  <message><source>nothing_selected</source><translation>Op %1 is in de 3D-weergave niets geselecteerd: selecteer daar het gebied van het volume, of neem het met Uit CAD over van gesloten CAD-lijnen.</translation></message>
  <message><source>nothing_selected_title</source><translation>Niets geselecteerd</translation></message>
  <message><source>second_surface</source><translation>Eindoppervlak:</translation></message>
  <message><source>select_option</source><translation>Kies een optie:</translation></message>
  <message><source>surfaces_same</source><translation>De geselecteerde oppervlakken zijn gelijk; selecteer verschillende oppervlakken</translation></message>
  <message><source>title</source><translation>Volumeberekening</translation></message>
</context>
<context><name>QvVolumeResult</name>
  <message><source>all</source><translation>Alle volumes</translation></message>
  <message><source>area2d</source><translation>Oppervlakte 2D:</translation></message>
  <message><source>area3d</source><translation>Oppervlakte 3D:</translation></message>
  <message><source>cut</source><translation>Ontgraving:</translation></message>
  <message><source>fill</source><translation>Ophoging:</translation></message>
  <message><source>name</source><translation>Naam:</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>selected</source><translation>Geselecteerd volume</translation></message>
  <message><source>total</source><translation>Totaal:</translation></message>
  <message><source>volume_results</source><translation>Volumeresultaten</translation></message>
</context>
<context><name>AutomaticLineDetectionDialog</name>
  <message><source>cad_layer</source><translation>CAD-laag</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>detect</source><translation>Detecteren</translation></message>
  <message><source>threshold</source><translation>Drempel</translation></message>
  <message><source>title</source><translation>Automatische lijndetectie</translation></message>
</context>
<context><name>CADLayerSelectionDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
</context>
<context><name>QvClassificationWizard</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>classification</source><translation>Classificatie</translation></message>
  <message><source>default</source><translation>Standaard</translation></message>
  <message><source>finish</source><translation>Voltooien</translation></message>
  <message><source>next</source><translation>Volgende</translation></message>
  <message><source>recalculate</source><translation>Opnieuw berekenen</translation></message>
</context>
<context><name>QvClassificationWizardCloudPage</name>
  <message><source>dsm_cell_size</source><translation>Celgrootte van de regelmatig-rastermesh:</translation></message>
  <message><source>normal_angle</source><translation>Terreinhelling:</translation></message>
  <message><source>point_cloud_from_lidar</source><translation>Puntenwolk uit laserscanning (LIDAR)</translation></message>
  <message><source>point_plane_dist</source><translation>Terreinhoogte:</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificatie van de puntenwolk</translation></message>
  <message><source>select_cloud</source><translation>Puntenwolk selecteren:</translation></message>
  <message><source>smoothing_factor</source><translation>Afvlakfactor:</translation></message>
  <message><source>smoothing_max_distance</source><translation>Maximale afvlakafstand:</translation></message>
  <message><source>terrain_distance</source><translation>Minimale hoogte:</translation></message>
</context>
<context><name>QvClassificationWizardClassifyFirstPage</name>
  <message><source>approx_step_1</source><translation>Gegevens worden voorbereid voor de eerste classificatiestap</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificatiestap 1</translation></message>
  <message><source>step1_subtitle</source><translation>Selecteer enkele van de grootste terreingebieden in alle delen van de puntenwolk. U kunt afronden als u tevreden bent met het resultaat.</translation></message>
</context>
<context><name>QvClassificationWizardClassifySecondPage</name>
  <message><source>approx_step_2</source><translation>Gegevens worden voorbereid voor de tweede classificatiestap</translation></message>
  <message><source>select_classify_cloud</source><translation>Classificatiestap 2</translation></message>
  <message><source>step2_subtitle</source><translation>U kunt ontbrekende delen van het terrein selecteren of foute classificaties deselecteren en opnieuw berekenen. U kunt afronden als u tevreden bent met het resultaat.</translation></message>
</context>
<context><name>QvProjectCadToMeshDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>project</source><translation>Projecteren</translation></message>
  <message><source>project_to</source><translation>Projecteren op:</translation></message>
  <message><source>project_to_highest</source><translation>Hoogste punt</translation></message>
  <message><source>project_to_lowest</source><translation>Laagste punt</translation></message>
  <message><source>title</source><translation>CAD-elementen op de mesh projecteren</translation></message>
</context>
<context><name>CloudUploadWizard</name>
  <message><source>login_text</source><translation>Meld u aan bij de clouddienst op %1.</translation></message>
  <message><source>login_title</source><translation>Aanmelden</translation></message>
  <message><source>password</source><translation>Wachtwoord:</translation></message>
  <message><source>project_id</source><translation>Cloudproject:</translation></message>
  <message><source>target_text</source><translation>Het projectbestand %1 wordt geüpload naar dit project van de clouddienst.</translation></message>
  <message><source>target_title</source><translation>Doel</translation></message>
  <message><source>title</source><translation>Uploaden naar de cloud</translation></message>
  <message><source>upload</source><translation>Uploaden</translation></message>
  <message><source>upload_name</source><translation>Uploadnaam:</translation></message>
  <message><source>user</source><translation>Gebruiker:</translation></message>
</context>
<context><name>QvMeasurementsReportOptions</name>
  <message><source>browse</source><translation>Bladeren:</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>create</source><translation>Maken</translation></message>
  <message><source>digital_orthophoto</source><translation>Orthofoto:</translation></message>
  <message><source>input_data</source><translation>Invoergegevens</translation></message>
  <message><source>none</source><translation>geen</translation></message>
  <message><source>note</source><translation>LET OP: projectnaam, uitvoermap en ten minste één volume of profiel zijn vereist om het meetrapport te genereren.</translation></message>
  <message><source>output_dir</source><translation>Uitvoermap:</translation></message>
  <message><source>output_params</source><translation>Uitvoerparameters</translation></message>
  <message><source>profiles</source><translation>Profielen:</translation></message>
  <message><source>project_name</source><translation>Projectnaam:</translation></message>
  <message><source>select_dir</source><translation>Uitvoermap selecteren</translation></message>
  <message><source>title</source><translation>Opties van het meetrapport</translation></message>
  <message><source>volumes</source><translation>Volumes:</translation></message>
</context>
<context><name>QvReportOptions</name>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>create</source><translation>Maken</translation></message>
  <message><source>input_data</source><translation>Invoergegevens</translation></message>
  <message><source>input_data_dsm</source><translation>Regelmatig-rastermesh:</translation></message>
  <message><source>input_data_orthophoto</source><translation>Orthofoto:</translation></message>
  <message><source>input_data_point_cloud</source><translation>Puntenwolk:</translation></message>
  <message><source>note</source><translation>LET OP: projectnaam, uitvoermap, een georiënteerde beeldenset en ten minste één puntenwolk, regelmatig-rastermesh en orthofoto zijn vereist om het algemene rapport te genereren.</translation></message>
  <message><source>output_dir</source><translation>Uitvoermap:</translation></message>
  <message><source>output_params</source><translation>Uitvoerparameters</translation></message>
  <message><source>project_name</source><translation>Projectnaam:</translation></message>
  <message><source>select_dir</source><translation>Uitvoermap selecteren</translation></message>
  <message><source>title</source><translation>Rapportopties</translation></message>
</context>
<context><name>QvRenderAreaRecorder</name>
  <message><source>camera_list_name</source><translation>Camera's</translation></message>
  <message><source>file_open_fail</source><translation>Openen van bestand mislukt</translation></message>
  <message><source>frame_resolution_mismatch</source><translation>Fout: frameresolutie komt niet overeen</translation></message>
  <message><source>initialization_fail</source><translation>Initialisatie mislukt</translation></message>
  <message><source>path_list_name</source><translation>Paden</translation></message>
  <message><source>video_duration</source><translation>Duur</translation></message>
  <message><source>video_run</source><translation>Uitvoeren</translation></message>
  <message><source>video_run_completed</source><translation>Voltooid</translation></message>
  <message><source>video_run_preview</source><translation>Voorbeeld</translation></message>
  <message><source>video_run_previewing</source><translation>Voorbeeld wordt afgespeeld</translation></message>
  <message><source>video_run_record</source><translation>Opnemen</translation></message>
  <message><source>video_run_recording</source><translation>Bezig met opnemen</translation></message>
  <message><source>video_run_stop</source><translation>Stoppen</translation></message>
  <message><source>video_run_stopped</source><translation>Gestopt</translation></message>
  <message><source>window_title</source><translation>Video-opname</translation></message>
  <message><source>write_fail</source><translation>Het schrijven van de video is mislukt</translation></message>
</context>
<context><name>QvRenderAreaRecorderCamerasWidget</name>
  <message><source>camera_list_add</source><translation>Toevoegen</translation></message>
  <message><source>camera_list_item</source><translation>Camera</translation></message>
  <message><source>camera_list_modify</source><translation>Wijzigen</translation></message>
  <message><source>camera_list_remove</source><translation>Verwijderen</translation></message>
</context>
<context><name>QvRenderAreaRecorderPathsWidget</name>
  <message><source>new_path_name</source><translation>Nieuw pad</translation></message>
  <message><source>path_create</source><translation>Maken</translation></message>
  <message><source>path_create_tooltip</source><translation>Nieuw pad maken</translation></message>
  <message><source>path_delete_msg</source><translation>Wilt u het pad verwijderen</translation></message>
  <message><source>path_delete_title</source><translation>Pad verwijderen</translation></message>
  <message><source>path_delete_tooltip</source><translation>Pad verwijderen</translation></message>
  <message><source>path_edit_tooltip</source><translation>Pad selecteren en bewerken</translation></message>
  <message><source>path_export_tooltip</source><translation>Pad exporteren naar bestand</translation></message>
  <message><source>path_import</source><translation>Importeren</translation></message>
  <message><source>path_import_tooltip</source><translation>Pad importeren uit bestand</translation></message>
  <message><source>path_load</source><translation>Pad laden</translation></message>
  <message><source>path_loading</source><translation>Pad wordt geladen</translation></message>
  <message><source>path_name_tooltip</source><translation>Dubbelklik om de naam te wijzigen</translation></message>
  <message><source>path_save</source><translation>Pad opslaan</translation></message>
  <message><source>path_saving</source><translation>Pad wordt opgeslagen</translation></message>
</context>
<context><name>QvRenderAreaRecorderSettings</name>
  <message><source>bitrate</source><translation>Bitrate</translation></message>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>frame_rate</source><translation>Framerate</translation></message>
  <message><source>output_file</source><translation>Uitvoerbestand</translation></message>
  <message><source>save_to</source><translation>Video opslaan in</translation></message>
  <message><source>watermark</source><translation>Watermerk</translation></message>
  <message><source>window_title</source><translation>Instellingen voor video-export</translation></message>
</context>
<context><name>RecorderInstructions</name>
  <message><source>advanced_options_paragraph_1</source><translation>Selecteer een keyframe om het aanzicht erheen te laten vliegen; Wijzigen vervangt het door het huidige aanzicht, Verwijderen verwijdert het.</translation></message>
  <message><source>advanced_options_paragraph_2</source><translation>Paden worden met het project opgeslagen en kunnen naar camerapadbestanden worden geëxporteerd en eruit worden geïmporteerd.</translation></message>
  <message><source>advanced_options_title</source><translation>Geavanceerde opties:</translation></message>
  <message><source>recording_instructions_paragraph_1</source><translation>Maak een pad op het tabblad Paden, of druk hier gewoon op Toevoegen om een nieuw pad te beginnen.</translation></message>
  <message><source>recording_instructions_paragraph_2</source><translation>Verplaats het 3D-aanzicht naar het eerste standpunt van de vlucht en druk op Toevoegen.</translation></message>
  <message><source>recording_instructions_paragraph_3</source><translation>Ga naar elk volgend standpunt en druk opnieuw op Toevoegen; er zijn ten minste twee keyframes nodig.</translation></message>
  <message><source>recording_instructions_paragraph_4</source><translation>Stel de duur van de hele vlucht in seconden in.</translation></message>
  <message><source>recording_instructions_paragraph_5</source><translation>Druk op Voorbeeld om de vlucht in realtime in het aanzicht te bekijken.</translation></message>
  <message><source>recording_instructions_paragraph_6</source><translation>Druk op Opnemen, kies het videobestand, de framerate en de bitrate en bevestig.</translation></message>
  <message><source>recording_instructions_title</source><translation>Opname-instructies:</translation></message>
</context>
<context><name>FlightHeightDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>flight_height</source><translation>Vlieghoogte:</translation></message>
  <message><source>mixed</source><translation>gemengd</translation></message>
  <message><source>title</source><translation>Vlieghoogte instellen</translation></message>
</context>
<context><name>PrecisionDialog</name>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>mixed</source><translation>Gemengd</translation></message>
  <message><source>title</source><translation>Positienauwkeurigheid bijwerken</translation></message>
</context>
<context><name>WarningCameraModelOveradjusted</name>
  <message><source>text</source><translation>De geoptimaliseerde cameraparameters wijken sterk af van de beginwaarden. De brandpuntsafstand is meer dan %1 veranderd.</translation></message>
  <message><source>title</source><translation>Cameraparameters overgeoptimaliseerd</translation></message>
</context>
<context><name>WarningPriorDataMisaligned</name>
  <message><source>text</source><translation>Telemetrie en paspuntgegevens lijken niet op elkaar aan te sluiten. Controleer of alle gegevens correct zijn geïmporteerd.</translation></message>
  <message><source>title</source><translation>Niet-aansluitende gegevens</translation></message>
</context>
<context><name>ShowTelemetryDialog</name>
  <message><source>title</source><translation>Telemetrie</translation></message>
  <message><source>projection</source><translation>Projectie</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>import</source><translation>Importeren</translation></message>
  <message><source>reimport</source><translation>Opnieuw importeren</translation></message>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>manually_set_precision</source><translation>Nauwkeurigheid handmatig instellen</translation></message>
  <message><source>gps_to_camera_offset</source><translation>Offset GPS/INS naar camera</translation></message>
  <message><source>flight_height</source><translation>Vlieghoogte</translation></message>
  <message><source>header_image</source><translation>Beeld</translation></message>
  <message><source>header_lat</source><translation>Breedtegraad</translation></message>
  <message><source>header_lon</source><translation>Lengtegraad</translation></message>
  <message><source>header_degree</source><translation>graden</translation></message>
  <message><source>header_alt</source><translation>Hoogte (altitude)</translation></message>
  <message><source>header_relative_height</source><translation>AGL</translation></message>
  <message><source>header_relative_height_tooltip</source><translation>Hoogte boven maaiveld</translation></message>
  <message><source>header_precision</source><translation>%1-nauwkeurigheid</translation></message>
  <message><source>header_yaw</source><translation>Yaw</translation></message>
  <message><source>header_pitch</source><translation>Pitch</translation></message>
  <message><source>header_roll</source><translation>Roll</translation></message>
  <message><source>header_speed</source><translation>%1-snelheid</translation></message>
  <message><source>header_sensor_readout_time</source><translation>Uitleestijd van de sensor</translation></message>
</context>
<context><name>TelemetryOffsetDialog</name>
  <message><source>title</source><translation>Camera-offset bijwerken</translation></message>
  <message><source>forward</source><translation>Vooruit:</translation></message>
  <message><source>rightward</source><translation>Naar rechts:</translation></message>
  <message><source>downward</source><translation>Omlaag:</translation></message>
  <message><source>yaw_relative</source><translation>Relatieve yaw:</translation></message>
  <message><source>pitch_relative</source><translation>Relatieve pitch:</translation></message>
  <message><source>roll_relative</source><translation>Relatieve roll:</translation></message>
  <message><source>mixed</source><translation>gemengd</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
</context>
<context><name>VideoExtractorDialog</name>
  <message><source>title</source><translation>Video-naar-beeldconverter</translation></message>
  <message><source>input_file</source><translation>Invoerbestand</translation></message>
  <message><source>output_folder</source><translation>Uitvoermap</translation></message>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>mode_selection</source><translation>Modus</translation></message>
  <message><source>smart</source><translation>Automatisch</translation></message>
  <message><source>n_frame</source><translation>Elk N-de frame</translation></message>
  <message><source>fps</source><translation>Fps</translation></message>
  <message><source>telemetry</source><translation>Telemetrie</translation></message>
  <message><source>n_th_frame_spinbox</source><translation>Elk N-de frame:</translation></message>
  <message><source>fps_spinbox</source><translation>Fps:</translation></message>
  <message><source>total_expected_frames</source><translation>Verwacht aantal frames:</translation></message>
  <message><source>ok</source><translation>Ok</translation></message>
  <message><source>close</source><translation>Sluiten</translation></message>
  <message><source>load_video</source><translation>Video laden</translation></message>
  <message><source>video_invalid</source><translation>Ongeldige video</translation></message>
  <message><source>video_invalid_meassage</source><translation>Kan de video niet laden. De video is mogelijk beschadigd</translation></message>
  <message><source>select_dir</source><translation>Uitvoermap selecteren</translation></message>
</context>
<context><name>AutomaticMultiviewRegistrationDialog</name>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>generate_report</source><translation>Rapport genereren:</translation></message>
  <message><source>match</source><translation>Matchen</translation></message>
  <message><source>matching_mode</source><translation>Modus:</translation></message>
  <message><source>mode_fast</source><translation>Snel</translation></message>
  <message><source>mode_normal</source><translation>Normaal</translation></message>
  <message><source>mode_precise</source><translation>Nauwkeurig</translation></message>
  <message><source>reference_cloud</source><translation>Referentiewolk:</translation></message>
  <message><source>register_error</source><translation>Sommige puntenwolken konden niet worden geregistreerd. Registreer ze eerst handmatig en herhaal daarna de automatische registratie.</translation></message>
  <message><source>report_path</source><translation>Rapportpad:</translation></message>
  <message><source>select_dir</source><translation>Map selecteren</translation></message>
  <message><source>source_clouds</source><translation>Bronwolken:</translation></message>
  <message><source>title</source><translation>Automatische multiview-registratie</translation></message>
</context>
<context><name>CalculateTransformationParametersDialog</name>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>error</source><translation>Fout</translation></message>
  <message><source>export_points</source><translation>Punten exporteren</translation></message>
  <message><source>title</source><translation>Transformatie berekenen</translation></message>
</context>
<context><name>ManualPairwiseRegistrationDialog</name>
  <message><source>browse</source><translation>Bladeren</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>error</source><translation>Fout</translation></message>
  <message><source>fixed_scale</source><translation>Schaal vastzetten:</translation></message>
  <message><source>fixed_yaw_rotation</source><translation>Z-as vastzetten:</translation></message>
  <message><source>generate_report</source><translation>Rapport genereren:</translation></message>
  <message><source>meshes</source><translation>Meshes:</translation></message>
  <message><source>none</source><translation>Geen</translation></message>
  <message><source>point_clouds</source><translation>Puntenwolk:</translation></message>
  <message><source>register</source><translation>Registreren</translation></message>
  <message><source>report_path</source><translation>Rapportpad:</translation></message>
  <message><source>select_dir</source><translation>Map selecteren</translation></message>
  <message><source>source_data</source><translation>Object selecteren:</translation></message>
  <message><source>title</source><translation>Handmatige paarsgewijze registratie</translation></message>
  <message><source>too_few_pairs</source><translation>Registreren vraagt ten minste %1 punten met dezelfde naam aan beide kanten; er zijn er %2.</translation></message>
</context>
<context><name>MatchingPointsModel</name>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointErrorModel</name>
  <message><source>3D error</source><translation>3D-fout</translation></message>
  <message><source>id</source><translation>ID</translation></message>
</context>
<context><name>PointPickerWidget</name>
  <message><source>cad_selection_popup_notice</source><translation>Punten uit de geselecteerde lagen worden gebruikt bij de berekening van de transformatie.</translation></message>
  <message><source>cad_selection_popup_title</source><translation>Selectie van CAD-lagen</translation></message>
  <message><source>dummy_text</source><translation>Dummy</translation></message>
  <message><source>export_points</source><translation>Punten exporteren</translation></message>
  <message><source>from_points</source><translation>Van punten</translation></message>
  <message><source>import_points_cad</source><translation>Punten importeren uit CAD</translation></message>
  <message><source>import_points_file</source><translation>Punten importeren uit bestand</translation></message>
  <message><source>select</source><translation>Selecteren</translation></message>
  <message><source>to_points</source><translation>Naar punten</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>load_multiple_formats_error_message</source><translation>Alle gekozen bestanden moeten hetzelfde formaat hebben. Laad bestanden van verschillende formaten afzonderlijk.</translation></message>
  <message><source>load_multiple_formats_error_title</source><translation>Meerdere formaten</translation></message>
</context>
<context><name>QvTransformBoxPopup</name>
  <message><source>apply_to_project</source><translation>Transformatie op het project toepassen</translation></message>
  <message><source>apply_to_project_description</source><translation>cameraposities, ijle puntenwolk, CAD-gegevens, puntenwolken en volledige 3D-meshes</translation></message>
  <message><source>apply_to_project_keeps_reference</source><translation>De referentie ‘%1’ blijft waar ze is.</translation></message>
  <message><source>apply_to_project_stays</source><translation>Oppervlaktemodellen, orthofoto's, hoogtelijnen, volumes, profielen en röntgenbeelden blijven waar ze zijn.</translation></message>
  <message><source>calculate_parameters</source><translation>Parameters berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>center_of_transformation</source><translation>Centrum van de transformatie:</translation></message>
  <message><source>confirm</source><translation>Bevestigen</translation></message>
  <message><source>factor</source><translation>Factor:</translation></message>
  <message><source>kappa_rotation</source><translation>Kappa:</translation></message>
  <message><source>object_name</source><translation>Objectnaam</translation></message>
  <message><source>offset</source><translation>Offset</translation></message>
  <message><source>omega_rotation</source><translation>Omega:</translation></message>
  <message><source>phi_rotation</source><translation>Phi:</translation></message>
  <message><source>rotation</source><translation>Rotatie</translation></message>
  <message><source>scale</source><translation>Schaal</translation></message>
  <message><source>transform_project</source><translation>Project</translation></message>
  <message><source>transform_title</source><translation>Object transformeren</translation></message>
</context>
<context><name>RegistrationReports</name>
  <message><source>%1 clouds have been registered:</source><translation>%1 wolken zijn geregistreerd:</translation></message>
  <message><source>%1 correspondences found.</source><translation>%1 correspondenties gevonden.</translation></message>
  <message><source>Automatic registration report</source><translation>Rapport van de automatische registratie</translation></message>
  <message><source>Cloud %1 is preregistered on cloud %2.</source><translation>Wolk %1 is voorgeregistreerd op wolk %2.</translation></message>
  <message><source>Mean registration error %1%2</source><translation>Gemiddelde registratiefout %1%2</translation></message>
  <message><source>Mean target registration error components %1%2, %3%4, %5%6</source><translation>Componenten van de gemiddelde registratiefout van de doelen %1%2, %3%4, %5%6</translation></message>
  <message><source>Point ID, 3D error, X error, Y error, Z error</source><translation>Punt-ID, 3D-fout, X-fout, Y-fout, Z-fout</translation></message>
  <message><source>Point list registration report</source><translation>Registratierapport van de puntenlijst</translation></message>
  <message><source>Project: %1</source><translation>Project: %1</translation></message>
  <message><source>Registration sequence in readble form:</source><translation>Registratievolgorde in leesbare vorm:</translation></message>
  <message><source>Transformation matrices:</source><translation>Transformatiematrices:</translation></message>
  <message><source>report_error</source><translation>Registratierapport</translation></message>
</context>
<context><name>GcpObservationTexts</name>
  <message><source>skipped_lines</source><translation>Deze regels van het bestand zijn niet gebruikt:</translation></message>
  <message><source>line_field_count</source><translation>regel %1: geen vijf velden gescheiden door ";" (naam; foto; x; y; actief): %2</translation></message>
  <message><source>line_unknown_gcp</source><translation>regel %1: geen paspunt heet %2</translation></message>
  <message><source>line_unknown_image</source><translation>regel %1: geen foto van het project heet %2, met of zonder extensie (of meerdere, op hoofdletters na)</translation></message>
  <message><source>line_bad_number</source><translation>regel %1: een pixelcoördinaat is geen getal</translation></message>
  <message><source>more_lines</source><translation>en nog %1</translation></message>
  <message><source>line_close_to_other_mark</source><translation>regel %1: %2 ligt in %6 op %3 px van %4 (regel %5); een van beide staat misschien op het doel van de ander</translation></message>
  <message><source>line_repeated</source><translation>regel %1: %2 is in %3 opnieuw gemarkeerd, in plaats van regel %4</translation></message>
  <message><source>doubtful_lines</source><translation>Deze regels zijn gebruikt; controleer ze:</translation></message>
</context>
<context><name>SurfaceReconstructionDialog</name>
  <message><source>title</source><translation>Oppervlaktereconstructie</translation></message>
  <message><source>calculate</source><translation>Berekenen</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>scene_min</source><translation>Minimum van de scène:</translation></message>
  <message><source>scene_max</source><translation>Maximum van de scène:</translation></message>
  <message><source>scene_range_note</source><translation>Let op: het bereik van de scène stelt u in met een begrenzingskader.</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>filtered_spawning</source><translation>Gefilterde dieptekaarten (aanmaken):</translation></message>
  <message><source>filtered_spawning_tip</source><translation>Gefilterde in plaats van ruwe dieptekaarten gebruiken om voxels aan te maken.</translation></message>
  <message><source>filtered_voting</source><translation>Gefilterde dieptekaarten (stemmen):</translation></message>
  <message><source>filtered_voting_tip</source><translation>Gefilterde in plaats van ruwe dieptekaarten gebruiken voor de stemmen op voxelgegevens.</translation></message>
  <message><source>iterations</source><translation>Iteraties:</translation></message>
  <message><source>iterations_tip</source><translation>Aantal iteraties van de optimalisatie. Meer iteraties verbeteren de nauwkeurigheid maar verlengen de rekentijd.</translation></message>
  <message><source>regularization</source><translation>Regularisatie:</translation></message>
  <message><source>regularization_tip</source><translation>Regularisatieparameter die trouw aan de gegevens en gladheid afweegt. Hogere waarden volgen de invoergegevens nauwer, lagere geven gladdere oppervlakken.</translation></message>
  <message><source>tv_relaxation</source><translation>TV-relaxatie:</translation></message>
  <message><source>tv_relaxation_tip</source><translation>Relaxatieparameter: een getal dat de koppeling tussen de vergelijkingen bepaalt; moet laag zijn.</translation></message>
  <message><source>tgv_theta</source><translation>TGV-theta:</translation></message>
  <message><source>tgv_theta_tip</source><translation>Thetaparameter van de TGV.</translation></message>
  <message><source>tgv_alpha1</source><translation>TGV-alfa 1:</translation></message>
  <message><source>tgv_alpha1_tip</source><translation>Alfa-1-parameter van de TGV (gewicht van de TGV van de eerste orde).</translation></message>
  <message><source>tgv_alpha0</source><translation>TGV-alfa 0:</translation></message>
  <message><source>tgv_alpha0_tip</source><translation>Alfa-0-parameter van de TGV (gewicht van de TGV van de tweede orde).</translation></message>
  <message><source>tgv_tolerance</source><translation>TGV-tolerantie:</translation></message>
  <message><source>tgv_tolerance_tip</source><translation>Tolerantie: de kleinste verandering van de energiefunctionaal waarbij de optimalisatie doorgaat. Lagere waarden vragen meer iteraties maar kunnen naar een betere oplossing convergeren.</translation></message>
  <message><source>level_offset</source><translation>Niveauverschuiving:</translation></message>
  <message><source>level_offset_tip</source><translation>Verschuiving van het niveau: positief voor grotere voxels, negatief voor kleinere. 0 is het niveau dat de dieptekaarten geven.</translation></message>
  <message><source>empty_space_weight</source><translation>Gewicht van lege ruimte:</translation></message>
  <message><source>empty_space_weight_tip</source><translation>Weegfactor die de invloed vermindert van foute dieptewaarden achter het werkelijke oppervlak.</translation></message>
  <message><source>max_voxels_in_memory</source><translation>Max. voxels in geheugen:</translation></message>
  <message><source>max_voxels_in_memory_tip</source><translation>Grootste aantal voxels (in miljoenen) dat in het geheugen kan worden gehouden. Daarboven gebruikt het algoritme de schijf. 0 betekent: bepalen naar het beschikbare geheugen.</translation></message>
  <message><source>min_samples_per_voxel</source><translation>Min. monsters per voxel:</translation></message>
  <message><source>min_samples_per_voxel_tip</source><translation>Verwijdert voxels met minder monsters dan dit aantal. Sommige voxels kunnen uit ruisige gegevens ontstaan; een hogere waarde vermindert ze en versnelt de berekening.</translation></message>
  <message><source>min_votes_per_voxel</source><translation>Min. stemmen per voxel:</translation></message>
  <message><source>min_votes_per_voxel_tip</source><translation>Verwijdert de stemmen van voxels die er niet minstens zoveel hebben. 1 houdt altijd alle stemmen.</translation></message>
  <message><source>balancing_mode</source><translation>Balanceringsmodus:</translation></message>
  <message><source>balancing_mode_tip</source><translation>Bepaalt hoe de octree wordt gebalanceerd. Balanceren dwingt af dat de niveaus van naburige voxels ten hoogste 1 verschillen. Deze modus bepaalt welke voxels als ‘buren’ gelden.</translation></message>
  <message><source>use_gpu</source><translation>GPU gebruiken:</translation></message>
  <message><source>use_gpu_tip</source><translation>Rekenen op de grafische kaart. Vereist een grafische kaart die CUDA ondersteunt.</translation></message>
  <message><source>mesh_extraction_method</source><translation>Methode voor mesh-extractie:</translation></message>
  <message><source>mesh_extraction_method_tip</source><translation>Duale contourering: minder driehoeken, nette grenzen tussen delen, maar geïnterpoleerd&#10;Primale contourering: minder driehoeken&#10;Marching tetrahedra: zeer veel driehoeken</translation></message>
  <message><source>coarser_ctf_levels</source><translation>Aantal grovere CTF-niveaus:</translation></message>
  <message><source>coarser_ctf_levels_tip</source><translation>Hoeveel niveaus grover dan het bovenste niveau van de boom worden berekend bij de grof-naar-fijnmethode (CTF). -1 berekent ze alle, 0 alleen het laatste niveau.</translation></message>
  <message><source>near_surface_width_factor</source><translation>Breedtefactor bij het oppervlak:</translation></message>
  <message><source>near_surface_width_factor_tip</source><translation>Deze waarde × pixelstraal van de dieptekaart = interval bij het oppervlak: de lengte in de 3D-ruimte van het steminterval vóór het oppervlak (waarden van +1 tot 0) voor elke pixel van de dieptekaart.</translation></message>
  <message><source>occlusion_width_factor</source><translation>Breedtefactor van occlusie:</translation></message>
  <message><source>occlusion_width_factor_tip</source><translation>Deze waarde × interval bij het oppervlak = de lengte in de 3D-ruimte van het steminterval achter het oppervlak (stemmen van 0 tot -1 en de volgende stemmen -1) voor elke pixel van de dieptekaart.</translation></message>
  <message><source>unvoted_to_full</source><translation>Voxels zonder stemmen vol:</translation></message>
  <message><source>unvoted_to_full_tip</source><translation>Of voxels zonder stemmen uit de dieptekaarten na de integratie één stem voor volle ruimte krijgen.</translation></message>
  <message><source>use_tgv</source><translation>TGV gebruiken:</translation></message>
  <message><source>use_tgv_tip</source><translation>Of de TGV-optimalisatie in plaats van TV wordt gebruikt.</translation></message>
  <message><source>use_mipmaps</source><translation>Mipmaps gebruiken:</translation></message>
  <message><source>use_mipmaps_tip</source><translation>Of er mipmaps van de dieptekaarten worden gemaakt en daaruit wordt bemonsterd.</translation></message>
  <message><source>mesh_simplification_factor</source><translation>Vereenvoudigingsfactor van de mesh:</translation></message>
  <message><source>mesh_simplification_factor_tip</source><translation>Factor waarmee het aantal driehoeken van de mesh wordt verkleind. 1 geeft de oorspronkelijke, niet-vereenvoudigde mesh. De niet-vereenvoudigde mesh blijft altijd op de schijf.</translation></message>
  <message><source>cleanup_mesh</source><translation>Mesh opschonen:</translation></message>
  <message><source>cleanup_mesh_tip</source><translation>De mesh automatisch opschonen (anders kan dat via de rechtermuisknop).</translation></message>
  <message><source>cpu_nearest_neighbour_sampling</source><translation>Naaste-buurbemonstering (CPU):</translation></message>
  <message><source>cpu_nearest_neighbour_sampling_tip</source><translation>Bemonstering naar de naaste buur; werkt alleen op de CPU en ZONDER MIPMAPS.</translation></message>
  <message><source>cpu_kernel_weight_factor</source><translation>Kernelweging (CPU):</translation></message>
  <message><source>cpu_kernel_weight_factor_tip</source><translation>Het aantal stemmen wegen naar de grootte van de op de dieptekaart geprojecteerde voxel (alleen CPU).</translation></message>
  <message><source>colorize_mesh</source><translation>Mesh inkleuren:</translation></message>
  <message><source>colorize_mesh_tip</source><translation>De driehoeken inkleuren (dit berekent GEEN textuur).</translation></message>
  <message><source>balancing_face</source><translation>Vlak</translation></message>
  <message><source>balancing_edge</source><translation>Ribbe</translation></message>
  <message><source>balancing_corner</source><translation>Hoek</translation></message>
  <message><source>primal_contouring</source><translation>Primale contourering</translation></message>
  <message><source>dual_contouring</source><translation>Duale contourering</translation></message>
  <message><source>marching_tetrahedra</source><translation>Marching tetrahedra</translation></message>
  <message><source>millions_suffix</source><translation> mln</translation></message>
</context>
</TS>
