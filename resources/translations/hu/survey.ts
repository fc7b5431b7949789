<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Optimális küszöb számítása</translation></message>
  <message><source>title</source><translation>Automatikus vonalfelismerés</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>A sokszög nem zár körül területet</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Az alapszintköz negatív, túl kicsi vagy nem szám</translation></message>
  <message><source>no_contour_levels</source><translation>A felület egyetlen magassága sem többszöröse a(z) %1 m-es alapszintköznek: nincs szintvonal</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>létrehozva</translation></message>
  <message><source>outline_outside_surfaces</source><translation>A(z) „%1” körvonal a két felület által közösen lefedett területen kívül esik: nincs benne térfogat</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Hossz-szelvény számítása</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Keresztszelvény számítása</translation></message>
  <message><source>invalid_line</source><translation>A meghatározó vonalnak érvénytelen pontja van</translation></message>
  <message><source>invalid_spacing</source><translation>A szelvény egyik távolsága negatív, túl kicsi vagy nem szám</translation></message>
</context>
</TS>
