<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>DelaunayMeshCalculator</name>
  <message><source>too_few_points</source><translation>На выбранных слоях слишком мало точек для построения сетки</translation></message>
</context>
<context><name>MeshCalculation</name>
  <message><source>calculating_mesh</source><translation>Построение сетки</translation></message>
  <message><source>mesh_calculation_failed</source><translation>Не удалось построить сетку. Повторите на более низком уровне.</translation></message>
  <message><source>cloud_without_normals</source><translation>У облака точек «%1» нет нормалей, по которым строится сетка: сначала рассчитайте его нормали.</translation></message>
</context>
<context><name>MeshPhotographs</name>
  <message><source>unusable_photograph</source><translation>Снимок %1 не читается, не является файлом JPEG или не совпадает по размеру со своей камерой.</translation></message>
  <message><source>no_usable_photograph</source><translation>Не удалось прочитать ни одного ориентированного снимка. Это должны быть файлы JPEG в папке снимков проекта.</translation></message>
</context>
<context><name>MeshSimplification</name>
  <message><source>simplification</source><translation>Упрощение сетки</translation></message>
  <message><source>no_triangles_wanted</source><translation>Сетку нельзя упростить до нуля треугольников: укажите хотя бы один</translation></message>
</context>
<context><name>MeshTexturizer</name>
  <message><source>texturing</source><translation>Расчёт текстуры сетки</translation></message>
</context>
</TS>
