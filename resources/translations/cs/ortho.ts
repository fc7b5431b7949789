<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Prolínání snímků</translation></message>
  <message><source>compensating_exposure</source><translation>Vyrovnávání expozice</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Dokončování ortofota</translation></message>
  <message><source>merge_done</source><translation>Sloučení dokončeno.</translation></message>
  <message><source>merging</source><translation>Slučování:</translation></message>
  <message><source>preparing</source><translation>Příprava...</translation></message>
  <message><source>processing</source><translation>Zpracování...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Vyrovnávání barev</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nelze alokovat dostatek paměti. Zkuste to znovu s nižším rozlišením nebo větší velikostí buňky pravidelné mřížové sítě.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto dokončeno.</translation></message>
  <message><source>preparing_matrices</source><translation>Příprava matic...</translation></message>
  <message><source>processing_image</source><translation>Zpracování snímku </translation></message>
  <message><source>recalculating_dof</source><translation>Přepočítávání ortofota</translation></message>
  <message><source>tile_data_damaged</source><translation>Ortofoto „%1“ nelze přepočítat: výpočetní data uložená pro jeho dlaždici %2 neodpovídají obrazu dlaždice, soubor projektu %3 je tedy poškozený. Vypočítejte ortofoto znovu.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Výpočet pravidelné mřížové sítě</translation></message>
  <message><source>connecting_dsm</source><translation>Spojování pravidelné mřížové sítě</translation></message>
  <message><source>dsm_finished</source><translation>Pravidelná mřížová síť dokončena.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Velikost buňky je příliš malá</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nelze alokovat dostatek paměti. Zkuste to znovu s větší velikostí buňky pravidelné mřížové sítě.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolace díry:</translation></message>
  <message><source>labeling_holes</source><translation>Označování děr</translation></message>
  <message><source>smoothing_surface</source><translation>Vyhlazování povrchu</translation></message>
  <message><source>error_dsm_no_points</source><translation>Mračno bodů nemá žádné body zvolených tříd, ze kterých by šla vytvořit pravidelná mřížová síť</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Velikost buňky je větší než mračno bodů: pravidelná mřížová síť by neměla žádné buňky</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Žádná buňka nemá výšky ve všech rozích: body leží pro tuto velikost buňky příliš daleko od sebe a díry se nevyplňují</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Nelze alokovat dostatek paměti.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Při výpočtu pravého ortofota došlo k chybě. Na grafické kartě může být nedostatek paměti. Zavřete ostatní aplikace a zkuste to znovu.</translation></message>
  <message><source>no_opengl_surface</source><translation>Skutečný ortofotosnímek se kreslí pomocí OpenGL a tento displej neposkytuje žádnou plochu OpenGL</translation></message>
  <message><source>no_source</source><translation>Vyberte síť nebo mračno bodů, z něhož se má ortofotosnímek vytvořit</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ortofoto nebylo vytvořeno: v kvádru neleží nic ze zdroje. Umístěte kvádr na data a zkuste to znovu.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Obraz by měl %1 × %2 pixelů, víc, než tento počítač pojme: zvolte větší velikost pixelu.</translation></message>
</context>
</TS>
