<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Koordinatni sustav</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Došlo je do pogreške</translation></message>
  <message><source>starting_app</source><translation>Pokretanje Tollvika</translation></message>
  <message><source>epsg_database_invalid</source><translation>Baza koordinatnih sustava koja dolazi s programom ne može se pročitati: ponovno instalirajte program</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 je %2 km udaljen od ostalih podataka projekta, možda u drugom koordinatnom sustavu. „%3” prikazuje dio s najviše objekata; „%4” u izborniku objekta prikazuje %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 je %2 km udaljen od ostalih podataka projekta, možda u drugom koordinatnom sustavu. Prikaz ortofota prikazuje dio s najviše ortofota; sakrijte ostale da biste vidjeli %1.</translation></message>
  <message><source>report_written</source><translation>Izvješće zapisano u %1</translation></message>
  <message><source>generate_report_tip</source><translation>Izradi PDF izvješće trenutnog projekta.</translation></message>
  <message><source>load_external_images_tip</source><translation>Učitaj vanjske slike, npr. sferne slike od 360 stupnjeva</translation></message>
  <message><source>show_images</source><translation>Fotografija</translation></message>
  <message><source>show_maps</source><translation>Karta</translation></message>
  <message><source>show_telemetry</source><translation>Telemetrija</translation></message>
  <message><source>show_sparse_cloud</source><translation>Orijentirane kamere i rijetki oblak</translation></message>
  <message><source>telemetry_select</source><translation>Odaberi slike</translation></message>
  <message><source>telemetry_deselect</source><translation>Poništi odabir slika</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Prikaži nazive slika</translation></message>
  <message><source>sparse_cloud_select</source><translation>Odaberi kamere</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Poništi odabir kamera</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Pretvori u oblak točaka</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Prikaži nazive kamera</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferenciraj telemetrijom</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Orijentirane fotografije nemaju položaje iz telemetrije pa scena ostaje u lokalnim koordinatama. Uvezite njihove položaje putem Slike &gt; Telemetrija ili georeferencirajte pomoću kontrolnih točaka.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferenciranje</translation></message>
  <message><source>import_gcps</source><translation>Uvezi orijentacijske točke</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferenciraj GCP-ovima</translation></message>
  <message><source>about</source><translation>O programu</translation></message>
  <message><source>about_app</source><translation>O programu %1</translation></message>
  <message><source>about_version</source><translation>Inačica</translation></message>
  <message><source>automatic_registration</source><translation>Automatska registracija...</translation></message>
  <message><source>axes</source><translation>Osi</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Izračunaj profil...</translation></message>
  <message><source>calculate_xray</source><translation>Izračunaj rendgen</translation></message>
  <message><source>command_line_not_opened</source><translation>Nije otvoreno: %1. S naredbenog retka otvara se samo Tollvik projekt (*.qvx). Da biste projektu dodali oblak točaka ili drugu datoteku, povucite je na prozor ili je uvezite iz izbornika.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Izračunaj rendgenske poglede odozgo, sprijeda i zdesna za oblak točaka</translation></message>
  <message><source>check_for_updates</source><translation>Provjeri ažuriranja...</translation></message>
  <message><source>checking_for_update</source><translation>Provjera ažuriranja ...</translation></message>
  <message><source>classify</source><translation>Klasifikacija...</translation></message>
  <message><source>cloud_xray</source><translation>Rendgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Izohipse</translation></message>
  <message><source>create_new_project_tip</source><translation>Stvori novi projekt</translation></message>
  <message><source>exit</source><translation>Izlaz</translation></message>
  <message><source>export</source><translation>Izvoz</translation></message>
  <message><source>export_cameras</source><translation>Izvezi parametre kamere</translation></message>
  <message><source>export_cameras_failed</source><translation>Parametre kamere nije bilo moguće zapisati u %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 nije ni tablica (.csv, .dsv) ni datoteka scene (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Izvezi koordinatni sustav kao WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Izvezi slike bez distorzije</translation></message>
  <message><source>exporting_cameras</source><translation>Izvoz parametara kamere</translation></message>
  <message><source>exporting_geom</source><translation>Izvoz geometrijskih podataka</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Izvoz slika bez distorzije</translation></message>
  <message><source>files_not_loaded</source><translation>Neučitane datoteke, izostavljene: %1 od %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Izradi izvješće o mjerenjima ...</translation></message>
  <message><source>generate_points</source><translation>Generiraj CAD točke...</translation></message>
  <message><source>generate_report</source><translation>Izradi izvješće ...</translation></message>
  <message><source>generating_general_report</source><translation>Izrada izvješća</translation></message>
  <message><source>generating_measurements_report</source><translation>Izrada izvješća o mjerenjima</translation></message>
  <message><source>help</source><translation>Pomoć</translation></message>
  <message><source>import</source><translation>Uvoz</translation></message>
  <message><source>importing_geom</source><translation>Uvoz geometrijskih podataka</translation></message>
  <message><source>load_ardentis_project</source><translation>Učitaj Tollvik projekt</translation></message>
  <message><source>load_dof</source><translation>Učitaj ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Učitaj vanjske slike</translation></message>
  <message><source>load_geometry_data</source><translation>Učitaj CAD</translation></message>
  <message><source>load_mesh</source><translation>Učitaj mrežu</translation></message>
  <message><source>load_point_cloud</source><translation>Učitaj oblak točaka</translation></message>
  <message><source>load_volume</source><translation>Učitaj volumen</translation></message>
  <message><source>loading_ardentis_project</source><translation>Učitavanje Tollvik projekta</translation></message>
  <message><source>loading_dof</source><translation>Učitavanje datoteka ortofota</translation></message>
  <message><source>loading_image_metadata</source><translation>Učitavanje metapodataka iz slika</translation></message>
  <message><source>loading_images</source><translation>Učitavanje slika</translation></message>
  <message><source>loading_meshes</source><translation>Učitavanje mreža</translation></message>
  <message><source>loading_point_clouds</source><translation>Učitavanje oblaka točaka</translation></message>
  <message><source>loading_volume</source><translation>Učitavanje volumena</translation></message>
  <message><source>manual_registration</source><translation>Ručna registracija...</translation></message>
  <message><source>merge_point_clouds</source><translation>Spoji prikazane oblake točaka</translation></message>
  <message><source>meshes_tab</source><translation>Mreže</translation></message>
  <message><source>missing_images_select_folder</source><translation>Odaberite mapu</translation></message>
  <message><source>new_project</source><translation>Novi projekt</translation></message>
  <message><source>no_open_gl</source><translation>Potreban je OpenGL %1 ili noviji. Ažurirajte upravljačke programe grafičke kartice i ponovno pokrenite aplikaciju.</translation></message>
  <message><source>no_version_update_message</source><translation>Čestitamo. Imate najnoviju inačicu.</translation></message>
  <message><source>no_version_update_title</source><translation>Ažuriranje inačice</translation></message>
  <message><source>online_tutorials</source><translation>Mrežni vodiči</translation></message>
  <message><source>open</source><translation>Otvori</translation></message>
  <message><source>open_existing_file_tip</source><translation>Otvori postojeću datoteku</translation></message>
  <message><source>options</source><translation>Mogućnosti</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofoto</translation></message>
  <message><source>point_clouds_menu</source><translation>Oblaci točaka</translation></message>
  <message><source>point_clouds_tab</source><translation>Oblaci točaka</translation></message>
  <message><source>processing</source><translation>Obrada</translation></message>
  <message><source>profiles_tab</source><translation>Profili</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Koordinatni sustav...</translation></message>
  <message><source>ready</source><translation>Spremno</translation></message>
  <message><source>recent_projects</source><translation>Nedavni projekti</translation></message>
  <message><source>reduce_point_cloud</source><translation>Smanji oblak točaka...</translation></message>
  <message><source>save</source><translation>Spremi</translation></message>
  <message><source>save_as</source><translation>Spremi kao...</translation></message>
  <message><source>save_changes</source><translation>Želite li spremiti promjene u projektu „%1”?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Datoteku %1 zamijenio je drugi program ili prozor otkad ju je ovaj prozor otvorio ili spremio, možda radom koji ovaj prozor nema. Zamijeniti je projektom ovog prozora? Ne sprema projekt ovog prozora pod drugim imenom i zadržava oba.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Ove datoteke nastale su prije nego što je projekt imao mapu i nalaze se u privremenoj mapi programa, koja se briše pri izlasku: %1. Želite li ih zadržati u mapi po svom izboru?</translation></message>
  <message><source>keep_results_folder</source><translation>Zadrži datoteke u</translation></message>
  <message><source>results_not_kept</source><translation>Ove datoteke nije bilo moguće premjestiti u %1 i još su u privremenoj mapi programa: %2</translation></message>
  <message><source>newer_autosave</source><translation>Automatsko spremanje %1 (zapisano %2) novije je od projekta %3 (spremljen %4): može sadržavati nespremljeni rad. Otvoriti umjesto toga automatsko spremanje? Nijedna datoteka ne mijenja se dok ne spremite.</translation></message>
  <message><source>save_dof_as</source><translation>Spremi ortofoto kao...</translation></message>
  <message><source>save_geom_as</source><translation>Spremi CAD kao...</translation></message>
  <message><source>save_mesh_as</source><translation>Spremi mrežu kao...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Spremi oblak točaka kao...</translation></message>
  <message><source>save_project_as</source><translation>Spremi Tollvik projekt kao...</translation></message>
  <message><source>save_project_as_tip</source><translation>Spremi projekt kao...</translation></message>
  <message><source>save_project_tip</source><translation>Spremi projekt</translation></message>
  <message><source>save_several_dofs</source><translation>Nije moguće spremiti više ortofota. Prikažite samo onaj koji želite spremiti.</translation></message>
  <message><source>save_several_meshes</source><translation>Nije moguće spremiti više mreža. Istaknite onu koju želite spremiti na kartici mreža ili prikažite samo nju.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Nije moguće spremiti više oblaka točaka. Prikažite samo onaj koji želite spremiti.</translation></message>
  <message><source>save_several_volumes</source><translation>Nije moguće spremiti više volumena. Prikažite samo onaj koji želite spremiti.</translation></message>
  <message><source>save_volume_as</source><translation>Spremi volumen kao...</translation></message>
  <message><source>saving_dof</source><translation>Spremanje ortofota</translation></message>
  <message><source>saving_mesh</source><translation>Spremanje mreže</translation></message>
  <message><source>saving_point_cloud</source><translation>Spremanje oblaka točaka</translation></message>
  <message><source>saving_project</source><translation>Spremanje projekta</translation></message>
  <message><source>saving_volume</source><translation>Spremanje volumena</translation></message>
  <message><source>select_by_color</source><translation>Odaberi točke po boji...</translation></message>
  <message><source>settings</source><translation>Postavke aplikacije</translation></message>
  <message><source>triangulate_mesh</source><translation>Trianguliraj mrežu iz CAD podataka</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Točke iz odabranih slojeva koristit će se kao vrhovi u triangulaciji.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulacija mreže</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Slike bez distorzije prepisale bi fotografije. Odaberite drugu mapu ili prefiks.</translation></message>
  <message><source>uom</source><translation>Jedinica</translation></message>
  <message><source>upload_to_cloud</source><translation>Prenesi u oblak ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Prijenos u oblak</translation></message>
  <message><source>user_manual</source><translation>Korisnički priručnik</translation></message>
  <message><source>volumes_tab</source><translation>Volumeni</translation></message>
  <message><source>xrays_tab</source><translation>Rendgeni</translation></message>
  <message><source>batch_process_orientation</source><translation>Izvođenje orijentacije</translation></message>
  <message><source>batch_processing</source><translation>Skupna obrada</translation></message>
  <message><source>batch_processing_tip</source><translation>Pokreni skupnu obradu u više koraka</translation></message>
  <message><source>calculate_new_dof</source><translation>Izračunaj novi (odozgo)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Izračunaj novi (prilagođena ravnina)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Izračunaj novu mrežu pravilnog rastera (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Izračunaj nove mreže pravilnog rastera iz odabranih oblaka točaka.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Izračunaj novu potpunu 3D mrežu</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Izračunaj nove potpune 3D mreže iz odabranih oblaka točaka.</translation></message>
  <message><source>calculating_dof</source><translation>Izračun ortofota</translation></message>
  <message><source>calculating_dsm</source><translation>Izračun mreže pravilnog rastera</translation></message>
  <message><source>calculating_mesh</source><translation>Izračun potpune 3D mreže</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Slike</translation></message>
  <message><source>load_gcp_observations</source><translation>Učitaj opažanja orijentacijskih točaka</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Iz %1 nije bilo moguće pročitati nijedno opažanje orijentacijske točke. Opažanja ostaju kakva su bila.</translation></message>
  <message><source>telemetry</source><translation>Telemetrija</translation></message>
  <message><source>extract_images_from_video</source><translation>Izdvoji slike iz videa</translation></message>
  <message><source>extracting_images</source><translation>Izdvajanje slika iz videa</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Izdvoji slike iz videa</translation></message>
  <message><source>reload_images_text</source><translation>Želite li učitati izdvojene slike? One će zamijeniti trenutne slike.</translation></message>
  <message><source>load_gcps</source><translation>Učitaj orijentacijske točke</translation></message>
  <message><source>load_images</source><translation>Učitaj slike</translation></message>
  <message><source>load_images_tip</source><translation>Učitaj fotografije iz kojih se izračunava oblak točaka</translation></message>
  <message><source>mesh</source><translation>Mreža</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Nijedna uključena, orijentirana fotografija ne vidi model površine</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri kamere</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Otvori popis parametara kamere</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' je dodan u projekt, ali njegovu kopiju u mapi rezultata nije bilo moguće zapisati</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Mreži nedostaje tekstura</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ortofoto nije izračunat: okvira njegove ravnine više nema u 3D prikazu. Ponovno odaberite „Izračunaj novi (prilagođena ravnina)”.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Datoteka ne postoji</translation></message>
  <message><source>new_project</source><translation>Novi projekt</translation></message>
  <message><source>new_project_description</source><translation>Započnite novi projekt učitavanjem slika</translation></message>
  <message><source>open_file_location</source><translation>Otvori lokaciju datoteke</translation></message>
  <message><source>open_project</source><translation>Otvori projekt</translation></message>
  <message><source>open_project_description</source><translation>Potražite postojeći projekt ili odaberite s popisa ispod</translation></message>
  <message><source>recent_projects</source><translation>Nedavni projekti</translation></message>
  <message><source>remove_from_list</source><translation>Ukloni s popisa</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Krug</translation></message>
  <message><source>error</source><translation>Pogreška</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projekcija</numerusform><numerusform>%n projekcije</numerusform><numerusform>%n projekcija</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Orijentacijska točka</translation></message>
  <message><source>other</source><translation>Ručno</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Šahovnica</translation></message>
  <message><source>type</source><translation>Vrsta markera</translation></message>
  <message><source>validation_text</source><translation>Kontrolna točka</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>error_tip</source><translation>Za točku: njezin izmjereni položaj minus položaj koji mjere fotografije. Za oznaku: koliko je udaljena od mjesta na kojem njezina fotografija prikazuje izmjerenu točku, u pikselima. Sažetak georeferenciranja mjeri oznaku do izjednačene točke.</translation></message>
  <message><source>mark_error_tip</source><translation>Koliko je ova oznaka udaljena od mjesta na kojem njezina fotografija prikazuje izmjerenu točku, u pikselima</translation></message>
  <message><source>needs_second_photograph</source><translation>Treba drugu fotografiju</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označena samo na %1: točki za uporabu trebaju oznake na dvjema fotografijama</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Pogreška</translation></message>
  <message><source>error_3d</source><translation>3D pogreška</translation></message>
  <message><source>error_angle</source><translation>Kutna pogreška</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Naziv slike</translation></message>
  <message><source>motion</source><translation>Gibanje</translation></message>
  <message><source>projections</source><translation>Projekcije</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Izvođenje guste rekonstrukcije</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Postavljeno prema GPS-u %1 snimaka; odstupanje položajno RMS %2 (najviše %3), visinski RMS %4 (najviše %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Izjednačenje snopova</translation></message>
  <message><source>cancel</source><translation>Odustani</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>dense_reconstruction</source><translation>Gusta rekonstrukcija</translation></message>
  <message><source>disable_selected</source><translation>Isključi odabrane</translation></message>
  <message><source>enable_selected</source><translation>Uključi odabrane</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln slika</numerusform><numerusform>%Ln slike</numerusform><numerusform>%Ln slika</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Uvezi telemetriju</translation></message>
  <message><source>list_of_gcps</source><translation>Popis orijentacijskih markera:</translation></message>
  <message><source>list_of_images</source><translation>Popis slika:</translation></message>
  <message><source>load_images</source><translation>Učitaj slike</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri kamere</translation></message>
  <message><source>orientate</source><translation>Orijentiraj</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orijentiraj GCP podacima</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orijentiraj telemetrijskim podacima</translation></message>
  <message><source>rebundle_warning_text</source><translation>Jeste li sigurni da želite ponovno pokrenuti izjednačenje snopova? To može potrajati.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Ponovno izjednačenje snopova</translation></message>
  <message><source>reconstruction</source><translation>Rekonstrukcija</translation></message>
  <message><source>registered</source><translation>Registrirano:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Pogreška reprojekcije:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Poništi orijentaciju</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Izjednačenje snopova</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstrukcija</translation></message>
  <message><source>selected</source><translation>Odabrano:</translation></message>
  <message><source>total</source><translation>Ukupno:</translation></message>
  <message><source>poor_placement_title</source><translation>Loše smještena scena</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS fotografija loše smješta scenu: odstupa za RMS %1 položajno i %2 visinski.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Ravnina kroz kamere nagnuta je za %1 stupnjeva.</translation></message>
  <message><source>poor_placement_advice</source><translation>Udaljenosti, visine i volumeni izmjereni u njoj mogu biti pogrešni. Mjerite s orijentacijskim točkama.</translation></message>
</context>
</TS>
