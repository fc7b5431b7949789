<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="tr">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>Seçili katmanlarda ağ oluşturmak için çok az nokta var</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Ağ hesaplanıyor</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Ağ hesaplaması başarısız oldu. Daha düşük bir düzeyde yeniden deneyin.</translation></message>
  <message><source>cloud_without_normals</source><translation>“%1” nokta bulutunun, ağın hesaplandığı normalleri yok: önce normallerini hesaplayın.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>%1 görüntüsü okunamıyor, JPEG dosyası değil veya kamerasının boyutunda değil.</translation></message>
  <message><source>no_usable_photograph</source><translation>Yöneltilmiş görüntülerin hiçbiri okunamadı. Projenin görüntü klasöründe JPEG dosyaları olmalıdır.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Ağ basitleştiriliyor</translation></message>
  <message><source>no_triangles_wanted</source><translation>Bir ağ sıfır üçgene indirgenemez: en az bir tane belirtin</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Ağ dokusu hesaplanıyor</translation></message>
</context>
</TS>
