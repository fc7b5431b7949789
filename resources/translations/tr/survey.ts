<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>En uygun eşik hesaplanıyor</translation></message>
  <message><source>title</source><translation>Otomatik çizgi algılama</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>Çokgen hiçbir alanı çevrelemiyor</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>Eş yükselti aralığı negatif, çok küçük veya bir sayı değil</translation></message>
  <message><source>no_contour_levels</source><translation>Yüzeyin hiçbir yüksekliği %1 m eş yükselti aralığının katı değil: eş yükselti eğrisi yok</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>oluşturuldu</translation></message>
  <message><source>outline_outside_surfaces</source><translation>“%1” sınırı iki yüzeyin birlikte kapladığı alanın dışında: içinde hacim yok</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Boykesit hesaplanıyor</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Enkesit hesaplanıyor</translation></message>
  <message><source>invalid_line</source><translation>Tanım çizgisinde geçersiz bir nokta var</translation></message>
  <message><source>invalid_spacing</source><translation>Profilin bir uzaklığı negatif, çok küçük veya bir sayı değil</translation></message>
</context>
</TS>
