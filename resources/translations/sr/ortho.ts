<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sr_Latn">
<context><name>DofManipulation</name>
  <message><source>blending_images</source><translation>Pretapanje slika</translation></message>
  <message><source>compensating_exposure</source><translation>Kompenzacija ekspozicije</translation></message>
  <message><source>finalizing_orthophoto</source><translation>Završavanje ortofota</translation></message>
  <message><source>merge_done</source><translation>Spajanje je završeno.</translation></message>
  <message><source>merging</source><translation>Spajanje:</translation></message>
  <message><source>preparing</source><translation>Priprema...</translation></message>
  <message><source>processing</source><translation>Obrada...</translation></message>
</context>
<context><name>MorDofCalculation</name>
  <message><source>compensating_colors</source><translation>Kompenzacija boja</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nije moguće zauzeti dovoljno memorije. Pokušajte ponovo sa nižom rezolucijom ili većom ćelijom mreže pravilnog rastera.</translation></message>
  <message><source>orthophoto_finished</source><translation>Ortofoto je završen.</translation></message>
  <message><source>preparing_matrices</source><translation>Priprema matrica...</translation></message>
  <message><source>processing_image</source><translation>Obrada slike </translation></message>
  <message><source>recalculating_dof</source><translation>Ponovni proračun ortofota</translation></message>
  <message><source>tile_data_damaged</source><translation>Ortofoto „%1“ nije moguće ponovo izračunati: podaci proračuna sačuvani za njegovu pločicu %2 ne odgovaraju slici pločice, pa je datoteka projekta %3 oštećena. Izračunajte ortofoto iznova.</translation></message>
</context>
<context><name>MorDsmCalculation</name>
  <message><source>calculating</source><translation>Proračun mreže pravilnog rastera</translation></message>
  <message><source>connecting_dsm</source><translation>Povezivanje mreže pravilnog rastera</translation></message>
  <message><source>dsm_finished</source><translation>Mreža pravilnog rastera je završena.</translation></message>
  <message><source>error_cell_size_too_small</source><translation>Veličina ćelije je premala</translation></message>
  <message><source>exception_bad_alloc</source><translation>Nije moguće zauzeti dovoljno memorije. Pokušajte ponovo sa većom ćelijom mreže pravilnog rastera.</translation></message>
  <message><source>interpolating_hole</source><translation>Interpolacija rupe:</translation></message>
  <message><source>labeling_holes</source><translation>Označavanje rupa</translation></message>
  <message><source>smoothing_surface</source><translation>Zaglađivanje površi</translation></message>
  <message><source>error_dsm_no_points</source><translation>Oblak tačaka nema tačaka izabranih klasa od kojih bi nastala mreža pravilnog rastera</translation></message>
  <message><source>error_dsm_cell_size_too_large</source><translation>Veličina ćelije je veća od oblaka tačaka: mreža pravilnog rastera ne bi imala ćelija</translation></message>
  <message><source>error_dsm_too_sparse</source><translation>Nijedna ćelija nema visine u svim uglovima: tačke su za tu veličinu ćelije previše udaljene, a rupe se ne popunjavaju</translation></message>
</context>
<context><name>QvUtils</name>
  <message><source>exception_bad_alloc</source><translation>Nije moguće zauzeti dovoljno memorije.</translation></message>
</context>
<context><name>TrueOrthophotoCalculation</name>
  <message><source>error_calculating</source><translation>Došlo je do greške pri proračunu pravog ortofota. Na grafičkoj kartici možda nema dovoljno memorije. Zatvorite druge aplikacije i pokušajte ponovo.</translation></message>
  <message><source>no_opengl_surface</source><translation>Pravi ortofoto se crta pomoću OpenGL-a, a ovaj ekran ne daje OpenGL površinu za crtanje</translation></message>
  <message><source>no_source</source><translation>Izaberite mrežu ili oblak tačaka od kog će se napraviti ortofoto</translation></message>
  <message><source>error_no_data_in_frame</source><translation>Ortofoto nije napravljen: ništa od izvora ne leži u kvadru. Postavite kvadar na podatke i pokušajte ponovo.</translation></message>
</context>
<context><name>SizeLimits</name>
  <message><source>image_too_large</source><translation>Slika bi imala %1 × %2 piksela, više nego što ovaj računar može da primi: izaberite veću veličinu piksela.</translation></message>
</context>
</TS>
