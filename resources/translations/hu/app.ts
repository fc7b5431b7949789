<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Koordináta-rendszer</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Hiba történt</translation></message>
  <message><source>starting_app</source><translation>A Tollvik indítása</translation></message>
  <message><source>epsg_database_invalid</source><translation>A programmal érkező koordináta-rendszer adatbázis nem olvasható: telepítse újra a programot</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 %2 km-re van a projekt többi adatától, talán másik koordináta-rendszerben. A(z) „%3” a legtöbb objektumot tartalmazó részt mutatja; az objektum menüjének „%4” parancsa a(z) %1 elemet mutatja.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 %2 km-re van a projekt többi adatától, talán másik koordináta-rendszerben. Az ortofotó-nézet a legtöbb ortofotót tartalmazó részt mutatja; a többi elrejtésével látható a(z) %1.</translation></message>
  <message><source>report_written</source><translation>A jelentés ide került: %1</translation></message>
  <message><source>generate_report_tip</source><translation>PDF-jelentés készítése az aktuális projektről.</translation></message>
  <message><source>load_external_images_tip</source><translation>Külső képek, például 360 fokos gömbképek betöltése</translation></message>
  <message><source>show_images</source><translation>Fénykép</translation></message>
  <message><source>show_maps</source><translation>Térkép</translation></message>
  <message><source>show_telemetry</source><translation>Telemetria</translation></message>
  <message><source>show_sparse_cloud</source><translation>Tájékozott kamerák és ritka felhő</translation></message>
  <message><source>telemetry_select</source><translation>Képek kijelölése</translation></message>
  <message><source>telemetry_deselect</source><translation>Képek kijelölésének megszüntetése</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Képnevek megjelenítése</translation></message>
  <message><source>sparse_cloud_select</source><translation>Kamerák kijelölése</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Kamerák kijelölésének megszüntetése</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Átalakítás pontfelhővé</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Kameranevek megjelenítése</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferálás telemetriával</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>A tájolt fényképeknek nincs telemetriai helyzetük, ezért a jelenet helyi koordinátákban marad. Importálja a helyzetüket a Képek &gt; Telemetria menüben, vagy georeferáljon illesztőpontokkal.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferálás</translation></message>
  <message><source>import_gcps</source><translation>Illesztőpontok importálása</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferálás GCP-kkel</translation></message>
  <message><source>about</source><translation>Névjegy</translation></message>
  <message><source>about_app</source><translation>A(z) %1 névjegye</translation></message>
  <message><source>about_version</source><translation>Verzió</translation></message>
  <message><source>automatic_registration</source><translation>Automatikus regisztráció...</translation></message>
  <message><source>axes</source><translation>Tengelyek</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Szelvény számítása...</translation></message>
  <message><source>calculate_xray</source><translation>Röntgen számítása</translation></message>
  <message><source>command_line_not_opened</source><translation>Nem nyílt meg: %1. A parancssorból csak Tollvik-projekt (*.qvx) nyílik meg. Pontfelhő vagy más fájl projekthez adásához húzza a fájlt az ablakra, vagy importálja a menükből.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Egy pontfelhő felül-, elöl- és jobb oldali röntgennézetének számítása</translation></message>
  <message><source>check_for_updates</source><translation>Frissítés keresése...</translation></message>
  <message><source>checking_for_update</source><translation>Frissítések keresése ...</translation></message>
  <message><source>classify</source><translation>Osztályozás...</translation></message>
  <message><source>cloud_xray</source><translation>Röntgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Szintvonalak</translation></message>
  <message><source>create_new_project_tip</source><translation>Új projekt létrehozása</translation></message>
  <message><source>exit</source><translation>Kilépés</translation></message>
  <message><source>export</source><translation>Exportálás</translation></message>
  <message><source>export_cameras</source><translation>Kameraparaméterek exportálása</translation></message>
  <message><source>export_cameras_failed</source><translation>A kameraparaméterek nem írhatók ide: %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 nem táblázat (.csv, .dsv) és nem jelenetfájl (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Koordináta-rendszer exportálása WKT-ként...</translation></message>
  <message><source>export_undistorted_images</source><translation>Torzításmentes képek exportálása</translation></message>
  <message><source>exporting_cameras</source><translation>Kameraparaméterek exportálása</translation></message>
  <message><source>exporting_geom</source><translation>Geometriai adatok exportálása</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Torzításmentes képek exportálása</translation></message>
  <message><source>files_not_loaded</source><translation>Be nem töltött, kihagyott fájlok: %1 / %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Mérési jelentés készítése ...</translation></message>
  <message><source>generate_points</source><translation>CAD-pontok létrehozása...</translation></message>
  <message><source>generate_report</source><translation>Jelentés készítése ...</translation></message>
  <message><source>generating_general_report</source><translation>Jelentés készítése</translation></message>
  <message><source>generating_measurements_report</source><translation>Mérési jelentés készítése</translation></message>
  <message><source>help</source><translation>Súgó</translation></message>
  <message><source>import</source><translation>Importálás</translation></message>
  <message><source>importing_geom</source><translation>Geometriai adatok importálása</translation></message>
  <message><source>load_ardentis_project</source><translation>Tollvik-projekt betöltése</translation></message>
  <message><source>load_dof</source><translation>Ortofotó betöltése</translation></message>
  <message><source>load_external_images</source><translation>Külső képek betöltése</translation></message>
  <message><source>load_geometry_data</source><translation>CAD betöltése</translation></message>
  <message><source>load_mesh</source><translation>Háló betöltése</translation></message>
  <message><source>load_point_cloud</source><translation>Pontfelhő betöltése</translation></message>
  <message><source>load_volume</source><translation>Térfogat betöltése</translation></message>
  <message><source>loading_ardentis_project</source><translation>Tollvik-projekt betöltése</translation></message>
  <message><source>loading_dof</source><translation>Ortofotófájlok betöltése</translation></message>
  <message><source>loading_image_metadata</source><translation>Metaadatok betöltése a képekből</translation></message>
  <message><source>loading_images</source><translation>Képek betöltése</translation></message>
  <message><source>loading_meshes</source><translation>Hálók betöltése</translation></message>
  <message><source>loading_point_clouds</source><translation>Pontfelhők betöltése</translation></message>
  <message><source>loading_volume</source><translation>Térfogat betöltése</translation></message>
  <message><source>manual_registration</source><translation>Kézi regisztráció...</translation></message>
  <message><source>merge_point_clouds</source><translation>Megjelenített pontfelhők egyesítése</translation></message>
  <message><source>meshes_tab</source><translation>Hálók</translation></message>
  <message><source>missing_images_select_folder</source><translation>Mappa kiválasztása</translation></message>
  <message><source>new_project</source><translation>Új projekt</translation></message>
  <message><source>no_open_gl</source><translation>OpenGL %1 vagy újabb szükséges. Frissítse a grafikus kártya illesztőprogramjait, és indítsa újra az alkalmazást.</translation></message>
  <message><source>no_version_update_message</source><translation>Gratulálunk. Önnek a legújabb verziója van.</translation></message>
  <message><source>no_version_update_title</source><translation>Verziófrissítés</translation></message>
  <message><source>online_tutorials</source><translation>Online oktatóanyagok</translation></message>
  <message><source>open</source><translation>Megnyitás</translation></message>
  <message><source>open_existing_file_tip</source><translation>Meglévő fájl megnyitása</translation></message>
  <message><source>options</source><translation>Beállítások</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofotók</translation></message>
  <message><source>point_clouds_menu</source><translation>Pontfelhők</translation></message>
  <message><source>point_clouds_tab</source><translation>Pontfelhők</translation></message>
  <message><source>processing</source><translation>Feldolgozás</translation></message>
  <message><source>profiles_tab</source><translation>Szelvények</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Koordináta-rendszer...</translation></message>
  <message><source>ready</source><translation>Kész</translation></message>
  <message><source>recent_projects</source><translation>Legutóbbi projektek</translation></message>
  <message><source>reduce_point_cloud</source><translation>Pontfelhő csökkentése...</translation></message>
  <message><source>save</source><translation>Mentés</translation></message>
  <message><source>save_as</source><translation>Mentés másként...</translation></message>
  <message><source>save_changes</source><translation>Menti a(z) „%1” projekt módosításait?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>A(z) %1 fájlt egy másik program vagy ablak lecserélte, mióta ez az ablak megnyitotta vagy mentette, talán olyan munkával, amely ebben az ablakban nincs meg. Lecseréli ennek az ablaknak a projektjére? A Nem más néven menti ennek az ablaknak a projektjét, és mindkettőt megtartja.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Ezek a fájlok még azelőtt készültek, hogy a projektnek mappája lett volna, és a program ideiglenes mappájában vannak, amely kilépéskor törlődik: %1. Megtartja őket egy választott mappában?</translation></message>
  <message><source>keep_results_folder</source><translation>A fájlok megtartása itt</translation></message>
  <message><source>results_not_kept</source><translation>Ezeket a fájlokat nem sikerült áthelyezni ide: %1, és még a program ideiglenes mappájában vannak: %2</translation></message>
  <message><source>newer_autosave</source><translation>A(z) %1 automatikus mentés (írva: %2) újabb, mint a(z) %3 projekt (mentve: %4): nem mentett munkát tartalmazhat. Megnyitja inkább az automatikus mentést? Egyik fájl sem változik, amíg nem ment.</translation></message>
  <message><source>save_dof_as</source><translation>Ortofotó mentése másként...</translation></message>
  <message><source>save_geom_as</source><translation>CAD mentése másként...</translation></message>
  <message><source>save_mesh_as</source><translation>Háló mentése másként...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Pontfelhő mentése másként...</translation></message>
  <message><source>save_project_as</source><translation>Tollvik-projekt mentése másként...</translation></message>
  <message><source>save_project_as_tip</source><translation>Projekt mentése másként...</translation></message>
  <message><source>save_project_tip</source><translation>Projekt mentése</translation></message>
  <message><source>save_several_dofs</source><translation>Több ortofotó nem menthető egyszerre. Csak a mentendőt jelenítse meg.</translation></message>
  <message><source>save_several_meshes</source><translation>Több háló nem menthető. Jelölje ki a mentendőt a hálók lapon, vagy csak azt jelenítse meg.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Több pontfelhő nem menthető egyszerre. Csak a mentendőt jelenítse meg.</translation></message>
  <message><source>save_several_volumes</source><translation>Több térfogat nem menthető egyszerre. Csak a mentendőt jelenítse meg.</translation></message>
  <message><source>save_volume_as</source><translation>Térfogat mentése másként...</translation></message>
  <message><source>saving_dof</source><translation>Ortofotó mentése</translation></message>
  <message><source>saving_mesh</source><translation>Háló mentése</translation></message>
  <message><source>saving_point_cloud</source><translation>Pontfelhő mentése</translation></message>
  <message><source>saving_project</source><translation>Projekt mentése</translation></message>
  <message><source>saving_volume</source><translation>Térfogat mentése</translation></message>
  <message><source>select_by_color</source><translation>Pontok kijelölése szín szerint...</translation></message>
  <message><source>settings</source><translation>Alkalmazásbeállítások</translation></message>
  <message><source>triangulate_mesh</source><translation>Háló háromszögelése CAD-adatokból</translation></message>
  <message><source>triangulation_popup_notice</source><translation>A kijelölt rétegek pontjai a háromszögelés csúcspontjai lesznek.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Háló háromszögelése</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>A torzításmentes képek felülírnák a fényképeket. Válasszon másik mappát vagy előtagot.</translation></message>
  <message><source>uom</source><translation>Mértékegység</translation></message>
  <message><source>upload_to_cloud</source><translation>Feltöltés a felhőbe ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Feltöltés a felhőbe</translation></message>
  <message><source>user_manual</source><translation>Felhasználói kézikönyv</translation></message>
  <message><source>volumes_tab</source><translation>Térfogatok</translation></message>
  <message><source>xrays_tab</source><translation>Röntgenek</translation></message>
  <message><source>batch_process_orientation</source><translation>Tájékozás futtatása</translation></message>
  <message><source>batch_processing</source><translation>Kötegelt feldolgozás</translation></message>
  <message><source>batch_processing_tip</source><translation>Többlépéses kötegelt feldolgozás futtatása</translation></message>
  <message><source>calculate_new_dof</source><translation>Új számítása (felülnézet)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Új számítása (egyéni sík)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Új szabályos rácsú háló számítása (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Új szabályos rácsú háló(k) számítása a kijelölt pontfelhő(k)ből.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Új teljes 3D háló számítása</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Új teljes 3D háló(k) számítása a kijelölt pontfelhő(k)ből.</translation></message>
  <message><source>calculating_dof</source><translation>Ortofotó számítása</translation></message>
  <message><source>calculating_dsm</source><translation>Szabályos rácsú háló számítása</translation></message>
  <message><source>calculating_mesh</source><translation>Teljes 3D háló számítása</translation></message>
  <message><source>dof</source><translation>Ortofotó</translation></message>
  <message><source>images</source><translation>Képek</translation></message>
  <message><source>load_gcp_observations</source><translation>Illesztőpont-mérések betöltése</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>A(z) %1 fájlból egyetlen illesztőpont-mérés sem olvasható. A mérések változatlanok maradnak.</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>extract_images_from_video</source><translation>Képek kinyerése videóból</translation></message>
  <message><source>extracting_images</source><translation>Képek kinyerése videóból</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Képek kinyerése videóból</translation></message>
  <message><source>reload_images_text</source><translation>Betölti a kinyert képeket? Ezek lecserélik a jelenlegi képeket.</translation></message>
  <message><source>load_gcps</source><translation>Illesztőpontok betöltése</translation></message>
  <message><source>load_images</source><translation>Képek betöltése</translation></message>
  <message><source>load_images_tip</source><translation>A pontfelhő számításához használt fényképek betöltése</translation></message>
  <message><source>mesh</source><translation>Háló</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Egyetlen bekapcsolt, tájékozott fénykép sem látja a felületmodellt</translation></message>
  <message><source>open_camera_parameters</source><translation>Kameraparaméterek</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Kameraparaméterek listájának megnyitása</translation></message>
  <message><source>result_copy_failed</source><translation>A(z) '%1' bekerült a projektbe, de a másolata nem írható az eredménymappába</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>A hálóról hiányzik a textúra</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Az ortofotó nem készült el: a síkjának doboza már nincs a 3D nézetben. Válassza újra az „Új számítása (egyéni sík)” parancsot.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>A fájl nem létezik</translation></message>
  <message><source>new_project</source><translation>Új projekt</translation></message>
  <message><source>new_project_description</source><translation>Új projekt indítása képek betöltésével</translation></message>
  <message><source>open_file_location</source><translation>Fájl helyének megnyitása</translation></message>
  <message><source>open_project</source><translation>Projekt megnyitása</translation></message>
  <message><source>open_project_description</source><translation>Tallózzon meglévő projektet, vagy válasszon az alábbi listából</translation></message>
  <message><source>recent_projects</source><translation>Legutóbbi projektek</translation></message>
  <message><source>remove_from_list</source><translation>Eltávolítás a listáról</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Kör</translation></message>
  <message><source>error</source><translation>Hiba</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n vetület</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Illesztőpont</translation></message>
  <message><source>other</source><translation>Kézi</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Sakktábla</translation></message>
  <message><source>type</source><translation>Jeltípus</translation></message>
  <message><source>validation_text</source><translation>Ellenőrző pont</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>error_tip</source><translation>Pontnál: a bemért helyzete mínusz a fényképek által mért helyzet. Jelölésnél: milyen messze van attól a helytől, ahol a fényképe a bemért pontot mutatja, pixelben. A georeferálás összefoglalója a jelölést a kiegyenlített pontig méri.</translation></message>
  <message><source>mark_error_tip</source><translation>Milyen messze van ez a jelölés attól a helytől, ahol a fényképe a bemért pontot mutatja, pixelben</translation></message>
  <message><source>needs_second_photograph</source><translation>Második fénykép kell</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Csak itt jelölve: %1; egy pont használatához két fényképen kell jelölés</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Hiba</translation></message>
  <message><source>error_3d</source><translation>3D hiba</translation></message>
  <message><source>error_angle</source><translation>Szöghiba</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Kép neve</translation></message>
  <message><source>motion</source><translation>Mozgás</translation></message>
  <message><source>projections</source><translation>Vetületek</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Sűrű rekonstrukció futtatása</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>%1 fénykép GPS-adatai alapján elhelyezve; eltérés vízszintesen RMS %2 (legnagyobb %3), magasságban RMS %4 (legnagyobb %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Kötegkiegyenlítés</translation></message>
  <message><source>cancel</source><translation>Mégse</translation></message>
  <message><source>continue</source><translation>Folytatás</translation></message>
  <message><source>dense_reconstruction</source><translation>Sűrű rekonstrukció</translation></message>
  <message><source>disable_selected</source><translation>Kijelöltek kikapcsolása</translation></message>
  <message><source>enable_selected</source><translation>Kijelöltek bekapcsolása</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln kép</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Telemetria importálása</translation></message>
  <message><source>list_of_gcps</source><translation>Illesztőjelek listája:</translation></message>
  <message><source>list_of_images</source><translation>Képek listája:</translation></message>
  <message><source>load_images</source><translation>Képek betöltése</translation></message>
  <message><source>n_a</source><translation>nincs adat</translation></message>
  <message><source>open_camera_parameters</source><translation>Kameraparaméterek</translation></message>
  <message><source>orientate</source><translation>Tájékozás</translation></message>
  <message><source>orientate_with_gcp</source><translation>Tájékozás GCP-adatokkal</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Tájékozás telemetriai adatokkal</translation></message>
  <message><source>rebundle_warning_text</source><translation>Biztosan újra szeretné futtatni a kötegkiegyenlítést? Ez eltarthat egy ideig.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Kötegkiegyenlítés újrafuttatása</translation></message>
  <message><source>reconstruction</source><translation>Rekonstrukció</translation></message>
  <message><source>registered</source><translation>Regisztrálva:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Visszavetítési hiba:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Tájékozás visszaállítása</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Kötegkiegyenlítés</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstrukció</translation></message>
  <message><source>selected</source><translation>Kijelölve:</translation></message>
  <message><source>total</source><translation>Összesen:</translation></message>
  <message><source>poor_placement_title</source><translation>Rosszul elhelyezett jelenet</translation></message>
  <message><source>poor_placement_residuals</source><translation>A fényképek GPS-e rosszul helyezi el a jelenetet: RMS eltérése %1 vízszintesen és %2 magasságban.</translation></message>
  <message><source>poor_placement_tilt</source><translation>A kamerákon átmenő sík %1 fokkal dől.</translation></message>
  <message><source>poor_placement_advice</source><translation>A benne mért távolságok, magasságok és térfogatok hibásak lehetnek. Mérjen illesztőpontokkal.</translation></message>
</context>
</TS>
