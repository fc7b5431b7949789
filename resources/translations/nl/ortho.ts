<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Beelden worden overgevloeid</translation></message>
  <message><source>compensating_exposure</source><translation>Belichting wordt gecompenseerd</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Orthofoto wordt afgerond</translation></message>
  <message><source>merge_done</source><translation>Samenvoegen voltooid.</translation></message>
  <message><source>merging</source><translation>Samenvoegen:</translation></message>
  <message><source>preparing</source><translation>Bezig met voorbereiden...</translation></message>
  <message><source>processing</source><translation>Bezig met verwerken...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Kleuren worden gecompenseerd</translation></message>
  <message><source>exception_bad_alloc</source><translation>Kan niet genoeg geheugen toewijzen. Probeer het opnieuw met een lagere resolutie of een grotere celgrootte van de regelmatig-rastermesh.</translation></message>
  <message><source>orthophoto_finished</source><translation>Orthofoto voltooid.</translation></message>
  <message><source>preparing_matrices</source><translation>Matrices worden voorbereid...</translation></message>
  <message><source>processing_image</source><translation>Beeld wordt verwerkt </translation></message>
  <message><source>recalculating_dof</source><translation>Orthofoto wordt opnieuw berekend</translation></message>
  <message><source>tile_data_damaged</source><translation>De orthofoto ‘%1’ kan niet opnieuw worden berekend: de rekengegevens die voor tegel %2 zijn opgeslagen passen niet bij het beeld van de tegel, dus het projectbestand %3 is beschadigd. Bereken de orthofoto opnieuw.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Regelmatig-rastermesh wordt berekend</translation></message>
  <message><source>connecting_dsm</source><translation>Regelmatig-rastermesh wordt verbonden</translation></message>
  <message><source>dsm_finished</source><translation>Regelmatig-rastermesh voltooid.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Celgrootte te klein</translation></message>
  <message><source>exception_bad_alloc</source><translation>Kan niet genoeg geheugen toewijzen. Probeer het opnieuw met een grotere celgrootte van de regelmatig-rastermesh.</translation></message>
  <message><source>interpolating_hole</source><translation>Gat wordt geïnterpoleerd:</translation></message>
  <message><source>labeling_holes</source><translation>Gaten worden gelabeld</translation></message>
  <message><source>smoothing_surface</source><translation>Oppervlak wordt afgevlakt</translation></message>
  <message><source>error_dsm_no_points</source><translation>De puntenwolk heeft geen punten van de gekozen klassen om een regelmatig-rastermesh van te maken</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>De celgrootte is groter dan de puntenwolk: het regelmatig-rastermesh zou geen cellen hebben</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Geen cel heeft hoogten op al zijn hoeken: de punten liggen te ver uit elkaar voor de celgrootte, en gaten worden niet gevuld</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Kan niet genoeg geheugen toewijzen.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Er is een fout opgetreden bij het berekenen van de ware orthofoto. Mogelijk is er onvoldoende geheugen op de grafische kaart. Sluit andere toepassingen en probeer het opnieuw.</translation></message>
  <message><source>no_opengl_surface</source><translation>De echte orthofoto wordt met OpenGL getekend, en dit scherm biedt geen OpenGL-oppervlak om op te tekenen</translation></message>
  <message><source>no_source</source><translation>Kies een mesh of een puntenwolk om de orthofoto van te maken</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Er is geen orthofoto gemaakt: niets van de bron ligt in het kader. Plaats het kader over de gegevens en probeer het opnieuw.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Het beeld zou %1 × %2 pixels zijn, meer dan deze computer kan bevatten: kies een grotere pixelgrootte.</translation></message>
</context>
</TS>
