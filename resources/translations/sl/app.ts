<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sl">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Koordinatni sistem</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Prišlo je do napake</translation></message>
  <message><source>starting_app</source><translation>Zaganjanje programa Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Baze koordinatnih sistemov, priložene programu, ni mogoče prebrati: znova namestite program</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 leži %2 km od drugih podatkov projekta, morda v drugem koordinatnem sistemu. »%3« prikaže del z največ predmeti; »%4« v meniju predmeta prikaže %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 leži %2 km od drugih podatkov projekta, morda v drugem koordinatnem sistemu. Pogled ortofotov prikaže del z največ ortofoti; skrijte druge, da vidite %1.</translation></message>
  <message><source>report_written</source><translation>Poročilo zapisano v %1</translation></message>
  <message><source>generate_report_tip</source><translation>Ustvari poročilo PDF trenutnega projekta.</translation></message>
  <message><source>load_external_images_tip</source><translation>Naloži zunanje slike, na primer sferične slike 360 stopinj</translation></message>
  <message><source>show_images</source><translation>Fotografija</translation></message>
  <message><source>show_maps</source><translation>Karta</translation></message>
  <message><source>show_telemetry</source><translation>Telemetrija</translation></message>
  <message><source>show_sparse_cloud</source><translation>Orientirane kamere in redki oblak</translation></message>
  <message><source>telemetry_select</source><translation>Izberi slike</translation></message>
  <message><source>telemetry_deselect</source><translation>Prekliči izbor slik</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Prikaži imena slik</translation></message>
  <message><source>sparse_cloud_select</source><translation>Izberi kamere</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Prekliči izbor kamer</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Pretvori v oblak točk</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Prikaži imena kamer</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferenciraj s telemetrijo</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Orientirane fotografije nimajo položajev iz telemetrije, zato prizor ostane v lokalnih koordinatah. Uvozite njihove položaje z Slike &gt; Telemetrija ali georeferencirajte z oslonilnimi točkami.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferenciranje</translation></message>
  <message><source>import_gcps</source><translation>Uvozi oslonilne točke</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferenciraj z GCP</translation></message>
  <message><source>about</source><translation>O programu</translation></message>
  <message><source>about_app</source><translation>O programu %1</translation></message>
  <message><source>about_version</source><translation>Različica</translation></message>
  <message><source>automatic_registration</source><translation>Samodejna registracija...</translation></message>
  <message><source>axes</source><translation>Osi</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Izračunaj profil...</translation></message>
  <message><source>calculate_xray</source><translation>Izračunaj rentgen</translation></message>
  <message><source>command_line_not_opened</source><translation>Ni odprto: %1. Iz ukazne vrstice se odpre le projekt Tollvik (*.qvx). Če želite projektu dodati oblak točk ali drugo datoteko, jo povlecite na okno ali jo uvozite prek menijev.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Izračunaj rentgenske poglede oblaka točk od zgoraj, od spredaj in z desne</translation></message>
  <message><source>check_for_updates</source><translation>Preveri posodobitve...</translation></message>
  <message><source>checking_for_update</source><translation>Iskanje posodobitev ...</translation></message>
  <message><source>classify</source><translation>Klasifikacija...</translation></message>
  <message><source>cloud_xray</source><translation>Rentgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Plastnice</translation></message>
  <message><source>create_new_project_tip</source><translation>Ustvari nov projekt</translation></message>
  <message><source>exit</source><translation>Izhod</translation></message>
  <message><source>export</source><translation>Izvozi</translation></message>
  <message><source>export_cameras</source><translation>Izvozi parametre kamer</translation></message>
  <message><source>export_cameras_failed</source><translation>Parametrov kamer ni bilo mogoče zapisati v %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 ni niti tabela (.csv, .dsv) niti datoteka scene (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Izvozi koordinatni sistem kot WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Izvozi slike brez distorzije</translation></message>
  <message><source>exporting_cameras</source><translation>Izvažanje parametrov kamer</translation></message>
  <message><source>exporting_geom</source><translation>Izvažanje geometrijskih podatkov</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Izvažanje slik brez distorzije</translation></message>
  <message><source>files_not_loaded</source><translation>Nenaložene, izpuščene datoteke: %1 od %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Ustvari poročilo o meritvah ...</translation></message>
  <message><source>generate_points</source><translation>Ustvari točke CAD...</translation></message>
  <message><source>generate_report</source><translation>Ustvari poročilo ...</translation></message>
  <message><source>generating_general_report</source><translation>Izdelava poročila</translation></message>
  <message><source>generating_measurements_report</source><translation>Izdelava poročila o meritvah</translation></message>
  <message><source>help</source><translation>Pomoč</translation></message>
  <message><source>import</source><translation>Uvozi</translation></message>
  <message><source>importing_geom</source><translation>Uvažanje geometrijskih podatkov</translation></message>
  <message><source>load_ardentis_project</source><translation>Naloži projekt Tollvik</translation></message>
  <message><source>load_dof</source><translation>Naloži ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Naloži zunanje slike</translation></message>
  <message><source>load_geometry_data</source><translation>Naloži CAD</translation></message>
  <message><source>load_mesh</source><translation>Naloži mrežo</translation></message>
  <message><source>load_point_cloud</source><translation>Naloži oblak točk</translation></message>
  <message><source>load_volume</source><translation>Naloži prostornino</translation></message>
  <message><source>loading_ardentis_project</source><translation>Nalaganje projekta Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Nalaganje datotek ortofota</translation></message>
  <message><source>loading_image_metadata</source><translation>Nalaganje metapodatkov iz slik</translation></message>
  <message><source>loading_images</source><translation>Nalaganje slik</translation></message>
  <message><source>loading_meshes</source><translation>Nalaganje mrež</translation></message>
  <message><source>loading_point_clouds</source><translation>Nalaganje oblakov točk</translation></message>
  <message><source>loading_volume</source><translation>Nalaganje prostornine</translation></message>
  <message><source>manual_registration</source><translation>Ročna registracija...</translation></message>
  <message><source>merge_point_clouds</source><translation>Združi prikazane oblake točk</translation></message>
  <message><source>meshes_tab</source><translation>Mreže</translation></message>
  <message><source>missing_images_select_folder</source><translation>Izberite mapo</translation></message>
  <message><source>new_project</source><translation>Nov projekt</translation></message>
  <message><source>no_open_gl</source><translation>Potreben je OpenGL %1 ali novejši. Posodobite gonilnike grafične kartice in znova zaženite aplikacijo.</translation></message>
  <message><source>no_version_update_message</source><translation>Čestitamo. Imate najnovejšo različico.</translation></message>
  <message><source>no_version_update_title</source><translation>Posodobitev različice</translation></message>
  <message><source>online_tutorials</source><translation>Spletne vadnice</translation></message>
  <message><source>open</source><translation>Odpri</translation></message>
  <message><source>open_existing_file_tip</source><translation>Odpri obstoječo datoteko</translation></message>
  <message><source>options</source><translation>Možnosti</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofoti</translation></message>
  <message><source>point_clouds_menu</source><translation>Oblaki točk</translation></message>
  <message><source>point_clouds_tab</source><translation>Oblaki točk</translation></message>
  <message><source>processing</source><translation>Obdelava</translation></message>
  <message><source>profiles_tab</source><translation>Profili</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Koordinatni sistem...</translation></message>
  <message><source>ready</source><translation>Pripravljeno</translation></message>
  <message><source>recent_projects</source><translation>Nedavni projekti</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zmanjšaj oblak točk...</translation></message>
  <message><source>save</source><translation>Shrani</translation></message>
  <message><source>save_as</source><translation>Shrani kot...</translation></message>
  <message><source>save_changes</source><translation>Ali želite shraniti spremembe v projektu „%1“?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Datoteko %1 je po odprtju ali shranjevanju v tem oknu zamenjal drug program ali okno, morda z delom, ki ga to okno nima. Jo zamenjam s projektom tega okna? Ne shrani projekt tega okna pod drugim imenom in obdrži oba.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Te datoteke so nastale, preden je imel projekt mapo, in so v začasni mapi programa, ki se ob izhodu odstrani: %1. Jih želite obdržati v mapi po vaši izbiri?</translation></message>
  <message><source>keep_results_folder</source><translation>Obdrži datoteke v</translation></message>
  <message><source>results_not_kept</source><translation>Teh datotek ni bilo mogoče premakniti v %1 in so še vedno v začasni mapi programa: %2</translation></message>
  <message><source>newer_autosave</source><translation>Samodejno shranjevanje %1 (zapisano %2) je novejše od projekta %3 (shranjen %4): morda vsebuje neshranjeno delo. Želite namesto tega odpreti samodejno shranjevanje? Nobena datoteka se ne spremeni, dokler ne shranite.</translation></message>
  <message><source>save_dof_as</source><translation>Shrani ortofoto kot...</translation></message>
  <message><source>save_geom_as</source><translation>Shrani CAD kot...</translation></message>
  <message><source>save_mesh_as</source><translation>Shrani mrežo kot...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Shrani oblak točk kot...</translation></message>
  <message><source>save_project_as</source><translation>Shrani projekt Tollvik kot...</translation></message>
  <message><source>save_project_as_tip</source><translation>Shrani projekt kot...</translation></message>
  <message><source>save_project_tip</source><translation>Shrani projekt</translation></message>
  <message><source>save_several_dofs</source><translation>Več ortofotov ni mogoče shraniti hkrati. Prikažite samo tistega, ki ga želite shraniti.</translation></message>
  <message><source>save_several_meshes</source><translation>Več mrež ni mogoče shraniti. Označite tisto, ki jo želite shraniti, na zavihku mrež, ali prikažite samo njo.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Več oblakov točk ni mogoče shraniti hkrati. Prikažite samo tistega, ki ga želite shraniti.</translation></message>
  <message><source>save_several_volumes</source><translation>Več prostornin ni mogoče shraniti hkrati. Prikažite samo tisto, ki jo želite shraniti.</translation></message>
  <message><source>save_volume_as</source><translation>Shrani prostornino kot...</translation></message>
  <message><source>saving_dof</source><translation>Shranjevanje ortofota</translation></message>
  <message><source>saving_mesh</source><translation>Shranjevanje mreže</translation></message>
  <message><source>saving_point_cloud</source><translation>Shranjevanje oblaka točk</translation></message>
  <message><source>saving_project</source><translation>Shranjevanje projekta</translation></message>
  <message><source>saving_volume</source><translation>Shranjevanje prostornine</translation></message>
  <message><source>select_by_color</source><translation>Izberi točke po barvi...</translation></message>
  <message><source>settings</source><translation>Nastavitve aplikacije</translation></message>
  <message><source>triangulate_mesh</source><translation>Trianguliraj mrežo iz podatkov CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Točke iz izbranih slojev bodo v triangulaciji uporabljene kot oglišča.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulacija mreže</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Slike brez distorzije bi prepisale fotografije. Izberite drugo mapo ali predpono.</translation></message>
  <message><source>uom</source><translation>Enota</translation></message>
  <message><source>upload_to_cloud</source><translation>Naloži v oblak ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Nalaganje v oblak</translation></message>
  <message><source>user_manual</source><translation>Uporabniški priročnik</translation></message>
  <message><source>volumes_tab</source><translation>Prostornine</translation></message>
  <message><source>xrays_tab</source><translation>Rentgeni</translation></message>
  <message><source>batch_process_orientation</source><translation>Izvajanje orientacije</translation></message>
  <message><source>batch_processing</source><translation>Paketna obdelava</translation></message>
  <message><source>batch_processing_tip</source><translation>Zaženi večkoračno paketno obdelavo</translation></message>
  <message><source>calculate_new_dof</source><translation>Izračunaj nov ortofoto (od zgoraj)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Izračunaj nov ortofoto (poljubna ravnina)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Izračunaj novo mrežo pravilnega rastra (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Izračunaj nove mreže pravilnega rastra iz izbranih oblakov točk.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Izračunaj novo polno 3D mrežo</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Izračunaj nove polne 3D mreže iz izbranih oblakov točk.</translation></message>
  <message><source>calculating_dof</source><translation>Izračun ortofota</translation></message>
  <message><source>calculating_dsm</source><translation>Izračun mreže pravilnega rastra</translation></message>
  <message><source>calculating_mesh</source><translation>Izračun polne 3D mreže</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Slike</translation></message>
  <message><source>load_gcp_observations</source><translation>Naloži opazovanja oslonilnih točk</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Iz %1 ni bilo mogoče prebrati nobenega opazovanja oslonilne točke. Opazovanja ostanejo nespremenjena.</translation></message>
  <message><source>telemetry</source><translation>Telemetrija</translation></message>
  <message><source>extract_images_from_video</source><translation>Izvleci slike iz videa</translation></message>
  <message><source>extracting_images</source><translation>Izvlečenje slik iz videa</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Izvleci slike iz videa</translation></message>
  <message><source>reload_images_text</source><translation>Ali želite naložiti izvlečene slike? S tem bodo zamenjane trenutne slike.</translation></message>
  <message><source>load_gcps</source><translation>Naloži oslonilne točke</translation></message>
  <message><source>load_images</source><translation>Naloži slike</translation></message>
  <message><source>load_images_tip</source><translation>Naloži fotografije, iz katerih se izračuna oblak točk</translation></message>
  <message><source>mesh</source><translation>Mreža</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Nobena omogočena, orientirana fotografija ne vidi modela površja</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri kamere</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Odpri seznam parametrov kamer</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' je bil dodan v projekt, vendar njegove kopije v mapi z rezultati ni bilo mogoče zapisati</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Mreži manjka tekstura</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ortofoto ni bil izračunan: kvadra njegove ravnine ni več v 3D-pogledu. Znova izberite „Izračunaj nov ortofoto (poljubna ravnina)“.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Datoteka ne obstaja</translation></message>
  <message><source>new_project</source><translation>Nov projekt</translation></message>
  <message><source>new_project_description</source><translation>Začnite nov projekt z nalaganjem slik</translation></message>
  <message><source>open_file_location</source><translation>Odpri mesto datoteke</translation></message>
  <message><source>open_project</source><translation>Odpri projekt</translation></message>
  <message><source>open_project_description</source><translation>Poiščite obstoječi projekt ali ga izberite s spodnjega seznama</translation></message>
  <message><source>recent_projects</source><translation>Nedavni projekti</translation></message>
  <message><source>remove_from_list</source><translation>Odstrani s seznama</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Krog</translation></message>
  <message><source>error</source><translation>Pogrešek</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projekcija</numerusform><numerusform>%n projekciji</numerusform><numerusform>%n projekcije</numerusform><numerusform>%n projekcij</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Oslonilna točka</translation></message>
  <message><source>other</source><translation>Ročno</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Šahovnica</translation></message>
  <message><source>type</source><translation>Vrsta tarče</translation></message>
  <message><source>validation_text</source><translation>Kontrolna točka</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>error_tip</source><translation>Za točko: njen izmerjeni položaj minus položaj, ki ga izmerijo fotografije. Za oznako: kako daleč leži od mesta, kjer njena fotografija kaže izmerjeno točko, v pikslih. Povzetek georeferenciranja meri oznako do izravnane točke.</translation></message>
  <message><source>mark_error_tip</source><translation>Kako daleč leži ta oznaka od mesta, kjer njena fotografija kaže izmerjeno točko, v pikslih</translation></message>
  <message><source>needs_second_photograph</source><translation>Potrebuje drugo fotografijo</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označena le na %1: točka za uporabo potrebuje oznake na dveh fotografijah</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Pogrešek</translation></message>
  <message><source>error_3d</source><translation>3D pogrešek</translation></message>
  <message><source>error_angle</source><translation>Kotni pogrešek</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Ime slike</translation></message>
  <message><source>motion</source><translation>Gibanje</translation></message>
  <message><source>projections</source><translation>Projekcije</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Izvajanje goste rekonstrukcije</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Postavljeno po GPS %1 posnetkov; odstopanje položajno RMS %2 (največ %3), višinsko RMS %4 (največ %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Izravnava snopov</translation></message>
  <message><source>cancel</source><translation>Prekliči</translation></message>
  <message><source>continue</source><translation>Nadaljuj</translation></message>
  <message><source>dense_reconstruction</source><translation>Gosta rekonstrukcija</translation></message>
  <message><source>disable_selected</source><translation>Onemogoči izbrane</translation></message>
  <message><source>enable_selected</source><translation>Omogoči izbrane</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln slika</numerusform><numerusform>%Ln sliki</numerusform><numerusform>%Ln slike</numerusform><numerusform>%Ln slik</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Uvozi telemetrijo</translation></message>
  <message><source>list_of_gcps</source><translation>Seznam oslonilnih tarč:</translation></message>
  <message><source>list_of_images</source><translation>Seznam slik:</translation></message>
  <message><source>load_images</source><translation>Naloži slike</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri kamere</translation></message>
  <message><source>orientate</source><translation>Orientiraj</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientiraj s podatki GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientiraj s telemetrijskimi podatki</translation></message>
  <message><source>rebundle_warning_text</source><translation>Ali ste prepričani, da želite znova zagnati izravnavo snopov? To lahko traja nekaj časa.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Ponovna izravnava snopov</translation></message>
  <message><source>reconstruction</source><translation>Rekonstrukcija</translation></message>
  <message><source>registered</source><translation>Registrirane:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Pogrešek reprojekcije:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Ponastavi orientacijo</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Izravnava snopov</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstrukcija</translation></message>
  <message><source>selected</source><translation>Izbrane:</translation></message>
  <message><source>total</source><translation>Skupaj:</translation></message>
  <message><source>poor_placement_title</source><translation>Slabo umeščena scena</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS fotografij slabo umesti sceno: odstopa za RMS %1 po legi in %2 po višini.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Ravnina skozi kamere je nagnjena za %1 stopinj.</translation></message>
  <message><source>poor_placement_advice</source><translation>Razdalje, višine in prostornine, izmerjene v njej, so lahko napačne. Izmerite z oslonilnimi točkami.</translation></message>
</context>
</TS>
