<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Pogreška pri učitavanju oblaka točaka %1 - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Pogreška pri učitavanju mreže %1 - %2</translation></message>
  <message><source>load_dof_error</source><translation>Pogreška pri učitavanju ortofota %1 - %2</translation></message>
  <message><source>load_cad_error</source><translation>Pogreška pri učitavanju geometrijskih podataka %1 - %2</translation></message>
  <message><source>load_volume_error</source><translation>Pogreška pri učitavanju volumena %1 - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Pogreška pri učitavanju vanjskih slika %1 - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Pogreška pri spremanju oblaka točaka %1 - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Pogreška pri spremanju mreže %1 - %2</translation></message>
  <message><source>save_dof_error</source><translation>Pogreška pri spremanju ortofota %1 - %2</translation></message>
  <message><source>save_cad_error</source><translation>Pogreška pri spremanju geometrijskih podataka %1 - %2</translation></message>
  <message><source>save_volume_error</source><translation>Pogreška pri spremanju volumena %1 - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Pogreška pri spremanju profila %1 - %2</translation></message>
  <message><source>load_anything_error</source><translation>Pogreška pri učitavanju %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Pogreška pri spremanju TXT geometrijskih podataka</translation></message>
  <message><source>load_txt_cad_error</source><translation>Pogreška pri učitavanju TXT geometrijskih podataka</translation></message>
  <message><source>load_txt_points_error</source><translation>Pogreška pri učitavanju TXT datoteke točaka</translation></message>
  <message><source>crs_converter_error</source><translation>Unutarnja pogreška pri stvaranju pretvarača koordinatnog sustava</translation></message>
  <message><source>nothing_read_error</source><translation>ništa iz datoteke nije bilo moguće pročitati</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 krajeva linija imenuje točke koje datoteka nema: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Nepročitani entiteti papirnatog prostora (rasporedi i njihovi prozori): %1</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Nepročitane čestice: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Izvan planskih elemenata i osovina nije pročitano: %1 linija, %2 lukova</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Lukovi planskih elemenata i osovina koji nisu cijele kružnice, nepročitani: %1</translation></message>
  <message><source>orthophoto_bands_error</source><translation>ortofoto treba RGB ili RGBA uzorke od 8 bita ili jedan sivi kanal od 8 ili 16 bita</translation></message>
  <message><source>empty_file_note</source><translation>%1 je prazna: iz nje ništa nije pročitano</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Učitavanje ortofota</translation></message>
  <message><source>saving_dof</source><translation>Spremanje ortofota</translation></message>
</context>
</TS>
