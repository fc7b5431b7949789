<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru">
<context><name>AutomaticMultiviewRegistration</name>
  <message><source>adjustment_failed</source><translation>Не удалось уравнять облака точек. Возможно, их нормали повреждены.</translation></message>
  <message><source>compute_pose_neighbours</source><translation>Поиск соседних положений</translation></message>
  <message><source>iteration_round</source><translation>Итерация - проход %1</translation></message>
  <message><source>load_clouds</source><translation>Загрузка облаков</translation></message>
</context>
<context><name>CloudColorizer</name>
  <message><source>no_usable_image</source><translation>Ни один включённый, ориентированный и читаемый снимок не показывает облако точек</translation></message>
</context>
<context><name>MorClassification</name>
  <message><source>computing_average_heights</source><translation>Расчёт средних высот</translation></message>
  <message><source>connecting_components</source><translation>Соединение компонент</translation></message>
  <message><source>creating_planes</source><translation>Создание плоскостей</translation></message>
  <message><source>interpolating</source><translation>Интерполяция</translation></message>
  <message><source>labeling_holes</source><translation>Разметка пустот</translation></message>
  <message><source>no_visible_points</source><translation>В облаке точек нет видимых точек</translation></message>
  <message><source>smoothing</source><translation>Сглаживание</translation></message>
  <message><source>updating_labels</source><translation>Обновление меток</translation></message>
</context>
<context><name>PointCloudGridSampling</name>
  <message><source>invalid_spacing</source><translation>Шаг сетки точек или радиус интерполяции слишком мал или не является числом</translation></message>
</context>
<context><name>PointCloudXray</name>
  <message><source>empty_cloud</source><translation>В облаке нет точек</translation></message>
  <message><source>no_extent</source><translation>Вид вырождается в линию или точку</translation></message>
</context>
<context><name>CloudNormalsCalculator</name>
  <message><source>too_few_points_for_normals</source><translation>Не удалось рассчитать нормали облака точек «%1»: число его точек — %2, а нормаль подбирается по %3 точкам.</translation></message>
  <message><source>no_plane_for_normals</source><translation>Не удалось рассчитать нормали облака точек «%1»: его точки лежат на одной прямой или у некоторых нет конечных координат.</translation></message>
  <message><source>points_too_far_apart_for_normals</source><translation>Не удалось рассчитать нормали облака точек «%1»: некоторые его точки лежат слишком далеко друг от друга, чтобы рассчитать расстояния между ними.</translation></message>
</context>
</TS>
