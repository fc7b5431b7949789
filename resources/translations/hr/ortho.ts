<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hr">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Stapanje slika</translation></message>
  <message><source>compensating_exposure</source><translation>Kompenzacija ekspozicije</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Dovršavanje ortofota</translation></message>
  <message><source>merge_done</source><translation>Spajanje dovršeno.</translation></message>
  <message><source>merging</source><translation>Spajanje:</translation></message>
  <message><source>preparing</source><translation>Priprema...</translation></message>
  <message><source>processing</source><translation>Obrada...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Kompenzacija boja</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nije moguće zauzeti dovoljno memorije. Pokušajte ponovno s nižom rezolucijom ili većom veličinom ćelije mreže pravilnog rastera.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto dovršen.</translation></message>
  <message><source>preparing_matrices</source><translation>Priprema matrica...</translation></message>
  <message><source>processing_image</source><translation>Obrada slike </translation></message>
  <message><source>recalculating_dof</source><translation>Ponovni izračun ortofota</translation></message>
  <message><source>tile_data_damaged</source><translation>Ortofoto „%1” nije moguće ponovno izračunati: podaci izračuna spremljeni za njegovu pločicu %2 ne odgovaraju slici pločice, pa je datoteka projekta %3 oštećena. Izračunajte ortofoto ispočetka.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Izračun mreže pravilnog rastera</translation></message>
  <message><source>connecting_dsm</source><translation>Povezivanje mreže pravilnog rastera</translation></message>
  <message><source>dsm_finished</source><translation>Mreža pravilnog rastera dovršena.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Veličina ćelije je premala</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nije moguće zauzeti dovoljno memorije. Pokušajte ponovno s većom veličinom ćelije mreže pravilnog rastera.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolacija rupe:</translation></message>
  <message><source>labeling_holes</source><translation>Označavanje rupa</translation></message>
  <message><source>smoothing_surface</source><translation>Zaglađivanje plohe</translation></message>
  <message><source>error_dsm_no_points</source><translation>Oblak točaka nema točaka odabranih klasa od kojih bi nastala mreža pravilnog rastera</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Veličina ćelije veća je od oblaka točaka: mreža pravilnog rastera ne bi imala ćelija</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Nijedna ćelija nema visine u svim kutovima: točke su za tu veličinu ćelije predaleko jedna od druge, a rupe se ne popunjavaju</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Nije moguće zauzeti dovoljno memorije.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Došlo je do pogreške pri izračunu pravog ortofota. Možda nema dovoljno memorije na grafičkoj kartici. Zatvorite druge aplikacije i pokušajte ponovno.</translation></message>
  <message><source>no_opengl_surface</source><translation>Pravi ortofoto crta se pomoću OpenGL-a, a ovaj zaslon ne daje OpenGL površinu za crtanje</translation></message>
  <message><source>no_source</source><translation>Odaberite mrežu ili oblak točaka od kojeg će se napraviti ortofoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ortofoto nije izrađen: ništa od izvora ne leži u okviru. Postavite okvir na podatke i pokušajte ponovno.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Slika bi imala %1 × %2 piksela, više nego što ovo računalo može primiti: odaberite veću veličinu piksela.</translation></message>
</context>
</TS>
