<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sk">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Prelínanie snímok</translation></message>
  <message><source>compensating_exposure</source><translation>Vyrovnávanie expozície</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Dokončovanie ortofota</translation></message>
  <message><source>merge_done</source><translation>Zlúčenie dokončené.</translation></message>
  <message><source>merging</source><translation>Zlučovanie:</translation></message>
  <message><source>preparing</source><translation>Príprava...</translation></message>
  <message><source>processing</source><translation>Spracovanie...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Vyrovnávanie farieb</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nemožno alokovať dostatok pamäte. Skúste to znova s nižším rozlíšením alebo väčšou veľkosťou bunky pravidelnej mriežkovej siete.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto dokončené.</translation></message>
  <message><source>preparing_matrices</source><translation>Príprava matíc...</translation></message>
  <message><source>processing_image</source><translation>Spracovanie snímky </translation></message>
  <message><source>recalculating_dof</source><translation>Prepočítavanie ortofota</translation></message>
  <message><source>tile_data_damaged</source><translation>Ortofoto „%1“ nemožno prepočítať: výpočtové údaje uložené pre jeho dlaždicu %2 nezodpovedajú obrazu dlaždice, súbor projektu %3 je teda poškodený. Vypočítajte ortofoto znova.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Výpočet pravidelnej mriežkovej siete</translation></message>
  <message><source>connecting_dsm</source><translation>Spájanie pravidelnej mriežkovej siete</translation></message>
  <message><source>dsm_finished</source><translation>Pravidelná mriežková sieť dokončená.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Veľkosť bunky je príliš malá</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nemožno alokovať dostatok pamäte. Skúste to znova s väčšou veľkosťou bunky pravidelnej mriežkovej siete.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolácia diery:</translation></message>
  <message><source>labeling_holes</source><translation>Označovanie dier</translation></message>
  <message><source>smoothing_surface</source><translation>Vyhladzovanie povrchu</translation></message>
  <message><source>error_dsm_no_points</source><translation>Mračno bodov nemá žiadne body zvolených tried, z ktorých by sa dala vytvoriť pravidelná mriežková sieť</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Veľkosť bunky je väčšia ako mračno bodov: pravidelná mriežková sieť by nemala žiadne bunky</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Žiadna bunka nemá výšky vo všetkých rohoch: body sú na túto veľkosť bunky príliš ďaleko od seba a diery sa nevypĺňajú</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Nemožno alokovať dostatok pamäte.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Pri výpočte pravého ortofota nastala chyba. Na grafickej karte môže byť nedostatok pamäte. Zatvorte ostatné aplikácie a skúste to znova.</translation></message>
  <message><source>no_opengl_surface</source><translation>Skutočná ortofotomapa sa kreslí pomocou OpenGL a tento displej neposkytuje žiadnu plochu OpenGL</translation></message>
  <message><source>no_source</source><translation>Vyberte sieť alebo mračno bodov, z ktorého sa má ortofotomapa vytvoriť</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ortofoto nebolo vytvorené: v kvádri neleží nič zo zdroja. Umiestnite kváder na údaje a skúste to znova.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Obraz by mal %1 × %2 pixelov, viac, než tento počítač pojme: zvoľte väčšiu veľkosť pixela.</translation></message>
</context>
</TS>
