<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>File danneggiato</translation></message>
  <message><source>error_no_file</source><translation>Il file non esiste</translation></message>
  <message><source>load_error_read</source><translation>Impossibile leggere il file</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>Mai classificato</translation></message>
  <message><source>unassigned</source><translation>Non assegnato</translation></message>
  <message><source>ground</source><translation>Terreno</translation></message>
  <message><source>low_vegetation</source><translation>Vegetazione bassa</translation></message>
  <message><source>medium_vegetation</source><translation>Vegetazione media</translation></message>
  <message><source>high_vegetation</source><translation>Vegetazione alta</translation></message>
  <message><source>building</source><translation>Edificio</translation></message>
  <message><source>low_point</source><translation>Punto basso</translation></message>
  <message><source>water</source><translation>Acqua</translation></message>
  <message><source>rail</source><translation>Ferrovia</translation></message>
  <message><source>road_surface</source><translation>Superficie stradale</translation></message>
  <message><source>wire_guard</source><translation>Cavo - Fune di guardia</translation></message>
  <message><source>wire_conductor</source><translation>Cavo - Conduttore</translation></message>
  <message><source>transmission_tower</source><translation>Traliccio</translation></message>
  <message><source>wire_structure_connector</source><translation>Cavo - Connettore strutturale</translation></message>
  <message><source>bridge_deck</source><translation>Impalcato del ponte</translation></message>
  <message><source>high_noise</source><translation>Rumore alto</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>Curve di livello</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>Predefinito</translation></message>
  <message><source>move_select_origin</source><translation>Seleziona l'origine dello spostamento</translation></message>
  <message><source>move_select_target</source><translation>Seleziona la destinazione dello spostamento</translation></message>
  <message><source>cad_data_name</source><translation>Dati CAD</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>Fotografie la cui dimensione non è quella indicata dai loro tag: %1. La prima, %2, ha %3 × %4 pixel dove i suoi tag indicano %5 × %6, come dopo un ridimensionamento. Viene usata la loro dimensione reale.</translation></message>
  <message><source>photographs_outside_folder</source><translation>Il progetto indica %1 fotografie fuori dalla sua cartella delle fotografie %2. Non vengono lette all'apertura, solo quando le elabori:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>Nessuna fotografia del progetto si trova nella sua cartella delle fotografie %1, quindi lì non viene creata alcuna cartella di lavoro. Individua prima le fotografie.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>Nuovo profilo</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>distanza</translation></message>
  <message><source>volume_name</source><translation>Volume</translation></message>
  <message><source>new_project_name</source><translation>Nuovo progetto</translation></message>
  <message><source>profile_name</source><translation>Profilo %1</translation></message>
  <message><source>not_project_file</source><translation>%1 non è un file di progetto: il nome di un file di progetto termina con .qvx</translation></message>
  <message><source>project_file_missing</source><translation>Il file di progetto %1 non esiste</translation></message>
  <message><source>project_file_missing_save_left</source><translation>Il file di progetto %1 non esiste. Un salvataggio interrotto ha lasciato il progetto completo in %2: rinominare quel file in %1 per aprirlo</translation></message>
  <message><source>interrupted_save_kept</source><translation>Un salvataggio interrotto di %2 ha lasciato un progetto completo in %1. Viene conservato, perché può contenere lavoro che manca in %2: aprirlo per vederlo ed eliminarlo quando non serve più</translation></message>
  <message><source>project_not_written</source><translation>Impossibile salvare il progetto come %1: %2</translation></message>
  <message><source>project_not_read</source><translation>Impossibile leggere il file di progetto %1: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>Nuovo volume</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>Mesh</translation></message>
  <message><source>orthophoto_name</source><translation>Ortofoto</translation></message>
  <message><source>point_cloud_name</source><translation>Nuvola di punti</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>Nuvola di punti sparsa</translation></message>
  <message><source>surface_model_name</source><translation>Modello di superficie</translation></message>
  <message><source>triangulated_mesh_name</source><translation>Mesh triangolata</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>Impossibile comprimere una tessera dell&apos;ortofoto di %1 × %2 pixel: la memoria potrebbe essere esaurita.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>Il taglio dell&apos;ortofoto «%1» sarebbe di %2 × %3 pixel, più di quanto un&apos;ortofoto possa contenere: scegliere una regione più piccola.</translation></message>
</context>
</TS>
