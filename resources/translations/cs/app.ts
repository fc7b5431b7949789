<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>CoordinateSystems</name>
  <message><source>coordinate_system</source><translation>Souřadnicový systém</translation></message>
</context>
<context><name>MorvaneApp</name>
  <message><source>error_occured</source><translation>Došlo k chybě</translation></message>
  <message><source>starting_app</source><translation>Spouštění Tollvik</translation></message>
  <message><source>epsg_database_invalid</source><translation>Databázi souřadnicových systémů dodanou s programem nelze načíst: nainstalujte program znovu</translation></message>
</context>
<context><name>QvMorvane</name>
  <message><source>far_from_project_data</source><translation>%1 leží %2 km od ostatních dat projektu, možná v jiném souřadnicovém systému. „%3“ zobrazí část s nejvíce objekty; „%4“ v nabídce objektu zobrazí %1.</translation></message>
  <message><source>far_orthophoto_from_project_data</source><translation>%1 leží %2 km od ostatních dat projektu, možná v jiném souřadnicovém systému. Zobrazení ortofot ukazuje část s nejvíce ortofotami; skryjte ostatní, abyste viděli %1.</translation></message>
  <message><source>report_written</source><translation>Zpráva zapsána do %1</translation></message>
  <message><source>generate_report_tip</source><translation>Vytvořit protokol aktuálního projektu ve formátu PDF.</translation></message>
  <message><source>load_external_images_tip</source><translation>Načíst externí snímky, například sférické snímky 360°</translation></message>
  <message><source>show_images</source><translation>Fotografie</translation></message>
  <message><source>show_maps</source><translation>Mapa</translation></message>
  <message><source>show_telemetry</source><translation>Telemetrie</translation></message>
  <message><source>show_sparse_cloud</source><translation>Orientované kamery a řídké mračno</translation></message>
  <message><source>telemetry_select</source><translation>Vybrat snímky</translation></message>
  <message><source>telemetry_deselect</source><translation>Zrušit výběr snímků</translation></message>
  <message><source>telemetry_toggle_text</source><translation>Zobrazit názvy snímků</translation></message>
  <message><source>sparse_cloud_select</source><translation>Vybrat kamery</translation></message>
  <message><source>sparse_cloud_deselect</source><translation>Zrušit výběr kamer</translation></message>
  <message><source>sparse_cloud_convert</source><translation>Převést na mračno bodů</translation></message>
  <message><source>sparse_cloud_toggle_text</source><translation>Zobrazit názvy kamer</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Georeferencovat pomocí telemetrie</translation></message>
  <message><source>no_telemetry_to_georeference</source><translation>Orientované snímky nemají polohy z telemetrie, scéna proto zůstává v lokálních souřadnicích. Importujte jejich polohy přes Snímky &gt; Telemetrie nebo georeferencujte pomocí vlícovacích bodů.</translation></message>
  <message><source>georeferencing_menu</source><translation>Georeferencování</translation></message>
  <message><source>import_gcps</source><translation>Importovat vlícovací body</translation></message>
  <message><source>orientate_with_gcp</source><translation>Georeferencovat pomocí GCP</translation></message>
  <message><source>about</source><translation>O aplikaci</translation></message>
  <message><source>about_app</source><translation>O aplikaci %1</translation></message>
  <message><source>about_version</source><translation>Verze</translation></message>
  <message><source>automatic_registration</source><translation>Automatická registrace...</translation></message>
  <message><source>axes</source><translation>Osy</translation></message>
  <message><source>cad_tab</source><translation>CAD</translation></message>
  <message><source>calculate_profile</source><translation>Vypočítat profil...</translation></message>
  <message><source>calculate_xray</source><translation>Vypočítat rentgen</translation></message>
  <message><source>command_line_not_opened</source><translation>Neotevřeno: %1. Z příkazového řádku se otevírá jen projekt Tollvik (*.qvx). Chcete-li do projektu přidat mračno bodů nebo jiný soubor, přetáhněte jej do okna nebo jej importujte z nabídek.</translation></message>
  <message><source>calculate_xray_tip</source><translation>Vypočítat rentgenové pohledy mračna bodů shora, zepředu a zprava</translation></message>
  <message><source>check_for_updates</source><translation>Zkontrolovat aktualizace...</translation></message>
  <message><source>checking_for_update</source><translation>Hledání aktualizací ...</translation></message>
  <message><source>classify</source><translation>Klasifikace...</translation></message>
  <message><source>cloud_xray</source><translation>Rentgen...</translation></message>
  <message><source>contour_lines_tab</source><translation>Vrstevnice</translation></message>
  <message><source>create_new_project_tip</source><translation>Vytvořit nový projekt</translation></message>
  <message><source>exit</source><translation>Konec</translation></message>
  <message><source>export</source><translation>Export</translation></message>
  <message><source>export_cameras</source><translation>Exportovat parametry kamer</translation></message>
  <message><source>export_cameras_failed</source><translation>Parametry kamer nelze zapsat do %1.</translation></message>
  <message><source>export_cameras_unknown_suffix</source><translation>%1 není ani tabulka (.csv, .dsv), ani soubor scény (.json, .bin).</translation></message>
  <message><source>export_crs_wkt</source><translation>Exportovat souřadnicový systém jako WKT...</translation></message>
  <message><source>export_undistorted_images</source><translation>Exportovat snímky bez zkreslení</translation></message>
  <message><source>exporting_cameras</source><translation>Export parametrů kamer</translation></message>
  <message><source>exporting_geom</source><translation>Export geometrických dat</translation></message>
  <message><source>exporting_undistorted_images</source><translation>Export snímků bez zkreslení</translation></message>
  <message><source>files_not_loaded</source><translation>Nenačtené soubory, vynechané: %1 z %2</translation></message>
  <message><source>generate_measurements_report</source><translation>Vytvořit protokol měření ...</translation></message>
  <message><source>generate_points</source><translation>Generovat body CAD...</translation></message>
  <message><source>generate_report</source><translation>Vytvořit protokol ...</translation></message>
  <message><source>generating_general_report</source><translation>Vytváření protokolu</translation></message>
  <message><source>generating_measurements_report</source><translation>Vytváření protokolu měření</translation></message>
  <message><source>help</source><translation>Nápověda</translation></message>
  <message><source>import</source><translation>Import</translation></message>
  <message><source>importing_geom</source><translation>Import geometrických dat</translation></message>
  <message><source>load_ardentis_project</source><translation>Načíst projekt Tollvik</translation></message>
  <message><source>load_dof</source><translation>Načíst ortofoto</translation></message>
  <message><source>load_external_images</source><translation>Načíst externí snímky</translation></message>
  <message><source>load_geometry_data</source><translation>Načíst CAD</translation></message>
  <message><source>load_mesh</source><translation>Načíst síť</translation></message>
  <message><source>load_point_cloud</source><translation>Načíst mračno bodů</translation></message>
  <message><source>load_volume</source><translation>Načíst objem</translation></message>
  <message><source>loading_ardentis_project</source><translation>Načítání projektu Tollvik</translation></message>
  <message><source>loading_dof</source><translation>Načítání souborů ortofot</translation></message>
  <message><source>loading_image_metadata</source><translation>Načítání metadat ze snímků</translation></message>
  <message><source>loading_images</source><translation>Načítání snímků</translation></message>
  <message><source>loading_meshes</source><translation>Načítání sítí</translation></message>
  <message><source>loading_point_clouds</source><translation>Načítání mračen bodů</translation></message>
  <message><source>loading_volume</source><translation>Načítání objemu</translation></message>
  <message><source>manual_registration</source><translation>Ruční registrace...</translation></message>
  <message><source>merge_point_clouds</source><translation>Sloučit zobrazená mračna bodů</translation></message>
  <message><source>meshes_tab</source><translation>Sítě</translation></message>
  <message><source>missing_images_select_folder</source><translation>Vyberte složku</translation></message>
  <message><source>new_project</source><translation>Nový projekt</translation></message>
  <message><source>no_open_gl</source><translation>Je vyžadováno OpenGL %1 nebo vyšší. Aktualizujte ovladače grafické karty a restartujte aplikaci.</translation></message>
  <message><source>no_version_update_message</source><translation>Gratulujeme. Máte nejnovější verzi.</translation></message>
  <message><source>no_version_update_title</source><translation>Aktualizace verze</translation></message>
  <message><source>online_tutorials</source><translation>Online návody</translation></message>
  <message><source>open</source><translation>Otevřít</translation></message>
  <message><source>open_existing_file_tip</source><translation>Otevřít existující soubor</translation></message>
  <message><source>options</source><translation>Možnosti</translation></message>
  <message><source>orthophotos_tab</source><translation>Ortofota</translation></message>
  <message><source>point_clouds_menu</source><translation>Mračna bodů</translation></message>
  <message><source>point_clouds_tab</source><translation>Mračna bodů</translation></message>
  <message><source>processing</source><translation>Zpracování</translation></message>
  <message><source>profiles_tab</source><translation>Profily</translation></message>
  <message><source>project</source><translation>Projekt</translation></message>
  <message><source>project_crs</source><translation>Souřadnicový systém...</translation></message>
  <message><source>ready</source><translation>Připraveno</translation></message>
  <message><source>recent_projects</source><translation>Nedávné projekty</translation></message>
  <message><source>reduce_point_cloud</source><translation>Zredukovat mračno bodů...</translation></message>
  <message><source>save</source><translation>Uložit</translation></message>
  <message><source>save_as</source><translation>Uložit jako...</translation></message>
  <message><source>save_changes</source><translation>Chcete uložit změny provedené v projektu „%1“?</translation></message>
  <message><source>project_changed_elsewhere</source><translation>Soubor %1 byl od otevření nebo uložení v tomto okně nahrazen jiným programem nebo oknem, možná s prací, kterou toto okno nemá. Nahradit ho projektem tohoto okna? Ne uloží projekt tohoto okna pod jiným názvem a ponechá oba.</translation></message>
  <message><source>keep_results_without_folder</source><translation>Tyto soubory vznikly dříve, než projekt měl složku, a leží v dočasné složce programu, která se při ukončení odstraní: %1. Chcete je uchovat ve složce podle vlastní volby?</translation></message>
  <message><source>keep_results_folder</source><translation>Uchovat soubory ve složce</translation></message>
  <message><source>results_not_kept</source><translation>Tyto soubory nebylo možné přesunout do %1 a jsou stále v dočasné složce programu: %2</translation></message>
  <message><source>newer_autosave</source><translation>Automatické uložení %1 (zapsáno %2) je novější než projekt %3 (uložen %4): může obsahovat neuloženou práci. Otevřít místo něj automatické uložení? Dokud neuložíte, žádný z obou souborů se nezmění.</translation></message>
  <message><source>save_dof_as</source><translation>Uložit ortofoto jako...</translation></message>
  <message><source>save_geom_as</source><translation>Uložit CAD jako...</translation></message>
  <message><source>save_mesh_as</source><translation>Uložit síť jako...</translation></message>
  <message><source>save_point_clouds_as</source><translation>Uložit mračno bodů jako...</translation></message>
  <message><source>save_project_as</source><translation>Uložit projekt Tollvik jako...</translation></message>
  <message><source>save_project_as_tip</source><translation>Uložit projekt jako...</translation></message>
  <message><source>save_project_tip</source><translation>Uložit projekt</translation></message>
  <message><source>save_several_dofs</source><translation>Nelze uložit více ortofot. Zobrazte jen to, které chcete uložit.</translation></message>
  <message><source>save_several_meshes</source><translation>Nelze uložit více sítí. Zvýrazněte tu, kterou chcete uložit, na kartě sítí, nebo zobrazte jen ji.</translation></message>
  <message><source>save_several_point_clouds</source><translation>Nelze uložit více mračen bodů. Zobrazte jen to, které chcete uložit.</translation></message>
  <message><source>save_several_volumes</source><translation>Nelze uložit více objemů. Zobrazte jen ten, který chcete uložit.</translation></message>
  <message><source>save_volume_as</source><translation>Uložit objem jako...</translation></message>
  <message><source>saving_dof</source><translation>Ukládání ortofota</translation></message>
  <message><source>saving_mesh</source><translation>Ukládání sítě</translation></message>
  <message><source>saving_point_cloud</source><translation>Ukládání mračna bodů</translation></message>
  <message><source>saving_project</source><translation>Ukládání projektu</translation></message>
  <message><source>saving_volume</source><translation>Ukládání objemu</translation></message>
  <message><source>select_by_color</source><translation>Vybrat body podle barvy...</translation></message>
  <message><source>settings</source><translation>Nastavení aplikace</translation></message>
  <message><source>triangulate_mesh</source><translation>Triangulovat síť z dat CAD</translation></message>
  <message><source>triangulation_popup_notice</source><translation>Body z vybraných vrstev budou v triangulaci použity jako vrcholy.</translation></message>
  <message><source>triangulation_popup_title</source><translation>Triangulace sítě</translation></message>
  <message><source>undistortion_overwrites_images</source><translation>Snímky bez zkreslení by přepsaly fotografie. Zvolte jinou složku nebo předponu.</translation></message>
  <message><source>uom</source><translation>Jednotka</translation></message>
  <message><source>upload_to_cloud</source><translation>Nahrát do cloudu ...</translation></message>
  <message><source>uploading_to_cloud</source><translation>Nahrávání do cloudu</translation></message>
  <message><source>user_manual</source><translation>Uživatelská příručka</translation></message>
  <message><source>volumes_tab</source><translation>Objemy</translation></message>
  <message><source>xrays_tab</source><translation>Rentgeny</translation></message>
  <message><source>batch_process_orientation</source><translation>Probíhá orientace</translation></message>
  <message><source>batch_processing</source><translation>Dávkové zpracování</translation></message>
  <message><source>batch_processing_tip</source><translation>Spustit vícekrokové dávkové zpracování</translation></message>
  <message><source>calculate_new_dof</source><translation>Vypočítat nové (svislé)</translation></message>
  <message><source>calculate_new_orthoplane</source><translation>Vypočítat nové (vlastní rovina)</translation></message>
  <message><source>calculate_new_dsm</source><translation>Vypočítat novou pravidelnou mřížovou síť (DSM)</translation></message>
  <message><source>calculate_new_dsm_tip</source><translation>Vypočítat nové pravidelné mřížové sítě z vybraných mračen bodů.</translation></message>
  <message><source>calculate_new_mesh</source><translation>Vypočítat novou plnou 3D síť</translation></message>
  <message><source>calculate_new_mesh_tip</source><translation>Vypočítat nové plné 3D sítě z vybraných mračen bodů.</translation></message>
  <message><source>calculating_dof</source><translation>Výpočet ortofota</translation></message>
  <message><source>calculating_dsm</source><translation>Výpočet pravidelné mřížové sítě</translation></message>
  <message><source>calculating_mesh</source><translation>Výpočet plné 3D sítě</translation></message>
  <message><source>dof</source><translation>Ortofoto</translation></message>
  <message><source>images</source><translation>Snímky</translation></message>
  <message><source>load_gcp_observations</source><translation>Načíst měření vlícovacích bodů</translation></message>
  <message><source>gcp_observations_unreadable</source><translation>Z %1 nelze přečíst žádné měření vlícovacího bodu. Měření zůstávají beze změny.</translation></message>
  <message><source>telemetry</source><translation>Telemetrie</translation></message>
  <message><source>extract_images_from_video</source><translation>Extrahovat snímky z videa</translation></message>
  <message><source>extracting_images</source><translation>Extrahování snímků z videa</translation></message>
  <message><source>reload_images_dialog_title</source><translation>Extrahovat snímky z videa</translation></message>
  <message><source>reload_images_text</source><translation>Chcete načíst extrahované snímky? Nahradí se tím aktuální snímky.</translation></message>
  <message><source>load_gcps</source><translation>Načíst vlícovací body</translation></message>
  <message><source>load_images</source><translation>Načíst snímky</translation></message>
  <message><source>load_images_tip</source><translation>Načíst fotografie, ze kterých se počítá mračno bodů</translation></message>
  <message><source>mesh</source><translation>Síť</translation></message>
  <message><source>no_image_sees_dsm</source><translation>Žádná zapnutá orientovaná fotografie nevidí model povrchu</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametry kamery</translation></message>
  <message><source>open_camera_parameters_tip</source><translation>Otevřít seznam parametrů kamer</translation></message>
  <message><source>result_copy_failed</source><translation>&apos;%1&apos; byl přidán do projektu, ale jeho kopii ve složce výsledků nelze zapsat</translation></message>
  <message><source>texture_missing_on_mesh</source><translation>Síti chybí textura</translation></message>
  <message><source>orthoplane_box_missing</source><translation>Ortofoto nebylo vypočteno: kvádr jeho roviny už není v 3D zobrazení. Zvolte znovu „Vypočítat nové (vlastní rovina)“.</translation></message>
</context>
<context><name>QvStartupView</name>
  <message><source>file_missing_tooltip</source><translation>Soubor neexistuje</translation></message>
  <message><source>new_project</source><translation>Nový projekt</translation></message>
  <message><source>new_project_description</source><translation>Začněte nový projekt načtením snímků</translation></message>
  <message><source>open_file_location</source><translation>Otevřít umístění souboru</translation></message>
  <message><source>open_project</source><translation>Otevřít projekt</translation></message>
  <message><source>open_project_description</source><translation>Vyhledejte existující projekt nebo jej vyberte ze seznamu níže</translation></message>
  <message><source>recent_projects</source><translation>Nedávné projekty</translation></message>
  <message><source>remove_from_list</source><translation>Odebrat ze seznamu</translation></message>
</context>
<context><name>GCPsListModel</name>
  <message><source>aprilGCP</source><translation>AprilTag</translation></message>
  <message><source>circleGCP</source><translation>Kruh</translation></message>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>gcp</source><translation>GCP</translation></message>
  <message numerus="yes"><source>gcp_projections</source><translation><numerusform>%n projekce</numerusform><numerusform>%n projekce</numerusform><numerusform>%n projekcí</numerusform></translation></message>
  <message><source>gcp_text</source><translation>Vlícovací bod</translation></message>
  <message><source>other</source><translation>Ruční</translation></message>
  <message><source>px</source><translation>px</translation></message>
  <message><source>squareGCP</source><translation>Šachovnice</translation></message>
  <message><source>type</source><translation>Typ terče</translation></message>
  <message><source>validation_text</source><translation>Kontrolní bod</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>error_tip</source><translation>U bodu: jeho zaměřená poloha minus poloha změřená na fotografiích. U značky: jak daleko leží od místa, kde její fotografie ukazuje zaměřený bod, v pixelech. Souhrn georeferencování měří značku k vyrovnanému bodu.</translation></message>
  <message><source>mark_error_tip</source><translation>Jak daleko leží tato značka od místa, kde její fotografie ukazuje zaměřený bod, v pixelech</translation></message>
  <message><source>needs_second_photograph</source><translation>Potřebuje druhou fotografii</translation></message>
  <message><source>needs_second_photograph_tip</source><translation>Označen jen na %1: bod potřebuje k použití značky na dvou fotografiích</translation></message>
</context>
<context><name>ImagesListModel</name>
  <message><source>error</source><translation>Chyba</translation></message>
  <message><source>error_3d</source><translation>Chyba 3D</translation></message>
  <message><source>error_angle</source><translation>Úhlová chyba</translation></message>
  <message><source>error_tooltip</source><translation>RMSE: %1</translation></message>
  <message><source>image_name</source><translation>Název snímku</translation></message>
  <message><source>motion</source><translation>Pohyb</translation></message>
  <message><source>projections</source><translation>Projekce</translation></message>
</context>
<context><name>MorReconstruction</name>
  <message><source>running_dense_reconstruction</source><translation>Probíhá hustá rekonstrukce</translation></message>
</context>
<context><name>QvImagesTab</name>
  <message><source>telemetry_residuals</source><translation>Umístěno podle GPS %1 snímků; odchylka polohová RMS %2 (největší %3), výšková RMS %4 (největší %5)</translation></message>
  <message><source>bundle_adjustment</source><translation>Vyrovnání svazku</translation></message>
  <message><source>cancel</source><translation>Zrušit</translation></message>
  <message><source>continue</source><translation>Pokračovat</translation></message>
  <message><source>dense_reconstruction</source><translation>Hustá rekonstrukce</translation></message>
  <message><source>disable_selected</source><translation>Vypnout vybrané</translation></message>
  <message><source>enable_selected</source><translation>Zapnout vybrané</translation></message>
  <message numerus="yes"><source>images_count</source><translation><numerusform>%Ln snímek</numerusform><numerusform>%Ln snímky</numerusform><numerusform>%Ln snímků</numerusform></translation></message>
  <message><source>import_telemetry</source><translation>Importovat telemetrii</translation></message>
  <message><source>list_of_gcps</source><translation>Seznam vlícovacích terčů:</translation></message>
  <message><source>list_of_images</source><translation>Seznam snímků:</translation></message>
  <message><source>load_images</source><translation>Načíst snímky</translation></message>
  <message><source>n_a</source><translation>nedostupné</translation></message>
  <message><source>open_camera_parameters</source><translation>Parametry kamery</translation></message>
  <message><source>orientate</source><translation>Orientovat</translation></message>
  <message><source>orientate_with_gcp</source><translation>Orientovat pomocí dat GCP</translation></message>
  <message><source>orientate_with_telemetry</source><translation>Orientovat pomocí telemetrie</translation></message>
  <message><source>rebundle_warning_text</source><translation>Opravdu chcete znovu spustit vyrovnání svazku? Může to chvíli trvat.</translation></message>
  <message><source>rebundle_warning_title</source><translation>Znovu spustit vyrovnání svazku</translation></message>
  <message><source>reconstruction</source><translation>Rekonstrukce</translation></message>
  <message><source>registered</source><translation>Registrováno:</translation></message>
  <message><source>reprojection_error_field</source><translation>%1 px</translation></message>
  <message><source>reprojection_error_label</source><translation>Chyba reprojekce:</translation></message>
  <message><source>reprojection_error_tooltip</source><translation>RMSE: %1 px</translation></message>
  <message><source>reset_orientation</source><translation>Obnovit orientaci</translation></message>
  <message><source>running_bundle_adjustment</source><translation>Vyrovnání svazku</translation></message>
  <message><source>running_reconstruction</source><translation>Rekonstrukce</translation></message>
  <message><source>selected</source><translation>Vybráno:</translation></message>
  <message><source>total</source><translation>Celkem:</translation></message>
  <message><source>poor_placement_title</source><translation>Špatně umístěná scéna</translation></message>
  <message><source>poor_placement_residuals</source><translation>GPS fotografií umisťuje scénu špatně: odchylka RMS %1 polohově a %2 výškově.</translation></message>
  <message><source>poor_placement_tilt</source><translation>Rovina proložená kamerami je skloněná o %1 stupňů.</translation></message>
  <message><source>poor_placement_advice</source><translation>Vzdálenosti, výšky a objemy v ní změřené mohou být chybné. Měřte s vlícovacími body.</translation></message>
</context>
</TS>
