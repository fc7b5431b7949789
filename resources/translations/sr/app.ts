<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Koordinatni sistem</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Došlo je do greške</translation></message>
  <message><source>starting_app</source><translation>Pokretanje programa Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Baza koordinatnih sistema koja dolazi uz program ne može se pročitati: ponovo instalirajte program</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 se nalazi %2 km od ostalih podataka projekta, možda u drugom koordinatnom sistemu. „%3” prikazuje deo sa najviše objekata; „%4” u meniju objekta prikazuje %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 se nalazi %2 km od ostalih podataka projekta, možda u drugom koordinatnom sistemu. Prikaz ortofotoa prikazuje deo sa najviše ortofotoa; sakrijte ostale da biste videli %1.</translation></message>
  <message><source>report_written</source><translation>Izveštaj zapisan u %1</translation></message>
  <message><source>generate_report_tip</source><translation>Napravi PDF izveštaj trenutnog projekta.</translation></message>
  <message><source>load_external_images_tip</source><translation>Učitaj spoljne slike, npr. sferne slike od 360 stepeni</translation></message>
  <message><source>show_images</source><translation>Fotografija</translation></message>
  <message><source>show_maps</source><translation>Karta</translation></message>
  <message><source>show_telemetry</source><translation>Telemetrija</translation></message>
  <message><source>show_sparse_cloud</source><translation>Orijentisane kamere i retki oblak</translation></message>
  <message><source>telemetry_select</source><translation>Izaberi slike</translation></message>
  <message><source>telemetry_deselect</source><translation>Poništi izbor slika</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Prikaži nazive slika</translation></message>
  <message><source>sparse_cloud_select</source><translation>Izaberi kamere</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Poništi izbor kamera</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Pretvori u oblak tačaka</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Prikaži nazive kamera</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferenciraj pomoću telemetrije</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Orijentisane fotografije nemaju položaje iz telemetrije, pa scena ostaje u lokalnim koordinatama. Uvezite njihove položaje preko Slike &gt; Telemetrija ili georeferencirajte pomoću kontrolnih tačaka.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferenciranje</translation></message>
  <message><source>import_gcps</source><translation>Uvezi orijentacione tačke</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferenciraj pomoću GCP</translation></message>
  <message><source>about</source><translation>O programu</translation></message>
  <message><source>about_app</source><translation>O programu %1</translation></message>
  <message><source>about_version</source><translation>Verzija</translation></message>
  <message><source>automatic_registration</source><translation>Automatska registracija...</translation></message>
  <message><source>axes</source><translation>Ose</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Izračunaj profil...</translation></message>
  <message><source>calculate_xray</source><translation>Izračunaj rendgen</translation></message>
  <message><source>command_line_not_opened</source><translation>Nije otvoreno: %1. Iz komandne linije otvara se samo Tollvik projekat (*.qvx). Da biste projektu dodali oblak tačaka ili drugu datoteku, prevucite je na prozor ili je uvezite iz menija.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Izračunaj rendgenske poglede oblaka tačaka odozgo, spreda i zdesna</translation></message>
  <message><source>check_for_updates</source><translation>Proveri ažuriranja...</translation></message>
  <message><source>checking_for_update</source><translation>Provera ažuriranja ...</translation></message>
  <message><source>classify</source><translation>Klasifikacija...</translation></message>
  <message><source>cloud_xray</source><translation>Rendgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Izohipse</translation></message>
  <message><source>create_new_project_tip</source><translation>Napravi novi projekat</translation></message>
  <message><source>exit</source><translation>Izlaz</translation></message>
  <message><source>export</source><translation>Izvoz</translation></message>
  <message><source>export_cameras</source><translation>Izvezi parametre kamera</translation></message>
  <message><source>export_cameras_failed</source><translation>Parametre kamera nije moguće zapisati u %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 nije ni tabela (.csv, .dsv) ni datoteka scene (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Izvezi koordinatni sistem kao WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Izvezi slike bez distorzije</translation></message>
  <message><source>exporting_cameras</source><translation>Izvoz parametara kamera</translation></message>
  <message><source>exporting_geom</source><translation>Izvoz geometrijskih podataka</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Izvoz slika bez distorzije</translation></message>
  <message><source>files_not_loaded</source><translation>Neučitane datoteke, izostavljene: %1 od %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Napravi izveštaj o merenjima ...</translation></message>
  <message><source>generate_points</source><translation>Generiši CAD tačke...</translation></message>
  <message><source>generate_report</source><translation>Napravi izveštaj ...</translation></message>
  <message><source>generating_general_report</source><translation>Izrada izveštaja</translation></message>
  <message><source>generating_measurements_report</source><translation>Izrada izveštaja o merenjima</translation></message>
  <message><source>help</source><translation>Pomoć</translation></message>
  <message><source>import</source><translation>Uvoz</translation></message>
  <message><source>importing_geom</source><translation>Uvoz geometrijskih podataka</translation></message>
  <message><source>load_ardentis_project</source><translation>Učitaj Tollvik projekat</translation></message>
  <message><source>load_dof</source><translation>Učitaj ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Učitaj spoljne slike</translation></message>
  <message><source>load_geometry_data</source><translation>Učitaj CAD</translation></message>
  <message><source>load_mesh</source><translation>Učitaj mrežu</translation></message>
  <message><source>load_point_cloud</source><translation>Učitaj oblak tačaka</translation></message>
  <message><source>load_volume</source><translation>Učitaj zapreminu</translation></message>
  <message><source>loading_ardentis_project</source><translation>Učitavanje Tollvik projekta</translation></message>
  <message><source>loading_dof</source><translation>Učitavanje datoteka ortofota</translation></message>
  <message><source>loading_image_metadata</source><translation>Učitavanje metapodataka iz slika</translation></message>
  <message><source>loading_images</source><translation>Učitavanje slika</translation></message>
  <message><source>loading_meshes</source><translation>Učitavanje mreža</translation></message>
  <message><source>loading_point_clouds</source><translation>Učitavanje oblaka tačaka</translation></message>
  <message><source>loading_volume</source><translation>Učitavanje zapremine</translation></message>
  <message><source>manual_registration</source><translation>Ručna registracija...</translation></message>
  <message><source>merge_point_clouds</source><translation>Spoji prikazane oblake tačaka</translation></message>
  <message><source>meshes_tab</source><translation>Mreže</translation></message>
  <message><source>missing_images_select_folder</source><translation>Izaberite fasciklu</translation></message>
  <message><source>new_project</source><translation>Novi projekat</translation></message>
  <message><source>no_open_gl</source><translation>Potreban je OpenGL %1 ili noviji. Ažurirajte drajvere grafičke kartice i ponovo pokrenite aplikaciju.</translation></message>
  <message><source>no_version_update_message</source><translation>Čestitamo. Imate najnoviju verziju.</translation></message>
  <message><source>no_version_update_title</source><translation>Ažuriranje verzije</translation></message>
  <message><source>online_tutorials</source><translation>Onlajn uputstva</translation></message>
  <message><source>open</source><translation>Otvori</translation></message>
  <message><source>open_existing_file_tip</source><translation>Otvori postojeću datoteku</translation></message>
  <message><source>options</source><translation>Opcije</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofoto</translation></message>
  <message><source>point_clouds_menu</source><translation>Oblaci tačaka</translation></message>
  <message><source>point_clouds_tab</source><translation>Oblaci tačaka</translation></message>
  <message><source>processing</source><translation>Obrada</translation></message>
  <message><source>profiles_tab</source><translation>Profili</translation></message>
  <message><source>project</source><translation>Projekat</translation></message>
  <message><source>project_crs</source><translation>Koordinatni sistem...</translation></message>
  <message><source>ready</source><translation>Spremno</translation></message>
  <message><source>recent_projects</source><translation>Nedavni projekti</translation></message>
  <message><source>reduce_point_cloud</source><translation>Smanji oblak tačaka...</translation></message>
  <message><source>save</source><translation>Sačuvaj</translation></message>
  <message><source>save_as</source><translation>Sačuvaj kao...</translation></message>
  <message><source>save_changes</source><translation>Želite li da sačuvate izmene u projektu „%1“?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Datoteku %1 je zamenio drugi program ili prozor otkad ju je ovaj prozor otvorio ili sačuvao, možda radom koji ovaj prozor nema. Zameniti je projektom ovog prozora? Ne čuva projekat ovog prozora pod drugim imenom i zadržava oba.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Ove datoteke su nastale pre nego što je projekat imao fasciklu i nalaze se u privremenoj fascikli programa, koja se briše pri izlasku: %1. Da li želite da ih zadržite u fascikli po izboru?</translation></message>
  <message><source>keep_results_folder</source><translation>Zadrži datoteke u</translation></message>
  <message><source>results_not_kept</source><translation>Ove datoteke nije bilo moguće premestiti u %1 i još su u privremenoj fascikli programa: %2</translation></message>
  <message><source>newer_autosave</source><translation>Automatski sačuvana datoteka %1 (zapisana %2) novija je od projekta %3 (sačuvan %4): može da sadrži nesačuvan rad. Otvoriti umesto toga automatski sačuvanu datoteku? Nijedna datoteka se ne menja dok ne sačuvate.</translation></message>
  <message><source>save_dof_as</source><translation>Sačuvaj ortofoto kao...</translation></message>
  <message><source>save_geom_as</source><translation>Sačuvaj CAD kao...</translation></message>
  <message><source>save_mesh_as</source><translation>Sačuvaj mrežu kao...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Sačuvaj oblak tačaka kao...</translation></message>
  <message><source>save_project_as</source><translation>Sačuvaj Tollvik projekat kao...</translation></message>
  <message><source>save_project_as_tip</source><translation>Sačuvaj projekat kao...</translation></message>
  <message><source>save_project_tip</source><translation>Sačuvaj projekat</translation></message>
  <message><source>save_several_dofs</source><translation>Nije moguće sačuvati više ortofota. Prikažite samo onaj koji čuvate.</translation></message>
  <message><source>save_several_meshes</source><translation>Nije moguće sačuvati više mreža. Istaknite onu koju želite da sačuvate na kartici mreža ili prikažite samo nju.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Nije moguće sačuvati više oblaka tačaka. Prikažite samo onaj koji čuvate.</translation></message>
  <message><source>save_several_volumes</source><translation>Nije moguće sačuvati više zapremina. Prikažite samo onu koju čuvate.</translation></message>
  <message><source>save_volume_as</source><translation>Sačuvaj zapreminu kao...</translation></message>
  <message><source>saving_dof</source><translation>Čuvanje ortofota</translation></message>
  <message><source>saving_mesh</source><translation>Čuvanje mreže</translation></message>
  <message><source>saving_point_cloud</source><translation>Čuvanje oblaka tačaka</translation></message>
  <message><source>saving_project</source><translation>Čuvanje projekta</translation></message>
  <message><source>saving_volume</source><translation>Čuvanje zapremine</translation></message>
  <message><source>select_by_color</source><translation>Izaberi tačke po boji...</translation></message>
  <message><source>settings</source><translation>Podešavanja aplikacije</translation></message>
  <message><source>triangulate_mesh</source><translation>Trianguliši mrežu iz CAD podataka</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Tačke iz izabranih slojeva biće korišćene kao temena u triangulaciji.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulacija mreže</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Slike bez distorzije bi prepisale fotografije. Izaberite drugu fasciklu ili prefiks.</translation></message>
  <message><source>uom</source><translation>Jedinica</translation></message>
  <message><source>upload_to_cloud</source><translation>Otpremi u oblak ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Otpremanje u oblak</translation></message>
  <message><source>user_manual</source><translation>Korisničko uputstvo</translation></message>
  <message><source>volumes_tab</source><translation>Zapremine</translation></message>
  <message><source>xrays_tab</source><translation>Rendgen</translation></message>
  <message><source>batch_process_orientation</source><translation>Izvođenje orijentacije</translation></message>
  <message><source>batch_processing</source><translation>Paketna obrada</translation></message>
  <message><source>batch_processing_tip</source><translation>Pokreni paketnu obradu u više koraka</translation></message>
  <message><source>calculate_new_dof</source><translation>Izračunaj novi (odozgo)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Izračunaj novi (proizvoljna ravan)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Izračunaj novu mrežu pravilnog rastera (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Izračunaj nove mreže pravilnog rastera iz izabranih oblaka tačaka.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Izračunaj novu potpunu 3D mrežu</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Izračunaj nove potpune 3D mreže iz izabranih oblaka tačaka.</translation></message>
  <message><source>calculating_dof</source><translation>Proračun ortofota</translation></message>
  <message><source>calculating_dsm</source><translation>Proračun mreže pravilnog rastera</translation></message>
  <message><source>calculating_mesh</source><translation>Proračun potpune 3D mreže</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Slike</translation></message>
  <message><source>load_gcp_observations</source><translation>Učitaj opažanja orijentacionih tačaka</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Iz %1 nije moguće pročitati nijedno opažanje orijentacione tačke. Opažanja ostaju nepromenjena.</translation></message>
  <message><source>telemetry</source><translation>Telemetrija</translation></message>
  <message><source>extract_images_from_video</source><translation>Izdvoj slike iz videa</translation></message>
  <message><source>extracting_images</source><translation>Izdvajanje slika iz videa</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Izdvajanje slika iz videa</translation></message>
  <message><source>reload_images_text</source><translation>Želite li da učitate izdvojene slike? Time će biti zamenjene trenutne slike.</translation></message>
  <message><source>load_gcps</source><translation>Učitaj orijentacione tačke</translation></message>
  <message><source>load_images</source><translation>Učitaj slike</translation></message>
  <message><source>load_images_tip</source><translation>Učitaj fotografije iz kojih se računa oblak tačaka</translation></message>
  <message><source>mesh</source><translation>Mreža</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Nijedna uključena, orijentisana fotografija ne vidi model površi</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri kamere</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Otvori listu parametara kamere</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' je dodat u projekat, ali njegovu kopiju u fascikli rezultata nije bilo moguće zapisati</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Mreži nedostaje tekstura</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ortofoto nije izračunat: kvadra njegove ravni više nema u 3D prikazu. Ponovo izaberite „Izračunaj novi (proizvoljna ravan)“.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Datoteka ne postoji</translation></message>
  <message><source>new_project</source><translation>Novi projekat</translation></message>
  <message><source>new_project_description</source><translation>Započnite novi projekat učitavanjem slika</translation></message>
  <message><source>open_file_location</source><translation>Otvori lokaciju datoteke</translation></message>
  <message><source>open_project</source><translation>Otvori projekat</translation></message>
  <message><source>open_project_description</source><translation>Potražite postojeći projekat ili ga izaberite sa liste ispod</translation></message>
  <message><source>recent_projects</source><translation>Nedavni projekti</translation></message>
  <message><source>remove_from_list</source><translation>Ukloni sa liste</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Krug</translation></message>
  <message><source>error</source><translation>Greška</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projekcija</numerusform><numerusform>%n projekcije</numerusform><numerusform>%n projekcija</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Orijentaciona tačka</translation></message>
  <message><source>other</source><translation>Ručno</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Šahovsko polje</translation></message>
  <message><source>type</source><translation>Tip markera</translation></message>
  <message><source>validation_text</source><translation>Kontrolna tačka</translation></message>
  <message><source>n_a</source><translation>N/P</translation></message>
  <message><source>error_tip</source><translation>Za tačku: njen izmereni položaj minus položaj koji mere fotografije. Za oznaku: koliko je udaljena od mesta na kojem njena fotografija prikazuje izmerenu tačku, u pikselima. Rezime georeferenciranja meri oznaku do izravnate tačke.</translation></message>
  <message><source>mark_error_tip</source><translation>Koliko je ova oznaka udaljena od mesta na kojem njena fotografija prikazuje izmerenu tačku, u pikselima</translation></message>
  <message><source>needs_second_photograph</source><translation>Treba drugu fotografiju</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označena samo na %1: tački za upotrebu trebaju oznake na dve fotografije</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Greška</translation></message>
  <message><source>error_3d</source><translation>3D greška</translation></message>
  <message><source>error_angle</source><translation>Ugaona greška</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Naziv slike</translation></message>
  <message><source>motion</source><translation>Kretanje</translation></message>
  <message><source>projections</source><translation>Projekcije</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Izvođenje guste rekonstrukcije</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Postavljeno prema GPS-u %1 snimaka; odstupanje položajno RMS %2 (najviše %3), visinski RMS %4 (najviše %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Izravnanje snopova</translation></message>
  <message><source>cancel</source><translation>Otkaži</translation></message>
  <message><source>continue</source><translation>Nastavi</translation></message>
  <message><source>dense_reconstruction</source><translation>Gusta rekonstrukcija</translation></message>
  <message><source>disable_selected</source><translation>Isključi izabrane</translation></message>
  <message><source>enable_selected</source><translation>Uključi izabrane</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln slika</numerusform><numerusform>%Ln slike</numerusform><numerusform>%Ln slika</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Uvezi telemetriju</translation></message>
  <message><source>list_of_gcps</source><translation>Lista orijentacionih markera:</translation></message>
  <message><source>list_of_images</source><translation>Lista slika:</translation></message>
  <message><source>load_images</source><translation>Učitaj slike</translation></message>
  <message><source>n_a</source><translation>N/D</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametri kamere</translation></message>
  <message><source>orientate</source><translation>Orijentiši</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orijentiši pomoću GCP podataka</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orijentiši pomoću telemetrijskih podataka</translation></message>
  <message><source>rebundle_warning_text</source><translation>Da li ste sigurni da želite ponovo da pokrenete izravnanje snopova? To može potrajati.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Ponovno izravnanje snopova</translation></message>
  <message><source>reconstruction</source><translation>Rekonstrukcija</translation></message>
  <message><source>registered</source><translation>Registrovano:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Greška reprojekcije:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Poništi orijentaciju</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Izravnanje snopova</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstrukcija</translation></message>
  <message><source>selected</source><translation>Izabrano:</translation></message>
  <message><source>total</source><translation>Ukupno:</translation></message>
  <message><source>poor_placement_title</source><translation>Loše smeštena scena</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS fotografija loše smešta scenu: odstupa za RMS %1 položajno i %2 visinski.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Ravan kroz kamere nagnuta je za %1 stepeni.</translation></message>
  <message><source>poor_placement_advice</source><translation>Udaljenosti, visine i zapremine izmerene u njoj mogu biti pogrešne. Merite sa orijentacionim tačkama.</translation></message>
</context>
</TS>
