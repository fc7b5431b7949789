<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Súradnicový systém</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Nastala chyba</translation></message>
  <message><source>starting_app</source><translation>Spúšťanie Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Databázu súradnicových systémov dodanú s programom nemožno načítať: nainštalujte program znova</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 leží %2 km od ostatných údajov projektu, možno v inom súradnicovom systéme. „%3“ zobrazí časť s najviac objektmi; „%4“ v ponuke objektu zobrazí %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 leží %2 km od ostatných údajov projektu, možno v inom súradnicovom systéme. Zobrazenie ortofotomáp ukazuje časť s najviac ortofotomapami; skryte ostatné, aby ste videli %1.</translation></message>
  <message><source>report_written</source><translation>Správa zapísaná do %1</translation></message>
  <message><source>generate_report_tip</source><translation>Vytvoriť protokol aktuálneho projektu vo formáte PDF.</translation></message>
  <message><source>load_external_images_tip</source><translation>Načítať externé snímky, napríklad sférické snímky 360°</translation></message>
  <message><source>show_images</source><translation>Fotografia</translation></message>
  <message><source>show_maps</source><translation>Mapa</translation></message>
  <message><source>show_telemetry</source><translation>Telemetria</translation></message>
  <message><source>show_sparse_cloud</source><translation>Orientované kamery a riedke mračno</translation></message>
  <message><source>telemetry_select</source><translation>Vybrať snímky</translation></message>
  <message><source>telemetry_deselect</source><translation>Zrušiť výber snímok</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Zobraziť názvy snímok</translation></message>
  <message><source>sparse_cloud_select</source><translation>Vybrať kamery</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Zrušiť výber kamier</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Previesť na mračno bodov</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Zobraziť názvy kamier</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferencovať pomocou telemetrie</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Orientované snímky nemajú polohy z telemetrie, scéna preto zostáva v lokálnych súradniciach. Importujte ich polohy cez Snímky &gt; Telemetria alebo georeferencujte pomocou vlícovacích bodov.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferencovanie</translation></message>
  <message><source>import_gcps</source><translation>Importovať vlícovacie body</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferencovať pomocou GCP</translation></message>
  <message><source>about</source><translation>O aplikácii</translation></message>
  <message><source>about_app</source><translation>O aplikácii %1</translation></message>
  <message><source>about_version</source><translation>Verzia</translation></message>
  <message><source>automatic_registration</source><translation>Automatická registrácia...</translation></message>
  <message><source>axes</source><translation>Osi</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Vypočítať profil...</translation></message>
  <message><source>calculate_xray</source><translation>Vypočítať röntgen</translation></message>
  <message><source>command_line_not_opened</source><translation>Neotvorené: %1. Z príkazového riadka sa otvára len projekt Tollvik (*.qvx). Ak chcete do projektu pridať mračno bodov alebo iný súbor, presuňte ho do okna alebo ho importujte z ponúk.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Vypočítať röntgenové pohľady mračna bodov zhora, spredu a sprava</translation></message>
  <message><source>check_for_updates</source><translation>Skontrolovať aktualizácie...</translation></message>
  <message><source>checking_for_update</source><translation>Hľadanie aktualizácií ...</translation></message>
  <message><source>classify</source><translation>Klasifikácia...</translation></message>
  <message><source>cloud_xray</source><translation>Röntgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Vrstevnice</translation></message>
  <message><source>create_new_project_tip</source><translation>Vytvoriť nový projekt</translation></message>
  <message><source>exit</source><translation>Koniec</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_cameras</source><translation>Exportovať parametre kamier</translation></message>
  <message><source>export_cameras_failed</source><translation>Parametre kamier nemožno zapísať do %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 nie je ani tabuľka (.csv, .dsv), ani súbor scény (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Exportovať súradnicový systém ako WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Exportovať snímky bez skreslenia</translation></message>
  <message><source>exporting_cameras</source><translation>Export parametrov kamier</translation></message>
  <message><source>exporting_geom</source><translation>Export geometrických údajov</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Export snímok bez skreslenia</translation></message>
  <message><source>files_not_loaded</source><translation>Nenačítané, vynechané súbory: %1 z %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Vytvoriť protokol merania ...</translation></message>
  <message><source>generate_points</source><translation>Generovať body CAD...</translation></message>
  <message><source>generate_report</source><translation>Vytvoriť protokol ...</translation></message>
  <message><source>generating_general_report</source><translation>Vytváranie protokolu</translation></message>
  <message><source>generating_measurements_report</source><translation>Vytváranie protokolu merania</translation></message>
  <message><source>help</source><translation>Pomocník</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>importing_geom</source><translation>Import geometrických údajov</translation></message>
  <message><source>load_ardentis_project</source><translation>Načítať projekt Tollvik</translation></message>
  <message><source>load_dof</source><translation>Načítať ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Načítať externé snímky</translation></message>
  <message><source>load_geometry_data</source><translation>Načítať CAD</translation></message>
  <message><source>load_mesh</source><translation>Načítať sieť</translation></message>
  <message><source>load_point_cloud</source><translation>Načítať mračno bodov</translation></message>
  <message><source>load_volume</source><translation>Načítať objem</translation></message>
  <message><source>loading_ardentis_project</source><translation>Načítanie projektu Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Načítanie súborov ortofot</translation></message>
  <message><source>loading_image_metadata</source><translation>Načítanie metadát zo snímok</translation></message>
  <message><source>loading_images</source><translation>Načítanie snímok</translation></message>
  <message><source>loading_meshes</source><translation>Načítanie sietí</translation></message>
  <message><source>loading_point_clouds</source><translation>Načítanie mračien bodov</translation></message>
  <message><source>loading_volume</source><translation>Načítanie objemu</translation></message>
  <message><source>manual_registration</source><translation>Ručná registrácia...</translation></message>
  <message><source>merge_point_clouds</source><translation>Zlúčiť zobrazené mračná bodov</translation></message>
  <message><source>meshes_tab</source><translation>Siete</translation></message>
  <message><source>missing_images_select_folder</source><translation>Vyberte priečinok</translation></message>
  <message><source>new_project</source><translation>Nový projekt</translation></message>
  <message><source>no_open_gl</source><translation>Vyžaduje sa OpenGL %1 alebo vyššie. Aktualizujte ovládače grafickej karty a reštartujte aplikáciu.</translation></message>
  <message><source>no_version_update_message</source><translation>Blahoželáme. Máte najnovšiu verziu.</translation></message>
  <message><source>no_version_update_title</source><translation>Aktualizácia verzie</translation></message>
  <message><source>online_tutorials</source><translation>Online návody</translation></message>
  <message><source>open</source><translation>Otvoriť</translation></message>
  <message><source>open_existing_file_tip</source><translation>Otvoriť existujúci súbor</translation></message>
  <message><source>options</source><translation>Možnosti</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofotá</translation></message>
  <message><source>point_clouds_menu</source><translation>Mračná bodov</translation></message>
  <message><source>point_clouds_tab</source><translation>Mračná bodov</translation></message>
  <message><source>processing</source><translation>Spracovanie</translation></message>
  <message><source>profiles_tab</source><translation>Profily</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Súradnicový systém...</translation></message>
  <message><source>ready</source><translation>Pripravené</translation></message>
  <message><source>recent_projects</source><translation>Nedávne projekty</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zredukovať mračno bodov...</translation></message>
  <message><source>save</source><translation>Uložiť</translation></message>
  <message><source>save_as</source><translation>Uložiť ako...</translation></message>
  <message><source>save_changes</source><translation>Chcete uložiť zmeny vykonané v projekte „%1“?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Súbor %1 bol od otvorenia alebo uloženia v tomto okne nahradený iným programom alebo oknom, možno s prácou, ktorú toto okno nemá. Nahradiť ho projektom tohto okna? Nie uloží projekt tohto okna pod iným názvom a ponechá oba.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Tieto súbory vznikli skôr, ako mal projekt priečinok, a nachádzajú sa v dočasnom priečinku programu, ktorý sa pri ukončení odstráni: %1. Chcete ich ponechať v priečinku podľa vlastného výberu?</translation></message>
  <message><source>keep_results_folder</source><translation>Ponechať súbory v</translation></message>
  <message><source>results_not_kept</source><translation>Tieto súbory sa nepodarilo presunúť do %1 a sú stále v dočasnom priečinku programu: %2</translation></message>
  <message><source>newer_autosave</source><translation>Automatické uloženie %1 (zapísané %2) je novšie ako projekt %3 (uložený %4): môže obsahovať neuloženú prácu. Otvoriť namiesto neho automatické uloženie? Žiadny zo súborov sa nezmení, kým neuložíte.</translation></message>
  <message><source>save_dof_as</source><translation>Uložiť ortofoto ako...</translation></message>
  <message><source>save_geom_as</source><translation>Uložiť CAD ako...</translation></message>
  <message><source>save_mesh_as</source><translation>Uložiť sieť ako...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Uložiť mračno bodov ako...</translation></message>
  <message><source>save_project_as</source><translation>Uložiť projekt Tollvik ako...</translation></message>
  <message><source>save_project_as_tip</source><translation>Uložiť projekt ako...</translation></message>
  <message><source>save_project_tip</source><translation>Uložiť projekt</translation></message>
  <message><source>save_several_dofs</source><translation>Nemožno uložiť viac ortofot. Zobrazte len to, ktoré chcete uložiť.</translation></message>
  <message><source>save_several_meshes</source><translation>Nie je možné uložiť viac sietí. Zvýraznite tú, ktorú chcete uložiť, na karte sietí, alebo zobrazte len ju.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Nemožno uložiť viac mračien bodov. Zobrazte len to, ktoré chcete uložiť.</translation></message>
  <message><source>save_several_volumes</source><translation>Nemožno uložiť viac objemov. Zobrazte len ten, ktorý chcete uložiť.</translation></message>
  <message><source>save_volume_as</source><translation>Uložiť objem ako...</translation></message>
  <message><source>saving_dof</source><translation>Ukladanie ortofota</translation></message>
  <message><source>saving_mesh</source><translation>Ukladanie siete</translation></message>
  <message><source>saving_point_cloud</source><translation>Ukladanie mračna bodov</translation></message>
  <message><source>saving_project</source><translation>Ukladanie projektu</translation></message>
  <message><source>saving_volume</source><translation>Ukladanie objemu</translation></message>
  <message><source>select_by_color</source><translation>Vybrať body podľa farby...</translation></message>
  <message><source>settings</source><translation>Nastavenia aplikácie</translation></message>
  <message><source>triangulate_mesh</source><translation>Triangulovať sieť z údajov CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Body z vybraných vrstiev sa v triangulácii použijú ako vrcholy.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulácia siete</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Snímky bez skreslenia by prepísali fotografie. Zvoľte iný priečinok alebo predponu.</translation></message>
  <message><source>uom</source><translation>Jednotka</translation></message>
  <message><source>upload_to_cloud</source><translation>Nahrať do cloudu ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Nahrávanie do cloudu</translation></message>
  <message><source>user_manual</source><translation>Používateľská príručka</translation></message>
  <message><source>volumes_tab</source><translation>Objemy</translation></message>
  <message><source>xrays_tab</source><translation>Röntgeny</translation></message>
  <message><source>batch_process_orientation</source><translation>Prebieha orientácia</translation></message>
  <message><source>batch_processing</source><translation>Dávkové spracovanie</translation></message>
  <message><source>batch_processing_tip</source><translation>Spustiť viackrokové dávkové spracovanie</translation></message>
  <message><source>calculate_new_dof</source><translation>Vypočítať nové (zvislé)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Vypočítať nové (vlastná rovina)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Vypočítať novú pravidelnú mriežkovú sieť (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Vypočítať nové pravidelné mriežkové siete z vybraných mračien bodov.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Vypočítať novú plnú 3D sieť</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Vypočítať nové plné 3D siete z vybraných mračien bodov.</translation></message>
  <message><source>calculating_dof</source><translation>Výpočet ortofota</translation></message>
  <message><source>calculating_dsm</source><translation>Výpočet pravidelnej mriežkovej siete</translation></message>
  <message><source>calculating_mesh</source><translation>Výpočet plnej 3D siete</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Snímky</translation></message>
  <message><source>load_gcp_observations</source><translation>Načítať merania vlícovacích bodov</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Z %1 nemožno prečítať žiadne meranie vlícovacieho bodu. Merania zostávajú bez zmeny.</translation></message>
  <message><source>telemetry</source><translation>Telemetria</translation></message>
  <message><source>extract_images_from_video</source><translation>Extrahovať snímky z videa</translation></message>
  <message><source>extracting_images</source><translation>Extrahovanie snímok z videa</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Extrahovať snímky z videa</translation></message>
  <message><source>reload_images_text</source><translation>Chcete načítať extrahované snímky? Nahradia sa tým aktuálne snímky.</translation></message>
  <message><source>load_gcps</source><translation>Načítať vlícovacie body</translation></message>
  <message><source>load_images</source><translation>Načítať snímky</translation></message>
  <message><source>load_images_tip</source><translation>Načítať fotografie, z ktorých sa počíta mračno bodov</translation></message>
  <message><source>mesh</source><translation>Sieť</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Žiadna zapnutá orientovaná fotografia nevidí model povrchu</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametre kamery</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Otvoriť zoznam parametrov kamier</translation></message>
  <message><source>result_copy_failed</source><translation>'%1' bol pridaný do projektu, ale jeho kópiu v priečinku výsledkov nemožno zapísať</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Sieti chýba textúra</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ortofoto nebolo vypočítané: kváder jeho roviny už nie je v 3D zobrazení. Zvoľte znova „Vypočítať nové (vlastná rovina)“.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Súbor neexistuje</translation></message>
  <message><source>new_project</source><translation>Nový projekt</translation></message>
  <message><source>new_project_description</source><translation>Začnite nový projekt načítaním snímok</translation></message>
  <message><source>open_file_location</source><translation>Otvoriť umiestnenie súboru</translation></message>
  <message><source>open_project</source><translation>Otvoriť projekt</translation></message>
  <message><source>open_project_description</source><translation>Vyhľadajte existujúci projekt alebo ho vyberte zo zoznamu nižšie</translation></message>
  <message><source>recent_projects</source><translation>Nedávne projekty</translation></message>
  <message><source>remove_from_list</source><translation>Odobrať zo zoznamu</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Kruh</translation></message>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projekcia</numerusform><numerusform>%n projekcie</numerusform><numerusform>%n projekcií</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Vlícovací bod</translation></message>
  <message><source>other</source><translation>Ručný</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Šachovnica</translation></message>
  <message><source>type</source><translation>Typ terča</translation></message>
  <message><source>validation_text</source><translation>Kontrolný bod</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>error_tip</source><translation>Pri bode: jeho zameraná poloha mínus poloha zmeraná na fotografiách. Pri značke: ako ďaleko leží od miesta, kde jej fotografia ukazuje zameraný bod, v pixeloch. Súhrn georeferencovania meria značku k vyrovnanému bodu.</translation></message>
  <message><source>mark_error_tip</source><translation>Ako ďaleko leží táto značka od miesta, kde jej fotografia ukazuje zameraný bod, v pixeloch</translation></message>
  <message><source>needs_second_photograph</source><translation>Potrebuje druhú fotografiu</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označený len na %1: bod potrebuje na použitie značky na dvoch fotografiách</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>error_3d</source><translation>Chyba 3D</translation></message>
  <message><source>error_angle</source><translation>Uhlová chyba</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Názov snímky</translation></message>
  <message><source>motion</source><translation>Pohyb</translation></message>
  <message><source>projections</source><translation>Projekcie</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Prebieha hustá rekonštrukcia</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Umiestnené podľa GPS %1 snímok; odchýlka polohová RMS %2 (najväčšia %3), výšková RMS %4 (najväčšia %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Vyrovnanie zväzku</translation></message>
  <message><source>cancel</source><translation>Zrušiť</translation></message>
  <message><source>continue</source><translation>Pokračovať</translation></message>
  <message><source>dense_reconstruction</source><translation>Hustá rekonštrukcia</translation></message>
  <message><source>disable_selected</source><translation>Vypnúť vybrané</translation></message>
  <message><source>enable_selected</source><translation>Zapnúť vybrané</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln snímka</numerusform><numerusform>%Ln snímky</numerusform><numerusform>%Ln snímok</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importovať telemetriu</translation></message>
  <message><source>list_of_gcps</source><translation>Zoznam vlícovacích terčov:</translation></message>
  <message><source>list_of_images</source><translation>Zoznam snímok:</translation></message>
  <message><source>load_images</source><translation>Načítať snímky</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametre kamery</translation></message>
  <message><source>orientate</source><translation>Orientovať</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientovať pomocou údajov GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientovať pomocou telemetrie</translation></message>
  <message><source>rebundle_warning_text</source><translation>Naozaj chcete znova spustiť vyrovnanie zväzku? Môže to chvíľu trvať.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Znova spustiť vyrovnanie zväzku</translation></message>
  <message><source>reconstruction</source><translation>Rekonštrukcia</translation></message>
  <message><source>registered</source><translation>Registrované:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Chyba reprojekcie:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Obnoviť orientáciu</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Vyrovnanie zväzku</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonštrukcia</translation></message>
  <message><source>selected</source><translation>Vybrané:</translation></message>
  <message><source>total</source><translation>Spolu:</translation></message>
  <message><source>poor_placement_title</source><translation>Zle umiestnená scéna</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS fotografií umiestňuje scénu zle: odchýlka RMS %1 polohovo a %2 výškovo.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Rovina preložená kamerami je sklonená o %1 stupňov.</translation></message>
  <message><source>poor_placement_advice</source><translation>Vzdialenosti, výšky a objemy v nej zmerané môžu byť chybné. Merajte s vlícovacími bodmi.</translation></message>
</context>
</TS>
