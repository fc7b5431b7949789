<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Coördinatenstelsel</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Er is een fout opgetreden</translation></message>
  <message><source>starting_app</source><translation>Tollvik wordt gestart</translation></message>
  <message><source>epsg_database_invalid</source><translation>De database met coördinatenstelsels die bij het programma hoort, is onleesbaar: installeer het programma opnieuw</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 ligt %2 km van de overige gegevens van het project, misschien in een ander coördinatenstelsel. ‘%3’ toont het deel met de meeste objecten; ‘%4’ in het menu van het object toont %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 ligt %2 km van de overige gegevens van het project, misschien in een ander coördinatenstelsel. De orthofotoweergave toont het deel met de meeste orthofoto's; verberg de andere om %1 te zien.</translation></message>
  <message><source>report_written</source><translation>Rapport geschreven naar %1</translation></message>
  <message><source>generate_report_tip</source><translation>Een PDF-rapport van het huidige project genereren.</translation></message>
  <message><source>load_external_images_tip</source><translation>Externe beelden laden, zoals bolvormige 360-gradenbeelden</translation></message>
  <message><source>show_images</source><translation>Foto</translation></message>
  <message><source>show_maps</source><translation>Kaart</translation></message>
  <message><source>show_telemetry</source><translation>Telemetrie</translation></message>
  <message><source>show_sparse_cloud</source><translation>Georiënteerde camera's en ijle wolk</translation></message>
  <message><source>telemetry_select</source><translation>Beelden selecteren</translation></message>
  <message><source>telemetry_deselect</source><translation>Beelden deselecteren</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Beeldnamen tonen</translation></message>
  <message><source>sparse_cloud_select</source><translation>Camera's selecteren</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Camera's deselecteren</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Omzetten naar puntenwolk</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Cameranamen tonen</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georefereren met telemetrie</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>De georiënteerde foto's hebben geen posities uit telemetrie, dus de scène blijft in lokale coördinaten. Importeer hun posities via Beelden &gt; Telemetrie, of georefereer met grondcontrolepunten.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferentie</translation></message>
  <message><source>import_gcps</source><translation>Paspunten importeren</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georefereren met GCP</translation></message>
  <message><source>about</source><translation>Over</translation></message>
  <message><source>about_app</source><translation>Over %1</translation></message>
  <message><source>about_version</source><translation>Versie</translation></message>
  <message><source>automatic_registration</source><translation>Automatische registratie...</translation></message>
  <message><source>axes</source><translation>Assen</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Profiel berekenen...</translation></message>
  <message><source>calculate_xray</source><translation>Röntgen berekenen</translation></message>
  <message><source>command_line_not_opened</source><translation>Niet geopend: %1. Vanaf de opdrachtregel wordt alleen een Tollvik-project (*.qvx) geopend. Sleep een puntenwolk of een ander bestand naar het venster of importeer het via de menu's om het aan een project toe te voegen.</translation></message>
  <message><source>calculate_xray_tip</source><translation>De röntgenaanzichten boven, voor en rechts van een puntenwolk berekenen</translation></message>
  <message><source>check_for_updates</source><translation>Controleren op updates...</translation></message>
  <message><source>checking_for_update</source><translation>Zoeken naar updates ...</translation></message>
  <message><source>classify</source><translation>Classificatie...</translation></message>
  <message><source>cloud_xray</source><translation>Röntgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Hoogtelijnen</translation></message>
  <message><source>create_new_project_tip</source><translation>Nieuw project maken</translation></message>
  <message><source>exit</source><translation>Afsluiten</translation></message>
  <message><source>export</source><translation>Exporteren</translation></message>
  <message><source>export_cameras</source><translation>Cameraparameters exporteren</translation></message>
  <message><source>export_cameras_failed</source><translation>De cameraparameters konden niet naar %1 worden geschreven.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 is geen tabel (.csv, .dsv) en geen scènebestand (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Coördinatenstelsel exporteren als WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Onvervormde beelden exporteren</translation></message>
  <message><source>exporting_cameras</source><translation>Cameraparameters worden geëxporteerd</translation></message>
  <message><source>exporting_geom</source><translation>Geometriegegevens worden geëxporteerd</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Onvervormde beelden worden geëxporteerd</translation></message>
  <message><source>files_not_loaded</source><translation>Niet geladen, weggelaten bestanden: %1 van %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Meetrapport genereren ...</translation></message>
  <message><source>generate_points</source><translation>CAD-punten genereren...</translation></message>
  <message><source>generate_report</source><translation>Rapport genereren ...</translation></message>
  <message><source>generating_general_report</source><translation>Rapport wordt gegenereerd</translation></message>
  <message><source>generating_measurements_report</source><translation>Meetrapport wordt gegenereerd</translation></message>
  <message><source>help</source><translation>Help</translation></message>
  <message><source>import</source><translation>Importeren</translation></message>
  <message><source>importing_geom</source><translation>Geometriegegevens worden geïmporteerd</translation></message>
  <message><source>load_ardentis_project</source><translation>Tollvik-project laden</translation></message>
  <message><source>load_dof</source><translation>Orthofoto laden</translation></message>
  <message><source>load_external_images</source><translation>Externe beelden laden</translation></message>
  <message><source>load_geometry_data</source><translation>CAD laden</translation></message>
  <message><source>load_mesh</source><translation>Mesh laden</translation></message>
  <message><source>load_point_cloud</source><translation>Puntenwolk laden</translation></message>
  <message><source>load_volume</source><translation>Volume laden</translation></message>
  <message><source>loading_ardentis_project</source><translation>Tollvik-project wordt geladen</translation></message>
  <message><source>loading_dof</source><translation>Orthofotobestanden worden geladen</translation></message>
  <message><source>loading_image_metadata</source><translation>Metadata uit beelden wordt geladen</translation></message>
  <message><source>loading_images</source><translation>Beelden worden geladen</translation></message>
  <message><source>loading_meshes</source><translation>Meshes worden geladen</translation></message>
  <message><source>loading_point_clouds</source><translation>Puntenwolken worden geladen</translation></message>
  <message><source>loading_volume</source><translation>Volume wordt geladen</translation></message>
  <message><source>manual_registration</source><translation>Handmatige registratie...</translation></message>
  <message><source>merge_point_clouds</source><translation>Getoonde puntenwolken samenvoegen</translation></message>
  <message><source>meshes_tab</source><translation>Meshes</translation></message>
  <message><source>missing_images_select_folder</source><translation>Map selecteren</translation></message>
  <message><source>new_project</source><translation>Nieuw project</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 of hoger is vereist. Werk de drivers van uw grafische kaart bij en start de toepassing opnieuw.</translation></message>
  <message><source>no_version_update_message</source><translation>Gefeliciteerd. U hebt de nieuwste versie.</translation></message>
  <message><source>no_version_update_title</source><translation>Versie-update</translation></message>
  <message><source>online_tutorials</source><translation>Online tutorials</translation></message>
  <message><source>open</source><translation>Openen</translation></message>
  <message><source>open_existing_file_tip</source><translation>Een bestaand bestand openen</translation></message>
  <message><source>options</source><translation>Opties</translation></message>
  <message><source>orthophotos_tab</source><translation>Orthofoto's</translation></message>
  <message><source>point_clouds_menu</source><translation>Puntenwolken</translation></message>
  <message><source>point_clouds_tab</source><translation>Puntenwolken</translation></message>
  <message><source>processing</source><translation>Verwerking</translation></message>
  <message><source>profiles_tab</source><translation>Profielen</translation></message>
  <message><source>project</source><translation>Project</translation></message>
  <message><source>project_crs</source><translation>Coördinatenstelsel...</translation></message>
  <message><source>ready</source><translation>Gereed</translation></message>
  <message><source>recent_projects</source><translation>Recente projecten</translation></message>
  <message><source>reduce_point_cloud</source><translation>Puntenwolk reduceren...</translation></message>
  <message><source>save</source><translation>Opslaan</translation></message>
  <message><source>save_as</source><translation>Opslaan als...</translation></message>
  <message><source>save_changes</source><translation>Wilt u de wijzigingen in %1 opslaan?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>%1 is door een ander programma of venster vervangen sinds dit venster het opende of opsloeg, misschien met werk dat dit venster niet bevat. Vervangen door het project van dit venster? Nee slaat het project van dit venster onder een andere naam op en behoudt beide.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Deze bestanden zijn gemaakt voordat het project een map had en staan in de tijdelijke map van het programma, die bij afsluiten wordt verwijderd: %1. Wilt u ze bewaren in een map naar keuze?</translation></message>
  <message><source>keep_results_folder</source><translation>Bestanden bewaren in</translation></message>
  <message><source>results_not_kept</source><translation>Deze bestanden konden niet naar %1 worden verplaatst en staan nog in de tijdelijke map van het programma: %2</translation></message>
  <message><source>newer_autosave</source><translation>De automatische opslag %1 (geschreven %2) is nieuwer dan het project %3 (opgeslagen %4): er kan niet-opgeslagen werk in staan. De automatische opslag in plaats daarvan openen? Geen van beide bestanden verandert voordat u opslaat.</translation></message>
  <message><source>save_dof_as</source><translation>Orthofoto opslaan als...</translation></message>
  <message><source>save_geom_as</source><translation>CAD opslaan als...</translation></message>
  <message><source>save_mesh_as</source><translation>Mesh opslaan als...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Puntenwolk opslaan als...</translation></message>
  <message><source>save_project_as</source><translation>Tollvik-project opslaan als...</translation></message>
  <message><source>save_project_as_tip</source><translation>Project opslaan als...</translation></message>
  <message><source>save_project_tip</source><translation>Project opslaan</translation></message>
  <message><source>save_several_dofs</source><translation>Meerdere orthofoto's kunnen niet worden opgeslagen. Toon alleen de op te slaan orthofoto.</translation></message>
  <message><source>save_several_meshes</source><translation>Meerdere meshes kunnen niet worden opgeslagen. Markeer de op te slaan mesh in het tabblad meshes, of toon alleen die.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Meerdere puntenwolken kunnen niet worden opgeslagen. Toon alleen de op te slaan puntenwolk.</translation></message>
  <message><source>save_several_volumes</source><translation>Meerdere volumes kunnen niet worden opgeslagen. Toon alleen het op te slaan volume.</translation></message>
  <message><source>save_volume_as</source><translation>Volume opslaan als...</translation></message>
  <message><source>saving_dof</source><translation>Orthofoto wordt opgeslagen</translation></message>
  <message><source>saving_mesh</source><translation>Mesh wordt opgeslagen</translation></message>
  <message><source>saving_point_cloud</source><translation>Puntenwolk wordt opgeslagen</translation></message>
  <message><source>saving_project</source><translation>Project wordt opgeslagen</translation></message>
  <message><source>saving_volume</source><translation>Volume wordt opgeslagen</translation></message>
  <message><source>select_by_color</source><translation>Punten selecteren op kleur...</translation></message>
  <message><source>settings</source><translation>Toepassingsinstellingen</translation></message>
  <message><source>triangulate_mesh</source><translation>Mesh trianguleren uit CAD-gegevens</translation></message>
  <message><source>triangulation_popup_notice</source><translation>De punten van de gekozen lagen worden bij de triangulatie als hoekpunten gebruikt.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Mesh-triangulatie</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>De onvervormde beelden zouden de foto's overschrijven. Kies een andere map of een voorvoegsel.</translation></message>
  <message><source>uom</source><translation>Eenheid</translation></message>
  <message><source>upload_to_cloud</source><translation>Uploaden naar de cloud ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Bezig met uploaden naar de cloud</translation></message>
  <message><source>user_manual</source><translation>Gebruikershandleiding</translation></message>
  <message><source>volumes_tab</source><translation>Volumes</translation></message>
  <message><source>xrays_tab</source><translation>Röntgenaanzichten</translation></message>
  <message><source>batch_process_orientation</source><translation>Oriëntatie wordt uitgevoerd</translation></message>
  <message><source>batch_processing</source><translation>Batchverwerking</translation></message>
  <message><source>batch_processing_tip</source><translation>Batchverwerking in meerdere stappen uitvoeren</translation></message>
  <message><source>calculate_new_dof</source><translation>Nieuw berekenen (van bovenaf)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Nieuw berekenen (eigen vlak)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Nieuwe regelmatig-rastermesh (DSM) berekenen</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Nieuwe regelmatig-rastermesh(es) berekenen uit de geselecteerde puntenwolk(en).</translation></message>
  <message><source>calculate_new_mesh</source><translation>Nieuwe volledige 3D-mesh berekenen</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Nieuwe volledige 3D-mesh(es) berekenen uit de geselecteerde puntenwolk(en).</translation></message>
  <message><source>calculating_dof</source><translation>Orthofoto wordt berekend</translation></message>
  <message><source>calculating_dsm</source><translation>Regelmatig-rastermesh wordt berekend</translation></message>
  <message><source>calculating_mesh</source><translation>Volledige 3D-mesh wordt berekend</translation></message>
  <message><source>dof</source><translation>Orthofoto</translation></message>
  <message><source>images</source><translation>Beelden</translation></message>
  <message><source>load_gcp_observations</source><translation>Waarnemingen van paspunten laden</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Er kon geen waarneming van een paspunt worden gelezen uit %1. De waarnemingen blijven zoals ze waren.</translation></message>
  <message><source>telemetry</source><translation>Telemetrie</translation></message>
  <message><source>extract_images_from_video</source><translation>Beelden uit video extraheren</translation></message>
  <message><source>extracting_images</source><translation>Beelden worden uit video geëxtraheerd</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Beelden uit video extraheren</translation></message>
  <message><source>reload_images_text</source><translation>Wilt u de geëxtraheerde beelden laden? Hierdoor worden de huidige beelden vervangen.</translation></message>
  <message><source>load_gcps</source><translation>Paspunten laden</translation></message>
  <message><source>load_images</source><translation>Beelden laden</translation></message>
  <message><source>load_images_tip</source><translation>Foto's laden waaruit de puntenwolk wordt berekend</translation></message>
  <message><source>mesh</source><translation>Mesh</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Geen ingeschakelde, georiënteerde foto ziet het oppervlaktemodel</translation></message>
  <message><source>open_camera_parameters</source><translation>Cameraparameters</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Lijst met cameraparameters openen</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' is aan het project toegevoegd, maar de kopie ervan in de resultatenmap kon niet worden geschreven</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Textuur ontbreekt op de mesh</translation></message>
  <message><source>orthoplane_box_missing</source><translation>De orthofoto is niet berekend: het kader van het vlak staat niet meer in de 3D-weergave. Kies opnieuw ‘Nieuw berekenen (eigen vlak)’.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Bestand bestaat niet</translation></message>
  <message><source>new_project</source><translation>Nieuw project</translation></message>
  <message><source>new_project_description</source><translation>Start een nieuw project door beelden te laden</translation></message>
  <message><source>open_file_location</source><translation>Bestandslocatie openen</translation></message>
  <message><source>open_project</source><translation>Project openen</translation></message>
  <message><source>open_project_description</source><translation>Blader naar een bestaand project of kies uit de lijst hieronder</translation></message>
  <message><source>recent_projects</source><translation>Recente projecten</translation></message>
  <message><source>remove_from_list</source><translation>Uit de lijst verwijderen</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Cirkel</translation></message>
  <message><source>error</source><translation>Fout</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projectie</numerusform><numerusform>%n projecties</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Paspunt</translation></message>
  <message><source>other</source><translation>Handmatig</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Dambord</translation></message>
  <message><source>type</source><translation>Type doel</translation></message>
  <message><source>validation_text</source><translation>Controlepunt</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>error_tip</source><translation>Voor een punt: de ingemeten positie min de positie die de foto's meten. Voor een markering: hoe ver ze ligt van waar haar foto het ingemeten punt toont, in pixels. De samenvatting van de georeferentie meet een markering in plaats daarvan tot het vereffende punt.</translation></message>
  <message><source>mark_error_tip</source><translation>Hoe ver deze markering ligt van waar haar foto het ingemeten punt toont, in pixels</translation></message>
  <message><source>needs_second_photograph</source><translation>Heeft een tweede foto nodig</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Alleen in %1 gemarkeerd: een punt heeft markeringen in twee foto's nodig om gebruikt te worden</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Fout</translation></message>
  <message><source>error_3d</source><translation>3D-fout</translation></message>
  <message><source>error_angle</source><translation>Hoekfout</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Beeldnaam</translation></message>
  <message><source>motion</source><translation>Beweging</translation></message>
  <message><source>projections</source><translation>Projecties</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Dichte reconstructie wordt uitgevoerd</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Geplaatst met de GPS van %1 foto's; afwijking ligging RMS %2 (grootste %3), hoogte RMS %4 (grootste %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Bundelblokvereffening</translation></message>
  <message><source>cancel</source><translation>Annuleren</translation></message>
  <message><source>continue</source><translation>Doorgaan</translation></message>
  <message><source>dense_reconstruction</source><translation>Dichte reconstructie</translation></message>
  <message><source>disable_selected</source><translation>Geselecteerde uitschakelen</translation></message>
  <message><source>enable_selected</source><translation>Geselecteerde inschakelen</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln beeld</numerusform><numerusform>%Ln beelden</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Telemetrie importeren</translation></message>
  <message><source>list_of_gcps</source><translation>Lijst van paspuntdoelen:</translation></message>
  <message><source>list_of_images</source><translation>Lijst van beelden:</translation></message>
  <message><source>load_images</source><translation>Beelden laden</translation></message>
  <message><source>n_a</source><translation>n.v.t.</translation></message>
  <message><source>open_camera_parameters</source><translation>Cameraparameters</translation></message>
  <message><source>orientate</source><translation>Oriënteren</translation></message>
  <message><source>orientate_with_gcp</source><translation>Oriënteren met GCP-gegevens</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Oriënteren met telemetriegegevens</translation></message>
  <message><source>rebundle_warning_text</source><translation>Weet u zeker dat u de bundelblokvereffening opnieuw wilt uitvoeren? Dit kan even duren.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Bundelblokvereffening opnieuw uitvoeren</translation></message>
  <message><source>reconstruction</source><translation>Reconstructie</translation></message>
  <message><source>registered</source><translation>Geregistreerd:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Herprojectiefout:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Oriëntatie herstellen</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Bundelblokvereffening</translation></message>
  <message><source>running_reconstruction</source><translation>Reconstructie</translation></message>
  <message><source>selected</source><translation>Geselecteerd:</translation></message>
  <message><source>total</source><translation>Totaal:</translation></message>
  <message><source>poor_placement_title</source><translation>Slecht geplaatste scène</translation></message>
  <message><source>poor_placement_residuals</source><translation>De GPS van de foto's plaatst de scène slecht: die wijkt RMS %1 af in ligging en %2 in hoogte.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Het vlak door de camera's helt %1 graden.</translation></message>
  <message><source>poor_placement_advice</source><translation>Afstanden, hoogten en volumes die erin gemeten worden kunnen fout zijn. Meet in met paspunten.</translation></message>
</context>
</TS>
